/*
 * Keeps a picked point and the parameters of a single-touch cycle in step, and prepares both for
 * the toolpath and the output. A new pick flows into the parameters through
 * parameters_follow_point, and edits flow back either as a whole or one coordinate at a time. The
 * class at the end forwards each hook to a free function over its shared roles. The toolpath and
 * the full update reuse the Makino point bodies, which take the roles rearranged as slots.
 */
#include "probing/extensions/marposs/point_hooks.h"

#include "probing/cnc_definition/makino/point_bodies.h"
#include "probing/cycle_values.h"
#include "probing/geometry/point.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/extensions/marposs/cycle_identity.h"
#include "probing/extensions/marposs/diameter_cycle.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "probing/extensions/marposs/ridge_hooks.h"

namespace probing::third_party::marposs {

namespace point_hooks_local {

makino_detail::point_slots slots_of(const point_roles& r)
{
    // The slots are filled by position and their order differs from point_roles: the measuring
    // axis and direction come before the height here. A change to either struct has to be matched
    // in this list.
    return {r.x_axis_1st, r.y_axis_1st, r.meas_axis_3d, r.meas_direction, r.meas_height, r.safety_distance,
            r.clearance_height};
}

bool complete(const point_roles& r)
{
    // Only the four positions that the point and the heights depend on are required; the axis,
    // direction and safety distance may be empty.
    return r.x_axis_1st && r.y_axis_1st && r.meas_height && r.clearance_height;
}

}  // namespace point_hooks_local

void make_point_geometry(probe_cycle& cycle, point_roles& r)
{
    // Help keys are the stem, a word and a suffix: orientation 1 with "x1" gives
    // "point_vertical_x1_image".
    const std::wstring stem = cycle.category.orientation == 1 ? L"point_vertical_" : L"point_horizontal_";
    const auto image = [&](const wchar_t* word) { return stem + word + L"_image"; };
    const auto text = [&](const wchar_t* word) { return stem + word + L"_text"; };
    r.x_axis_1st = lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1"));
    r.y_axis_1st = lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1"));
    r.meas_axis_3d = lathe::make_parameter_meas_axis_3d(image(L"meas_axis"), text(L"meas_axis"));
    r.meas_direction = lathe::make_parameter_meas_direction(image(L"meas"), text(L"meas"));
    // The height shows the X image; the horizontal text key is stored as "..._z1_texte".
    r.meas_height = lathe::make_parameter_meas_height(
        image(L"x1"), cycle.category.orientation == 1 ? text(L"z1") : stem + L"z1_texte");
    r.safety_distance = lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety"));
    r.clearance_height = lathe::make_parameter_clearance_height(image(L"clearance"), text(L"clearance"));
    // The height is appended fifth, after the axis and direction, so list positions differ from
    // the numbers point_follows_parameter_input takes.
    for (const cycle::parameter_ptr& p : {r.x_axis_1st, r.y_axis_1st, r.meas_axis_3d, r.meas_direction,
                                          r.meas_height, r.safety_distance, r.clearance_height})
        cycle.parameters.push_back(p);
}

std::vector<std::shared_ptr<measurement_result>> make_point_results()
{
    // The order decides only the order of the written lines; write_result_assignments finds each
    // expression by result_id.
    return {lathe::make_result_coordinate_setpoint(), lathe::make_result_coordinate_actual(),
            lathe::make_result_coordinate_deviation(), lathe::make_result_size(),
            lathe::make_result_size_error(),           lathe::make_result_position_error(),
            lathe::make_result_metal_condition(),      lathe::make_result_direction_indicator(),
            lathe::make_result_out_of_tolerance(),     lathe::make_result_probe_error()};
}

void parameters_follow_point(const probe_cycle& cycle, const point_roles& roles)
{
    const auto point = geometry::as_point(cycle.geometry());
    if (!point || !point_hooks_local::complete(roles))
        return;
    cycle::set(roles.x_axis_1st, point->x());
    cycle::set(roles.y_axis_1st, point->y());
    // Both heights go through one call so that the clearance moves along with the height. Setting
    // the height alone would change the gap between them, and a higher pick could end above the
    // clearance.
    cycle::move_heights(roles.meas_height, roles.clearance_height, point->z());
}

void point_follows_parameters(const probe_cycle& cycle, const point_roles& roles)
{
    // Only the roles are checked here; the geometry is left to the shared body.
    if (point_hooks_local::complete(roles))
        makino_detail::point_follows_parameters(cycle, point_hooks_local::slots_of(roles));
}

void point_follows_parameter_input(const probe_cycle& cycle, const point_roles& roles, int parameter_number)
{
    const auto point = geometry::as_point(cycle.geometry());
    if (!point || !point_hooks_local::complete(roles))
        return;
    // Only the edited coordinate is written, so the other two keep what the point had. The numbers
    // 0, 1 and 2 identify the parameters, and any other number leaves the point alone. The values
    // are read straight through the pointers, which is why the completeness test has to come
    // first.
    if (parameter_number == 0)
        point->set_x(roles.x_axis_1st->value);
    else if (parameter_number == 1)
        point->set_y(roles.y_axis_1st->value);
    else if (parameter_number == 2)
        point->set_z(roles.meas_height->value);
}

bool point_toolpath(const probe_cycle& cycle, toolpath& path, const point_roles& roles)
{
    // Roles are passed on without the completeness test that the other bodies make.
    return makino_detail::point_toolpath(cycle, point_hooks_local::slots_of(roles), path);
}

bool move_point_into_frame(probe_cycle& cycle, const point_roles& roles)
{
    const post_frame frame = cycle.output_frame();
    // The axis is turned first because it can be refused: on false the coordinates and heights
    // have not been moved. The datum setpoint is looked up by name, since it is not one of the
    // roles.
    if (!cycle::turn_measuring_axis(cycle, frame, roles.meas_axis_3d, roles.meas_direction,
                                    cycle.find_parameter(L"datum_setpoint"), L"its measuring axis %s"))
        return false;
    // The safety distance is left out because it is a length measured from the touch, not a
    // position.
    lathe::move_into_frame(frame, roles.x_axis_1st, roles.y_axis_1st, roles.meas_height, roles.clearance_height);
    return true;
}

std::wstring single_touch_cycle::display_name() const
{
    // The program number comes from the derived cycle through a pure virtual call, so the title
    // must not be requested while the base class is being constructed.
    return make_program_title(display_name_, program_text(program_number()));
}

void single_touch_cycle::on_validation_changed(int, int) {}

void single_touch_cycle::on_parameters_updated()
{
    point_follows_parameters(*this, roles);
}

void single_touch_cycle::on_parameter_input(int id, const std::wstring&)
{
    // The id selects the coordinate; the key is ignored.
    point_follows_parameter_input(*this, roles, id);
}

void single_touch_cycle::on_geometry_updated(bool)
{
    parameters_follow_point(*this, roles);
}

bool single_touch_cycle::on_generate_toolpath(toolpath& path)
{
    return point_toolpath(*this, path, roles);
}

bool single_touch_cycle::on_prepare_output()
{
    return move_point_into_frame(*this, roles);
}

bool single_touch_cycle::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    // The touch position is given by the measuring height, not the clearance.
    return feature_position(roles.x_axis_1st, roles.y_axis_1st, roles.meas_height, nullptr, position);
}

}  // namespace probing::third_party::marposs

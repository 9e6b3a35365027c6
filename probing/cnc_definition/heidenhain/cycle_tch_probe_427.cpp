/*
 * Measures one coordinate of a point against limits that are themselves coordinates and are
 * therefore moved along with it. The geometry is either a surface point, looked for only when
 * app_type is 1, or a plain point, and the handlers try the surface point first. coordinate_on
 * links the chosen axis to its parameter wherever the limits are adjusted. build_parameters has to
 * bind the members before the handlers run, and shared point helpers do the touch and the shift.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_427.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

namespace {

// The app_type value for which picked_surface_point looks for a surface point; for other values it
// returns null.
constexpr int surface_probing = 1;

}  // namespace

heidenhain::Cycle_TCH_PROBE_427::Cycle_TCH_PROBE_427(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEASURE COORDINATE", &CycleCategory::inspection,
                                       {measure_type::point_one_axis, L"point_one_axis"}, 1993,
                                       L"generic_427_MEASURE_COORDINATE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_427::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // The ids 1, 8 and 15 are also keys of the expressions in on_output_after_coordinates, so a
    // changed id has to change in both places.
    heidenhain_detail::start_measuring_cycle(
        *this, true,
        {make_measurement_result(1, L"coordinate_setpoint", L"Nominal: Measured coordinate", true),
         make_measurement_result(8, L"coordinate_actual", L"Actual: Measured coordinate", true),
         make_measurement_result(15, L"coordinate_deviation", L"Deviation: Measured coordinate", true),
         make_result_within_tolerance(), make_result_rework_required(), make_result_scrap()},
        true);
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x_text"},
                                        {264, &make_parameter_q264, L"generic_point_y_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {272, &make_parameter_q272_xyz, L"generic_measuring_axis_text"},
                                        {267, &make_parameter_q267, L"generic_measuring_direction_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {281, &make_parameter_q281, L"generic_meas_log_text"},
                                        {288, &make_parameter_q288_limit_coordinate, L"generic_maximum_dimension_text"},
                                        {289, &make_parameter_q289_limit_coordinate, L"generic_minimum_dimension_text"},
                                        {309, &make_parameter_q309, L"generic_pmg_stop_text"},
                                        heidenhain_detail::tool_entry(),
                                        {498, &make_parameter_q498, L"generic_reverse_tool_text"},
                                        {531, &make_parameter_q531, L"generic_inclined_angle_text"}});
    point = heidenhain_detail::bind_point_members(*this, 261);
    minimum = heidenhain_detail::bind(*this, 289);
    maximum = heidenhain_detail::bind(*this, 288);
    tool = heidenhain_detail::bind(*this, 330);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_427::create_instance() const
{
    return make_cycle_tch_probe_427(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_427::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_427>(*this); }

const cycle::parameter_ptr& heidenhain::Cycle_TCH_PROBE_427::coordinate_on(int axis) const
{
    return axis == 2 ? point.point_y : axis == 3 ? point.height : point.point_x;
}

void heidenhain::Cycle_TCH_PROBE_427::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, tool);
}

void heidenhain::Cycle_TCH_PROBE_427::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, tool);
}

std::shared_ptr<geometry::surface_point> heidenhain::Cycle_TCH_PROBE_427::picked_surface_point() const
{
    // A surface operation's 427 takes the points its menu picks as the cycle menu's does.
    return app_type == surface_probing ? geometry::as_surface_point(geometry_) : nullptr;
}

void heidenhain::Cycle_TCH_PROBE_427::on_parameters_updated() { heidenhain_detail::point_follow_update(*this, point); }

void heidenhain::Cycle_TCH_PROBE_427::on_parameter_input(int id, const std::wstring&)
{
    if (id == 330) {
        probing::clear_tool_list_tool(*this);
        return;
    }
    // With a surface point the typed value is stored in the geometry and the call ends there; for
    // such points the limits are handled in on_geometry_updated.
    if (const auto surface = picked_surface_point()) {
        switch (id) {
        case 261: surface->set_z(point.height->value); break;
        case 263: surface->set_x(point.point_x->value); break;
        case 264: surface->set_y(point.point_y->value); break;
        case 267: {
            const int direction = point.traverse_direction->value.to_int();
            // The parameter uses 1 and -1 where the surface point uses 1 and 2, so -1 becomes 2
            // and other values pass unchanged. on_geometry_updated converts back.
            surface->axis_direction = direction == -1 ? 2 : direction;
            break;
        }
        case 272: surface->axis = point.measuring_axis->value.to_int(); break;
        default: break;
        }
        return;
    }
    if (id == 272) {
        // The limits keep their distance from the measured coordinate when the axis changes. With
        // Q263 = 10, Q264 = 40 and limits of 9.9 and 10.1, going from axis 1 to 2 gives 40 + (9.9
        // - 10) = 39.9 and likewise 40.1. previous_value is needed because value already holds the
        // new axis.
        const cycle::parameter_ptr& before = coordinate_on(point.measuring_axis->previous_value.to_int());
        const cycle::parameter_ptr& after = coordinate_on(point.measuring_axis->value.to_int());
        minimum->set_value(after->value + (minimum->value - before->value));
        maximum->set_value(after->value + (maximum->value - before->value));
        return;
    }
    // Maps the typed id to its axis; 0 stands for a parameter that is not a coordinate and ends
    // the call.
    const int axis = id == 263 ? 1 : id == 264 ? 2 : id == 261 ? 3 : 0;
    if (axis == 0)
        return;
    heidenhain_detail::point_follow_input(*this, point, id);
    // The limits apply to the measured coordinate alone, so typing Q264 while X is measured leaves
    // them as they are.
    if (point.measuring_axis->value.to_int() == axis)
        heidenhain_detail::move_limits(coordinate_on(axis), maximum, minimum);
}

void heidenhain::Cycle_TCH_PROBE_427::on_geometry_updated(bool)
{
    // Taken before the height changes, so that the clearance height can keep its distance from it.
    // With Q261 = -5 and Q260 = 20 the gap is 25, and a point picked at Z-8 puts the clearance
    // height at 17.
    const utility::variant gap = point.clearance_height->value - point.height->value;
    if (const auto surface = picked_surface_point()) {
        point.point_x->set_value(surface->x());
        point.point_y->set_value(surface->y());
        point.height->set_value(surface->z());
        point.measuring_axis->set_value(surface->axis == 1 ? 1 : surface->axis == 2 ? 2 : 3);
        // 1 and 2 become 1 and -1; any other axis_direction leaves the direction parameter as it
        // was.
        if (surface->axis_direction == 1)
            point.traverse_direction->set_value(1);
        else if (surface->axis_direction == 2)
            point.traverse_direction->set_value(-1);
    } else if (const auto picked = geometry::as_point(geometry_)) {
        // A plain point supplies just its position, so the axis and direction keep their parameter
        // values.
        point.point_x->set_value(picked->x());
        point.point_y->set_value(picked->y());
        point.height->set_value(picked->z());
    }
    point.clearance_height->set_value(point.height->value + gap);
    // Comes last because coordinate_on depends on the axis, and the limits on the coordinate, set
    // above.
    heidenhain_detail::move_limits(coordinate_on(point.measuring_axis->value.to_int()), maximum, minimum);
}

bool heidenhain::Cycle_TCH_PROBE_427::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::touch_in_one_axis(*this, point, path);
}

bool heidenhain::Cycle_TCH_PROBE_427::on_prepare_output()
{
    set_tool_parameter_from_selection(validation, tool, probing::tool_call_style());
    if (utility::length(output_frame().offset()) > 0) {
        heidenhain_detail::shift_point(*this, point);
        // The limits are coordinates here, not lengths as in the width cycles, so they have to go
        // along when the point is shifted.
        heidenhain_detail::move_limits(coordinate_on(point.measuring_axis->value.to_int()), maximum, minimum);
    }
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_427::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const wchar_t* nominal = L"Q263";
    switch (point.measuring_axis->value.to_int()) {
    case 2: nominal = L"Q264"; break;
    case 3: nominal = L"Q261"; break;
    default: break;
    }
    // With Q272 = 2 the nominal is Q264 and the deviation reads (Q160 - Q264), so the output
    // refers to the parameter by name and not by value. The std::wstring is needed because two
    // wide literals cannot be joined with +.
    const heidenhain_detail::result_expressions expressions = {
        {1, nominal}, {8, L"Q160"}, {15, L"(Q160 - " + std::wstring(nominal) + L")"},
        {30, L"Q180"}, {31, L"Q181"}, {32, L"Q182"}};
    return heidenhain_detail::write_block_and_results(*this, writer, expressions);
}

}  // namespace probing::cnc_definition

/*
 * Measures a round boss or bore with a single call that delivers the centre and the diameter
 * together. The measuring strategy chosen at construction is the one record of whether the feature
 * is outside or inside, and parameters, toolpath and output ask it again when they need to know.
 * The centre, size and height are exchanged with a picked circle in both directions. Before output
 * the centre and heights are moved into the post's frame, while the setpoints are turned only when
 * the call is written.
 */
#include "probing/cnc_definition/okuma/measure_diameter.h"

#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"

namespace probing::cnc_definition {

using namespace okuma_detail;

okuma::cycles::measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"diameter_outside", L"Diameter Outside", 2005,
                                      L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text"}
                           : identity{L"diameter_inside", L"Diameter Inside", 2003,
                                      L"generic_bore_4_points_display_image", L"generic_bore_4_points_display_text"});
    // outside() reads the kind back from this entry, so it has to be set before build_parameters
    // runs.
    strategy_ = outside ? measure_type_entry{measure_type::circle_od, L"circle_od"}
                        : measure_type_entry{measure_type::circle_id, L"circle_id"};
}

bool okuma::cycles::measure_diameter::outside() const
{
    return strategy().first == measure_type::circle_od;
}

bool okuma::cycles::measure_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool boss = outside();
    set_sections(*this, boss ? L"Diameter Outside" : L"Diameter Inside");
    measurement_results = {make_result_center_x_actual(), make_result_center_y_actual(),
                           make_measurement_result(19, L"diameter_actual", L"Actual: Diameter", true)};
    // A rebuild starts from empty slots. The branches below fill either the tolerances or the work
    // offset and setpoints, and whatever is not filled must stay empty, because the output passes
    // all of them to the call.
    slots = {};
    x_setpoint = y_setpoint = nullptr;
    // The stem chooses the help images: a boss gets "generic_boss_4_points_x1_image" for its
    // centre X.
    const std::wstring stem = boss ? L"generic_boss_4_points" : L"generic_bore_4_points";
    make_center(slots, stem);
    diameter = make_parameter_diameter(stem + L"_diameter_image", L"generic_diameter_text");
    // Runs after the centre and diameter are made, because their handles are copied into the list
    // here.
    build_feature_parameters(*this, slots, {diameter});
    // The setpoints belong to the work offset, which build_feature_parameters has just added under
    // the same condition, so they follow it at the end of the list.
    if (!is_inspection(*this)) {
        x_setpoint = make_parameter_x_axis_setpoint(L"generic_datum_setpoint_x_generic_image",
                                                    L"generic_datum_setpoint_x_text");
        y_setpoint = make_parameter_y_axis_setpoint(L"generic_datum_setpoint_y_generic_image",
                                                    L"generic_datum_setpoint_y_text");
        parameters.push_back(x_setpoint);
        parameters.push_back(y_setpoint);
    }
    return true;
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_diameter::create_instance() const
{
    // The new cycle gets the category and the kind but no parameters; those come with its own
    // build_parameters.
    return std::make_shared<measure_diameter>(category, strategy().first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_diameter::copy_instance() const { return std::make_shared<okuma::cycles::measure_diameter>(*this); }

void okuma::cycles::measure_diameter::on_parameters_updated()
{
    // These ids are the centre X, centre Y, diameter and measuring height in the switch of
    // on_parameter_input.
    for (const int id : {0, 1, 16, 11})
        on_parameter_input(id, {});
}

void okuma::cycles::measure_diameter::on_parameter_input(int id, const std::wstring&)
{
    const auto circle = geometry::as_circle(geometry());
    if (!circle)
        return;
    switch (id) {
    case 0: circle->center.set_x(slots.x->value); break;
    case 1: circle->center.set_y(slots.y->value); break;
    case 11: circle->center.set_z(slots.measuring_height->value); break;
    case 16: circle->set_diameter(diameter->value); break;
    default: break;
    }
}

void okuma::cycles::measure_diameter::on_geometry_updated(bool)
{
    const auto circle = geometry::as_circle(geometry());
    if (!circle)
        return;
    set(slots.x, circle->center.x());
    set(slots.y, circle->center.y());
    move_heights(slots.measuring_height, slots.clearance_height, circle->center.z());
    set(diameter, circle->diameter());
}

bool okuma::cycles::measure_diameter::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(slots.measuring_height, slots.clearance_height))
        return false;
    const bool boss = outside();
    // The answer is not used, so a diameter of zero or less does not stop the path here.
    cycle::note_size_not_above_zero(diameter);
    // Inside a bore the distance comes from the size: a diameter of 20 gives 9.8, just under the
    // radius of 10, so it cannot reach past the centre. A boss uses the safety distance plus the
    // probe radius instead.
    return path.measure_circle({real(slots.x), real(slots.y), real(slots.measuring_height)}, real(diameter),
                               {0.0, 180.0, 90.0, -90.0}, toolpath_safety(*this, slots, boss, 0.49 * real(diameter)),
                               real(slots.clearance_height) + probe_radius(*this), !boss, boss, true, false);
}

bool okuma::cycles::measure_diameter::on_prepare_output()
{
    const post_frame frame = output_frame();
    // The setpoints are left alone here and are turned in on_output_after_coordinates, on local
    // copies, so their parameters keep the values that were entered.
    cycle::move_point(frame, slots.x, slots.y, {slots.measuring_height, slots.clearance_height});
    cycle::warn_plane_alignment(frame);
    return true;
}

bool okuma::cycles::measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // For a boss the probe now waits at the clearance height and the depth tells the call how far
    // to go down. For a bore it is already down and the depth is empty.
    const value depth = write_approach(*this, writer, slots, outside());
    // The setpoints (0 for one not in use) turned with the frame as one displacement.
    value sx = cycle::active_value(x_setpoint);
    value sy = cycle::active_value(y_setpoint);
    // X and Y have to be turned together, since each contributes to both results: after a quarter
    // turn a displacement of 10 on X alone lies wholly on Y. Without a turn the values go on
    // unchanged.
    if (const post_frame frame = output_frame(); frame.turns()) {
        const utility::vector_2d turned = frame.vector({sx.to_double(), sy.to_double()});
        sx = turned.x();
        sy = turned.y();
    }
    // One call serves both categories. A datum cycle has no tolerances and an inspection no work
    // offset or setpoints, so those arguments come from empty slots.
    write_diameter_call(writer, real(diameter), outside(), depth, approach_distance(*this, slots),
                        cycle::active_value(slots.overtravel), cycle::active_value(slots.center_error),
                        cycle::active_value(slots.distance_error), cycle::active_value(slots.ignore_excessive_error),
                        cycle::active_value(slots.work_offset), sx, sy);
    write_retract(writer, slots);
    // The single call has measured everything, so the results are assigned in one go, with no axis
    // and no ids to pick or leave out.
    write_result_assignments(writer, measurement_results, {}, {}, false);
    return true;
}

}  // namespace probing::cnc_definition

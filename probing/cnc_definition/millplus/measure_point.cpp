/*
 * Measures one position with a single touch along X, Y or Z and writes it as a G621 cycle.
 * build_parameters() comes first, as the other methods read the parameters it makes. The three
 * coordinates are kept in step with a picked point in both directions, while axis and direction
 * exist only as parameters. The toolpath starts from the point itself and passes a direction,
 * whereas the NC output works out the start position of the touch. The category decides whether
 * the target moves with the origin.
 */
#include "probing/cnc_definition/millplus/measure_point.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/geometry/point.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

using namespace millplus_detail;

millplus::cycles::measure_point::measure_point(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"point", L"G621 Position measurement", L"IDB_TCH_MILLPLUS_G621", 1972,
                    {measure_type::point_one_axis, L"point_one_axis"}});
}

bool millplus::cycles::measure_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    set_cycle_flags(*this);
    const std::wstring none = keys::empty();
    x_axis_1st = make_parameter_x_axis_1st(none, L"millplus_generic_starting_point_x");
    y_axis_1st = make_parameter_y_axis_1st(none, L"millplus_generic_starting_point_y");
    meas_height = make_parameter_meas_height(none, L"millplus_generic_starting_point_z");
    meas_axis_3d = make_parameter_meas_axis_3d(none, L"millplus_generic_measuring_direction_3d");
    meas_direction = make_parameter_meas_direction(none, L"millplus_generic_measuring_direction");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    target_setpoint = make_parameter_target_setpoint(none, L"millplus_621_target_b1");
    measured_value_1 = make_parameter_measured_value_1(none, L"millplus_621_measured_position_o1");
    parameters = {x_axis_1st,       y_axis_1st,       meas_height,    meas_axis_3d,    meas_direction,  safety_distance,
                  clearance_height, probe_overtravel, measuring_feed, target_setpoint, measured_value_1};
    // Appended after the list is assigned, because the assignment would drop earlier entries. The
    // offset pointer may stay unset, which is why the output method tests it before use.
    append_linear_offset(*this, target_offset_linear);
    append_tolerances(*this, upper_tolerance, lower_tolerance);
    return true;
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_point::create_instance() const
{
    // The new cycle shares nothing but the category with this one; its parameters do not exist
    // until build_parameters() runs on it.
    return std::make_shared<measure_point>(category);
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_point::copy_instance() const { return std::make_shared<millplus::cycles::measure_point>(*this); }

void millplus::cycles::measure_point::on_parameters_updated()
{
    const auto point = geometry::as_point(geometry_);
    if (!point)
        return;
    // Coordinates are passed as one X, Y, Z row for one point. The same row order is used in
    // on_parameter_input(), so both write the same axes.
    move_points({point.get()}, {{x_axis_1st, y_axis_1st, meas_height}});
}

void millplus::cycles::measure_point::on_parameter_input(int id, const std::wstring&)
{
    const auto point = geometry::as_point(geometry_);
    if (!point)
        return;
    // The id picks which coordinate of the row was edited; ids outside the row belong to
    // parameters the point knows nothing about.
    move_point_coordinate({point.get()}, {{x_axis_1st, y_axis_1st, meas_height}}, id);
}

void millplus::cycles::measure_point::on_geometry_updated(bool)
{
    const auto point = geometry::as_point(geometry_);
    if (!point)
        return;
    x_axis_1st->set_value(point->x());
    y_axis_1st->set_value(point->y());
    // X and Y are set directly, but Z goes through move_heights() together with the clearance
    // height, because the two heights must stay in a valid order for on_generate_toolpath().
    move_heights(meas_height, clearance_height, point->z());
}

bool millplus::cycles::measure_point::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    // Only the value 1 selects the positive direction; any other value becomes -1, so the helper
    // is given a sign and never zero.
    utility::vector_3d direction =
        axis_direction(meas_axis_3d->value.to_int(), meas_direction->value.to_int() == 1 ? 1 : -1);
    // The stylus radius is added to the safety distance: a distance of 5 and an effective radius
    // of 3 give 8. The NC output below uses the bare safety distance instead.
    return path.measure_point({x_axis_1st->value.to_double(), y_axis_1st->value.to_double(), meas_height->value.to_double()},
                              direction, safety_distance->value.to_double() + operation_tool.effective_radius(),
                              clearance_height->value.to_double());
}

bool millplus::cycles::measure_point::on_prepare_output()
{
    apply_origin_shift(*this, {{x_axis_1st, 0}, {y_axis_1st, 1}, {meas_height, 2}, {clearance_height, 2}});
    // An inspection's target position lies on the measuring axis and moves with the point; a
    // datum's is the value the point is given in the zero it sets, and stays as typed.
    if (is_category(*this, CycleCategory::inspection)) {
        // The parameter counts axes from 1, the shift from 0: axis 1 takes index 0, axis 2 takes
        // index 1, and any other value falls through to index 2, which is Z.
        const int axis = meas_axis_3d->value.to_int();
        apply_origin_shift(*this, {{target_setpoint, axis == 1 ? 0 : axis == 2 ? 1 : 2}});
    }
    return true;
}

bool millplus::cycles::measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double h = meas_height->value.to_double(), c = clearance_height->value.to_double();
    const double s = safety_distance->value.to_double();
    const int d = meas_direction->value.to_int(), a = meas_axis_3d->value.to_int();
    // The start is the point moved by the offset for axis, direction and safety distance, so the
    // X=, Y= and Z= words hold the place the touch begins, not the point to be measured.
    const utility::vector_3d start =
        utility::vector_3d{x_axis_1st->value.to_double(), y_axis_1st->value.to_double(), h} + start_offset(a, d, s);
    // I1= packs axis and direction into one signed number: axis 2 with direction -1 gives -2. C1=
    // is the overtravel plus the safety distance, so 4 and 6 give 10. I5= falls back to 0 when the
    // category has no offset parameter.
    write_cycle_output(writer, start.x(), start.y(), c, L"G621",
                       {{L"I1=", a * d, 1},
                        {L"X=", start.x(), 2},
                        {L"Y=", start.y(), 2},
                        {L"Z=", start.z(), 2},
                        {L"C1=", probe_overtravel->value.to_double() + s, 2},
                        {L"L2=", c - h, 2},
                        {L"B1=", target_setpoint->value.to_double(), 2},
                        {L"O1=", measured_value_1->value.to_double(), 2},
                        {L"I5=", target_offset_linear ? target_offset_linear->value.to_int() : 0, 1},
                        {L"F2=", measuring_feed->value, 0}},
                       true);
    // The band lies about the target itself, as the measured value is a position on the same axis.
    write_tolerance_branch(*this, writer, {{measured_value_1, target_setpoint->value.to_double()}}, upper_tolerance,
                           lower_tolerance);
    return true;
}

}  // namespace probing::cnc_definition

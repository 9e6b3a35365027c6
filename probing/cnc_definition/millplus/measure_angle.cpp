/*
 * Measures the angle of an edge between two points with the G620 cycle. A picked line fills the
 * parameters and edited parameters move the line, so the two mirror each other. The same
 * parameters then feed both the probe path and the NC block, after on_prepare_output has shifted
 * them to the output origin. build_parameters has to run before any of these steps, because they
 * dereference the parameters it creates.
 */
#include "probing/cnc_definition/millplus/measure_angle.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace millplus_detail;

millplus::cycles::measure_angle::measure_angle(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"angle", L"G620 Angle Measurement", L"IDB_TCH_MILLPLUS_G620", 1974,
                    {measure_type::edge_one_axis, L"edge_one_axis"}});
}

bool millplus::cycles::measure_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    set_cycle_flags(*this);
    measurement_results = {make_measurement_result(22, L"angle_actual", L"Actual: Angle", true)};
    const std::wstring none = keys::empty();
    x_axis_1st = make_parameter_x_axis_1st(none, L"millplus_generic_starting_point_x");
    y_axis_1st = make_parameter_y_axis_1st(none, L"millplus_generic_starting_point_y");
    x_axis_2nd = make_parameter_x_axis_2nd(none, L"millplus_generic_point_2_x");
    y_axis_2nd = make_parameter_y_axis_2nd(none, L"millplus_generic_point_2_y");
    meas_height = make_parameter_meas_height(none, L"millplus_generic_starting_point_z");
    meas_axis_2d = make_parameter_meas_axis_2d(none, L"millplus_generic_measuring_direction_2d");
    meas_direction = make_parameter_meas_direction(none, L"millplus_generic_measuring_direction");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    retract_to_clearance = make_parameter_retract_to_clearance(none, L"millplus_generic_retract");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    angle_setpoint = make_parameter_angle_setpoint(none, L"millplus_620_target_a1");
    measured_value_3 = make_parameter_measured_value_3(none, L"millplus_621_measured_position_o1");
    parameters = {x_axis_1st,       y_axis_1st,       x_axis_2nd,           y_axis_2nd,     meas_height,
                  meas_axis_2d,     meas_direction,   safety_distance,      clearance_height, probe_overtravel,
                  retract_to_clearance, measuring_feed, angle_setpoint,     measured_value_3};
    // Both helpers run after the list above is assigned, since a later assignment would discard
    // whatever they add to it. target_offset may stay null, and the output code allows for that.
    append_target_offset(*this, target_offset);
    append_tolerances(*this, upper_tolerance, lower_tolerance);
    return true;
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_angle::create_instance() const
{
    // The new cycle gets just the category; its parameters do not exist until build_parameters is
    // called on it.
    return std::make_shared<measure_angle>(category);
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_angle::copy_instance() const { return std::make_shared<millplus::cycles::measure_angle>(*this); }

void millplus::cycles::measure_angle::on_parameters_updated()
{
    const auto line = geometry::as_line(geometry_);
    // Without a picked line there is nothing to move, and the cycle goes on working from its
    // parameters alone.
    if (!line)
        return;
    line->set_start_x(x_axis_1st->value);
    line->set_start_y(y_axis_1st->value);
    line->set_end_x(x_axis_2nd->value);
    line->set_end_y(y_axis_2nd->value);
    // Both touches share one height, so the line receives a single middle Z instead of a Z for
    // each end.
    line->set_mid_z(meas_height->value);
}

void millplus::cycles::measure_angle::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // The cases are parameter ids, and each moves just the coordinate that was edited. They must
    // stay in step with the ids of the parameters made in build_parameters; an id not listed
    // leaves the line as it is.
    switch (id) {
    case 2: line->set_start_x(x_axis_1st->value); break;
    case 3: line->set_start_y(y_axis_1st->value); break;
    case 5: line->set_end_x(x_axis_2nd->value); break;
    case 6: line->set_end_y(y_axis_2nd->value); break;
    case 17: line->set_mid_z(meas_height->value); break;
    default: break;
    }
}

void millplus::cycles::measure_angle::on_geometry_updated(bool new_pick)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // Axis and direction are chosen for a new pick alone, so a choice the user has changed
    // survives later updates of the same line. A line from (0, 0) to (10, 50) has dx 10 and dy 50,
    // which gives axis 1 and direction -1; drawn from the other end it gives direction 1. Equal
    // lengths fall to the second branch, axis 2.
    if (new_pick) {
        const double dx = std::fabs(line->start_x() - line->end_x());
        const double dy = std::fabs(line->start_y() - line->end_y());
        // An edge along Y is probed in X, any other in Y.
        if (dy > dx) {
            meas_axis_2d->set_value(1);
            meas_direction->set_value(line->start_y() < line->end_y() ? -1 : 1);
        } else {
            meas_axis_2d->set_value(2);
            meas_direction->set_value(line->start_x() < line->end_x() ? -1 : 1);
        }
    }
    // These run on every update, not just a new pick, so the parameters keep following the line.
    x_axis_1st->set_value(line->start_x());
    y_axis_1st->set_value(line->start_y());
    x_axis_2nd->set_value(line->end_x());
    y_axis_2nd->set_value(line->end_y());
    move_heights(meas_height, clearance_height, line->mid_z());
}

bool millplus::cycles::measure_angle::on_generate_toolpath(toolpath& path)
{
    // Refuses before anything is added to the path when the clearance height does not pass the
    // check against the measuring height.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double height = meas_height->value.to_double();
    // The parameters are recoded for measure_edge: axis 2 becomes index 1 and anything else index
    // 0, and the direction becomes a flag that is true for 1. The approach distance is widened by
    // the tool radius, so a safety distance of 5 with a radius of 3 gives 8.
    return path.measure_edge({x_axis_1st->value.to_double(), y_axis_1st->value.to_double(), height},
                             {x_axis_2nd->value.to_double(), y_axis_2nd->value.to_double(), height},
                             meas_axis_2d->value.to_int() == 2 ? 1 : 0, meas_direction->value.to_int() == 1,
                             safety_distance->value.to_double() + operation_tool.effective_radius(),
                             clearance_height->value.to_double(), retract_to_clearance->value.to_int() == 0, false,
                             false);
}

bool millplus::cycles::measure_angle::on_prepare_output()
{
    // The number beside each parameter is its axis: 0 for X, 1 for Y, 2 for Z. The angle setpoint
    // is not listed because moving the origin does not change an angle.
    apply_origin_shift(*this, {{x_axis_1st, 0}, {x_axis_2nd, 0}, {y_axis_1st, 1}, {y_axis_2nd, 1},
                               {meas_height, 2}, {clearance_height, 2}});
    return true;
}

bool millplus::cycles::measure_angle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double x1 = x_axis_1st->value.to_double(), y1 = y_axis_1st->value.to_double();
    const double h = meas_height->value.to_double(), c = clearance_height->value.to_double();
    const double s = safety_distance->value.to_double();
    // Axis and direction share one word, I1=, as their product: axis 2 with direction -1 is
    // written as -2.
    const int d = meas_direction->value.to_int(), a = meas_axis_2d->value.to_int();
    const double start_x = a == 2 ? x1 : x1 + d * s;
    const double start_y = a == 2 ? y1 + d * s : y1;
    // B1= and B2= run from the first point itself, not from the start position: x1 = 10 and x2 =
    // 60 give B1=50. L2= is the clearance above the measuring height, so c = 50 and h = 10 give
    // 40. C1= adds the safety distance to the overtravel, and I5= is 0 when there is no target
    // offset.
    write_cycle_output(
        writer, start_x, start_y, c, L"G620",
        {{L"I1=", a * d, 1},
         {L"X", start_x, 2},
         {L"Y", start_y, 2},
         {L"Z", h, 2},
         {L"B1=", x_axis_2nd->value.to_double() - x1, 2},
         {L"B2=", y_axis_2nd->value.to_double() - y1, 2},
         {L"C1=", probe_overtravel->value.to_double() + s, 2},
         {L"L2=", c - h, 2},
         {L"I3=", retract_to_clearance->value.to_int() == 1 ? 1 : 0, 1},
         {L"I5=", target_offset ? target_offset->value.to_int() : 0, 1},
         {L"A1=", angle_setpoint->value.to_double(), 3},
         {L"O3=", measured_value_3->value.to_int(), 1},
         {L"F2=", measuring_feed->value.to_double(), 4}},
        false);
    // Follows the cycle block because the measured value exists only once G620 has run. The
    // parameter is the one written as O3= above, paired here with the angle setpoint.
    write_tolerance_branch(*this, writer, {{measured_value_3, angle_setpoint->value.to_double()}}, upper_tolerance,
                           lower_tolerance);
    return true;
}

}  // namespace probing::cnc_definition

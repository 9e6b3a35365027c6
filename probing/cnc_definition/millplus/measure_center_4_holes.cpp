/*
 * Measures the centre of a four-hole pattern with the G634 cycle. point_rows, picked_points and
 * circles_of all list holes 1 to 4 in the same order, and the diagonals, the drawn diameters and
 * the NC words depend on that order. A new pick also derives the target centre from the hole
 * positions. Before output, on_prepare_output shifts the holes, the clearance height and the
 * target together, so the NC block is written in one origin. build_parameters must run first,
 * since the other steps dereference its parameters.
 */
#include "probing/cnc_definition/millplus/measure_center_4_holes.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/geometry/circle_centers_intersection.h"
#include "probing/output/toolpath.h"

#include <cmath>

namespace probing::cnc_definition {

millplus::cycles::measure_center_4_holes::measure_center_4_holes(const CycleCategory& category)
{
    millplus_detail::apply_identity(*this, category,
                                    {L"measure_center_4_holes", L"G634 Measurement Center 4 Holes",
                                     L"IDB_TCH_MILLPLUS_G634", 1983,
                                     {measure_type::intersection_4_circles_id, L"intersection_4_circles_id"}});
}

bool millplus::cycles::measure_center_4_holes::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    millplus_detail::set_cycle_flags(*this);
    const std::wstring none = keys::empty();
    x_axis_1st = make_parameter_x_axis_1st(none, L"millplus_generic_starting_point_x");
    y_axis_1st = make_parameter_y_axis_1st(none, L"millplus_generic_starting_point_y");
    z_axis_1st = make_parameter_z_axis_1st(none, L"millplus_generic_starting_point_z");
    x_axis_2nd = make_parameter_x_axis_2nd(none, L"millplus_generic_point_2_x");
    y_axis_2nd = make_parameter_y_axis_2nd(none, L"millplus_generic_point_2_y");
    z_axis_2nd = make_parameter_z_axis_2nd(none, L"millplus_generic_point_2_z");
    x_axis_3rd = make_parameter_x_axis_3rd(none, L"millplus_generic_point_3_x");
    y_axis_3rd = make_parameter_y_axis_3rd(none, L"millplus_generic_point_3_y");
    z_axis_3rd = make_parameter_z_axis_3rd(none, L"millplus_generic_point_3_z");
    x_axis_4th = make_parameter_x_axis_4th(none, L"millplus_generic_point_4_x");
    y_axis_4th = make_parameter_y_axis_4th(none, L"millplus_generic_point_4_y");
    z_axis_4th = make_parameter_z_axis_4th(none, L"millplus_generic_point_4_z");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    target_setpoint_1 = make_parameter_target_setpoint_1(none, L"millplus_634_target_x4");
    target_setpoint_2 = make_parameter_target_setpoint_2(none, L"millplus_634_target_y4");
    target_setpoint_3 = make_parameter_target_setpoint_3(none, L"millplus_634_target_z4");
    measured_value_1 = make_parameter_measured_value_1(none, L"millplus_634_measured_position_o1");
    measured_value_2 = make_parameter_measured_value_2(none, L"millplus_634_measured_position_o2");
    parameters = {x_axis_1st,        y_axis_1st,        z_axis_1st,       x_axis_2nd,      y_axis_2nd,
                  z_axis_2nd,        x_axis_3rd,        y_axis_3rd,       z_axis_3rd,      x_axis_4th,
                  y_axis_4th,        z_axis_4th,        safety_distance,  clearance_height, measuring_feed,
                  probe_overtravel,  target_setpoint_1, target_setpoint_2, target_setpoint_3, measured_value_1,
                  measured_value_2};
    // Tolerances and offset come after the list is assigned, because assigning it later would drop
    // anything added to it. target_offset_linear may stay null, in which case I5= is written as 0.
    millplus_detail::append_tolerances(*this, upper_tolerance, lower_tolerance);
    millplus_detail::append_linear_offset(*this, target_offset_linear);
    return true;
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_center_4_holes::create_instance() const
{
    // Carries over the category and nothing else, so build_parameters must be called on the result
    // before it is used.
    return std::make_shared<measure_center_4_holes>(category);
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_center_4_holes::copy_instance() const { return std::make_shared<millplus::cycles::measure_center_4_holes>(*this); }

namespace measure_center_4_holes_local {

// The pointers refer into the pattern itself, so they must not outlive it. Position i has to be
// the circle whose centre is row i of point_rows.
std::vector<geometry::circle*> circles_of(geometry::circle_centers_intersection& pattern)
{
    return {&pattern.circle_1, &pattern.circle_2, &pattern.circle_3, &pattern.circle_4};
}

}  // namespace measure_center_4_holes_local

std::vector<millplus_detail::point_parameters> millplus::cycles::measure_center_4_holes::point_rows() const
{
    // The order matters beyond display: rows 0 and 2 form one diagonal, rows 1 and 3 the other,
    // and row 0 is where the cycle starts.
    return {{x_axis_1st, y_axis_1st, z_axis_1st},
            {x_axis_2nd, y_axis_2nd, z_axis_2nd},
            {x_axis_3rd, y_axis_3rd, z_axis_3rd},
            {x_axis_4th, y_axis_4th, z_axis_4th}};
}

std::vector<geometry::point*> millplus::cycles::measure_center_4_holes::picked_points() const
{
    // An empty list means that no four-circle pattern is picked, and on_geometry_updated relies on
    // it as that test. Otherwise the pointers refer to the centres inside the picked geometry,
    // which keeps ownership.
    const auto pattern = geometry::as_circle_centers_intersection(geometry_);
    if (!pattern)
        return {};
    return {&pattern->circle_1.center, &pattern->circle_2.center, &pattern->circle_3.center, &pattern->circle_4.center};
}

void millplus::cycles::measure_center_4_holes::on_geometry_updated(bool new_pick)
{
    // The base handles the update first, because the target below is computed from the parameter
    // rows and not from the geometry directly.
    point_pattern_cycle::on_geometry_updated(new_pick);
    // On an update that is not a new pick the targets stay as they are, so values typed by the
    // user are not overwritten.
    if (!new_pick || picked_points().empty())
        return;
    const auto centres = point_rows();
    // Where the line through holes 1 and 3 crosses the line through holes 2 and 4.
    const utility::vector_3d p1 = millplus_detail::position_of(centres[0]),
                             p2 = millplus_detail::position_of(centres[1]),
                             p3 = millplus_detail::position_of(centres[2]),
                             p4 = millplus_detail::position_of(centres[3]);
    // q and w are the cross products of the two points on each diagonal, the constant terms of the
    // line equations. Holes at (10, 10), (30, 10), (30, 30) and (10, 30) give q = 300 - 300 = 0
    // and w = 900 - 100 = 800.
    const double q = p1.x() * p3.y() - p1.y() * p3.x();
    const double w = p2.x() * p4.y() - p2.y() * p4.x();
    // Numerators of the crossing by Cramer's rule. In the same example nx = 0 - (-20) * 800 =
    // 16000, and ny comes to 16000 too.
    const double nx = q * (p2.x() - p4.x()) - (p1.x() - p3.x()) * w;
    const double ny = q * (p2.y() - p4.y()) - (p1.y() - p3.y()) * w;
    // Cross product of the two diagonal directions, which is 0 when they are parallel. The example
    // gives 400 + 400 = 800.
    const double den = (p1.x() - p3.x()) * (p2.y() - p4.y()) - (p1.y() - p3.y()) * (p2.x() - p4.x());
    // Parallel diagonals keep the targets, and so does a crossing on the X or Y axis (nx or ny
    // is 0 there).
    if (std::fabs(nx) > 1e-5 && std::fabs(den) > 1e-5 && std::fabs(ny) > 1e-5) {
        // The example yields 16000 / 800 = 20 on both axes, the middle of the square. All three
        // targets are set under one condition, so a new X is never combined with an old Y or Z.
        target_setpoint_1->set_value(nx / den);
        target_setpoint_2->set_value(ny / den);
        // The crossing is found in XY alone, and holes at different heights need not have
        // diagonals that meet in space, so Z is the mean: heights 0, 0, 0 and 4 give 1.
        target_setpoint_3->set_value((p1.z() + p2.z() + p3.z() + p4.z()) / 4.0);
    }
}

bool millplus::cycles::measure_center_4_holes::on_generate_toolpath(toolpath& path)
{
    const auto centres = point_rows();
    // The clearance height is checked against every hole, not just the first, and nothing is added
    // to the path if the check fails.
    if (!millplus_detail::clears_all(clearance_height, centres))
        return false;
    const double r = operation_tool.effective_radius();
    // Without a picked pattern every hole is drawn four stylus radii wide.
    const auto pattern = geometry::as_circle_centers_intersection(geometry_);
    // Positions come from the parameters, so edited coordinates count, while the pattern supplies
    // nothing but the diameters. With a radius of 3 and no pattern each hole is 12 wide.
    std::vector<millplus_detail::hole> holes;
    for (std::size_t i = 0; i < centres.size(); ++i)
        holes.push_back({millplus_detail::position_of(centres[i]),
                         pattern ? measure_center_4_holes_local::circles_of(*pattern)[i]->diameter() : 4 * r});
    // The tool radius is added to the safety distance, as in the other cycles, so a distance of 5
    // and a radius of 3 give 8.
    return millplus_detail::touch_holes(path, holes, safety_distance->value.to_double() + r,
                                        clearance_height->value.to_double());
}

bool millplus::cycles::measure_center_4_holes::on_prepare_output()
{
    // The clearance height is passed separately because point_rows holds only the hole
    // coordinates. It has to move with them, or the L2= distance in the output would change.
    shift_pattern(clearance_height);
    // The target centre, computed from the picked holes, moves with them in every category.
    millplus_detail::shift_target_centre(*this, *this);
    return true;
}

bool millplus::cycles::measure_center_4_holes::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // Positions are read from the parameters again, so a shift made by on_prepare_output is
    // included.
    const auto centres = point_rows();
    const utility::vector_3d p1 = millplus_detail::position_of(centres[0]),
                             p2 = millplus_detail::position_of(centres[1]),
                             p3 = millplus_detail::position_of(centres[2]),
                             p4 = millplus_detail::position_of(centres[3]);
    const double c = clearance_height->value.to_double();
    std::vector<millplus_detail::nc_word> words;
    millplus_detail::append_point_words(words, {p1, p2, p3, p4});
    // L2= is taken from hole 1 alone: a clearance height of 50 over a first hole at Z 10 gives 40,
    // whatever the heights of the others. C1= is the overtravel plus the safety distance, so 10
    // and 5 give 15.
    words.insert(words.end(),
                 {{L"C1=", probe_overtravel->value.to_double() + safety_distance->value.to_double(), 2},
                  {L"L2=", c - p1.z(), 2},
                  {L"I2=", 0, 1},
                  {L"I5=", target_offset_linear ? target_offset_linear->value.to_int() : 0, 1},
                  {L"X4=", target_setpoint_1->value.to_double(), 2},
                  {L"Y4=", target_setpoint_2->value.to_double(), 2},
                  {L"Z4=", target_setpoint_3->value.to_double(), 2},
                  {L"O1=", measured_value_1->value.to_double(), 2},
                  {L"O2=", measured_value_2->value.to_double(), 2},
                  {L"F2=", measuring_feed->value, 0}});
    // The start lies over the centre of hole 1 with no sideways offset, because the touches are
    // made inside the hole.
    millplus_detail::write_cycle_output(writer, p1.x(), p1.y(), c, L"G634", words, true);
    // The object is passed twice, once as the cycle and once as its target_settings base. The call
    // comes after the cycle block because the measured values do not exist before G634 has run.
    millplus_detail::write_target_tolerances(*this, writer, *this);
    return true;
}

}  // namespace probing::cnc_definition

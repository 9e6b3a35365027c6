/*
 * Measures the angle of the line through two hole centers and writes it as a G633 cycle. The base
 * class holds the six center coordinates; the two private overrides give it the parameter rows and
 * the matching picked points, first hole first. build_parameters() makes the parameters before
 * anything else can use them. Toolpath and output take the centers from those rows, and only the
 * toolpath looks at the picked pair, for its diameters.
 */
#include "probing/cnc_definition/millplus/measure_two_holes.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/geometry/circle_pair.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

millplus::cycles::measure_two_holes::measure_two_holes(const CycleCategory& category)
{
    millplus_detail::apply_identity(*this, category,
                                    {L"measure_2_holes", L"G633 Angle Measurement Two Holes", L"IDB_TCH_MILLPLUS_G633",
                                     2019, {measure_type::circle_pair_id, L"circle_pair_id"}});
}

bool millplus::cycles::measure_two_holes::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    millplus_detail::set_cycle_flags(*this);
    const std::wstring none = keys::empty();
    x_axis_1st = make_parameter_x_axis_1st(none, L"millplus_generic_starting_point_x");
    y_axis_1st = make_parameter_y_axis_1st(none, L"millplus_generic_starting_point_y");
    z_axis_1st = make_parameter_z_axis_1st(none, L"millplus_generic_starting_point_z");
    x_axis_2nd = make_parameter_x_axis_2nd(none, L"millplus_generic_point_2_x");
    y_axis_2nd = make_parameter_y_axis_2nd(none, L"millplus_generic_point_2_y");
    z_axis_2nd = make_parameter_z_axis_2nd(none, L"millplus_generic_point_2_z");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    angle_setpoint = make_parameter_angle_setpoint(none, L"millplus_633_target_a1");
    measured_value_3 = make_parameter_measured_value_3(none, L"millplus_633_measured_position_o3");
    parameters = {x_axis_1st,      y_axis_1st,       z_axis_1st,     x_axis_2nd,       y_axis_2nd,     z_axis_2nd,
                  safety_distance, clearance_height, measuring_feed, probe_overtravel, angle_setpoint, measured_value_3};
    // Both helpers add to the list assigned above and so must follow it. The offset is made for
    // some categories only, which is why the output method tests the pointer.
    millplus_detail::append_target_offset(*this, target_offset);
    millplus_detail::append_tolerances(*this, upper_tolerance, lower_tolerance);
    return true;
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_two_holes::create_instance() const
{
    // Carries over the category alone; coordinates and other values of this cycle are not taken
    // along.
    return std::make_shared<measure_two_holes>(category);
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_two_holes::copy_instance() const { return std::make_shared<millplus::cycles::measure_two_holes>(*this); }

// Row 0 is the first hole and row 1 the second. picked_points() must keep the same order, or a
// center would be matched with the other hole's parameters.
std::vector<millplus_detail::point_parameters> millplus::cycles::measure_two_holes::point_rows() const
{
    return {{x_axis_1st, y_axis_1st, z_axis_1st}, {x_axis_2nd, y_axis_2nd, z_axis_2nd}};
}

std::vector<geometry::point*> millplus::cycles::measure_two_holes::picked_points() const
{
    const auto pair = geometry::as_circle_pair(geometry_);
    // With no circle pair picked the list is empty, so a caller must not expect two entries.
    if (!pair)
        return {};
    // These point into the picked pair itself: a change through them moves the geometry, and they
    // must not be kept longer than it lives.
    return {&pair->circle_1.center, &pair->circle_2.center};
}

bool millplus::cycles::measure_two_holes::on_generate_toolpath(toolpath& path)
{
    const auto centres = point_rows();
    // The clearance height has to clear both centers, as the probe travels from one hole to the
    // other and their heights may differ.
    if (!millplus_detail::clears_all(clearance_height, centres))
        return false;
    const double r = operation_tool.effective_radius();
    // Without a picked pair both holes are drawn four stylus radii wide.
    const auto pair = geometry::as_circle_pair(geometry_);
    // The size of the holes is not a parameter, so it comes from the pair or from this fallback:
    // an effective radius of 3 gives 12 for each hole. Diameter 1 must stay with centres[0] and
    // diameter 2 with centres[1].
    const double d1 = pair ? pair->circle_1.diameter() : 4 * r, d2 = pair ? pair->circle_2.diameter() : 4 * r;
    // The stylus radius is added to the safety distance, as in the other cycles: 5 and 3 give 8.
    return millplus_detail::touch_holes(
        path, {{millplus_detail::position_of(centres[0]), d1}, {millplus_detail::position_of(centres[1]), d2}},
        safety_distance->value.to_double() + r, clearance_height->value.to_double());
}

bool millplus::cycles::measure_two_holes::on_prepare_output()
{
    // The center coordinates are members of the base class, but the clearance height belongs to
    // this one, so it has to be passed in to be shifted with them.
    shift_pattern(clearance_height);
    return true;
}

bool millplus::cycles::measure_two_holes::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // Taken afresh from the parameters, so the words hold the shifted coordinates once
    // on_prepare_output() has run.
    const auto centres = point_rows();
    const utility::vector_3d p1 = millplus_detail::position_of(centres[0]),
                             p2 = millplus_detail::position_of(centres[1]);
    const double c = clearance_height->value.to_double();
    std::vector<millplus_detail::nc_word> words;
    // The point words come first in the list, the first hole before the second; the cycle's other
    // words follow them.
    millplus_detail::append_point_words(words, {p1, p2});
    // C1= is overtravel plus safety distance: 4 and 6 give 10. L2= is measured from the first hole
    // only: clearance 100 over a center at 80 gives 20, whatever the height of the second. I5= is
    // 0 when no offset parameter was made.
    words.insert(words.end(),
                 {{L"C1=", probe_overtravel->value.to_double() + safety_distance->value.to_double(), 2},
                  {L"L2=", c - p1.z(), 2},
                  {L"I5=", target_offset ? target_offset->value.to_int() : 0, 1},
                  {L"A1=", angle_setpoint->value.to_double(), 3},
                  {L"O3=", measured_value_3->value.to_int(), 1},
                  {L"F2=", measuring_feed->value.to_double(), 4}});
    // The approach goes to the first hole at clearance height, which is where the cycle starts.
    millplus_detail::write_cycle_output(writer, p1.x(), p1.y(), c, L"G633", words, false);
    // The band lies about the angle setpoint, since the compared value is an angle and not a
    // position.
    millplus_detail::write_tolerance_branch(*this, writer, {{measured_value_3, angle_setpoint->value.to_double()}},
                                            upper_tolerance, lower_tolerance);
    return true;
}

}  // namespace probing::cnc_definition

/*
 * Measures a corner with G622 or G623, one class serving both variants. The constructor fixes the
 * variant through the strategy, and outside() reads it back for the probe path and the NC code.
 * The picked intersection and the first three parameters mirror each other, while the corner
 * number and the signed distance to the corner decide which way the walls run. build_parameters
 * has to come first, and on_prepare_output shifts positions and targets before the NC block is
 * written.
 */
#include "probing/cnc_definition/millplus/measure_corner.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/geometry/corner.h"
#include "probing/output/toolpath.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace millplus_detail;

// The flag itself is not stored. It selects an identity whose strategy is the lasting record, so
// the measure_type in each branch must stay the one that outside() and create_instance() test for.
millplus::cycles::measure_corner::measure_corner(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? cycle_identity{L"corner_outside", L"G622 Corner Outside Measurement",
                                            L"IDB_TCH_MILLPLUS_G622", 2001, {measure_type::corner_od, L"corner_od"}}
                           : cycle_identity{L"corner_inside", L"G623 Corner Inside Measurement",
                                            L"IDB_TCH_MILLPLUS_G623", 1999, {measure_type::corner_id, L"corner_id"}});
}

bool millplus::cycles::measure_corner::outside() const
{
    return strategy_.first == measure_type::corner_od;
}

bool millplus::cycles::measure_corner::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    set_cycle_flags(*this);
    measurement_results = coordinate_and_width_results();
    const std::wstring none = keys::empty();
    x_axis_1st = make_parameter_x_axis_1st(none, L"millplus_generic_starting_point_x");
    y_axis_1st = make_parameter_y_axis_1st(none, L"millplus_generic_starting_point_y");
    meas_height = make_parameter_meas_height(none, L"millplus_generic_starting_point_z");
    corner_number = make_parameter_corner_number(none, L"millplus_generic_corner_number");
    distance_to_corner = make_parameter_distance_to_corner(none, L"millplus_generic_distance_to_corner");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    retract_to_clearance = make_parameter_retract_to_clearance(none, L"millplus_generic_retract");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    target_setpoint_1 = make_parameter_target_setpoint_1(none, L"millplus_622_623_target_x1");
    target_setpoint_2 = make_parameter_target_setpoint_2(none, L"millplus_622_623_target_y1");
    target_setpoint_3 = make_parameter_target_setpoint_3(none, L"millplus_622_623_target_z1");
    measured_value_1 = make_parameter_measured_value_1(none, L"millplus_622_623_measured_position_o1_main");
    measured_value_2 = make_parameter_measured_value_2(none, L"millplus_622_623_measured_position_o2_minor");
    parameters = {x_axis_1st,        y_axis_1st,        meas_height,       corner_number,     distance_to_corner,
                  safety_distance,   clearance_height,  probe_overtravel,  retract_to_clearance, measuring_feed,
                  target_setpoint_1, target_setpoint_2, target_setpoint_3, measured_value_1,  measured_value_2};
    // Comes after the assignment of the list, which would otherwise replace whatever these two
    // calls add.
    append_tolerances(*this, upper_tolerance, lower_tolerance);
    append_linear_offset(*this, target_offset_linear);
    return true;
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_corner::create_instance() const
{
    // With the two strategies the constructor can set, not being corner_id is the same as
    // outside(), so the new cycle keeps the variant. Parameters are not carried over and need
    // build_parameters.
    return std::make_shared<measure_corner>(category, strategy_.first != measure_type::corner_id);
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_corner::copy_instance() const { return std::make_shared<millplus::cycles::measure_corner>(*this); }

void millplus::cycles::measure_corner::on_parameters_updated()
{
    // Just the intersection point is moved here, with the measuring height as its Z. Without a
    // picked corner the call does nothing.
    if (const auto corner = geometry::as_corner(geometry_))
        move_points({&corner->intersection}, {{x_axis_1st, y_axis_1st, meas_height}});
}

void millplus::cycles::measure_corner::on_parameter_input(int id, const std::wstring&)
{
    const auto corner = geometry::as_corner(geometry_);
    if (!corner)
        return;
    // The distance is no coordinate of the intersection, so it is handled apart and returns before
    // the general move below.
    if (id == distance_to_corner->id) {
        // Leg A is the X edge, leg B the Y edge.
        corner->x_edge().set_start_x(x_axis_1st->value + distance_to_corner->value);
        corner->y_edge().set_end_y(y_axis_1st->value + distance_to_corner->value);
        return;
    }
    // The id tells the helper which of the three coordinates was edited. It is matched against the
    // same row of parameters that on_parameters_updated uses.
    move_point_coordinate({&corner->intersection}, {{x_axis_1st, y_axis_1st, meas_height}}, id);
}

void millplus::cycles::measure_corner::on_geometry_updated(bool new_pick)
{
    const auto corner = geometry::as_corner(geometry_);
    if (!corner)
        return;
    const double ix = corner->x(), iy = corner->y();
    // Position and height follow the corner on every update, while the corner number below is
    // chosen for a new pick alone and so keeps a later change by the user.
    x_axis_1st->set_value(ix);
    y_axis_1st->set_value(iy);
    move_heights(meas_height, clearance_height, corner->z());
    if (new_pick) {
        const bool right = corner->x_edge().start_x() > ix;
        const bool above = corner->y_edge().start_y() > iy;
        // Numbers run counter-clockwise by quadrant: 1 is right and above, 2 left and above, 3
        // left and below, 4 right and below. corner_angles relies on this numbering.
        corner_number->set_value(right ? (above ? 1 : 4) : (above ? 2 : 3));
    }
}

namespace {

// The walls' angles by corner number and the side of the touches, which the sign of the
// distance to the corner gives.
std::pair<double, double> corner_angles(int number, double b)
{
    // For a positive distance the walls point into the corner's own quadrant, and a negative one
    // turns both by 180 degrees: number 3 gives 180 and -90 for b = 5, but 0 and 90 for b = -5.
    // The mixed strict and non-strict comparisons make b = 0 give 0 and 90 for every number. A
    // number outside 2 to 4 is treated as 1.
    switch (number) {
    case 2: return {b <= 0 ? 0.0 : 180.0, b >= 0 ? 90.0 : -90.0};
    case 3: return {b <= 0 ? 0.0 : 180.0, b > 0 ? -90.0 : 90.0};
    case 4: return {b >= 0 ? 0.0 : 180.0, b > 0 ? -90.0 : 90.0};
    default: return {b >= 0 ? 0.0 : 180.0, b >= 0 ? 90.0 : -90.0};
    }
}

}  // namespace

bool millplus::cycles::measure_corner::on_generate_toolpath(toolpath& path)
{
    // Nothing is added to the path when the clearance height fails the check against the measuring
    // height.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double b = distance_to_corner->value.to_double();
    const auto [primary, secondary] = corner_angles(corner_number->value.to_int(), b);
    // The sign of the distance is already spent on the two angles, so both legs get its magnitude;
    // passing the signed value would turn the direction a second time. For number 1 and b = -5 the
    // walls run at 180 and -90 with a length of 5 each.
    return path.measure_corner({x_axis_1st->value.to_double(), y_axis_1st->value.to_double(), meas_height->value.to_double()},
                               primary, secondary, {std::fabs(b)}, {std::fabs(b)},
                               safety_distance->value.to_double() + operation_tool.effective_radius(),
                               clearance_height->value.to_double(), retract_to_clearance->value.to_int() == 0, outside(),
                               false);
}

bool millplus::cycles::measure_corner::on_prepare_output()
{
    // The distance to the corner is left out because it is a length, which a change of origin does
    // not affect.
    apply_origin_shift(*this, {{x_axis_1st, 0}, {y_axis_1st, 1}, {meas_height, 2}, {clearance_height, 2}});
    // The target setpoints are positions as well, so they have to shift with the corner or the
    // comparison with the measured values would be off by the shift.
    shift_targets(*this, *this);
    return true;
}

bool millplus::cycles::measure_corner::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double y = y_axis_1st->value.to_double(), h = meas_height->value.to_double();
    const double c = clearance_height->value.to_double(), s = safety_distance->value.to_double();
    const int n = corner_number->value.to_int();
    const double start_x = x_axis_1st->value.to_double() + (n == 3 || n == 4 ? -s : s);
    // B3= keeps the sign of the distance, unlike the probe path, where the sign is turned into
    // angles.
    std::vector<nc_word> words = {{L"I4=", n, 1},
                                  {L"X", start_x, 2},
                                  {L"Y", y, 2},
                                  {L"Z", h, 2},
                                  {L"B3=", distance_to_corner->value.to_double(), 2}};
    // The last argument is the clearance above the measuring height, not an absolute Z: c = 50 and
    // h = 10 give 40. The helper appends to the list, so its words follow B3= and come before F2=.
    append_target_words(words, *this, retract_to_clearance, c - h);
    words.push_back({L"F2=", measuring_feed->value, 0});
    // The variant shows up in the block just as the G code; the words are built the same way for
    // outside and inside corners.
    write_cycle_output(writer, start_x, y, c, outside() ? L"G622" : L"G623", words, true);
    // Has to follow the cycle block, since the values to be compared are measured by it.
    write_target_tolerances(*this, writer, *this);
    return true;
}

}  // namespace probing::cnc_definition

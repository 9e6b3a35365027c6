/*
 * Measures a circle or an arc from outside or inside with four touches and writes it as a G628 or
 * G629 cycle. The side chosen in the constructor is kept as the measure type, and outside() reads
 * it back for both the toolpath and the NC output. build_parameters() makes the parameters that
 * the later methods read, so it has to run before them. Values travel both ways: edited parameters
 * reshape the picked circle, and a changed circle refills the parameters. Toolpath and output take
 * their dimensions from the parameters, so neither needs a picked circle.
 */
#include "probing/cnc_definition/millplus/measure_diameter.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

using namespace millplus_detail;

millplus::cycles::measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    // The measure types must differ between the two identities, because outside() and
    // create_instance() tell the cycles apart by that alone. With the same type in both, the wrong
    // G-code would be written for one side.
    apply_identity(*this, category,
                   outside ? cycle_identity{L"diameter_outside", L"G628 Circle Measurement Outside",
                                            L"IDB_TCH_MILLPLUS_G628", 2005, {measure_type::circle_od, L"circle_od"}}
                           : cycle_identity{L"diameter_inside", L"G629 Circle Measurement Inside",
                                            L"IDB_TCH_MILLPLUS_G629", 2003, {measure_type::circle_id, L"circle_id"}});
}

bool millplus::cycles::measure_diameter::outside() const
{
    return strategy_.first == measure_type::circle_od;
}

bool millplus::cycles::measure_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    set_cycle_flags(*this);
    // The result numbers run in threes for each quantity: setpoint, actual, deviation. Center X
    // has 3, 4 and 5, center Y has 6, 7 and 8, and the diameter has 12, 13 and 14.
    measurement_results = {
        make_measurement_result(3, L"center_x_setpoint", L"Setpoint: Center X-Axis", true),
        make_measurement_result(6, L"center_y_setpoint", L"Setpoint: Center Y-Axis", true),
        make_measurement_result(12, L"diameter_setpoint", L"Setpoint: Diameter", true),
        make_measurement_result(4, L"center_x_actual", L"Actual: Center X-Axis", true),
        make_measurement_result(7, L"center_y_actual", L"Actual: Center Y-Axis", true),
        make_measurement_result(13, L"diameter_actual", L"Actual: Diameter", true),
        make_measurement_result(5, L"center_x_deviation", L"Deviation: Center X-Axis", true),
        make_measurement_result(8, L"center_y_deviation", L"Deviation: Center Y-Axis", true),
        make_measurement_result(14, L"diameter_deviation", L"Deviation: Diameter", true),
    };
    const std::wstring none = keys::empty();
    x_axis = make_parameter_x_axis(none, L"millplus_generic_starting_point_x");
    y_axis = make_parameter_y_axis(none, L"millplus_generic_starting_point_y");
    meas_height = make_parameter_meas_height(none, L"millplus_generic_starting_point_z");
    radius = make_parameter_radius(none, L"millplus_628_629_radius");
    start_angle = make_parameter_start_angle(none, L"millplus_628_629_starting_angle");
    step_angle = make_parameter_step_angle(none, L"millplus_628_629_second_angle");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    retract_to_clearance = make_parameter_retract_to_clearance(none, L"millplus_generic_retract");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    target_setpoint_1 = make_parameter_target_setpoint_1(none, L"millplus_628_629_target_x1");
    target_setpoint_2 = make_parameter_target_setpoint_2(none, L"millplus_628_629_target_y1");
    target_setpoint_3 = make_parameter_target_setpoint_3(none, L"millplus_628_629_target_z1");
    measured_value_1 = make_parameter_measured_value_1(none, L"millplus_628_629_measured_position_o1");
    measured_value_2 = make_parameter_measured_value_2(none, L"millplus_628_629_measured_position_o2");
    measured_value_6 = make_parameter_measured_value_6(none, L"millplus_628_629_measured_position_o6");
    measured_value_7 = make_parameter_measured_value_7(none, L"millplus_628_629_measured_position_o7");
    // Assigning the list replaces what it held before, so the tolerance and offset parameters are
    // appended afterwards; appended earlier, they would be lost.
    parameters = {x_axis,           y_axis,           meas_height,      radius,           start_angle,
                  step_angle,       safety_distance,  clearance_height, retract_to_clearance, measuring_feed,
                  probe_overtravel, target_setpoint_1, target_setpoint_2, target_setpoint_3, measured_value_1,
                  measured_value_2, measured_value_6, measured_value_7};
    append_tolerances(*this, upper_tolerance, lower_tolerance);
    append_linear_offset(*this, target_offset_linear);
    return true;
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_diameter::create_instance() const
{
    // Only the category and the side go into the new cycle, so typed values are not carried over.
    // copy_instance() runs the copy constructor instead.
    return std::make_shared<measure_diameter>(category, strategy_.first != measure_type::circle_id);
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_diameter::copy_instance() const { return std::make_shared<millplus::cycles::measure_diameter>(*this); }

namespace {

// Four touches spread over a full circle, or from the start to the end of an arc.
double sweep_steps(const geometry::circle& circle)
{
    // On a closed circle the gap from the last touch back to the first counts as well, which makes
    // four steps: 4 x 90 = 360. On an arc the touches include both ends, which leaves three gaps:
    // 3 x 40 = 120.
    return circle.is_full_circle() ? 4.0 : 3.0;
}

}  // namespace

// Pushes every parameter that shapes the circle into the picked geometry in one pass, and does
// nothing when the geometry is not a circle. Feed, distances and targets have no counterpart on
// the circle and are left out.
void millplus::cycles::measure_diameter::on_parameters_updated()
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    circle->center.set_x(x_axis->value);
    circle->center.set_y(y_axis->value);
    // The cycle works with a radius and the circle with a diameter, so 12.5 becomes 25 here and
    // on_geometry_updated() halves it again.
    circle->set_diameter(2.0 * radius->value.to_double());
    // The typed angle is stored as a difference from the circle's actual start: with an actual
    // start of 30 and a typed 45, the relative part is 15.
    circle->start_angle_relative = start_angle->value.to_double() - circle->start_angle_actual;
    circle->center.set_z(meas_height->value);
    // The step is first turned into a whole sweep, then stored as a difference like the start
    // angle. An arc with an actual sweep of 120 and a step of 50 gets 3 x 50 - 120 = 30.
    circle->sweep_angle_relative = sweep_steps(*circle) * step_angle->value.to_double() - circle->sweep_angle_actual;
}

// Does for one edited value what on_parameters_updated() does for all of them. The formulas in
// both must stay alike, or a single edit would give another circle than a full update.
void millplus::cycles::measure_diameter::on_parameter_input(int id, const std::wstring&)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    switch (id) {
    case 0: circle->center.set_x(x_axis->value); break;
    case 1: circle->center.set_y(y_axis->value); break;
    case 17: circle->center.set_z(meas_height->value); break;
    case 43: circle->set_diameter(2.0 * radius->value.to_double()); break;
    case 44: circle->start_angle_relative = start_angle->value.to_double() - circle->start_angle_actual; break;
    case 45:
        circle->sweep_angle_relative =
            sweep_steps(*circle) * step_angle->value.to_double() - circle->sweep_angle_actual;
        break;
    // The remaining parameters, such as feed and safety distance, do not shape the circle, so
    // their ids change nothing.
    default: break;
    }
}

void millplus::cycles::measure_diameter::on_geometry_updated(bool)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    x_axis->set_value(circle->center_x());
    y_axis->set_value(circle->center_y());
    // Both heights are handed over together, since the clearance height belongs with the measuring
    // height and on_generate_toolpath() checks one against the other.
    move_heights(meas_height, clearance_height, circle->center_z());
    radius->set_value(circle->diameter() * 0.5);
    start_angle->set_value(circle->start_angle());
    // Reverses sweep_steps(): a full sweep of 360 gives a step of 90, an arc of 120 gives 40.
    step_angle->set_value(circle->is_full_circle() ? circle->sweep_angle() * 0.25 : circle->sweep_angle() / 3.0);
}

bool millplus::cycles::measure_diameter::on_generate_toolpath(toolpath& path)
{
    // A failed height check ends the method before it adds a move to the path.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    // The touches lie at the start angle and one, two and three steps on. A start of 10 and a step
    // of 90 give 10, 100, 190 and 280; the fourth step would land on the first touch again.
    const double start = start_angle->value.to_double(), step = step_angle->value.to_double();
    // Whatever this notes about the radius, the method goes on, and its result is the one
    // measure_circle() returns.
    cycle::note_size_not_above_zero(radius);
    return path.measure_circle({x_axis->value.to_double(), y_axis->value.to_double(), meas_height->value.to_double()},
                               2.0 * radius->value.to_double(), {start, start + step, start + 2 * step, start + 3 * step},
                               safety_distance->value.to_double() + operation_tool.effective_radius(),
                               clearance_height->value.to_double(), retract_to_clearance->value.to_int() == 0,
                               outside(), false, true);
}

bool millplus::cycles::measure_diameter::on_prepare_output()
{
    // The numbers are axis indices: 0 for X, 1 for Y, 2 for Z. Both heights use index 2, so they
    // shift alike and the difference written by the output method stays the same.
    apply_origin_shift(*this, {{x_axis, 0}, {y_axis, 1}, {meas_height, 2}, {clearance_height, 2}});
    shift_targets(*this, *this);
    return true;
}

// Writes the parameters as they stand and applies no origin shift of its own; that is the work of
// on_prepare_output(). R= carries the radius, while the tolerance branch needs the diameter: a
// radius of 12.5 is checked about 25.
bool millplus::cycles::measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double x = x_axis->value.to_double(), y = y_axis->value.to_double();
    const double h = meas_height->value.to_double(), c = clearance_height->value.to_double();
    std::vector<nc_word> words = {{L"X", x, 2},
                                  {L"Y", y, 2},
                                  {L"Z", h, 2},
                                  {L"R=", radius->value.to_double(), 2},
                                  {L"D1=", start_angle->value.to_double(), 2},
                                  {L"D2=", step_angle->value.to_double(), 2}};
    // The clearance goes in as a height above the measuring height, not as a coordinate: clearance
    // 50 and measuring height 10 give 40.
    append_target_words(words, *this, retract_to_clearance, c - h);
    words.insert(words.end(), {{L"O6=", measured_value_6->value.to_double(), 2},
                               {L"F2=", measuring_feed->value, 0}});
    write_cycle_output(writer, x, y, c, outside() ? L"G628" : L"G629", words, true);
    // E[O6] receives the measured diameter, so the band lies about the nominal diameter.
    write_tolerance_branch(*this, writer, {{measured_value_6, 2.0 * radius->value.to_double()}}, upper_tolerance,
                           lower_tolerance);
    return true;
}

}  // namespace probing::cnc_definition

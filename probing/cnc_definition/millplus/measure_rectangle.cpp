/*
 * Measures the center and the two side lengths of a rectangle from outside or inside and writes it
 * as a G626 or G627 cycle. The side is stored as the measure type and read back through outside(),
 * which steers the toolpath, the corner check and the G-code. build_parameters() must run first;
 * after that, parameters and picked rectangle update each other. Toolpath and output read the
 * parameters, not the rectangle. One corner distance serves both sides of the rectangle.
 */
#include "probing/cnc_definition/millplus/measure_rectangle.h"

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "app/translator.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/rectangle.h"
#include "probing/output/toolpath.h"
#include "probing/output/toolpath_refusal.h"
#include "utility/format.h"

namespace probing::cnc_definition {

using namespace millplus_detail;

millplus::cycles::measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    // The measure type has to match the G-code in each branch, since outside() decides by it which
    // of the two codes is written.
    apply_identity(*this, category,
                   outside ? cycle_identity{L"rectangle_outside", L"G626 Outside Rectangle", L"IDB_TCH_MILLPLUS_G626",
                                            2014, {measure_type::rectangle_od, L"rectangle_od"}}
                           : cycle_identity{L"rectangle_inside", L"G627 Inside Rectangle", L"IDB_TCH_MILLPLUS_G627",
                                            2013, {measure_type::rectangle_id, L"rectangle_id"}});
}

bool millplus::cycles::measure_rectangle::outside() const
{
    return strategy_.first == measure_type::rectangle_od;
}

bool millplus::cycles::measure_rectangle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    set_cycle_flags(*this);
    measurement_results = coordinate_and_width_results();
    const std::wstring none = keys::empty();
    x_axis = make_parameter_x_axis(none, L"millplus_generic_starting_point_x");
    y_axis = make_parameter_y_axis(none, L"millplus_generic_starting_point_y");
    meas_height = make_parameter_meas_height(none, L"millplus_generic_starting_point_z");
    width = make_parameter_width(none, L"millplus_626_627_side_lenght_b1");
    height = make_parameter_height(none, L"millplus_626_627_side_lenght_b2");
    distance_to_corner = make_parameter_distance_to_corner(none, L"millplus_generic_distance_to_corner");
    safety_distance = make_parameter_safety_distance(none, L"millplus_generic_measuring_distance");
    clearance_height = make_parameter_clearance_height(none, L"millplus_generic_safety_distance");
    probe_overtravel = make_parameter_probe_overtravel(none, L"millplus_generic_overtravel");
    retract_to_clearance = make_parameter_retract_to_clearance(none, L"millplus_generic_retract");
    measuring_feed = make_parameter_measuring_feed(none, L"millplus_generic_feed_rate");
    target_setpoint_1 = make_parameter_target_setpoint_1(none, L"millplus_626_627_target_x1");
    target_setpoint_2 = make_parameter_target_setpoint_2(none, L"millplus_626_627_target_y1");
    target_setpoint_3 = make_parameter_target_setpoint_3(none, L"millplus_626_627_target_z1");
    measured_value_1 = make_parameter_measured_value_1(none, L"millplus_626_627_measured_position_o1");
    measured_value_2 = make_parameter_measured_value_2(none, L"millplus_626_627_measured_position_o2");
    measured_value_4 = make_parameter_measured_value_4(none, L"millplus_626_627_measured_position_o4");
    measured_value_5 = make_parameter_measured_value_5(none, L"millplus_626_627_measured_position_o5");
    // The tolerance and offset parameters must be appended below this assignment, which replaces
    // the whole list.
    parameters = {x_axis,           y_axis,           meas_height,       width,            height,
                  distance_to_corner, safety_distance, clearance_height, probe_overtravel, retract_to_clearance,
                  measuring_feed,   target_setpoint_1, target_setpoint_2, target_setpoint_3, measured_value_1,
                  measured_value_2, measured_value_4, measured_value_5};
    append_tolerances(*this, upper_tolerance, lower_tolerance);
    append_linear_offset(*this, target_offset_linear);
    return true;
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_rectangle::create_instance() const
{
    // The test is the reverse of the one in outside(), yet it gives the same answer for the two
    // types the constructor sets: rectangle_od gives true, rectangle_id gives false.
    return std::make_shared<measure_rectangle>(category, strategy_.first != measure_type::rectangle_id);
}

std::shared_ptr<probe_cycle> millplus::cycles::measure_rectangle::copy_instance() const { return std::make_shared<millplus::cycles::measure_rectangle>(*this); }

void millplus::cycles::measure_rectangle::on_parameters_updated()
{
    // Without a rectangle there is nothing to update and the parameters simply keep their values;
    // the other two update methods return early in the same way.
    const auto rectangle = geometry::as_rectangle(geometry_);
    if (!rectangle)
        return;
    rectangle->center.set_x(x_axis->value);
    rectangle->center.set_y(y_axis->value);
    rectangle->set_width(width->value);
    rectangle->set_height(height->value);
    rectangle->center.set_z(meas_height->value);
}

void millplus::cycles::measure_rectangle::on_parameter_input(int id, const std::wstring&)
{
    const auto rectangle = geometry::as_rectangle(geometry_);
    if (!rectangle)
        return;
    // Width and height are matched through the ids of their own parameters, so build_parameters()
    // must have made them. Every other id goes to the center, where only the X, Y and Z parameters
    // of the row have a coordinate to move.
    if (id == width->id)
        rectangle->set_width(width->value);
    else if (id == height->id)
        rectangle->set_height(height->value);
    else
        move_point_coordinate({&rectangle->center}, {{x_axis, y_axis, meas_height}}, id);
}

void millplus::cycles::measure_rectangle::on_geometry_updated(bool)
{
    const auto rectangle = geometry::as_rectangle(geometry_);
    if (!rectangle)
        return;
    x_axis->set_value(rectangle->center.x());
    y_axis->set_value(rectangle->center.y());
    // The center's Z is the measuring height. The clearance height goes along in the call, because
    // on_generate_toolpath() stops when the two do not fit together.
    move_heights(meas_height, clearance_height, rectangle->center.z());
    width->set_value(rectangle->width());
    height->set_value(rectangle->height());
}

bool millplus::cycles::measure_rectangle::on_generate_toolpath(toolpath& path)
{
    // Checked first, so that a bad clearance height ends the method before sizes are noted or
    // moves are made.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    // These calls do not stop the method, so both sides are looked at and each can get its own
    // note.
    cycle::note_size_not_above_zero(width);
    cycle::note_size_not_above_zero(height);
    // Holds the distance with the stylus radius already included. The corner check and the path
    // must use this same sum, or the check would pass values that the path handles differently.
    const double safety = safety_distance->value.to_double() + operation_tool.effective_radius();
    // An inside rectangle needs a corner distance strictly above the sum: with a distance of 5 and
    // a radius of 3 the sum is 8, so 8 gets a note and 8.5 does not. Writing the test as a negated
    // less-than also catches a value that is not a number. The note does not end the method; the
    // path call still runs and gives the result.
    const double corner = distance_to_corner->value.to_double();
    // The touches' own check of an inside rectangle, noted by its rows.
    if (!outside() && !(safety < corner))
        note_rows_refusal(*distance_to_corner, *safety_distance,
                          utility::format(translate_format(L"its corner distance is not above the safety distance "
                                                           L"and the probe's radius, %s together"),
                                          utility::format(L"%g", safety)));
    // The retract parameter is turned into a flag here: 0 gives true, any other value gives false.
    return path.measure_rectangle_from_corner(
        {x_axis->value.to_double(), y_axis->value.to_double(), meas_height->value.to_double()}, 0, 0,
        width->value.to_double(), height->value.to_double(), safety, clearance_height->value.to_double(),
        retract_to_clearance->value.to_int() == 0, outside(), corner);
}

bool millplus::cycles::measure_rectangle::on_prepare_output()
{
    // Center and both heights shift here, while width, height and corner distance stay out: they
    // are lengths and do not depend on where the origin lies.
    apply_origin_shift(*this, {{x_axis, 0}, {y_axis, 1}, {meas_height, 2}, {clearance_height, 2}});
    shift_targets(*this, *this);
    return true;
}

bool millplus::cycles::measure_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // Reads the values as on_prepare_output() leaves them; no shift is applied here.
    const double y = y_axis->value.to_double(), h = meas_height->value.to_double();
    const double c = clearance_height->value.to_double(), s = safety_distance->value.to_double();
    // The first touch is always at corner 1, the start the safety distance along +X.
    const double start_x = x_axis->value.to_double() + s;
    const double corner = distance_to_corner->value.to_double();
    // X= takes the moved start, not the x_axis value: 100 with a safety distance of 5 gives 105.
    // The same start goes to write_cycle_output(), so the position before the cycle and the one
    // inside it agree. B3= and B4= both get the single corner distance.
    std::vector<nc_word> words = {{L"I4=", 1, 1},
                                  {L"X=", start_x, 2},
                                  {L"Y=", y, 2},
                                  {L"Z=", h, 2},
                                  {L"B1=", width->value.to_double(), 2},
                                  {L"B2=", height->value.to_double(), 2},
                                  {L"B3=", corner, 2},
                                  {L"B4=", corner, 2}};
    // Clearance is passed relative to the measuring height: 50 over 10 gives 40. The call sits
    // between the two groups because words are written to the list in the order they are added.
    append_target_words(words, *this, retract_to_clearance, c - h);
    words.insert(words.end(), {{L"O4=", measured_value_4->value.to_double(), 2},
                               {L"O5=", measured_value_5->value.to_double(), 2},
                               {L"F2=", measuring_feed->value, 0}});
    write_cycle_output(writer, start_x, y, c, outside() ? L"G626" : L"G627", words, true);
    // Unlike the diameter cycle, which checks a single value, this hands the whole cycle to the
    // helper, as more than one target can be involved.
    write_target_tolerances(*this, writer, *this);
    return true;
}

}  // namespace probing::cnc_definition

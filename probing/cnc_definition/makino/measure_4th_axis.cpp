/*
 * Aligns a rotary axis by touching a surface downwards at two points that differ in X only or in Y
 * only. One class serves both variants, and exactly one of second_x and second_y is filled; an
 * empty one means that the second point shares that coordinate with the first. The slots and the
 * picked line are kept in step in both directions by the parameter and geometry hooks. For output,
 * on_prepare_output shifts the slot values into the output frame, and on_output_after_coordinates
 * writes the measuring call and its ending from them.
 */
#include "probing/cnc_definition/makino/measure_4th_axis.h"

#include "probing/geometry/line.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"


namespace probing::cnc_definition {

using namespace makino_detail;

// The variant is not stored; it only selects the feature, and through it the key and number from
// which x_set reads it back.
makino::cycles::measure_4th_axis::measure_4th_axis(const CycleCategory& category, bool x_variant)
{
    apply_identity(*this, category,
                   x_variant ? identity{L"4th_axis_x", L"4th axis X measurement", 2009, L"generic_line_display_image",
                                        L"generic_line_display_text"}
                             : identity{L"4th_axis_y", L"4th axis Y measurement", 2010, L"generic_line_display_image",
                                        L"generic_line_display_text"});
}

// Depends on the number set by apply_identity. Any other number, -1 included, counts as the Y
// variant.
bool makino::cycles::measure_4th_axis::x_set() const
{
    return number == 30002 || number == 30014;
}

bool makino::cycles::measure_4th_axis::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    strategy_ = {measure_type::edge_one_axis, L"edge_one_axis"};
    set_sections(*this, false, false);
    measurement_results = {make_result_angle_actual()};
    // Cleared first because the branch below fills only one second slot, and the later methods
    // treat an empty slot as "not part of this variant". A slot left from an earlier build would
    // be read as a real coordinate.
    second_x = second_y = work_offset = nullptr;
    if (x_set()) {
        first_y = make_parameter_y_axis(L"generic_line_y1_image", L"generic_point_y_text");
        first_x = make_parameter_x_axis_1st(L"generic_line_x1_image", L"generic_point_x1_text");
        second_x = make_parameter_x_axis_2nd(L"generic_line_x2_image", L"generic_point_x2_text");
        parameters = {first_y, first_x, second_x};
    } else {
        first_x = make_parameter_x_axis(L"generic_line_x1_image", L"generic_point_x_text");
        first_y = make_parameter_y_axis_1st(L"generic_line_y1_image", L"generic_point_y1_text");
        second_y = make_parameter_y_axis_2nd(L"generic_line_y2_image", L"generic_point_y2_text");
        parameters = {first_x, first_y, second_y};
    }
    make_height_parameters(measuring_height, safety_distance, clearance_height);
    parameters.insert(parameters.end(), {measuring_height, safety_distance, clearance_height});
    // An inspection cycle keeps the slot empty, and write_angle_ending then writes no alignment.
    if (!is_inspection(*this)) {
        work_offset = make_work_offset(cnc_definition());
        parameters.push_back(work_offset);
    }
    return true;
}

std::shared_ptr<probe_cycle> makino::cycles::measure_4th_axis::create_instance() const
{
    return std::make_shared<measure_4th_axis>(category, x_set());
}

std::shared_ptr<probe_cycle> makino::cycles::measure_4th_axis::copy_instance() const { return std::make_shared<makino::cycles::measure_4th_axis>(*this); }

void makino::cycles::measure_4th_axis::on_parameters_updated()
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    line->set_start_x(first_x->value);
    line->set_start_y(first_y->value);
    // Only the coordinate in which the points differ has a second slot, so one of these two tests
    // fails in either variant.
    if (second_x)
        line->set_end_x(second_x->value);
    if (second_y)
        line->set_end_y(second_y->value);
    line->set_mid_z(measuring_height->value);
}

void makino::cycles::measure_4th_axis::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry());
    const utility::variant value = parameter_value(id);
    // An id without a value leaves the line as it is.
    if (!line || value.is_null())
        return;
    switch (id) {
    // Ids 0 and 1 are the coordinate shared by both points, so both ends move together: entering
    // 12 for id 1 puts start and end at Y 12. Ids 2 to 5 move one end only.
    case 0: line->set_start_x(value); line->set_end_x(value); break;
    case 1: line->set_start_y(value); line->set_end_y(value); break;
    case 2: line->set_start_x(value); break;
    case 3: line->set_start_y(value); break;
    case 4: line->set_end_x(value); break;
    case 5: line->set_end_y(value); break;
    case 9: line->set_mid_z(value); break;
    default: break;
    }
}

void makino::cycles::measure_4th_axis::on_geometry_updated(bool picked)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    set(first_x, line->start_x());
    set(first_y, line->start_y());
    set(second_x, line->end_x());
    set(second_y, line->end_y());
    lower_line_heights(*line, measuring_height, clearance_height, picked);
}

bool makino::cycles::measure_4th_axis::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(measuring_height, clearance_height))
        return false;
    const double r = probe_radius(*this);
    const double zm = real(measuring_height);
    // Raised by the probe radius, as is the safety distance below: clearance 20 with r 3 puts the
    // rapid moves at 23.
    const double zr = real(clearance_height) + r;
    const utility::vector_3d first(real(first_x), real(first_y), zm);
    // Falls back to the first point for the shared coordinate. With first point (0, 5) and second
    // X 40 the second touch is at (40, 5).
    const utility::vector_3d second(real(second_x ? second_x : first_x), real(second_y ? second_y : first_y), zm);
    utility::vector_3d down(0.0, 0.0, -1.0);
    bool built = path.add_rapid({first.x(), first.y(), zr});
    // The path call stands left of && so that it runs even after an earlier refusal. With the
    // operands swapped, one refused touch would drop every later move from the path.
    built = path.measure_point(first, down, real(safety_distance) + r, zr) && built;
    built = path.measure_point(second, down, real(safety_distance) + r, zr) && built;
    return path.add_rapid({second.x(), second.y(), zr}) && built;
}

bool makino::cycles::measure_4th_axis::on_prepare_output()
{
    const post_frame frame = output_frame();
    // Runs before the test for a turn, so the slots have already been moved when the cycle is
    // refused.
    cycle::shift(frame, {first_x, second_x}, {first_y, second_y}, {measuring_height, clearance_height});
    // A pure shift keeps the two points apart along one axis, which is all that the measuring call
    // can express. After a turn they could differ in both X and Y, or in height.
    if (!frame.turns())
        return true;
    return cycle::refuse_frame(*this, frame,
                               L"the touches of its rotary axis alignment out of the plane they were set in");
}

bool makino::cycles::measure_4th_axis::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double zc = real(clearance_height);
    const double zm = real(measuring_height);
    const double s = real(safety_distance);
    const double x1 = real(first_x), y1 = real(first_y);
    const double x2 = second_x ? real(second_x) : x1;
    const double y2 = second_y ? real(second_y) : y1;
    write_probe_on(writer);
    write_rapid_move(writer, x1, y1, zc);
    write_feed_move(writer, {}, {}, zm + s, operation_tool.feedrate_transitioning);
    // Passes the axis number and the signed distance from the first to the second point: X 10 and
    // X 60 give axis 1 and 50, the reverse order gives -50.
    if (x_set())
        write_angle_measure_call(writer, 5, zm, 1, x2 - x1, s);
    else
        write_angle_measure_call(writer, 5, zm, 2, y2 - y1, s);
    // The update type runs opposite to the axis number above: the X variant passes axis 1 and type
    // 2, the Y variant axis 2 and type 1.
    write_angle_ending(*this, writer, work_offset, x_set() ? 2 : 1, zc);
    return true;
}

}  // namespace probing::cnc_definition

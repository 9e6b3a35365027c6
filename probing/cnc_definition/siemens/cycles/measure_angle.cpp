/*
 * Measures the angle of an edge from two points, either to align a work offset or to inspect the
 * angle, and writes the CYCLE998 call for it. Values travel both ways between the parameters and
 * the picked line: write_line pushes edited values into the geometry, and on_geometry_updated
 * reads a pick back. The toolpath and the NC output both build their points from the parameters,
 * not from the line, and sort them with the same two helpers so that they begin at the same end of
 * the edge. build_parameters has to run first, because the later steps read the parameter pointers
 * it fills.
 */
#include "probing/cnc_definition/siemens/cycles/measure_angle.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/line.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <cmath>
#include <utility>

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_angle_local {

// The second descriptor stays empty because this cycle has no outside and inside pair; the
// constructor passes no such flag to apply_identity. The last text names the inspection variant.
constexpr siemens_detail::cycle_identity identity{
    998,
    L"angle",
    {L"Align edge", 1968, L"generic_line_display_image", L"generic_line_display_text", measure_type::edge_one_axis},
    {},
    L"Inspect edge"};

// Keyed by measurement result id: 26 and 28 are the nominal and deviation results made in
// build_parameters. Both lists go to write_result_lines together, so a result added there needs
// its text here.
const result_expressions result_texts = {{26, L"_OVR[0]"},  {27, L"_OVR[4]"}, {28, L"_OVR[16]"}, {35, L"_OVR[20]"},
                                         {39, L"_OVR[28]"}, {40, L"_OVR[30]"}, {41, L"_OVI[0]"},  {43, L"_OVI[2]"},
                                         {44, L"_OVI[3]"},  {45, L"_OVS_TNAME"}};

constexpr const wchar_t* corrections_image = L"generic_corrections_image";

// The axis along which the two points are spaced, 1 X or 2 Y, for measuring axis 1 to 3.
int offset_axis(int measuring_axis, const utility::vector_3d& first, const utility::vector_3d& second)
{
    if (measuring_axis == 1)
        return 2;
    if (measuring_axis == 2)
        return 1;
    // Measuring along Z leaves the spacing axis open, so the wider spacing wins. Points (0, 0) and
    // (40, 10) give 40 against 10 and so 1; equal spacings give 2.
    return std::fabs(first.x() - second.x()) > std::fabs(first.y() - second.y()) ? 1 : 2;
}

// The two points in order along the offset axis.
void order_along(int axis, utility::vector_3d& first, utility::vector_3d& second)
{
    const double a = axis == 1 ? first.x() : first.y();
    const double b = axis == 1 ? second.x() : second.y();
    // The whole vectors change places, so each point keeps its own coordinates. X values 50 and 10
    // along axis 1 come out as 10, then 50; equal values stay as they were given.
    if (a > b)
        std::swap(first, second);
}

}  // namespace measure_angle_local

siemens::cycles::measure_angle::measure_angle(const CycleCategory& category)
{
    apply_identity(*this, measure_angle_local::identity, category);
}

// Both variants share the six point and direction parameters, the heights and the closing
// parameters. Only the middle differs: two entries in inspection and four in alignment, hence 17
// against 19 in total.
bool siemens::cycles::measure_angle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    const bool inspection = siemens_detail::is_inspection(*this);
    uses_plane = output_after_coordinates = results_shown = true;
    measurement_results = {
        make_measurement_result(26, L"angle_setpoint", L"Nominal: Angle", true),
        make_result_angle_actual(),
        make_measurement_result(28, L"angle_deviation", L"Deviation: Angle", true),
        make_result_angle_offset_value(),
        make_result_safe_area(),
        make_result_empirical_value(),
        make_result_d_or_wo_number(),
        make_result_measuring_cycle_number(),
        make_result_measuring_version(),
        make_result_tool_name(),
    };
    const auto controller = siemens_controller(definition);
    const int version = siemens_detail::version_index(controller);

    x_axis_1st = make_parameter_x_axis_1st(L"generic_line_x1_image", L"generic_point_x1_text");
    y_axis_1st = make_parameter_y_axis_1st(L"generic_line_y1_image", L"generic_point_y1_text");
    x_axis_2nd = make_parameter_x_axis_2nd(L"generic_line_x2_image", L"generic_point_x2_text");
    y_axis_2nd = make_parameter_y_axis_2nd(L"generic_line_y2_image", L"generic_point_y2_text");
    meas_axis_3d = make_parameter_meas_axis_3d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    meas_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                   L"generic_measuring_direction_text");
    parameters = {x_axis_1st, y_axis_1st, x_axis_2nd, y_axis_2nd, meas_axis_3d, meas_direction};
    add_height_parameters(*this, *this);
    // Made before the branch because both variants list it, though at different places among their
    // own entries.
    angle_tolerance =
        make_parameter_angle_tolerance(L"generic_angle_tolerance_generic_image", L"generic_angle_tolerance_text");
    // Inspection gets a nominal angle but no work offset, correction target or correction type,
    // and returns before those members are assigned. Code that reads them later must allow for the
    // variant.
    if (inspection) {
        angle_setpoint = make_parameter_angle_setpoint(L"generic_align_edge_image", L"generic_angle_setpoint_text");
        parameters.insert(parameters.end(), {angle_setpoint, angle_tolerance});
        add_closing_parameters(*this, *this, version);
        return true;
    }
    work_offset = make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                             siemens_detail::work_offsets(controller),
                                             siemens_detail::default_work_offset(controller));
    correction_target = make_parameter_correction_target(measure_angle_local::corrections_image, L"generic_correction_target_text");
    correction_type = make_parameter_correction_type(measure_angle_local::corrections_image, L"generic_correction_type_text");
    parameters.insert(parameters.end(), {work_offset, correction_target, angle_tolerance, correction_type});
    add_closing_parameters(*this, *this, version);
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_angle::create_instance() const
{
    return std::make_shared<measure_angle>(category);
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_angle::copy_instance() const { return std::make_shared<siemens::cycles::measure_angle>(*this); }

void siemens::cycles::measure_angle::on_parameters_updated()
{
    // These are the ids write_line understands: the four end coordinates and the measuring height.
    // A new parameter that shapes the line needs its id here as well as a case there, or a full
    // refresh will miss it.
    for (const int id : {6, 7, 8, 9, 30})
        write_line(id);
}

void siemens::cycles::measure_angle::on_parameter_input(int id, const std::wstring&) { write_line(id); }

// Copies one parameter into the line. Without a line there is nothing to update, and ids that
// don't describe the line fall through to the default, so on_parameter_input can forward every id
// unfiltered.
void siemens::cycles::measure_angle::write_line(int id)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    switch (id) {
    case 6: line->set_start_x(x_axis_1st->value); break;
    case 7: line->set_start_y(y_axis_1st->value); break;
    case 8: line->set_end_x(x_axis_2nd->value); break;
    case 9: line->set_end_y(y_axis_2nd->value); break;
    case 30: line->set_mid_z(meas_height->value); break;
    default: break;
    }
}

// The reverse of write_line: the parameters take the line's values. The axis is chosen and the
// line flipped before the coordinates are read, so the parameters receive the ends in their final
// order.
void siemens::cycles::measure_angle::on_geometry_updated(bool changed_by_user)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    if (changed_by_user) {
        // The edge is measured across its longer extent. From (0, 80) to (5, 10) the spans are 5
        // in X and 70 in Y, so it runs along Y and is measured in X, axis 1. Equal spans count as
        // running along X and give axis 2.
        const bool along_y = std::fabs(line->start_x() - line->end_x()) < std::fabs(line->start_y() - line->end_y());
        set(meas_axis_3d, along_y ? 1 : 2);
        // Compares the ends along the edge only; in the example above Y falls from 80 to 10, so
        // the line is flipped.
        const bool falling = along_y ? line->end_y() < line->start_y() : line->end_x() < line->start_x();
        if (falling)
            line->flipped = true;
    }
    set(x_axis_1st, line->start_x());
    set(y_axis_1st, line->start_y());
    set(x_axis_2nd, line->end_x());
    set(y_axis_2nd, line->end_y());
    // Taken before meas_height is overwritten, since afterwards the old distance would be lost.
    // With heights -5 and 10 the gap is 15, so a line picked at Z -20 moves the clearance height
    // to -5.
    const double gap = real(clearance_height) - real(meas_height);
    set(meas_height, line->mid_z());
    set(clearance_height, real(meas_height) + gap);
}

// Builds the probe's motion from the current parameters. It gives up with false when the clearance
// height fails its check against the measuring height, or when the measuring axis is not 1, 2 or
// 3.
bool siemens::cycles::measure_angle::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const int axis = integer(meas_axis_3d);
    if (axis < 1 || axis > 3)
        return false;
    // The path is raised by one probe radius compared with the NC output, which keeps the
    // clearance height as entered and lowers the measuring height by the radius instead. With
    // radius 3, measuring height -5 and clearance 10, the path uses -5 and 13 and the output -8
    // and 10.
    const double c = real(clearance_height) + probe_radius(*this);
    const double s = approach_distance(*this, *this);
    const double h = real(meas_height);
    utility::vector_3d first{real(x_axis_1st), real(y_axis_1st), h};
    utility::vector_3d second{real(x_axis_2nd), real(y_axis_2nd), h};
    // Sorted as in the output step; if only one of the two changed, the shown path and the written
    // cycle would start at opposite ends of the edge.
    measure_angle_local::order_along(measure_angle_local::offset_axis(axis, first, second), first, second);
    // Along Z both points are touched straight down, with a rapid at clearance above the first
    // point beforehand and one above the second afterwards. The measuring direction plays no part
    // here.
    if (axis == 3) {
        utility::vector_3d down{0.0, 0.0, -1.0};
        path.add_rapid({first.x(), first.y(), c});
        path.measure_point(first, down, s, c);
        path.measure_point(second, down, s, c);
        path.add_rapid({second.x(), second.y(), c});
        return true;
    }
    // The axis is passed as a zero-based index: 0 for X, 1 for Y.
    return path.measure_edge(first, second, axis == 2 ? 1 : 0, cycle::is_yes(meas_direction), s, c, true, false,
                             is_value(positioning, 0));
}

bool siemens::cycles::measure_angle::on_prepare_output()
{
    // Pairs each position with its coordinate index, 0 for X, 1 for Y and 2 for Z. Both heights
    // are in the list, so they move together and keep their distance. A new position parameter has
    // to be added here to be shifted with the rest.
    heidenhain_detail::add_output_shift(*this, {{x_axis_1st, 0},
                                                {x_axis_2nd, 0},
                                                {y_axis_1st, 1},
                                                {y_axis_2nd, 1},
                                                {meas_height, 2},
                                                {clearance_height, 2}});
    return true;
}

bool siemens::cycles::measure_angle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    using cycle::active_value;
    const double r = probe_radius(*this);
    const double z = real(meas_height) - r;
    const double clearance = real(clearance_height);
    utility::vector_3d first{real(x_axis_1st), real(y_axis_1st), z};
    utility::vector_3d second{real(x_axis_2nd), real(y_axis_2nd), z};
    const int axis = integer(meas_axis_3d);
    const int offset = axis >= 1 && axis <= 3 ? measure_angle_local::offset_axis(axis, first, second) : 1;
    // An absolute distance between the points along the spacing axis, so it does not depend on the
    // sorting that follows.
    const double distance = offset == 1 ? std::fabs(first.x() - second.x()) : std::fabs(first.y() - second.y());
    measure_angle_local::order_along(offset, first, second);
    const bool positive = cycle::is_yes(meas_direction);
    // The start lies on the side the probe comes from. Measuring an edge at X 100 in the positive
    // direction with an approach distance of 5 starts at X 95; in the negative direction it starts
    // at X 105.
    const double away = positive ? -approach_distance(*this, *this) : approach_distance(*this, *this);
    const utility::vector_3d start = axis == 3    ? utility::vector_3d{first.x(), first.y(), clearance}
                                     : axis == 2 ? utility::vector_3d{first.x(), first.y() + away, z}
                                                 : utility::vector_3d{first.x() + away, first.y(), z};

    siemens::cycle_writer nc = writer_for(*this, writer);
    write_framed(*this, nc, [&] {
        // Along Z the depth is left empty, because the touches themselves go down from the
        // clearance height; the side approaches pass the lowered measuring height.
        write_approach(nc, start.x(), start.y(), clearance, axis == 3 ? utility::variant() : utility::variant(z),
                       operation_tool.feedrate_transitioning);
        nc.write_cycle998(5, !siemens_detail::is_inspection(*this), cycle::is_yes(protection_zone),
                          integer(spindle_reversal), integer(positioning), active_value(work_offset),
                          active_value(correction_type), active_value(correction_target), active_value(probe_number),
                          active_value(distance_from_start_position), active_value(angle_setpoint), {},
                          active_value(meas_path), active_value(angle_tolerance), axis, offset, positive ? 1 : 2,
                          distance, {}, {}, {}, {}, active_value(number_of_measurements_at_location));
        // Only Z is given, so the probe retracts straight up. Measuring along Z needs no such
        // move, as its approach was given no depth below clearance.
        if (axis != 3)
            nc.write_rapid({}, {}, clearance);
    });
    write_result_lines(writer, measurement_results, measure_angle_local::result_texts);
    return true;
}

}  // namespace probing::cnc_definition

/*
 * Measures the two angles of a plane from three downward touches and writes them as a CYCLE998
 * call, either to correct a work offset or to inspect. The first point is held as a position and
 * the other two as spacings from it; write_points turns these into geometry points and
 * on_geometry_updated turns them back. One measuring height serves all three points. Category and
 * controller version decide which parameters build_parameters creates, and the later steps work
 * from that set. At posting only the first point and the heights are shifted before the call is
 * written.
 */
#include "probing/cnc_definition/siemens/cycles/measure_plane.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/plane_points.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <algorithm>

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_plane_local {

// There is one variant only, so the place the corner cycles use for their inside variant stays
// empty. The last entry is the separate title for inspection.
constexpr siemens_detail::cycle_identity identity{998,
                                                  L"plane",
                                                  {L"Align plane", 1970, L"generic_plane_flipped_points_display_image",
                                                   L"generic_plane_display_text", measure_type::plane_3_points},
                                                  {},
                                                  L"Inspect plane"};

// Maps each result id to the controller variable it is read from, so ids here must match those in
// measurement_results. For X, nominal 29, actual 30 and deviation 31 read _OVR[0], _OVR[4] and
// _OVR[16]; Y follows with 32 to 34.
const result_expressions result_texts = {
    {29, L"_OVR[0]"},  {30, L"_OVR[4]"},  {31, L"_OVR[16]"}, {32, L"_OVR[1]"}, {33, L"_OVR[5]"},  {34, L"_OVR[17]"},
    {35, L"_OVR[20]"}, {36, L"_OVR[21]"}, {37, L"_OVR[22]"}, {38, L"_OVR[23]"}, {39, L"_OVR[28]"}, {40, L"_OVR[30]"},
    {41, L"_OVI[0]"},  {43, L"_OVI[2]"},  {44, L"_OVI[3]"},  {45, L"_OVS_TNAME"}};

constexpr const wchar_t* corrections_image = L"generic_corrections_image";

}  // namespace measure_plane_local

siemens::cycles::measure_plane::measure_plane(const CycleCategory& category)
{
    apply_identity(*this, measure_plane_local::identity, category);
}

bool siemens::cycles::measure_plane::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    const bool inspection = siemens_detail::is_inspection(*this);
    uses_plane = output_after_coordinates = results_shown = true;
    // The list runs by kind, X beside Y, while the ids run by axis. The ids, not the positions,
    // tie an entry to its expression in result_texts.
    measurement_results = {
        make_measurement_result(29, L"angle_x_setpoint", L"Nominal: Angle X", true),
        make_measurement_result(32, L"angle_y_setpoint", L"Nominal: Angle Y", true),
        make_measurement_result(30, L"angle_x_actual", L"Actual: Angle X", true),
        make_measurement_result(33, L"angle_y_actual", L"Actual: Angle Y", true),
        make_measurement_result(31, L"angle_x_deviation", L"Deviation: Angle X", true),
        make_measurement_result(34, L"angle_y_deviation", L"Deviation: Angle Y", true),
        make_result_angle_offset_value(),
        make_measurement_result(36, L"angle_offset_value_x", L"Angle offset value X", true),
        make_measurement_result(37, L"angle_offset_value_y", L"Angle offset value Y", true),
        make_measurement_result(38, L"angle_offset_value_z", L"Angle offset value Z", true),
        make_result_safe_area(),
        make_result_empirical_value(),
        make_result_d_or_wo_number(),
        make_result_measuring_cycle_number(),
        make_result_measuring_version(),
        make_result_tool_name(),
    };
    const auto controller = siemens_controller(definition);
    const int version = siemens_detail::version_index(controller);

    x_axis_1st = make_parameter_x_axis_1st(L"generic_plane_x1_image", L"generic_point_x1_text");
    y_axis_1st = make_parameter_y_axis_1st(L"generic_plane_y1_image", L"generic_point_y1_text");
    x_axis_spacing_p2 =
        make_parameter_x_axis_spacing_p2(L"generic_plane_x_p1_p2_spacing_image", L"generic_plane_x_p1_p2_spacing_text");
    parameters = {x_axis_1st, y_axis_1st, x_axis_spacing_p2};
    // At a lower version index x_axis_spacing_p3 is never created here, and its pointer has to be
    // tested before use, as write_points does.
    if (version > 1) {
        x_axis_spacing_p3 = make_parameter_x_axis_spacing_p3(L"generic_plane_x_p1_p3_spacing_image",
                                                             L"generic_plane_x_p1_p3_spacing_text");
        parameters.push_back(x_axis_spacing_p3);
    }
    y_axis_spacing_p3 =
        make_parameter_y_axis_spacing_p3(L"generic_plane_y_p1_p3_spacing_image", L"generic_plane_y_p1_p3_spacing_text");
    parameters.push_back(y_axis_spacing_p3);
    // The cycle is passed twice, once as the cycle and once as the holder of the angle parameters
    // it inherits.
    add_height_parameters(*this, *this);
    // Inspection corrects nothing, so neither the work offset nor, further down, the correction
    // type is created for it.
    if (!inspection) {
        work_offset = make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                                 siemens_detail::work_offsets(controller),
                                                 siemens_detail::default_work_offset(controller));
        parameters.push_back(work_offset);
    }
    angle_1st_setpoint =
        make_parameter_angle_1st_setpoint(L"generic_angle_setpoint_x_image", L"generic_angle_setpoint_x_text");
    angle_2nd_setpoint =
        make_parameter_angle_2nd_setpoint(L"generic_angle_setpoint_y_image", L"generic_angle_setpoint_y_text");
    safe_area = make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    parameters.insert(parameters.end(), {angle_1st_setpoint, angle_2nd_setpoint, safe_area});
    if (!inspection) {
        correction_type = make_parameter_correction_type(measure_plane_local::corrections_image, L"generic_correction_type_text");
        parameters.push_back(correction_type);
    }
    add_closing_parameters(*this, *this, version);
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_plane::create_instance() const
{
    return std::make_shared<measure_plane>(category);
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_plane::copy_instance() const { return std::make_shared<siemens::cycles::measure_plane>(*this); }

void siemens::cycles::measure_plane::on_parameters_updated()
{
    // One id for each case in write_points. The spacings come after the first point's coordinates,
    // though each case reads the parameters afresh and doesn't depend on what was written before.
    for (const int id : {6, 7, 11, 12, 13, 30})
        write_points(id);
}

void siemens::cycles::measure_plane::on_parameter_input(int id, const std::wstring&) { write_points(id); }

// Writes the geometry value that belongs to one parameter id. Spacings become absolute positions:
// with the first x at 10 and a spacing of 40, the second point's x is 50. Other ids, or geometry
// that isn't a set of plane points, change nothing.
void siemens::cycles::measure_plane::write_points(int id)
{
    const auto plane = geometry::as_plane_points(geometry());
    if (!plane)
        return;
    switch (id) {
    case 6: plane->set_point_1_x(x_axis_1st->value); break;
    case 7: plane->set_point_1_y(y_axis_1st->value); break;
    case 11: plane->set_point_2_x(real(x_axis_1st) + real(x_axis_spacing_p2)); break;
    case 12:
        // Without this parameter the third point keeps the x it already has.
        if (x_axis_spacing_p3)
            plane->set_point_3_x(real(x_axis_1st) + real(x_axis_spacing_p3));
        break;
    case 13: plane->set_point_3_y(real(y_axis_1st) + real(y_axis_spacing_p3)); break;
    // The three points share one height, so a change of it moves them together.
    case 30:
        plane->set_point_1_z(meas_height->value);
        plane->set_point_2_z(meas_height->value);
        plane->set_point_3_z(meas_height->value);
        break;
    default: break;
    }
}

void siemens::cycles::measure_plane::on_geometry_updated(bool)
{
    const auto plane = geometry::as_plane_points(geometry());
    if (!plane)
        return;
    set(x_axis_1st, plane->point_1_x());
    set(y_axis_1st, plane->point_1_y());
    set(x_axis_spacing_p2, plane->point_2_x() - plane->point_1_x());
    set(x_axis_spacing_p3, plane->point_3_x() - plane->point_1_x());
    set(y_axis_spacing_p3, plane->point_3_y() - plane->point_1_y());
    // The distance between clearance and measuring height is taken before the height changes, so
    // that it can be restored afterwards. Point heights 0, -2 and -1 give a measuring height of
    // -2; a clearance of 50 over an old height of 0 then becomes 48.
    const double gap = real(clearance_height) - real(meas_height);
    set(meas_height, std::min({plane->point_1_z(), plane->point_2_z(), plane->point_3_z()}));
    // Puts the lowest height back into all three points. Otherwise the geometry would keep three
    // different heights while toolpath and output work with one.
    write_points(30);
    set(clearance_height, real(meas_height) + gap);
}

// Touches the points in order, each straight down, and stops at the first one that fails. The
// second point lies on the first one's y; the third is offset from the first in both directions.
bool siemens::cycles::measure_plane::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    // The clearance is raised by the probe radius for the path; the approach distance comes from
    // the same helper the output uses.
    const double c = real(clearance_height) + probe_radius(*this);
    const double s = approach_distance(*this, *this);
    const double x = real(x_axis_1st), y = real(y_axis_1st), h = real(meas_height);
    utility::vector_3d down{0.0, 0.0, -1.0};
    if (!path.measure_point({x, y, h}, down, s, c) || !path.measure_point({x + real(x_axis_spacing_p2), y, h}, down, s, c))
        return false;
    // Goes back above the first point before the third touch, since the third point is measured
    // from the first and not from the second.
    path.add_rapid({x, y, c});
    return path.measure_point({x + real(x_axis_spacing_p3), y + real(y_axis_spacing_p3), h}, down, s, c);
}

bool siemens::cycles::measure_plane::on_prepare_output()
{
    // The second and third points need no entry: they are spacings from the first, and a shift
    // leaves spacings unchanged.
    heidenhain_detail::add_output_shift(*this,
                                        {{x_axis_1st, 0}, {y_axis_1st, 1}, {meas_height, 2}, {clearance_height, 2}});
    return true;
}

bool siemens::cycles::measure_plane::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    using cycle::active_value;
    // The height is lowered by the probe radius and the approach then starts the approach distance
    // above that. With height 0, radius 3 and a distance of 13, z is -3 and the approach ends at
    // 10.
    const double z = real(meas_height) - probe_radius(*this);
    const double d = approach_distance(*this, *this);
    const double clearance = real(clearance_height);
    siemens::cycle_writer nc = writer_for(*this, writer);
    write_framed(*this, nc, [&] {
        write_approach(nc, x_axis_1st->value, y_axis_1st->value, clearance, z + d,
                       operation_tool.feedrate_transitioning);
        // The second argument is true for correction and false for inspection. Empty braces hold
        // the places of arguments this cycle doesn't supply; they have to stay, as the values are
        // matched by position.
        nc.write_cycle998(6, !siemens_detail::is_inspection(*this), cycle::is_yes(protection_zone),
                          integer(spindle_reversal), integer(positioning), active_value(work_offset),
                          active_value(correction_type), {}, active_value(probe_number),
                          active_value(distance_from_start_position), active_value(angle_1st_setpoint),
                          active_value(angle_2nd_setpoint), active_value(meas_path), active_value(safe_area), {}, {},
                          {}, {}, active_value(x_axis_spacing_p2), {}, active_value(x_axis_spacing_p3),
                          active_value(y_axis_spacing_p3), active_value(number_of_measurements_at_location));
        // Lifts to the clearance height while still inside the frame, so the height counts in the
        // same coordinates as the approach.
        nc.write_rapid({}, {}, clearance);
    });
    // The result lines are written after the framed block, when the controller variables they read
    // have been set by the call.
    write_result_lines(writer, measurement_results, measure_plane_local::result_texts);
    return true;
}

}  // namespace probing::cnc_definition

/*
 * Traces a contour with the probe: a first touch at the starting point, then feed moves along the
 * segments, written as plain moves with a trigger branch after each touch or segment. The contour
 * geometry and the x, y and measuring height parameters hold the same starting point, so input
 * runs through write_start into the geometry and geometry changes come back through
 * on_geometry_updated. At posting, on_prepare_output turns the parameters into the post's frame,
 * and on_output_after_coordinates must run after it because it reads those turned values. The
 * segments stay in geometry coordinates until they are written.
 */
#include "probing/cnc_definition/siemens/cycles/measure_contour.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/contour.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"
#include "utility/geometry_functions.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_contour_local {

// The number is 0 here, while the sibling cycles carry the number of the controller cycle they
// write, such as 978 for the point.
constexpr siemens_detail::cycle_identity identity{0,
                                                  L"contour",
                                                  {L"Contour", 1972, L"IDB_TCH_contour_display_image",
                                                   L"generic_contour_detection_display_text", measure_type::contour}};

}  // namespace measure_contour_local

siemens::cycles::measure_contour::measure_contour(const CycleCategory& category)
{
    apply_identity(*this, measure_contour_local::identity, category);
}

bool siemens::cycles::measure_contour::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&,
                                                         int)
{
    tool_list_shown = results_shown = validation_shown = false;
    // goto_option_shown is more than a display flag: on_output_after_coordinates tests it before
    // it writes the closing branch.
    goto_option_shown = detection_shown = offers_suppress_probe = true;
    uses_plane = output_after_coordinates = true;
    const int version = siemens_detail::version_index(siemens_controller(definition));
    // x, y and the measuring height come from the disabled makers; on_geometry_updated fills them
    // from the contour's starting point.
    x_axis = make_parameter_x_axis_disabled(L"generic_point_x1_image", L"generic_point_x_text");
    y_axis = make_parameter_y_axis_disabled(L"generic_point_y1_image", L"generic_point_y_text");
    meas_axis_3d = make_parameter_meas_axis_3d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    meas_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                   L"generic_measuring_direction_text");
    meas_height =
        make_parameter_meas_height_disabled(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    // safe_area carries the safety distance texts in this cycle and sets how far before the
    // surface the touch begins. In the point cycle those texts belong to meas_path, and safe_area
    // is the overtravel.
    safe_area = make_parameter_safe_area(L"generic_safety_distance_generic_image", L"generic_safety_distance_text");
    clearance_height =
        make_parameter_clearance_height(L"generic_clearance_height_generic_image", L"generic_clearance_height_text");
    alarm = make_parameter_alarm(L"", L"");
    retracting_mode = make_parameter_retracting_mode(L"", L"");
    // The version index matters to this parameter alone; the rest of the list is the same for each
    // controller version.
    probe_number = make_parameter_probe_number(L"generic_probe_number_image", L"generic_probe_number_text", version);
    parameters = {x_axis,          y_axis,           meas_axis_3d, meas_direction,  meas_height,
                  safe_area,       clearance_height, alarm,        retracting_mode, probe_number};
    return true;
}

// Only the category is handed on, so a new instance has to go through build_parameters before its
// parameters can be used. copy_instance goes through the copy constructor instead.
std::shared_ptr<probe_cycle> siemens::cycles::measure_contour::create_instance() const
{
    return std::make_shared<measure_contour>(category);
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_contour::copy_instance() const { return std::make_shared<siemens::cycles::measure_contour>(*this); }

void siemens::cycles::measure_contour::on_tool_list_tool_selected(int) {}

void siemens::cycles::measure_contour::on_validation_changed(int, int) {}

void siemens::cycles::measure_contour::on_parameters_updated()
{
    // These are the ids write_start has a case for; a further coordinate needs an entry both here
    // and there.
    for (const int id : {0, 1, 30})
        write_start(id);
}

void siemens::cycles::measure_contour::on_parameter_input(int id, const std::wstring&) { write_start(id); }

// Copies one parameter into the contour's starting point. Ids without a case change nothing, which
// lets on_parameter_input pass on whatever id it gets, and without a contour the call has no
// effect.
void siemens::cycles::measure_contour::write_start(int id)
{
    const auto contour = geometry::as_contour(geometry());
    if (!contour)
        return;
    switch (id) {
    case 0: contour->starting_point.set_x(x_axis->value); break;
    case 1: contour->starting_point.set_y(y_axis->value); break;
    case 30: contour->starting_point.set_z(meas_height->value); break;
    default: break;
    }
}

void siemens::cycles::measure_contour::on_geometry_updated(bool)
{
    // The gap has to be taken before the measuring height is overwritten. With clearance 50,
    // height 0 and a starting point at z -12, the gap is 50 and the clearance ends at 38. Without
    // a contour the height stays, and so does the clearance.
    const double gap = real(clearance_height) - real(meas_height);
    if (const auto contour = geometry::as_contour(geometry())) {
        set(x_axis, contour->starting_point.x());
        set(y_axis, contour->starting_point.y());
        set(meas_height, contour->starting_point.z());
    }
    set(clearance_height, real(meas_height) + gap);
}

bool siemens::cycles::measure_contour::on_generate_toolpath(toolpath& path)
{
    // A clearance height that fails this check against the measuring height yields no toolpath.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    utility::vector_3d direction = cycle::axis_direction_vector(integer(meas_axis_3d), integer(meas_direction));
    // Without a contour the segment list is empty, and the path is left with the first touch
    // alone.
    const auto contour = geometry::as_contour(geometry());
    return path.measure_point_along_contour({real(x_axis), real(y_axis), real(meas_height)}, direction,
                                            real(safe_area), real(clearance_height) + probe_radius(*this),
                                            contour ? contour->segments : std::vector<geometry::line>{},
                                            integer(retracting_mode) == 2);
}

bool siemens::cycles::measure_contour::on_prepare_output()
{
    // The measuring and clearance heights share index 2, so both take the same shift and keep
    // their distance.
    heidenhain_detail::add_output_shift(*this,
                                        {{x_axis, 0}, {y_axis, 1}, {meas_height, 2}, {clearance_height, 2}});
    const post_frame frame = output_frame();
    // Only x and y are turned in the plane; the two heights are not passed.
    cycle::place(frame, x_axis, y_axis);
    return cycle::turn_measuring_axis(*this, frame, meas_axis_3d, meas_direction, nullptr, L"its measuring axis %s");
}

// Writes the whole probing sequence move by move. The first touch starts safe_area before the
// target, against the measuring direction: with x 100, safe_area 10 and axis 1, ax is 90 in the
// positive direction and 110 in the negative. With axis 3, ax and ay stay on the target because
// the touch comes from above.
bool siemens::cycles::measure_contour::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double x = real(x_axis), y = real(y_axis), h = real(meas_height), c = real(clearance_height);
    const double s = real(safe_area);
    const int axis = integer(meas_axis_3d);
    const bool positive = integer(meas_direction) == 1;
    const int alarm_value = integer(alarm);
    // Alarm 0 leaves the M word empty, so none is passed on; 1 gives 1 and other values give 2.
    const utility::variant m_word = alarm_value == 0 ? utility::variant() : utility::variant(alarm_value == 1 ? 1 : 2);
    const double ax = axis == 1 ? (positive ? x - s : x + s) : x;
    const double ay = axis == 2 ? (positive ? y - s : y + s) : y;
    const int probe = integer(probe_number);

    siemens::cycle_writer nc = writer_for(*this, writer);
    nc.write_probe_on();
    // The transition feed is given on this move alone; the later moves pass an empty feed.
    nc.write_linear(ax, ay, c + probe_radius(*this), operation_tool.feedrate_transitioning, {});
    // For a touch along x or y the probe first goes down beside the target without the M word,
    // then moves along the one measuring axis with it. For axis 3 the way down is itself the
    // touch, so that move carries the M word.
    if (axis == 1 || axis == 2) {
        nc.write_linear({}, {}, h, {}, {});
        nc.write_linear(axis == 1 ? utility::variant(x) : utility::variant(),
                        axis == 2 ? utility::variant(y) : utility::variant(), {}, {}, m_word);
    } else {
        nc.write_linear({}, {}, h, {}, m_word);
    }
    write_triggered_branch(nc, *this, probe, alarm_value);
    if (const auto contour = geometry::as_contour(geometry())) {
        // Each segment is written as its end point only, since the probe already stands at the end
        // of the move before. The end point is turned here because on_prepare_output turned only
        // the parameters, not the geometry.
        for (const geometry::line& segment : contour->segments) {
            const utility::vector_3d target =
                output_frame().position(segment.end_point().position());
            nc.write_linear(target.x(), target.y(), target.z(), {}, m_word);
            write_triggered_branch(nc, *this, probe, alarm_value);
        }
    }
    // Mode 2 returns to the starting point and then to the place the touch began. With axis 3, ax
    // and ay equal x and y, so the second move is a lift: height -5 and safe_area 10 give z 5.
    if (integer(retracting_mode) == 2) {
        nc.write_linear(x, y, {}, {}, {});
        nc.write_linear(ax, ay, axis == 3 ? h + s : h, {}, {});
    }
    nc.write_linear({}, {}, c, {}, {});
    nc.write_probe_off();
    const cnc_definition_ptr controller = cnc_definition();
    // The controller may be null, so it is tested before the branch is written.
    if (goto_option_shown && controller)
        controller->output_goto_option_branch(writer, operation_id(), cut_number, goto_option);
    return true;
}

}  // namespace probing::cnc_definition

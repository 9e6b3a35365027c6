/*
 * Carries the work common to the calibration cycles, which pass in their own parameters as roles.
 * One group of functions copies values between those roles and the cycle's point or circle, and a
 * cycle with another geometry is left untouched. The rest collects the call arguments, plans a
 * single touch and writes the call inside its frame, followed by the result lines. No state is
 * kept here between calls except a constant table of result texts.
 */
#include "probing/cnc_definition/siemens/cycles/calibration_frame.h"

#include "app/settings.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/probe_cycle.h"

#include <limits>

namespace probing::siemens_detail {

calibration_arguments calibration_call(int calibration_variant, const cycle::parameter_ptr& field_number,
                                       const cycle::parameter_ptr& meas_path, const cycle::parameter_ptr& safe_area,
                                       const cycle::parameter_ptr& measurements)
{
    // Everything not set here starts as a null variant, so a calibration assigns just the further
    // arguments it needs before writing.
    calibration_arguments a;
    a.calibration_variant = calibration_variant;
    a.p5 = cycle::active_value(field_number);
    a.p10 = cycle::active_value(meas_path);
    a.p11 = cycle::active_value(safe_area);
    a.p14 = cycle::active_value(measurements);
    return a;
}

void build_calibration(probe_cycle& cycle, std::vector<std::shared_ptr<measurement_result>> results,
                       std::vector<cycle::parameter_ptr> parameters)
{
    cycle.posts_plane_positions = cycle.output_after_coordinates = cycle.results_shown = true;
    cycle.measurement_results = std::move(results);
    // Replaces the whole list, so building a cycle again does not append the parameters twice.
    cycle.parameters.assign(parameters.begin(), parameters.end());
}

void point_to_parameters(const probe_cycle& cycle, const point_roles& roles)
{
    const auto point = geometry::as_point(cycle.geometry());
    if (!point)
        return;
    set(roles.x, point->x());
    set(roles.y, point->y());
    set(roles.z, point->z());
}

void parameters_to_point(const probe_cycle& cycle, const point_roles& roles)
{
    // Goes through the single-id function, so a full update and a single input follow the same
    // rules; z_id is included because the id of z differs between cycles.
    for (const int id : {0, 1, roles.z_id})
        parameter_to_point(cycle, roles, id);
}

void parameter_to_point(const probe_cycle& cycle, const point_roles& roles, int id)
{
    const auto point = geometry::as_point(cycle.geometry());
    if (!point)
        return;
    if (id == 0)
        point->set_x(roles.x->value);
    else if (id == 1)
        point->set_y(roles.y->value);
    else if (id == roles.z_id)
        point->set_z(roles.z->value);
}

void circle_to_parameters(const probe_cycle& cycle, const circle_roles& roles)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    set(roles.x, circle->center_x());
    set(roles.y, circle->center_y());
    set(roles.z, circle->center_z());
    set(roles.diameter, circle->diameter());
    set(roles.start_angle, circle->start_angle());
}

void parameters_to_circle(const probe_cycle& cycle, const circle_roles& roles)
{
    // x and y use the ids of the parameters themselves, as cycles may give the centre different
    // ids, whereas 25 (diameter) and 57 (start angle) are fixed. Both role pointers are read
    // before the geometry is checked, so they must not be null.
    for (const int id : {roles.x->id, roles.y->id, 25, roles.z_id, 57})
        parameter_to_circle(cycle, roles, id);
}

// Counterpart of circle_to_parameters for one value. The centre is written directly on the
// circle's centre point, and an unknown id changes nothing.
void parameter_to_circle(const probe_cycle& cycle, const circle_roles& roles, int id)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    if (id == roles.x->id)
        circle->center.set_x(roles.x->value);
    else if (id == roles.y->id)
        circle->center.set_y(roles.y->value);
    else if (id == 25)
        circle->set_diameter(roles.diameter->value);
    else if (id == roles.z_id)
        circle->center.set_z(roles.z->value);
    else if (id == 57)
        circle->start_angle_relative = real(roles.start_angle) - circle->start_angle_actual;
}

bool calibration_point_toolpath(const probe_cycle& cycle, toolpath& path, const point_roles& roles,
                                const cycle::parameter_ptr& axis, const cycle::parameter_ptr& direction,
                                const cycle::parameter_ptr& meas_path)
{
    // Written as a negated comparison so that a value that is not a number is refused along with 0
    // and negative paths.
    if (!(real(meas_path) > 0.0))
        return false;
    utility::vector_3d towards = cycle::axis_direction_vector(integer(axis), integer(direction));
    // The probe radius is added to the path: a path of 5 with a radius of 3 gives a distance of 8.
    return path.measure_point({real(roles.x), real(roles.y), real(roles.z)}, towards,
                              real(meas_path) + probe_radius(cycle), -std::numeric_limits<double>::infinity());
}

void write_calibration_output(probe_cycle& cycle, probe_nci_writer& writer, double x, double y, double z,
                              bool feed_line, const calibration_arguments& a,
                              const cnc_definition::result_expressions& results)
{
    cnc_definition::siemens::cycle_writer nc = writer_for(cycle, writer);
    const double feed = cycle.operation_tool.feedrate_transitioning;
    // The lambda writes what belongs between the opening and closing lines of the frame. It
    // captures by reference, which works because it is used during this call only.
    write_framed(cycle, nc, [&] {
        // Mode 0 moves at the transition feed, 1 and 2 move in rapid, and any other mode writes no
        // move, so the calibration then starts from wherever the probe stands.
        switch (cnc_definition::posting_settings().post.pre_position) {
        case 0: nc.write_linear(x, y, z, feed, {}); break;
        case 1:
        case 2: nc.write_rapid(x, y, z); break;
        default: break;
        }
        // Goes after the pre-position move and before the call, and needs both the caller's wish
        // and a version index of 2 or lower.
        if (feed_line && nc.version_index <= 2) {
            writer.write_sequence_number();
            writer.write_word(L"_RF=", feed, real_format);
            writer.end_line();
        }
        nc.write_calibration_cycle(a.calibration_variant, a.code_c, a.code_b, a.code_a, a.p5, a.p6, a.p7, a.p8, a.p9,
                                   a.p10, a.p11, a.p12, a.p13, a.p14, a.p15, a.p16, a.p17);
    });
    // Outside the lambda, so the result lines follow the closing lines of the frame.
    cnc_definition::write_result_lines(writer, cycle.measurement_results, results);
}

cnc_definition::result_expressions calibration_result_texts(std::initializer_list<int> ids)
{
    // Built once, on the first call. Ids 56 and 65 both read _OVR[27], so a calibration names the
    // one that matches its own result.
    static const cnc_definition::result_expressions all = {
        {18, L"_OVR[4]"},  {19, L"_OVR[5]"},  {4, L"_OVR[6]"},   {7, L"_OVR[7]"},   {46, L"_OVR[8]"},
        {50, L"_OVR[9]"},  {47, L"_OVR[10]"}, {51, L"_OVR[11]"}, {48, L"_OVR[12]"}, {52, L"_OVR[13]"},
        {49, L"_OVR[14]"}, {53, L"_OVR[15]"}, {59, L"_OVR[16]"}, {61, L"_OVR[17]"}, {60, L"_OVR[18]"},
        {62, L"_OVR[19]"}, {5, L"_OVR[20]"},  {8, L"_OVR[21]"},  {63, L"_OVR[22]"}, {64, L"_OVR[24]"},
        {56, L"_OVR[27]"}, {65, L"_OVR[27]"}, {39, L"_OVR[28]"}, {43, L"_OVI[2]"},  {57, L"_OVI[5]"},
        {58, L"_OVI[9]"}};
    cnc_definition::result_expressions texts;
    // Every id passed must be in the table, because at() throws for an unknown one; a repeated id
    // is kept once.
    for (const int id : ids)
        texts.emplace(id, all.at(id));
    return texts;
}

}  // namespace probing::siemens_detail

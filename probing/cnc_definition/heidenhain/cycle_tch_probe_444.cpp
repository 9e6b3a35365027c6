/*
 * Measures one surface point by probing along a line from a start point to the nominal point, and
 * outputs nominal, actual and deviation values. The line geometry and the bound parameters mirror
 * each other: edits are written to the line, and a geometry update reads both ends back and
 * recomputes the distance. build_parameters has to run before that, since the other methods use
 * the handles without testing them. Path and output shift work on the parameters, not on the line.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_444.h"

#include "probing/cnc_definition/heidenhain/cycle_names.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/output/toolpath_refusal.h"

#include <cmath>

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_444::Cycle_TCH_PROBE_444(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::name_cycle(*this, cycle_number, L"MEASURE 3D POINT", iso_dialect, L"3D PROBING");
    category = CycleCategory::inspection();
    picture_id_ = 1972;
    strategy() = {measure_type::point_3d, L"point_3d"};
}

bool heidenhain::Cycle_TCH_PROBE_444::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::bind;
    using heidenhain_detail::inline_result;
    // Nine results carry their id here; the two built by make_ functions account for the remaining
    // keys 64 and 62 of the output table. A result added here needs a pair in
    // on_output_after_coordinates as well.
    heidenhain_detail::start_measuring_cycle(
        *this, false,
        {make_result_x_setpoint(), inline_result(65, L"y_setpoint", L"Nominal: Y-Axis"),
         inline_result(66, L"z_setpoint", L"Nominal: Z-Axis"), inline_result(67, L"x_actual", L"Actual: X-Axis"),
         inline_result(68, L"y_actual", L"Actual: Y-Axis"), inline_result(69, L"z_actual", L"Actual: Z-Axis"),
         inline_result(70, L"x_deviation", L"Deviation: X-Axis"),
         inline_result(71, L"y_deviation", L"Deviation: Y-Axis"),
         inline_result(72, L"z_deviation", L"Deviation: Z-Axis"),
         inline_result(63, L"3d_deviation",
                       L"Measured 3-D deviation (Less than 0: Undersize / Greater than 0 : Oversize"),
         make_result_workpiece_status()},
        true);
    // QS400 and Q309 are part of the list but get no handle below, as no method of this cycle
    // computes with them.
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x1_text", L""},
                                        {264, &make_parameter_q264, L"generic_point_y1_text", L""},
                                        {294, &make_parameter_q294, L"generic_point_z1_text", L""},
                                        {581, &make_parameter_q581, L"", L""},
                                        {582, &make_parameter_q582, L"", L""},
                                        {583, &make_parameter_q583, L"", L""},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text", L""},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text", L""},
                                        {400, &make_parameter_qs400, L"", L""},
                                        {309, &make_parameter_q309, L"generic_pmg_stop_text", L""}});
    nominal_x = bind(*this, 263);
    nominal_y = bind(*this, 264);
    nominal_z = bind(*this, 294);
    start_x = bind(*this, 581);
    start_y = bind(*this, 582);
    start_z = bind(*this, 583);
    // In this cycle Q320 is the full length from the nominal point to the start, so it is tied to
    // the six coordinates and can't change independently of them.
    distance = bind(*this, 320);
    clearance_height = bind(*this, 260);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_444::create_instance() const
{
    return make_cycle_tch_probe_444(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_444::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_444>(*this); }

utility::vector_3d heidenhain::Cycle_TCH_PROBE_444::nominal() const
{
    return {nominal_x->value.to_double(), nominal_y->value.to_double(), nominal_z->value.to_double()};
}

utility::vector_3d heidenhain::Cycle_TCH_PROBE_444::start() const
{
    return {start_x->value.to_double(), start_y->value.to_double(), start_z->value.to_double()};
}

void heidenhain::Cycle_TCH_PROBE_444::on_parameters_updated()
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // The distance isn't passed on, because the two ends already determine it.
    line->set_start_x(start_x->value);
    line->set_start_y(start_y->value);
    line->set_start_z(start_z->value);
    line->set_end_x(nominal_x->value);
    line->set_end_y(nominal_y->value);
    line->set_end_z(nominal_z->value);
}

// An entered distance moves the line's start along the line; Q581 to Q583 follow on the next
// geometry update.
void heidenhain::Cycle_TCH_PROBE_444::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // Only the edited coordinate is written, so the rest of the line stays where it is. The
    // clearance height isn't part of the line and ends in the default branch.
    switch (id) {
    case 263: line->set_end_x(nominal_x->value); break;
    case 264: line->set_end_y(nominal_y->value); break;
    case 294: line->set_end_z(nominal_z->value); break;
    case 581: line->set_start_x(start_x->value); break;
    case 582: line->set_start_y(start_y->value); break;
    case 583: line->set_start_z(start_z->value); break;
    case 320: {
        const utility::vector_3d n = nominal();
        const utility::vector_3d s = start();
        // The vector points from the nominal point back to the start, against the probing
        // direction. Scaling it therefore moves the start and leaves the nominal point fixed.
        const double dx = s.x() - n.x(), dy = s.y() - n.y(), dz = s.z() - n.z();
        const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Coinciding points give no direction and would lead to a division by zero. A scale of 0
        // then leaves the start on the nominal point, whatever distance was entered.
        const double scale = length > 0 ? distance->value.to_double() / length : 0.0;
        // With nominal (10, 0, 0) and start (10, 3, 4) the length is 5; an entered distance of 10
        // gives scale 2 and moves the start to (10, 6, 8). A negative distance puts the start on
        // the opposite side of the nominal point.
        line->set_start_x(n.x() + dx * scale);
        line->set_start_y(n.y() + dy * scale);
        line->set_start_z(n.z() + dz * scale);
        break;
    }
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_444::on_geometry_updated(bool new_pick)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // Set before the ends are read, so that the coordinates below are taken from the line in its
    // flipped state. Later updates that aren't a new pick leave the flag as it is.
    if (new_pick)
        line->flipped = true;
    start_x->set_value(line->start_x());
    start_y->set_value(line->start_y());
    start_z->set_value(line->start_z());
    nominal_x->set_value(line->end_x());
    nominal_y->set_value(line->end_y());
    nominal_z->set_value(line->end_z());
    // nominal() and start() read the parameters, so all six have to be set before this point;
    // otherwise the distance would be computed from old coordinates.
    const utility::vector_3d n = nominal();
    const utility::vector_3d s = start();
    const double dx = s.x() - n.x(), dy = s.y() - n.y(), dz = s.z() - n.z();
    // The root is never negative, so a distance entered as -5 comes back as 5 with the start on
    // the other side.
    distance->set_value(std::sqrt(dx * dx + dy * dy + dz * dz));
}

bool heidenhain::Cycle_TCH_PROBE_444::on_generate_toolpath(toolpath& path)
{
    // The clearance height must be strictly above the start: with both at 20 the path is refused.
    // The negated form also refuses a value that isn't a number.
    if (!(clearance_height->value.to_double() > start_z->value.to_double())) {
        // Records the two parameters involved before the method gives up, as the returned false
        // carries no reason.
        note_clearance_refusal(*start_z, *clearance_height);
        return false;
    }
    // The start goes first and the nominal point second; swapping them would reverse the touch.
    return path.measure_point_to_point(start(), nominal(), clearance_height->value.to_double(),
                                       operation_tool.effective_radius());
}

bool heidenhain::Cycle_TCH_PROBE_444::on_prepare_output()
{
    // The number beside each parameter is its axis, 0 for X, 1 for Y and 2 for Z, so the clearance
    // height shifts with Z. The distance is left out because moving both ends by the same amount
    // doesn't change it.
    heidenhain_detail::add_output_shift(*this, {{nominal_x, 0},
                                                {nominal_y, 1},
                                                {nominal_z, 2},
                                                {start_x, 0},
                                                {start_y, 1},
                                                {start_z, 2},
                                                {clearance_height, 2}});
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_444::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // The nominal values are written as expressions, actual minus deviation: with Q151 = 10.02 and
    // Q161 = 0.02 the setpoint is 10.00. The parentheses keep each difference together as one
    // term.
    return heidenhain_detail::write_block_and_results(*this, writer,
                                                      {{64, L"(Q151 - Q161)"},
                                                       {65, L"(Q152 - Q162)"},
                                                       {66, L"(Q153 - Q163)"},
                                                       {67, L"Q151"},
                                                       {68, L"Q152"},
                                                       {69, L"Q153"},
                                                       {70, L"Q161"},
                                                       {71, L"Q162"},
                                                       {72, L"Q163"},
                                                       {63, L"Q164"},
                                                       {62, L"Q183"}});
}

}  // namespace probing::cnc_definition

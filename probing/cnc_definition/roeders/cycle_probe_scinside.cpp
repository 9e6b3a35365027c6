/*
 * Measures a slot between two walls, with its centre, width and measuring axis held both as
 * parameters and as a ridge geometry. Edits flow from parameters to ridge in on_parameters_updated
 * and on_parameter_input, and on_geometry_updated carries a changed ridge back. Each of these
 * three does nothing when the geometry is not a ridge. The toolpath and the written text are then
 * built from the parameters alone, which build_parameters must have created.
 */
#include "probing/cnc_definition/roeders/cycle_probe_scinside.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

Roeders::Cycle_PROBE_SCINSIDE::Cycle_PROBE_SCINSIDE(const CycleCategory& category)
{
    roeders::apply_identity(*this, category, {L"SCINSIDE", {measure_type::ridge_id, L"ridge_id"}, L"SCINSIDE", 1985});
}

Roeders::Cycle_PROBE_SCINSIDE::~Cycle_PROBE_SCINSIDE() = default;

std::shared_ptr<Roeders::Cycle_PROBE_SCINSIDE> Roeders::make_cycle_probe_scinside(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SCINSIDE>(category);
}

bool Roeders::Cycle_PROBE_SCINSIDE::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    slot_width = roeders::make_parameter_slot_width(L"");
    setup_clearance = roeders::make_parameter_setup_clearance(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    measuring_axis = roeders::make_parameter_measuring_axis_xy(L"");
    travel_direction = roeders::make_parameter_travel_direction(L"");
    // The parameters are appended to whatever the list already holds, so a second call on the same
    // object would list them twice.
    parameters.insert(parameters.end(), {x1, y1, z1, slot_width, setup_clearance, clearance_height, measuring_axis,
                                         travel_direction});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SCINSIDE::create_instance() const
{
    return make_cycle_probe_scinside(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SCINSIDE::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SCINSIDE>(*this); }

void Roeders::Cycle_PROBE_SCINSIDE::on_parameters_updated()
{
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    ridge->center.set_mid_x(x1->value);
    ridge->center.set_mid_y(y1->value);
    // The width is computed after the centre's X and Y are in place, and slot_width is applied
    // after that, so the parameter's value has the last word on the width.
    ridge->compute_width();
    ridge->set_width(slot_width->value);
    ridge->center.set_mid_z(z1->value);
}

// Passes on just the edited value. The clearances, the measuring axis and the travel direction
// match no branch, so editing them leaves the ridge unchanged.
void Roeders::Cycle_PROBE_SCINSIDE::on_parameter_input(int id, const std::wstring&)
{
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    if (id == x1->id)
        ridge->set_center_x(x1->value);
    else if (id == y1->id)
        ridge->set_center_y(y1->value);
    else if (id == z1->id)
        ridge->center.set_mid_z(z1->value);
    else if (id == slot_width->id)
        ridge->set_width(slot_width->value);
}

// Copies the ridge into the parameters. The measuring axis is chosen on a new pick only, 1 for a
// slot running along Y and 2 otherwise, so a later geometry change keeps an axis that was set by
// hand.
void Roeders::Cycle_PROBE_SCINSIDE::on_geometry_updated(bool new_pick)
{
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    x1->set_value(ridge->center_x());
    y1->set_value(ridge->center_y());
    // The gap has to be read before z1 is overwritten. With z1 at 0, clearance at 50 and a new
    // centre at 12, the gap is 50 and the clearance becomes 62; read afterwards, the gap would be
    // 38 and the clearance would stay at 50.
    const double above = roeders::value(clearance_height) - roeders::value(z1);
    z1->set_value(ridge->center_z());
    clearance_height->set_value(roeders::value(z1) + above);
    slot_width->set_value(ridge->width());
    // Measured across the slot's length.
    if (new_pick)
        measuring_axis->set_value(ridge->runs_along_y() ? 1 : 2);
}

bool Roeders::Cycle_PROBE_SCINSIDE::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(z1, clearance_height))
        return false;
    // The outcome of this check is not used here, so a width of zero or less does not stop the
    // path at this point, unlike a failed clearance check above.
    cycle::note_size_not_above_zero(slot_width);
    // The measuring axis becomes an angle: 2 gives 90 degrees, any other value 0. The travel
    // direction has no part in the path; it matters for the written text.
    return path.measure_ridge(roeders::position({x1, y1, z1}), measuring_axis->value.to_int() == 2 ? 90.0 : 0.0,
                              roeders::value(slot_width), 0.0, roeders::approach_offset(*this, setup_clearance),
                              roeders::value(clearance_height), true, false, true);
}

bool Roeders::Cycle_PROBE_SCINSIDE::on_prepare_output()
{
    // The slot width and setup clearance are lengths, not positions, so they are left out of the
    // shift.
    heidenhain_detail::add_output_shift(*this, {{x1, 0}, {y1, 1}, {z1, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SCINSIDE::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // An index other than 1 falls back to 0, so the axis is X or Y and can index the centre below.
    const int axis = roeders::axis_index(measuring_axis) == 1 ? 1 : 0;
    const bool positive = roeders::is_positive(travel_direction);
    // The sign carries the travel direction, which lets the same two formulas serve both ways.
    // With the centre at X 10 and a width of 6, positive travel starts at 7 with a nominal of 13;
    // negative travel makes this -3, so the start is 13 and the nominal 7.
    const double half_width = (positive ? 1.0 : -1.0) * roeders::value(slot_width) / 2;
    const utility::vector_3d center = roeders::position({x1, y1, z1});
    // The wall the traverse runs to, and the touch's start on the opposite side.
    utility::vector_3d start = center;
    start[axis] -= half_width;
    roeders::write_cycle_text(writer, *this, center.x(), center.y(), roeders::clearance_level(*this, clearance_height),
                              {roeders::direction_word(axis, positive),
                               roeders::nominal_word(axis, center[axis] + half_width),
                               roeders::touch_list(1, start, roeders::point_style::equals)},
                              L"// Probe slot");
    return true;
}

}  // namespace probing::cnc_definition

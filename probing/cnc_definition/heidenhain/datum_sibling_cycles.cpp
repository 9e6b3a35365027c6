/*
 * Carries the hooks of the paired datum cycles and hands their work to the shared bodies for
 * circles, rectangles and ridges. build_parameters has to run first: it makes the parameter list
 * and binds the members that the other hooks pass on. After that, picks write into the parameters,
 * updates and inputs write back into the geometry, and path generation reads the parameters.
 * on_prepare_output shifts those same parameters, so it belongs after the path and before the
 * output block. The side, outside_, is set once in the constructor and steers the touches.
 */
#include "probing/cnc_definition/heidenhain/datum_sibling_cycles.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"

#include <utility>

namespace probing::heidenhain_detail {

datum_pair_cycle::datum_pair_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect,
                                   bool outside)
    : parameter_count(parameter_count), iso_dialect(iso_dialect), outside_(outside)
{
    apply_identity(*this, identity, iso_dialect);
}

void datum_pair_cycle::build_list(const std::vector<list_entry>& entries)
{
    uses_plane = true;
    output_after_coordinates = true;
    // The count given to the constructor decides how much of the list remains, so members at the
    // end of `entries` may be unbound afterwards.
    append_cut_list(*this, parameter_count, entries);
}

bool datum_pair_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return cnc_definition::heidenhain::write_cycle_block(*this, writer);
}

bool circle_datum_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // The circle body builds its list and binds its members in one call, so build_list is not used
    // here.
    circle = build_circle_datum_cycle(*this, parameter_count);
    return true;
}

void circle_datum_cycle::on_parameters_updated() { circle_datum_update(*this, circle); }

void circle_datum_cycle::on_parameter_input(int id, const std::wstring&) { circle_datum_input(*this, circle, id); }

void circle_datum_cycle::on_geometry_updated(bool) { circle_datum_pick(*this, circle); }

void circle_datum_cycle::on_meas_top_geometry_updated(bool picked) { follow_top_point(*this, circle.top, picked); }

bool circle_datum_cycle::on_generate_toolpath(toolpath& path)
{
    return circle_datum_touches(*this, circle, path, outside_);
}

bool circle_datum_cycle::on_prepare_output()
{
    shift_circle_datum(*this, circle);
    // A boss is touched from outside and has no such limit. In a bore the probe starts within the
    // circle, so the safety distance is fitted against the radius: a diameter of 30 gives a limit
    // of 15.
    if (!outside_) {
        const auto& m = circle.circle;
        fit_safety_distance(m.setup_clearance, safety_distance(*this, m.setup_clearance),
                            m.diameter->value.to_double() * 0.5);
    }
    return true;
}

bool rectangle_datum_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using hh = cnc_definition::heidenhain;
    build_list(joined({{321, &hh::make_parameter_q321, L"generic_center_x_text"},
                       {322, &hh::make_parameter_q322, L"generic_center_y_text"},
                       {323, &hh::make_parameter_q323, L"generic_width_text"},
                       {324, &hh::make_parameter_q324, L"generic_height_text"},
                       {261, &hh::make_parameter_q261, L"generic_measuring_height_text"},
                       {320, &hh::make_parameter_q320, L"generic_safety_distance_text"},
                       {260, &hh::make_parameter_q260, L"generic_clearance_height_text"},
                       {301, &hh::make_parameter_q301, L"generic_do_retract_text"}},
                      datum_output_entries()));
    // Binding searches the list, so it must come after build_list; before it, the members would be
    // unbound.
    rectangle = bind_rectangle_members(*this);
    // A top point can be picked just when Q381 has survived the cut. Eight own entries and four
    // datum entries come before it, so a list of 12 has no top point and one of 13 has Q381.
    uses_top_geometry = static_cast<bool>(rectangle.datum.top.probe_in_tool_axis);
    return true;
}

void rectangle_datum_cycle::on_parameters_updated() { rectangle_follow_update(*this, rectangle); }

void rectangle_datum_cycle::on_parameter_input(int id, const std::wstring&)
{
    rectangle_follow_input(*this, rectangle, id);
}

// The pick flag is dropped because a rectangle has no measuring axis to choose.
void rectangle_datum_cycle::on_geometry_updated(bool) { rectangle_pick(*this, rectangle); }

void rectangle_datum_cycle::on_meas_top_geometry_updated(bool picked)
{
    follow_top_point(*this, rectangle.datum.top, picked);
}

bool rectangle_datum_cycle::on_generate_toolpath(toolpath& path)
{
    return rectangle_touches(*this, rectangle, path, outside_);
}

bool rectangle_datum_cycle::on_prepare_output()
{
    // The sizes and the safety distance are lengths, not positions, and stay out of the shift.
    shift_datum(*this, rectangle.datum);
    return true;
}

// The entries are kept until build_parameters runs. They must include Q321, Q322, Q261, Q260, Q311
// and Q272, which the ridge bodies read without a test; Q301 may be left out.
ridge_datum_cycle::ridge_datum_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect,
                                     bool outside, std::vector<list_entry> own_entries)
    : datum_pair_cycle(identity, parameter_count, iso_dialect, outside), own_entries_(std::move(own_entries))
{
}

bool ridge_datum_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // joined works on a copy, so own_entries_ stays whole and the list can be built again.
    build_list(joined(own_entries_, top_point_entries()));
    ridge = bind_ridge_members(*this);
    uses_top_geometry = static_cast<bool>(ridge.datum.top.probe_in_tool_axis);
    return true;
}

void ridge_datum_cycle::on_parameters_updated() { ridge_follow_update(*this, ridge); }

void ridge_datum_cycle::on_parameter_input(int id, const std::wstring&) { ridge_follow_input(*this, ridge, id); }

// The flag is passed on here, since a new pick also sets the measuring axis.
void ridge_datum_cycle::on_geometry_updated(bool new_pick) { ridge_pick(*this, ridge, new_pick); }

void ridge_datum_cycle::on_meas_top_geometry_updated(bool picked) { follow_top_point(*this, ridge.datum.top, picked); }

bool ridge_datum_cycle::on_generate_toolpath(toolpath& path)
{
    // A slot stays down between its touches unless Q301 asks for the rise; a ridge always rises.
    const bool keep_down = ridge.rise_between && ridge.rise_between->value.to_int() == 0;
    return ridge_touches(*this, ridge, path, keep_down, outside_);
}

bool ridge_datum_cycle::on_prepare_output()
{
    shift_datum(*this, ridge.datum);
    return true;
}

}  // namespace probing::heidenhain_detail

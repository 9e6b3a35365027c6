/*
 * Joins the hooks of a probe cycle to the free functions that handle an edge touched at two
 * points. A derived cycle calls build_edge_list first; that call fills the list and binds the
 * members which the later hooks hand on. From then on picks write the parameters, updates and
 * entered values move the line, and the last two hooks make the touches and shift the output.
 */
#include "probing/cnc_definition/heidenhain/edge_cycle.h"

#include "probing/cnc_definition/heidenhain.h"

namespace probing::heidenhain_detail {

edge_cycle::edge_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect,
                       bool pick_at_lower_end)
    : parameter_count(parameter_count), iso_dialect(iso_dialect), pick_at_lower_end_(pick_at_lower_end)
{
    apply_identity(*this, identity, iso_dialect);
}

void edge_cycle::build_edge_list(parameter_maker axis_maker, std::vector<list_entry> own)
{
    using hh = cnc_definition::heidenhain;
    // The list keeps this order, not the numeric one; a cycle's own entries go behind Q260.
    std::vector<list_entry> entries = {{263, &hh::make_parameter_q263, L"generic_point_x1_text"},
                                       {264, &hh::make_parameter_q264, L"generic_point_y1_text"},
                                       {265, &hh::make_parameter_q265, L"generic_point_x2_text"},
                                       {266, &hh::make_parameter_q266, L"generic_point_y2_text"},
                                       {272, axis_maker, L"generic_measuring_axis_text"},
                                       {267, &hh::make_parameter_q267, L"generic_measuring_direction_text"},
                                       {261, &hh::make_parameter_q261, L"generic_measuring_height_text"},
                                       {320, &hh::make_parameter_q320, L"generic_safety_distance_text"},
                                       {260, &hh::make_parameter_q260, L"generic_clearance_height_text"}};
    entries.insert(entries.end(), own.begin(), own.end());
    append_cut_list(*this, parameter_count, entries);
    // Binding looks the parameters up by Q number in the cycle's list, so it has to follow
    // append_cut_list.
    edge = bind_edge_members(*this);
}

void edge_cycle::on_parameters_updated() { line_follow_update(*this, edge); }

void edge_cycle::on_parameter_input(int id, const std::wstring&) { line_follow_input(*this, edge, id); }

void edge_cycle::on_geometry_updated(bool new_pick)
{
    // The choice is fixed at construction; new_pick goes through in both branches because the axis
    // is chosen only on a new pick.
    if (pick_at_lower_end_)
        edge_pick_at_lower_end(*this, edge, new_pick);
    else
        edge_pick(*this, edge, new_pick);
}

bool edge_cycle::on_generate_toolpath(toolpath& path) { return edge_touches(*this, edge, path); }

bool edge_cycle::on_prepare_output()
{
    shift_two_points(*this, edge);
    return true;
}

}  // namespace probing::heidenhain_detail

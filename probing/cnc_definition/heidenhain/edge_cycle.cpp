#include "probing/cnc_definition/heidenhain/edge_cycle.h"

namespace probing::heidenhain_detail {

edge_cycle::edge_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect,
                       bool pick_at_lower_end)
    : parameter_count(parameter_count), iso_dialect(iso_dialect), pick_at_lower_end_(pick_at_lower_end)
{
    apply_identity(*this, identity, iso_dialect);
}

void edge_cycle::on_parameters_updated() { line_follow_update(*this, edge); }

void edge_cycle::on_parameter_input(int id, const std::wstring&) { line_follow_input(*this, edge, id); }

void edge_cycle::on_geometry_updated(bool new_pick)
{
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

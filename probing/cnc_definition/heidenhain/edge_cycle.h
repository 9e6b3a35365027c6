// The body of the cycles that touch a picked edge twice, for a rotation or an angle: a cycle
// gives its identity, its list and its output block; a rotary-axis cycle picks the edge at its
// lower end.
#pragma once

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace probing::heidenhain_detail {

class edge_cycle : public probe_cycle {
public:
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;

    std::uint64_t parameter_count;
    bool iso_dialect;
    edge_members edge;

protected:
    edge_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect,
               bool pick_at_lower_end);
    // The cut list of the edge's entries, Q263 to Q260 with `axis_maker` making Q272, followed by
    // `own`; the edge members bound in it.
    void build_edge_list(parameter_maker axis_maker, std::vector<list_entry> own);

private:
    bool pick_at_lower_end_;
};

}  // namespace probing::heidenhain_detail

// TCH PROBE 1410 PROBING ON EDGE: two touches on a picked edge along one axis. The bodies it
// shares with TCH PROBE 1411 (two positions Q1100 to Q1105, their results and settings) stand
// here too, and the setting entries that TCH PROBE 1420 lists as well.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace probing::geometry {
class point;
}

namespace probing::heidenhain_detail {

// The first and the second position, Q1100 to Q1102 and Q1103 to Q1105.
struct position_pair {
    cycle::parameter_ptr first_x;
    cycle::parameter_ptr first_y;
    cycle::parameter_ptr first_z;
    cycle::parameter_ptr second_x;
    cycle::parameter_ptr second_y;
    cycle::parameter_ptr second_z;
};

position_pair bind_position_pair(const probe_cycle& cycle);
// The two points' coordinates into the positions.
void points_to_positions(const position_pair& positions, const geometry::point& first, const geometry::point& second);
// The two points follow the positions.
void positions_to_points(const position_pair& positions, geometry::point& first, geometry::point& second);
// Ids 1100 to 1105 move one coordinate of the first or the second point.
void position_input(const position_pair& positions, geometry::point& first, geometry::point& second, int id);
// The clearance height lies more than 1e-9 above both positions.
bool clearance_above_positions(const position_pair& positions, const cycle::parameter_ptr& clearance_height);
// Adds the output shift to both positions and the clearance height.
void shift_positions(const probe_cycle& cycle, const position_pair& positions,
                     const cycle::parameter_ptr& clearance_height);

// The results in list order; the two-circle cycle also has the two diameters and their errors.
std::vector<std::shared_ptr<measurement_result>> position_pair_results(bool with_diameters);
const result_expressions& position_pair_expressions(bool with_diameters);

// What both cycles list after their own parameters.
struct two_position_settings {
    cycle::parameter_ptr clearance_height;   // Q260
    cycle::parameter_ptr setup_clearance;    // Q320
    cycle::parameter_ptr clearance_mode;     // Q1125
    cycle::parameter_ptr error_reaction;     // Q309
    cycle::parameter_ptr align_rotary_axis;  // Q1126
    cycle::parameter_ptr transfer_position;  // Q1120
    cycle::parameter_ptr confirm_rotation;   // Q1121
};

// Q320, Q260, Q1125, Q309, Q1126, Q1120 and Q1121, as the cycles probing positions end their
// lists.
std::vector<list_entry> position_setting_entries();
// The flags and the results, the cut list of `own` followed by the setting entries, and the
// settings bound in it.
void build_two_position_list(probe_cycle& cycle, std::uint64_t parameter_count, bool with_diameters,
                             std::vector<list_entry> own, two_position_settings& settings);

}  // namespace probing::heidenhain_detail

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_1410 : public probe_cycle, public heidenhain_detail::two_position_settings {
public:
    static constexpr int cycle_number = 1410;
    static constexpr std::uint64_t parameter_list_length = 14;

    Cycle_TCH_PROBE_1410(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    std::uint64_t parameter_count;
    bool iso_dialect;
    heidenhain_detail::position_pair positions;  // Q1100 to Q1105
    cycle::parameter_ptr probing_direction;      // Q372
};

}  // namespace probing::cnc_definition

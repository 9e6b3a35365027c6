// What the test-double cycles share: the hook record, the move parameters and the NC line.
#pragma once

#include "probing/probe_cycle.h"

#include <string>
#include <vector>

namespace probing::testing::double_control_detail {

// A cycle that records, in order, the hooks the operation and the posting call on it, as
// "name" or "name(argument)".
class recording_cycle : public probe_cycle {
public:
    void on_operation_tool_selected() override;
    void on_tool_list_expanded(bool expanded) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_expanded(bool expanded) override;
    void additional_input_expanded(bool expanded) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_meas_result_list_expanded(bool expanded) override;
    void on_meas_result_enabled(int result_id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    void on_cycle_data_loaded() override;
    void on_meas_top_geometry_updated(bool changed_by_user) override;
    void on_geometry_set() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Number of hook entries named `name` (with or without argument).
    int count(const std::wstring& name) const;

    std::vector<std::wstring> calls;
    // The word of the cycle's NC line, "(DOUBLE <word> <cut number>)".
    std::wstring output_word;
};

// Identity, kind flags and the parameters "clearance_height" (10) and "safety_distance" (2);
// the results are the caller's.
void build_common(recording_cycle& cycle, const std::wstring& cycle_id, const std::wstring& name,
                  measure_type type, const std::wstring& word);

double clearance_height(const probe_cycle& cycle);
double safety_distance(const probe_cycle& cycle);

}  // namespace probing::testing::double_control_detail

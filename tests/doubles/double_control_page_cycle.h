// "double_page": a cycle that uses every section of the Cycle page and has a parameter of every
// input kind. It is not among the controller's prototypes (the cycle menu stays as it is): a
// test makes it with `make`. It refuses 7 repeats. Its validation hooks record the goto id they see, and its output
// hook writes `output_lines` numbered NC lines.
#pragma once

#include "doubles/double_control.h"
#include "doubles/double_control_detail.h"

namespace probing::testing {

class double_control::page_cycle : public double_control_detail::recording_cycle {
public:
    static constexpr wchar_t cycle_id[] = L"double_page";
    // The parameters by row: 0 "clearance_height" (real), 1 "safety_distance" (real,
    // switchable), 2 "probe_mode" (combo "Single"/"Double"), 3 "repeats" (integer), 4 "note"
    // (text), 5 "feed" (automatic real), 6 "hidden_offset" (not visible), 7 "extra_depth"
    // (additional input), 8 "extra_retries" (additional input, integer, switchable).
    static constexpr int parameter_count = 9;

    page_cycle();

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_validation_changed(int condition, int action) override;
    void on_detection_validation_changed(int condition, int action) override;
    void on_tool_breakage_validation_changed(int condition, int action) override;
    void on_goto_option_changed(int condition, int action) override;
    void on_detection_validation_expanded(bool expanded) override;
    void on_tool_breakage_validation_expanded(bool expanded) override;
    void on_goto_option_expanded(bool expanded) override;
    void on_custom_log_list_expanded(bool expanded) override;
    // Refuses the value 7 of "repeats".
    bool on_parameter_validate(int id, const std::wstring& key, const utility::variant& value) override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // An initialised cycle of the application's controller (kind 0 cycle, 1 surface probing).
    static std::shared_ptr<page_cycle> make(int kind = 0);

    int output_lines = 3;
};

}  // namespace probing::testing

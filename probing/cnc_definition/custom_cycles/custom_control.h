// A user-defined control, made from its definition.
#pragma once

#include "probing/cnc_definition/base.h"

#include <json/value.h>

#include <memory>

namespace probing::cnc_definition::custom_cycles {

class custom_control : public base {
public:
    // Stores the three; nothing else.
    custom_control(std::wstring id, std::wstring display_name, Json::Value definition);
    // The same over a parsed definition (non-null) that the control and its cycles share.
    custom_control(std::wstring id, std::wstring display_name, std::shared_ptr<const Json::Value> definition);

    // Records the definition folder, takes the prefix ("variable" "prefix", a text) and one
    // range ("min" to "max", integers; a wrongly typed or missing value reads as "" or 0),
    // then appends the active alignment, datum and inspection cycles. Always true.
    bool initialise() override;
    // A user-defined control writes no branches, labels or shifts of its own.
    bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                 const cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override;
    bool output_probe_triggered_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition) override;
    bool output_tool_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition) override;
    bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                   const cycle::validation_block& block) override;
    bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override;
    // The "restart_label" line (when not empty), then the "validation_goto" word (after a
    // sequence number when "validation_goto_use_sequence_number") and the operation's label
    // number directly after it. True; false, writing nothing, when a member of the definition
    // outside its cycles has the wrong type (its cycles write no NC either).
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    // The same with "end_label" and the label pool's upper bound.
    bool output_operation_end_label(probe_nci_writer& writer) override;

private:
    // Whether the labels may be written; a trace line when not.
    bool labels_written(const wchar_t* caller) const;

    std::shared_ptr<const Json::Value> definition_object_;

public:
    const Json::Value& definition;
    // The folder the definition was read from; empty: the user's folder of the id.
    std::wstring definition_folder;
};

}  // namespace probing::cnc_definition::custom_cycles

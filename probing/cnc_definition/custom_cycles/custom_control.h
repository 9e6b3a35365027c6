// A user-defined control, made from its definition document.
#pragma once

#include "probing/cnc_definition/base.h"

#include <json/value.h>

namespace probing::cnc_definition::custom_cycles {

class custom_control : public base {
public:
    custom_control(std::wstring id, std::wstring display_name, Json::Value document);

    // The document's "variable" member: "prefix" (a text) into variable_prefix, and "min" and
    // "max" (both numbers) into one variable range. The user-defined cycles come with the
    // custom cycle engine; until then the lists stay empty. Always true.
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

    Json::Value document;
};

}  // namespace probing::cnc_definition::custom_cycles

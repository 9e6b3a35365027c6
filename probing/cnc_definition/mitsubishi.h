// The Mitsubishi controller: Fanuc-style macro syntax; its cycles come from the probe makers'
// extensions.
#pragma once

#include "probing/cnc_definition/base.h"

namespace probing::cnc_definition {

class mitsubishi : public base {
public:
    mitsubishi();

    bool initialise() override;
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
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    bool output_operation_end_label(probe_nci_writer& writer) override;
};

}  // namespace probing::cnc_definition

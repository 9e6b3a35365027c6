// What the Heidenhain and Roeders controllers write alike: the Heidenhain LBL labels, and no
// probe-triggered or tool-tolerance branch and no work-offset shift. Each writes its own
// tolerance and goto-option branches.
#pragma once

#include "probing/cnc_definition/base.h"

#include <string>

namespace probing::cnc_definition {

class heidenhain_style : public base {
public:
    // "LBL 5" and "LBL \"NAME\"" define, "GOTO LBL …" jumps.
    heidenhain_style();
    // These write nothing and answer false.
    bool output_probe_triggered_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition) override;
    bool output_tool_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition) override;
    bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override;
    // heidenhain::write_operation_label and write_operation_end_label.
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    bool output_operation_end_label(probe_nci_writer& writer) override;
};

}  // namespace probing::cnc_definition

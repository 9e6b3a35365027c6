// The validation branches of the Fanuc-style controllers: the tests after a measuring macro
// call, one label block per outcome with the action chosen for it, and the continue label
// where the outcomes meet. Each branch writes nothing (and takes no labels) when every
// action of the block is "Continue" or the block is inactive; each returns true.
#pragma once

#include "probing/cnc_definition/branch_writer.h"

#include <string>

namespace probing {
class probe_nci_writer;
}
namespace probing::cycle {
struct validation_block;
}

namespace probing::cnc_definition::fanuc_detail {

// What a controller posting these branches writes its own way: its labels, the records that
// mark the probe-triggered branch's two outcomes, and whether that branch's comments are
// raised to capitals.
struct branch_style {
    const label_style* labels;
    int triggered_record;
    int not_triggered_record;
    bool raised_probe_triggered_comments;
};
// Decimal labels, 8010 and 8011, raised comments.
extern const branch_style iso_branches;

// Outcomes scrap, re-machining (both tested) and within tolerance (the remaining jump).
bool write_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                            const std::wstring& scrap_condition, const std::wstring& remachining_condition,
                            const branch_style& style = iso_branches);
// Outcomes probe triggered and not triggered, both tested.
bool write_probe_triggered_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                                  const std::wstring& triggered_condition,
                                  const std::wstring& not_triggered_condition,
                                  const branch_style& style = iso_branches);
// Outcomes tool within and outside tolerance, both tested.
bool write_tool_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                                 const std::wstring& within_condition, const std::wstring& outside_condition,
                                 const branch_style& style = iso_branches);
// The goto option: one untested jump to its label, then its action.
bool write_goto_option_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                              const branch_style& style = iso_branches);

}  // namespace probing::cnc_definition::fanuc_detail

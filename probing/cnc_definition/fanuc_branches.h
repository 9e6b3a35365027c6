// The validation branches of the Fanuc-style controllers: the tests after a measuring macro
// call, one label block per outcome with the action chosen for it, and the continue label
// where the outcomes meet. Each branch writes nothing (and takes no labels) when every
// action of the block is "Continue" or the block is inactive; each returns true.
#pragma once

#include <string>

namespace probing {
class probe_nci_writer;
}
namespace probing::cycle {
struct validation_block;
}

namespace probing::cnc_definition::fanuc_detail {

// Outcomes scrap, re-machining (both tested) and within tolerance (the remaining jump).
bool write_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                            const std::wstring& scrap_condition, const std::wstring& remachining_condition);
// What the probe-triggered branch takes from its controller: the records after its two label
// blocks and whether its comments are raised to capitals.
struct probe_triggered_marks {
    int triggered_record;
    int not_triggered_record;
    bool raised_comments;
};
inline constexpr probe_triggered_marks fanuc_probe_triggered_marks{8010, 8011, true};

// Outcomes probe triggered and not triggered, both tested.
bool write_probe_triggered_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                                  const std::wstring& triggered_condition,
                                  const std::wstring& not_triggered_condition,
                                  const probe_triggered_marks& marks = fanuc_probe_triggered_marks);
// Outcomes tool within and outside tolerance, both tested.
bool write_tool_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                                 const std::wstring& within_condition, const std::wstring& outside_condition);
// The goto option: one untested jump to its label, then its action.
bool write_goto_option_branch(probe_nci_writer& writer, const cycle::validation_block& block);

}  // namespace probing::cnc_definition::fanuc_detail

// The bodies of the Siemens tolerance and probe-triggered branches, over the pool and label
// style they are given.
#pragma once

#include <string>

namespace probing {
class label_pool;
class probe_nci_writer;
}  // namespace probing

namespace probing::cycle {
struct validation_block;
}

namespace probing::siemens_detail {

// Nothing unless the block writes a branch; then the jumps to scrap, re-machining and within
// tolerance, and each outcome's label line with its action, ending at the continue label.
void write_tolerance_branch(label_pool& labels, bool use_label_numbers, probe_nci_writer& writer, int operation_id,
                            int cut_number, const cycle::validation_block& block, const std::wstring& condition,
                            const std::wstring& second_condition);
// The same for the probe-triggered outcomes; its own three labels are always pool numbers.
void write_probe_triggered_branch(label_pool& labels, bool use_label_numbers, probe_nci_writer& writer,
                                  const cycle::validation_block& block, const std::wstring& condition,
                                  const std::wstring& second_condition);

}  // namespace probing::siemens_detail

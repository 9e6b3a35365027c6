// The NC lines of one chosen validation action, shared by the branch writers of several
// controllers. A branch writer fills the record on its stack; nothing in it is owned. Also
// the checks that every controller's branch writer makes, the Heidenhain one included.
#pragma once

#include <cstdint>
#include <string>

class OperationManager;

namespace probing {
class label_pool;
class probe_nci_writer;
}  // namespace probing

namespace probing::cycle {
struct validation_block;
}

namespace probing::cnc_definition {

// How a controller writes a label number: as the text a jump names, and the text that opens
// the label's own line in front of it.
struct label_style {
    std::wstring (*text)(std::uint64_t number);
    const wchar_t* line_prefix;
};
// Decimal numbers; the label line starts "N" + the number.
extern const label_style decimal_labels;

struct branch_writer {
    label_pool* labels = nullptr;
    OperationManager* operations = nullptr;  // not used by write_action
    probe_nci_writer* writer = nullptr;
    const std::wstring* continue_label = nullptr;
    const std::wstring* end_label = nullptr;
    const label_style* style = &decimal_labels;  // the text of an operation's label

    // The validation record of the action, then its lines: 0 jump to the continue label;
    // 1 "M00" and that jump; 2 jump to the first operation of the target group when the group
    // lies below the current machine group and holds one, else the continue jump; 3 jump to
    // the target operation; 4 jump to the end label; 5 one line per line of `text`; any
    // other code nothing more. Jumps to an operation carry its label and position comment.
    void write_action(int action, int target, std::wstring text) const;
};

// The first operation of the group when the group lies below the current machine group and
// holds one; else -1.
int first_operation_below_machine_group(int group_id);
// Whether a branch writes anything: the block is active and some action is not 0.
bool writes_branch(const cycle::validation_block& block);

}  // namespace probing::cnc_definition

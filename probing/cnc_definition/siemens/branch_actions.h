// The NC of one chosen validation action in the Siemens branches.
#pragma once

#include <string>

namespace probing {
class label_pool;
class probe_nci_writer;
}  // namespace probing

namespace probing::siemens_detail {

// What an action writes with. Jumps to an operation or to the program end name the targets of
// the label style, so that they meet the operation and end label lines; the detection style
// differs only in its upper-cased comments.
struct action_context {
    label_pool& labels;
    bool use_label_numbers;
    probe_nci_writer& writer;
    std::wstring continue_label;  // as a jump names it
    bool detection;
};

// The validation record, then: 0 the continue jump; 1 "M00" and the continue jump; 2 the jump
// to the first operation of the group when it lies below the current machine group, else the
// continue jump; 3 the jump to the operation; 4 the jump to the program end; 5 one block per
// line of the comment; any other code nothing more.
void write_action(const action_context& context, int action, int goto_id, const std::wstring& comment);

// How a jump names the operation label of the style, and the program end.
std::wstring operation_target(label_pool& labels, bool use_label_numbers, int operation_id);
std::wstring end_target(label_pool& labels, bool use_label_numbers);

}  // namespace probing::siemens_detail

// The inspection branch of a cycle of the custom control in use, in the words of the
// definition's "validation" settings.
#pragma once

#include <string>

namespace Json {
class Value;
}
namespace probing {
class label_pool;
class probe_nci_writer;
}  // namespace probing
namespace probing::cycle {
struct validation_block;
}

namespace probing::cnc_definition::custom_cycles {

// The lines of one chosen action of a branch; nothing in it is owned.
struct validation_action_writer {
    label_pool* labels = nullptr;
    probe_nci_writer* writer = nullptr;
    std::wstring continue_label;
    std::wstring end_label;

    // The validation record of the action, then its lines: 0 the continue jump; 1 the stop
    // word and the stop jump; 2 the jump to the first operation of the group below the
    // current machine group, else the continue jump; 3 the jump to the operation's label;
    // 4 the jump to the end label; 5 one line per line of the comment; else nothing more.
    void write_action(int action, int goto_id, const std::wstring& comment, const Json::Value& settings) const;
};

// Nothing unless the block writes a branch (branch_writer.h). Else four labels from the
// posting label pool, the three condition lines jumping to the first three, their label
// blocks with the marks 8002, 8003 and 8004 and the actions of the entries Scrap,
// ReMachining and WithinTolerance, the continue label, then 8005 and 8001. Always true.
bool write_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block, const std::wstring& scrap,
                            const std::wstring& remachining, const std::wstring& within, const Json::Value& settings);

}  // namespace probing::cnc_definition::custom_cycles

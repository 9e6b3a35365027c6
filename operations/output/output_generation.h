// The posting context: answers the post processor's calls while it turns the operation
// list into an NC program. Every call opens Probing.PrbNci, writes what its mode asks for,
// ends with the record 15000 "END" and closes the file.
//
// Choices of this implementation:
// - dispatch answers false whenever the intermediate file could not be opened, so the post
//   never takes an older call's file for this one; the mode still runs.
// - The jump fallbacks prepare_entries makes (GotoGroup -> GotoOperation, unposted target ->
//   Continue) are kept with the cycle entries and applied again to the cycle cycle_of_entry
//   fetches, because mode 0 reloads the operation from its stored data.
// - Tool-breakage conditions are checked like the tolerance, detection and goto conditions.
// - A GotoGroup whose group no longer exists shows the group message with the group id in
//   place of the name and falls back to Continue.
// - GotoEnd marks the last operation taken for posting as the end target. An operation that
//   is both a jump target and an end target keeps both marks' flags (0xe80).
#pragma once

#include "cam/entity_ref.h"
#include "probing/output/probe_nci_writer.h"

#include <cstdint>
#include <map>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace probing {

class probe_cycle;
namespace cam {
class cam_operation;
}
namespace cnc_definition {
class base;
}
namespace cycle {
struct validation_block;
}

// Output flags: bit n stands for the record 16010 + n.
namespace output_flag {
inline constexpr std::uint32_t active = 0x1;
inline constexpr std::uint32_t output = 0x2;
inline constexpr std::uint32_t suppress_first_pos = 0x8;
inline constexpr std::uint32_t before_tool_change = 0x80;
inline constexpr std::uint32_t after_tool_change = 0x100;
inline constexpr std::uint32_t tool_end = 0x200;
inline constexpr std::uint32_t label_before = 0x400;
inline constexpr std::uint32_t label_after = 0x800;
inline constexpr std::uint32_t jump_target = before_tool_change | label_before;  // 0x480
inline constexpr std::uint32_t end_target = tool_end | label_after;              // 0xa00
}  // namespace output_flag

struct operation_entry {
    int operation_id = -1;
    int previous_operation_id = -1;
    bool is_probing = false;
    bool is_jump_target = false;
    bool is_end_target = false;
    std::uint32_t flags = 0;
};

// A validation condition (0 to 7) changed while the entries were prepared.
struct condition_change {
    int condition = 0;
    int action = 0;
    int goto_id = -1;
};

// The cycle's block that holds the condition: 0 to 2 the tolerance validation, 3 and 4 the
// detection validation, 5 the goto option, 6 and 7 the tool-breakage validation.
cycle::validation_block& block_of(probe_cycle& cycle, int condition);

struct cycle_entry {
    int operation_id = -1;
    int index = 0;  // 1, 2, ... in cut-number order; the post passes it back as Misc
    int cut_number = -1;
    std::uint32_t flags = 0;
    bool probe_on = false;
    bool probe_off = false;
    bool suppress_probe = false;
    std::vector<condition_change> condition_changes;
};

class output_generation {
public:
    explicit output_generation(std::shared_ptr<cnc_definition::base> controller);
    output_generation(const output_generation&) = delete;
    output_generation& operator=(const output_generation&) = delete;
    ~output_generation();

    // One post-mode call. `operation_id` is the id the application works with (a companion's
    // probing operation in mill-turn posting), `received_operation_id` the OP_Id as sent.
    bool dispatch(int mode, int operation_id, int misc, int received_operation_id);
    // The answer to a call for an operation whose data did not load: the file holds status 0
    // and END, nothing of the operation; false.
    bool refuse(int mode, int misc, int received_operation_id);
    // The answer to a call that wrote a text from outside its control reads as a mark of its line
    // (probe_nci_writer::changed_text_refusal): a box naming the drawer, the text and the mark;
    // status 3 and END, nothing of the output; false.
    bool drop_changed_text(int mode, int operation_id, int misc, int received_operation_id);
    // The answer to a call whose output held a number that is never written (not finite, a
    // coordinate past the range): a box naming the cycle, the operation and `reason`, then the
    // file holds status 3 and END, nothing of the output; false.
    bool drop_refused_number(int mode, int operation_id, int misc, int received_operation_id,
                             const std::wstring& reason);
    // Why the coordinate the output refused is never written, naming the frame that took it there.
    std::wstring past_range_reason(int mode, int operation_id, int misc) const;
    // Builds the entries of the posted operations and checks the jump targets.
    void prepare_entries();

    bool write_operation_info(int operation_id, int misc);           // mode 0
    bool output_cycle(int operation_id, int misc);                   // mode 1
    bool output_before_tool_change(int operation_id, int misc);      // mode 2
    bool output_after_tool_change(int operation_id, int misc);       // mode 3
    bool read_post_state(int operation_id, int misc);                // mode 4
    bool output_after_operation(int operation_id, int misc);         // modes 5 and 7
    bool write_program_info();                                       // mode 6, always false
    bool output_program_end();                                       // mode 7, always false
    void write_cycle_output_flags(int operation_id);                 // mode 0, mill-turn posting

    // The entry of the operation whose index is `index`; null when none.
    const cycle_entry* find_entry(int operation_id, int index) const;
    // The cycle with the entry's cut number in the listed operation, with the entry's
    // condition changes applied; empty when there is none.
    std::shared_ptr<probe_cycle> cycle_of_entry(int operation_id, const cycle_entry* entry) const;

    bool program_end_label_needed = false;
    int last_prepared_operation = -1;
    std::shared_ptr<cnc_definition::base> controller;
    std::map<int, operation_entry> operation_entries;
    std::map<int, std::map<int, cycle_entry>> cycle_entries;
    int last_posted_operation = -1;
    int last_posted_misc = -1;
    // Set by the post's first call: the host regenerates what it posts before it, and a
    // command after it is the user's (a post that never ended).
    bool calls_began = false;
    // Set by a cycle output whose NC proved unusable after its hook ran (a mapped result that
    // no line assigned): the call's file then holds only status 3 and END.
    bool output_dropped = false;
    // The bindings a mode-0 call loaded, or found current, in this post, by operation id: a
    // binding's stored text is read again only when its record was stored since, or the
    // binding was modified or replaced.
    std::map<int, std::weak_ptr<const cam::cam_operation>> loads_checked;
    probe_nci_writer writer;

private:
    // Keeps the entity look-up index from one call of the post to the next.
    cam::EntityLookupKeeper kept_lookups_;
    // A setting of the post's probing section that the posting reads and cannot use (a number
    // that is not wholly one, a variable range asked for a variable that gives none): no cycle
    // writes NC and no label is written; its boxes come with the first cycle output of the posting.
    bool refuses_settings();
    bool settings_refusal_shown_ = false;
    // A call that read a restart-id range that gives no labels at all (drew a label or wrote the
    // end label): the range's box, once a posting, then status 3 and END; false.
    bool drop_refused_labels(int mode, int misc, int received_operation_id);
    bool restart_refusal_shown_ = false;
    bool program_shortage_shown_ = false;
    // The NC lines of every call whose output was kept, by call, and the variables mode 6 declared
    // for results: mode 7 reads the finished program back (program_fault) and refuses it by name.
    std::vector<std::wstring> program_calls_;
    std::set<std::wstring, std::less<>> result_variables_;
    // Mode 7 of a program that program_fault finds at fault: its box, then status 3 and END; false.
    bool refuse_program(int misc, int received_operation_id, const std::wstring& fault);

    std::shared_ptr<probe_cycle> cycle_of(int operation_id, int misc) const;
    // Who drew a call's labels, for its box: the cycle of a cycle call and its operation.
    std::wstring drawer_name(int mode, int operation_id, int misc) const;
    // A result declared on a variable that a posted cycle names in its parameters, as the box
    // names it; empty when there is none.
    std::wstring result_on_named_variable() const;
    // A call that drew more labels than the restart-id range gives: a box naming the range,
    // then status 3 and END, nothing of the output; false.
    bool drop_label_shortage(int mode, int misc, int received_operation_id, const std::wstring& shortage);
    // The call's file anew with only the status and END; false.
    bool answer_only_status(int mode, int misc, int received_operation_id, int status);
    void check_jump_targets();
    // Status "0" (unless `leading_status` is false), the cycle info, 9000, the hook, 9999.
    bool write_cycle_block(int misc, probe_cycle& cycle, bool leading_status,
                           bool (probe_cycle::*hook)(probe_nci_writer&));
};

// A cycle without a strategy, or one that writes no NC (output_refusal), has no moves and so
// no NCI section: its flags ask the post for no positioning, which would take the next cycle's.
bool moves_nowhere(const probe_cycle& cycle);
// The box of a cycle that writes no NC, naming it, its operation (by the name the host lists it
// under) and the reason (its output_refusal, its post_state_refusal or its frame_refusal).
void show_output_refusal(const probe_cycle& cycle, int operation_id, const std::wstring& reason);
// Whether the listed operation with this host id takes part in the posting.
bool is_operation_posted(int operation_id);
// Mill-turn posting list check: outside mill-turn posting false; with a posting list,
// whether the id is in it; otherwise `fallback`.
bool is_listed_for_posting(int operation_id, bool fallback);

}  // namespace probing

#include "ui/cycle_editor/cycle_item_kind.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/cycle_entry.h"
#include "probing/cnc_definition/custom_cycles/cycle_references.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "ui/cycle_editor/cycle_editor_messages.h"

namespace cycle_editor {

namespace custom = probing::cnc_definition::custom_cycles;

const cycle_item_kind& move_kind()
{
    static const cycle_item_kind kind{
        "cycleMoves", "move",
        3543, 3544, L"Move", L"Invalid Move", 23,
        code_save_move, code_cancel_move, code_move_saved, code_move_cancelled, code_move_type_changed,
        code_move_retyped,
        &ProbingApplication::edited_moves, &ProbingApplication::set_edited_moves, &custom::make_cycle_move_template,
        3519, L"Moves", L"Add Move", 10156, L"Pre Cycle Moves", 10157, L"Post Cycle Moves", 10158, L"Move",
        {code_delete_move, code_edit_move, code_copy_move, code_move_up, code_move_down},
        code_move_popup_chosen, code_pre_moves_reordered, code_post_moves_reordered,
        L"Add Move", {L"Options", L"Predefined moves", L"Cycles with moves"},
        {L"New", L"Add existing move", L"Add all moves from cycle"},
        &custom::next_cycle_move_num_id, &custom::upsert_cycle_move, &custom::find_cycle_move,
        &custom::remove_cycle_move, &custom::move_cycle_move, &custom::reorder_cycle_moves,
        &custom::cycle_moves_of_type, &custom::existing_cycle_moves, &custom::cycles_with_cycle_moves};
    return kind;
}

const cycle_item_kind& manual_entry_kind()
{
    static const cycle_item_kind kind{
        "manualEntries", "entry",
        3552, 3553, L"Manual Entry", L"Invalid Entry", 20,
        code_save_manual_entry, code_cancel_manual_entry, code_manual_entry_saved, code_manual_entry_cancelled,
        code_manual_entry_type_changed, code_manual_entry_retyped,
        &ProbingApplication::edited_entries, &ProbingApplication::set_edited_entries,
        &custom::make_manual_entry_template,
        3549, L"Manual Entries", L"Add Manual Entry", 3550, L"Pre Cycle Manual Entries", 10150,
        L"Post Cycle Manual Entries", 10151, L"Value",
        {code_delete_manual_entry, code_edit_manual_entry, code_copy_manual_entry, code_manual_entry_up,
         code_manual_entry_down},
        code_manual_entry_popup_chosen, code_pre_entries_reordered, code_post_entries_reordered,
        L"Add Manual Entry", {L"Options", L"Predefined manual entries", L"Cycles with manual entries"},
        {L"New", L"Add existing manual entry", L"Add all manual entries from cycle"},
        &custom::next_manual_entry_num_id, &custom::upsert_manual_entry, &custom::find_manual_entry,
        &custom::remove_manual_entry, &custom::move_manual_entry, &custom::reorder_manual_entries,
        &custom::manual_entries_of_type, &custom::existing_manual_entries, &custom::cycles_with_manual_entries};
    return kind;
}

}  // namespace cycle_editor

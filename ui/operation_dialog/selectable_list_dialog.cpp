/*
 * Fills a list of axis combinations once, then serves one request after another: ShowFor locks the
 * parent, ApplyChoice writes the choice to the current operation, and Close releases the parent.
 * The row number ties the data together: it is the list index, the index into the work offsets and
 * the key of row_table. The owner learns of a choice by a posted message that carries the
 * requester value, so ShowFor must have set that value before the user chooses.
 */
#include "ui/operation_dialog/selectable_list_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/axis_combinations.h"
#include "operations/probing_operation.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"

#include <torvane/entities.h>

#include <string>
#include <vector>

namespace {

void report_axis_combination_issue()
{
    show_error_message(probing::translate(L"Axis combination issue"),
                       probing::translate(L"Missing or invalid axis combinations in probing xml section"));
}

}  // namespace

BEGIN_MESSAGE_MAP(SelectableListDialog, CDialog)
    ON_NOTIFY(NM_DBLCLK, SelectableListDialog::list_id, &SelectableListDialog::OnListDoubleClick)
END_MESSAGE_MAP()

void SelectableListDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, list_id, list);
}

BOOL SelectableListDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    list.InsertColumn(0, L"Axis Combinations", LVCFMT_LEFT, 200);
    ProbingApplication* app = probing_app();
    if (!app)
        return TRUE;
    const auto operation = app->current_probing_operation();
    const int stored = operation ? operation->mill_turn.axis_combo : -1;
    // One row per combination in name order; one walk of the entity list in database order,
    // so each row ends at the last entity of its name.
    std::map<std::wstring, int> row_of_name;
    std::vector<std::int32_t> work_offsets;
    for (const auto& [name, work_offset] : app->settings.axis_combinations) {
        const int row = list.GetItemCount();
        list.InsertItem(row, name);
        row_of_name[name] = row;
        work_offsets.push_back(work_offset);
    }
    std::vector<bool> matched(work_offsets.size(), false);
    int found = -1;
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
        if (entry->e.h.association != host::association_axis_combination)
            continue;
        const auto named = row_of_name.find(probing::cam::axis_combination_name(entry->e));
        if (named == row_of_name.end())
            continue;
        const int row = named->second;
        const std::int32_t id = entry->e.h.id;
        row_table[row] = {work_offsets[static_cast<std::size_t>(row)], id};
        // The stored entity and every later one of its name.
        if (id == stored || matched[static_cast<std::size_t>(row)]) {
            // Say entities 12, 40 and 57 share a name and 40 is stored: 12 is passed over, 40
            // marks the row, 57 then matches through the mark, and found ends as 57.
            matched[static_cast<std::size_t>(row)] = true;
            found = id;
        }
    }
    // An operation already on the last entity is not marked modified, nor is one whose stored
    // entity was not met in the walk.
    if (found != -1 && found != stored && operation) {
        operation->mill_turn.axis_combo = found;
        operation->modified = true;
    }
    return TRUE;
}

void SelectableListDialog::ShowFor(int requester_value)
{
    requester = requester_value;
    // Close undoes this, so every way out of the picker has to pass through it or the parent stays
    // disabled.
    if (CWnd* parent = GetParent())
        parent->EnableWindow(FALSE);
    if (list.GetItemCount() == 0)
        report_axis_combination_issue();
}

void SelectableListDialog::ApplyChoice()
{
    if (chosen_row == -1)
        return;
    // A row no document entity carries stands for entity 0 and work offset 0.
    const auto listed = row_table.find(chosen_row);
    const row_entry entry = listed != row_table.end() ? listed->second : row_entry{0, 0};
    ProbingApplication* app = probing_app();
    if (const auto operation = app ? app->current_probing_operation() : nullptr) {
        operation->mill_turn.axis_combo = entry.entity_id;
        operation->mill_turn.axis_offset = entry.work_offset;
        operation->modified = true;
    }
}

void SelectableListDialog::OnListDoubleClick(NMHDR* header, LRESULT* result)
{
    // iItem is -1 for a double click outside the rows; ApplyChoice then stores nothing, but the
    // picker still closes and posts its message.
    chosen_row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    ApplyChoice();
    *result = 0;
    Close(true);
}

// The base OnOK is not called, since the dialog is hidden and used again rather than ended. With
// no row selected, GetNextItem gives -1.
void SelectableListDialog::OnOK()
{
    chosen_row = list.GetNextItem(-1, LVNI_SELECTED);
    ApplyChoice();
    Close(true);
}

void SelectableListDialog::OnCancel()
{
    chosen_row = -1;
    Close(false);
}

void SelectableListDialog::Close(bool report)
{
    // A cancelled picker hands nothing back: the pick it was shown for does not run.
    if (CWnd* owner = report ? GetOwner() : nullptr)
        owner->PostMessage(WM_PAGE_COMMAND, toolkit::code_axis_combination_chosen, requester);
    // The parent is enabled before the picker is hidden; in the other order Windows could activate
    // a window of another program. The message above is posted, not sent, so the owner acts on it
    // after the picker has gone.
    if (CWnd* parent = GetParent())
        parent->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
}

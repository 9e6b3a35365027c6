/*
 * Fills the two combos of a validation row: what to do, and where to jump. The selected index of
 * the action combo is itself the action code, and fill_jump_targets reads it to choose between a
 * target list, the manual entry button and a disabled list, so the actions have to be filled
 * first. Target rows carry the group or operation id as item data, which is compared with goto_id.
 */
#include "ui/operation_dialog/jump_targets.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/machine_group.h"
#include "cam/operation_groups.h"
#include "cam/operation_type_name.h"
#include "operations/probing_operation.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/dialog_layout.h"
#include "utility/format.h"

#include <torvane/machine_groups.h>
#include <torvane/operation.h>
#include <torvane/record_fields.h>

#include <cstdint>

namespace {

std::wstring jump_record_text(const char16_t* field, std::size_t chars)
{
    return host::get_text_field(field, 0, chars);
}

}  // namespace

// The order is tied to fill_jump_targets, which tests for the indexes 2, 3 and 5; a text added in
// between would shift those codes.
std::vector<std::wstring> validation_action_texts()
{
    return {probing::translate(L"Continue"),       L"M00", probing::translate(L"GOTOGroup"),
            probing::translate(L"GOTOOperation"), probing::translate(L"GOTOProgramEnd"),
            probing::translate(L"ManualEntry")};
}

void fill_validation_actions(ComboBoxCtrl& action)
{
    // Items are appended without clearing, and the combo must not sort them, or the index would no
    // longer be the action code.
    for (const std::wstring& item : validation_action_texts())
        action.AddString(item);
    action.SetCurSel(0);
    FitComboBoxDropDown(action, DialogLayout::Scaled(20));
}

std::wstring operation_target_text(const probing::cam::cam_operation& listed)
{
    const ::operation* record = probing::cam::FindHostOperation(listed.id);
    // Without a host record the number prints as 4294967295, and a probing operation then gets an
    // empty name after the second dash.
    const std::uint32_t number = record ? static_cast<std::uint32_t>(record->op_id) : 0xFFFFFFFFu;
    std::wstring text = utility::format(L"OP - %llu", static_cast<unsigned long long>(number));
    const std::wstring long_comment = record ? jump_record_text(record->comment, 120) : std::wstring();
    if (probing::cam::is_probing_kind(listed.operation_kind))
        text += utility::format(L" - %s", record ? jump_record_text(record->name, 60) : std::wstring());
    else
        text += utility::format(L" - %s", probing::cam::GetOperationTypeName(listed.id));
    if (!long_comment.empty())
        text += utility::format(L" - %s", long_comment);
    return text;
}

void fill_jump_targets(ComboBoxCtrl& action, ComboBoxCtrl& target, CWnd& manual_entry_button, int goto_id)
{
    const int code = action.GetCurSel();
    if (code == 2 || code == 3) {
        manual_entry_button.ShowWindow(SW_HIDE);
        target.ShowWindow(SW_SHOW);
        target.EnableWindow(TRUE);
        target.ResetContent();
        target.item_values.clear();
        const auto add = [&](const std::wstring& text, int id) {
            // The index AddString returns is used, so the id lands on the right row wherever the
            // combo puts the text.
            const int item = target.AddString(text);
            target.SetItemData(item, static_cast<DWORD_PTR>(static_cast<std::intptr_t>(id)));
        };
        if (code == 2) {
            const Hvn::OpMgr::OpGroup* machine = probing::cam::current_machine_group();
            std::vector<int> ids;
            probing::cam::CollectChildGroupIds(machine ? machine->id : 0, ids);
            for (const int id : ids) {
                const Hvn::OpMgr::OpGroup* group = Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(id);
                // A group that is not found still gets a row, with empty text, so its id can be
                // selected below.
                add(group ? host::get_text(group->name) : std::wstring(), id);
            }
        } else {
            // One walk over a copy of the list: the handler may change the manager.
            const ProbingApplication* app = probing_app();
            const OperationManager listed = app ? app->operation_manager : OperationManager();
            for (const OperationManager::binding& binding : listed.operations)
                if (binding)
                    add(operation_target_text(*binding), binding->id);
        }
        // The first row is the fallback when no row holds goto_id; if several do, the last one
        // wins. A goto_id of 0 selects the first row whatever ids are listed.
        target.SetCurSel(0);
        for (int item = 0; item < target.GetCount(); ++item)
            if (static_cast<int>(target.GetItemData(item)) == goto_id)
                target.SetCurSel(item);
        if (goto_id == 0)
            target.SetCurSel(0);
    } else if (code == 5) {
        manual_entry_button.ShowWindow(SW_SHOW);
        target.ShowWindow(SW_HIDE);
    } else {
        manual_entry_button.ShowWindow(SW_HIDE);
        target.ShowWindow(SW_SHOW);
        target.EnableWindow(FALSE);
        // Actions 0, 1 and 4 come here, and so does -1 when nothing is selected. Targets listed
        // earlier stay, and "---" with data 0 goes on top of them; the search keeps repeated calls
        // from adding it again.
        bool listed = false;
        std::wstring text;
        for (int item = 0; item < target.GetCount() && !listed; ++item) {
            target.GetLBText(item, text);
            listed = text.starts_with(L"---");
        }
        if (!listed) {
            target.InsertString(0, L"---");
            target.SetItemData(0, 0);
            target.SetCurSel(0);
        }
    }
    FitComboBoxDropDown(target, DialogLayout::Scaled(20));
}

/*
 * Takes one array value from its text to the toolpath group that the application holds. Open fills
 * the edit and settles new_value and num_id, OnOK relies on both to pick the number it upserts
 * under, and the notify window hears of the result only through a posted message. Open therefore
 * has to run before each showing, or OnOK writes under the number of the value edited before.
 */
#include "ui/toolpath_editor/custom_toolpath_build_move_add_array_value_modal.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/window_text.h"
#include "ui/toolpath_editor/toolpath_text_refusal.h"

#include <json/value.h>

BEGIN_MESSAGE_MAP(CustomToolpathBuildMoveAddArrayValueModal, BuilderModal)
    ON_BN_CLICKED(4, &CustomToolpathBuildMoveAddArrayValueModal::OnOK)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CustomToolpathBuildMoveAddArrayValueModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateFrame(L"Array Value");
    value_label.CreateControl(L"Value", 0, this);
    value_edit.CreateControl(this);
    Layout();
    return TRUE;
}

void CustomToolpathBuildMoveAddArrayValueModal::Open(const Json::Value& value)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    ProbingApplication* app = probing_app();
    const bool known = !value.isNull();
    value_edit.SetWindowTextW(stored_wide_text(value, "value").c_str());
    new_value = !known;
    num_id = known ? custom::entry_num_id(value) : -1;
    // A copy gets its own number here and keeps new_value false, so OnOK uses that number and the
    // original stays as it is. The flag is cleared at once, or the next value opened would be
    // numbered as a copy too.
    if (app && app->item_changed && known) {
        num_id = custom::next_array_value_num_id(app->toolpath_moves());
        app->item_changed = false;
    }
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

void CustomToolpathBuildMoveAddArrayValueModal::OnOK()
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const std::string text = GetWindowTextUtf8(value_edit);
    if (text.empty()) {
        show_error_message(probing::translate(L"Invalid"), probing::translate(L"Value Empty"));
        value_edit.SetFocus();
        return;
    }
    if (toolpath_editor::refuse_toolpath_text(L"Value", text)) {
        value_edit.SetFocus();
        return;
    }
    if (ProbingApplication* app = probing_app()) {
        const Json::Value group = app->toolpath_moves();
        Json::Value entry(Json::objectValue);
        // The condition reads as (new_value || num_id == -1): a new value draws the next number,
        // an edited value numbered 3 is stored under 3 again.
        entry["num_id"] = new_value || num_id == -1 ? custom::next_array_value_num_id(group) : num_id;
        entry["value"] = text;
        app->set_toolpath_moves(custom::upsert_array_value(entry, group));
    }
    // Posted after the group is stored, since the receiver rebuilds its rows from there.
    if (CWnd* target = notify_window ? notify_window : GetParent())
        target->PostMessage(toolpath_editor::WM_ARRAY_VALUE_SAVED, 0, 0);
    OnCancel();
}

void CustomToolpathBuildMoveAddArrayValueModal::Layout()
{
    if (!value_edit.m_hWnd)
        return;
    PlaceRow(value_label, value_edit, DialogLayout::Scaled(8) + DialogLayout::Scaled(4));
    PlaceButtons();
}

void CustomToolpathBuildMoveAddArrayValueModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = DialogLayout::Scaled(300) + DialogLayout::Scaled(16);
    info->ptMinTrackSize.y = DialogLayout::Scaled(240);
}

void CustomToolpathBuildMoveAddArrayValueModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Layout();
}

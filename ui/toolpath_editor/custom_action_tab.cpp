/*
 * Edits one custom action rule: what triggers it, which parameter it watches and what it does to a
 * target. The panel drives the page by messages: a refresh loads the rule from the application's
 * slot, and a save validates the fields, writes the rule into the edited cycle and reports back to
 * the parent. The trigger and effect lists decide which of the other lines are visible, and each
 * such change runs the layout again. The members new_action and num_id carry the kind of load over
 * to the save.
 */
#include "ui/toolpath_editor/custom_action_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "ui/toolpath_editor/toolpath_text_refusal.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <utility>

namespace custom_action_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

using item_list = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

// The stored values with their display keys, the first selected.
void fill(ComboBoxCtrl& list, item_list items)
{
    // Only the shown text is translated. The item's value stays the fixed key that SaveAction
    // writes, so a stored rule does not depend on the display language.
    for (const auto& [value, display] : items)
        list.AddItem(probing::translate(display), utility::variant(std::wstring(value)));
    list.SetCurSel(0);
}

std::wstring selected(const ComboBoxCtrl& list)
{
    // A list without a selection reports a negative index and gives an empty text, which matches
    // none of the keys compared on this page.
    return list.GetCurSel() < 0 ? std::wstring() : list.GetSelectedValue().to_wstring();
}

// A stored text selected when an item holds it; the selection kept otherwise.
void select_stored(ComboBoxCtrl& list, const Json::Value& rule, const char* key)
{
    // A missing value, or one without a text form, leaves the first item selected, as LoadAction
    // set it just before.
    const Json::Value& value = custom::member(rule, key);
    if (!value.isNull() && custom::member_has_text_form(rule, key))
        list.SelectValue(utility::variant(custom::member_wide_text(rule, key)));
}

}  // namespace custom_action_tab_detail

CustomActionTab::CustomActionTab() : TabDialog(toolpath_editor::action_page_template, nullptr, true)
{
    title = probing::translate(L"Action");
}

UINT CustomActionTab::GetTemplateId() const { return toolpath_editor::action_page_template; }

BEGIN_MESSAGE_MAP(CustomActionTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomActionTab::OnPageMessage)
    ON_CBN_SELENDOK(toolpath_editor::trigger_list_id, &CustomActionTab::OnTriggerCommand)
    ON_CBN_SELENDOK(toolpath_editor::effect_list_id, &CustomActionTab::OnEffectCommand)
END_MESSAGE_MAP()

BOOL CustomActionTab::OnInitDialog()
{
    namespace d = custom_action_tab_detail;
    namespace te = toolpath_editor;
    TabDialog::OnInitDialog();
    trigger_label.CreateControl(L"Action", 0, this);
    trigger_list.CreateControl(this, te::trigger_list_id);
    trigger_state_label.CreateControl(L"State", 0, this);
    trigger_state_list.CreateControl(this);
    parameter_label.CreateControl(L"Parameter", 0, this);
    parameter_edit.CreateControl(this, te::parameter_edit_id);
    target_label.CreateControl(L"Target Parameter", 0, this);
    target_edit.CreateControl(this, te::target_edit_id);
    effect_label.CreateControl(L"Target Effect", 0, this);
    effect_list.CreateControl(this, te::effect_list_id);
    target_state_label.CreateControl(L"Target State", 0, this);
    target_state_list.CreateControl(this);
    value_label.CreateControl(L"Target Value", 0, this);
    // Created last on purpose: Layout takes this edit's window as the sign that the other controls
    // exist. A control added to the page has to be created above this line.
    value_edit.CreateControl(this, te::value_edit_id);
    d::fill(trigger_list, {{L"parameter_updated", L"Parameter updated"}, {L"state_updated", L"State changed"}});
    d::fill(trigger_state_list, {{L"enable", L"Enable"}, {L"disable", L"Disable"}});
    d::fill(effect_list, {{L"update_parameter", L"Update parameter"}, {L"update_state", L"Update state"}});
    d::fill(target_state_list, {{L"default", L"Default"},
                                {L"optional", L"Optional Enabled"},
                                {L"optional_disabled", L"Optional Disabled"},
                                {L"hidden", L"Hidden"},
                                {L"hidden_disabled", L"Hidden Disabled"},
                                {L"disabled", L"Disabled"}});
    Layout();
    return TRUE;
}

// The result is 0 whatever happened. Whether a save or cancel took place reaches the parent
// through a separate QueryParent call.
LRESULT CustomActionTab::OnPageMessage(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_refresh_all)
        LoadAction();
    else if (code == toolpath_editor::code_save_action)
        SaveAction();
    else if (code == toolpath_editor::code_cancel_action)
        QueryParent(static_cast<int>(toolpath_editor::code_action_cancelled));
    else if (code == toolkit::code_right_click)
        InsertFromMenu(static_cast<int>(argument));
    return 0;
}

void CustomActionTab::LoadAction()
{
    namespace d = custom_action_tab_detail;
    ProbingApplication* app = probing_app();
    // Without an application the rule stays null and the page loads as for a new rule.
    const Json::Value rule = app ? app->edited_actions() : Json::Value();
    for (TxtEditCtrl* edit : {&parameter_edit, &target_edit, &value_edit})
        edit->SetWindowTextW(L"");
    for (ComboBoxCtrl* list : {&trigger_list, &trigger_state_list, &effect_list, &target_state_list})
        list->SetCurSel(0);
    // Three cases leave here. A new rule has new_action true and num_id -1, and is numbered on
    // saving. An edited rule has false and -1, and keeps its own number. A copy has false and a
    // fresh num_id, which replaces the number it was copied with.
    new_action = true;
    num_id = -1;
    if (!rule.isNull()) {
        new_action = false;
        parameter_edit.SetWindowTextW(d::custom::member_wide_text(rule, "parameter").c_str());
        target_edit.SetWindowTextW(d::custom::member_wide_text(rule, "target").c_str());
        value_edit.SetWindowTextW(d::custom::member_wide_text(rule, "value").c_str());
        d::select_stored(trigger_list, rule, "trigger");
        d::select_stored(trigger_state_list, rule, "trigger_state");
        d::select_stored(effect_list, rule, "type");
        d::select_stored(target_state_list, rule, "type_state");
        // `app` cannot be null here, since a rule that is not null can only have come from it.
        if (app->item_changed) {
            num_id = d::custom::next_action_num_id(app->edited_cycle());
            // Cleared once used, so that the next rule loaded for editing is not taken for a copy.
            app->item_changed = false;
        }
    }
    // Setting a combo box selection from code sends no notification, so the dependent lines have
    // to be shown or hidden by explicit calls.
    OnTriggerChanged();
    OnTargetEffectChanged();
    // Comes after both calls, because the content height depends on which lines they left visible.
    QueryParent(toolkit::code_extent_changed);
}

bool CustomActionTab::Validate()
{
    namespace d = custom_action_tab_detail;
    // The empty fields are gathered first, so that a single box reports them together.
    std::wstring messages;
    if (parameter_edit.GetWindowTextW().empty())
        messages += probing::translate(L"Parameter ID is empty");
    if (target_edit.GetWindowTextW().empty())
        messages += probing::translate(L"Target ID is empty");
    // The value counts only when the rule updates a parameter; for a state change its line is
    // hidden and may be empty.
    if (d::selected(effect_list) == L"update_parameter" && value_edit.GetWindowTextW().empty())
        messages += probing::translate(L"Value is empty");
    if (!messages.empty()) {
        show_error_message(probing::translate(L"Invalid input options"), messages);
        return false;
    }
    // The value a rule gives must be able to give a number.
    return d::selected(effect_list) != L"update_parameter" ||
           !toolpath_editor::refuse_toolpath_text(L"Value", GetWindowTextUtf8(value_edit));
}

void CustomActionTab::SaveAction()
{
    namespace d = custom_action_tab_detail;
    ProbingApplication* app = probing_app();
    // After a failed check nothing is stored and no reply goes to the parent, so the input stays
    // on the page to be corrected.
    if (!app || !Validate())
        return;
    const Json::Value cycle = app->edited_cycle();
    Json::Value rule = app->edited_actions();
    // An existing rule is used as the base, so keys that this page does not show survive the save.
    if (!rule.isObject())
        rule = Json::Value(Json::objectValue);
    if (new_action)
        rule["num_id"] = d::custom::next_action_num_id(cycle);
    // Set only for a copy. If the rule copied was number 2 and LoadAction drew 5, the 2 it brought
    // along is overwritten with 5.
    if (num_id != -1)
        rule["num_id"] = num_id;
    // Hidden fields are written too: the value and the trigger state are stored even when the
    // chosen effect or trigger does not show them.
    rule["parameter"] = GetWindowTextUtf8(parameter_edit);
    rule["target"] = GetWindowTextUtf8(target_edit);
    rule["value"] = GetWindowTextUtf8(value_edit);
    rule["trigger"] = utility::to_utf8(d::selected(trigger_list));
    rule["trigger_state"] = utility::to_utf8(d::selected(trigger_state_list));
    rule["type"] = utility::to_utf8(d::selected(effect_list));
    rule["type_state"] = utility::to_utf8(d::selected(target_state_list));
    app->set_edited_cycle(d::custom::upsert_action(rule, cycle));
    // Sent after the cycle holds the rule, so a parent that reads the cycle in response finds the
    // saved state.
    QueryParent(static_cast<int>(toolpath_editor::code_action_saved));
}

void CustomActionTab::OnTriggerChanged()
{
    const int show = custom_action_tab_detail::selected(trigger_list) == L"state_updated" ? SW_SHOW : SW_HIDE;
    trigger_state_label.ShowWindow(show);
    trigger_state_list.ShowWindow(show);
    Layout();
}

void CustomActionTab::OnTargetEffectChanged()
{
    const std::wstring effect = custom_action_tab_detail::selected(effect_list);
    // The two tests exclude each other, so at most one of the state line and the value line is
    // visible.
    const int state = effect == L"update_state" ? SW_SHOW : SW_HIDE;
    const int value = effect == L"update_parameter" ? SW_SHOW : SW_HIDE;
    target_state_label.ShowWindow(state);
    target_state_list.ShowWindow(state);
    value_label.ShowWindow(value);
    value_edit.ShowWindow(value);
    Layout();
}

// The number is the tag of the clicked edit, which equals its control id. The value takes a
// parameter pick, the other two edits a parameter id pick; other numbers do nothing.
void CustomActionTab::InsertFromMenu(int control_id)
{
    if (control_id == toolpath_editor::value_edit_id)
        cycle_editor::insert_parameter_pick(value_edit);
    else if (control_id == toolpath_editor::parameter_edit_id)
        cycle_editor::insert_parameter_id_pick(parameter_edit);
    else if (control_id == toolpath_editor::target_edit_id)
        cycle_editor::insert_parameter_id_pick(target_edit);
}

void CustomActionTab::Layout()
{
    // A resize can arrive before OnInitDialog has created the controls; moving them then would
    // fail on missing windows.
    if (!value_edit.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    // The page is laid out for at least 300 scaled units. At scale 1 a client 250 wide gives a
    // right edge of 292 and a content width of 300, wider than the window.
    const int right = (client.Width() < s(300) ? client.left + s(300) : client.right) - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    int top = client.top + s(4) + s(8) - vertical_scroll;
    const int field_left = left + s(2) + s(200);
    // The line is capped at 900 scaled units. At scale 1, unscrolled and 1000 wide, left is 8 and
    // right 992, so the field is 900 - 4 - 200 = 696 wide and starts at 210.
    const int field_width = std::min(right - left, s(900)) - s(4) - s(200);
    // Each line with the gap below it; hidden lines take no room.
    const std::pair<CWnd*, CWnd*> lines[] = {{&trigger_label, &trigger_list},   {&trigger_state_label, &trigger_state_list},
                                             {&parameter_label, &parameter_edit}, {&target_label, &target_edit},
                                             {&effect_label, &effect_list},       {&target_state_label, &target_state_list},
                                             {&value_label, &value_edit}};
    for (const auto& [label, field] : lines) {
        // Tests the control's own style bit. IsWindowVisible would also be false while a parent is
        // hidden, and the lines would then be skipped.
        if (!(field->GetStyle() & WS_VISIBLE))
            continue;
        label->MoveWindow(left, top, s(200), s(20), FALSE);
        field->MoveWindow(field_left, top, field_width, s(20), FALSE);
        // The parameter line is followed by the smaller gap, which draws the target line closer to
        // it. At scale 1 it advances by 24, the others by 28.
        top += s(20) + (field == &parameter_edit ? s(4) : s(8));
    }
    content_width = right + s(8);
    // The scroll offset taken off at the start is added back, so the height does not depend on the
    // scroll position. At scale 1 a new rule shows five lines: 12 + 4 * 28 + 24 = 148.
    content_height = top + vertical_scroll;
    // The moves above did not repaint, so this single redraw shows the new arrangement at once and
    // erases where controls stood before.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CustomActionTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

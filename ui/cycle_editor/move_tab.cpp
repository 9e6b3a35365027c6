/*
 * Edits one cycle item on a working copy held by the application, reached through item() and
 * store(). LoadItem fills the controls from that copy. Changes to conditions go into it at once,
 * the rows following the stored item, while name, value and type stay in their controls until
 * SaveItem merges them with the copy and writes the result into the edited cycle. The host's
 * requests arrive in OnPageCommand, and the outcome goes back to it as a code.
 */
#include "ui/cycle_editor/move_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/expression_check.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

namespace move_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// The order pairs by position with the captions given to condition_rows in the constructor.
std::vector<std::wstring> condition_lines(const Json::Value& condition)
{
    return {stored_wide_text(condition, "expression1"), stored_wide_text(condition, "expression2"),
            stored_wide_text(condition, "equality")};
}

// The conditions of an item: those of a "conditions" array only.
std::vector<const Json::Value*> conditions_of(const Json::Value& item)
{
    const Json::Value& conditions = custom::member(item, "conditions");
    return conditions.isArray() ? custom::elements(conditions) : std::vector<const Json::Value*>();
}

}  // namespace move_tab_detail

MoveTab::MoveTab(const cycle_editor::cycle_item_kind& item_kind)
    : TabDialog(item_kind.page_template, nullptr, true), kind(item_kind),
      condition_rows({L"First expression", L"Second expression", L"Equality"},
                     {cycle_editor::code_delete_condition, cycle_editor::code_edit_condition,
                      cycle_editor::code_copy_condition, cycle_editor::code_condition_up,
                      cycle_editor::code_condition_down})
{
    title = probing::translate(kind.page_title);
}

MoveTab::~MoveTab()
{
    condition_rows.Clear();
    // The modals' windows are owned by this page and may already have gone with it, in which case
    // m_hWnd is null and nothing is left to destroy.
    for (CDialog* modal : {static_cast<CDialog*>(&condition_modal), static_cast<CDialog*>(&reorder_modal)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
}

BEGIN_MESSAGE_MAP(MoveTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &MoveTab::OnPageCommand)
    ON_BN_CLICKED(10154, &MoveTab::OnAddCondition)
    ON_BN_CLICKED(10155, &MoveTab::OnReorderConditions)
    ON_MESSAGE(cycle_editor::code_delete_condition, &MoveTab::OnDeleteCondition)
    ON_MESSAGE(cycle_editor::code_edit_condition, &MoveTab::OnEditCondition)
    ON_MESSAGE(cycle_editor::code_copy_condition, &MoveTab::OnCopyCondition)
    ON_MESSAGE(cycle_editor::code_condition_up, &MoveTab::OnMoveConditionUp)
    ON_MESSAGE(cycle_editor::code_condition_down, &MoveTab::OnMoveConditionDown)
    ON_MESSAGE(cycle_editor::code_condition_saved, &MoveTab::OnConditionSaved)
    ON_MESSAGE(cycle_editor::code_conditions_reordered, &MoveTab::OnConditionsReordered)
END_MESSAGE_MAP()

BOOL MoveTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    name_label.CreateControl(L"Name", 0, this);
    name_edit.CreateControl(this);
    value_label.CreateControl(L"Value", 0, this);
    value_edit.CreateControl(this);
    type_label.CreateControl(L"Type", 0, this);
    type_list.CreateControl(this, type_list_id);
    // The captions are translated, the values are not: SaveItem stores pre or post whatever the
    // language.
    type_list.AddItem(probing::translate(L"Pre"), utility::variant(std::wstring(L"pre")));
    type_list.AddItem(probing::translate(L"Post"), utility::variant(std::wstring(L"post")));
    type_list.SetCurSel(0);
    header.CreateControl(L"Add Condition", this);
    header.white_background = true;
    CustomIconMessageButton::CreateIconButton(add_button, 1244, true, this, 10154);
    CustomIconMessageButton::CreateIconButton(reorder_button, 9600, true, this, 10155);
    condition_modal.Create(AddConditionModal::template_id, this);
    condition_modal.SetNotifyWindow(this);
    condition_modal.ShowWindow(SW_HIDE);
    reorder_modal.Create(ReorderListModal::template_id, this);
    reorder_modal.result_receiver = m_hWnd;
    reorder_modal.ShowWindow(SW_HIDE);
    Layout();
    return TRUE;
}

Json::Value MoveTab::item() const
{
    // kind.edited is a pointer to a member function, so the same page reads whichever edited item
    // its table names. Without an application the item is null.
    return probing_app() ? (probing_app()->*kind.edited)() : Json::Value();
}

void MoveTab::store(const Json::Value& value) const
{
    if (ProbingApplication* app = probing_app())
        (app->*kind.set_edited)(value);
}

LRESULT MoveTab::OnPageCommand(WPARAM code, LPARAM argument)
{
    // The save and cancel codes come from the kind table at run time, hence a chain of tests and
    // no switch. Cancel writes nothing to the cycle; condition changes already stored in the
    // edited item go when the host resets that item.
    if (code == toolkit::code_refresh_all)
        LoadItem();
    else if (code == toolkit::code_right_click)
        InsertAtCaret(static_cast<int>(argument));
    else if (code == kind.save_code)
        SaveItem();
    else if (code == kind.cancel_code)
        QueryParent(static_cast<int>(kind.cancelled_code));
    return 0;
}

void MoveTab::LoadItem()
{
    namespace custom = move_tab_detail::custom;
    const Json::Value loaded = item();
    new_item = true;
    num_id_override = -1;
    name_edit.SetWindowTextW(L"");
    value_edit.SetWindowTextW(L"");
    type_list.SetCurSel(0);
    ProbingApplication* app = probing_app();
    if (!loaded.isNull()) {
        new_item = false;
        name_edit.SetWindowTextW(stored_wide_text(loaded, "name").c_str());
        value_edit.SetWindowTextW(stored_wide_text(loaded, kind.text_member).c_str());
        const std::wstring type = stored_wide_text(loaded, "type");
        if (!type.empty())
            type_list.SelectValue(utility::variant(type));
        // A copy: the loaded num_id is overridden on saving, and the flag is used up so that the
        // next load is a plain edit.
        if (app && app->item_changed) {
            num_id_override = kind.next_num_id(app->edited_cycle());
            app->item_changed = false;
        }
    } else {
        // The template is stored at once, because conditions can be added before the first save
        // and need an item to go into.
        store(kind.make_template());
    }
    // Refresh does not remove rows, so those of the item loaded before have to go first.
    condition_rows.Clear();
    SyncConditionRows();
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

void MoveTab::SaveItem()
{
    namespace custom = move_tab_detail::custom;
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    Json::Value saved = item();
    if (!saved.isObject())
        saved = kind.make_template();
    const Json::Value cycle = app->edited_cycle();
    if (new_item)
        saved["num_id"] = kind.next_num_id(cycle);
    if (num_id_override != -1)
        saved["num_id"] = num_id_override;
    const std::string value = GetWindowTextUtf8(value_edit);
    saved["name"] = GetWindowTextUtf8(name_edit);
    saved[kind.text_member] = value;
    // New items and copies have no old type, so their type can never count as changed.
    const std::string old_type = new_item || num_id_override != -1 ? std::string() : stored_text(saved, "type");
    const std::string type = type_list.GetCurSel() < 0 ? std::string() : utility::to_utf8(type_list.GetSelectedValue().to_wstring());
    saved["type"] = type;
    const bool type_changed = !old_type.empty() && old_type != type;
    // Read before the renumbering below. With num_id 3 and a type going from pre to post,
    // old_num_id is 3, the item is stored under a number from next_num_id, and the host is told
    // the 3.
    const int old_num_id = custom::entry_num_id(saved);
    if (type_changed)
        saved["num_id"] = kind.next_num_id(cycle);
    // The item being saved is a local copy, so a failed check leaves both the cycle and the edited
    // item as they were. No saved code goes out, and the editor stays open with the user's text.
    if (!custom::check_bracketed_expressions(value)) {
        show_error_message(probing::translate(L"Invalid input options"), probing::translate(kind.invalid_text) + L"\n");
        return;
    }
    app->set_edited_cycle(kind.upsert(saved, cycle));
    if (type_changed)
        GetParent()->PostMessage(WM_PANEL_REQUEST, kind.retyped_code, old_num_id);
    QueryParent(static_cast<int>(kind.saved_code));
}

void MoveTab::InsertAtCaret(int control_id)
{
    for (TxtEditCtrl* edit : {&name_edit, &value_edit})
        if (edit->tag == control_id)
            cycle_editor::insert_parameter_pick(*edit);
}

void MoveTab::SyncConditionRows()
{
    const Json::Value loaded = item();
    // Without a conditions member the rows stay as they are. The local item has to live through
    // Refresh, which gets pointers into it.
    if (move_tab_detail::custom::member(loaded, "conditions").isNull())
        return;
    condition_rows.Refresh(*this, move_tab_detail::conditions_of(loaded), &move_tab_detail::condition_lines);
}

// Serves adding, editing and copying alike: null stands for a new condition, and a copy differs
// from an edit just by item_changed, set beforehand.
void MoveTab::open_condition(const Json::Value& condition)
{
    if (ProbingApplication* app = probing_app())
        app->set_edited_item(condition);
    condition_modal.LoadCondition(item());
    condition_modal.GrowToMinimum();
    condition_modal.ShowWindow(SW_SHOW);
}

void MoveTab::OnAddCondition()
{
    open_condition(Json::Value());
}

LRESULT MoveTab::OnEditCondition(WPARAM, LPARAM num_id)
{
    open_condition(move_tab_detail::custom::find_condition(item(), static_cast<int>(num_id)));
    return 0;
}

LRESULT MoveTab::OnCopyCondition(WPARAM control_id, LPARAM num_id)
{
    if (ProbingApplication* app = probing_app())
        app->item_changed = true;
    return OnEditCondition(control_id, num_id);
}

// For handlers that can change the number of rows, and with it the content height, which the host
// has to learn. Swaps and reorders keep the height and call Layout alone.
void MoveTab::conditions_changed()
{
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

LRESULT MoveTab::OnConditionSaved(WPARAM, LPARAM)
{
    namespace custom = move_tab_detail::custom;
    const Json::Value holder = item();
    const int num_id = condition_modal.new_entry && condition_modal.num_id == -1 ? custom::next_condition_num_id(holder)
                                                                                 : condition_modal.num_id;
    Json::Value condition(Json::objectValue);
    condition["num_id"] = num_id;
    condition["expression1"] = condition_modal.GetFirstEditText();
    condition["expression2"] = condition_modal.GetSecondEditText();
    condition["equality"] = condition_modal.GetEqualityText();
    store(custom::upsert_condition(condition, holder));
    // Only after the store, since the rows are read back from the edited item. LoadItem would be
    // wrong here: it would overwrite a name or value typed but not saved yet.
    SyncConditionRows();
    conditions_changed();
    return 0;
}

LRESULT MoveTab::OnDeleteCondition(WPARAM control_id, LPARAM num_id)
{
    store(move_tab_detail::custom::remove_condition(static_cast<int>(num_id), item()));
    // The row is removed by hand, as Refresh leaves rows whose num_id is gone.
    condition_rows.Remove(static_cast<int>(control_id), static_cast<int>(num_id));
    conditions_changed();
    return 0;
}

LRESULT MoveTab::OnMoveConditionUp(WPARAM control_id, LPARAM num_id)
{
    // The stored order and the row order are changed separately and have to agree. Swap returns
    // false for a row already at the end, and then there is nothing to lay out.
    store(move_tab_detail::custom::move_condition(static_cast<int>(num_id), item(), true));
    if (condition_rows.Swap(static_cast<int>(control_id), true))
        Layout();
    return 0;
}

LRESULT MoveTab::OnMoveConditionDown(WPARAM control_id, LPARAM num_id)
{
    store(move_tab_detail::custom::move_condition(static_cast<int>(num_id), item(), false));
    if (condition_rows.Swap(static_cast<int>(control_id), false))
        Layout();
    return 0;
}

void MoveTab::OnReorderConditions()
{
    namespace custom = move_tab_detail::custom;
    Json::Value header_texts(Json::objectValue);
    header_texts["column_1"] = "First expression";
    header_texts["column_2"] = "Second expression";
    header_texts["column_3"] = "Equality";
    Json::Value rows(Json::arrayValue);
    const Json::Value held = item();
    for (const Json::Value* condition : move_tab_detail::conditions_of(held)) {
        Json::Value row(Json::objectValue);
        row["column_1"] = stored_text(*condition, "expression1");
        row["column_2"] = stored_text(*condition, "expression2");
        row["column_3"] = stored_text(*condition, "equality");
        // The number travels with the row, because it is how OnConditionsReordered learns the new
        // order.
        row["num_id"] = custom::entry_num_id(*condition);
        rows.append(row);
    }
    reorder_modal.LoadItems(rows, header_texts, cycle_editor::code_conditions_reordered);
    reorder_modal.ShowWindow(SW_SHOW);
}

LRESULT MoveTab::OnConditionsReordered(WPARAM, LPARAM)
{
    std::vector<int> num_ids;
    for (const ReorderListItem& entry : reorder_modal.GetItems())
        num_ids.push_back(entry.num_id);
    store(move_tab_detail::custom::reorder_conditions(num_ids, item()));
    condition_rows.Reorder(num_ids);
    Layout();
    return 0;
}

void MoveTab::Layout()
{
    // The reorder button is the last of the page's own controls to be created, so its window shows
    // that the earlier ones exist; a WM_SIZE during creation stops here.
    if (!reorder_button.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int width = std::max<int>(client.Width(), s(300));
    const int left = s(8) - horizontal_scroll;
    const int right = width - s(8);
    int top = s(4) + s(8) - vertical_scroll;
    const int field_left = left + s(2) + s(200);
    // At a scale of 1 and without scrolling, a client 500 wide gives right 492 and a field of 484
    // - 4 - 200 = 280, from 210 to 490. A client of 1200 hits the cap of 900 and gives 696.
    const int field_width = std::min(right - left, s(900)) - s(4) - s(200);
    for (auto [label, field] : {std::pair<CWnd*, CWnd*>{&name_label, &name_edit}, {&value_label, &value_edit},
                                {&type_label, &type_list}}) {
        label->MoveWindow(left, top, s(200), s(20), FALSE);
        field->MoveWindow(field_left, top, field_width, s(20), FALSE);
        top += s(20) + s(4);
    }
    const CRect none(0, 0, 0, 0);
    const CRect at(left, top, right, top + s(36));
    MoveToSlot(header, DialogLayout::GetControlRect(at, none, 47), FALSE);
    MoveToSlot(add_button, DialogLayout::GetControlRect(at, none, 48), FALSE);
    MoveToSlot(reorder_button, DialogLayout::GetControlRect(at, none, 46), FALSE);
    // At a scale of 1, unscrolled, the three field rows of 24 run from 12 to 84, the header takes
    // 36, and after a gap of 20 the conditions start at 140.
    top = condition_rows.Layout(left, top + s(36) + s(20), right);
    content_width = right + s(8);
    // The top was shifted up by the scroll position; adding it back gives a height that does not
    // depend on scrolling.
    content_height = top + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void MoveTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

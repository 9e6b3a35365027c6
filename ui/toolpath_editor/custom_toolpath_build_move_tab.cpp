/*
 * Moves one toolpath move between the application's edit slot and a column of rows. LoadMove fills
 * the rows and decides how the move is numbered; SaveMove checks the texts the chosen type reads,
 * then writes the rows into the move and upserts it into the group in the application. The move
 * type decides which rows show, and Layout stacks just those, so visibility has to be settled
 * before a layout. The panel drives the page through OnEditorNotify, and QueryParent carries the
 * answers back.
 */
#include "ui/toolpath_editor/custom_toolpath_build_move_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "ui/toolpath_editor/toolpath_text_refusal.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

namespace custom_toolpath_build_move_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
using tab = CustomToolpathBuildMoveTab;

// Each row's label and, for an edit, the member and key it stores (no member: a top-level key).
struct move_row {
    const wchar_t* label;
    const char* member;
    const char* key;
};

// Indexed by the row enumerators, so the order must match them. The two rows with no key are the
// lists, which SaveMove stores by name.
constexpr move_row rows[tab::row_count] = {
    {L"Name", nullptr, "name"},
    {L"Position X", "position", "x"},
    {L"Position Y", "position", "y"},
    {L"Position Z", "position", "z"},
    {L"Move Type", nullptr, nullptr},
    {L"Automatic calculate measuring direction", nullptr, nullptr},
    {L"Measuring Direction X", "direction", "x"},
    {L"Measuring Direction Y", "direction", "y"},
    {L"Measuring Direction Z", "direction", "z"},
    {L"Center X", "center", "x"},
    {L"Center Y", "center", "y"},
    {L"Center Z", "center", "z"},
    {L"Target Angle", "angle", "target"},
};

// The first text is translated and shown, the second is stored as move_type and compared in the
// code.
constexpr const wchar_t* move_types[][2] = {
    {L"Linear", L"linear"}, {L"Rapid", L"rapid"}, {L"Measure", L"measure"}, {L"Arc", L"arc"}};

// Whether the toolpath reads the row's text for a move of this type.
bool read_for(std::size_t r, const std::wstring& type, bool automatic)
{
    if (r >= tab::position_x_row && r <= tab::position_z_row)
        return true;
    if (r >= tab::direction_x_row && r <= tab::direction_z_row)
        return type == L"measure" && !automatic;
    // The name falls through to here and gives false, so it may hold any text; the last four rows
    // count only for an arc.
    return r >= tab::center_x_row && type == L"arc";
}

std::wstring stored_text(const Json::Value& move, const move_row& row)
{
    return custom::member_wide_text(row.member ? custom::member(move, row.member) : move, row.key);
}

}  // namespace custom_toolpath_build_move_tab_detail

CustomToolpathBuildMoveTab::CustomToolpathBuildMoveTab()
    : TabDialog(toolpath_editor::move_page_template, nullptr, true)
{
    title = probing::translate(L"Build Move");
}

CustomToolpathBuildMoveTab::~CustomToolpathBuildMoveTab()
{
    for (auto& e : edits)
        if (e && e->m_hWnd)
            e->DestroyWindow();
    for (auto& label : labels)
        if (label && label->m_hWnd)
            label->DestroyWindow();
}

UINT CustomToolpathBuildMoveTab::GetTemplateId() const { return toolpath_editor::move_page_template; }

BEGIN_MESSAGE_MAP(CustomToolpathBuildMoveTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomToolpathBuildMoveTab::OnEditorNotify)
    ON_CBN_SELENDOK(toolpath_editor::move_type_list_id, &CustomToolpathBuildMoveTab::OnMoveTypeSelected)
    ON_CBN_SELENDOK(toolpath_editor::auto_direction_list_id, &CustomToolpathBuildMoveTab::OnAutoDirectionSelected)
END_MESSAGE_MAP()

BOOL CustomToolpathBuildMoveTab::OnInitDialog()
{
    namespace d = custom_toolpath_build_move_tab_detail;
    TabDialog::OnInitDialog();
    for (std::size_t r = 0; r < row_count; ++r) {
        labels[r] = std::make_unique<WStaticTransparent>();
        labels[r]->CreateControl(d::rows[r].label, 0, this);
        if (r == move_type_row) {
            move_type_list.CreateControl(this, toolpath_editor::move_type_list_id);
            for (const auto& [shown, value] : d::move_types)
                move_type_list.AddItem(probing::translate(shown), utility::variant(std::wstring(value)));
        } else if (r == auto_direction_row) {
            auto_direction_list.CreateControl(this, toolpath_editor::auto_direction_list_id);
            auto_direction_list.AddItem(probing::translate(L"True"), utility::variant(1));
            auto_direction_list.AddItem(probing::translate(L"False"), utility::variant(0));
        } else {
            edits[r] = std::make_unique<TxtEditCtrl>();
            edits[r]->CreateControl(this);
        }
    }
    move_type_list.SetCurSel(0);
    auto_direction_list.SetCurSel(0);
    Layout();
    return TRUE;
}

CWnd& CustomToolpathBuildMoveTab::control(std::size_t r)
{
    if (r == move_type_row)
        return move_type_list;
    if (r == auto_direction_row)
        return auto_direction_list;
    // Valid only once OnInitDialog has made the edits; the two list rows have none and are
    // answered above.
    return *edits[r];
}

LRESULT CustomToolpathBuildMoveTab::OnEditorNotify(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_refresh_all)
        LoadMove();
    else if (code == toolkit::code_right_click)
        InsertParameterReference(static_cast<int>(argument));
    else if (code == toolpath_editor::code_save_move)
        SaveMove();
    else if (code == toolpath_editor::code_cancel_move)
        QueryParent(static_cast<int>(toolpath_editor::code_move_cancelled));
    return 0;
}

void CustomToolpathBuildMoveTab::LoadMove()
{
    namespace d = custom_toolpath_build_move_tab_detail;
    ProbingApplication* app = probing_app();
    if (!app || !edits[name_row])
        return;
    const Json::Value move = app->edited_toolpath_move();
    // Reset first, or the number drawn for an earlier copy would be written into this move.
    is_new = true;
    copy_num_id = -1;
    for (std::size_t r = 0; r < row_count; ++r)
        if (edits[r])
            edits[r]->SetWindowTextW(d::stored_text(move, d::rows[r]).c_str());
    move_type_list.SetCurSel(0);
    auto_direction_list.SetCurSel(0);
    if (!move.isNull()) {
        is_new = false;
        // A type that is missing or no text leaves the first entry, Linear, selected.
        if (d::custom::member_is_text(move, "move_type"))
            move_type_list.SelectValue(utility::variant(d::custom::member_wide_text(move, "move_type")));
        auto_direction_list.SetCurSel(d::custom::member_bool(move, "auto_direction") ? 0 : 1);
    }
    // Setting a selection from code sends no CBN_SELENDOK, so the visible rows and enabled edits
    // are brought in line by hand.
    OnMoveTypeChanged();
    OnAutoDirectionChanged();
    // A duplicate gets its number now, and SaveMove writes it over the number copied from the
    // original. Clearing the flag keeps the next move loaded from counting as a copy.
    if (!move.isNull() && app->item_changed) {
        copy_num_id = d::custom::next_toolpath_move_num_id(app->toolpath_moves());
        app->item_changed = false;
    }
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

void CustomToolpathBuildMoveTab::SaveMove()
{
    namespace d = custom_toolpath_build_move_tab_detail;
    ProbingApplication* app = probing_app();
    if (!app || !edits[name_row])
        return;
    const std::wstring type =
        move_type_list.GetCurSel() < 0 ? std::wstring() : move_type_list.GetSelectedValue().to_wstring();
    const bool automatic = auto_direction_list.GetCurSel() >= 0 && auto_direction_list.GetSelectedValue().to_int() == 1;
    // All checks come before the first write, so a refusal leaves the group untouched. Rows the
    // type doesn't read are passed over: a rapid move saves whatever Center X holds.
    for (std::size_t r = 0; r < row_count; ++r)
        if (edits[r] && d::read_for(r, type, automatic) &&
            toolpath_editor::refuse_toolpath_text(d::rows[r].label, GetWindowTextUtf8(*edits[r]))) {
            edits[r]->SetFocus();
            return;
        }
    const Json::Value group = app->toolpath_moves();
    // Starting from the edited move keeps the keys that have no row here.
    Json::Value move = app->edited_toolpath_move();
    if (!move.isObject())
        move = Json::Value(Json::objectValue);
    if (is_new)
        move["num_id"] = d::custom::next_toolpath_move_num_id(group);
    if (copy_num_id != -1)
        move["num_id"] = copy_num_id;
    // Hidden rows are stored too, so the centre typed for an arc survives a change to Linear and
    // back.
    for (std::size_t r = 0; r < row_count; ++r) {
        if (!edits[r])
            continue;
        const std::string text = GetWindowTextUtf8(*edits[r]);
        if (d::rows[r].member)
            object_member(move, d::rows[r].member)[d::rows[r].key] = text;
        else
            move[d::rows[r].key] = text;
    }
    move["move_type"] = utility::to_utf8(type);
    move["auto_direction"] = automatic;
    app->set_toolpath_moves(d::custom::upsert_toolpath_move(move, group));
    QueryParent(static_cast<int>(toolpath_editor::code_move_saved));
}

void CustomToolpathBuildMoveTab::OnMoveTypeChanged()
{
    const std::wstring type = move_type_list.GetCurSel() < 0 ? std::wstring() : move_type_list.GetSelectedValue().to_wstring();
    // By row index, a measure move shows 5 to 8 and an arc 9 to 12; linear, rapid or no selection
    // shows neither block.
    for (std::size_t r = auto_direction_row; r < row_count; ++r) {
        const bool shown = (type == L"measure" && r <= direction_z_row) || (type == L"arc" && r >= center_x_row);
        labels[r]->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        control(r).ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

void CustomToolpathBuildMoveTab::OnAutoDirectionChanged()
{
    const bool automatic = auto_direction_list.GetCurSel() >= 0 && auto_direction_list.GetSelectedValue().to_int() == 1;
    // The texts stay in the disabled edits and are still saved.
    for (std::size_t r = direction_x_row; r <= direction_z_row; ++r)
        edits[r]->EnableWindow(automatic ? FALSE : TRUE);
}

void CustomToolpathBuildMoveTab::OnMoveTypeSelected() { OnMoveTypeChanged(); }

void CustomToolpathBuildMoveTab::OnAutoDirectionSelected() { OnAutoDirectionChanged(); }

void CustomToolpathBuildMoveTab::InsertParameterReference(int control_id)
{
    for (auto& e : edits)
        if (e && e->tag == control_id) {
            cycle_editor::insert_parameter_pick(*e);
            return;
        }
}

void CustomToolpathBuildMoveTab::Layout()
{
    // A WM_SIZE can arrive before OnInitDialog has made the rows; the last row's label stands for
    // the rows before it.
    if (!labels[angle_row] || !labels[angle_row]->m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int right = std::max<int>(client.Width(), s(300)) - s(8);
    const int left = s(8) - horizontal_scroll;
    int top = s(8) - vertical_scroll;
    // Without scaling or scrolling, a client 500 wide gives right 492 and left 8, so the field is
    // 484 - 204 = 280 wide; on a wide page it stops growing at 900 - 204 = 696.
    const int field_width = std::min(right - left, s(900)) - s(204);
    for (std::size_t r = 0; r < row_count; ++r) {
        // IsWindowVisible would be false for every row while the panel is hidden, and the
        // conditional rows would then be left out. A skipped row takes no height: for an arc,
        // Center X sits right below Move Type, at 8 + 5 * 24 = 128 unscaled.
        if (r > move_type_row && !(labels[r]->GetStyle() & WS_VISIBLE))  // shown by the move type, also while hidden
            continue;
        labels[r]->MoveWindow(left, top, s(200), s(20), FALSE);
        control(r).MoveWindow(left + s(200) + s(2), top, field_width, s(20), FALSE);
        top += s(24);
    }
    content_width = right + s(8);
    // Adding the scroll back makes the height independent of the scroll position: five rows end at
    // 128, and scrolled by 50 at 78 + 50.
    content_height = top + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CustomToolpathBuildMoveTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

/*
 * Edits one toolpath group with its array values, conditions and moves. LoadGroup copies the group
 * from the application's slot into the lines and builds the rows; changes to values, moves and
 * conditions go back to that slot at once, while the lines are written only by SaveGroup, which
 * then upserts the group into the edited cycle. Dialogs and rows report by message, and value and
 * move rows are built anew from the slot after a change. ApplyLoopType sets which controls are
 * visible, and Layout reads that state, so it runs second.
 */
#include "ui/toolpath_editor/custom_toolpath_build_moves_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/entry_templates.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/cycle_editor/edited_cycle.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "ui/toolpath_editor/toolpath_text_refusal.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

namespace custom_toolpath_build_moves_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
namespace te = toolpath_editor;
namespace ce = cycle_editor;
using tab = CustomToolpathBuildMovesTab;

// Each line's label and the member and key it stores (no member: a key of the group itself).
struct group_line {
    const wchar_t* label;
    const char* member;
    const char* key;
};

// Indexed by the page's line enumerators, so the order must match them. The label "Iterator" is
// stored under "constant", and the two "Operator" lines differ only by their member.
constexpr group_line lines[tab::line_count] = {
    {L"Name", nullptr, "name"},
    {L"Loop Type", nullptr, "loop_type"},
    {L"Iterator", nullptr, "constant"},
    {L"Initialization", nullptr, "initialization"},
    {L"Operator", "condition", "operator"},
    {L"First Expression", "condition", "expression1"},
    {L"Second Expression", "condition", "expression2"},
    {L"Operator", "increment", "operator"},
    {L"Value", "increment", "value"},
};

constexpr const wchar_t* loop_types[][2] = {{L"None", L"none"}, {L"Array", L"array"}, {L"Iterator", L"iterator"}};
// A sign is shown untranslated and stored as it stands, so it is both label and value.
constexpr const wchar_t* comparisons[] = {L"=", L"<", L">", L"!=", L"<=", L">="};
constexpr const wchar_t* steps[] = {L"+=", L"-="};

// The last test takes in everything from the condition operator on, so a line added at the end
// would also be hidden for the other loop types.
bool is_iterator_line(std::size_t l) { return l == tab::iterator_line || l == tab::initialization_line || l >= tab::condition_operator_line; }

// The group under edit to read, shared with its slot.
std::shared_ptr<const Json::Value> working_group()
{
    // The callers dereference the result unchecked, also with no application, and count on
    // ce::readable for a pointer that isn't null.
    ProbingApplication* app = probing_app();
    return ce::readable(app ? app->shared_toolpath_moves() : nullptr);
}

// The group under edit for a change stored back at once (ProbingApplication::take_toolpath_moves).
Json::Value taken_working_group()
{
    // Used as the argument of a change whose result goes straight to store_working_group, so the
    // slot is filled again within one statement. With no application the change works on a null
    // value and nothing is stored.
    ProbingApplication* app = probing_app();
    return app ? app->take_toolpath_moves() : Json::Value();
}

void store_working_group(Json::Value&& group)
{
    if (ProbingApplication* app = probing_app())
        app->set_toolpath_moves(std::move(group));
}

// The result refers into the group, so the caller keeps the group alive while using it.
const Json::Value& line_holder(const Json::Value& group, const group_line& line)
{
    return line.member ? custom::member(group, line.member) : group;
}

std::string selected_text(const ComboBoxCtrl& list)
{
    return list.GetCurSel() < 0 ? std::string() : utility::to_utf8(list.GetSelectedValue().to_wstring());
}

void show(CWnd* window, bool shown)
{
    if (window && window->m_hWnd)
        window->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// A value row as the values section shows it: its buttons, bar, frame and first line; the two
// empty lines stay hidden.
void show_value_row(EditableListRow& row, bool shown)
{
    for (CWnd* window : std::initializer_list<CWnd*>{row.duplicate_button.get(), row.edit_button.get(), row.delete_button.get(),
                                                     row.frame.get(), row.bar.get(), row.move_up_button.get(),
                                                     row.move_down_button.get()})
        show(window, shown);
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
        show(row.lines[i].caption.get(), shown && i == 0);
        show(row.lines[i].value.get(), shown && i == 0);
    }
}

// The reorder list's header and rows: each column's caption and the element's member and key
// (no member: a key of the element).
struct reorder_column {
    const char* caption;
    const char* member;
    const char* key;
};

// Fills the modal with one item per element and shows it. Each item has three columns, a column
// without a key being an empty text: a value gives column_1 its "value" and leaves column_2 and
// column_3 blank. The num_id goes along, as reordered_ids later reads the new order from it, and
// the modal answers with the result message.
void open_reorder(ReorderListModal& modal, const Json::Value& list, const reorder_column (&columns)[3], UINT result)
{
    Json::Value header(Json::objectValue);
    for (int c = 0; c < 3; ++c)
        header["column_" + std::to_string(c + 1)] = columns[c].caption;
    Json::Value items(Json::arrayValue);
    for (const Json::Value* element : custom::elements(list)) {
        Json::Value item(Json::objectValue);
        for (int c = 0; c < 3; ++c) {
            const Json::Value& holder = columns[c].member ? custom::member(*element, columns[c].member) : *element;
            item["column_" + std::to_string(c + 1)] = columns[c].key ? custom::member(holder, columns[c].key) : Json::Value("");
        }
        item["num_id"] = custom::member(*element, "num_id");
        items.append(item);
    }
    modal.LoadItems(items, header, result);
    modal.ShowWindow(SW_SHOW);
}

constexpr reorder_column value_columns[3] = {{"Value", nullptr, "value"}, {"", nullptr, nullptr}, {"", nullptr, nullptr}};
constexpr reorder_column move_columns[3] = {
    {"Position X", "position", "x"}, {"Position Y", "position", "y"}, {"Position Z", "position", "z"}};

// The value and move lists: their key, the store's operations, the reorder list's columns and answer.
struct row_list {
    const char* key;
    // Gives a copy of the element, null when the number isn't listed.
    Json::Value (*find)(const Json::Value& group, int num_id);
    // This and the next two take the group by value, so a taken group can be handed in and the
    // changed one stored.
    Json::Value (*remove)(int num_id, Json::Value group);
    Json::Value (*move)(int num_id, Json::Value group, bool up);
    Json::Value (*reorder)(const std::vector<int>& num_ids, Json::Value group);
    const reorder_column (&columns)[3];
    UINT reordered;
};

// The page indexes this table with value_list and move_list, so the order of the entries has to
// match those two.
const row_list row_lists[] = {
    {"values", &custom::find_array_value, &custom::remove_array_value, &custom::move_array_value,
     &custom::reorder_array_values, value_columns, te::WM_ARRAY_VALUES_REORDERED},
    {"moves", &custom::find_toolpath_move, &custom::remove_toolpath_move, &custom::move_toolpath_move,
     &custom::reorder_toolpath_moves, move_columns, te::WM_TOOLPATH_MOVES_REORDERED},
};

std::vector<int> reordered_ids(const ReorderListModal& modal)
{
    std::vector<int> num_ids;
    for (const ReorderListItem& item : modal.GetItems())
        num_ids.push_back(item.num_id);
    return num_ids;
}

// Ties the shared card list to the group's "conditions": its button ids, the message codes in the
// order delete, edit, copy, up and down, the captions with the keys they show, and the store's
// operations on the holder.
const card_list_rows condition_rows{
    "conditions", te::add_group_condition_button, te::reorder_group_conditions_button,
    {ce::code_delete_condition, ce::code_edit_condition, ce::code_copy_condition, ce::code_condition_up,
     ce::code_condition_down},
    ce::code_conditions_reordered,
    {{L"First expression", "expression1"}, {L"Second expression", "expression2"}, {L"Equality", "equality"}},
    {{{"First expression", "expression1"}, {"Second expression", "expression2"}, {"Equality", "equality"}}},
    true, &custom::find_condition, &custom::remove_condition, &custom::move_condition, &custom::reorder_conditions};

}  // namespace custom_toolpath_build_moves_tab_detail

CustomToolpathBuildMovesTab::CustomToolpathBuildMovesTab()
    : TabDialog(toolpath_editor::group_page_template, nullptr, true),
      conditions(custom_toolpath_build_moves_tab_detail::condition_rows,
                 [this](const Json::Value& condition) { open_condition(condition); })
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    title = probing::translate(L"Build Group");
    // The conditions lie in the group under edit, so the section reads and writes through that
    // slot; a change reaches the cycle only when SaveGroup runs.
    conditions.holder = &d::working_group;
    conditions.store_holder = &d::store_working_group;
}

CustomToolpathBuildMovesTab::~CustomToolpathBuildMovesTab()
{
    // Rows and cards go first, then the dialogs, the headers and the lines. Each remaining window
    // is tested for a handle, since a page that was never initialised has none.
    move_rows.clear();
    conditions.Clear();
    value_rows.clear();
    for (CDialog* modal : {static_cast<CDialog*>(&condition_modal), static_cast<CDialog*>(&reorder_modal),
                           static_cast<CDialog*>(&move_panel), static_cast<CDialog*>(&value_modal)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
    for (section_header* header : {&moves_header, &values_header})
        for (CWnd* window : std::initializer_list<CWnd*>{&header->add_button, &header->title, &header->reorder_button})
            if (window->m_hWnd)
                window->DestroyWindow();
    for (CWnd* window : std::initializer_list<CWnd*>{&conditions.add_button, &conditions.title, &conditions.reorder_button})
        if (window->m_hWnd)
            window->DestroyWindow();
    for (std::size_t l = 0; l < line_count; ++l) {
        // Before OnInitDialog no edit exists and field gives a list instead, even for the name
        // line; its null handle then skips the call.
        if (field(l).m_hWnd)
            field(l).DestroyWindow();
        if (labels[l].m_hWnd)
            labels[l].DestroyWindow();
    }
}

UINT CustomToolpathBuildMovesTab::GetTemplateId() const { return toolpath_editor::group_page_template; }

namespace te = toolpath_editor;

BEGIN_MESSAGE_MAP(CustomToolpathBuildMovesTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomToolpathBuildMovesTab::OnEditorNotify)
    ON_CBN_SELENDOK(te::loop_type_list_id, &CustomToolpathBuildMovesTab::OnLoopTypeSelected)
    ON_BN_CLICKED(te::add_array_value_button, &CustomToolpathBuildMovesTab::OnAddValue)
    ON_BN_CLICKED(te::reorder_array_values_button, &CustomToolpathBuildMovesTab::OnReorderValues)
    ON_MESSAGE(te::WM_DELETE_ARRAY_VALUE, &CustomToolpathBuildMovesTab::OnDeleteValue)
    ON_MESSAGE(te::WM_EDIT_ARRAY_VALUE, &CustomToolpathBuildMovesTab::OnEditValue)
    ON_MESSAGE(te::WM_COPY_ARRAY_VALUE, &CustomToolpathBuildMovesTab::OnDuplicateValue)
    ON_MESSAGE(te::WM_MOVE_ARRAY_VALUE, &CustomToolpathBuildMovesTab::OnMoveValue)
    ON_MESSAGE(te::WM_ARRAY_VALUE_SAVED, &CustomToolpathBuildMovesTab::OnValueSaved)
    ON_MESSAGE(te::WM_ARRAY_VALUES_REORDERED, &CustomToolpathBuildMovesTab::OnValuesReordered)
    ON_BN_CLICKED(te::add_toolpath_move_button, &CustomToolpathBuildMovesTab::OnAddMove)
    ON_BN_CLICKED(te::reorder_toolpath_moves_button, &CustomToolpathBuildMovesTab::OnReorderMoves)
    ON_MESSAGE(te::WM_DELETE_TOOLPATH_MOVE, &CustomToolpathBuildMovesTab::OnDeleteMove)
    ON_MESSAGE(te::WM_EDIT_TOOLPATH_MOVE, &CustomToolpathBuildMovesTab::OnEditMove)
    ON_MESSAGE(te::WM_COPY_TOOLPATH_MOVE, &CustomToolpathBuildMovesTab::OnDuplicateMove)
    ON_MESSAGE(te::WM_MOVE_TOOLPATH_MOVE, &CustomToolpathBuildMovesTab::OnMoveMove)
    ON_MESSAGE(te::WM_TOOLPATH_MOVES_REORDERED, &CustomToolpathBuildMovesTab::OnMovesReordered)
    ON_BN_CLICKED(te::add_group_condition_button, &CustomToolpathBuildMovesTab::OnAddCondition)
    ON_BN_CLICKED(te::reorder_group_conditions_button, &CustomToolpathBuildMovesTab::OnReorderConditions)
    ON_MESSAGE(cycle_editor::code_delete_condition, &CustomToolpathBuildMovesTab::OnDeleteCondition)
    ON_MESSAGE(cycle_editor::code_edit_condition, &CustomToolpathBuildMovesTab::OnEditCondition)
    ON_MESSAGE(cycle_editor::code_copy_condition, &CustomToolpathBuildMovesTab::OnDuplicateCondition)
    ON_MESSAGE(cycle_editor::code_condition_up, &CustomToolpathBuildMovesTab::OnConditionUp)
    ON_MESSAGE(cycle_editor::code_condition_down, &CustomToolpathBuildMovesTab::OnConditionDown)
    ON_MESSAGE(cycle_editor::code_condition_saved, &CustomToolpathBuildMovesTab::OnConditionSavedMessage)
    ON_MESSAGE(cycle_editor::code_conditions_reordered, &CustomToolpathBuildMovesTab::OnConditionsReordered)
END_MESSAGE_MAP()

ComboBoxCtrl& CustomToolpathBuildMovesTab::list(line l)
{
    // Only for lines without an edit: whatever isn't the loop type or the condition operator gives
    // the increment operator.
    return l == loop_type_line ? loop_type_list : l == condition_operator_line ? condition_operator_list : increment_operator_list;
}

CWnd& CustomToolpathBuildMovesTab::field(std::size_t l)
{
    if (edits[l])
        return *edits[l];
    return list(static_cast<line>(l));
}

BOOL CustomToolpathBuildMovesTab::OnInitDialog()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    TabDialog::OnInitDialog();
    for (std::size_t l = 0; l < line_count; ++l) {
        if (l == iterator_line)
            CreateSectionHeader(values_header.add_button, values_header.title, values_header.reorder_button, *this,
                                L"Add Array Value", te::add_array_value_button, te::reorder_array_values_button);
        labels[l].CreateControl(d::lines[l].label, 0, this);
        if (l == loop_type_line) {
            loop_type_list.CreateControl(this, te::loop_type_list_id);
            for (const auto& [shown, value] : d::loop_types)
                loop_type_list.AddItem(probing::translate(shown), utility::variant(std::wstring(value)));
        } else if (l == condition_operator_line) {
            condition_operator_list.CreateControl(this);
            for (const wchar_t* comparison : d::comparisons)
                condition_operator_list.AddItem(comparison, utility::variant(std::wstring(comparison)));
        } else if (l == increment_operator_line) {
            increment_operator_list.CreateControl(this);
            for (const wchar_t* step : d::steps)
                increment_operator_list.AddItem(step, utility::variant(std::wstring(step)));
        } else {
            edits[l] = std::make_unique<TxtEditCtrl>();
            edits[l]->CreateControl(this);
        }
    }
    for (ComboBoxCtrl* each : {&loop_type_list, &condition_operator_list, &increment_operator_list})
        each->SetCurSel(0);
    conditions.CreateHeader(*this, L"Add Condition");
    CreateSectionHeader(moves_header.add_button, moves_header.title, moves_header.reorder_button, *this, L"Add Move",
                        te::add_toolpath_move_button, te::reorder_toolpath_moves_button);
    // The move panel and the dialogs are created once, hidden, and filled anew for each element
    // they open.
    move_panel.Create(te::move_panel_template, this);
    move_panel.ShowWindow(SW_HIDE);
    value_modal.Create(CustomToolpathBuildMoveAddArrayValueModal::template_id, this);
    value_modal.SetNotifyWindow(this);
    value_modal.ShowWindow(SW_HIDE);
    condition_modal.Create(AddConditionModal::template_id, this);
    condition_modal.SetNotifyWindow(this);
    // A side of a group's condition must yield a number, as the toolpath reads it.
    condition_modal.refuses_side = &toolpath_editor::refuse_condition_side;
    condition_modal.ShowWindow(SW_HIDE);
    reorder_modal.Create(ReorderListModal::template_id, this);
    // The modal sends its answer to a window handle, so it can be set only now that the page has
    // its own.
    reorder_modal.result_receiver = m_hWnd;
    reorder_modal.ShowWindow(SW_HIDE);
    ApplyLoopType();
    Layout();
    return TRUE;
}

LRESULT CustomToolpathBuildMovesTab::OnEditorNotify(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_refresh_all) {
        LoadGroup();
    } else if (code == te::code_save_group) {
        SaveGroup();
    } else if (code == te::code_cancel_group) {
        QueryParent(static_cast<int>(te::code_group_cancelled));
    } else if (code == te::code_move_saved) {
        RefreshMoves();
    } else if (code == toolkit::code_right_click) {
        InsertParameterReference(static_cast<int>(argument));
    } else if (code == toolkit::code_rebuild_rows) {
        // Posted by rebuild_later, with the list to rebuild as the argument.
        if (argument == value_list)
            RefreshArrayValues();
        else if (argument == move_list)
            RefreshMoves();
    }
    return 0;
}

void CustomToolpathBuildMovesTab::LoadGroup()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    ProbingApplication* app = probing_app();
    if (!app || !edits[name_line])
        return;
    // The shared pointer keeps the group alive to the end, also when set_toolpath_moves below puts
    // another one in the slot.
    const auto held = d::working_group();
    const Json::Value& group = *held;
    is_new = true;
    copy_num_id = -1;
    // Cleared for a new group, which skips the filling below and would otherwise show the texts of
    // the group loaded before.
    for (std::size_t l = 0; l < line_count; ++l)
        if (edits[l])
            edits[l]->SetWindowTextW(L"");
    for (ComboBoxCtrl* each : {&loop_type_list, &condition_operator_list, &increment_operator_list})
        each->SetCurSel(0);
    if (!group.isNull()) {
        is_new = false;
        for (std::size_t l = 0; l < line_count; ++l) {
            // A list whose key is missing or no text keeps its first entry, set above.
            const Json::Value& holder = d::line_holder(group, d::lines[l]);
            if (edits[l])
                edits[l]->SetWindowTextW(d::custom::member_wide_text(holder, d::lines[l].key).c_str());
            else if (d::custom::member_is_text(holder, d::lines[l].key))
                list(static_cast<line>(l)).SelectValue(utility::variant(d::custom::member_wide_text(holder, d::lines[l].key)));
        }
    }
    // Has to precede build_value_rows, which takes the visibility of new rows from the values
    // header.
    ApplyLoopType();
    build_value_rows();
    build_move_rows();
    // A duplicate is numbered against the groups of the edited cycle. The number waits in
    // copy_num_id until SaveGroup, and the flag is cleared so that a value or move opened next
    // isn't taken for a copy.
    if (!group.isNull() && app->item_changed) {
        copy_num_id = d::custom::next_toolpath_group_num_id(cycle_editor::edited_cycle());
        app->item_changed = false;
    }
    // A new group starts as the template in the slot, so values, moves and conditions added before
    // the first save have a group to go into. is_new stays true, and SaveGroup still draws the
    // number.
    if (group.isNull())
        app->set_toolpath_moves(d::custom::make_toolpath_group_template());
    conditions.Clear();
    SyncConditionCards();
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

void CustomToolpathBuildMovesTab::SaveGroup()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    ProbingApplication* app = probing_app();
    if (!app || !edits[name_line])
        return;
    const auto cycle = cycle_editor::read_edited_cycle();
    // The slot already holds the stored values, moves and conditions, so just the lines and the
    // number remain to be written.
    Json::Value group = app->toolpath_moves();
    if (!group.isObject())
        group = Json::Value(Json::objectValue);
    // A group edited in place keeps its num_id and replaces its entry in the cycle. LoadGroup
    // never sets both marks: a copy comes from an existing group, for which is_new is false.
    if (is_new)
        group["num_id"] = d::custom::next_toolpath_group_num_id(*cycle);
    if (copy_num_id != -1)
        group["num_id"] = copy_num_id;
    // Lines hidden by the loop type are stored as well, so an iterator's expressions survive a
    // change to None and back.
    for (std::size_t l = 0; l < line_count; ++l) {
        const std::string text = edits[l] ? GetWindowTextUtf8(*edits[l]) : d::selected_text(list(static_cast<line>(l)));
        if (d::lines[l].member)
            object_member(group, d::lines[l].member)[d::lines[l].key] = text;
        else
            group[d::lines[l].key] = text;
    }
    // With no rows the key is written as an empty array, also when the group had no such key.
    if (value_rows.empty())
        group["values"] = Json::Value(Json::arrayValue);
    if (move_rows.empty())
        group["moves"] = Json::Value(Json::arrayValue);
    // Stored before the report, so whoever answers it finds the new group in the cycle.
    cycle_editor::store_edited_cycle(d::custom::upsert_toolpath_group(std::move(group), *cycle));
    QueryParent(static_cast<int>(te::code_group_saved));
}

void CustomToolpathBuildMovesTab::ApplyLoopType()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // Changes visibility only; the caller lays out afterwards. "iterator" shows the seven iterator
    // lines, "array" the values section, and "none" neither.
    const std::string type = d::selected_text(loop_type_list);
    for (std::size_t l = 0; l < line_count; ++l)
        if (d::is_iterator_line(l)) {
            d::show(&labels[l], type == "iterator");
            d::show(&field(l), type == "iterator");
        }
    for (CWnd* window : std::initializer_list<CWnd*>{&values_header.add_button, &values_header.title, &values_header.reorder_button})
        d::show(window, type == "array");
    for (EditableListRow& row : value_rows)
        d::show_value_row(row, type == "array");
}

void CustomToolpathBuildMovesTab::OnLoopTypeChanged()
{
    ApplyLoopType();
    Layout();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_PANEL_REQUEST, toolkit::code_extent_changed, -1);
}

void CustomToolpathBuildMovesTab::extent_changed()
{
    // Layout comes first because it sets content_width and content_height, the extent being
    // reported.
    Layout();
    QueryParent(toolkit::code_extent_changed);
}

void CustomToolpathBuildMovesTab::RefreshArrayValues()
{
    build_value_rows();
    extent_changed();
}

void CustomToolpathBuildMovesTab::RefreshMoves()
{
    build_move_rows();
    extent_changed();
}

void CustomToolpathBuildMovesTab::build_value_rows()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // The old rows go with their windows, so this mustn't run from inside a click on one of them;
    // see rebuild_later.
    value_rows.clear();
    const auto group = d::working_group();
    const Json::Value& values = d::custom::member(*group, "values");
    // Room for all rows up front, so emplace_back never moves a row that already has its windows.
    value_rows.reserve(values.size());
    // Read from the style bit of the header's title, which keeps what ApplyLoopType set even while
    // the page is hidden. New rows start out shown or hidden like the header: with loop type None
    // they are made but stay invisible.
    const bool shown = values_header.title.m_hWnd && (values_header.title.GetStyle() & WS_VISIBLE);
    for (const Json::Value& value : values) {
        value_rows.emplace_back().CreateForArrayValue(this, value);
        d::show_value_row(value_rows.back(), shown);
    }
}

void CustomToolpathBuildMovesTab::build_move_rows()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    move_rows.clear();
    const auto group = d::working_group();
    const Json::Value& moves = d::custom::member(*group, "moves");
    move_rows.reserve(moves.size());
    for (const Json::Value& move : moves)
        move_rows.emplace_back().Create(this, move);
}

// The request comes from a button in one of the rows, and rebuilding destroys that row. Posting
// lets the click finish first.
void CustomToolpathBuildMovesTab::rebuild_later(int which) { PostMessage(WM_PAGE_COMMAND, toolkit::code_rebuild_rows, which); }

void CustomToolpathBuildMovesTab::open_value(const Json::Value& value)
{
    // Filled and sized before it's shown; a null value opens as a new one.
    value_modal.Open(value);
    value_modal.GrowToMinimum();
    value_modal.ShowWindow(SW_SHOW);
}

void CustomToolpathBuildMovesTab::open_move(const Json::Value& move)
{
    move_panel.LoadMove(move);
    move_panel.ShowWindow(SW_SHOW);
}

void CustomToolpathBuildMovesTab::open_condition(const Json::Value& condition)
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // The condition reaches the modal through the application's edited item, so it's set before
    // LoadCondition, which is given only the group.
    if (ProbingApplication* app = probing_app())
        app->set_edited_item(condition);
    condition_modal.LoadCondition(*d::working_group());
    condition_modal.GrowToMinimum();
    condition_modal.ShowWindow(SW_SHOW);
}

void CustomToolpathBuildMovesTab::open_row_element(int which, const Json::Value& element)
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    if (which == value_list)
        open_value(element);
    else
        open_move(element);
}

void CustomToolpathBuildMovesTab::edit_row(int which, int num_id, bool copy)
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // Copied out, as the pointer to the group lasts only for this statement.
    const Json::Value element = d::row_lists[static_cast<std::size_t>(which)].find(*d::working_group(), num_id);
    // A copy of an element no longer listed opens as a new one: a set flag would save the next
    // edit of any list as a copy.
    if (ProbingApplication* app = probing_app(); app && copy)
        app->item_changed = !element.isNull();
    // The flag has to be set by now: CustomToolpathBuildMoveAddArrayValueModal::Open and
    // CustomToolpathBuildMoveTab::LoadMove read it, draw the new number and clear it.
    open_row_element(which, element);
}

void CustomToolpathBuildMovesTab::delete_row(int which, int num_id)
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // The change runs on the taken group and goes back at once; the stale rows stay on screen
    // until the posted rebuild.
    d::store_working_group(d::row_lists[static_cast<std::size_t>(which)].remove(num_id, d::taken_working_group()));
    rebuild_later(which);
}

void CustomToolpathBuildMovesTab::move_row(int which, WPARAM direction, int num_id)
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // Takes the focus off the row's button, which the rebuild will destroy.
    SetFocus();
    // 1 moves the element up, 0 down; another value changes nothing and just rebuilds the rows.
    if (direction == 0 || direction == 1)
        d::store_working_group(d::row_lists[static_cast<std::size_t>(which)].move(num_id, d::taken_working_group(), direction == 1));
    rebuild_later(which);
}

void CustomToolpathBuildMovesTab::open_row_reorder(int which)
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    const d::row_list& list = d::row_lists[static_cast<std::size_t>(which)];
    // The reference from member stays valid through the call, because the temporary pointer to the
    // group lives until the statement ends.
    d::open_reorder(reorder_modal, d::custom::member(*d::working_group(), list.key), list.columns, list.reordered);
}

void CustomToolpathBuildMovesTab::rows_reordered(int which)
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    d::store_working_group(d::row_lists[static_cast<std::size_t>(which)].reorder(d::reordered_ids(reorder_modal), d::taken_working_group()));
    // Rebuilt at once rather than posted: the message comes from the reorder modal, not from a row
    // that is about to go.
    if (which == value_list)
        RefreshArrayValues();
    else
        RefreshMoves();
}

void CustomToolpathBuildMovesTab::OnAddValue()
{
    open_value(Json::Value());
}

void CustomToolpathBuildMovesTab::OnReorderValues()
{
    open_row_reorder(value_list);
}

LRESULT CustomToolpathBuildMovesTab::OnDeleteValue(WPARAM, LPARAM num_id)
{
    delete_row(value_list, static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnEditValue(WPARAM, LPARAM num_id)
{
    edit_row(value_list, static_cast<int>(num_id), false);
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnDuplicateValue(WPARAM, LPARAM num_id)
{
    edit_row(value_list, static_cast<int>(num_id), true);
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnMoveValue(WPARAM direction, LPARAM num_id)
{
    move_row(value_list, direction, static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnValueSaved(WPARAM, LPARAM)
{
    // The dialog stored the value before posting this, so the rows can be built from the slot.
    RefreshArrayValues();
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnValuesReordered(WPARAM, LPARAM)
{
    rows_reordered(value_list);
    return 0;
}

void CustomToolpathBuildMovesTab::OnAddMove()
{
    open_move(Json::Value());
}

void CustomToolpathBuildMovesTab::OnReorderMoves()
{
    open_row_reorder(move_list);
}

LRESULT CustomToolpathBuildMovesTab::OnDeleteMove(WPARAM, LPARAM num_id)
{
    delete_row(move_list, static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnEditMove(WPARAM, LPARAM num_id)
{
    edit_row(move_list, static_cast<int>(num_id), false);
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnDuplicateMove(WPARAM, LPARAM num_id)
{
    edit_row(move_list, static_cast<int>(num_id), true);
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnMoveMove(WPARAM direction, LPARAM num_id)
{
    move_row(move_list, direction, static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnMovesReordered(WPARAM, LPARAM)
{
    rows_reordered(move_list);
    return 0;
}

void CustomToolpathBuildMovesTab::SyncConditionCards() { conditions.Build(*this); }

void CustomToolpathBuildMovesTab::OnConditionSaved()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // Held because both the next number and the upsert read it; the upsert returns a changed
    // group, which is then stored.
    const auto group = d::working_group();
    Json::Value condition(Json::objectValue);
    // Only a new condition without a number draws one. Any other keeps the modal's number: editing
    // condition 2 upserts under 2 and adds no second entry.
    condition["num_id"] = condition_modal.new_entry && condition_modal.num_id == -1 ? d::custom::next_condition_num_id(*group)
                                                                                    : condition_modal.num_id;
    condition["expression1"] = condition_modal.GetFirstEditText();
    condition["expression2"] = condition_modal.GetSecondEditText();
    condition["equality"] = condition_modal.GetEqualityText();
    d::store_working_group(d::custom::upsert_condition(condition, *group));
    SyncConditionCards();
    extent_changed();
}

LRESULT CustomToolpathBuildMovesTab::OnConditionSavedMessage(WPARAM, LPARAM)
{
    OnConditionSaved();
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnEditCondition(WPARAM, LPARAM num_id)
{
    conditions.Edit(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnDuplicateCondition(WPARAM, LPARAM num_id)
{
    conditions.Duplicate(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnDeleteCondition(WPARAM control_id, LPARAM num_id)
{
    conditions.Delete(static_cast<int>(control_id), static_cast<int>(num_id));
    // One card fewer changes the height, so the extent is reported; moving cards needs just a
    // layout.
    extent_changed();
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnConditionUp(WPARAM control_id, LPARAM num_id)
{
    if (conditions.Move(static_cast<int>(control_id), static_cast<int>(num_id), true))
        Layout();
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnConditionDown(WPARAM control_id, LPARAM num_id)
{
    if (conditions.Move(static_cast<int>(control_id), static_cast<int>(num_id), false))
        Layout();
    return 0;
}

LRESULT CustomToolpathBuildMovesTab::OnConditionsReordered(WPARAM, LPARAM)
{
    if (conditions.ReorderDone(reorder_modal))
        Layout();
    return 0;
}

void CustomToolpathBuildMovesTab::InsertParameterReference(int control_id)
{
    // The lists have no edit and are passed over; an id that matches no tag does nothing.
    for (auto& e : edits)
        if (e && e->tag == control_id) {
            cycle_editor::insert_parameter_pick(*e);
            return;
        }
}

void CustomToolpathBuildMovesTab::Layout()
{
    namespace d = custom_toolpath_build_moves_tab_detail;
    // The moves header is created after the lines and the other headers, so its button shows that
    // they exist; an earlier WM_SIZE is ignored.
    if (!moves_header.reorder_button.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    if (client.Width() < s(300))
        client.right = client.left + s(300);
    const int left = client.left + s(8) - horizontal_scroll;
    const int right = client.right - s(8);
    int top = client.top + s(12) - vertical_scroll;
    // Unscaled and unscrolled, a client 1000 wide gives min(900, 984) - 204 = 696, and the minimum
    // width of 300 gives 284 - 204 = 80.
    const int field_width = std::min(s(900), right - left) - s(204);
    const auto place_lines = [&](std::size_t first, std::size_t last) {
        for (std::size_t l = first; l <= last; ++l) {
            // Tested by the style bit, since IsWindowVisible is false for every line while the
            // page or its panel is hidden. A line left out takes no height.
            if (d::is_iterator_line(l) && !(labels[l].GetStyle() & WS_VISIBLE))
                continue;
            labels[l].MoveWindow(left, top, s(200), s(20), FALSE);
            field(l).MoveWindow(left + s(202), top, field_width, s(20), FALSE);
            top += s(24);
        }
    };
    const auto header_at = [&] { return CRect(left, top, right, top + s(36)); };
    place_lines(name_line, initialization_line);
    if (values_header.title.GetStyle() & WS_VISIBLE) {
        top += s(20);
        LayoutSectionHeader(values_header.add_button, values_header.title, values_header.reorder_button, header_at());
        top += s(56);
        // A row gets a rectangle of no height and returns the height it used; 8 more separate it
        // from the next.
        for (EditableListRow& row : value_rows)
            top += row.Layout(CRect(left, top, right, top)) + s(8);
    }
    place_lines(condition_operator_line, increment_value_line);
    top += s(20);
    conditions.LayoutHeader(header_at());
    // The next free top comes back from LayoutCards, so it's assigned here, not added.
    top = conditions.LayoutCards(left, top + s(56), right);
    LayoutSectionHeader(moves_header.add_button, moves_header.title, moves_header.reorder_button, header_at());
    top += s(56);
    for (EditableMoveListRow& row : move_rows)
        top += row.Layout(CRect(left, top, right, top)) + s(8);
    content_width = right + s(8);
    // The stack began higher by the scroll, which is added back: ending at 600 with a scroll of
    // 150 gives a height of 750.
    content_height = top + vertical_scroll;
    // The windows above were moved without a repaint, and this draws the result in one go.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CustomToolpathBuildMovesTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

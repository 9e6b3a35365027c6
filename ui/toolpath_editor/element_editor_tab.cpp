/*
 * Runs a small form whose fields, codes and list functions all come from an element_editor_kind.
 * OnInitDialog builds one label and one control per field, and from then on a field's index is
 * also the index of its label, edit and list. A refresh command loads the application's current
 * element, the OK code validates and saves it, and the cancel code only reports to the parent.
 * LoadElement leaves is_new and copy_num_id behind, and SaveElement picks the element's number
 * from them, so an element has to be loaded before it is saved.
 */
#include "ui/toolpath_editor/element_editor_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/geometry_picks.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/menus/generic_data_selection_menu.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

namespace element_editor_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// Without a selection there is no value to read, so the result is empty text.
std::wstring selected_value(const ComboBoxCtrl& list)
{
    return list.GetCurSel() < 0 ? std::wstring() : list.GetSelectedValue().to_wstring();
}

}  // namespace element_editor_tab_detail

// The page keeps a reference to the kind, not a copy, so the kind has to outlive the page.
ElementEditorTab::ElementEditorTab(const element_editor_kind& editor_kind)
    : TabDialog(editor_kind.template_id, nullptr, true), kind(editor_kind)
{
    title = probing::translate(L"Link");
}

// Each line has a null in either `edits` or `lists`, hence the pointer tests; labels exist for
// every line. The handle tests cover windows that were never created or are already gone.
ElementEditorTab::~ElementEditorTab()
{
    for (auto& edit : edits)
        if (edit && edit->m_hWnd)
            edit->DestroyWindow();
    for (auto& list : lists)
        if (list && list->m_hWnd)
            list->DestroyWindow();
    for (auto& label : labels)
        if (label->m_hWnd)
            label->DestroyWindow();
}

UINT ElementEditorTab::GetTemplateId() const { return kind.template_id; }

BEGIN_MESSAGE_MAP(ElementEditorTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &ElementEditorTab::OnEditorNotify)
END_MESSAGE_MAP()

BOOL ElementEditorTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    for (const element_field& field : kind.fields) {
        labels.push_back(std::make_unique<WStaticTransparent>());
        labels.back()->CreateControl(field.label_key, 0, this);
        const int id = field.control_id != 0 ? field.control_id : -1;
        if (field.items.empty()) {
            edits.push_back(std::make_unique<TxtEditCtrl>());
            edits.back()->CreateControl(this, id);
            // The null keeps both vectors in step with the fields; without it later lines would
            // find the wrong control.
            lists.push_back(nullptr);
        } else {
            lists.push_back(std::make_unique<ComboBoxCtrl>());
            lists.back()->CreateControl(this, id);
            // The shown text is translated but the stored value is not, so what gets saved does
            // not depend on the language.
            for (const auto& [value, shown] : field.items)
                lists.back()->AddItem(probing::translate(shown), utility::variant(std::wstring(value)));
            lists.back()->SetCurSel(0);
            edits.push_back(nullptr);
        }
    }
    Layout();
    return TRUE;
}

CWnd& ElementEditorTab::control(std::size_t line) const
{
    // The casts give both branches one common type; exactly one of the two pointers is set for a
    // line.
    return edits[line] ? static_cast<CWnd&>(*edits[line]) : static_cast<CWnd&>(*lists[line]);
}

TxtEditCtrl* ElementEditorTab::edit_of(const char* key) const
{
    // Converting to std::string compares the characters of the keys rather than their addresses.
    // The first matching field wins, and a list field gives null here.
    for (std::size_t line = 0; line < kind.fields.size(); ++line)
        if (std::string(kind.fields[line].key) == key)
            return edits[line].get();
    return nullptr;
}

ComboBoxCtrl* ElementEditorTab::list_of(const char* key) const
{
    for (std::size_t line = 0; line < kind.fields.size(); ++line)
        if (std::string(kind.fields[line].key) == key)
            return lists[line].get();
    return nullptr;
}

// The OK and cancel codes are data of the kind, not constants, so they are compared in turn
// instead of in a switch. A right click counts only when its argument is the id of a control on
// this page.
LRESULT ElementEditorTab::OnEditorNotify(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_refresh_all)
        LoadElement();
    else if (code == kind.ok_code)
        SaveElement();
    else if (code == kind.cancel_code)
        QueryParent(static_cast<int>(kind.cancelled_code));
    else if (code == toolkit::code_right_click && GetDlgItem(static_cast<int>(argument)))
        InsertPickedValue(static_cast<int>(argument));
    return 0;
}

void ElementEditorTab::LoadElement()
{
    namespace custom = element_editor_tab_detail::custom;
    ProbingApplication* app = probing_app();
    const Json::Value element = app ? (app->*kind.item)() : Json::Value();
    // The page is reused, so the state left by the previous element is reset before the new one is
    // read.
    is_new = true;
    copy_num_id = -1;
    for (std::size_t line = 0; line < kind.fields.size(); ++line) {
        if (edits[line])
            edits[line]->SetWindowTextW(custom::member_wide_text(element, kind.fields[line].key).c_str());
        else {
            // Falls back to the first item, so an element without this key does not keep the
            // previous element's choice.
            lists[line]->SetCurSel(0);
            if (custom::member_has_text_form(element, kind.fields[line].key))
                lists[line]->SelectValue(utility::variant(custom::member_wide_text(element, kind.fields[line].key)));
        }
    }
    if (!element.isNull()) {
        is_new = false;
        // The flag marks the loaded element as a duplicate. Its number is drawn now, and the flag
        // is cleared so the next load is not taken for a duplicate too. `app` needs no test here,
        // since a non-null element can only have come from it.
        if (app->item_changed) {
            copy_num_id = kind.next_num_id(app->edited_cycle());
            app->item_changed = false;
        }
    }
    Layout();
    // Comes after Layout, which has just computed the content size.
    QueryParent(toolkit::code_extent_changed);
}

bool ElementEditorTab::Validate()
{
    // Messages are gathered over all fields, so one box reports every problem. List fields are
    // skipped by both tests.
    std::wstring messages;
    for (std::size_t line = 0; line < kind.fields.size(); ++line) {
        if (kind.fields[line].empty_message && edits[line] && edits[line]->GetWindowTextW().empty())
            messages += probing::translate(kind.fields[line].empty_message);
        if (kind.fields[line].placeholder_id && edits[line])
            messages += probing::cnc_definition::custom_cycles::placeholder_id_problem(GetWindowTextUtf8(*edits[line]));
    }
    if (messages.empty())
        return true;
    show_error_message(probing::translate(L"Invalid input options"), messages);
    return false;
}

void ElementEditorTab::SaveElement()
{
    ProbingApplication* app = probing_app();
    if (!app || !Validate())
        return;
    const Json::Value cycle = app->edited_cycle();
    // Starting from the current element keeps the keys that have no line on the page.
    Json::Value element = (app->*kind.item)();
    if (!element.isObject())
        element = Json::Value(Json::objectValue);
    if (is_new)
        element["num_id"] = kind.next_num_id(cycle);
    // An edited element keeps its num_id, a new one draws the next, and a duplicate takes the
    // number drawn at load: a copy of element 3 with 8 drawn is saved as 8.
    if (copy_num_id != -1)
        element["num_id"] = copy_num_id;
    // Every field is stored as a JSON string, so a typed 2.5 becomes the text "2.5", not a number.
    for (std::size_t line = 0; line < kind.fields.size(); ++line)
        element[kind.fields[line].key] =
            edits[line] ? GetWindowTextUtf8(*edits[line])
                        : utility::to_utf8(element_editor_tab_detail::selected_value(*lists[line]));
    // The cycle is stored before the report goes out, so a parent that reads it in response gets
    // the new state.
    app->set_edited_cycle(kind.upsert(element, cycle));
    QueryParent(static_cast<int>(kind.saved_code));
}

void ElementEditorTab::insert_data_pick(TxtEditCtrl& edit,
                                        const std::vector<std::pair<std::wstring, std::wstring>>& items)
{
    // The selection is remembered before the menu opens and set again afterwards, so the pick
    // lands where the user clicked. In "10+20" with 3 to 5 selected, picking X1 gives "10+X1"; a
    // cancelled menu leaves the text alone.
    int start = 0, end = 0;
    edit.GetSel(start, end);
    std::vector<probing::cnc_definition::custom_cycles::pick_item> picks;
    for (const auto& [display, value] : items)
        picks.push_back({display, value});
    std::wstring value;
    if (!probing::GenericDataSelectionMenu::PickAtCursor(value, picks))
        return;
    edit.SetSel(start, end);
    edit.SendMessage(EM_SCROLLCARET);
    edit.ReplaceSel(value.c_str(), FALSE);
}

void ElementEditorTab::Layout()
{
    // A size message can arrive before the lines are built; nothing is placed then.
    if (labels.size() != kind.fields.size() || kind.fields.empty())
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    // Below a width of 300 the layout stops shrinking, and the content becomes wider than the
    // client area.
    const int right = std::max<int>(client.Width(), s(300)) - s(8);
    const int left = s(8) - horizontal_scroll;
    int top = s(4) + s(8) - vertical_scroll;
    const int field_left = left + s(2) + 2 * s(100);
    // At scale 1, unscrolled and 1000 wide, right is 992 and left is 8; the 984 between them is
    // capped at 900, and taking off 4 and 200 leaves a field 696 wide, starting at 210.
    const int field_width = std::min(right - left, 3 * s(300)) - 2 * s(2) - 2 * s(100);
    for (std::size_t line = 0; line < kind.fields.size(); ++line) {
        labels[line]->MoveWindow(left, top, 2 * s(100), s(20), FALSE);
        control(line).MoveWindow(field_left, top, field_width, s(20), FALSE);
        // At scale 1 with a first gap of 4, the lines start at 12, 36 and 64.
        top += s(20) + (line == 0 ? s(kind.first_gap) : s(8));
    }
    content_width = right + s(8);
    // Adding the scroll offset back makes the height the same at every scroll position.
    content_height = top + vertical_scroll;
    // The moves above do not repaint; this draws the page once for all of them.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void ElementEditorTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

#include "ui/cycle_editor/param_tab.h"

#include "app/application.h"
#include "probing/stored_real_bound.h"
#include "utility/text.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "ui/menus/translation_selection_menu.h"

#include <json/value.h>

#include <algorithm>
#include <climits>

namespace param_tab_detail {

int n(int size) { return DialogLayout::Scaled(size); }

bool is_shown(const CWnd& window) { return window.m_hWnd && (window.GetStyle() & WS_VISIBLE) != 0; }

void show(std::initializer_list<CWnd*> windows, bool shown)
{
    for (CWnd* window : windows)
        if (window->m_hWnd)
            window->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void yes_no(ComboBoxCtrl& combo, CWnd* page, const wchar_t* tooltip)
{
    combo.CreateControl(page);
    combo.AddItem(probing::translate(L"Yes"), utility::variant(0));
    combo.AddItem(probing::translate(L"No"), utility::variant(1));
    combo.SetCurSel(1);
    combo.SetItemTooltip(make_tooltip_json(tooltip, true), 0);
}

void show_id_taken() { show_error_message(probing::translate(L"Invalid id"), probing::translate(L"Param id must be unique")); }

// The box of an id its Output's placeholder could not name; false when the id can be named.
bool refuse_marked_id(const std::string& id)
{
    const std::wstring problem = probing::cnc_definition::custom_cycles::placeholder_id_problem(id);
    if (problem.empty())
        return false;
    show_error_message(probing::translate(L"Invalid id"), problem.substr(0, problem.size() - 1));
    return true;
}

}  // namespace param_tab_detail

ParamTab::ParamTab() : TabDialog(cycle_editor::parameter_page_template, nullptr, true)
{
    title = probing::translate(L"Param");
}

ParamTab::~ParamTab()
{
    option_rows.clear();
    condition_rows.clear();
}

UINT ParamTab::GetTemplateId() const { return cycle_editor::parameter_page_template; }

BEGIN_MESSAGE_MAP(ParamTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &ParamTab::OnPageCommand)
    ON_BN_CLICKED(3526, &ParamTab::OnAddOptionCommand)
    ON_BN_CLICKED(3545, &ParamTab::OnAddConditionCommand)
    ON_BN_CLICKED(3532, &ParamTab::OnAutoIdCommand)
    ON_CBN_SELENDOK(3533, &ParamTab::OnTypeCommand)
    ON_CBN_SELENDOK(3571, &ParamTab::OnDropdownTypeCommand)
    ON_MESSAGE(cycle_editor::WM_DELETE_CONDITION, &ParamTab::OnDeleteConditionMessage)
    ON_MESSAGE(cycle_editor::WM_DELETE_OPTION, &ParamTab::OnDeleteOptionMessage)
    ON_MESSAGE(cycle_editor::WM_ADD_LINKED_VALUE, &ParamTab::OnAddLinkedValueMessage)
    ON_MESSAGE(cycle_editor::WM_DELETE_LINKED_VALUE, &ParamTab::OnDeleteLinkedValueMessage)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL ParamTab::OnInitDialog()
{
    namespace d = param_tab_detail;
    const auto label = [this](WStaticTransparent& l, const wchar_t* caption) { l.CreateControl(caption, 0, this); };
    // The exchanged edits first: the base initialisation exchanges them.
    for (auto [l, e, caption] : {std::tuple{&float_default_label, &float_default_edit, L"Default value"},
                                 std::tuple{&float_min_label, &float_min_edit, L"Float min value"},
                                 std::tuple{&float_max_label, &float_max_edit, L"Float max value"}}) {
        label(*l, caption);
        e->CreateControl(this);
    }
    for (auto [l, e, caption] : {std::tuple{&int_default_label, &int_default_edit, L"Default value"},
                                 std::tuple{&int_min_label, &int_min_edit, L"Int min value"},
                                 std::tuple{&int_max_label, &int_max_edit, L"Int max value"}}) {
        label(*l, caption);
        e->CreateControl(this);
    }
    label(dropdown_float_label, L"Default value");
    dropdown_float_edit.CreateControl(this);
    label(dropdown_int_label, L"Default value");
    dropdown_int_edit.CreateControl(this);
    label(dropdown_string_label, L"Default value");
    dropdown_string_edit.CreateControl(this);
    TabDialog::OnInitDialog();

    headers[0].CreateControl(L"Naming", this);
    label(name_label, L"Name");
    name_edit.CreateControl(this);
    label(id_label, L"ID");
    id_edit.CreateControl(this);
    label(output_label, L"Output");
    output_edit.CreateControl(this);
    label(auto_id_label, L"Auto ID");
    CreateAutoCheckBox(auto_id_box, L"", this);
    label(auto_output_label, L"Auto Output Formatting");
    CreateAutoCheckBox(auto_output_box, L"", this);
    label(info_label, L"Tooltip description");
    info_edit.CreateControl(this);
    label(image_label, L"Image");
    image_edit.CreateControl(this);
    label(common_label, L"Common parameter");
    d::yes_no(common_combo, this, L"Common parameter will overwrite matching parameter with same id in other cycles");
    CreateSeparatorLine(separators[0], this);
    headers[1].CreateControl(L"Display", this);
    label(always_label, L"Always output parameters");
    d::yes_no(always_combo, this, L"Always output parameter and ignore conditions");
    label(only_formatted_label, L"Output only when formatted");
    d::yes_no(only_formatted_combo, this,
              L"Parameter will only be outputted if used in another parameter, moves, manual entry etc.");
    label(all_conditions_label, L"All conditions must be valid");
    d::yes_no(all_conditions_combo, this, L"All conditions must be valid for outputting");
    label(conditions_label, L"Conditions");
    CustomIconMessageButton::CreateIconButton(conditions_button, 1244, true, this, 3545);
    CreateSeparatorLine(separators[1], this);
    headers[2].CreateControl(L"Value", this);
    label(state_label, L"State");
    state_combo.CreateControl(this);
    const wchar_t* states[] = {L"Default", L"Optional", L"Optional Disabled", L"Hidden", L"Hidden Disabled", L"Disabled"};
    for (int i = 0; i < 6; ++i)
        state_combo.AddItem(probing::translate(states[i]), utility::variant(i + 1));
    state_combo.SetCurSel(0);
    label(custom_format_label, L"Custom Value Formatting");
    custom_format_edit.CreateControl(this);
    label(type_label, L"Type");
    type_combo.CreateControl(this, 3533);
    const wchar_t* types[] = {L"Float", L"String", L"Dropdown", L"Int"};
    for (int i = 0; i < 4; ++i)
        type_combo.AddItem(probing::translate(types[i]), utility::variant(i + 1));
    type_combo.SetCurSel(0);
    label(string_label, L"String value");
    string_edit.CreateControl(this);
    label(dropdown_label, L"DropDown");
    CustomIconMessageButton::CreateIconButton(dropdown_button, 1244, true, this, 3526);
    label(dropdown_type_label, L"Dropdown Value Type");
    dropdown_type_combo.CreateControl(this, 3571);
    const wchar_t* value_types[] = {L"Float", L"Int", L"String", L"Vector"};
    for (int i = 0; i < 4; ++i)
        dropdown_type_combo.AddItem(probing::translate(value_types[i]), utility::variant(i + 1));
    dropdown_type_combo.SetCurSel(0);
    CreateSeparatorLine(separators[2], this);
    for (StaticHeader& header : headers)
        header.white_background = true;

    // The Float lines take the Int lines' range (a stored real's bound gives way to the limits);
    // the dropdown's real takes what a stored real may hold.
    float_default_edit.Init(0, INT_MIN, INT_MAX, 4);
    float_min_edit.Init(-99999.9999, INT_MIN, INT_MAX, 4);
    float_max_edit.Init(99999.9999, INT_MIN, INT_MAX, 4);
    constexpr double bound = probing::largest_stored_real;
    dropdown_float_edit.Init(0, -bound, bound, 4);
    int_default_edit.Init(0, INT_MIN, INT_MAX);
    int_min_edit.Init(-100000, INT_MIN, INT_MAX);
    int_max_edit.Init(100000, INT_MIN, INT_MAX);
    dropdown_int_edit.Init(0, INT_MIN, INT_MAX);
    LayoutControls();
    UpdateData(FALSE);
    return TRUE;
}

void ParamTab::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    for (RealEditCtrl* edit : {&float_default_edit, &float_min_edit, &float_max_edit})
        if (edit->m_hWnd)
            DDX_ProcessEditReal(exchange, edit->GetDlgCtrlID(), *edit);
    for (IntEditCtrl* edit : {&int_default_edit, &int_min_edit, &int_max_edit})
        if (edit->m_hWnd)
            DDX_ProcessEditInt(exchange, edit->GetDlgCtrlID(), *edit);
    if (dropdown_float_edit.m_hWnd)
        DDX_ProcessEditReal(exchange, dropdown_float_edit.GetDlgCtrlID(), dropdown_float_edit);
    if (dropdown_int_edit.m_hWnd)
        DDX_ProcessEditInt(exchange, dropdown_int_edit.GetDlgCtrlID(), dropdown_int_edit);
    for (ParamOptionRow& row : option_rows)
        row.DoDataExchange(exchange);
}

LRESULT ParamTab::OnPageCommand(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_value_changed) {
        changed = true;
        if (argument == name_edit.tag && auto_id_box.GetCheck() == BST_CHECKED && !required) {
            MakeIdFromName();
            CheckIdAndOutput();
        } else if (argument == id_edit.tag && !required) {
            CheckIdAndOutput();
        } else if (argument == image_edit.tag) {
            UpdateImagePreview();
        } else if (argument == info_edit.tag) {
            UpdateTooltipPreview();
        }
    } else if (code == toolkit::code_refresh_all) {
        LoadParameter();
    } else if (code == cycle_editor::code_save_parameter) {
        SaveParameter();
    } else if (code == cycle_editor::code_forward_query) {
        QueryParent(cycle_editor::code_parameter_forwarded);
    } else if (code == toolkit::code_right_click) {
        OnInsertText(static_cast<int>(argument));
    } else if (code == toolkit::code_rebuild_rows) {
        FinishRebuild(static_cast<rebuilt_list>(argument));
    }
    return 0;
}

void ParamTab::OnTypeChanged()
{
    namespace d = param_tab_detail;
    const int type = type_combo.GetCurSel() < 0 ? 0 : type_combo.GetSelectedValue().to_int();
    const int value_type = dropdown_type_combo.GetCurSel() < 0 ? 0 : dropdown_type_combo.GetSelectedValue().to_int();
    d::show({&float_default_label, &float_default_edit, &float_min_label, &float_min_edit, &float_max_label,
             &float_max_edit},
            type == 1);
    d::show({&string_label, &string_edit}, type == 2);
    d::show({&dropdown_label, &dropdown_button, &dropdown_type_label, &dropdown_type_combo}, type == 3);
    d::show({&dropdown_float_label, &dropdown_float_edit}, type == 3 && value_type == 1);
    d::show({&dropdown_int_label, &dropdown_int_edit}, type == 3 && (value_type == 2 || value_type == 4));
    d::show({&dropdown_string_label, &dropdown_string_edit}, type == 3 && value_type == 3);
    d::show({&int_default_label, &int_default_edit, &int_min_label, &int_min_edit, &int_max_label, &int_max_edit},
            type == 4);
    for (ParamOptionRow& row : option_rows)
        type == 3 ? row.Show() : row.Hide();
    LayoutControls();
}

void ParamTab::OnAutoIdClicked() { id_edit.EnableWindow(auto_id_box.GetCheck() != BST_CHECKED); }

void ParamTab::MakeIdFromName()
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return;
    const std::string id = utility::to_snake_key(GetWindowTextUtf8(name_edit));
    if (param_tab_detail::refuse_marked_id(id))
        return;
    if (probing::cnc_definition::custom_cycles::check_param_rename(app->edited_cycle(), app->edited_parameters(), id))
        id_edit.SetWindowTextW(utility::to_wstring(id, CP_UTF8).c_str());
    else
        param_tab_detail::show_id_taken();
}

void ParamTab::CheckIdAndOutput()
{
    const ProbingApplication* app = probing_app();
    const std::string id = GetWindowTextUtf8(id_edit);
    if (!app || id.empty() || param_tab_detail::refuse_marked_id(id))
        return;
    if (!probing::cnc_definition::custom_cycles::check_param_rename(app->edited_cycle(), app->edited_parameters(), id)) {
        param_tab_detail::show_id_taken();
        return;
    }
    if (auto_output_box.GetCheck() != BST_CHECKED)
        return;
    std::string output = GetWindowTextUtf8(output_edit);
    const std::string placeholder = "[{" + id + "}]";
    const std::size_t open = output.find("[{");
    if (output.empty()) {
        output = placeholder;
    } else if (open != std::string::npos && output.find("}]") != std::string::npos) {
        const std::size_t last = output.find_last_of("}]");
        output = output.substr(0, open) + placeholder + output.substr(last + 1);
    }
    output_edit.SetWindowTextW(utility::to_wstring(output, CP_UTF8).c_str());
}

void ParamTab::UpdateTooltipPreview()
{
    info_edit.SetTooltip(make_tooltip_json(info_edit.m_hWnd ? info_edit.GetWindowTextW() : std::wstring(), true));
}

void ParamTab::UpdateImagePreview() { cycle_editor::update_picture_preview(image_edit); }

void ParamTab::OnInsertText(int control_id)
{
    if (control_id == output_edit.tag) {
        cycle_editor::insert_parameter_pick(output_edit);
    } else if (control_id == info_edit.tag) {
        std::wstring key;
        if (probing::TranslationSelectionMenu::PickAtCursor(key)) {
            info_edit.SetWindowTextW(key.c_str());
            UpdateTooltipPreview();
        }
    } else if (control_id == image_edit.tag) {
        if (cycle_editor::insert_image_pick(image_edit))
            UpdateImagePreview();
    } else {
        for (ParamConditionRow& row : condition_rows)
            for (TxtEditCtrl* edit : {row.first_edit.get(), row.second_edit.get()})
                if (edit && edit->tag == control_id) {
                    cycle_editor::insert_parameter_pick(*edit);
                    return;
                }
    }
}

void ParamTab::LayoutControls()
{
    namespace d = param_tab_detail;
    if (!separators[2].m_hWnd)
        return;
    const auto n = d::n;
    CRect client;
    GetClientRect(&client);
    const int width = std::max<int>(client.Width(), n(300));
    const int x0 = n(8) - horizontal_scroll;
    const int c = std::min(width - 2 * n(8), 3 * n(300));
    const int label_width = 2 * n(100);
    const int field_x = x0 + label_width + n(2);
    const int field_width = c - label_width - n(4);
    int y = n(4) + n(8) - vertical_scroll;
    const auto header = [&](StaticHeader& h) {
        h.MoveWindow(x0, y, label_width, n(20), FALSE);
        y += n(10) + n(30);
    };
    const auto line = [&](CWnd& label, CWnd& field, int field_w = 0) {
        if (!d::is_shown(field))
            return false;
        label.MoveWindow(x0, y, label_width, n(20), FALSE);
        field.MoveWindow(field_x, y, field_w ? field_w : field_width, n(20), FALSE);
        y += n(20) + n(4);
        return true;
    };
    const auto separator = [&](CStatic& s) {
        y += n(10);
        s.MoveWindow(x0, y, c, 1, FALSE);
        y += 1 + n(10);
    };
    header(headers[0]);
    line(name_label, name_edit);
    line(id_label, id_edit);
    line(output_label, output_edit);
    line(auto_id_label, auto_id_box);
    line(auto_output_label, auto_output_box);
    line(info_label, info_edit);
    line(image_label, image_edit);
    line(common_label, common_combo);
    separator(separators[0]);
    header(headers[1]);
    line(always_label, always_combo);
    line(only_formatted_label, only_formatted_combo);
    line(all_conditions_label, all_conditions_combo);
    line(conditions_label, conditions_button, n(48));
    y += n(8);
    for (ParamConditionRow& row : condition_rows)
        y = row.Layout(CRect(x0, y, x0 + c, y));
    separator(separators[1]);
    header(headers[2]);
    line(state_label, state_combo);
    line(custom_format_label, custom_format_edit);
    line(type_label, type_combo);
    line(float_default_label, float_default_edit);
    line(float_min_label, float_min_edit);
    line(float_max_label, float_max_edit);
    line(int_default_label, int_default_edit);
    line(int_min_label, int_min_edit);
    line(int_max_label, int_max_edit);
    line(string_label, string_edit);
    line(dropdown_label, dropdown_button, n(48));
    line(dropdown_type_label, dropdown_type_combo);
    for (auto [label, field] : {std::pair<CWnd*, CWnd*>{&dropdown_float_label, &dropdown_float_edit},
                                {&dropdown_int_label, &dropdown_int_edit},
                                {&dropdown_string_label, &dropdown_string_edit}})
        if (line(*label, *field))
            y += n(8);
    if (d::is_shown(dropdown_button))
        for (ParamOptionRow& row : option_rows)
            y = row.Layout(CRect(x0, y, x0 + c, y));
    separator(separators[2]);
    content_width = width;
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void ParamTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

#include "ui/cycle_editor/cycle_base_settings_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/expression_check.h"
#include "ui/cycle_builder/cycle_strategies.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <vector>

namespace cycle_base_settings_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

struct switch_spec {
    const wchar_t* caption;
    const char* member;
    bool yes_at_first;
    const wchar_t* tooltip;
};

// In the order they are saved; shown in the order of `shown_switches`.
constexpr switch_spec switches[] = {
    {L"Feature To Feature", "feature", true, nullptr},
    {L"Active cycle", "active", false, L"cycle_base_settings_active"},
    {L"MeasurementResult", "show_meas_results_", true, L"cycle_base_settings_feature_meas_result"},
    {L"Probe on/off", "show_probe_on_off", true, L"cycle_base_settings_feature_probe"},
    {L"If/Then Conditions", "use_validation", true, L"cycle_base_settings_feature_conditions"},
    {L"Tool list", "use_toollist", true, L"cycle_base_settings_feature_toollist"},
    {L"Auto Tooloffset", "auto_tool_offset", false, L"cycle_base_settings_feature_auto_offset"},
};
constexpr int shown_switches[] = {CycleBaseSettingsTab::active, CycleBaseSettingsTab::feature,
                                  CycleBaseSettingsTab::meas_results, CycleBaseSettingsTab::probe_on_off,
                                  CycleBaseSettingsTab::use_validation, CycleBaseSettingsTab::use_toollist,
                                  CycleBaseSettingsTab::auto_tool_offset};
constexpr int yes_value = 1, no_value = 2;
constexpr std::size_t icon_count = 17;

int scaled(int n)
{
    return DialogLayout::Scaled(n);
}

bool is_shown(const CWnd& window)
{
    return window.m_hWnd && (window.GetStyle() & WS_VISIBLE) != 0;
}

Json::Value edited_cycle()
{
    return probing_app() ? probing_app()->edited_cycle() : Json::Value();
}

Json::Value builder_definition()
{
    return probing_app() ? probing_app()->builder_definition() : Json::Value();
}

bool is_custom_geometry(const Json::Value& cycle)
{
    return cycle.isObject() && cycle["strategy"].isString() && cycle["strategy"].asString() == "custom_geometry";
}

// The member's text into the edit; a missing or non-text member empties it and shows its box.
void fill(TxtEditCtrl& edit, const Json::Value& value, const wchar_t* shown_name)
{
    if (value.isString()) {
        edit.SetWindowTextW(utility::to_wstring(value.asString(), CP_UTF8).c_str());
        return;
    }
    edit.SetWindowTextW(L"");
    show_error_message(probing::translate(L"Missing Config Data"), shown_name);
}

const Json::Value& member(const Json::Value& object, const char* key)
{
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

void show_id_taken()
{
    show_error_message(probing::translate(L"Invalid id"), probing::translate(L"Cycle id must be unique"));
}

}  // namespace cycle_base_settings_tab_detail

CycleBaseSettingsTab::CycleBaseSettingsTab() : TabDialog(cycle_editor::settings_template, nullptr, true)
{
    title = probing::translate(L"Settings");
    changed = true;
}

CycleBaseSettingsTab::~CycleBaseSettingsTab()
{
    std::vector<CWnd*> windows = {&auto_id_box, &name_label, &id_label, &description_label, &image_label, &icon_label,
                                  &output_start_label, &output_end_label, &scrap_label, &remachining_label,
                                  &within_label, &name_edit, &id_edit, &description_edit, &image_edit,
                                  &output_start_edit, &output_end_edit, &scrap_edit, &remachining_edit, &within_edit,
                                  &icon_list};
    for (std::size_t i = 0; i < switch_count; ++i) {
        windows.push_back(&switch_labels[i]);
        windows.push_back(&switch_lists[i]);
    }
    for (std::size_t i = 0; i < headers.size(); ++i) {
        windows.push_back(&headers[i]);
        windows.push_back(&separators[i]);
    }
    for (CWnd* window : windows)
        if (window->m_hWnd)
            window->DestroyWindow();
}

UINT CycleBaseSettingsTab::GetTemplateId() const
{
    return cycle_editor::settings_template;
}

BEGIN_MESSAGE_MAP(CycleBaseSettingsTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CycleBaseSettingsTab::OnPageMessage)
    ON_BN_CLICKED(3532, &CycleBaseSettingsTab::OnAutoIdCommand)
END_MESSAGE_MAP()

BOOL CycleBaseSettingsTab::OnInitDialog()
{
    namespace d = cycle_base_settings_tab_detail;
    TabDialog::OnInitDialog();
    const auto text_line = [this](WStaticTransparent& label, const wchar_t* caption, TxtEditCtrl& edit,
                                  const wchar_t* tooltip) {
        label.CreateControl(caption, 0, this);
        edit.CreateControl(this);
        if (tooltip)
            edit.SetTooltip(make_tooltip_json(tooltip, true));
    };
    headers[0].CreateControl(L"Naming", this);
    text_line(name_label, L"Name", name_edit, L"cycle_base_settings_name");
    text_line(description_label, L"Description", description_edit, L"cycle_base_settings_description");
    text_line(image_label, L"Display Image", image_edit, L"cycle_base_settings_image");
    icon_label.CreateControl(L"Icon", 0, this);
    icon_list.CreateControl(this);
    CreateAutoCheckBox(auto_id_box, L"Auto ID", this);
    text_line(id_label, L"ID", id_edit, nullptr);
    text_line(output_start_label, L"Output Start", output_start_edit, L"cycle_base_settings_output_start");
    text_line(output_end_label, L"Output End", output_end_edit, L"cycle_base_settings_output_end");
    CreateSeparatorLine(separators[0], this);
    headers[1].CreateControl(L"Cycle options", this);
    for (const int i : d::shown_switches) {
        switch_labels[i].CreateControl(d::switches[i].caption, 0, this);
        switch_lists[i].CreateControl(this);
    }
    CreateSeparatorLine(separators[1], this);
    headers[2].CreateControl(L"Validation", this);
    text_line(scrap_label, L"Scrap", scrap_edit, nullptr);
    text_line(remachining_label, L"Re-Machining", remachining_edit, nullptr);
    text_line(within_label, L"Within tolerance", within_edit, nullptr);
    CreateSeparatorLine(separators[2], this);

    for (std::size_t i = 0; i < d::icon_count; ++i) {
        const auto& item = cycle_builder::cycle_strategies()[i];
        icon_list.AddItem(probing::translate(item.text), utility::variant(utility::to_wstring(item.key, CP_UTF8)));
    }
    icon_list.SetCurSel(0);
    for (std::size_t i = 0; i < switch_count; ++i) {
        ComboBoxCtrl& list = switch_lists[i];
        list.AddItem(probing::translate(L"Yes"), utility::variant(d::yes_value));
        list.AddItem(probing::translate(L"No"), utility::variant(d::no_value));
        list.SetCurSel(d::switches[i].yes_at_first ? 0 : 1);
        if (d::switches[i].tooltip)
            list.SetItemTooltip(make_tooltip_json(d::switches[i].tooltip, true), 0);
    }
    icon_label.ShowWindow(SW_HIDE);
    icon_list.ShowWindow(SW_HIDE);
    switch_labels[feature].ShowWindow(SW_HIDE);
    switch_lists[feature].ShowWindow(SW_HIDE);
    for (StaticHeader& header : headers)
        header.white_background = true;
    LayoutControls();
    return TRUE;
}

LRESULT CycleBaseSettingsTab::OnPageMessage(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_value_changed) {
        if (argument == name_edit.tag && auto_id_box.GetCheck() == BST_CHECKED) {
            MakeIdFromName();
            CheckId();
        } else if (argument == id_edit.tag) {
            CheckId();
        } else {
            SaveCycle();
        }
    } else if (code == toolkit::code_refresh_all) {
        LoadCycle();
    } else if (code == cycle_editor::code_save_page) {
        return SaveCycle() ? 0 : cycle_editor::code_save_refused;
    } else if (code == toolkit::code_right_click) {
        OnInsertText(static_cast<int>(argument));
    }
    return 0;
}

void CycleBaseSettingsTab::LoadCycle()
{
    namespace d = cycle_base_settings_tab_detail;
    const Json::Value cycle = d::edited_cycle();
    d::fill(name_edit, d::member(cycle, "name"), L"[name]");
    d::fill(description_edit, d::member(cycle, "description"), L"[description]");
    d::fill(image_edit, d::member(cycle, "image"), L"[image]");
    const bool custom_geometry = d::is_custom_geometry(cycle);
    icon_label.ShowWindow(custom_geometry ? SW_SHOW : SW_HIDE);
    icon_list.ShowWindow(custom_geometry ? SW_SHOW : SW_HIDE);
    const Json::Value& icon = d::member(cycle, "icon");
    if (custom_geometry && icon.isString() && !icon.asString().empty())
        icon_list.SelectValue(utility::variant(utility::to_wstring(icon.asString(), CP_UTF8)));
    d::fill(id_edit, d::member(cycle, "id"), L"[id]");
    d::fill(output_start_edit, d::member(cycle, "outputStart"), L"[outputStart]");
    d::fill(output_end_edit, d::member(cycle, "outputEnd"), L"[outputEnd]");
    for (std::size_t i = 0; i < switch_count; ++i) {
        const Json::Value& value = d::member(cycle, d::switches[i].member);
        switch_lists[i].SetCurSel(value.isBool() && value.asBool() ? 0 : 1);
    }
    const Json::Value& validation = d::member(cycle, "validation");
    d::fill(scrap_edit, d::member(validation, "validation_scrap"), L"[validation][validation_scrap]");
    d::fill(remachining_edit, d::member(validation, "validation_remachining"),
            L"[validation][validation_remachining]");
    d::fill(within_edit, d::member(validation, "validation_within"), L"[validation][validation_within]");
    UpdateImagePreview();
    LayoutControls();
}

bool CycleBaseSettingsTab::SaveCycle()
{
    namespace d = cycle_base_settings_tab_detail;
    ProbingApplication* app = probing_app();
    Json::Value cycle = d::edited_cycle();
    if (!app || !cycle.isObject())
        return true;
    const std::string id = GetWindowTextUtf8(id_edit);
    if (!d::custom::check_cycle_rename(d::builder_definition(), cycle, id)) {
        d::show_id_taken();
        return false;
    }
    cycle["name"] = GetWindowTextUtf8(name_edit);
    cycle["id"] = id;
    cycle["description"] = GetWindowTextUtf8(description_edit);
    const std::string image = GetWindowTextUtf8(image_edit);
    if (!cycle["image"].isString() || cycle["image"].asString() != image)
        UpdateImagePreview();
    cycle["image"] = image;
    cycle["icon"] = "";
    if (d::is_custom_geometry(cycle) && icon_list.GetCurSel() >= 0)
        cycle["icon"] = utility::to_utf8(icon_list.GetSelectedValue().to_wstring());
    cycle["outputStart"] = GetWindowTextUtf8(output_start_edit);
    cycle["outputEnd"] = GetWindowTextUtf8(output_end_edit);
    for (std::size_t i = 0; i < switch_count; ++i) {
        const int value = switch_lists[i].GetCurSel() < 0 ? 0 : switch_lists[i].GetSelectedValue().to_int();
        if (value == d::yes_value || value == d::no_value)
            cycle[d::switches[i].member] = value == d::yes_value;
    }
    std::wstring errors;
    const struct {
        TxtEditCtrl& edit;
        const char* key;
        const wchar_t* error;
    } validations[] = {{scrap_edit, "validation_scrap", L"Invalid scrap input \n"},
                       {remachining_edit, "validation_remachining", L"Invalid remaching input \n"},
                       {within_edit, "validation_within", L"Invalid remaching input \n"}};
    if (!cycle["validation"].isObject())
        cycle["validation"] = Json::Value(Json::objectValue);
    for (const auto& v : validations) {
        if (!d::is_shown(v.edit))
            continue;
        const std::string text = GetWindowTextUtf8(v.edit);
        if (!d::custom::check_bracketed_expressions(text))
            errors += v.error;
        cycle["validation"][v.key] = text;
    }
    if (!errors.empty()) {
        show_error_message(probing::translate(L"Invalid input options"), errors);
        return false;
    }
    app->set_edited_cycle(cycle);
    return true;
}

void CycleBaseSettingsTab::OnAutoIdClicked()
{
    id_edit.EnableWindow(auto_id_box.GetCheck() != BST_CHECKED);
}

void CycleBaseSettingsTab::MakeIdFromName()
{
    namespace d = cycle_base_settings_tab_detail;
    const std::string id = utility::to_snake_key(GetWindowTextUtf8(name_edit));
    if (d::custom::check_cycle_rename(d::builder_definition(), d::edited_cycle(), id))
        id_edit.SetWindowTextW(utility::to_wstring(id, CP_UTF8).c_str());
    else
        d::show_id_taken();
}

void CycleBaseSettingsTab::CheckId()
{
    namespace d = cycle_base_settings_tab_detail;
    const std::string id = GetWindowTextUtf8(id_edit);
    if (!id.empty() && !d::custom::check_cycle_rename(d::builder_definition(), d::edited_cycle(), id))
        d::show_id_taken();
}

void CycleBaseSettingsTab::OnInsertText(int control_id)
{
    if (control_id == image_edit.tag) {
        if (cycle_editor::insert_image_pick(image_edit))
            UpdateImagePreview();
        return;
    }
    for (TxtEditCtrl* edit : {&scrap_edit, &remachining_edit, &within_edit})
        if (edit->tag == control_id)
            cycle_editor::insert_parameter_pick(*edit);
}

void CycleBaseSettingsTab::UpdateImagePreview()
{
    cycle_editor::update_picture_preview(image_edit);
}

void CycleBaseSettingsTab::LayoutControls()
{
    namespace d = cycle_base_settings_tab_detail;
    if (!separators[2].m_hWnd)
        return;
    const auto n = d::scaled;
    CRect client;
    GetClientRect(&client);
    const int width = std::max<int>(client.Width(), n(300));
    const int x0 = n(8) - horizontal_scroll;
    const int c = std::min(width - n(8) - x0, 3 * n(300));
    const int label_width = 2 * n(100);
    const int field_x = x0 + label_width + n(2);
    const int field_width = c - 2 * n(2) - label_width;
    int y = n(4) + n(8) - vertical_scroll;
    const auto header = [&](StaticHeader& h, int after) {
        h.MoveWindow(x0, y, label_width, n(20), FALSE);
        y += after;
    };
    const auto line = [&](CWnd& label, CWnd& field, int height) {
        if (!d::is_shown(field))
            return;
        label.MoveWindow(x0, y, label_width, n(20), FALSE);
        field.MoveWindow(field_x, y, field_width, height, FALSE);
        if (&field == &id_edit)
            auto_id_box.MoveWindow(x0 + n(110), y, label_width - n(110), n(20), FALSE);
        y += height + n(4);
    };
    const auto separator = [&](CStatic& s) {
        y += n(10);
        s.MoveWindow(x0, y, c, 1, FALSE);
        y += n(10);
    };
    header(headers[0], n(10) + n(30));
    line(name_label, name_edit, n(20));
    line(id_label, id_edit, n(20));
    line(description_label, description_edit, 2 * n(20));
    line(image_label, image_edit, n(20));
    line(icon_label, icon_list, n(20));
    line(output_start_label, output_start_edit, n(20));
    line(output_end_label, output_end_edit, n(20));
    separator(separators[0]);
    header(headers[1], n(10) + n(30));
    for (const int i : d::shown_switches)
        line(switch_labels[i], switch_lists[i], n(20));
    separator(separators[1]);
    header(headers[2], n(20) + n(10));
    line(scrap_label, scrap_edit, n(20));
    line(remachining_label, remachining_edit, n(20));
    line(within_label, within_edit, n(20));
    separator(separators[2]);
    content_width = width;
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CycleBaseSettingsTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

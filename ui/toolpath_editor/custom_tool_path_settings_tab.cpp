#include "ui/toolpath_editor/custom_tool_path_settings_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/geometry_picks.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/edited_cycle.h"
#include "ui/menus/generic_data_selection_menu.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

namespace custom_tool_path_settings_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
namespace te = toolpath_editor;

const card_list_rows geo_to_param_rows{
    "geometry_link_geo_to_param", te::add_geo_to_param_button, te::reorder_geo_to_param_button,
    {te::WM_DELETE_GEO_TO_PARAM, te::WM_EDIT_GEO_TO_PARAM, te::WM_COPY_GEO_TO_PARAM, te::WM_GEO_TO_PARAM_UP,
     te::WM_GEO_TO_PARAM_DOWN},
    te::WM_GEO_TO_PARAM_REORDERED,
    {{L"Geometry ID", "geometry_id"}, {L"Geometry Value", "geometry_value"}, {L"Parameter ID", "parameter"}},
    {{{"Geometry ID", "geometry_id"}, {"Geometry Value", "geometry_value"}, {"Parameter", "parameter"}}},
    false, &custom::find_geo_to_param_link, &custom::remove_geo_to_param_link, &custom::move_geo_to_param_link,
    &custom::reorder_geo_to_param_links};

const card_list_rows param_to_geo_rows{
    "geometry_link_param_to_geo", te::add_param_to_geo_button, te::reorder_param_to_geo_button,
    {te::WM_DELETE_PARAM_TO_GEO, te::WM_EDIT_PARAM_TO_GEO, te::WM_COPY_PARAM_TO_GEO, te::WM_PARAM_TO_GEO_UP,
     te::WM_PARAM_TO_GEO_DOWN},
    te::WM_PARAM_TO_GEO_REORDERED,
    {{L"Geometry ID", "geometry_id"}, {L"Geometry Value", "geometry_value"}, {L"Parameter ID", "parameter"}},
    {{{"Geometry ID", "geometry_id"}, {"Geometry Value", "geometry_value"}, {"Parameter", "parameter"}}},
    false, &custom::find_param_to_geo_link, &custom::remove_param_to_geo_link, &custom::move_param_to_geo_link,
    &custom::reorder_param_to_geo_links};

const card_list_rows selection_rows{
    "geometry_selection", te::add_selection_button, te::reorder_selection_button,
    {te::WM_DELETE_SELECTION, te::WM_EDIT_SELECTION, te::WM_COPY_SELECTION, te::WM_SELECTION_UP,
     te::WM_SELECTION_DOWN},
    te::WM_SELECTION_REORDERED,
    {{L"Geometry ID", "geometry_id"}, {L"geometry_type", "geometry_type"}},
    {{{"Geometry ID", "geometry_id"}, {"Geometry Type", "geometry_type"}, {"", nullptr}}},
    false, &custom::find_geometry_selection, &custom::remove_geometry_selection, &custom::move_geometry_selection,
    &custom::reorder_geometry_selections};

const card_list_rows on_selection_rows{
    "on_selection", te::add_on_selection_button, te::reorder_on_selection_button,
    {te::WM_DELETE_ON_SELECTION, te::WM_EDIT_ON_SELECTION, te::WM_COPY_ON_SELECTION, te::WM_ON_SELECTION_UP,
     te::WM_ON_SELECTION_DOWN},
    te::WM_ON_SELECTION_REORDERED,
    {{L"Parameter", "parameter"}, {L"Value", "value"}},
    {{{"Parameter ID", "parameter"}, {"Value", "value"}, {"", nullptr}}},
    true, &custom::find_on_selection_rule, &custom::remove_on_selection_rule, &custom::move_on_selection_rule,
    &custom::reorder_on_selection_rules};

// The plane policy keys with their shown texts; "match_dynamic" is not offered.
constexpr std::pair<const wchar_t*, const wchar_t*> plane_policies[] = {
    {L"match_any", L"Match Any"},         {L"match_geometry", L"Match Geometry"}, {L"match_direction", L"Match Direction"},
    {L"match_parallel", L"Match Parallel"}, {L"match_exact", L"Match Exact"},     {L"match_core", L"Match Core"}};

template <class Panel, void (Panel::*load)(const Json::Value&)>
std::function<void(const Json::Value&)> opener(Panel& panel)
{
    return [&panel](const Json::Value& element) {
        (panel.*load)(element);
        panel.ShowWindow(SW_SHOW);
    };
}

}  // namespace custom_tool_path_settings_tab_detail

CustomToolPathSettingsTab::CustomToolPathSettingsTab()
    : TabDialog(toolpath_editor::settings_page_template, nullptr, true),
      geo_to_param(custom_tool_path_settings_tab_detail::geo_to_param_rows,
                   custom_tool_path_settings_tab_detail::opener<CustomToolpathGeometryLinkGeoToParamPanel,
                                                                &CustomToolpathGeometryLinkGeoToParamPanel::LoadLink>(
                       geo_to_param_panel)),
      param_to_geo(custom_tool_path_settings_tab_detail::param_to_geo_rows,
                   custom_tool_path_settings_tab_detail::opener<CustomToolpathGeometryLinkParamToGeoPanel,
                                                                &CustomToolpathGeometryLinkParamToGeoPanel::LoadLink>(
                       param_to_geo_panel)),
      selection(custom_tool_path_settings_tab_detail::selection_rows,
                custom_tool_path_settings_tab_detail::opener<CustomToolpathGeometrySelectionPanel,
                                                             &CustomToolpathGeometrySelectionPanel::LoadSelection>(
                    selection_panel)),
      on_selection(custom_tool_path_settings_tab_detail::on_selection_rows,
                   custom_tool_path_settings_tab_detail::opener<CustomToolpathOnSelectionPanel,
                                                                &CustomToolpathOnSelectionPanel::LoadOnSelection>(
                       on_selection_panel))
{
    title = probing::translate(L"Custom Toolpath Settings");
}

CustomToolPathSettingsTab::~CustomToolPathSettingsTab()
{
    for (CardListSection* list : {&geo_to_param, &param_to_geo, &selection, &on_selection})
        list->Clear();
    for (CDialog* modal : {static_cast<CDialog*>(&reorder_modal), static_cast<CDialog*>(&on_selection_panel),
                           static_cast<CDialog*>(&selection_panel), static_cast<CDialog*>(&param_to_geo_panel),
                           static_cast<CDialog*>(&geo_to_param_panel)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
    for (CStatic& line : separators)
        if (line.m_hWnd)
            line.DestroyWindow();
    for (CWnd* control : std::initializer_list<CWnd*>{&plane_policy_list, &alignment_edit, &display_edit,
                                                      &alignment_label, &plane_policy_label, &display_label,
                                                      &alignment_header, &display_header})
        if (control->m_hWnd)
            control->DestroyWindow();
    for (CardListSection* list : {&geo_to_param, &param_to_geo, &selection, &on_selection})
        for (CWnd* control : std::initializer_list<CWnd*>{&list->title, &list->add_button, &list->reorder_button})
            if (control->m_hWnd)
                control->DestroyWindow();
}

UINT CustomToolPathSettingsTab::GetTemplateId() const { return toolpath_editor::settings_page_template; }

namespace te = toolpath_editor;

BEGIN_MESSAGE_MAP(CustomToolPathSettingsTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomToolPathSettingsTab::OnPageMessage)
    ON_BN_CLICKED(te::add_geo_to_param_button, &CustomToolPathSettingsTab::OnAddGeoToParam)
    ON_BN_CLICKED(te::reorder_geo_to_param_button, &CustomToolPathSettingsTab::OnReorderGeoToParam)
    ON_MESSAGE(te::WM_DELETE_GEO_TO_PARAM, &CustomToolPathSettingsTab::OnDeleteGeoToParam)
    ON_MESSAGE(te::WM_EDIT_GEO_TO_PARAM, &CustomToolPathSettingsTab::OnEditGeoToParam)
    ON_MESSAGE(te::WM_COPY_GEO_TO_PARAM, &CustomToolPathSettingsTab::OnDuplicateGeoToParam)
    ON_MESSAGE(te::WM_GEO_TO_PARAM_UP, &CustomToolPathSettingsTab::OnMoveUpGeoToParam)
    ON_MESSAGE(te::WM_GEO_TO_PARAM_DOWN, &CustomToolPathSettingsTab::OnMoveDownGeoToParam)
    ON_MESSAGE(te::WM_GEO_TO_PARAM_REORDERED, &CustomToolPathSettingsTab::OnReorderedGeoToParam)
    ON_BN_CLICKED(te::add_param_to_geo_button, &CustomToolPathSettingsTab::OnAddParamToGeo)
    ON_BN_CLICKED(te::reorder_param_to_geo_button, &CustomToolPathSettingsTab::OnReorderParamToGeo)
    ON_MESSAGE(te::WM_DELETE_PARAM_TO_GEO, &CustomToolPathSettingsTab::OnDeleteParamToGeo)
    ON_MESSAGE(te::WM_EDIT_PARAM_TO_GEO, &CustomToolPathSettingsTab::OnEditParamToGeo)
    ON_MESSAGE(te::WM_COPY_PARAM_TO_GEO, &CustomToolPathSettingsTab::OnDuplicateParamToGeo)
    ON_MESSAGE(te::WM_PARAM_TO_GEO_UP, &CustomToolPathSettingsTab::OnMoveUpParamToGeo)
    ON_MESSAGE(te::WM_PARAM_TO_GEO_DOWN, &CustomToolPathSettingsTab::OnMoveDownParamToGeo)
    ON_MESSAGE(te::WM_PARAM_TO_GEO_REORDERED, &CustomToolPathSettingsTab::OnReorderedParamToGeo)
    ON_BN_CLICKED(te::add_selection_button, &CustomToolPathSettingsTab::OnAddGeometrySelection)
    ON_BN_CLICKED(te::reorder_selection_button, &CustomToolPathSettingsTab::OnReorderGeometrySelection)
    ON_MESSAGE(te::WM_DELETE_SELECTION, &CustomToolPathSettingsTab::OnDeleteGeometrySelection)
    ON_MESSAGE(te::WM_EDIT_SELECTION, &CustomToolPathSettingsTab::OnEditGeometrySelection)
    ON_MESSAGE(te::WM_COPY_SELECTION, &CustomToolPathSettingsTab::OnDuplicateGeometrySelection)
    ON_MESSAGE(te::WM_SELECTION_UP, &CustomToolPathSettingsTab::OnMoveUpGeometrySelection)
    ON_MESSAGE(te::WM_SELECTION_DOWN, &CustomToolPathSettingsTab::OnMoveDownGeometrySelection)
    ON_MESSAGE(te::WM_SELECTION_REORDERED, &CustomToolPathSettingsTab::OnReorderedGeometrySelection)
    ON_BN_CLICKED(te::add_on_selection_button, &CustomToolPathSettingsTab::OnAddOnSelection)
    ON_BN_CLICKED(te::reorder_on_selection_button, &CustomToolPathSettingsTab::OnReorderOnSelection)
    ON_MESSAGE(te::WM_DELETE_ON_SELECTION, &CustomToolPathSettingsTab::OnDeleteOnSelection)
    ON_MESSAGE(te::WM_EDIT_ON_SELECTION, &CustomToolPathSettingsTab::OnEditOnSelection)
    ON_MESSAGE(te::WM_COPY_ON_SELECTION, &CustomToolPathSettingsTab::OnDuplicateOnSelection)
    ON_MESSAGE(te::WM_ON_SELECTION_UP, &CustomToolPathSettingsTab::OnMoveUpOnSelection)
    ON_MESSAGE(te::WM_ON_SELECTION_DOWN, &CustomToolPathSettingsTab::OnMoveDownOnSelection)
    ON_MESSAGE(te::WM_ON_SELECTION_REORDERED, &CustomToolPathSettingsTab::OnReorderedOnSelection)
    ON_CBN_SELENDOK(te::plane_policy_list_id, &CustomToolPathSettingsTab::OnPlanePolicyCommand)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CustomToolPathSettingsTab::OnInitDialog()
{
    namespace d = custom_tool_path_settings_tab_detail;
    TabDialog::OnInitDialog();
    geo_to_param.CreateHeader(*this, L"Add link between geometry and parameter");
    param_to_geo.CreateHeader(*this, L"Add link between parameter and geometry");
    selection.CreateHeader(*this, L"Geometry Selection");
    on_selection.CreateHeader(*this, L"On Selection");
    alignment_header.CreateControl(L"Alignment Settings", this);
    alignment_header.white_background = true;
    alignment_label.CreateControl(L"Geometry Alignment ", 0, this);
    alignment_edit.CreateControl(this, te::alignment_edit_id);
    plane_policy_label.CreateControl(L"Plane Policy", 0, this);
    plane_policy_list.CreateControl(this, te::plane_policy_list_id);
    for (const auto& [key, shown] : d::plane_policies)
        plane_policy_list.AddItem(probing::translate(shown), utility::variant(std::wstring(key)));
    plane_policy_list.SetCurSel(0);
    display_header.CreateControl(L"Display Settings", this);
    display_header.white_background = true;
    display_label.CreateControl(L"Toolpath display infomation", 0, this);
    display_edit.CreateControl(this, te::toolpath_info_edit_id);
    geo_to_param_panel.Create(te::geo_to_param_panel_template, this);
    param_to_geo_panel.Create(te::param_to_geo_panel_template, this);
    selection_panel.Create(te::selection_panel_template, this);
    on_selection_panel.Create(te::on_selection_panel_template, this);
    for (CDialog* panel : {static_cast<CDialog*>(&geo_to_param_panel), static_cast<CDialog*>(&param_to_geo_panel),
                           static_cast<CDialog*>(&selection_panel), static_cast<CDialog*>(&on_selection_panel)})
        panel->ShowWindow(SW_HIDE);
    reorder_modal.Create(ReorderListModal::template_id, this);
    reorder_modal.result_receiver = m_hWnd;
    reorder_modal.ShowWindow(SW_HIDE);
    for (CStatic& line : separators)
        CreateSeparatorLine(line, this);
    Layout();
    return TRUE;
}

LRESULT CustomToolPathSettingsTab::OnPageMessage(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_refresh_all) {
        LoadValues();
        BuildLists();
    } else if (code == toolkit::code_page_shown_other) {
        BuildLists();
    } else if (code == cycle_editor::code_clear_page) {
        for (CardListSection* list : {&geo_to_param, &param_to_geo, &selection, &on_selection})
            list->Clear();
    } else if (code == toolkit::code_value_changed) {
        if (static_cast<int>(argument) == te::alignment_edit_id)
            StoreAlignment();
        else if (static_cast<int>(argument) == te::toolpath_info_edit_id)
            StoreToolpathInfo();
    } else if (code == toolkit::code_right_click) {
        InsertDataAtCaret(static_cast<int>(argument));
    }
    return 0;
}

void CustomToolPathSettingsTab::LoadValues()
{
    namespace custom = custom_tool_path_settings_tab_detail::custom;
    const Json::Value cycle = cycle_editor::edited_cycle();
    alignment_edit.SetWindowTextW(L"");
    plane_policy_list.SetCurSel(0);
    if (cycle.isNull())
        return;
    const Json::Value& plane = custom::member(cycle, "tool_plane");
    alignment_edit.SetWindowTextW(custom::member_wide_text(plane, "alignment").c_str());
    if (custom::member_is_text(plane, "plane_policy") && !custom::member_text(plane, "plane_policy").empty())
        plane_policy_list.SelectValue(utility::variant(custom::member_wide_text(plane, "plane_policy")));
    display_edit.SetWindowTextW(custom::member_wide_text(cycle, "toolpath_info").c_str());
}

void CustomToolPathSettingsTab::BuildLists()
{
    for (CardListSection* list : {&geo_to_param, &param_to_geo, &selection, &on_selection})
        list->Build(*this);
    Layout();
    UpdateData(FALSE);
    QueryParent(toolkit::code_extent_changed);
}

void CustomToolPathSettingsTab::store_tool_plane(const char* key, const std::string& text)
{
    Json::Value cycle = cycle_editor::edited_cycle();
    if (!cycle.isObject())
        return;
    if (!cycle["tool_plane"].isObject())
        cycle["tool_plane"] = Json::Value(Json::objectValue);
    cycle["tool_plane"][key] = text;
    cycle_editor::store_edited_cycle(cycle);
}

void CustomToolPathSettingsTab::StoreAlignment() { store_tool_plane("alignment", GetWindowTextUtf8(alignment_edit)); }

void CustomToolPathSettingsTab::StoreToolpathInfo()
{
    Json::Value cycle = cycle_editor::edited_cycle();
    if (!cycle.isObject())
        return;
    cycle["toolpath_info"] = GetWindowTextUtf8(display_edit);
    cycle_editor::store_edited_cycle(cycle);
}

void CustomToolPathSettingsTab::OnPlanePolicySelected()
{
    if (plane_policy_list.GetCurSel() >= 0)
        store_tool_plane("plane_policy", utility::to_utf8(plane_policy_list.GetSelectedValue().to_wstring()));
}

void CustomToolPathSettingsTab::InsertDataAtCaret(int control_id)
{
    namespace custom = custom_tool_path_settings_tab_detail::custom;
    TxtEditCtrl* edit = control_id == te::alignment_edit_id         ? &alignment_edit
                        : control_id == te::toolpath_info_edit_id ? &display_edit
                                                                   : nullptr;
    if (!edit)
        return;
    int start = 0, end = 0;
    edit->GetSel(start, end);
    const Json::Value cycle = cycle_editor::edited_cycle();
    const std::vector<custom::pick_item> items =
        edit == &alignment_edit ? custom::geometry_selection_ids(cycle) : custom::geometry_value_descriptions(cycle);
    std::wstring value;
    if (!probing::GenericDataSelectionMenu::PickAtCursor(value, items))
        return;
    edit->SetSel(start, end);
    edit->SendMessage(EM_SCROLLCARET);
    edit->ReplaceSel((edit == &alignment_edit ? value : L"{" + value + L"}").c_str(), FALSE);
}

void CustomToolPathSettingsTab::deleted(CardListSection& list, WPARAM control_id, LPARAM num_id)
{
    list.Delete(static_cast<int>(control_id), static_cast<int>(num_id));
    Layout();
    UpdateData(FALSE);
    QueryParent(toolkit::code_extent_changed);
}

void CustomToolPathSettingsTab::moved(CardListSection& list, WPARAM control_id, LPARAM num_id, bool up)
{
    if (list.Move(static_cast<int>(control_id), static_cast<int>(num_id), up))
        Layout();
}

void CustomToolPathSettingsTab::reordered(CardListSection& list)
{
    if (list.ReorderDone(reorder_modal))
        Layout();
}

LRESULT CustomToolPathSettingsTab::OnDeleteGeoToParam(WPARAM control_id, LPARAM num_id)
{
    deleted(geo_to_param, control_id, num_id);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnEditGeoToParam(WPARAM, LPARAM num_id)
{
    geo_to_param.Edit(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnDuplicateGeoToParam(WPARAM, LPARAM num_id)
{
    geo_to_param.Duplicate(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveUpGeoToParam(WPARAM control_id, LPARAM num_id)
{
    moved(geo_to_param, control_id, num_id, true);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveDownGeoToParam(WPARAM control_id, LPARAM num_id)
{
    moved(geo_to_param, control_id, num_id, false);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnReorderedGeoToParam(WPARAM, LPARAM)
{
    reordered(geo_to_param);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnDeleteParamToGeo(WPARAM control_id, LPARAM num_id)
{
    deleted(param_to_geo, control_id, num_id);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnEditParamToGeo(WPARAM, LPARAM num_id)
{
    param_to_geo.Edit(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnDuplicateParamToGeo(WPARAM, LPARAM num_id)
{
    param_to_geo.Duplicate(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveUpParamToGeo(WPARAM control_id, LPARAM num_id)
{
    moved(param_to_geo, control_id, num_id, true);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveDownParamToGeo(WPARAM control_id, LPARAM num_id)
{
    moved(param_to_geo, control_id, num_id, false);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnReorderedParamToGeo(WPARAM, LPARAM)
{
    reordered(param_to_geo);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnDeleteGeometrySelection(WPARAM control_id, LPARAM num_id)
{
    deleted(selection, control_id, num_id);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnEditGeometrySelection(WPARAM, LPARAM num_id)
{
    selection.Edit(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnDuplicateGeometrySelection(WPARAM, LPARAM num_id)
{
    selection.Duplicate(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveUpGeometrySelection(WPARAM control_id, LPARAM num_id)
{
    moved(selection, control_id, num_id, true);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveDownGeometrySelection(WPARAM control_id, LPARAM num_id)
{
    moved(selection, control_id, num_id, false);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnReorderedGeometrySelection(WPARAM, LPARAM)
{
    reordered(selection);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnDeleteOnSelection(WPARAM control_id, LPARAM num_id)
{
    deleted(on_selection, control_id, num_id);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnEditOnSelection(WPARAM, LPARAM num_id)
{
    on_selection.Edit(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnDuplicateOnSelection(WPARAM, LPARAM num_id)
{
    on_selection.Duplicate(static_cast<int>(num_id));
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveUpOnSelection(WPARAM control_id, LPARAM num_id)
{
    moved(on_selection, control_id, num_id, true);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnMoveDownOnSelection(WPARAM control_id, LPARAM num_id)
{
    moved(on_selection, control_id, num_id, false);
    return 0;
}

LRESULT CustomToolPathSettingsTab::OnReorderedOnSelection(WPARAM, LPARAM)
{
    reordered(on_selection);
    return 0;
}

void CustomToolPathSettingsTab::Layout()
{
    if (!separators[3].m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    if (client.Width() < s(300))
        client.right = client.left + s(300);
    const int right = client.right - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    int y = client.top + s(4) + s(8) - vertical_scroll;
    const int x = left + s(2) + 2 * s(100);
    const int width = std::min(right - left, 3 * s(300)) - 2 * s(2) - 2 * s(100);
    const CRect none(0, 0, 0, 0);
    const auto line = [&](CWnd& label, CWnd& field, int gap) {
        label.MoveWindow(left, y, 2 * s(100), s(20), FALSE);
        field.MoveWindow(x, y, width, s(20), FALSE);
        y += s(20) + gap;
    };
    MoveToSlot(alignment_header, DialogLayout::GetControlRect(CRect(left, y, right, client.bottom), none, 45), FALSE);
    y += s(1) + 2 * s(25);
    line(alignment_label, alignment_edit, s(4));
    line(plane_policy_label, plane_policy_list, s(8));
    MoveToSlot(display_header, DialogLayout::GetControlRect(CRect(left, y, right, client.bottom), none, 45), FALSE);
    y += s(1) + 2 * s(25);
    line(display_label, display_edit, s(4));
    const auto separator = [&](CStatic& rule) {
        rule.MoveWindow(left, y + s(4), right - left, s(1), FALSE);
        y += s(8) + s(1) + s(4);
    };
    separator(separators[0]);
    CardListSection* lists[] = {&geo_to_param, &param_to_geo, &selection, &on_selection};
    for (int i = 0; i < 4; ++i) {
        lists[i]->LayoutHeader(CRect(left, y, right, client.bottom));
        y = lists[i]->LayoutCards(left, y + s(36) + s(20), right);
        if (i < 3)
            separator(separators[i + 1]);
    }
    content_width = right + s(8);
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CustomToolPathSettingsTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

#include "ui/cycle_editor/cycle_editor_modal.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "ui/cycle_editor/cycle_base_settings_tab.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/cycle_manual_entry_tab.h"
#include "ui/cycle_editor/cycle_meas_results_tab.h"
#include "ui/cycle_editor/cycle_moves_tab.h"
#include "ui/cycle_editor/cycle_params_tab.h"
#include "ui/cycle_editor/cycle_preview_tab.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolpath_editor/custom_tool_path_settings_tab.h"
#include "ui/toolpath_editor/custom_toolpath_moves_tab.h"
#include "ui/toolpath_editor/cycle_action_tab.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <initializer_list>

namespace cycle_editor_modal_detail {

// The help topic of each tab: settings, parameters, the introduction for the custom actions
// and the two toolpath pages, then results, moves, manual entries and preview.
constexpr int help_topics[] = {16, 17, 0, 0, 0, 18, 19, 20, 21};

}  // namespace cycle_editor_modal_detail

CycleEditorModal::CycleEditorModal() : CDialog(cycle_editor::editor_template, nullptr) {}

CycleEditorModal::~CycleEditorModal()
{
    for (CWnd* window :
         std::initializer_list<CWnd*>{&ok_button, &cancel_button, &help_button, &vertical_bar, &horizontal_bar})
        if (window->m_hWnd)
            window->DestroyWindow();
    for (auto& page : pages)
        if (page->m_hWnd)
            page->DestroyWindow();
    pages.clear();
    if (tabs.m_hWnd)
        tabs.DestroyWindow();
}

BEGIN_MESSAGE_MAP(CycleEditorModal, CDialog)
    ON_BN_CLICKED(3523, &CycleEditorModal::OnOKCommand)
    ON_BN_CLICKED(3524, &CycleEditorModal::OnCancelCommand)
    ON_BN_CLICKED(5, &CycleEditorModal::OnHelpCommand)
    ON_NOTIFY(TCN_SELCHANGING, 1272, &CycleEditorModal::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1272, &CycleEditorModal::OnTabChanged)
    ON_MESSAGE(WM_PANEL_REQUEST, &CycleEditorModal::OnPageRequest)
    ON_WM_CONTEXTMENU()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CycleEditorModal::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1272, tabs);
    DDX_Control(exchange, 3516, vertical_bar);
    DDX_Control(exchange, 3517, horizontal_bar);
}

BOOL CycleEditorModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 3523);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 3524);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, 5);
    pages.push_back(std::make_unique<CycleBaseSettingsTab>());
    pages.push_back(std::make_unique<CycleParamsTab>());
    pages.push_back(std::make_unique<CycleActionTab>());
    pages.push_back(std::make_unique<CustomToolPathSettingsTab>());
    pages.push_back(std::make_unique<CustomToolpathMovesTab>());
    pages.push_back(std::make_unique<CycleMeasResultsTab>());
    pages.push_back(std::make_unique<CycleMovesTab>());
    pages.push_back(std::make_unique<CycleManualEntryTab>());
    pages.push_back(std::make_unique<CyclePreviewTab>());
    last_tab = 0;
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ShowSelectedTab();
    return TRUE;
}

CWnd* CycleEditorModal::OwnerWindow() const
{
    CWnd* parent = GetParent();
    return parent ? parent->GetTopLevelParent() : nullptr;
}

TabDialog* CycleEditorModal::SelectedPage() const
{
    return toolkit::selected_page(tabs, pages);
}

void CycleEditorModal::Open(const Json::Value& cycle)
{
    if (ProbingApplication* app = probing_app())
        app->set_edited_cycle(cycle);
    const Json::Value& name = cycle.isObject() ? cycle["name"] : Json::Value::nullSingleton();
    SetWindowTextW(utility::to_wstring(name.isString() ? name.asString() : "", CP_UTF8).c_str());
    for (const auto& page : pages)
        page->SendMessage(WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1);
    RefreshAllPages();
    ShowSelectedTab();
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

void CycleEditorModal::RefreshAllPages()
{
    for (const auto& page : pages) {
        page->SendMessage(WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1);
        page->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
    }
}

void CycleEditorModal::ShowSelectedTab()
{
    toolkit::show_selected_page(tabs, pages, toolkit::code_page_shown_other);
    LayoutControls();
}

void CycleEditorModal::LayoutControls()
{
    if (!tabs.m_hWnd || !ok_button.m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    toolkit::layout_button_frame(client.Width(), client.Height(), {ok_button, cancel_button, help_button}, tabs,
                                 SelectedPage(), horizontal_bar, vertical_bar);
}

void CycleEditorModal::OnTabChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    const int selected = tabs.GetCurSel();
    if (selected == 3 || selected == 4) {
        const Json::Value cycle = probing_app() ? probing_app()->edited_cycle() : Json::Value();
        const Json::Value& strategy = cycle.isObject() ? cycle["strategy"] : Json::Value::nullSingleton();
        if (!strategy.isString() || strategy.asString() != "custom_geometry") {
            show_message_box(L"Torvane Probing", probing::translate(L"Only enabled for cycles with custom geometry"),
                             MB_OK);
            tabs.SetCurSel(last_tab);
            return;
        }
    }
    last_tab = selected;
    ShowSelectedTab();
}

void CycleEditorModal::OnOK()
{
    bool refused = false;
    for (const auto& page : pages)
        if (page->SendMessage(WM_PAGE_COMMAND, cycle_editor::code_save_page, -1) == cycle_editor::code_save_refused)
            refused = true;
    if (refused)
        return;
    namespace custom = probing::cnc_definition::custom_cycles;
    ProbingApplication* app = probing_app();
    if (app) {
        const Json::Value cycle = app->edited_cycle();
        Json::Value definition = custom::replace_cycle(app->builder_definition(), cycle);
        definition = custom::propagate_common_parameters(definition, cycle);
        app->set_builder_definition(definition);
    }
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(TRUE);
    if (CWnd* target = notify_window ? notify_window : GetParent())
        target->PostMessage(WM_PANEL_REQUEST, toolkit::code_refresh_all, -1);
    if (app)
        app->delete_pending_operations();
    ShowWindow(SW_HIDE);
}

void CycleEditorModal::OnCancel()
{
    const bool changed = std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
    if (changed && show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                                    MB_OKCANCEL | MB_ICONERROR) != IDOK)
        return;
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(TRUE);
    ProbingApplication* app = probing_app();
    if (app) {
        app->set_edited_cycle(Json::Value());
        app->delete_pending_operations();
    }
    ShowWindow(SW_HIDE);
}

void CycleEditorModal::OnHelp()
{
    const int selected = tabs.GetCurSel();
    if (selected >= 0 && selected < static_cast<int>(std::size(cycle_editor_modal_detail::help_topics)))
        utility::open_in_browser(probing::help_topic_path(cycle_editor_modal_detail::help_topics[selected]));
}

LRESULT CycleEditorModal::OnPageRequest(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_extent_changed)
        LayoutControls();
    else if (code == toolkit::code_refresh_all)
        RefreshAllPages();
    else if (code == cycle_editor::code_manual_entry_retyped || code == cycle_editor::code_move_retyped) {
        if (TabDialog* page = SelectedPage())
            page->SendMessage(static_cast<UINT>(code), static_cast<WPARAM>(-1), argument);
    }
    return 0;
}

void CycleEditorModal::OnSize(UINT type, int cx, int cy)
{
    LayoutControls();
    CDialog::OnSize(type, cx, cy);
}

void CycleEditorModal::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    CDialog::OnHScroll(code, position, bar);
}

void CycleEditorModal::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    CDialog::OnVScroll(code, position, bar);
}

BOOL CycleEditorModal::OnMouseWheel(UINT, short delta, CPoint point)
{
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return FALSE;
}

#include "ui/operation_dialog/panel_dialog.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/dialog_metrics.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "cam/host_tools.h"
#include "cam/picking.h"
#include "operations/cam_operation.h"
#include "operations/output/output_placeholders.h"
#include "operations/probing_operation.h"
#include "probing/geometry/base.h"
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"
#include "ui/operation_dialog/default_options_dialog.h"
#include "ui/operation_dialog/misc_value_tab_dialog.h"
#include "ui/operation_dialog/tool_tab_dialog.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/function_panel_run.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/paged_panel.h"
#include "utility/debug_log.h"

#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <torvane/selection.h>

#include <algorithm>
#include <deque>
#include <utility>

namespace {

// The probe tools the save's failure box counts: type 18 only under the lollipop preference.
bool machine_group_has_probe_tools()
{
    const std::vector<int> types = probing::preferences::show_only_lollipop_mills ? std::vector<int>{18} : std::vector<int>{};
    return !probing::cam::CollectTools(types).empty();
}

}  // namespace

PanelDialog::PanelDialog() : TvDialog(template_id, nullptr, -1, false, 1, true) {}

PanelDialog::~PanelDialog()
{
    if (ProbingApplication* app = probing_app())
        app->close_info_popup();
    pages.clear();
    default_options.reset();
}

BEGIN_MESSAGE_MAP(PanelDialog, TvDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PANEL_REQUEST, &PanelDialog::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGE, 1272, &PanelDialog::OnTabChanged)
    ON_BN_CLICKED(4, &PanelDialog::OnOK)
    ON_BN_CLICKED(3, &PanelDialog::ShowDefaultOptions)
    ON_BN_CLICKED(5, &PanelDialog::OpenHelp)
END_MESSAGE_MAP()

bool run_operation_panel(const std::wstring& title)
{
    auto* panel = new PanelDialog;
    if (!CreateInFunctionPnl(panel, title)) {
        delete panel;
        return false;
    }
    TvEvent event;
    // Torn down in this order also when something inside the wait throws.
    struct teardown {
        PanelDialog* panel;
        TvEvent& event;
        ~teardown()
        {
            CleanEvent(&event);
            for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
                UnselectEntity(entry);
            panel->DestroyWindow();
            DestroyInFunctionPnl();
            if (ProbingApplication* app = probing_app())
                if (const auto operation = app->operation_manager.current_operation())
                    probing::cam::reload_mill_turn_pair(*operation);
            delete panel;
        }
    } closing{panel, event};
    toolkit::panel_wait_options options;
    options.prompt = L"";
    options.update_value = 1512;
    options.on_update = [panel] {
        if (panel->default_options && panel->default_options->IsWindowVisible())
            panel->default_options->RefreshList();
    };
    options.trace_interrupt = true;
    return toolkit::wait_for_panel_end(event, options);
}

void PanelDialog::DoDataExchange(CDataExchange* exchange)
{
    TvDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1272, tabs);
    DDX_Control(exchange, 4, ok_button);
    DDX_Control(exchange, 2, cancel_button);
    DDX_Control(exchange, 3, default_options_button);
    DDX_Control(exchange, 5, help_button);
    DDX_Control(exchange, 1273, vertical_bar);
    DDX_Control(exchange, 1274, horizontal_bar);
}

BOOL PanelDialog::OnInitDialog()
{
    TvDialog::OnInitDialog();
    {
        CClientDC dc(this);
        dialog_metrics().set_dpi(dc.GetDeviceCaps(LOGPIXELSX));
    }
    toolkit::give_shared_font(*this);
    pages.push_back(std::make_unique<ToolTabDialog>());
    pages.push_back(std::make_unique<CycleParameterTabDialog>());
    pages.push_back(std::make_unique<MiscValueTabDialog>());
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ProbingApplication* app = probing_app();
    if (const auto operation = app ? app->current_probing_operation() : nullptr)
        operation->modified = false;
    ShowSelectedPage();
    const std::pair<CMFCButton*, int> buttons[] = {
        {&ok_button, 1240}, {&cancel_button, 1241}, {&default_options_button, 1239}, {&help_button, 1598}};
    for (const auto& [button, icon] : buttons) {
        button->m_nFlatStyle = CMFCButton::BUTTONSTYLE_FLAT;
        button->SetImage(app ? app->get_icon(icon) : nullptr);
    }
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    default_options = std::make_unique<DefaultOptionsDialog>();
    default_options->Create(DefaultOptionsDialog::IDD, this);
    return TRUE;
}

TabDialog* PanelDialog::SelectedPage() const { return toolkit::selected_page(tabs, pages); }

void PanelDialog::ShowSelectedPage()
{
    toolkit::show_selected_page(tabs, pages);
    UpdateLayout();
}

void PanelDialog::OnSize(UINT type, int cx, int cy)
{
    UpdateLayout();
    TvDialog::OnSize(type, cx, cy);
}

void PanelDialog::UpdateLayout()
{
    CWnd* parent = GetParent();
    if (laying_out_ || !parent || !tabs.m_hWnd || !help_button.m_hWnd)
        return;
    laying_out_ = true;
    CRect outer;
    parent->GetWindowRect(&outer);
    const int W = outer.Width(), H = outer.Height(), b = t(34);
    MoveWindow(0, 0, W, H);
    ok_button.MoveWindow(0, 0, b, b);
    cancel_button.MoveWindow(b, 0, b, b);
    default_options_button.MoveWindow(2 * b, 0, b, b);
    help_button.MoveWindow(W - t(15) - b, 0, b, b);
    toolkit::layout_paged_area(W, H, b, tabs, SelectedPage(), horizontal_bar, vertical_bar);
    laying_out_ = false;
}

void PanelDialog::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    TvDialog::OnHScroll(code, position, bar);
}

void PanelDialog::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    TvDialog::OnVScroll(code, position, bar);
}

BOOL PanelDialog::OnMouseWheel(UINT, short delta, CPoint point)
{
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}

LRESULT PanelDialog::OnPanelRequest(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed)
        UpdateLayout();
    return 0;
}

void PanelDialog::OnTabChanged(NMHDR*, LRESULT* result)
{
    // A pair typed across a page switch is read at the panel's commit, on its final values.
    toolkit::post_wake(3);
    ShowSelectedPage();
    *result = 0;
}

void PanelDialog::OnOK()
{
    if (::GetFocus() != ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    UpdateData(TRUE);
    for (const auto& page : pages)
        page->CommitPage();
    unhighlight_operation_geometry();
    ProbingApplication* app = probing_app();
    if (const auto operation = app ? app->operation_manager.current_operation() : nullptr) {
        // What is saved is regenerated and posted: a cycle that makes no toolpath would be left
        // out after its data were stored, so nothing is stored, and the box says why. A result
        // the pool had no variable left for would be refused at posting: so is its save; so are
        // a custom output whose placeholder's text would close the place its line puts it in and
        // a text switched on that its template would not write; so is a cycle changed while
        // values of its stored data stand refused, which would store what it holds in their
        // place (unchanged, it is stored as it was read); so is a cycle the post's load would
        // refuse as it stands (a user's default not taken, a plane the document lacks, a band
        // reversed); so is a cycle whose NC, written as the post writes it, holds a number the post
        // never writes or draws more labels than its restart range gives; so is a probe whose
        // plunge rate the post refuses. An existing operation OK
        // leaves as it was is not stored again and refuses nothing.
        const auto probing_operation = app->current_probing_operation();
        std::vector<std::wstring> refusals;
        if (probing_operation && (operation->IsNew() || operation->Modified())) {
            refusals = probing_operation->stored_value_refusals();
            for (std::wstring& refusal : probing_operation->load_refusals())
                refusals.push_back(std::move(refusal));
            for (std::wstring& refusal : probing_operation->toolpath_refusals())
                refusals.push_back(std::move(refusal));
            for (std::wstring& refusal : probing_operation->variable_refusals())
                refusals.push_back(std::move(refusal));
            for (std::wstring& refusal : probing::custom_output_refusals(*probing_operation))
                refusals.push_back(std::move(refusal));
            for (std::wstring& refusal : probing_operation->held_word_refusals())
                refusals.push_back(std::move(refusal));
            for (std::wstring& refusal : probing_operation->written_refusals())
                refusals.push_back(std::move(refusal));
            if (std::wstring refusal = probing_operation->probe_refusal(); !refusal.empty())
                refusals.push_back(std::move(refusal));
        }
        if (!refusals.empty() || !operation->Save()) {
            // The panel stays open whether or not the machine group has probe tools: closing it
            // would keep an operation whose edits were never stored.
            std::wstring text = probing::translate(L"Operation can\u00B4t be saved.");
            if (!machine_group_has_probe_tools())
                text += L" " + probing::translate(L"Tool is missing.");
            for (const std::wstring& refusal : refusals)
                text += L"\n" + refusal;
            show_message_box(probing::translate(L"Error"), text, MB_OK | MB_ICONERROR);
            return;
        }
        auto& listed = app->operation_manager.operations;
        const int id = operation->id;
        listed.erase(std::remove_if(listed.begin(), listed.end(), [id](const auto& entry) { return entry && entry->id == id; }),
                     listed.end());
        app->operation_manager.refresh(false);
    }
    toolkit::post_wake(3);
    toolkit::post_wake(4);
}

void PanelDialog::OnCancel()
{
    if (::GetFocus() != cancel_button.m_hWnd)
        return;
    unhighlight_operation_geometry();
    toolkit::post_wake(3);
    toolkit::post_wake(2);
}

void PanelDialog::ShowDefaultOptions()
{
    if (!default_options || !default_options->m_hWnd)
        return;
    default_options->ShowWindow(SW_SHOW);
    if (default_options->IsWindowVisible())
        default_options->RefreshList();
}

void PanelDialog::OpenHelp()
{
    static constexpr int topics[] = {2, 1, 3};
    const int selected = tabs.GetCurSel();
    if (selected >= 0 && selected < 3)
        utility::open_in_browser(probing::help_topic_path(topics[selected]));
}

void PanelDialog::unhighlight_operation_geometry()
{
    const ProbingApplication* app = probing_app();
    const auto operation = app ? app->current_probing_operation() : nullptr;
    if (!operation)
        return;
    std::deque<probing::cam::CamEntityRef> references;
    for (const auto& [cut, cycle] : operation->cycles) {
        const auto geometry = cycle ? cycle->geometry() : nullptr;
        if (!geometry)
            continue;
        probing::geometry::entity_ref_set collected;
        geometry->collect_entity_refs(collected);
        for (const auto& [id, tag] : collected) {
            probing::cam::CamEntityRef reference;
            reference.cam_id = id;
            reference.cam_tag = tag;
            references.push_back(reference);
        }
    }
    if (!references.empty())
        probing::cam::ClearSelectionMarks(references);
}

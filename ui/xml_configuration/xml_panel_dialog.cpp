/*
 * Builds the tabbed panel, passes size, scroll and button messages on to the selected page, and
 * moves the edited settings into the post. OK and Apply share one path: CommitPages lets the pages
 * bring the settings record up to date, then xml_panel_write tests that record and writes it. The
 * order matters, because the write takes its values from the record and not from the controls. A
 * new size, another tab and a page that reports a changed extent all end in UpdateLayout.
 */
#include "ui/xml_configuration/xml_panel_dialog.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/dialog_metrics.h"
#include "app/folders.h"
#include "probing/cnc_definition/base.h"
#include "probing/registry.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/paged_panel.h"
#include "ui/xml_configuration/xml_mill_turn_settings_dialog.h"
#include "ui/xml_configuration/xml_tab_additional_settings_dialog.h"
#include "ui/xml_configuration/xml_tab_dialog.h"

#include "ui/toolkit/messages.h"

namespace {

// The settings into the post, when a controller can be made from them: a control name that
// names none would stop every later command (the registry shows why).
bool xml_panel_write(ProbingApplication* app)
{
    if (!app)
        return false;
    std::shared_ptr<probing::cnc_definition::base> controller;
    // The controller is made only as a test and is dropped on return. When none can be made, the
    // && keeps write_to_post from being called.
    return probing::create_cnc_definition(app->settings, controller) && app->settings.write_to_post();
}

}  // namespace

XMLPanelDialog::XMLPanelDialog() : TvDialog(template_id, nullptr, -1, false, 1, true) {}

XMLPanelDialog::~XMLPanelDialog()
{
    if (ProbingApplication* app = probing_app())
        app->close_info_popup();
    // Cleared by hand so that the pages go while the scroll bars and buttons still exist. Those
    // members are declared after m_pages and would otherwise be destroyed before it.
    m_pages.clear();
}

BEGIN_MESSAGE_MAP(XMLPanelDialog, TvDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PANEL_REQUEST, &XMLPanelDialog::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &XMLPanelDialog::OnTabChanged)
    ON_BN_CLICKED(4, &XMLPanelDialog::OnOK)
    ON_BN_CLICKED(2, &XMLPanelDialog::OnCancel)
    ON_BN_CLICKED(3, &XMLPanelDialog::Apply)
    ON_BN_CLICKED(5, &XMLPanelDialog::ShowHelp)
END_MESSAGE_MAP()

void XMLPanelDialog::DoDataExchange(CDataExchange* exchange)
{
    TvDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1599, m_tab);
    DDX_Control(exchange, 1273, m_vscroll);
    DDX_Control(exchange, 1274, m_hscroll);
    DDX_Control(exchange, 4, m_ok_button);
    DDX_Control(exchange, 2, m_cancel_button);
    DDX_Control(exchange, 3, m_apply_button);
    DDX_Control(exchange, 5, m_help_button);
}

BOOL XMLPanelDialog::OnInitDialog()
{
    TvDialog::OnInitDialog();
    {
        CClientDC dc(this);
        dialog_metrics().set_dpi(dc.GetDeviceCaps(LOGPIXELSX));
    }
    toolkit::give_shared_font(*this);
    ProbingApplication* app = probing_app();
    // The order of these pushes fixes the page indexes. ShowHelp adds the tab index to 8 to find
    // its topic, so a page put in between would shift the help of those after it.
    m_pages.push_back(std::make_unique<XMLTabDialog>());
    m_pages.push_back(std::make_unique<XMLTabAdditionalSettingsDialog>());
    if (app && app->mill_turn)
        m_pages.push_back(std::make_unique<XML_MillTurn_AdditionalSettingsDialog>());
    toolkit::give_shared_font(m_tab);
    toolkit::create_pages(m_tab, m_pages, *this);
    ShowSelectedPage();
    const std::pair<CMFCButton*, int> buttons[] = {
        {&m_ok_button, 1240}, {&m_cancel_button, 1241}, {&m_apply_button, 1239}, {&m_help_button, 1598}};
    for (const auto& [button, icon] : buttons) {
        button->m_nFlatStyle = CMFCButton::BUTTONSTYLE_FLAT;
        button->SetImage(app ? app->get_icon(icon) : nullptr);
    }
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

TabDialog* XMLPanelDialog::SelectedPage() const { return toolkit::selected_page(m_tab, m_pages); }

void XMLPanelDialog::ShowSelectedPage()
{
    toolkit::show_selected_page(m_tab, m_pages);
    UpdateLayout();
}

void XMLPanelDialog::OnSize(UINT type, int cx, int cy)
{
    UpdateLayout();
    TvDialog::OnSize(type, cx, cy);
}

void XMLPanelDialog::UpdateLayout()
{
    toolkit::layout_button_panel(*this, {m_ok_button, m_cancel_button, m_help_button, &m_apply_button}, m_tab,
                                 SelectedPage(), m_hscroll, m_vscroll);
}

void XMLPanelDialog::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), m_hscroll, false, code, position);
    TvDialog::OnHScroll(code, position, bar);
}

void XMLPanelDialog::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), m_vscroll, true, code, position);
    TvDialog::OnVScroll(code, position, bar);
}

BOOL XMLPanelDialog::OnMouseWheel(UINT, short delta, CPoint point)
{
    toolkit::scroll_page_by_wheel(SelectedPage(), m_vscroll, delta, point);
    return TRUE;
}

LRESULT XMLPanelDialog::OnPanelRequest(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed)
        UpdateLayout();
    return 0;
}

void XMLPanelDialog::CommitPages()
{
    // CommitPage returns nothing, so a page that turns a typed value down does not stop the pages
    // after it or the write that follows.
    for (const auto& page : m_pages)
        page->CommitPage();
}

void XMLPanelDialog::OnTabChanged(NMHDR*, LRESULT* result)
{
    // A pair typed across a page switch is read at the panel's commit, on its final values.
    toolkit::post_wake(3);
    ShowSelectedPage();
    *result = 0;
}

void XMLPanelDialog::OnOK()
{
    // A click gives the OK button the focus and so passes this test. When the handler is reached
    // with the focus in another control, as with Enter in an edit, it only moves the focus to the
    // next control.
    if (::GetFocus() != m_ok_button.m_hWnd) {
        SendMessage(WM_NEXTDLGCTL, 0, 0);
        return;
    }
    CommitPages();
    ProbingApplication* app = probing_app();
    if (!xml_panel_write(app))
        return;
    // Posted only after a successful write. The second code tells the outcomes apart: 4 here, 2 in
    // OnCancel.
    toolkit::post_wake(3);
    toolkit::post_wake(4);
}

void XMLPanelDialog::OnCancel()
{
    toolkit::post_wake(3);
    toolkit::post_wake(2);
}

void XMLPanelDialog::Apply()
{
    CommitPages();
    xml_panel_write(probing_app());
}

void XMLPanelDialog::ShowHelp()
{
    const int selected = m_tab.GetCurSel();
    // GetCurSel gives -1 when no tab is selected; the range test keeps that from becoming topic 7.
    const std::wstring path = selected >= 0 && selected <= 2 ? probing::help_topic_path(8 + selected) : std::wstring();
    utility::open_in_browser(path);
}

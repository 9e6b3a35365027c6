#include "ui/probing_settings_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/general_settings_tab.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/paged_panel.h"
#include "ui/translation_tab.h"



ProbingSettingsPanel::ProbingSettingsPanel() : PagedPanelDialog(template_id) {}

ProbingSettingsPanel::~ProbingSettingsPanel() {
    if (ProbingApplication* app = probing_app()) app->close_info_popup();
    pages.clear();
}

BEGIN_MESSAGE_MAP(ProbingSettingsPanel, PagedPanelDialog)
    ON_MESSAGE(WM_PANEL_REQUEST, &ProbingSettingsPanel::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGING, 1599, &ProbingSettingsPanel::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1599, &ProbingSettingsPanel::OnTabChanged)
    ON_BN_CLICKED(4, &ProbingSettingsPanel::OnOK)
    ON_BN_CLICKED(5, &ProbingSettingsPanel::ShowHelp)
END_MESSAGE_MAP()

bool ProbingSettingsPanel::Run(const std::wstring& title) { return PagedPanelDialog::Run(new ProbingSettingsPanel, title); }

void ProbingSettingsPanel::OnPanelCode(long code) {
    if (code != toolkit::wake_child_closed) return;
    if (TabDialog* shown = toolkit::show_selected_page(tabs, pages))
        shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
    LayoutControls();
}

BOOL ProbingSettingsPanel::OnInitDialog() {
    TvDialog::OnInitDialog();
    CreateButtons();
    toolkit::give_shared_font(*this);
    pages.push_back(std::make_unique<GeneralSettingsTab>());
    pages.push_back(std::make_unique<TranslationTab>());
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ShowSelectedTab();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void ProbingSettingsPanel::ShowSelectedTab() {
    if (TabDialog* shown = toolkit::show_selected_page(tabs, pages))
        shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
    LayoutControls();
}

LRESULT ProbingSettingsPanel::OnPanelRequest(WPARAM code, LPARAM) {
    if (code == toolkit::code_extent_changed) LayoutControls();
    if (code == toolkit::code_refresh_all) SendToPages(toolkit::code_refresh_all);
    return 0;
}

void ProbingSettingsPanel::OnTabChanging(NMHDR*, LRESULT* result) { *result = 0; }

void ProbingSettingsPanel::OnTabChanged(NMHDR*, LRESULT* result) {
    ShowSelectedTab();
    *result = 0;
}

void ProbingSettingsPanel::OnOK() {
    if (!FocusOnOk()) return;
    SendToPages(toolkit::code_panel_closes);
    PostCode(3);
    PostCode(4);
}

void ProbingSettingsPanel::OnCancel() {
    if (AnyPageChanged() && !ConfirmDiscard()) return;
    SendToPages(toolkit::code_panel_closes);
    PostCode(3);
    PostCode(2);
}

void ProbingSettingsPanel::ShowHelp() {
    const int selected = tabs.GetCurSel();
    const std::wstring path = selected == 0 ? probing::help_topic_path(6)
                              : selected == 1 ? probing::help_topic_path(7)
                                              : std::wstring();
    if (!path.empty()) utility::open_in_browser(path);
}

/*
 * Fills a host panel with two pages and closes it in the same order for OK and Cancel: a check
 * that can refuse, the closing message to the pages, then the posted close.
 */
#include "ui/probing_settings_panel.h"

#include "app/browser.h"
#include "app/folders.h"
#include "ui/general_settings_tab.h"
#include "ui/toolkit/messages.h"
#include "ui/translation_tab.h"

ProbingSettingsPanel::ProbingSettingsPanel() : PagedFunctionPanel(template_id) {}

bool ProbingSettingsPanel::Run(const std::wstring& title) { return PagedFunctionPanel::Run(new ProbingSettingsPanel, title); }

void ProbingSettingsPanel::AddPages() {
    pages.push_back(std::make_unique<GeneralSettingsTab>());
    pages.push_back(std::make_unique<TranslationTab>());
}

void ProbingSettingsPanel::OnOK() {
    if (!FocusIsOnOk()) return;
    SendToPages(toolkit::code_panel_closes);
    PostClosing(4);
}

void ProbingSettingsPanel::OnCancel() {
    if (!MayDropChanges()) return;
    SendToPages(toolkit::code_panel_closes);
    PostClosing(2);
}

void ProbingSettingsPanel::ShowHelp() {
    // The indexes follow the order in which AddPages adds the pages, so a reordering there has to
    // be repeated here. Any other selection gives an empty path and opens nothing.
    const int selected = tabs.GetCurSel();
    const std::wstring path = selected == 0 ? probing::help_topic_path(6)
                              : selected == 1 ? probing::help_topic_path(7)
                                              : std::wstring();
    if (!path.empty()) utility::open_in_browser(path);
}

#include "ui/custom_output/custom_log_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "ui/custom_output/custom_logs_tab.h"

CustomLogPanel::CustomLogPanel() : PagedFunctionPanel(template_id) { page_change_allowed = false; }

bool CustomLogPanel::Run(const std::wstring& title) { return PagedFunctionPanel::Run(new CustomLogPanel, title); }

BOOL CustomLogPanel::OnInitDialog()
{
    if (ProbingApplication* app = probing_app())
        app->custom_logs = app->settings.custom_logs;
    return PagedFunctionPanel::OnInitDialog();
}

void CustomLogPanel::AddPages() { pages.push_back(std::make_unique<CustomLogsTab>()); }

void CustomLogPanel::OnOK()
{
    if (!FocusIsOnOk())
        return;
    ProbingApplication* app = probing_app();
    // The writer has shown why it failed; the edits stay for another try or Cancel.
    if (!app || !app->settings.write_custom_logs_to_post())
        return;
    PostClosing(4);
}

void CustomLogPanel::OnCancel()
{
    if (MayDropChanges())
        PostClosing(2);
}

void CustomLogPanel::ShowHelp()
{
    if (tabs.GetCurSel() == 0)
        utility::open_in_browser(probing::help_topic_path(12));
}

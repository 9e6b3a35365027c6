/*
 * A page without content of its own: it translates its title once, on construction, and answers
 * page commands with 0.
 */
#include "ui/report/report_placeholder_tabs.h"

#include "app/translator.h"
#include "ui/toolkit/messages.h"

BEGIN_MESSAGE_MAP(ReportPlaceholderTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &ReportPlaceholderTab::OnPageMessage)
END_MESSAGE_MAP()

ReportPlaceholderTab::ReportPlaceholderTab(UINT template_id, const std::wstring& title_key)
    : TabDialog(template_id, nullptr, true), template_id_(template_id)
{
    title = probing::translate(title_key);
}

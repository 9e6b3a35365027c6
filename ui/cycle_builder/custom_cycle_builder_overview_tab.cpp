#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"

#include "app/translator.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/toolkit/messages.h"

CustomCycleBuilderOverviewTab::CustomCycleBuilderOverviewTab()
    : TabDialog(cycle_builder::overview_template, nullptr, true)
{
    title = probing::translate(L"Cycles");
}

UINT CustomCycleBuilderOverviewTab::GetTemplateId() const
{
    return cycle_builder::overview_template;
}

BEGIN_MESSAGE_MAP(CustomCycleBuilderOverviewTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomCycleBuilderOverviewTab::OnPageMessage)
END_MESSAGE_MAP()

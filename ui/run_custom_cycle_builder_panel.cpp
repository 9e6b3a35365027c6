/*
 * Reports that no panel is available by tracing the title and returning false.
 */
#include "ui/run_custom_cycle_builder_panel.h"

#include "app/debug_log.h"

bool run_custom_cycle_builder_panel(const std::wstring& title)
{
    utility::write_log(L"run_custom_cycle_builder_panel() - No custom cycle builder panel to show for '" + title + L"'\n");
    return false;
}

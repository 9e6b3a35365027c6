/*
 * Shows nothing, traces the title it was given and returns false.
 */
#include "ui/run_custom_log_panel.h"

#include "app/debug_log.h"

bool run_custom_log_panel(const std::wstring& title)
{
    utility::write_log(L"run_custom_log_panel() - No custom output panel to show for '" + title + L"'\n");
    return false;
}

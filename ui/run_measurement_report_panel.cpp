/*
 * Stands in for a report panel with one trace line and a false result.
 */
#include "ui/run_measurement_report_panel.h"

#include "app/debug_log.h"

bool run_measurement_report_panel(const std::wstring& title)
{
    utility::write_log(L"run_measurement_report_panel() - No measurement report panel to show for '" + title + L"'\n");
    return false;
}

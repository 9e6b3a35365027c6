/*
 * Forwards to the panel, so callers need not include its class.
 */
#include "ui/report/run_measurement_report_panel.h"

#include "ui/report/measurement_report_panel.h"

bool run_measurement_report_panel(const std::wstring& title) { return MeasurementReportPanel::Run(title); }

// The measurement report panel, run in the host's function panel with a title; true when it
// asks to be opened again.
#pragma once

#include <string>

// One opening of MeasurementReportPanel under `title`.
bool run_measurement_report_panel(const std::wstring& title);

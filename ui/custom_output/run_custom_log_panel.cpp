#include "ui/custom_output/run_custom_log_panel.h"

#include "ui/custom_output/custom_log_panel.h"

bool run_custom_log_panel(const std::wstring& title) { return CustomLogPanel::Run(title); }

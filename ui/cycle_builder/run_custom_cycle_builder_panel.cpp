#include "ui/cycle_builder/run_custom_cycle_builder_panel.h"

#include "ui/cycle_builder/custom_cycle_builder_panel.h"
#include "ui/toolkit/function_panel_run.h"

bool run_custom_cycle_builder_panel(const std::wstring& title)
{
    toolkit::panel_wait_options options;
    options.delete_pending_on_interrupt = true;
    return toolkit::run_in_function_panel(std::make_unique<CustomCycleBuilderPanel>(), title, options);
}

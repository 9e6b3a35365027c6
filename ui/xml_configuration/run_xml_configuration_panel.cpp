#include "ui/xml_configuration/run_xml_configuration_panel.h"

#include "ui/toolkit/function_panel_run.h"
#include "ui/xml_configuration/xml_panel_dialog.h"

bool run_xml_configuration_panel(const std::wstring& title)
{
    // Code 3 only traces: this panel keeps no default options.
    toolkit::panel_wait_options options;
    options.prompt = L"";
    options.trace_interrupt = true;
    return toolkit::run_in_function_panel(std::make_unique<XMLPanelDialog>(), title, options);
}

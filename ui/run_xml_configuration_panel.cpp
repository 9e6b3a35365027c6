#include "ui/run_xml_configuration_panel.h"

#include "ui/toolkit/paged_panel.h"
#include "ui/xml_configuration/xml_panel_dialog.h"

#include <torvane/event.h>
#include <torvane/function_panel.h>

bool run_xml_configuration_panel(const std::wstring& title)
{
    auto* panel = new XMLPanelDialog;
    if (!CreateInFunctionPnl(panel, title)) {
        delete panel;
        return false;
    }
    TvEvent event;
    // Torn down in this order also when something inside the wait throws.
    struct teardown {
        XMLPanelDialog* panel;
        TvEvent& event;
        ~teardown()
        {
            CleanEvent(&event);
            panel->DestroyWindow();
            DestroyInFunctionPnl();
            delete panel;
        }
    } closing{panel, event};
    // Code 3 only traces: this panel keeps no default options.
    return toolkit::wait_for_panel_end(event, 3, nullptr);
}

#include "ui/run_xml_configuration_panel.h"

#include "app/debug_log.h"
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
    for (;;) {
        bool picked = false;
        if (get_event(L"", &event, event_wake, 0, 0, &picked, nullptr) != 0) {
            utility::write_log(L"---> Exit\n");
            return false;
        }
        if (event.type != event_wake) {
            utility::write_log(L"---> !!!\n");
            return false;
        }
        switch (event.value) {
        case 4: utility::write_log(L"---> Ok\n"); return true;
        case 2: utility::write_log(L"---> Cancel\n"); return false;
        case 3: utility::write_log(L"---> Update default options\n"); break;
        default: break;
        }
    }
}

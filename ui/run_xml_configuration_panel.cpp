#include "ui/run_xml_configuration_panel.h"

#include "app/debug_log.h"

bool run_xml_configuration_panel(const std::wstring& title)
{
    utility::write_log(L"run_xml_configuration_panel() - No XML configuration panel to show for '" + title + L"'\n");
    return false;
}

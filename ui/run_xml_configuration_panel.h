// The XML configuration panel, run in the host's function panel with a title; true for OK.
#pragma once

#include <string>

// Placeholder until the panel exists: shows nothing, writes a trace line naming the title, false.
bool run_xml_configuration_panel(const std::wstring& title);

// The XML configuration panel, run in the host's function panel with a title; true for OK.
#pragma once

#include <string>

// Shows the panel under `title` in the host's function panel and waits in the host until OK
// (true), Cancel or another end of the wait (false); then tears it down.
bool run_xml_configuration_panel(const std::wstring& title);

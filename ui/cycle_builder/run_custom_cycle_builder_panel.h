// The custom cycle builder panel, run in the host's function panel with a title; true for OK.
#pragma once

#include <string>

// Shows the builder under `title` and waits in the host until it closes: true after OK; false
// after Cancel, an ended wait or a function panel the host refuses.
bool run_custom_cycle_builder_panel(const std::wstring& title);

// The custom output panel, run in the host's function panel with a title; true for OK.
#pragma once

#include <string>

bool run_custom_log_panel(const std::wstring& title);

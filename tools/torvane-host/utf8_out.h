// Wide text as UTF-8 for standard output and error.
#pragma once

#include <string>

std::string utf8_out(const std::wstring& text);

// UTF-8 <-> wide text.
#pragma once

#include <string>

namespace utility {

std::string wide_to_utf8(const std::wstring& text);
std::wstring utf8_to_wide(const std::string& text);

}  // namespace utility

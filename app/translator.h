// Translation of text keys into the current language.
#pragma once

#include <string>

namespace probing {

// Makes the global translator ready for the language of the registry value "Language".
bool load_translator();
// The text of `key` in the current language; the key itself when it has none.
std::wstring translate(const std::wstring& key);

}  // namespace probing

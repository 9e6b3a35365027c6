#include "app/translator.h"

namespace probing {

// No language tables are loaded yet: every key stands for itself.
bool load_translator() { return true; }

std::wstring translate(const std::wstring& key) { return key; }

}  // namespace probing

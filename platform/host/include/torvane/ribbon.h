// Ribbon insertion of the host.
#pragma once

#include <string>
#include <vector>

// Inserts ribbon tabs described by XML text; always succeeds here (returns true).
// A null text is recorded as an empty one.
bool InsertThirdPartyRibbonTabs(const wchar_t* xml);

namespace host {
// Every text handed to InsertThirdPartyRibbonTabs, in order.
const std::vector<std::wstring>& ribbon_insertions();
void clear_ribbon_insertions();
}  // namespace host

/*
 * Records each ribbon XML in call order in one process-wide list; a null becomes an empty entry,
 * so the count matches the calls.
 */
#include <torvane/ribbon.h>

namespace {
std::vector<std::wstring>& insertions() {
    static std::vector<std::wstring> list;
    return list;
}
}  // namespace

bool InsertThirdPartyRibbonTabs(const wchar_t* xml) {
    insertions().emplace_back(xml != nullptr ? xml : L"");
    return true;
}

namespace host {
const std::vector<std::wstring>& ribbon_insertions() { return insertions(); }
void clear_ribbon_insertions() { insertions().clear(); }
}  // namespace host

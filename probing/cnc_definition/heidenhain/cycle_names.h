// Identity shared by the Heidenhain cycle classes.
#pragma once

#include <string>

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

// Number, key "TCH_PROBE_<n>", display name "TCH PROBE <n> <title>" (or "G<n> <title>" in
// the ISO dialect) and the full name, which is `full_title` in place of the title when one
// is given outside the ISO dialect.
void name_cycle(probe_cycle& cycle, int number, const std::wstring& title, bool iso_dialect,
                const std::wstring& full_title = {});

}  // namespace probing::heidenhain_detail

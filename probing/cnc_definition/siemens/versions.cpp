// The Siemens software versions; indexes above 2 are the new generation.
#include "probing/cnc_definition/siemens.h"

#include "utility/text.h"

#include <array>

namespace probing::cnc_definition {

// The position in the table is the result, so an entry inserted in the middle shifts every later
// index. "V4_5_SP2" is lowered and gives 5; a text not in the table gives -1.
int siemens::software_versions(const std::wstring& version)
{
    static constexpr std::array<const wchar_t*, 10> versions = {
        L"v1_5", L"v2_6", L"v2_7", L"v4_4", L"v4_5", L"v4_5_sp2", L"v4_6", L"v4_7", L"v4_8_sp1", L"v4_8_sp2"};
    const std::wstring lowered = utility::to_lower(version);
    for (std::size_t i = 0; i < versions.size(); ++i)
        if (lowered == versions[i])
            return static_cast<int>(i);
    return -1;
}

}  // namespace probing::cnc_definition

// The Roeders cycle keys and their cycle-type ids.
#include "probing/cnc_definition/roeders.h"

#include <map>

namespace probing::cnc_definition::roeders {

std::wstring cycle_type_key(const std::wstring& name, const CycleCategory& category)
{
    // Must spell keys exactly as the table in cycle_type_id does; the underscore added here is
    // part of that table's category suffixes.
    return L"ROEDERS_" + name + L"_" + category.key;
}

int cycle_type_id(const std::wstring& key)
{
    static const std::map<std::wstring, int> table = [] {
        const wchar_t* const names[] = {L"SPOINT",   L"SLINE",     L"POINT3D",      L"SPLANE",
                                        L"SCDRILL",  L"SCINSIDE",  L"SCOUTSIDE",    L"SRAWBLOCK",
                                        L"SCTDRILLS", L"SDRILL_CENTER", L"SDRILL_TURN", L"SPIN"};
        const wchar_t* const categories[] = {L"_alignment", L"_inspection", L"_datum"};
        std::map<std::wstring, int> keys;
        // Ids follow array order, three per name: SPOINT takes 45001 to 45003, SLINE starts at
        // 45004 and SPIN ends at 45036. Inserting or reordering a name or category would renumber
        // the entries after it.
        int number = 45001;
        for (const wchar_t* name : names)
            for (const wchar_t* category : categories)
                keys.emplace(std::wstring(L"ROEDERS_") + name + category, number++);
        return keys;
    }();
    const auto found = table.find(key);
    return found == table.end() ? -1 : found->second;
}

}  // namespace probing::cnc_definition::roeders

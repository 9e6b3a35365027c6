/*
 * Builds the textual id of a lathe cycle and turns such an id back into its number. The numbers
 * come from one table, filled on the first lookup from a base number per cycle name and then
 * shared by later calls. Both directions spell the id the same way, so a change to its pattern
 * must be made in both.
 */
#include "probing/extensions/renishaw_lathe/identity.h"

#include <cwctype>
#include <map>

namespace probing::third_party::renishaw_lathe {

namespace {

// Each name's base number: + 0 alignment, 1 datum, 2 inspection, + 3 horizontal.
std::map<std::wstring, int> build_numbers()
{
    // A name with both orientations takes six consecutive numbers from its base, a horizontal-only
    // name takes three.
    struct name_base {
        const wchar_t* name;
        int base;
        bool horizontal_only;
    };
    static const name_base names[] = {
        {L"web", 20001, false},          {L"c_find_web", 20007, false},        {L"web_angle", 20013, false},
        {L"pocket", 20019, false},       {L"c_find_pocket", 20025, false},     {L"pocket_angle", 20031, false},
        {L"rectangle_outside", 20037, false}, {L"rectangle_inside", 20043, false}, {L"bore", 20049, false},
        {L"boss", 20055, false},         {L"bore_3_point", 20061, false},      {L"boss_3_point", 20067, false},
        {L"point", 20073, false},        {L"point_angle", 20079, false},       {L"caxis", 20085, false},
        {L"cx_multi_position_internal", 20097, true}, {L"cx_multi_position_external", 20100, true}};
    static const wchar_t* const categories[] = {L"alignment", L"datum", L"inspection"};
    std::map<std::wstring, int> numbers;
    for (const name_base& entry : names)
        for (int c = 0; c < 3; ++c) {
            const std::wstring stem = std::wstring(L"renishaw_lathe_") + entry.name + L"_" + categories[c] + L"_";
            if (entry.horizontal_only) {
                // The base is already the first horizontal number, so no 3 is added: 20097 + 1 is
                // the internal datum cycle.
                numbers[stem + L"horizontal"] = entry.base + c;
                continue;
            }
            numbers[stem + L"vertical"] = entry.base + c;
            // For web, datum and horizontal this gives 20001 + 1 + 3 = 20005.
            numbers[stem + L"horizontal"] = entry.base + c + 3;
        }
    return numbers;
}

}  // namespace

// An empty orientation leaves a trailing underscore, and such an id is not in the number table.
std::wstring make_cycle_id(const std::wstring& stem, const CycleCategory& category)
{
    return L"renishaw_lathe_" + stem + L"_" + category.key + L"_" + category.orientation_text;
}

int cycle_number_from_id(const std::wstring& id)
{
    static const std::map<std::wstring, int> numbers = build_numbers();
    std::wstring key = id;
    // The table keys are all lower case, while ids carry "Vertical" or "Horizontal" with a
    // capital.
    for (wchar_t& c : key)
        c = static_cast<wchar_t>(std::towlower(c));
    const auto found = numbers.find(key);
    return found == numbers.end() ? -1 : found->second;
}

}  // namespace probing::third_party::renishaw_lathe

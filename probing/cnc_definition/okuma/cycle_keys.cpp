// The keys and ids of the Okuma cycles and the texts of the Okuma labels.
#include "probing/cnc_definition/okuma.h"
#include "probing/cycle_category.h"

#include <map>

namespace probing::cnc_definition {

// The result has to match a key of the table in cycle_type_id letter for letter: the name
// "width_inside" with the category key "datum" gives "okuma_width_inside_datum", which is 80002.
std::wstring okuma::cycle_type_key(const std::wstring& name, const CycleCategory& category)
{
    return L"okuma_" + name + L"_" + category.key;
}

int okuma::cycle_type_id(const std::wstring& key)
{
    static const std::map<std::wstring, int> ids = {
        {L"okuma_angle_alignment", 80001},
        {L"okuma_width_inside_datum", 80002},
        {L"okuma_width_outside_datum", 80003},
        {L"okuma_rectangle_inside_datum", 80004},
        {L"okuma_rectangle_outside_datum", 80005},
        {L"okuma_diameter_inside_datum", 80006},
        {L"okuma_diameter_outside_datum", 80007},
        {L"okuma_point_datum", 80008},
        {L"okuma_width_inside_inspection", 80009},
        {L"okuma_width_outside_inspection", 80010},
        {L"okuma_rectangle_inside_inspection", 80011},
        {L"okuma_rectangle_outside_inspection", 80012},
        {L"okuma_diameter_inside_inspection", 80013},
        {L"okuma_diameter_outside_inspection", 80014},
        {L"okuma_point_inspection", 80015},
    };
    const auto found = ids.find(key);
    // A key that is not in the table answers -1, so a new cycle needs its own entry above.
    return found == ids.end() ? -1 : found->second;
}

std::wstring okuma::label_text(std::uint64_t number)
{
    // "A" to "Z" for 0 to 25, "1" to "9" and ":" for 26 to 35, "!" above.
    const auto character = [](std::uint64_t v) -> wchar_t {
        if (v <= 25)
            return static_cast<wchar_t>(L'A' + v);
        if (v <= 35)
            return static_cast<wchar_t>(v + 23);
        return L'!';
    };
    // The number is split in base 35, so the last two characters stay within "A" to "9" and only
    // the first can reach ":" or "!". 1260 is 1 * 1225 + 1 * 35 + 0 and gives "NLBBA". The labels
    // are distinct up to 44099; from 44100 on the first character is "!" whatever the number.
    return std::wstring(L"NL") + character(number / 1225) + character(number % 1225 / 35) + character(number % 35);
}

}  // namespace probing::cnc_definition

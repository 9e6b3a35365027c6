/*
 * Maps Marposs cycle keys to their stored numbers and a controller's id to a family index. The key
 * table is built once, on the first lookup, from generated stem, category and orientation names
 * followed by hand-numbered entries. Both lookups answer -1 when nothing matches, and callers
 * carry that value on as a plain int.
 */
#include "probing/extensions/marposs/controller_family.h"

#include "probing/cnc_definition/base.h"
#include "probing/probing_extension/base.h"
#include "utility/text.h"

#include <map>
#include <utility>
#include <vector>

namespace probing::third_party::marposs {

namespace {

using number_map = std::map<std::wstring, int>;

// The table in its stored order; insertion skips a key already present.
number_map make_numbers()
{
    std::vector<std::wstring> counted;
    // Appends a stem's three categories for one orientation before going on to the next, so the
    // orientation list's order decides the numbers.
    const auto add_categories = [&](const std::wstring& stem, const std::vector<std::wstring>& orientations) {
        for (const std::wstring& orientation : orientations)
            for (const wchar_t* category : {L"alignment", L"datum", L"inspection"})
                counted.push_back(L"marposs_lathe_" + stem + L"_" + category + L"_" + orientation);
    };
    const std::vector<std::wstring> both = {L"vertical", L"horizontal"};
    add_categories(L"web", both);
    add_categories(L"web_angel", {L"vertical"});
    add_categories(L"web_angle", {L"horizontal"});
    for (const wchar_t* stem : {L"pocket", L"pocket_angle", L"rectangle_outside", L"rectangle_inside", L"bore",
                                L"boss", L"bore_3_point", L"boss_3_point", L"point"})
        add_categories(stem, both);
    // One key per axis letter, each with its own category.
    for (const wchar_t* orientation : {L"vertical", L"horizontal"}) {
        const std::wstring suffix = std::wstring(L"_") + orientation;
        counted.push_back(L"marposs_lathe_point_x_alignment" + suffix);
        counted.push_back(L"marposs_lathe_point_y_datum" + suffix);
        counted.push_back(L"marposs_lathe_point_z_inspection" + suffix);
    }
    add_categories(L"point_angle", both);

    std::vector<std::pair<std::wstring, int>> entries;
    // Numbers follow position alone: web takes 20001 to 20006, so
    // marposs_lathe_web_datum_horizontal, the fifth key, is 20005. A stem added or moved inside
    // the counted list shifts the number of every key after it.
    int number = 20001;
    for (const std::wstring& key : counted)
        entries.emplace_back(key, number++);
    // The key repeats, and the map keeps the first entry, so this one resolves to 20073. The
    // horizontal one below resolves to 20082 in the same way.
    for (int n : {20073, 20074, 20075})
        entries.emplace_back(L"marposs_lathe_caxis_vertical", n);
    for (int n : {20082, 20083, 20084})
        entries.emplace_back(L"marposs_lathe_caxis_horizontal", n);
    entries.emplace_back(L"marposs_lathe_pocket_calibration_vertical", 20085);
    entries.emplace_back(L"marposs_lathe_pocket_x_calibration_horizontal", 20086);
    entries.emplace_back(L"marposs_lathe_pocket_y_calibration_horizontal", 20087);
    entries.emplace_back(L"marposs_lathe_web_calibration_vertical", 20088);
    entries.emplace_back(L"marposs_lathe_web_x_calibration_horizontal", 20089);
    entries.emplace_back(L"marposs_lathe_web_y_calibration_horizontal", 20090);

    number_map numbers;
    // The reference is not const so that the key can be moved out; entries is not read again
    // afterwards.
    for (auto& [key, value] : entries)
        numbers.emplace(std::move(key), value);
    return numbers;
}

}  // namespace

int controller_family(const probing_extension::base& extension)
{
    static const std::map<std::wstring, int> families = {{L"fanuc", 0}, {L"haas", 1}, {L"mazak", 2}, {L"okuma", 3}};
    const auto controller = extension.cnc_definition();
    if (!controller)
        return -1;
    // Only the controller's id is lower-cased, so the keys of families must be written in lower
    // case.
    const auto found = families.find(utility::to_lower(controller->id));
    return found == families.end() ? -1 : found->second;
}

int cycle_number_from_id(const std::wstring& key)
{
    // A function-local static: built on the first call and reused unchanged by later ones.
    static const number_map numbers = make_numbers();
    const auto found = numbers.find(key);
    return found == numbers.end() ? -1 : found->second;
}

}  // namespace probing::third_party::marposs

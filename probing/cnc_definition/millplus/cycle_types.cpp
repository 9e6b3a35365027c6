// The MillPlus versions and the keys and ids of its cycle types.
#include "probing/cnc_definition/millplus.h"

#include "probing/cycle_category.h"
#include "utility/text.h"

#include <map>

namespace probing::cnc_definition {

// Case does not matter, so "V510" and "v510" both give 510; an unknown name gives -1.
int millplus::version_number(const std::wstring& sub_name)
{
    static const std::map<std::wstring, int> versions = {
        {L"v510", 510}, {L"v520", 520}, {L"v600", 600}, {L"v610", 610}};
    const auto found = versions.find(utility::to_lower(sub_name));
    return found == versions.end() ? -1 : found->second;
}

// The name "point" gives "millplus_point_" followed by the key of the category. Both
// apply_identity and the id table build their keys here, so the two agree.
std::wstring millplus::cycle_type_key(const std::wstring& name, const CycleCategory& category)
{
    return L"millplus_" + name + L"_" + category.key;
}

// The table is built on the first call and kept. An unknown key gives -1.
int millplus::cycle_type_id(const std::wstring& key)
{
    static const std::map<std::wstring, int> ids = [] {
        // The place in this list decides the id. A new name belongs at the end, since one put in
        // between would move the ids of the names after it by three.
        const wchar_t* const names[] = {L"angle",
                                        L"point",
                                        L"corner_inside",
                                        L"corner_outside",
                                        L"rectangle_inside",
                                        L"rectangle_outside",
                                        L"diameter_inside",
                                        L"diameter_outside",
                                        L"3_surface_points",
                                        L"measure_2_holes",
                                        L"measure_center_4_holes"};
        const CycleCategory categories[] = {CycleCategory::alignment(), CycleCategory::datum(),
                                            CycleCategory::inspection()};
        std::map<std::wstring, int> table;
        // Ids run on through the categories of each name: "angle" takes 30001 to 30003, and
        // "diameter_inside", the seventh name, has 30020 for datum.
        int id = 30001;
        for (const wchar_t* name : names)
            for (const CycleCategory& category : categories)
                table.emplace(cycle_type_key(name, category), id++);
        return table;
    }();
    const auto found = ids.find(key);
    return found == ids.end() ? -1 : found->second;
}

}  // namespace probing::cnc_definition

#include <torvane/geometry_standin.h>
#include <torvane/levels.h>

#include "geometry_reset.h"

#include <algorithm>

namespace host {
namespace {

std::vector<level>& table()
{
    static std::vector<level> levels;
    return levels;
}

level& find_or_create(int number)
{
    auto& levels = table();
    const auto found = std::find_if(levels.begin(), levels.end(), [number](const level& l) { return l.number == number; });
    if (found != levels.end())
        return *found;
    return levels.emplace_back(level{number, L"", true});
}

}  // namespace

void reset_levels() { table().clear(); }
const std::vector<level>& levels() { return table(); }

}  // namespace host

std::vector<int> GetLevelNumbersByName(const wchar_t* name)
{
    std::vector<int> numbers;
    for (const host::level& l : host::levels())
        if (name != nullptr && l.name == name)
            numbers.push_back(l.number);
    return numbers;
}

bool SetLevelName(int number, const wchar_t* name)
{
    host::find_or_create(number).name = name != nullptr ? name : L"";
    return true;
}

void set_level_visible(int number, bool visible) { host::find_or_create(number).visible = visible; }

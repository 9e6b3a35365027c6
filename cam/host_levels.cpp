/*
 * Finds each of the add-in's levels by name first and falls back to a fixed number, so a level
 * that has another number is still found.
 */
#include "cam/host_levels.h"

#include <torvane/levels.h>

namespace probing::cam {
namespace {

std::int32_t named_level(const wchar_t* name, std::int32_t number)
{
    const std::vector<int> numbers = GetLevelNumbersByName(name);
    // An existing level is returned as it is, its visibility unchanged.
    if (!numbers.empty())
        return numbers.front();
    SetLevelName(number, name);
    set_level_visible(number, false);
    return number;
}

}  // namespace

std::int32_t GetProbingDataLevel() { return named_level(L"PROBING DATA - DO NOT DELETE", 74627462); }
std::int32_t GetHiddenGeometryLevel() { return named_level(L"Hidden Geometry", 74627463); }
std::int32_t GetDisplayedGeometryLevel() { return named_level(L"Displayed Geometry", 74627464); }

}  // namespace probing::cam

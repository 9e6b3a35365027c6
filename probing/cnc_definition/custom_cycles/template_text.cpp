/*
 * Cuts and searches template texts by single characters. split_at and group_start both build on
 * positions_of, and no function here changes its caller's text.
 */
#include "probing/cnc_definition/custom_cycles/template_text.h"

#include <algorithm>

namespace probing::cnc_definition::custom_cycles {

std::pair<std::string, std::string> split_name(const std::string& name)
{
    const std::size_t point = name.find('.');
    if (point == std::string::npos)
        return {name, std::string()};
    // Only the first point splits: "a.b.c" gives "a" and "b.c", and ".x" gives an empty name.
    return {name.substr(0, point), name.substr(point + 1)};
}

std::vector<std::size_t> positions_of(std::string_view text, char c)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = text.find(c); i != std::string_view::npos; i = text.find(c, i + 1))
        positions.push_back(i);
    return positions;
}

std::vector<std::string> split_at(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (const std::size_t position : positions_of(text, separator)) {
        parts.emplace_back(text.substr(start, position - start));
        start = position + 1;
    }
    // The rest after the last separator is added even when empty, so "a," gives "a" and "", and an
    // empty text gives one empty part.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string without_backslashes(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
    return text;
}

std::size_t group_start(const std::string& piece)
{
    for (const std::size_t position : positions_of(piece, '['))
        if (position == 0 || piece[position - 1] != '\\')
            return position;
    return std::string::npos;
}

}  // namespace probing::cnc_definition::custom_cycles

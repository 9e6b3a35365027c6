// The frame every Heidenhain Q-parameter factory builds on.
#pragma once

#include "probing/cycle/parameter.h"

#include <string>
#include <vector>

namespace probing::heidenhain_detail {

// Value kinds of the catalogue.
inline constexpr int kind_integer = 1;
inline constexpr int kind_coordinate = 2;
inline constexpr int kind_angle = 3;
inline constexpr int kind_real = 4;
inline constexpr int kind_string = 6;

// A new parameter with the id, the key (the label up to its first blank), the label, the
// default as both values, the "default" state, the help keys, no additional input and the
// output flags clear.
cycle::parameter_ptr ranged_parameter(int id, const std::wstring& label, int kind, const utility::variant& default_value,
                                      const cycle::limits& range, const std::wstring& image, const std::wstring& text);
// The same for a coordinate at 0 with no limit but the coordinates' range that is a position
// along `axis`.
cycle::parameter_ptr position_parameter(int id, const std::wstring& label, cycle::position_role axis,
                                        const std::wstring& image, const std::wstring& text);
// The same for an integer choice parameter with the options.
cycle::parameter_ptr choice_parameter(int id, const std::wstring& label, int default_value,
                                      std::vector<cycle::parameter_option> options, const std::wstring& image,
                                      const std::wstring& text);
// A new option list of integer values and texts, in the given order.
std::vector<cycle::parameter_option> option_list(std::initializer_list<std::pair<int, const wchar_t*>> entries);

}  // namespace probing::heidenhain_detail

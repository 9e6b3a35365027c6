// The frame every Siemens parameter factory builds on: key and label given apart.
#pragma once

#include "probing/cycle/parameter.h"

#include <string>
#include <vector>

namespace probing::siemens_detail {

// Value kinds of the catalogue.
inline constexpr int kind_integer = 1;
inline constexpr int kind_coordinate = 2;
inline constexpr int kind_angle = 3;
inline constexpr int kind_real = 4;
inline constexpr int kind_string = 6;

// A new parameter with the range, the default as both values, the state, the help keys and
// no additional input.
cycle::parameter_ptr ranged_parameter(int id, const wchar_t* key, const wchar_t* label, int kind,
                                      const utility::variant& default_value, const cycle::limits& range,
                                      const std::wstring& image_key, const std::wstring& text_key,
                                      const cycle::parameter_state& state = cycle::state_default);
// The same for an integer choice parameter with its own copy of the options.
cycle::parameter_ptr choice_parameter(int id, const wchar_t* key, const wchar_t* label,
                                      const utility::variant& default_value,
                                      std::vector<cycle::parameter_option> options, const std::wstring& image_key,
                                      const std::wstring& text_key);

}  // namespace probing::siemens_detail

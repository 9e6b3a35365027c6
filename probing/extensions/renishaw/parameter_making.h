// What the Renishaw parameter factories share: format kinds, states and the two makers.
#pragma once

#include "probing/extensions/renishaw/parameter_catalogue.h"

#include <memory>
#include <utility>

namespace probing::third_party::renishaw::making {

// These are plain ints, as is the id, so the compiler will not notice a format and an id put in
// each other's place. The numbers reach cycle::parameter unchanged and must keep the meaning it
// gives them; note the step from 4 to 6.
inline constexpr int integer_format = 1;
inline constexpr int coordinate_format = 2;
inline constexpr int angle_format = 3;
inline constexpr int real_format = 4;
inline constexpr int text_format = 6;

inline constexpr cycle::parameter_state mandatory = cycle::state_default;
// The optional factories mostly start from this state; optional_on is for values that should apply
// without the user switching them on.
inline constexpr cycle::parameter_state optional_off = cycle::state_optional_disabled;
inline constexpr cycle::parameter_state optional_on = cycle::state_optional;
inline constexpr cycle::parameter_state mandatory_disabled = cycle::state_disabled;

// True: optional and off; false: mandatory.
inline cycle::parameter_state optional_if(bool optional)
{
    return optional ? optional_off : mandatory;
}

// A default such as 0.0 or L"" becomes a temporary variant that lives until the call ends, long
// enough to build the parameter.
inline parameter_ptr with_limits(int id, const wchar_t* key, const wchar_t* label,
                                 const utility::variant& default_value, const cycle::limits& range, int format,
                                 const cycle::parameter_state& state, help_key image, help_key text,
                                 bool additional_input = false)
{
    return std::make_shared<cycle::parameter>(id, key, label, default_value, range, format, state, image, text,
                                              additional_input);
}

// The list is taken by value: a temporary is moved through, a named list is copied first.
inline parameter_ptr with_options(int id, const wchar_t* key, const wchar_t* label,
                                  const utility::variant& default_value, cycle::option_list options, int format,
                                  const cycle::parameter_state& state, help_key image, help_key text,
                                  bool additional_input = false)
{
    return std::make_shared<cycle::parameter>(id, key, label, default_value, std::move(options), format, state, image,
                                              text, additional_input);
}

}  // namespace probing::third_party::renishaw::making

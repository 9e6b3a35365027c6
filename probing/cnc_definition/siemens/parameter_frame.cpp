/*
 * Builds cycle parameters through std::make_shared, one function with a value range and a kind and
 * state chosen by the caller, the other with an option list, integer kind and the default state.
 */
#include "probing/cnc_definition/siemens/parameter_frame.h"

#include <memory>

namespace probing::siemens_detail {

cycle::parameter_ptr ranged_parameter(int id, const wchar_t* key, const wchar_t* label, int kind,
                                      const utility::variant& default_value, const cycle::limits& range,
                                      const std::wstring& image_key, const std::wstring& text_key,
                                      const cycle::parameter_state& state)
{
    // The kind moves behind the default and the range here, unlike in this function's own argument
    // order.
    return std::make_shared<cycle::parameter>(id, key, label, default_value, range, kind, state, image_key, text_key,
                                              false);
}

cycle::parameter_ptr choice_parameter(int id, const wchar_t* key, const wchar_t* label,
                                      const utility::variant& default_value,
                                      std::vector<cycle::parameter_option> options, const std::wstring& image_key,
                                      const std::wstring& text_key)
{
    // The options arrived by value, so the move hands over this call's copy and leaves a vector
    // held by the caller untouched.
    return std::make_shared<cycle::parameter>(id, key, label, default_value, std::move(options), kind_integer,
                                              cycle::state_default, image_key, text_key, false);
}

}  // namespace probing::siemens_detail

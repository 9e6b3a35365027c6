/*
 * Makes the parameters and option lists that the Q-parameter factories return. The key comes from
 * the label through key_of, so a factory passes the Q number once as the id and once at the start
 * of the label.
 */
#include "probing/cnc_definition/heidenhain/parameter_frame.h"

#include <memory>

namespace probing::heidenhain_detail {

namespace {

std::wstring key_of(const std::wstring& label)
{
    // For L"Q260 ;CLEARANCE HEIGHT" the blank is at index 4, which gives L"Q260". Without a blank,
    // find returns npos and the whole label becomes the key.
    return label.substr(0, label.find(L' '));
}

}  // namespace

cycle::parameter_ptr ranged_parameter(int id, const std::wstring& label, int kind, const utility::variant& default_value,
                                      const cycle::limits& range, const std::wstring& image, const std::wstring& text)
{
    return std::make_shared<cycle::parameter>(id, key_of(label), label, default_value, range, kind,
                                              cycle::state_default, image, text, false);
}

cycle::parameter_ptr position_parameter(int id, const std::wstring& label, cycle::position_role axis,
                                        const std::wstring& image, const std::wstring& text)
{
    cycle::parameter_ptr made =
        ranged_parameter(id, label, kind_coordinate, 0.0, cycle::limits::unbounded(), image, text);
    // Marks the value as a place along an axis, which a plain ranged parameter lacks.
    made->position = axis;
    return made;
}

cycle::parameter_ptr choice_parameter(int id, const std::wstring& label, int default_value,
                                      std::vector<cycle::parameter_option> options, const std::wstring& image,
                                      const std::wstring& text)
{
    // The default is not compared with the options here, so the caller must pass one of their
    // values.
    return std::make_shared<cycle::parameter>(id, key_of(label), label, utility::variant(default_value),
                                              std::move(options), kind_integer, cycle::state_default, image, text,
                                              false);
}

std::vector<cycle::parameter_option> option_list(std::initializer_list<std::pair<int, const wchar_t*>> entries)
{
    std::vector<cycle::parameter_option> options;
    // Neither sorts nor drops duplicates.
    for (const auto& [value, name] : entries)
        options.push_back({utility::variant(value), name, {}});
    return options;
}

}  // namespace probing::heidenhain_detail

// printf-style formatting of wide texts with Windows' wide conventions ("%s" takes a wide
// text, "l" is 32 bits), type-safe: only the given arguments are read.
//
// Conversions: d i u x X o c e E f F g G a A s %, with the flags - + blank # 0, a width and
// a precision (digits or "*", which reads an int argument), and the length modifiers hh, h,
// l, ll (L is accepted on floating conversions). Results equal the C library's in the C
// locale: an integer argument is converted to the conversion's type as a variadic call
// would convert it ("%u" of -1 gives 4294967295). A conversion whose argument is missing
// or of another kind (a double for "%d", a number for "%s") is written as it stands; its
// argument is still used up. An unknown conversion leaves its "%" as it stands.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace utility {

// One argument of utility::format. Integers keep their value modulo 2^64.
struct format_argument {
    enum kind_type { integer, floating, text };
    kind_type kind = integer;
    std::uint64_t integer_value = 0;
    double floating_value = 0.0;
    std::wstring_view text_value;
};

template <class T>
format_argument make_format_argument(const T& value) {
    format_argument argument;
    if constexpr (std::is_enum_v<T>) {
        return make_format_argument(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            argument.integer_value = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        else
            argument.integer_value = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        argument.kind = format_argument::floating;
        argument.floating_value = static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const wchar_t*>) {
        argument.kind = format_argument::text;
        argument.text_value = value ? std::wstring_view(value) : std::wstring_view(L"(null)");
    } else {
        static_assert(std::is_convertible_v<const T&, std::wstring_view>,
                      "utility::format takes numbers and wide texts");
        argument.kind = format_argument::text;
        argument.text_value = std::wstring_view(value);
    }
    return argument;
}

std::wstring format_arguments(std::wstring_view format, std::span<const format_argument> arguments);

template <class... Args>
std::wstring format(std::wstring_view format, const Args&... arguments) {
    const format_argument list[] = {make_format_argument(arguments)..., format_argument()};
    return format_arguments(format, std::span<const format_argument>(list, sizeof...(Args)));
}

// A conversion specifier of a format, in order of the arguments it reads. A "*" width or
// precision is listed as its own entry with the conversion '*'; "%%" is not listed.
struct format_specifier {
    wchar_t conversion;  // 'd', 'f', 's', ... or '*'
    std::wstring length;  // "", "hh", "h", "l", "ll" or "L"
    format_argument::kind_type kind;  // the kind of argument it reads
};

std::vector<format_specifier> format_specifiers(std::wstring_view format);

}  // namespace utility

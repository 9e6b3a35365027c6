#include "utility/format.h"

#include "utility/c_locale.h"

#include <cstdio>
#include <optional>

namespace utility {

namespace {

// One parsed conversion: "%" flags width .precision length conversion.
struct specifier {
    std::size_t begin = 0, end = 0;  // the text in the format, "%" included
    std::string flags;
    bool star_width = false, star_precision = false;
    std::optional<int> width, precision;
    std::wstring length;
    wchar_t conversion = 0;
};

bool is_one_of(wchar_t c, std::wstring_view set) { return set.find(c) != std::wstring_view::npos; }

constexpr std::wstring_view integer_conversions = L"diuxXo";
constexpr std::wstring_view floating_conversions = L"eEfFgGaA";

// Widths and precisions are capped so that a broken format cannot ask for gigabytes.
constexpr long long max_count = 1000000;

int read_digits(std::wstring_view format, std::size_t& i) {
    long long value = 0;
    while (i < format.size() && format[i] >= L'0' && format[i] <= L'9') {
        value = value * 10 + (format[i] - L'0');
        if (value > max_count) value = max_count;
        ++i;
    }
    return static_cast<int>(value);
}

// The conversion that starts with the "%" at `begin`; nothing when it is not one we know.
std::optional<specifier> parse(std::wstring_view format, std::size_t begin) {
    specifier s;
    s.begin = begin;
    std::size_t i = begin + 1;
    while (i < format.size() && is_one_of(format[i], L"-+ #0")) s.flags += static_cast<char>(format[i++]);
    if (i < format.size() && format[i] == L'*') {
        s.star_width = true;
        ++i;
    } else if (i < format.size() && format[i] >= L'1' && format[i] <= L'9') {
        s.width = read_digits(format, i);
    }
    if (i < format.size() && format[i] == L'.') {
        ++i;
        if (i < format.size() && format[i] == L'*') {
            s.star_precision = true;
            ++i;
        } else {
            s.precision = read_digits(format, i);
        }
    }
    for (std::wstring_view length : {L"hh", L"h", L"ll", L"l", L"L"}) {
        if (format.substr(i, length.size()) == length) {
            s.length = length;
            i += length.size();
            break;
        }
    }
    if (i >= format.size()) return std::nullopt;
    s.conversion = format[i];
    s.end = i + 1;
    bool known = is_one_of(s.conversion, integer_conversions) || is_one_of(s.conversion, floating_conversions) ||
                 is_one_of(s.conversion, L"cs%");
    if (!known) return std::nullopt;
    if (s.length == L"L" && !is_one_of(s.conversion, floating_conversions)) return std::nullopt;
    return s;
}

format_argument::kind_type kind_of(wchar_t conversion) {
    if (is_one_of(conversion, floating_conversions)) return format_argument::floating;
    if (conversion == L's') return format_argument::text;
    return format_argument::integer;
}

// The integer argument as the conversion's type reads it, widened to 64 bits for printing.
std::uint64_t as_conversion_type(std::uint64_t value, const specifier& s) {
    bool is_signed = s.conversion == L'd' || s.conversion == L'i';
    int bits = s.length == L"hh" ? 8 : s.length == L"h" ? 16 : s.length == L"ll" ? 64 : 32;
    if (bits == 64) return value;
    std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    std::uint64_t low = value & mask;
    if (is_signed && (low >> (bits - 1)) != 0) low |= ~mask;
    return low;
}

template <class T>
std::wstring print_c(const std::string& spec, T value) {
    std::string out;
    locale_t previous = uselocale(c_locale());
    int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (size > 0) {
        out.resize(static_cast<std::size_t>(size) + 1);
        std::snprintf(out.data(), out.size(), spec.c_str(), value);
        out.resize(static_cast<std::size_t>(size));
    }
    uselocale(previous);
    return std::wstring(out.begin(), out.end());
}

std::wstring pad(std::wstring text, int width, bool left) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        std::size_t fill = static_cast<std::size_t>(width) - text.size();
        text.insert(left ? text.end() : text.begin(), fill, L' ');
    }
    return text;
}

// The formatted conversion, or nothing when an argument is missing or of another kind.
std::optional<std::wstring> convert(specifier s, std::span<const format_argument> arguments, std::size_t& next) {
    auto take = [&](format_argument::kind_type kind) -> const format_argument* {
        if (next >= arguments.size()) return nullptr;
        const format_argument* argument = &arguments[next++];
        return argument->kind == kind ? argument : nullptr;
    };
    bool usable = true;
    if (s.star_width) {
        const format_argument* a = take(format_argument::integer);
        if (a) {
            long long width = static_cast<std::int32_t>(a->integer_value);
            if (width < 0) {
                s.flags += '-';
                width = -width;
            }
            s.width = static_cast<int>(width < max_count ? width : max_count);
        }
        usable = usable && a;
    }
    if (s.star_precision) {
        const format_argument* a = take(format_argument::integer);
        if (a) {
            long long precision = static_cast<std::int32_t>(a->integer_value);
            if (precision >= 0) s.precision = static_cast<int>(precision < max_count ? precision : max_count);
        }
        usable = usable && a;
    }
    const format_argument* argument = take(kind_of(s.conversion));
    if (!usable || !argument) return std::nullopt;

    bool left = s.flags.find('-') != std::string::npos;
    std::string spec = "%" + s.flags;
    if (s.width) spec += std::to_string(*s.width);
    if (s.precision) spec += "." + std::to_string(*s.precision);

    switch (kind_of(s.conversion)) {
    case format_argument::floating:
        return print_c(spec + static_cast<char>(s.conversion), argument->floating_value);
    case format_argument::text: {
        std::wstring text(argument->text_value);
        if (s.precision && text.size() > static_cast<std::size_t>(*s.precision)) text.resize(*s.precision);
        return pad(std::move(text), s.width.value_or(0), left);
    }
    case format_argument::integer:
        break;
    }
    if (s.conversion == L'c') {
        std::uint64_t code = as_conversion_type(argument->integer_value, s);
        return pad(std::wstring(1, static_cast<wchar_t>(static_cast<std::uint32_t>(code))), s.width.value_or(0), left);
    }
    std::uint64_t value = as_conversion_type(argument->integer_value, s);
    return print_c(spec + "ll" + static_cast<char>(s.conversion), static_cast<unsigned long long>(value));
}

}  // namespace

std::wstring format_arguments(std::wstring_view format, std::span<const format_argument> arguments) {
    std::wstring out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        std::size_t percent = format.find(L'%', i);
        if (percent == std::wstring_view::npos) percent = format.size();
        out.append(format.substr(i, percent - i));
        if (percent == format.size()) break;
        std::optional<specifier> s = parse(format, percent);
        if (!s) {
            out += L'%';
            i = percent + 1;
            continue;
        }
        i = s->end;
        if (s->conversion == L'%') {
            out += L'%';
            continue;
        }
        std::optional<std::wstring> text = convert(*s, arguments, next);
        out.append(text ? std::wstring_view(*text) : format.substr(s->begin, s->end - s->begin));
    }
    return out;
}

std::vector<format_specifier> format_specifiers(std::wstring_view format) {
    std::vector<format_specifier> list;
    std::size_t i = 0;
    while ((i = format.find(L'%', i)) != std::wstring_view::npos) {
        std::optional<specifier> s = parse(format, i);
        if (!s) {
            ++i;
            continue;
        }
        i = s->end;
        if (s->conversion == L'%') continue;
        if (s->star_width) list.push_back({L'*', L"", format_argument::integer});
        if (s->star_precision) list.push_back({L'*', L"", format_argument::integer});
        list.push_back({s->conversion, s->length, kind_of(s->conversion)});
    }
    return list;
}

}  // namespace utility

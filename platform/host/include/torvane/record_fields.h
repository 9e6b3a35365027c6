// Field access inside the host's byte records: integers and reals are little-endian, texts
// are UTF-16 (char16_t) with a terminating zero inside their field.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace host {

template <class T>
T get_field(const void* record, std::size_t offset)
{
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, static_cast<const unsigned char*>(record) + offset, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <class T>
void set_field(void* record, std::size_t offset, T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    std::memcpy(static_cast<unsigned char*>(record) + offset, bytes, sizeof(T));
}

// The text of a UTF-16 field of `chars` units, up to its first zero (or the field's end).
std::wstring get_text_field(const void* record, std::size_t offset, std::size_t chars);
// Writes `text` cut to chars - 1 units (never inside a surrogate pair); the rest becomes zero.
void set_text_field(void* record, std::size_t offset, std::size_t chars, const std::wstring& text);

// The same for a char16_t array member.
template <std::size_t N>
std::wstring get_text(const char16_t (&field)[N])
{
    return get_text_field(field, 0, N);
}
template <std::size_t N>
void set_text(char16_t (&field)[N], const std::wstring& text)
{
    set_text_field(field, 0, N, text);
}

// UTF-16 code units of a wide text, and back (unpaired surrogates pass through unchanged).
std::u16string to_utf16(const std::wstring& text);
std::wstring from_utf16(const std::u16string& text);

}  // namespace host

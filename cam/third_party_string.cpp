/*
 * Moves texts between the program's wide or UTF-8 strings and the stored bytes, two for each
 * UTF-16 unit. Loading and storing both end in the byte functions, which alone talk to the host's
 * data handler; the converters between them touch no host data. The UTF-8 path copies ASCII
 * directly and converts just the stretches in between, and the list functions are a layer over the
 * wide strings.
 */
#include "cam/third_party_string.h"

#include "utility/text.h"

#include <torvane/data_store.h>
#include <torvane/record_fields.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace probing::cam {

namespace {

// The low byte comes first: AC 20 gives 0x20AC. The caller keeps i below bytes.size() / 2, as
// nothing is checked here.
char16_t unit_at(const std::vector<unsigned char>& bytes, std::size_t i)
{
    return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

constexpr std::ptrdiff_t ascii_block = 4096;

// The first character of [at, end) that is no ASCII, or end; eight characters a step.
const char* ascii_end(const char* at, const char* end)
{
    // The mask picks the top bit of each of the eight bytes, so one test shows whether a non-ASCII
    // byte is among them, in either byte order. memcpy lets the read start at an unaligned
    // address. The byte loop below then finds the exact place, or handles the last seven or fewer.
    for (; end - at >= 8; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        if (word & 0x8080808080808080u)
            break;
    }
    while (at != end && static_cast<unsigned char>(*at) < 0x80)
        ++at;
    return at;
}

void append_utf16_bytes(std::vector<unsigned char>& bytes, const std::u16string& units)
{
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xff));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
}

}  // namespace

bool load_third_party_string(const GUID& key, std::wstring& text)
{
    std::vector<unsigned char> bytes;
    if (!load_third_party_bytes(key, bytes))
        return false;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = unit_at(bytes, i);
    text = host::from_utf16(units);
    return true;
}

bool store_third_party_string(const GUID& key, const std::wstring& text)
{
    std::vector<unsigned char> bytes;
    append_utf16_bytes(bytes, host::to_utf16(text));
    return store_third_party_bytes(key, bytes);
}

// ASCII maps one to one between the forms and is never part of a longer sequence, so only
// the runs of other characters go through the wide conversions.
bool load_third_party_utf8(const GUID& key, std::string& text)
{
    std::vector<unsigned char> bytes;
    if (!load_third_party_bytes(key, bytes))
        return false;
    utf8_from_stored(bytes, text);
    return true;
}

bool load_third_party_bytes(const GUID& key, std::vector<unsigned char>& bytes)
{
    const auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
    if (!handler)
        return false;
    handler->ReadData(key, bytes);
    return true;
}

void utf8_from_stored(const std::vector<unsigned char>& bytes, std::string& text)
{
    text.clear();
    // One byte a unit is exact for pure ASCII; other text may need more, and the string then
    // grows.
    text.reserve(bytes.size() / 2);
    std::u16string run;
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units;) {
        if (unit_at(bytes, i) < 0x80) {
            text.push_back(static_cast<char>(unit_at(bytes, i++)));
            continue;
        }
        // Both halves of a surrogate pair are above 0x7f, so a pair always falls into one run and
        // is converted whole. The bytes 61 00 AC 20 give "a" directly and then a run of the single
        // unit 0x20AC.
        run.clear();
        for (; i < units && unit_at(bytes, i) >= 0x80; ++i)
            run.push_back(unit_at(bytes, i));
        text += utility::to_utf8(host::from_utf16(run));
    }
}

void stored_from_utf8(const std::string& text, std::vector<unsigned char>& bytes)
{
    const char* at = text.data();
    // Without a NUL, find gives npos, the largest size, and min falls back to the text's length.
    const char* const end = at + std::min(text.find('\0'), text.size());
    bytes.clear();
    bytes.reserve(2 * static_cast<std::size_t>(end - at));
    while (at != end) {
        // ASCII a block at a time, so that the zeroed room is still cached when written.
        const char* const run_end = ascii_end(at, at + std::min<std::ptrdiff_t>(end - at, ascii_block));
        const std::size_t start = bytes.size();
        // resize fills the new bytes with zero, which is already the high byte of each ASCII unit,
        // so the loop writes just the low ones. When the text stands at a non-ASCII byte, the run
        // is empty and nothing is added.
        bytes.resize(start + 2 * static_cast<std::size_t>(run_end - at));
        for (unsigned char* out = bytes.data() + start; at != run_end; out += 2)
            out[0] = static_cast<unsigned char>(*at++);
        // An ASCII byte here means the run stopped at the block limit, so the next pass goes on
        // with it. Otherwise a non-ASCII stretch starts at this place.
        if (at == end || static_cast<unsigned char>(*at) < 0x80)
            continue;
        const char* const other_end =
            std::find_if(at, end, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        append_utf16_bytes(bytes, host::to_utf16(utility::to_wstring(std::string(at, other_end), CP_UTF8)));
        at = other_end;
    }
}

bool store_third_party_utf8(const GUID& key, const std::string& text)
{
    std::vector<unsigned char> bytes;
    stored_from_utf8(text, bytes);
    return store_third_party_bytes(key, bytes);
}

bool store_third_party_bytes(const GUID& key, const std::vector<unsigned char>& bytes)
{
    const auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
    if (!handler)
        return false;
    handler->StoreData(key, bytes);
    return true;
}

bool load_third_party_string_list(const GUID& key, std::vector<std::wstring>& items)
{
    std::wstring text;
    if (!load_third_party_string(key, text))
        return false;
    std::size_t start = 0;
    // "a||b" gives "a" and an empty item; "b" is dropped because no bar ends it.
    for (std::size_t bar = text.find(L'|'); bar != std::wstring::npos; bar = text.find(L'|', start)) {
        items.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return true;
}

// An item must not contain a bar itself: "x|y" is stored as "x|y|" and read back as two items. An
// empty list stores an empty text.
bool store_third_party_string_list(const GUID& key, const std::vector<std::wstring>& items)
{
    std::wstring text;
    for (const std::wstring& item : items)
        text += item + L'|';
    return store_third_party_string(key, text);
}

}  // namespace probing::cam

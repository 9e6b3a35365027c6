/*
 * Recovers one cycle from a raw block of the operation record that carries no layout mark, so the
 * layout is inferred from the content. Exactly 52 complete lines mean text; failing that, a
 * nonzero 64-bit number at offset 160 means string objects, and zero means fixed fields. Each
 * layout has its own reader, and all of them fill the same ancient_cycle, which
 * read_ancient_operation turns into the JSON that convert_legacy_operation takes. The JSON is
 * written only after a reader has succeeded, so a refused block leaves old_operation untouched.
 */
#include "legacy/legacy_ancient.h"

#include "probing/post/decimal_text.h"

#include <torvane/record_fields.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace legacy {

namespace {

constexpr std::size_t text_lines = 52;
constexpr std::size_t parameter_count = 20;

// What the three layouts have in common. The order of the values must be kept, because a parameter
// is known only by its position.
struct ancient_cycle {
    std::string adjust_name;
    std::string control_name;
    std::string control_sub_name;
    int control_version = 0;
    std::string cycle_id;
    std::vector<Json::Value> values;
};

// ISO 8859-1 bytes as UTF-8.
std::string latin1_to_utf8(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text.push_back(c);
        } else {
            // Two bytes hold the eight bits: 0xE4 becomes 0xC3 (0xC0 with the top two bits) and
            // 0xA4 (0x80 with the low six).
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

// A value as stored: a text that is wholly a decimal integer or real is that number ("3" the
// integer, so that a text parameter takes it back as "3"), any other text stays a text
// ("0x10", "1,5", "12abc" and "5 4" are not numbers).
Json::Value stored_value(const std::string& text)
{
    std::int32_t integer = 0;
    double real = 0;
    if (probing::read_whole_decimal(text, integer))
        return integer;
    if (probing::read_whole_decimal(text, real))
        return real;
    return text;
}

// The complete lines of the block up to its first NUL.
std::vector<std::string> block_lines(const unsigned char* block, std::size_t size)
{
    std::vector<std::string> lines;
    std::string line;
    for (const unsigned char* byte = block; byte != block + size && *byte != 0; ++byte) {
        if (*byte == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(*byte));
        }
    }
    // Text after the last newline is dropped, so a 52nd line without its newline gives 51 lines
    // and the block is not taken as text.
    return lines;
}

bool read_text_layout(const std::vector<std::string>& lines, ancient_cycle& cycle)
{
    double number = 0;
    if (!probing::read_whole_decimal(lines[0], number) || !probing::read_whole_decimal(lines[4], cycle.control_version))
        return false;
    for (std::size_t line = 47; line <= 51; ++line)
        if (!probing::read_whole_decimal(lines[line], number))
            return false;
    cycle.adjust_name = latin1_to_utf8(lines[1]);
    cycle.control_name = latin1_to_utf8(lines[2]);
    cycle.control_sub_name = latin1_to_utf8(lines[3]);
    cycle.cycle_id = latin1_to_utf8(lines[6]);
    for (std::size_t k = 0; k < parameter_count; ++k)
        cycle.values.push_back(stored_value(latin1_to_utf8(lines[27 + k])));
    return true;
}

// A 32-byte string object: its text when it was held in the record, else the empty text.
std::string string_object(const unsigned char* block, std::size_t offset)
{
    // The object is 16 bytes of characters, then the length, then the capacity. With both at most
    // 15 the characters lie in those 16 bytes; a longer text was kept elsewhere and cannot be
    // recovered from the record.
    const auto length = host::get_field<std::uint64_t>(block, offset + 16);
    const auto capacity = host::get_field<std::uint64_t>(block, offset + 24);
    if (length > 15 || capacity > 15)
        return {};
    return std::string(reinterpret_cast<const char*>(block + offset), static_cast<std::size_t>(length));
}

// Has no failing case: a string that was not held in the record simply becomes an empty text.
void read_string_object_layout(const unsigned char* block, ancient_cycle& cycle)
{
    cycle.adjust_name = string_object(block, 8);
    cycle.control_name = string_object(block, 40);
    cycle.control_sub_name = string_object(block, 72);
    cycle.control_version = host::get_field<std::int32_t>(block, 104);
    cycle.cycle_id = string_object(block, 144);
    for (std::size_t k = 0; k < parameter_count; ++k)
        cycle.values.push_back(stored_value(string_object(block, 816 + 32 * k)));
}

// Bounds the search for a text's end. The twenty doubles that start at offset 1016 end at 1176,
// within this size.
constexpr std::size_t fixed_image_size = 1216;

// A NUL-ended text from the offset, never past the end of the fixed-field image.
std::string fixed_text(const unsigned char* block, std::size_t offset)
{
    const unsigned char* start = block + offset;
    const unsigned char* end = std::find(start, block + fixed_image_size, 0);
    return std::string(reinterpret_cast<const char*>(start), static_cast<std::size_t>(end - start));
}

// An empty cycle id is the one sign that there is no cycle, so a block of zeros ends here and is
// refused.
bool read_fixed_field_layout(const unsigned char* block, ancient_cycle& cycle)
{
    cycle.adjust_name = fixed_text(block, 0);
    cycle.control_name = fixed_text(block, 120);
    cycle.control_sub_name = fixed_text(block, 240);
    cycle.control_version = host::get_field<std::int32_t>(block, 496);
    cycle.cycle_id = fixed_text(block, 756);
    if (cycle.cycle_id.empty())
        return false;
    // Six decimals, as the old version wrote them; a whole number is the integer.
    for (std::size_t k = 0; k < parameter_count; ++k) {
        // Room for the longest "%f" text of a double: sign, 309 digits, point and six decimals.
        char text[512];
        std::snprintf(text, sizeof text, "%f", host::get_field<double>(block, 1016 + 8 * k));
        Json::Value value = stored_value(text);
        // 3.0 is printed as "3.000000" and becomes the integer 3, while 12.5 stays real. The range
        // is tested before the cast, which would be undefined for a value that does not fit.
        if (value.type() == Json::realValue && value.asDouble() == std::trunc(value.asDouble()) &&
            std::abs(value.asDouble()) < 2147483648.0)
            value = static_cast<std::int32_t>(value.asDouble());
        cycle.values.push_back(value);
    }
    return true;
}

}  // namespace

bool read_ancient_operation(const ::operation& record, Json::Value& old_operation)
{
    const unsigned char* block = record.ancient_data;
    ancient_cycle cycle;
    const std::vector<std::string> lines = block_lines(block, sizeof record.ancient_data);
    // Once the line count matches, a failed parse refuses the block; the other layouts are not
    // tried.
    if (lines.size() == text_lines) {
        if (!read_text_layout(lines, cycle))
            return false;
    } else if (host::get_field<std::uint64_t>(block, 160) != 0) {
        // Offset 160 is the length field of the cycle id's string object, 16 bytes into the object
        // at 144.
        read_string_object_layout(block, cycle);
    } else if (!read_fixed_field_layout(block, cycle)) {
        return false;
    }
    Json::Value& data = old_operation["1"];
    data["CycleHeader"]["CycleID"] = cycle.cycle_id;
    data["CycleHeader"]["ControlName"] = cycle.control_name;
    data["CycleHeader"]["ControlSubname"] = cycle.control_sub_name;
    data["CycleHeader"]["ControlVersion"] = std::to_string(cycle.control_version);
    // The plane is not part of the block in any layout; it comes from the record itself.
    data["GeometryObjects"]["PlaneID"] = host::get_field<std::int16_t>(&record, host::plane_number_offset);
    if (!cycle.adjust_name.empty())
        data["FunctionObjects"]["AdjustName"] = cycle.adjust_name;
    Json::Value& parameters = data["CycleParameters"];
    // Made an array explicitly, since convert_legacy_operation refuses parameters that are neither
    // null nor an array.
    parameters = Json::Value(Json::arrayValue);
    for (const Json::Value& value : cycle.values) {
        Json::Value entry;
        entry["Value"] = value;
        parameters.append(entry);
    }
    return true;
}

}  // namespace legacy

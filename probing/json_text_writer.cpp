// The compact text of a JSON value written straight into the buffer: the bytes of jsoncpp's
// stream writer with no indentation and UTF-8 output, without its stream and string copies.
#include "probing/json_text.h"

#include "probing/json_number_text.h"
#include "utility/number_format.h"
#include "utility/text.h"

#include <json/value.h>
#include <json/writer.h>
#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace probing {

namespace {

// Compared with the number of brackets still open: a value inside 999 containers passes, one
// inside 1000 does not.
constexpr int reader_depth_limit = 1000;

// A whole number's decimal digits, written into `buffer`.
template <class Integer>
std::string_view digits_of(Integer value, char (&buffer)[24])
{
    // The longest 64-bit number takes 20 characters, sign included, so the conversion cannot run
    // out of room and its error code goes unread. The view points into the caller's buffer and
    // lives no longer than it.
    return {buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer)};
}

// The slower path for trees with comments. writeString ends without a line feed, so one is added
// to match the direct path.
std::vector<char> jsoncpp_compact_text(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    const std::string written = Json::writeString(builder, root) + "\n";
    return {written.begin(), written.end()};
}

}  // namespace

// A whole number of at most 16 digits prints as its digits (a negative zero as "-0").
std::size_t json_real_text(double value, char (&buffer)[json_real_text_size])
{
    // No terminating zero is written; the returned length alone marks the end of the text.
    const auto copy = [&buffer](std::string_view text) {
        std::copy(text.begin(), text.end(), buffer);
        return text.size();
    };
    if (std::isnan(value))
        return copy("null");
    if (std::isinf(value))
        return copy(value < 0 ? "-1e+9999" : "1e+9999");
    char* const end = buffer + json_real_text_size;
    char* at = buffer;
    // Below 1e16 a whole double converts to a 64-bit integer exactly. The sign is written
    // separately because the integer would lose that of a negative zero: -0.0 becomes "-0", then
    // "-0.0".
    if (std::abs(value) < 1e16 && value == std::trunc(value)) {
        if (std::signbit(value))
            *at++ = '-';
        at = std::to_chars(at, end, static_cast<std::int64_t>(std::abs(value))).ptr;
    } else {
        // 0.1 gives 0.10000000000000001 and 1e17 gives 1e+17, both returned as they are; 1e16
        // gives 17 bare digits and goes on to get ".0".
        at = std::to_chars(at, end, value, std::chars_format::general, 17).ptr;
        if (std::find_if(buffer, at, [](char c) { return c == '.' || c == 'e'; }) != at)
            return static_cast<std::size_t>(at - buffer);
    }
    *at++ = '.';
    *at++ = '0';
    return static_cast<std::size_t>(at - buffer);
}

// Runs before each name, scalar and opening bracket. It leaves a comma due for whatever follows,
// which open() and key() then cancel. The read-back flag is only ever cleared, so one value too
// deep marks the whole text.
void json_text_writer::before_value()
{
    reads_back_ = reads_back_ && depth_ < reader_depth_limit;
    if (comma_due_)
        out_.push_back(',');
    comma_due_ = true;
}

// The depth rises after before_value(), so a container is counted at its parent's level and its
// members one deeper.
void json_text_writer::open(char bracket)
{
    before_value();
    out_.push_back(bracket);
    ++depth_;
    comma_due_ = false;
}

// No before_value() here, as a closing bracket takes no comma. The finished container counts as an
// ended value: in [[1],2] the comma before 2 comes from this flag.
void json_text_writer::close(char bracket)
{
    out_.push_back(bracket);
    --depth_;
    comma_due_ = true;
}

// The name goes through text(), which gives it the comma and the escapes; clearing the flag
// afterwards lets the value follow the colon directly.
void json_text_writer::key(std::string_view name)
{
    text(name);
    out_.push_back(':');
    comma_due_ = false;
}

void json_text_writer::null()
{
    before_value();
    append("null");
}

void json_text_writer::flag(bool value)
{
    before_value();
    append(value ? "true" : "false");
}

void json_text_writer::integer(std::int64_t value)
{
    before_value();
    char buffer[24];
    append(digits_of(value, buffer));
}

// Takes values above the signed range, which integer() could not hold.
void json_text_writer::unsigned_integer(std::uint64_t value)
{
    before_value();
    char buffer[24];
    append(digits_of(value, buffer));
}

void json_text_writer::real(double value)
{
    before_value();
    // A NaN leaves the flag alone, since its null parses, though not as a number.
    reads_back_ = reads_back_ && !std::isinf(value);
    char buffer[json_real_text_size];
    const std::string_view stored{buffer, json_real_text(value, buffer)};
    if (reals_ == reals::stored || !std::isfinite(value) || stored.ends_with(".0")) {
        append(stored);
        return;
    }
    const std::string shortest = utility::shortest_number_text(value);
    append(shortest);
    // Without a point or an exponent the reader would take the text as an integer and the value
    // would change type.
    if (shortest.find_first_of(".e") == std::string::npos)
        append(".0");
}

// Quote, backslash and the control characters escaped (the five with a letter of their own,
// the others as \u00xx); every other byte as it stands.
void json_text_writer::text(std::string_view value)
{
    before_value();
    out_.push_back('"');
    const char* plain = value.data();
    const char* const end = value.data() + value.size();
    for (const char* at = plain; at != end; ++at) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        // Ordinary bytes are copied in runs: for a"b, the a is flushed here, the escaped quote
        // follows, and b goes out after the loop.
        out_.insert(out_.end(), plain, at);
        plain = at + 1;
        switch (byte) {
        case '"': append("\\\""); break;
        case '\\': append("\\\\"); break;
        case '\b': append("\\b"); break;
        case '\f': append("\\f"); break;
        case '\n': append("\\n"); break;
        case '\r': append("\\r"); break;
        case '\t': append("\\t"); break;
        default: {
            static constexpr char digits[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', digits[byte >> 4], digits[byte & 0xF]};
            append({escaped, sizeof escaped});
        }
        }
    }
    out_.insert(out_.end(), plain, end);
    out_.push_back('"');
}

void json_text_writer::tree(const Json::Value& value)
{
    // Writing goes on after a comment is met; the caller asks met_comment() once the walk is done.
    met_comment_ = met_comment_ || value.hasComment(Json::commentBefore) ||
                   value.hasComment(Json::commentAfterOnSameLine) || value.hasComment(Json::commentAfter);
    switch (value.type()) {
    case Json::nullValue: null(); return;
    case Json::intValue: integer(value.asLargestInt()); return;
    case Json::uintValue: unsigned_integer(value.asLargestUInt()); return;
    case Json::realValue: real(value.asDouble()); return;
    case Json::booleanValue: flag(value.asBool()); return;
    case Json::stringValue: {
        const char* begin = nullptr;
        const char* end = nullptr;
        // A string without storage prints as nothing, as jsoncpp's writer prints it.
        if (value.getString(&begin, &end))
            text({begin, static_cast<std::size_t>(end - begin)});
        else
            reads_back_ = false;
        return;
    }
    case Json::arrayValue: {
        // Missing indexes (one set past the end) are written as null, as the writer's look-up
        // of each index gives them.
        begin_array();
        Json::ArrayIndex next = 0;
        // With only indexes 0 and 3 set, the inner loop writes null for 1 and 2 before the element
        // at 3.
        for (auto it = value.begin(); it != value.end(); ++it, ++next) {
            for (; next < it.index(); ++next)
                null();
            tree(*it);
        }
        end_array();
        return;
    }
    case Json::objectValue:
        // Members in the order the value keeps them, as its member names list them.
        begin_object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            const char* name_end = nullptr;
            // The length comes from the end pointer, so a name holding a zero byte is written
            // whole.
            const char* name = it.memberName(&name_end);
            key({name, static_cast<std::size_t>(name_end - name)});
            tree(*it);
        }
        end_object();
        return;
    }
}

std::vector<char> compact_json_text(const Json::Value& root)
{
    std::vector<char> text;
    json_text_writer writer(text);
    writer.tree(root);
    // The text built so far is dropped and the whole tree written again.
    if (writer.met_comment())
        return jsoncpp_compact_text(root);
    text.push_back('\n');
    return text;
}

std::wstring held_json_text(const Json::Value& value)
{
    std::vector<char> text;
    json_text_writer writer(text, json_text_writer::reals::shortest);
    writer.tree(value);
    std::wstring held = utility::to_wstring(std::string(text.begin(), text.end()), CP_UTF8);
    // Counted in wide characters after the conversion: 40 stay whole, 41 become the first 40 and
    // the dots.
    if (held.size() > 40)
        held = held.substr(0, 40) + L"...";
    return held;
}

}  // namespace probing

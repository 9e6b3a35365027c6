// The compact text of a JSON value written straight into the buffer: the bytes of jsoncpp's
// stream writer with no indentation and UTF-8 output, without its stream and string copies.
#include "probing/json_text.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace probing {

namespace {

class compact_writer {
public:
    explicit compact_writer(std::vector<char>& out) : out_(out) {}

    // False, with part of the text written, at a value that carries a comment: only
    // jsoncpp's writer places comments. `depth`: the root is 0 deep.
    bool value(const Json::Value& value, int depth)
    {
        reads_back_ = reads_back_ && depth < reader_depth_limit;
        if (value.hasComment(Json::commentBefore) || value.hasComment(Json::commentAfterOnSameLine) ||
            value.hasComment(Json::commentAfter))
            return false;
        switch (value.type()) {
        case Json::nullValue: append("null"); return true;
        case Json::intValue: number(value.asLargestInt()); return true;
        case Json::uintValue: number(value.asLargestUInt()); return true;
        case Json::realValue: real(value.asDouble()); return true;
        case Json::booleanValue: append(value.asBool() ? "true" : "false"); return true;
        case Json::stringValue: {
            const char* begin = nullptr;
            const char* end = nullptr;
            if (value.getString(&begin, &end))
                quoted(begin, end);
            return true;
        }
        case Json::arrayValue: return array(value, depth + 1);
        case Json::objectValue: return object(value, depth + 1);
        }
        return true;
    }

    // False when the text would not parse again: an infinite real or a value nested as deep
    // as the reader's limit.
    bool reads_back() const { return reads_back_; }

private:
    static constexpr int reader_depth_limit = 1000;

    void append(const char* text) { out_.insert(out_.end(), text, text + std::strlen(text)); }
    void append(const char* begin, const char* end) { out_.insert(out_.end(), begin, end); }

    template <typename Integer>
    void number(Integer value)
    {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        append(buffer, result.ptr);
    }

    // "%.17g", as the writer prints a real, then ".0" when that shows neither a point nor an
    // exponent; the non-finite values as the writer spells them without special floats.
    void real(double value)
    {
        if (std::isnan(value)) {
            append("null");
            return;
        }
        if (std::isinf(value)) {
            reads_back_ = false;
            append(value < 0 ? "-1e+9999" : "1e+9999");
            return;
        }
        char buffer[40];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
        append(buffer, result.ptr);
        if (std::find_if(buffer, result.ptr, [](char c) { return c == '.' || c == 'e'; }) == result.ptr)
            append(".0");
    }

    // Quote, backslash and the control characters escaped (the five with a letter of their
    // own, the others as \u00xx); every other byte as it stands.
    void quoted(const char* begin, const char* end)
    {
        out_.push_back('"');
        const char* plain = begin;
        for (const char* at = begin; at != end; ++at) {
            const auto byte = static_cast<unsigned char>(*at);
            if (byte >= 0x20 && byte != '"' && byte != '\\')
                continue;
            append(plain, at);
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
                append(escaped, escaped + sizeof escaped);
            }
            }
        }
        append(plain, end);
        out_.push_back('"');
    }

    // An array's missing indexes (one set past its end) are written as null, as the writer's
    // look-up of each index gives them.
    bool array(const Json::Value& value, int depth)
    {
        out_.push_back('[');
        Json::ArrayIndex next = 0;
        for (auto it = value.begin(); it != value.end(); ++it) {
            for (; next < it.index(); ++next)
                append(next == 0 ? "null" : ",null");
            if (next++ > 0)
                out_.push_back(',');
            if (!this->value(*it, depth))
                return false;
        }
        out_.push_back(']');
        return true;
    }

    // Members in the order the value keeps them (bytewise by name), as its member names list them.
    bool object(const Json::Value& value, int depth)
    {
        out_.push_back('{');
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin())
                out_.push_back(',');
            const char* name_end = nullptr;
            const char* name = it.memberName(&name_end);
            quoted(name, name_end);
            out_.push_back(':');
            if (!this->value(*it, depth))
                return false;
        }
        out_.push_back('}');
        return true;
    }

    std::vector<char>& out_;
    bool reads_back_ = true;
};

std::vector<char> jsoncpp_compact_text(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    const std::string written = Json::writeString(builder, root) + "\n";
    return {written.begin(), written.end()};
}

}  // namespace

std::vector<char> compact_json_text(const Json::Value& root)
{
    std::vector<char> text;
    if (!compact_writer(text).value(root, 0))
        return jsoncpp_compact_text(root);
    text.push_back('\n');
    return text;
}

bool compact_json_text_if_reads_back(const Json::Value& root, std::vector<char>& text)
{
    std::vector<char> written;
    compact_writer writer(written);
    if (!writer.value(root, 0)) {
        if (!json_text_reads_back(root))
            return false;
        text = jsoncpp_compact_text(root);
        return true;
    }
    if (!writer.reads_back())
        return false;
    written.push_back('\n');
    text = std::move(written);
    return true;
}

}  // namespace probing

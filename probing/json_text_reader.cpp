// Reading JSON text in byte buffers. Plain JSON, as the stored text is, is read in one pass
// into the value jsoncpp's reader would give; whatever else the text holds (comments, \u
// escapes, trailing commas, numbers out of range, deep nesting, errors) goes to that reader,
// which accepts or refuses it.
#include "probing/json_text.h"

#include "probing/stored_real_bound.h"
#include "utility/json.h"

#include <json/value.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace probing {

namespace {

class plain_json_reader {
public:
    explicit plain_json_reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // True when the whole text is one plain JSON value, read into `root`.
    bool read(Json::Value& root)
    {
        skip_spaces();
        if (!value(root, 0))
            return false;
        skip_spaces();
        return at_ == end_;
    }

    // After a read: holds_only_sane_reals(root), from the reals as they were read unless a
    // repeated name replaced a value.
    bool sane_reals(const Json::Value& root) const
    {
        return replaced_ ? holds_only_sane_reals(root) : sane_reals_;
    }

private:
    // Well inside the reader's own limit, which it then applies to deeper text.
    static constexpr int depth_limit = 256;

    void skip_spaces()
    {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r'))
            ++at_;
    }

    bool literal(std::string_view word)
    {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool value(Json::Value& out, int depth)
    {
        if (at_ == end_)
            return false;
        switch (*at_) {
        case '{': return depth < depth_limit && object(out, depth + 1);
        case '[': return depth < depth_limit && array(out, depth + 1);
        case '"': {
            std::string_view text;
            if (!string(text))
                return false;
            out = Json::Value(text.data(), text.data() + text.size());
            return true;
        }
        case 't': out = true; return literal("true");
        case 'f': out = false; return literal("false");
        case 'n': out = Json::Value(); return literal("null");
        default: return number(out);
        }
    }

    // Past the opening bracket: true when `close` follows at once (consumed).
    bool opens_empty(char close)
    {
        ++at_;
        skip_spaces();
        if (at_ == end_ || *at_ != close)
            return false;
        ++at_;
        return true;
    }

    // After a member or an element: the closing bracket (consumed), a comma and what follows
    // it, or neither.
    enum class after { more, closed, bad };
    after separator(char close)
    {
        skip_spaces();
        if (at_ == end_)
            return after::bad;
        const char c = *at_++;
        if (c == close)
            return after::closed;
        if (c != ',')
            return after::bad;
        skip_spaces();
        return after::more;
    }

    bool object(Json::Value& out, int depth)
    {
        out = Json::Value(Json::objectValue);
        if (opens_empty('}'))
            return true;
        for (;;) {
            std::string_view name;
            if (at_ == end_ || *at_ != '"' || !string(name))
                return false;
            skip_spaces();
            if (at_ == end_ || *at_ != ':')
                return false;
            ++at_;
            skip_spaces();
            // A repeated name keeps the last value, as the reader does.
            Json::Value& member = *out.demand(name.data(), name.data() + name.size());
            replaced_ = replaced_ || !member.isNull();
            if (!value(member, depth))
                return false;
            const after next = separator('}');
            if (next != after::more)
                return next == after::closed;
        }
    }

    bool array(Json::Value& out, int depth)
    {
        out = Json::Value(Json::arrayValue);
        if (opens_empty(']'))
            return true;
        for (;;) {
            if (!value(out.append(Json::Value()), depth))
                return false;
            const after next = separator(']');
            if (next != after::more)
                return next == after::closed;
        }
    }

    // A string with no control character and no \u escape; its bytes are viewed in the text
    // when it has no escape, else in `unescaped_`.
    bool string(std::string_view& text)
    {
        const char* begin = ++at_;
        while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20)
            ++at_;
        if (at_ == end_)
            return false;
        if (*at_ == '"') {
            text = std::string_view(begin, static_cast<std::size_t>(at_++ - begin));
            return true;
        }
        unescaped_.assign(begin, at_);
        while (at_ != end_) {
            const char c = *at_++;
            if (c == '"') {
                text = unescaped_;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                unescaped_ += c;
                continue;
            }
            if (at_ == end_)
                return false;
            switch (*at_++) {
            case '"': unescaped_ += '"'; break;
            case '\\': unescaped_ += '\\'; break;
            case '/': unescaped_ += '/'; break;
            case 'b': unescaped_ += '\b'; break;
            case 'f': unescaped_ += '\f'; break;
            case 'n': unescaped_ += '\n'; break;
            case 'r': unescaped_ += '\r'; break;
            case 't': unescaped_ += '\t'; break;
            default: return false;
            }
        }
        return false;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // A JSON number: an integer of 64 bits as the reader keeps it (signed, or unsigned above
    // the signed range), any other as the nearest double; a real that overflows or comes out
    // subnormal is left to the reader.
    bool number(Json::Value& out)
    {
        const char* begin = at_;
        const bool negative = at_ != end_ && *at_ == '-';
        if (negative)
            ++at_;
        const char* digits = at_;
        if (at_ == end_ || !digit(*at_))
            return false;
        if (*at_ == '0')
            ++at_;
        else
            while (at_ != end_ && digit(*at_))
                ++at_;
        const char* digits_end = at_;
        bool integer = true;
        if (at_ != end_ && *at_ == '.') {
            integer = false;
            ++at_;
            if (at_ == end_ || !digit(*at_))
                return false;
            while (at_ != end_ && digit(*at_))
                ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integer = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-'))
                ++at_;
            if (at_ == end_ || !digit(*at_))
                return false;
            while (at_ != end_ && digit(*at_))
                ++at_;
        }
        if (integer) {
            std::uint64_t magnitude = 0;
            const auto parsed = std::from_chars(digits, digits_end, magnitude);
            constexpr auto int_max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            if (parsed.ec == std::errc{}) {
                if (!negative) {
                    out = magnitude <= int_max ? Json::Value(static_cast<Json::LargestInt>(magnitude))
                                               : Json::Value(static_cast<Json::LargestUInt>(magnitude));
                    return true;
                }
                if (magnitude <= int_max + 1) {
                    out = Json::Value(magnitude == 0 ? Json::LargestInt{0}
                                                     : -static_cast<Json::LargestInt>(magnitude - 1) - 1);
                    return true;
                }
            }
        }
        double real = 0;
        const auto parsed = std::from_chars(begin, at_, real);
        if (parsed.ec != std::errc{} || parsed.ptr != at_ || !std::isfinite(real) ||
            (real != 0 && std::abs(real) < DBL_MIN))
            return false;
        sane_reals_ = sane_reals_ && is_sane_stored_real(real);
        out = Json::Value(real);
        return true;
    }

    const char* at_;
    const char* end_;
    std::string unescaped_;
    bool sane_reals_ = true;
    bool replaced_ = false;
};

}  // namespace

namespace {

// Reads the text before the first zero byte; `sane_reals`, when given, answers
// holds_only_sane_reals of what was read.
bool read_json_text(const std::vector<char>& buffer, Json::Value& root, bool* sane_reals)
{
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.begin()));
    plain_json_reader reader(text);
    if (reader.read(root)) {
        if (sane_reals)
            *sane_reals = reader.sane_reals(root);
        return true;
    }
    root = Json::Value();
    if (!utility::parse_json(text, root))
        return false;
    if (sane_reals)
        *sane_reals = holds_only_sane_reals(root);
    return true;
}

}  // namespace

bool parse_json_text(const std::vector<char>& buffer, Json::Value& root)
{
    return read_json_text(buffer, root, nullptr);
}

bool parse_json_text(const std::vector<char>& buffer, Json::Value& root, bool& sane_reals)
{
    return read_json_text(buffer, root, &sane_reals);
}

}  // namespace probing

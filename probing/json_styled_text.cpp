// The styled text of a JSON value: the bytes of jsoncpp's StyledWriter, written in one walk
// over the value without its member name lists and child texts.
#include "probing/json_text.h"

#include "probing/json_number_text.h"

#include <json/value.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace probing {

namespace {

constexpr int reader_depth_limit = 1000;
constexpr std::size_t right_margin = 74;
constexpr std::size_t indent_size = 3;
constexpr unsigned replacement = 0xFFFD;

// The code point of the sequence at `at`, which moves to its last byte, as the writer decodes
// it (continuation bytes taken as they come, a bad sequence as U+FFFD); `valid` cleared unless
// the sequence is well-formed UTF-8, which alone reads back as the same bytes.
unsigned decode_code_point(const char*& at, const char* end, bool& valid)
{
    const auto byte = [&at](std::ptrdiff_t i) { return static_cast<unsigned>(static_cast<unsigned char>(at[i])); };
    const unsigned first = byte(0);
    const std::ptrdiff_t left = end - at;
    const auto continued = [&](std::ptrdiff_t count) {
        for (std::ptrdiff_t i = 1; i < count; ++i)
            if ((byte(i) & 0xC0) != 0x80)
                valid = false;
    };
    if (first < 0x80)
        return first;
    if (first < 0xE0) {
        if (left < 2) {
            valid = false;
            return replacement;
        }
        continued(2);
        const unsigned point = ((first & 0x1F) << 6) | (byte(1) & 0x3F);
        at += 1;
        if (first < 0xC0 || point < 0x80) {
            valid = false;
            return point < 0x80 ? replacement : point;
        }
        return point;
    }
    if (first < 0xF0) {
        if (left < 3) {
            valid = false;
            return replacement;
        }
        continued(3);
        const unsigned point = ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        at += 2;
        if ((point >= 0xD800 && point <= 0xDFFF) || point < 0x800) {
            valid = false;
            return replacement;
        }
        return point;
    }
    if (first < 0xF8) {
        if (left < 4) {
            valid = false;
            return replacement;
        }
        continued(4);
        const unsigned point =
            ((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
        at += 3;
        if (point < 0x10000) {
            valid = false;
            return replacement;
        }
        valid = valid && point <= 0x10FFFF;
        return point;
    }
    valid = false;
    return replacement;
}

class styled_writer {
public:
    explicit styled_writer(std::string& out) : out_(out) {}

    bool write(const Json::Value& root)
    {
        out_.clear();
        value(root, 0);
        out_ += '\n';
        return !refused_;
    }
    bool reads_back() const { return reads_back_; }

private:
    void value(const Json::Value& value, int depth);
    void array(const Json::Value& array, int depth);
    void object(const Json::Value& object, int depth);
    void quoted(const char* begin, const char* end);
    void hex_escape(unsigned unit);
    // A new line at the current indentation, unless the text already ends in a blank (after
    // a member's " : ") or a new line.
    void indent();
    // Every index of the array in order, a missing one as null.
    template <class Visit>
    void each_element(const Json::Value& array, Visit visit);

    std::string& out_;
    std::size_t indentation_ = 0;
    bool refused_ = false;
    bool reads_back_ = true;
};

void styled_writer::indent()
{
    if (!out_.empty()) {
        if (out_.back() == ' ')
            return;
        if (out_.back() != '\n')
            out_ += '\n';
    }
    out_.append(indentation_, ' ');
}

template <class Visit>
void styled_writer::each_element(const Json::Value& array, Visit visit)
{
    static const Json::Value missing;
    Json::ArrayIndex next = 0;
    for (auto it = array.begin(); it != array.end(); ++it, ++next) {
        for (; next < it.index(); ++next) {
            reads_back_ = false;
            visit(missing, next);
        }
        visit(*it, next);
    }
}

void styled_writer::value(const Json::Value& value, int depth)
{
    if (refused_)
        return;
    if (value.hasComment(Json::commentBefore) || value.hasComment(Json::commentAfterOnSameLine) ||
        value.hasComment(Json::commentAfter)) {
        refused_ = true;
        return;
    }
    reads_back_ = reads_back_ && depth < reader_depth_limit;
    char buffer[json_real_text_size];
    switch (value.type()) {
    case Json::nullValue: out_ += "null"; return;
    case Json::intValue:
        out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value.asLargestInt()).ptr);
        return;
    case Json::uintValue: {
        const Json::LargestUInt number = value.asLargestUInt();
        // The reader gives a number within the signed range as a signed one.
        reads_back_ = reads_back_ && number > static_cast<Json::LargestUInt>(std::numeric_limits<Json::LargestInt>::max());
        out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
        return;
    }
    case Json::realValue: {
        const double real = value.asDouble();
        reads_back_ = reads_back_ && std::isfinite(real);
        out_.append(buffer, json_real_text(real, buffer));
        return;
    }
    case Json::booleanValue: out_ += value.asBool() ? "true" : "false"; return;
    case Json::stringValue: {
        const char* begin = nullptr;
        const char* end = nullptr;
        // A string without storage prints as nothing, as the writer prints it.
        if (value.getString(&begin, &end))
            quoted(begin, end);
        else
            reads_back_ = false;
        return;
    }
    case Json::arrayValue: array(value, depth); return;
    case Json::objectValue: object(value, depth); return;
    }
}

// Up to 24 scalars or empty containers on one line when it stays within the margin; anything
// else one element a line.
void styled_writer::array(const Json::Value& array, int depth)
{
    const Json::ArrayIndex size = array.size();
    if (size == 0) {
        out_ += "[]";
        return;
    }
    bool one_line = size * 3 < right_margin;
    if (one_line)
        for (const Json::Value& element : array)
            if ((element.isArray() || element.isObject()) && !element.empty()) {
                one_line = false;
                break;
            }
    if (one_line) {
        const std::size_t start = out_.size();
        out_ += "[ ";
        each_element(array, [&](const Json::Value& element, Json::ArrayIndex index) {
            if (index > 0)
                out_ += ", ";
            value(element, depth + 1);
        });
        out_ += " ]";
        if (out_.size() - start < right_margin)
            return;
        out_.resize(start);
    }
    indent();
    out_ += '[';
    indentation_ += indent_size;
    each_element(array, [&](const Json::Value& element, Json::ArrayIndex index) {
        if (index > 0)
            out_ += ',';
        indent();
        value(element, depth + 1);
    });
    indentation_ -= indent_size;
    indent();
    out_ += ']';
}

void styled_writer::object(const Json::Value& object, int depth)
{
    if (object.empty()) {
        out_ += "{}";
        return;
    }
    indent();
    out_ += '{';
    indentation_ += indent_size;
    for (auto it = object.begin(); it != object.end() && !refused_; ++it) {
        if (it != object.begin())
            out_ += ',';
        const char* name_end = nullptr;
        const char* name = it.memberName(&name_end);
        // The writer cuts a name at a zero byte, so that it would read back as another member.
        if (std::memchr(name, '\0', static_cast<std::size_t>(name_end - name))) {
            refused_ = true;
            return;
        }
        indent();
        quoted(name, name_end);
        out_ += " : ";
        value(*it, depth + 1);
    }
    indentation_ -= indent_size;
    indent();
    out_ += '}';
}

void styled_writer::hex_escape(unsigned unit)
{
    static constexpr char digits[] = "0123456789abcdef";
    const char escaped[] = {'\\', 'u', digits[(unit >> 12) & 0xF], digits[(unit >> 8) & 0xF], digits[(unit >> 4) & 0xF],
                            digits[unit & 0xF]};
    out_.append(escaped, sizeof escaped);
}

// Quote, backslash and the five control characters with a letter of their own escaped; every
// other character outside 0x20 to 0x7F as \u escapes, those beyond the basic plane as a
// surrogate pair (of ten bits each, as the writer cuts a point beyond U+10FFFF).
void styled_writer::quoted(const char* begin, const char* end)
{
    out_ += '"';
    const char* plain = begin;
    for (const char* at = begin; at != end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\')
            continue;
        out_.append(plain, at);
        switch (byte) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default: {
            const unsigned point = decode_code_point(at, end, reads_back_);
            if (point >= 0x20 && point <= 0x7F) {
                out_ += static_cast<char>(point);
            } else if (point < 0x10000) {
                hex_escape(point);
            } else {
                hex_escape((((point - 0x10000) >> 10) & 0x3FF) + 0xD800);
                hex_escape(((point - 0x10000) & 0x3FF) + 0xDC00);
            }
        }
        }
        plain = at + 1;
    }
    out_.append(plain, end);
    out_ += '"';
}

}  // namespace

bool styled_json_text(const Json::Value& root, std::string& out, bool& reads_back)
{
    styled_writer writer(out);
    const bool written = writer.write(root);
    reads_back = written && writer.reads_back();
    return written;
}

}  // namespace probing

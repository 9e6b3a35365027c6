// JSON text in byte buffers, as operation data holds it: UTF-8, up to the first zero byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace probing {

// jsoncpp's compact bytes (compact_json_text's, without the final line feed) written piece by
// piece at the end of a buffer. The caller writes a key before each member's value and an
// object's members in the order jsoncpp keeps them: bytewise by name.
class json_text_writer {
public:
    // How reals are written: as jsoncpp writes them (17 significant digits), or in the
    // shortest form that reads back as the value (what a message quotes).
    enum class reals { stored, shortest };

    explicit json_text_writer(std::vector<char>& out, reals form = reals::stored) : out_(out), reals_(form) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    void key(std::string_view name);
    void null();
    void flag(bool value);
    void integer(std::int64_t value);
    // A NaN as null, an infinity as 1e+9999 (which does not read back).
    void real(double value);
    void text(std::string_view value);
    // The value's compact bytes; a comment it carries is left out and noted.
    void tree(const Json::Value& value);

    // False when the text would not parse again: it holds an infinite real, a string without
    // storage (written as nothing) or a value nested 1000 deep (the reader's limit; a
    // top-level value is 0 deep).
    bool reads_back() const { return reads_back_; }
    // A value written by tree() carried a comment, which only jsoncpp's writer places.
    bool met_comment() const { return met_comment_; }

private:
    void before_value();
    void open(char bracket);
    void close(char bracket);
    void unsigned_integer(std::uint64_t value);
    void append(std::string_view text) { out_.insert(out_.end(), text.begin(), text.end()); }

    std::vector<char>& out_;
    reals reals_;
    int depth_ = 0;
    bool comma_due_ = false;  // a value ended: a comma goes before the next key or value
    bool reads_back_ = true;
    bool met_comment_ = false;
};

// Parses the text up to the first zero byte (or the whole buffer) with utility::parse_json;
// false when it does not parse or text follows the value.
bool parse_json_text(const std::vector<char>& buffer, Json::Value& root);
// The same, answering also holds_only_sane_reals(root) in `sane_reals` (when it parses).
bool parse_json_text(const std::vector<char>& buffer, Json::Value& root, bool& sane_reals);
// The compact form: no indentation, one line feed at the end; reals always with a point or
// an exponent.
std::vector<char> compact_json_text(const Json::Value& root);
// What a stored member holds, as a message quotes it: its compact text without the final line
// feed, its reals in the shortest form that reads back as them (2.9, not 2.8999999999999999),
// cut after 40 characters with "...".
std::wstring held_json_text(const Json::Value& value);
// jsoncpp's StyledWriter bytes of `root` (three blanks of indentation, a short array of
// scalars on one line, text outside ASCII as \u escapes, a final line feed) into `out`. False,
// with `out` unspecified, for a value holding a comment or a member name with a zero byte,
// which only jsoncpp's writers place. `reads_back` answers whether utility::parse_json of the
// text gives exactly `root` again, type for type and bit for bit: it does unless the value
// holds an unsigned integer within the signed range, a NaN or an infinity, a text or name that
// is no valid UTF-8, a string without storage, a missing array index or a value 1000 deep.
bool styled_json_text(const Json::Value& root, std::string& out, bool& reads_back);
// No real value anywhere in the tree is non-finite or above 1e9 in magnitude
// (probing/stored_real_bound.h).
bool holds_only_sane_reals(const Json::Value& value);

}  // namespace probing

/*
 * Loads a host document from its JSON file and saves it back, with the value checks and text
 * conversions this needs. Loading empties the current document, parses the file, checks the
 * top-level keys, then passes the same JSON tree and fixture_context to the section loaders in a
 * fixed order. The context's readers take a value with its JSON path and either return a checked
 * C++ value or throw document_error through fail, so callers test no error codes. Saving runs the
 * other way: the section savers fill one JSON object, which is tested against the reader's rules
 * before it goes to disk.
 */
#include "fixture.h"

#include <torvane/document.h>
#include <torvane/text_file.h>
#include <torvane/whole_file.h>

#include <json/json.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

namespace host {
namespace {

// The index of a character is its six-bit value; base64_value must stay the exact inverse, or
// bytes that were saved load back changed.
const char base64_digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for whatever is not a digit, '=' included, so from_base64 has to deal with padding
// before it asks here.
int base64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Writes into a buffer sized once: record texts run to megabytes, and the unoptimised
// sanitized build pays for each push_back.
bool from_base64(std::string_view text, std::vector<unsigned char>& bytes)
{
    // Digits come in groups of four, so unpadded text is refused. Empty text passes and gives no
    // bytes.
    if (text.size() % 4 != 0)
        return false;
    // An upper bound: padding in the last group leaves one or two of these bytes unused, and the
    // resize after the loop cuts them off.
    bytes.resize(text.size() / 4 * 3);
    unsigned char* out = bytes.data();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // Padding may stand only in the last two places of the last group. "QQ==" gives the
            // values 16, 16, 0, 0 with padding 2, so the triple is 0x410000 and the single byte
            // 0x41 is written.
            if (c == '=' && last && k >= 2) {
                values[k] = 0;
                ++padding;
                continue;
            }
            // A digit after padding, as in "QQ=A", is refused here, as is '=' anywhere the test
            // above did not accept it.
            if (padding > 0 || (values[k] = base64_value(c)) < 0)
                return false;
        }
        const unsigned triple = (values[0] << 18) | (values[1] << 12) | (values[2] << 6) | values[3];
        *out++ = static_cast<unsigned char>(triple >> 16);
        if (padding < 2)
            *out++ = static_cast<unsigned char>(triple >> 8);
        if (padding < 1)
            *out++ = static_cast<unsigned char>(triple);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return true;
}

// Worded to complete "expected ..., not ...". Integers and reals share one wording, so a number
// that is out of range for integer() is reported as "a number".
const char* type_name(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return "null";
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return "a number";
    case Json::stringValue: return "a text";
    case Json::booleanValue: return "true or false";
    case Json::arrayValue: return "an array";
    case Json::objectValue: return "an object";
    }
    return "a value";
}

// Sections in loading order; their keys are the only top-level keys.
const std::initializer_list<const char*> document_keys = {
    "host", "levels", "views", "planes", "surfaces", "entities", "axis_combinations",
    "groups", "active_group", "last_operation_id", "operations", "nci", "data_store", "script", "tools", "holder_libraries"};

}  // namespace

void fixture_context::fail(const std::string& json_path, const std::string& message) const
{
    // load_document catches this type to drop a half-loaded document, so a refusal has to leave as
    // document_error.
    throw document_error(file.string() + ": " + json_path + ": " + message);
}

namespace {

// The path and the reason of the first text or member name under `value` that holds a control
// character no file may hold (as an escape: the reader refuses a raw one); empty when none.
// With `step`, `value` is a user step of the script, whose typed "text" is keystrokes (a
// backspace among them) and is not looked at.
std::string control_character_place(const Json::Value& value, const std::string& json_path, bool step)
{
    if (value.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        // Takes both ends of the text rather than a C string, so a zero character inside it does
        // not hide what follows.
        value.getString(&begin, &end);
        const std::string_view text(begin, static_cast<std::size_t>(end - begin));
        return first_control_character(text) == std::string_view::npos
                   ? std::string()
                   : json_path + ": it holds a control character inside a text";
    }
    for (Json::ArrayIndex i = 0; value.isArray() && i < value.size(); ++i)
        if (std::string place =
                control_character_place(value[i], json_path + "[" + std::to_string(i) + "]", json_path == "$.script");
            !place.empty())
            return place;
    for (auto member = value.begin(); value.isObject() && member != value.end(); ++member) {
        const std::string name = member.name();
        // Names are tested before the "text" exemption below. The place reported is the parent
        // object, so the message does not repeat the control character.
        if (first_control_character(name) != std::string_view::npos)
            return json_path + ": it holds a control character inside a member name";
        // Skips only the step's own "text". The call below passes false for step, so
        // $.script[0].text is let through while a "text" nested deeper, such as
        // $.script[0].a.text, is still checked.
        if (step && name == "text")
            continue;
        if (std::string place = control_character_place(*member, json_path + "." + name, false); !place.empty())
            return place;
    }
    return {};
}

}  // namespace

Json::Value fixture_context::read_file() const
{
    std::string text;
    // The returned text is the reason for refusing; empty means the file was read.
    if (const std::string refusal = read_text_file(file, text, true, false); !refusal.empty())
        fail("$", refusal);
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = true;
    Json::Value document;
    std::string errors;
    bool parsed = false;
    // The reader throws on some input instead of returning false. Catching it here leaves `parsed`
    // false, so both ways of failing end in the same document_error below.
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        parsed = reader->parse(text.data(), text.data() + text.size(), &document, &errors);
    } catch (const Json::Exception& error) {  // nesting beyond the reader's limit
        errors = error.what();
    }
    // Cuts the newlines that end the parser's message. If nothing else is in it, npos + 1 wraps to
    // 0 and the reason is left empty.
    if (!parsed)
        fail("$", "not valid JSON: " + errors.substr(0, errors.find_last_not_of("\n") + 1));
    if (const std::string place = control_character_place(document, "$", false); !place.empty())
        throw document_error(file.string() + ": " + place);
    return document;
}

void fixture_context::object(const Json::Value& value, const std::string& json_path,
                             std::initializer_list<const char*> keys, std::initializer_list<const char*> required) const
{
    if (!value.isObject())
        fail(json_path, std::string("expected an object, not ") + type_name(value));
    // Unknown keys are refused before missing ones, so a misspelt required key is reported under
    // the name the file uses.
    for (const std::string& name : value.getMemberNames()) {
        bool known = false;
        for (const char* key : keys)
            known = known || name == key;
        if (!known)
            fail(member_path(json_path, name.c_str()), "unknown key");
    }
    // Only presence is tested: a member set to null passes here, and the typed readers refuse it
    // later.
    for (const char* key : required)
        if (!value.isMember(key))
            fail(member_path(json_path, key), "missing required value");
}

void fixture_context::array(const Json::Value& value, const std::string& json_path) const
{
    if (!value.isArray())
        fail(json_path, std::string("expected an array, not ") + type_name(value));
}

int fixture_context::integer(const Json::Value& value, const std::string& json_path) const
{
    // Goes by the value, not the notation: 2.0 is accepted as 2, while 2.5 and 3000000000 are
    // refused.
    if (!value.isInt())
        fail(json_path, std::string("expected a 32-bit integer, not ") + type_name(value));
    return value.asInt();
}

double fixture_context::number(const Json::Value& value, const std::string& json_path) const
{
    if (!value.isNumeric())
        fail(json_path, std::string("expected a number, not ") + type_name(value));
    return value.asDouble();
}

bool fixture_context::boolean(const Json::Value& value, const std::string& json_path) const
{
    // No conversion from numbers: 0 and 1 are refused.
    if (!value.isBool())
        fail(json_path, std::string("expected true or false, not ") + type_name(value));
    return value.asBool();
}

std::wstring fixture_context::text(const Json::Value& value, const std::string& json_path) const
{
    if (!value.isString())
        fail(json_path, std::string("expected a text, not ") + type_name(value));
    // Malformed bytes do not refuse the document here; they turn into U+FFFD. Use path_text where
    // the exact bytes matter.
    return from_utf8(value.asString());
}

std::wstring fixture_context::path_text(const Json::Value& value, const std::string& json_path) const
{
    // Converting back exposes a replacement: a stray byte FF becomes U+FFFD, which is written as
    // EF BF BD and so differs from the original. A U+FFFD really present in the name survives the
    // round trip.
    const std::wstring name = text(value, json_path);
    // Bytes outside UTF-8 read as U+FFFD, which names another file.
    if (to_utf8(name) != value.asString())
        fail(json_path, "the path '" + value.asString() + "' is not UTF-8");
    return name;
}

std::wstring fixture_context::path(const Json::Value& value, const std::string& json_path) const
{
    const std::wstring name = path_text(value, json_path);
    const std::filesystem::path file = file_system_path(name);
    // An empty name must return here, since joining it would turn "no file" into the document's
    // folder. Absolute names are returned as written, without normalising.
    if (name.empty() || file.is_absolute())
        return name;
    // Folds ".." by text alone, without looking at the disk: folder /jobs/a with ../b/t.json gives
    // /jobs/b/t.json.
    return wide_path((folder / file).lexically_normal());
}

std::vector<unsigned char> fixture_context::bytes(const Json::Value& value, const std::string& json_path,
                                                  std::size_t size) const
{
    if (!value.isString())
        fail(json_path, std::string("expected base64 text, not ") + type_name(value));
    std::vector<unsigned char> result;
    const char* begin = nullptr;
    const char* end = nullptr;
    value.getString(&begin, &end);
    if (!from_base64(std::string_view(begin, static_cast<std::size_t>(end - begin)), result))
        fail(json_path, "not valid base64");
    // The decoded length is compared, not the length of the text. As 0 stands for any size, a
    // caller cannot demand empty data this way.
    if (size != 0 && result.size() != size)
        fail(json_path, "expected " + std::to_string(size) + " bytes, not " + std::to_string(result.size()));
    return result;
}

std::string member_path(const std::string& json_path, const char* key) { return json_path + "." + key; }

std::string element_path(const std::string& json_path, std::size_t index)
{
    return json_path + "[" + std::to_string(index) + "]";
}

// Each wchar_t is taken as one whole code point; surrogate pairs are not joined.
std::string to_utf8(const std::wstring& text)
{
    std::string out;
    for (const wchar_t c : text) {
        const auto code = static_cast<char32_t>(c);
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            // Four, six and six bits: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

std::wstring from_utf8(const std::string& text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; 4 marks 80 to BF, which cannot start a
        // character.
        const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
        // The length test must come before the loop, which reads up to text[i + extra].
        bool valid = extra < 4 && i + extra < text.size();
        // The shift strips the length marker from the lead byte: with two bytes following the mask
        // is 0x0F, so E2 leaves 2.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? static_cast<wchar_t>(code) : static_cast<wchar_t>(0xFFFD));
        // After a fault only one byte is skipped, so the next character is not lost: E2 41 reads
        // as U+FFFD and then "A". A cut-off E2 82 gives two U+FFFD.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

std::filesystem::path file_system_path(const std::wstring& path) { return std::filesystem::path(to_utf8(path)); }

std::wstring wide_path(const std::filesystem::path& path) { return from_utf8(path.string()); }

std::string to_base64(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string out;
    for (std::size_t i = 0; i < size; i += 3) {
        const unsigned b0 = bytes[i];
        // Bytes past the end count as zero and their digits are replaced by '=' below: the single
        // byte 0x41 gives "QQ==". With size 0 the data is not touched.
        const unsigned b1 = i + 1 < size ? bytes[i + 1] : 0;
        const unsigned b2 = i + 2 < size ? bytes[i + 2] : 0;
        const unsigned triple = (b0 << 16) | (b1 << 8) | b2;
        out.push_back(base64_digits[(triple >> 18) & 63]);
        out.push_back(base64_digits[(triple >> 12) & 63]);
        out.push_back(i + 1 < size ? base64_digits[(triple >> 6) & 63] : '=');
        out.push_back(i + 2 < size ? base64_digits[triple & 63] : '=');
    }
    return out;
}

whole_file_write write_json_file(const std::filesystem::path& file, const Json::Value& document)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    const std::string bytes = Json::writeString(builder, document) + '\n';
    // Checked as read_file reads it back. An escape of a control character may be a script step's
    // keystrokes, which the texts' walk, taken only then, lets through.
    if (!text_refusal(bytes, true).empty()) {
        // The walk goes first because it can name the JSON path of the offending text. The text is
        // then asked about again with the last argument false, and only a refusal that still
        // stands stops the write.
        if (std::string place = control_character_place(document, "$", false); !place.empty())
            return {refused_by_reader, {}, std::move(place)};
        if (std::string refusal = text_refusal(bytes, true, false); !refusal.empty())
            return {refused_by_reader, {}, std::move(refusal)};
    }
    return write_whole_file(file, bytes, disk_sync::forced);
}

void load_document(const std::filesystem::path& file)
{
    // Sections load into an empty document, so nothing of the previous one remains, even when the
    // new file is refused.
    reset_document();
    try {
        // Made absolute first because a bare name such as a.json has no parent path. `file` itself
        // stays as the caller gave it, and messages show it that way.
        fixture_context context{file, std::filesystem::absolute(file).parent_path()};
        const Json::Value document = context.read_file();
        // A stray top-level key is refused before any section loads. No key is required at this
        // level, so leaving out a section is not a fault here.
        context.object(document, "$", document_keys);
        load_geometry_sections(document, context);
        load_group_sections(document, context);
        load_operation_sections(document, context);
        load_store_sections(document, context);
        load_tool_sections(document, context);
    } catch (const document_error&) {
        // Drops the sections loaded before the refusal; the caller gets the error and an empty
        // document, not part of one.
        reset_document();
        throw;
    }
}

void save_document(const std::filesystem::path& file)
{
    // The whole object is gathered in memory first, so a saver that throws leaves the existing
    // file untouched.
    Json::Value document(Json::objectValue);
    save_geometry_sections(document);
    save_group_sections(document);
    save_operation_sections(document);
    save_store_sections(document);
    save_tool_sections(document);
    if (const whole_file_write made = write_json_file(file, document); made.failure != 0)
        throw document_error(file.string() + ": cannot write the file: " + write_failure_text(made));
}

}  // namespace host

#include "utility/json.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/resource_bytes.h"
#include "utility/text.h"
#include "utility/whole_file.h"

#include <afxwin.h>
#include <json/reader.h>
#include <json/writer.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

namespace utility {

namespace {

constexpr UINT json_resource_id = 6405;

// The length of the well-formed UTF-8 sequence at `at` (no overlong form, no surrogate,
// nothing above U+10FFFF), 0 when there is none.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    const std::size_t length = first >= 0xC2 && first <= 0xDF ? 2
                               : first >= 0xE0 && first <= 0xEF ? 3
                               : first >= 0xF0 && first <= 0xF4 ? 4
                                                                : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // The bounds of the second byte rule out the overlong forms, the surrogates and what lies
    // above U+10FFFF.
    const unsigned char low = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return length;
}

// The text with every byte that is not part of well-formed UTF-8 replaced by U+FFFD, which the
// writer keeps: a stray byte would otherwise be written as another character (and the byte
// after it with it), so that saving what was read changed it.
std::string with_valid_utf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence_length(text, at);
        if (length == 0) {
            result += "\xEF\xBF\xBD";
            ++at;
        } else {
            result.append(text.substr(at, length));
            at += length;
        }
    }
    return result;
}

}  // namespace

bool parse_json(std::string_view text, Json::Value& value, std::string* errors) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string reason;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &value, &reason);
    } catch (const std::exception& error) {
        reason = error.what();
    }
    if (errors) *errors = reason;
    return parsed;
}

const Json::Value& json_member(const Json::Value& object, const char* key) {
    static const Json::Value none;
    if (!object.isObject()) return none;
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : none;
}

int json_int(const Json::Value& object, const char* key, int fallback) {
    const Json::Value& member = json_member(object, key);
    return member.isInt() ? member.asInt() : fallback;
}

double json_real(const Json::Value& object, const char* key, double fallback) {
    const Json::Value& member = json_member(object, key);
    return member.isNumeric() && !member.isBool() ? member.asDouble() : fallback;
}

std::string json_text(const Json::Value& object, const char* key, const std::string& fallback) {
    const Json::Value& member = json_member(object, key);
    return member.isString() ? member.asString() : fallback;
}

bool json_bool(const Json::Value& object, const char* key, bool fallback) {
    const Json::Value& member = json_member(object, key);
    return member.isBool() ? member.asBool() : fallback;
}

bool read_json_file(const std::wstring& path, Json::Value& value) {
    std::ifstream file(file_system_path(path), std::ios::binary);
    if (!file.is_open()) return false;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parse_json(with_valid_utf8(text), value);
}

std::wstring read_whole_json_object(const std::wstring& path, Json::Value& value) {
    std::error_code error;
    if (!std::filesystem::exists(file_system_path(path), error) && !error) return {};
    std::ifstream file(file_system_path(path), std::ios::binary);
    if (!file.is_open()) return L"it cannot be read";
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A byte outside UTF-8 would be saved back as U+FFFD: the file is not taken.
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        if ((length = utf8_sequence_length(text, at)) == 0)
            return L"it is not UTF-8 (byte " + std::to_wstring(at) + L")";
    if (!parse_json(text, value)) return L"it is not JSON";
    if (!value.isObject()) return L"it is not an object";
    return {};
}

bool write_json_file(const std::wstring& path, const Json::Value& value) {
    // The styled writer is deprecated, but its output is the file format.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    const std::string text = writer.write(value);
#pragma GCC diagnostic pop
    return write_whole_file(path, text, disk_sync::forced, L"write_json_file");
}

bool write_json_file_utf8(const std::wstring& path, const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "    ";
    builder["emitUTF8"] = true;
    return write_whole_file(path, Json::writeString(builder, value), disk_sync::forced, L"write_json_file_utf8");
}

bool variant_to_json(Json::Value& target, const variant& value) {
    switch (value.type()) {
    case variant::double_type: target = Json::Value(value.to_double()); return true;
    case variant::int_type: target = Json::Value(value.to_int()); return true;
    case variant::string_type: target = Json::Value(to_utf8(value.to_wstring())); return true;
    case variant::null_type:
    case variant::unsigned_type:
    case variant::vector_type: break;
    }
    target = Json::Value();
    return false;
}

bool load_json_resource(Json::Value& value) {
    DWORD size = 0;
    const auto* bytes = static_cast<const char*>(
        resource_bytes(AfxGetResourceHandle(), MAKEINTRESOURCEW(json_resource_id), L"JSON", size));
    bool parsed = false;
    std::string errors;
    if (bytes) parsed = parse_json(std::string_view(bytes, size), value, &errors);
    write_log(utility::format(L"ResourceParseSucces %d\n", parsed ? 1 : 0));
    if (!parsed) write_log(utility::format(L"%s\n", string_to_wstring(errors, CP_UTF8)));
    return parsed;
}

}  // namespace utility

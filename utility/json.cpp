#include "utility/json.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/resource_bytes.h"
#include "utility/text.h"
#include "utility/text_file.h"
#include "utility/whole_file.h"

#include <afxwin.h>
#include <torvane/text_file.h>
#include <json/reader.h>
#include <json/writer.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>

namespace utility {

namespace {

constexpr UINT json_resource_id = 6405;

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

std::wstring read_json_file(const std::wstring& path, Json::Value& value) {
    std::string text;
    if (std::wstring refusal = read_text_file(path, text); !refusal.empty()) return refusal;
    if (!parse_json(text, value)) return L"it is not JSON";
    return {};
}

std::wstring read_whole_json_object(const std::wstring& path, Json::Value& value) {
    std::error_code error;
    if (!std::filesystem::exists(file_system_path(path), error) && !error) return {};
    if (std::wstring refusal = read_json_file(path, value); !refusal.empty()) return refusal;
    if (!value.isObject()) return L"it is not an object";
    return {};
}

namespace {

// Why the styled writer would not save `text` as it stands: it cuts a member name at a NUL
// and writes a byte outside UTF-8 as U+FFFD; empty when it would.
std::wstring unsaved_text(std::string_view text, bool name) {
    if (name && text.find('\0') != std::string_view::npos) return L"it holds a control character inside a member name";
    if (host::first_non_utf8_byte(text) != std::string_view::npos) return L"it holds a text that is not UTF-8";
    return {};
}

// The first text or member name under `value` that the styled writer would not save as it stands.
std::wstring unsaved_value(const Json::Value& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (value.isString() && value.getString(&begin, &end))
        return unsaved_text(std::string_view(begin, static_cast<std::size_t>(end - begin)), false);
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.isObject()) {
            begin = member.memberName(&end);
            if (std::wstring why = unsaved_text(std::string_view(begin, static_cast<std::size_t>(end - begin)), true);
                !why.empty())
                return why;
        }
        if (std::wstring why = unsaved_value(*member); !why.empty()) return why;
    }
    return {};
}

}  // namespace

bool write_json_file(const std::wstring& path, const Json::Value& value) {
    if (const std::wstring why = unsaved_value(value); !why.empty()) {
        write_log(format(L"write_json_file - Cannot write '%s': %s\n", path, why));
        return false;
    }
    // The styled writer is deprecated, but its output is the file format.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    const std::string text = writer.write(value);
#pragma GCC diagnostic pop
    return write_whole_json_file(path, text, L"write_json_file");
}

bool write_json_file_utf8(const std::wstring& path, const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "    ";
    builder["emitUTF8"] = true;
    return write_whole_json_file(path, Json::writeString(builder, value), L"write_json_file_utf8");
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

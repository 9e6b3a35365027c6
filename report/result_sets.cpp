#include "report/result_sets.h"

#include "app/application.h"
#include "cam/third_party_string.h"
#include "probing/json_text.h"
#include "utility/guid.h"
#include "utility/json.h"
#include "utility/text.h"

#include <json/writer.h>

#include <algorithm>

namespace probing::measurement_results {

namespace {

// The stored text of a GUID text; empty when nothing is stored or the text is empty.
std::wstring stored_text(const std::wstring& key)
{
    std::wstring text;
    if (!key.empty())
        cam::load_third_party_string(utility::guid_from_string(key), text);
    return text;
}

bool has_name_with_nul(const Json::Value& value)
{
    if (value.isArray())
        for (const Json::Value& item : value)
            if (has_name_with_nul(item)) return true;
    if (value.isObject())
        for (auto it = value.begin(); it != value.end(); ++it) {
            const char* end = nullptr;
            const char* name = it.memberName(&end);
            if (std::find(name, end, '\0') != end || has_name_with_nul(*it)) return true;
        }
    return false;
}

// What the own styled writer leaves to jsoncpp's: the styled writer cuts a member name at a
// NUL, so that a name such as "data\u0000" would read back as a second "data" and replace the
// results: such a set gets the stream writer's layout, which keeps every name. A comment gets
// the styled writer itself.
std::string jsoncpp_styled_text(const Json::Value& set)
{
    if (has_name_with_nul(set)) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "   ";
        return Json::writeString(builder, set) + "\n";
    }
    // The styled writer is deprecated, but its output is the stored form.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    return writer.write(set);
#pragma GCC diagnostic pop
}

// The stored text of a set into `text`; true when it reads back as exactly the set.
bool write_styled_text(const Json::Value& set, std::string& text)
{
    bool reads_back = false;
    if (!styled_json_text(set, text, reads_back))
        text = jsoncpp_styled_text(set);
    return reads_back;
}

// The stored text of a GUID text as UTF-8; empty as stored_text.
void stored_utf8(const std::wstring& key, std::string& text)
{
    text.clear();
    if (!key.empty())
        cam::load_third_party_utf8(utility::guid_from_string(key), text);
}

bool reads_as_set(const std::string& text, Json::Value& set)
{
    Json::Value parsed;
    if (text.empty() || !utility::parse_json(text, parsed) || !parsed.isObject())
        return false;
    set = std::move(parsed);
    return true;
}

}  // namespace

bool load_result_set_keys(std::vector<std::wstring>& keys)
{
    const ProbingApplication* app = probing_app();
    return app && cam::load_third_party_string_list(app->result_sets_key(), keys);
}

bool store_result_set_keys(const std::vector<std::wstring>& keys)
{
    const ProbingApplication* app = probing_app();
    return app && cam::store_third_party_string_list(app->result_sets_key(), keys);
}

bool read_result_set(const std::wstring& key, Json::Value& set)
{
    std::string text;
    stored_utf8(key, text);
    return reads_as_set(text, set);
}

std::string styled_text(const Json::Value& set)
{
    std::string text;
    write_styled_text(set, text);
    return text;
}

bool write_result_set(const Json::Value& set)
{
    const std::string key = utility::json_text(utility::json_member(set, "header"), "GUID");
    return store_result_set(utility::to_wstring(key, CP_UTF8), set);
}

bool store_result_set(const std::wstring& key, const Json::Value& set)
{
    return cam::store_third_party_utf8(utility::guid_from_string(key), styled_text(set));
}

bool result_set_reader::store(const std::wstring& key, Json::Value set)
{
    const bool reads_back = write_styled_text(set, text_);
    cam::stored_from_utf8(text_, spare_);
    if (!cam::store_third_party_bytes(utility::guid_from_string(key), spare_))
        return false;
    const auto known = sets_.find(key);
    if (reads_back && set.isObject() && !key.empty()) {
        parsed& kept = known != sets_.end() ? known->second : sets_[key];
        kept.bytes.swap(spare_);
        kept.set = std::move(set);
        kept.reads = true;
    } else if (known != sets_.end()) {
        spare_.swap(known->second.bytes);
        sets_.erase(known);
    }
    return true;
}

result_set_reader::parsed& result_set_reader::refresh(const std::wstring& key)
{
    bytes_.clear();
    if (!key.empty())
        cam::load_third_party_bytes(utility::guid_from_string(key), bytes_);
    const auto [at, fresh] = sets_.try_emplace(key);
    parsed& known = at->second;
    if (fresh) {
        known.bytes.swap(spare_);
        known.bytes.clear();
    }
    if (known.bytes != bytes_) {
        cam::utf8_from_stored(bytes_, text_);
        known.reads = reads_as_set(text_, known.set);
        if (!known.reads)
            known.set = Json::Value();
        known.bytes.swap(bytes_);
    }
    return known;
}

const Json::Value* result_set_reader::read(const std::wstring& key)
{
    const parsed& known = refresh(key);
    return known.reads ? &known.set : nullptr;
}

bool result_set_reader::take(const std::wstring& key, Json::Value& set)
{
    parsed& known = refresh(key);
    const bool reads = known.reads;
    if (reads)
        set = std::move(known.set);
    spare_.swap(known.bytes);
    sets_.erase(key);
    return reads;
}

std::vector<operation_entries> entries_by_operation(const Json::Value& set)
{
    std::vector<operation_entries> groups;
    const Json::Value& data = utility::json_member(set, "data");
    if (!data.isArray() && !data.isObject())
        return groups;
    for (const Json::Value& entry : data) {
        const int id = utility::json_int(entry, "op_id");
        const auto group = std::find_if(groups.begin(), groups.end(), [id](const operation_entries& each) {
            return utility::json_int(*each.entries.front(), "op_id") == id;
        });
        if (group != groups.end())
            group->entries.push_back(&entry);
        else
            groups.push_back({{&entry}});
    }
    return groups;
}

void take_snapshot(ProbingApplication& app)
{
    std::vector<std::wstring> keys;
    load_result_set_keys(keys);
    app.set_result_set_keys(keys);
    app.clear_result_sets();
    // The text as stored, so that a Cancel writes back the very bytes the document held; the
    // set is read from its braced part.
    for (const std::wstring& key : keys)
        app.add_result_set(key, stored_text(key));
}

void write_back_snapshot(const ProbingApplication& app)
{
    // Only what differs from the document now is written: a Cancel with nothing changed leaves
    // the data store as it was (no empty list where the document held none).
    std::vector<std::wstring> listed;
    const bool has_list = load_result_set_keys(listed);
    if (has_list ? listed != app.result_set_keys : !app.result_set_keys.empty())
        store_result_set_keys(app.result_set_keys);
    for (const auto& [key, text] : app.result_sets) {
        Json::Value ignored;
        if (read_result_set(key, ignored) && stored_text(key) != text)
            cam::store_third_party_string(utility::guid_from_string(key), text);
    }
}

}  // namespace probing::measurement_results

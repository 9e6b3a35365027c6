#include "legacy/legacy_operation_data.h"

#include "app/application.h"
#include "cam/operation_groups.h"
#include "legacy/legacy_ancient.h"
#include "legacy/legacy_archive.h"
#include "legacy/legacy_blobs.h"
#include "legacy/legacy_conversion.h"
#include "app/translator.h"
#include "probing/cycle_json.h"
#include "probing/json_text.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/text.h"

#include <torvane/record_fields.h>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace legacy {

namespace {

// The JSON library's reader with its default settings.
bool parse_old_text(const std::string& text, Json::Value& value)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
}

// The failure message; with a refusal, naming the operation and what its old data holds.
bool refuse(const ::operation* record = nullptr, const std::wstring& refusal = {})
{
    show_message_box(L"Torvane Probing",
                     refusal.empty() || !record
                         ? std::wstring(L"Could not load cycle data")
                         : utility::format(probing::translate_format(L"Could not load cycle data of the operation '%s': %s"),
                                           host::get_text(record->name), refusal),
                     MB_OK);
    return false;
}

// The old data of an operation as one text: its header and data areas and its blobs.
std::string old_data_bytes(const ::operation& record, const legacy_blobs& blobs)
{
    std::string bytes(reinterpret_cast<const char*>(record.legacy_header), sizeof record.legacy_header);
    bytes.append(reinterpret_cast<const char*>(record.ancient_data), sizeof record.ancient_data);
    for (const auto& [key, blob] : blobs)
        bytes.append(std::to_string(key)).append(blob.begin(), blob.end());
    return bytes;
}

// The old data of an operation, for telling one state of it from another.
std::size_t old_data_state(const ::operation& record, const legacy_blobs& blobs)
{
    return std::hash<std::string>{}(old_data_bytes(record, blobs));
}

// An operation's conversion kept for the loads that follow until the next document: the old
// data it was made from, the old JSON's trace (none for ancient data) and the converted bytes.
struct conversion {
    std::string old_data;
    std::wstring trace;
    std::vector<char> data;
};

std::map<int, conversion>& conversions()
{
    static std::map<int, conversion> kept;
    return kept;
}

// The kept conversion of exactly this old data, its trace written again; null when none.
const conversion* kept_conversion(int operation_id, const std::string& old_data)
{
    const auto found = conversions().find(operation_id);
    if (found == conversions().end() || found->second.old_data != old_data)
        return nullptr;
    utility::write_log(found->second.trace);
    return &found->second;
}

// A box about an operation's old data is shown once for each state of that data, since one
// command (a post) loads an operation many times; nothing is shown, or remembered, while the
// application object is silent. True when this state's box is to be shown.
bool first_showing(std::map<int, std::size_t>& shown, int operation_id, const ::operation& record,
                   const legacy_blobs& blobs)
{
    if (const ProbingApplication* app = probing_app(); app && app->silent)
        return false;
    const std::size_t state = old_data_state(record, blobs);
    if (const auto found = shown.find(operation_id); found != shown.end() && found->second == state)
        return false;
    shown[operation_id] = state;
    return true;
}

// The refusal of an operation's old data, its box once for each state of that data.
bool refuse(int operation_id, const ::operation& record, const legacy_blobs& blobs, const std::wstring& refusal = {})
{
    static std::map<int, std::size_t> shown;
    return first_showing(shown, operation_id, record, blobs) && refuse(&record, refusal);
}

// The box of the old values the cycles of an operation's converted data do not take, once for
// each state of its old data.
void name_values_not_taken(int operation_id, const ::operation& record, const legacy_blobs& blobs,
                           const std::vector<char>& data)
{
    static std::map<int, std::size_t> shown;
    Json::Value converted;
    if (!first_showing(shown, operation_id, record, blobs) || !probing::parse_cycles_document(data, converted))
        return;
    std::wstring values;
    for (const std::wstring& text : probing::old_values_not_taken(converted))
        values += (values.empty() ? L"" : L"; ") + text;
    if (!values.empty())
        show_message_box(L"Torvane Probing",
                         utility::format(probing::translate_format(L"Old values of the operation '%s' are not taken: %s"),
                                         host::get_text(record.name), values),
                         MB_OK);
}

std::wstring styled_text(const Json::Value& value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    return utility::string_to_wstring(writer.write(value) + "\n", CP_UTF8);
#pragma GCC diagnostic pop
}

// The old cycle data of each data file, "1", "2", … in ascending key order; false when a data
// file yields no bytes or no JSON.
bool read_old_operation(const legacy_blobs& blobs, Json::Value& old_operation)
{
    int number = 0;
    for (const auto& [key, blob] : blobs) {
        const std::vector<char> file = extract_legacy_data_file(blob);
        const std::string text(file.begin(), std::find(file.begin(), file.end(), '\0'));
        Json::Value cycle;
        if (text.empty() || !parse_old_text(text, cycle))
            return false;
        old_operation[std::to_string(++number)] = cycle;
    }
    return true;
}

}  // namespace

namespace {

// Old fixed fields or texts that read as NaN or infinity are damaged data as well.
bool converts(const Json::Value& old_operation, std::vector<char>& data, std::wstring* refusal = nullptr)
{
    Json::Value current;
    if (!convert_legacy_operation(old_operation, current, refusal) || !probing::holds_only_sane_reals(current))
        return false;
    data = probing::compact_json_text(current);
    return true;
}

}  // namespace

bool convert_old_operation(const Json::Value& old_operation, std::vector<char>& data)
{
    return converts(old_operation, data) || refuse();
}

void forget_conversions() { conversions().clear(); }

bool load_legacy_operation_data(int operation_id, std::vector<char>& data)
{
    data.clear();
    const ::operation* live = probing::cam::FindHostOperation(operation_id);
    if (live == nullptr)
        return false;
    const auto record = std::make_unique<::operation>(*live);
    const legacy_header header = read_legacy_header(*record);
    utility::write_log(utility::format(L"load_legacy_operation_data::version %.1f\n", header.version));
    legacy_blobs blobs;
    if (header.format == legacy_format_entities)
        read_legacy_entity_blobs(*record, blobs);
    else if (header.format == legacy_format_block)
        read_legacy_block_blob(*record, blobs);
    std::string old_data = old_data_bytes(*record, blobs);
    if (const conversion* kept = kept_conversion(operation_id, old_data)) {
        data = kept->data;
        name_values_not_taken(operation_id, *record, blobs, kept->data);
        return true;
    }
    try {
        Json::Value old_operation;
        if (!read_old_operation(blobs, old_operation))
            return refuse(operation_id, *record, blobs);
        std::wstring trace = styled_text(old_operation);
        utility::write_log(trace);
        std::wstring refusal;
        if (!converts(old_operation, data, &refusal))
            return refuse(operation_id, *record, blobs, refusal);
        name_values_not_taken(operation_id, *record, blobs, data);
        conversions()[operation_id] = {std::move(old_data), std::move(trace), data};
        return true;
    } catch (const std::exception&) {
        data.clear();
        return refuse(operation_id, *record, blobs);
    }
}

bool load_ancient_operation_data(int operation_id, std::vector<char>& data)
{
    data.clear();
    const ::operation* live = probing::cam::FindHostOperation(operation_id);
    if (live == nullptr)
        return false;
    const auto record = std::make_unique<::operation>(*live);
    std::string old_data = old_data_bytes(*record, {});
    if (const conversion* kept = kept_conversion(operation_id, old_data)) {
        data = kept->data;
        name_values_not_taken(operation_id, *record, {}, kept->data);
        return true;
    }
    try {
        Json::Value old_operation;
        if (!read_ancient_operation(*record, old_operation))
            return refuse(operation_id, *record, {});
        std::wstring refusal;
        if (!converts(old_operation, data, &refusal))
            return refuse(operation_id, *record, {}, refusal);
        name_values_not_taken(operation_id, *record, {}, data);
        conversions()[operation_id] = {std::move(old_data), L"", data};
        return true;
    } catch (const std::exception&) {
        data.clear();
        return refuse(operation_id, *record, {});
    }
}

}  // namespace legacy

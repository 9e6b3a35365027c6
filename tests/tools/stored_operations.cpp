#include "stored_operations.h"

#include "document_edits.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stored_operations {

namespace {

using document_edits::field;
using document_edits::set_field;
namespace header = document_edits::header;

// The chunk layout in a record's data area: the record kind at 40 (36 for a chunk), the chunk
// index at 64 and the payload at 72.
constexpr std::size_t record_size = sizeof(ent);
constexpr std::size_t kind = header::data + 40;
constexpr std::size_t index = header::data + 64;
constexpr std::size_t payload = header::data + 72;
constexpr std::size_t payload_size = 742;

struct chunk {
    std::uint64_t index;
    Json::ArrayIndex entity;
    std::string bytes;
};

// The chunk records of each operation (of `only` alone where given), in index order: the records
// the add-in reads as the operation's stored data (associated records it owns, of the stored
// data's association 2 and the chunk kind).
std::map<int, std::vector<chunk>> chunks(const Json::Value& document, std::optional<int> only = std::nullopt)
{
    std::map<int, std::vector<chunk>> found;
    const Json::Value& entities = document["entities"];
    for (Json::ArrayIndex i = 0; i < entities.size(); ++i) {
        if (!entities[i]["record"].isString())
            continue;
        // The header and kind first: other records' data may run to megabytes.
        if (const std::string head = document_edits::record_prefix(entities[i], kind + 2);
            head.size() < kind + 2 || field(head, header::association) != 2 || field<std::int16_t>(head, kind) != 36 ||
            (only && field(head, header::owner) != *only))
            continue;
        std::string bytes = document_edits::record(entities[i]);
        if (bytes.size() != record_size)
            continue;
        const int operation = field(bytes, header::owner);
        found[operation].push_back({field<std::uint64_t>(bytes, index), i, std::move(bytes)});
    }
    for (auto& [operation, list] : found)
        std::sort(list.begin(), list.end(), [](const chunk& a, const chunk& b) { return a.index < b.index; });
    return found;
}

// The stored text the chunks hold, joined.
std::string joined(const std::vector<chunk>& list)
{
    std::string text;
    for (const chunk& c : list) {
        const std::string part = c.bytes.substr(payload, payload_size);
        text += part.substr(0, part.find('\0'));
    }
    return text;
}

}  // namespace

std::map<int, std::string> texts(const Json::Value& document)
{
    std::map<int, std::string> found;
    for (const auto& [operation, list] : chunks(document))
        found[operation] = joined(list);
    return found;
}

void replace(Json::Value& document, int operation_id, const std::string& text)
{
    std::vector<chunk> list = chunks(document, operation_id)[operation_id];
    if (list.empty())
        return;
    Json::Value& entities = document["entities"];
    int next_id = document_edits::next_entity_id(document);
    // As the add-in stores them: a record for each 742 bytes begun, and one more.
    const std::size_t needed = text.size() / payload_size + 1;
    while (list.size() < needed) {
        chunk more = list.back();
        ++more.index;
        set_field(more.bytes, header::entity_id, next_id);
        set_field<std::int64_t>(more.bytes, header::key, next_id);
        set_field<std::uint64_t>(more.bytes, index, more.index);
        ++next_id;
        more.entity = entities.size();
        entities.append(Json::Value(Json::objectValue));
        list.push_back(std::move(more));
    }
    for (std::size_t n = 0; n < needed; ++n) {
        const std::string part = n * payload_size < text.size() ? text.substr(n * payload_size, payload_size) : "";
        std::string& bytes = list[n].bytes;
        std::fill(bytes.begin() + payload, bytes.begin() + payload + payload_size, '\0');
        std::copy(part.begin(), part.end(), bytes.begin() + payload);
        document_edits::set_record(entities[list[n].entity], bytes);
    }
    if (list.size() == needed)
        return;
    // The records a shorter text leaves over are gone, as the add-in's save removes them.
    std::vector<bool> left_over(entities.size(), false);
    for (std::size_t n = needed; n < list.size(); ++n)
        left_over[list[n].entity] = true;
    Json::Value kept(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < entities.size(); ++i)
        if (!left_over[i])
            kept.append(std::move(entities[i]));
    entities = std::move(kept);
}

void change(Json::Value& document, int operation_id, const std::function<void(Json::Value& data)>& change)
{
    Json::Value data = parsed(joined(chunks(document, operation_id).at(operation_id)));
    change(data);
    replace(document, operation_id, written(data));
}

std::string operation_name(const Json::Value& document, int operation_id)
{
    // The operation record: its id at 0, its name (60 UTF-16 units) at 5824.
    for (const Json::Value& operation : document["operations"]) {
        if (!operation["record"].isString())
            continue;
        if (document_edits::record_field(operation, 0) != operation_id)
            continue;
        const std::string bytes = document_edits::record(operation);
        if (bytes.size() < 5824 + 120)
            continue;
        std::string name;
        for (std::size_t at = 5824; at < 5824 + 120 && field<char16_t>(bytes, at) != 0; at += 2)
            name += static_cast<char>(field<char16_t>(bytes, at));
        return name;
    }
    return "";
}

Json::Value parsed(const std::string& text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

std::string written(const Json::Value& value)
{
    std::string text = Json::FastWriter().write(value);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

}  // namespace stored_operations

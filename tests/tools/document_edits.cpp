#include "document_edits.h"

#include "host_run.h"
#include "support/test_paths.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

namespace document_edits {

namespace {

namespace fs = std::filesystem;

// Offsets of the host's records: an operation's id; an entity's id and owning operation, its
// data area, and there the chunk layout of the add-in's stored data (record kind 36, the chunk
// index and its 742-byte payload).
constexpr std::size_t operation_id_offset = 0;
constexpr std::size_t entity_id_offset = 52;
constexpr std::size_t entity_owner_offset = 80;
constexpr std::size_t data_offset = 104;
constexpr std::size_t record_kind_offset = data_offset + 40;
constexpr std::size_t chunk_index_offset = data_offset + 64;
constexpr std::size_t payload_offset = data_offset + 72;
constexpr std::size_t payload_size = 742;
constexpr std::int16_t chunk_kind = 36;

bool is_record(const Json::Value& entry) { return entry.isMember("record"); }

int entity_id(const Json::Value& entry)
{
    return is_record(entry) ? field(record(entry), entity_id_offset) : entry.get("id", 0).asInt();
}

bool owned_by(const Json::Value& entry, int id)
{
    return is_record(entry) && field(record(entry), entity_owner_offset) == id;
}

bool is_chunk(const std::string& bytes)
{
    std::int16_t kind = 0;
    std::memcpy(&kind, bytes.data() + record_kind_offset, sizeof kind);
    return kind == chunk_kind;
}

std::uint64_t chunk_index(const std::string& bytes)
{
    std::uint64_t index = 0;
    std::memcpy(&index, bytes.data() + chunk_index_offset, sizeof index);
    return index;
}

}  // namespace

Json::Value load(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    Json::Value document;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &document, nullptr))
        throw std::runtime_error("not a document: " + file.string());
    return document;
}

void save(const Json::Value& document, const fs::path& file)
{
    std::ofstream(file, std::ios::binary) << Json::writeString(Json::StreamWriterBuilder(), document);
}

Json::Value scratch_example(const std::string& name, const fs::path& folder)
{
    const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
    for (const char* shared : {"posts", "machines"})
        if (!fs::exists(folder / shared))
            fs::copy(examples / shared, folder / shared, fs::copy_options::recursive);
    return load(examples / name);
}

std::string record(const Json::Value& entry) { return host_run::base64_bytes(entry["record"].asString()); }

void set_record(Json::Value& entry, const std::string& bytes) { entry["record"] = host_run::base64_text(bytes); }

std::int32_t field(const std::string& bytes, std::size_t offset)
{
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

void set_field(std::string& bytes, std::size_t offset, std::int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

void copy_operation(Json::Value& document, int id, int copy_id)
{
    Json::Value& operations = document["operations"];
    for (Json::ArrayIndex i = 0, n = operations.size(); i < n; ++i) {
        if (!is_record(operations[i]) || field(record(operations[i]), operation_id_offset) != id)
            continue;
        std::string bytes = record(operations[i]);
        set_field(bytes, operation_id_offset, copy_id);
        Json::Value copy(Json::objectValue);
        set_record(copy, bytes);
        operations.append(copy);
        break;
    }
    Json::Value& entities = document["entities"];
    int next_id = 0;
    for (const Json::Value& entry : entities)
        next_id = std::max(next_id, entity_id(entry) + 1);
    for (Json::ArrayIndex i = 0, n = entities.size(); i < n; ++i) {
        if (!owned_by(entities[i], id))
            continue;
        std::string bytes = record(entities[i]);
        set_field(bytes, entity_id_offset, next_id++);
        set_field(bytes, entity_owner_offset, copy_id);
        set_field(bytes, data_offset, copy_id);
        Json::Value copy(Json::objectValue);
        set_record(copy, bytes);
        entities.append(copy);
    }
}

void remove_operation(Json::Value& document, int id)
{
    Json::Value kept_operations(Json::arrayValue);
    for (const Json::Value& entry : document["operations"])
        if (!(is_record(entry) ? field(record(entry), operation_id_offset) == id : entry["id"].asInt() == id))
            kept_operations.append(entry);
    document["operations"] = kept_operations;
    Json::Value kept_entities(Json::arrayValue);
    for (const Json::Value& entry : document["entities"])
        if (!owned_by(entry, id))
            kept_entities.append(entry);
    document["entities"] = kept_entities;
}

bool replace_stored_text(Json::Value& document, int id, const std::string& from, const std::string& to)
{
    std::map<std::uint64_t, Json::ArrayIndex> chunks;
    Json::Value& entities = document["entities"];
    for (Json::ArrayIndex i = 0; i < entities.size(); ++i)
        if (owned_by(entities[i], id) && is_chunk(record(entities[i])))
            chunks[chunk_index(record(entities[i]))] = i;
    std::string text;
    for (const auto& [index, at] : chunks) {
        const std::string payload = record(entities[at]).substr(payload_offset, payload_size);
        text += payload.substr(0, payload.find('\0'));
    }
    const std::size_t found = text.find(from);
    if (found == std::string::npos)
        return false;
    text.replace(found, from.size(), to);
    if (text.size() / payload_size + 1 != chunks.size())
        throw std::logic_error("the stored text would need another number of chunks");
    std::size_t begin = 0;
    for (const auto& [index, at] : chunks) {
        std::string bytes = record(entities[at]);
        std::string payload = text.substr(std::min(begin, text.size()), payload_size);
        payload.resize(payload_size, '\0');
        bytes.replace(payload_offset, payload_size, payload);
        set_record(entities[at], bytes);
        begin += payload_size;
    }
    return true;
}

}  // namespace document_edits

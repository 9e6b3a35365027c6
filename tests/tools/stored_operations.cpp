#include "stored_operations.h"

#include "host_run.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace stored_operations {

namespace {

// The record layout: a 104-byte header (association at 44, entity id at 52, the key at 32),
// then the data: the operation id at 0, the record kind at 40, the chunk index at 64 and the
// payload at 72.
constexpr std::size_t record_size = 12208;
constexpr std::size_t data = 104;
constexpr std::size_t payload_size = 742;

template <typename Field>
Field field(const std::string& bytes, std::size_t offset)
{
    Field value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename Field>
void set_field(std::string& bytes, std::size_t offset, Field value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

struct chunk {
    std::uint64_t index;
    Json::ArrayIndex entity;
    std::string bytes;
};

// The chunk records of each operation, in index order.
std::map<int, std::vector<chunk>> chunks(const Json::Value& document)
{
    std::map<int, std::vector<chunk>> found;
    const Json::Value& entities = document["entities"];
    for (Json::ArrayIndex i = 0; i < entities.size(); ++i) {
        if (!entities[i]["record"].isString())
            continue;
        std::string bytes = host_run::base64_bytes(entities[i]["record"].asString());
        if (bytes.size() != record_size || field<std::int32_t>(bytes, 44) != 2 ||
            field<std::int16_t>(bytes, data + 40) != 36)
            continue;
        const int operation = field<std::int32_t>(bytes, data);
        found[operation].push_back({field<std::uint64_t>(bytes, data + 64), i, std::move(bytes)});
    }
    for (auto& [operation, list] : found)
        std::sort(list.begin(), list.end(), [](const chunk& a, const chunk& b) { return a.index < b.index; });
    return found;
}

}  // namespace

std::map<int, std::string> texts(const Json::Value& document)
{
    std::map<int, std::string> joined;
    for (const auto& [operation, list] : chunks(document))
        for (const chunk& c : list) {
            const std::string payload = c.bytes.substr(data + 72, payload_size);
            joined[operation] += payload.substr(0, payload.find('\0'));
        }
    return joined;
}

void replace(Json::Value& document, int operation_id, const std::string& text)
{
    std::vector<chunk> list = chunks(document)[operation_id];
    if (list.empty())
        return;
    Json::Value& entities = document["entities"];
    int next_id = 0;
    for (const Json::Value& entity : entities)
        if (entity["record"].isString())
            next_id = std::max(next_id, field<std::int32_t>(host_run::base64_bytes(entity["record"].asString()), 52));
        else
            next_id = std::max(next_id, entity["id"].asInt());
    while (list.size() * payload_size < text.size()) {
        chunk more = list.back();
        ++more.index;
        set_field<std::int32_t>(more.bytes, 52, ++next_id);
        set_field<std::int64_t>(more.bytes, 32, next_id);
        set_field<std::uint64_t>(more.bytes, data + 64, more.index);
        more.entity = entities.size();
        entities.append(Json::Value(Json::objectValue));
        list.push_back(std::move(more));
    }
    for (std::size_t n = 0; n < list.size(); ++n) {
        const std::string part = n * payload_size < text.size() ? text.substr(n * payload_size, payload_size) : "";
        std::string& bytes = list[n].bytes;
        std::fill(bytes.begin() + data + 72, bytes.begin() + data + 72 + payload_size, '\0');
        std::copy(part.begin(), part.end(), bytes.begin() + data + 72);
        entities[list[n].entity]["record"] = host_run::base64_text(bytes);
    }
}

std::string operation_name(const Json::Value& document, int operation_id)
{
    // The operation record: its id at 0, its name (60 UTF-16 units) at 5824.
    for (const Json::Value& operation : document["operations"]) {
        if (!operation["record"].isString())
            continue;
        const std::string bytes = host_run::base64_bytes(operation["record"].asString());
        if (bytes.size() < 5824 + 120 || field<std::int32_t>(bytes, 0) != operation_id)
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

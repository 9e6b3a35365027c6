#include "holder_json.h"

#include <torvane/document.h>

namespace host {

Hvn::Tool::TlID read_tool_id(const Json::Value& value, const std::string& json_path, const fixture_context& context)
{
    const Hvn::Tool::TlID id(context.text(value, json_path));
    if (id == Hvn::Tool::TlID::EmptyID)
        context.fail(json_path, "expected a tool id as a GUID text {8-4-4-4-12} other than the empty id");
    return id;
}

std::shared_ptr<Hvn::Tool::TlHolder> read_holder(const Json::Value& value, const std::string& json_path,
                                                 const fixture_context& context)
{
    context.object(value, json_path, {"id", "name", "length", "segments"}, {"id"});
    auto holder = std::make_shared<Hvn::Tool::TlHolder>();
    holder->SetID(read_tool_id(value["id"], member_path(json_path, "id"), context));
    if (value.isMember("name"))
        holder->SetName(context.text(value["name"], member_path(json_path, "name")));
    if (value.isMember("length"))
        holder->length = context.number(value["length"], member_path(json_path, "length"));
    if (value.isMember("segments")) {
        const std::string path = member_path(json_path, "segments");
        const Json::Value& list = value["segments"];
        context.array(list, path);
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const std::string at = element_path(path, i);
            context.array(list[i], at);
            if (list[i].size() != 2)
                context.fail(at, "expected the two diameters of a segment");
            holder->segments.push_back({context.number(list[i][0], element_path(at, 0)),
                                        context.number(list[i][1], element_path(at, 1))});
        }
    }
    return holder;
}

Json::Value holder_value(const Hvn::Tool::TlHolder& holder)
{
    Json::Value value(Json::objectValue);
    value["id"] = to_utf8(holder.GetID().ToString());
    value["name"] = to_utf8(holder.GetName());
    value["length"] = holder.length;
    Json::Value segments(Json::arrayValue);
    for (const Hvn::Tool::TlHolderSegment& segment : holder.segments) {
        Json::Value pair(Json::arrayValue);
        pair.append(segment.first_diameter);
        pair.append(segment.second_diameter);
        segments.append(pair);
    }
    value["segments"] = segments;
    return value;
}

std::vector<std::shared_ptr<Hvn::Tool::TlHolder>> read_holder_library(const std::filesystem::path& file)
{
    const fixture_context context{file, file.parent_path()};
    const Json::Value document = context.read_file();
    context.object(document, "$", {"holder_library", "holders"}, {"holder_library", "holders"});
    if (context.integer(document["holder_library"], "$.holder_library") != 1)
        context.fail("$.holder_library", "expected the format version 1");
    context.array(document["holders"], "$.holders");
    std::vector<std::shared_ptr<Hvn::Tool::TlHolder>> holders;
    for (Json::ArrayIndex i = 0; i < document["holders"].size(); ++i)
        holders.push_back(read_holder(document["holders"][i], element_path("$.holders", i), context));
    return holders;
}

bool write_holder_library(const std::filesystem::path& file,
                          const std::vector<std::shared_ptr<Hvn::Tool::TlHolder>>& holders)
{
    Json::Value document(Json::objectValue);
    document["holder_library"] = 1;
    document["holders"] = Json::Value(Json::arrayValue);
    for (const auto& holder : holders)
        document["holders"].append(holder_value(*holder));
    return write_json_file(file, document).failure == 0;
}

}  // namespace host

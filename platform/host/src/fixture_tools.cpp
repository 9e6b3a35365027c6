// The "tools" and "holder_libraries" sections.
#include "holder_json.h"
#include "tool_state.h"

#include <torvane/machine_groups.h>

namespace host {
namespace {

using namespace Hvn::Tool;

// id, name, slot: the values every library object has.
void read_object(const Json::Value& value, const std::string& path, const fixture_context& context, TlObject& object)
{
    object.SetID(read_tool_id(value["id"], member_path(path, "id"), context));
    if (value.isMember("name"))
        object.SetName(context.text(value["name"], member_path(path, "name")));
    if (value.isMember("slot"))
        object.SetSlot(context.integer(value["slot"], member_path(path, "slot")));
}

void read_tool(const Json::Value& value, const std::string& path, const fixture_context& context, TlTool& tool)
{
    read_object(value, path, context, tool);
    if (value.isMember("number"))
        tool.SetToolNumber(context.integer(value["number"], member_path(path, "number")));
    if (value.isMember("station"))
        tool.SetToolStation(context.integer(value["station"], member_path(path, "station")));
}

template <class T>
void read_integer(const Json::Value& value, const std::string& path, const char* key, const fixture_context& context,
                  T& target)
{
    if (value.isMember(key))
        target = context.integer(value[key], member_path(path, key));
}

void read_number(const Json::Value& value, const std::string& path, const char* key, const fixture_context& context,
                 double& target)
{
    if (value.isMember(key))
        target = context.number(value[key], member_path(path, key));
}

std::shared_ptr<TlToolMill> read_mill_tool(const Json::Value& value, const std::string& path,
                                           const fixture_context& context)
{
    context.object(value, path,
                   {"id", "name", "slot", "number", "station", "type", "diameter", "corner_radius", "feed_rate",
                    "plunge_rate", "spindle_dir", "length_offset", "diameter_offset"},
                   {"id"});
    auto tool = std::make_shared<TlToolMill>();
    read_tool(value, path, context, *tool);
    read_integer(value, path, "type", context, tool->tool_type);
    read_number(value, path, "diameter", context, tool->overall_diameter);
    read_number(value, path, "corner_radius", context, tool->corner_radius);
    read_number(value, path, "feed_rate", context, tool->op_params.feed_rate);
    read_number(value, path, "plunge_rate", context, tool->op_params.plunge_rate);
    read_integer(value, path, "spindle_dir", context, tool->spindle_dir);
    read_integer(value, path, "length_offset", context, tool->length_offset);
    read_integer(value, path, "diameter_offset", context, tool->diameter_offset);
    return tool;
}

std::shared_ptr<TlAssembly> read_assembly(const Json::Value& value, const std::string& path,
                                          const fixture_context& context)
{
    context.object(value, path, {"id", "name", "slot", "machine_group", "mill_tool", "main_holder"},
                   {"id", "machine_group"});
    auto assembly = std::make_shared<TlAssembly>();
    read_object(value, path, context, *assembly);
    const std::string group_path = member_path(path, "machine_group");
    const int group = context.integer(value["machine_group"], group_path);
    const Hvn::OpMgr::OpGroup* machine = Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(group);
    if (machine == nullptr || machine->machine_group != 1)
        context.fail(group_path, "no machine group has the id " + std::to_string(group));
    assembly->SetMachineGroup(group);
    if (value.isMember("mill_tool"))
        assembly->SetMillTool(read_mill_tool(value["mill_tool"], member_path(path, "mill_tool"), context));
    if (value.isMember("main_holder"))
        assembly->SetMainHolder(read_holder(value["main_holder"], member_path(path, "main_holder"), context));
    return assembly;
}

std::shared_ptr<TlToolLathe> read_lathe_tool(const Json::Value& value, const std::string& path,
                                             const fixture_context& context)
{
    context.object(value, path,
                   {"id", "name", "slot", "number", "station", "type", "tool_offset", "back_offset", "slow_feed",
                    "fast_feed", "holder", "insert"},
                   {"id"});
    auto tool = std::make_shared<TlToolLathe>();
    read_tool(value, path, context, *tool);
    read_integer(value, path, "type", context, tool->tool_type);
    read_integer(value, path, "tool_offset", context, tool->tool_offset);
    read_integer(value, path, "back_offset", context, tool->back_offset);
    read_number(value, path, "slow_feed", context, tool->slow_feed);
    read_number(value, path, "fast_feed", context, tool->fast_feed);
    if (value.isMember("holder")) {
        const std::string at = member_path(path, "holder");
        context.object(value["holder"], at, {"id", "name", "slot", "type"}, {"id"});
        tool->main_holder = std::make_shared<TlHolderLathe>();
        read_object(value["holder"], at, context, *tool->main_holder);
        read_integer(value["holder"], at, "type", context, tool->main_holder->type);
    }
    if (value.isMember("insert")) {
        const std::string at = member_path(path, "insert");
        const Json::Value& insert = value["insert"];
        context.object(insert, at, {"id", "name", "slot", "ic_diameter", "width", "corner_radius"}, {"id"});
        tool->main_insert = std::make_shared<TlInsert>();
        read_object(insert, at, context, *tool->main_insert);
        read_number(insert, at, "ic_diameter", context, tool->main_insert->ic_diameter);
        read_number(insert, at, "width", context, tool->main_insert->width);
        read_number(insert, at, "corner_radius", context, tool->main_insert->corner_radius);
    }
    return tool;
}

std::shared_ptr<ILTool> read_other_tool(const Json::Value& value, const std::string& path,
                                        const fixture_context& context)
{
    context.object(value, path, {"id", "name", "slot", "number", "station", "offset", "corner_radius", "spindle_flag"},
                   {"id"});
    auto tool = std::make_shared<ILTool>();
    read_tool(value, path, context, *tool);
    read_integer(value, path, "offset", context, tool->offset);
    read_number(value, path, "corner_radius", context, tool->corner_radius);
    if (value.isMember("spindle_flag"))
        tool->spindle_flag = context.boolean(value["spindle_flag"], member_path(path, "spindle_flag"));
    return tool;
}

template <class T, class Reader>
void read_list(const Json::Value& tools, const char* key, const fixture_context& context, TlMgr& manager,
               std::vector<std::shared_ptr<T>>& list, Reader reader)
{
    if (!tools.isMember(key))
        return;
    const std::string path = member_path("$.tools", key);
    context.array(tools[key], path);
    for (Json::ArrayIndex i = 0; i < tools[key].size(); ++i) {
        const std::string at = element_path(path, i);
        const std::shared_ptr<T> object = reader(tools[key][i], at, context);
        if (manager.Find<TlObject>(object->GetID()))
            context.fail(member_path(at, "id"), "the tool id is used before");
        list.push_back(object);
    }
}

Json::Value object_value(const TlObject& object)
{
    Json::Value value(Json::objectValue);
    value["id"] = to_utf8(object.GetID().ToString());
    value["name"] = to_utf8(object.GetName());
    value["slot"] = object.GetSlot();
    return value;
}

Json::Value tool_value(const TlTool& tool)
{
    Json::Value value = object_value(tool);
    value["number"] = tool.GetToolNumber();
    value["station"] = tool.GetToolStation();
    return value;
}

Json::Value assembly_value(const TlAssembly& assembly)
{
    Json::Value value = object_value(assembly);
    value["machine_group"] = assembly.GetMachineGroup();
    if (const auto& tool = assembly.GetMillTool()) {
        Json::Value mill = tool_value(*tool);
        mill["type"] = tool->tool_type;
        mill["diameter"] = tool->overall_diameter;
        mill["corner_radius"] = tool->corner_radius;
        mill["feed_rate"] = tool->op_params.feed_rate;
        mill["plunge_rate"] = tool->op_params.plunge_rate;
        mill["spindle_dir"] = tool->spindle_dir;
        mill["length_offset"] = tool->length_offset;
        mill["diameter_offset"] = tool->diameter_offset;
        value["mill_tool"] = mill;
    }
    if (assembly.HasMainHolder())
        value["main_holder"] = holder_value(*assembly.GetMainHolder());
    return value;
}

Json::Value lathe_tool_value(const TlToolLathe& tool)
{
    Json::Value value = tool_value(tool);
    value["type"] = tool.tool_type;
    value["tool_offset"] = tool.tool_offset;
    value["back_offset"] = tool.back_offset;
    value["slow_feed"] = tool.slow_feed;
    value["fast_feed"] = tool.fast_feed;
    if (tool.main_holder) {
        value["holder"] = object_value(*tool.main_holder);
        value["holder"]["type"] = tool.main_holder->type;
    }
    if (tool.main_insert) {
        Json::Value insert = object_value(*tool.main_insert);
        insert["ic_diameter"] = tool.main_insert->ic_diameter;
        insert["width"] = tool.main_insert->width;
        insert["corner_radius"] = tool.main_insert->corner_radius;
        value["insert"] = insert;
    }
    return value;
}

Json::Value other_tool_value(const ILTool& tool)
{
    Json::Value value = tool_value(tool);
    value["offset"] = tool.offset;
    value["corner_radius"] = tool.corner_radius;
    value["spindle_flag"] = tool.spindle_flag;
    return value;
}

void read_tools(const Json::Value& tools, const fixture_context& context)
{
    context.object(tools, "$.tools", {"assemblies", "lathe_tools", "other_tools", "holders"});
    TlMgr& manager = host::tools().manager;
    read_list(tools, "assemblies", context, manager, manager.assemblies, read_assembly);
    read_list(tools, "lathe_tools", context, manager, manager.lathe_tools, read_lathe_tool);
    read_list(tools, "other_tools", context, manager, manager.other_tools, read_other_tool);
    read_list(tools, "holders", context, manager, manager.holders, read_holder);
}

void read_holder_libraries(const Json::Value& list, const fixture_context& context)
{
    context.array(list, "$.holder_libraries");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string path = element_path("$.holder_libraries", i);
        const std::wstring given = context.text(list[i], path);
        const std::filesystem::path file = file_system_path(context.path(list[i], path));
        std::error_code error;
        if (std::filesystem::exists(file, error))
            read_holder_library(file);
        host::tools().library_paths.push_back(given);
    }
}

template <class T, class Writer>
void save_list(Json::Value& tools, const char* key, const std::vector<std::shared_ptr<T>>& list, Writer writer)
{
    if (list.empty())
        return;
    Json::Value values(Json::arrayValue);
    for (const auto& object : list)
        values.append(writer(*object));
    tools[key] = values;
}

}  // namespace

void load_tool_sections(const Json::Value& document, fixture_context& context)
{
    host::tools().folder = context.folder;
    if (document.isMember("tools"))
        read_tools(document["tools"], context);
    if (document.isMember("holder_libraries"))
        read_holder_libraries(document["holder_libraries"], context);
}

void save_tool_sections(Json::Value& document)
{
    const TlMgr& manager = host::tools().manager;
    Json::Value tools(Json::objectValue);
    save_list(tools, "assemblies", manager.assemblies, assembly_value);
    save_list(tools, "lathe_tools", manager.lathe_tools, lathe_tool_value);
    save_list(tools, "other_tools", manager.other_tools, other_tool_value);
    save_list(tools, "holders", manager.holders, holder_value);
    if (!tools.empty())
        document["tools"] = tools;
    if (!host::tools().library_paths.empty()) {
        Json::Value paths(Json::arrayValue);
        for (const std::wstring& path : host::tools().library_paths)
            paths.append(to_utf8(path));
        document["holder_libraries"] = paths;
    }
}

}  // namespace host

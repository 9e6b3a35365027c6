// The "groups" and "active_group" sections.
#include "fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/record_fields.h>

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace host {
namespace {

const char* const machine_type_names[] = {"mill", "mill-turn", "router"};

int machine_type_of(const Json::Value& value, const std::string& json_path, const fixture_context& context)
{
    if (value.isString()) {
        const std::string name = value.asString();
        for (int type = 1; type <= 3; ++type)
            if (name == machine_type_names[type - 1])
                return type;
        context.fail(json_path, "unknown machine type '" + name + "' (mill, mill-turn, router or a number)");
    }
    return context.integer(value, json_path);
}

// The machine's path keys and the configuration members they hold.
const std::pair<const char*, std::wstring machine_group_config::*> machine_paths[] = {
    {"machine_definition", &machine_group_config::machine_definition_path},
    {"control_definition", &machine_group_config::control_definition_path},
    {"post_prefix", &machine_group_config::post_prefix},
    {"nc_prefix", &machine_group_config::nc_prefix},
    {"nci_prefix", &machine_group_config::nci_prefix},
    {"tool_library", &machine_group_config::tool_library},
};

Json::Value machine_type_value(int type)
{
    return type >= 1 && type <= 3 ? Json::Value(machine_type_names[type - 1]) : Json::Value(type);
}

// A file or folder, except the host's mill-turn mark in place of a post file.
std::wstring post_file_of(const Json::Value& value, const std::string& json_path, const fixture_context& context)
{
    const std::wstring text = context.text(value, json_path);
    return text == L"MTMachine Group uses Extensions" ? text : context.path(value, json_path);
}

// The axes of a listed plane; none for an unknown id.
const Matrix33* plane_axes(long id)
{
    for (const Plane& plane : planes_control::planes())
        if (plane.GetLongID() == id)
            return &plane.GetMatrix33();
    return nullptr;
}

// The machine's "stock": sizes, shape and plane, and the box edges from a corner or listed.
Hvn::OpMgr::StockRecord read_stock(const Json::Value& value, const std::string& json_path,
                                   const fixture_context& context)
{
    context.object(value, json_path, {"sizes", "shape", "plane", "corner", "edges"}, {"sizes", "plane"});
    const std::string sizes_path = member_path(json_path, "sizes");
    const P3D sizes = read_point(value["sizes"], sizes_path, context);
    const std::string plane_path = member_path(json_path, "plane");
    const int plane = context.integer(value["plane"], plane_path);
    const Matrix33* axes = plane_axes(plane);
    if (axes == nullptr)
        context.fail(plane_path, "unknown plane " + std::to_string(plane));
    if (value.isMember("corner") && value.isMember("edges"))
        context.fail(json_path, "expected 'corner' or 'edges', not both");
    Hvn::OpMgr::StockRecord stock{};
    if (value.isMember("corner")) {
        stock = box_stock(plane, *axes, read_point(value["corner"], member_path(json_path, "corner"), context),
                          {sizes.x, sizes.y, sizes.z});
    } else if (value.isMember("edges")) {
        const std::string edges_path = member_path(json_path, "edges");
        const Json::Value& edges = value["edges"];
        context.array(edges, edges_path);
        if (edges.size() != std::size(stock.edges))
            context.fail(edges_path, "expected twelve edges");
        for (Json::ArrayIndex i = 0; i < edges.size(); ++i) {
            const std::string at = element_path(edges_path, i);
            context.array(edges[i], at);
            if (edges[i].size() != 2)
                context.fail(at, "expected two end points");
            stock.edges[i] = {read_point(edges[i][0], element_path(at, 0), context),
                              read_point(edges[i][1], element_path(at, 1), context)};
        }
    }
    stock.sizes[0] = sizes.x;
    stock.sizes[1] = sizes.y;
    stock.sizes[2] = sizes.z;
    stock.plane = plane;
    if (value.isMember("shape"))
        stock.shape = context.integer(value["shape"], member_path(json_path, "shape"));
    return stock;
}

// The readable stock; null for none. The edges are written as a corner when that gives them
// back exactly.
Json::Value stock_value(const Hvn::OpMgr::StockRecord& stock)
{
    const Hvn::OpMgr::StockRecord none{};
    if (std::memcmp(&stock, &none, sizeof stock) == 0)
        return Json::Value();
    Json::Value value(Json::objectValue);
    value["sizes"] = point_value({stock.sizes[0], stock.sizes[1], stock.sizes[2]});
    if (stock.shape != 0)
        value["shape"] = stock.shape;
    value["plane"] = stock.plane;
    const P3D corner = stock.edges[11].start;
    Hvn::OpMgr::StockRecord boxed = stock;
    if (const Matrix33* axes = plane_axes(stock.plane))
        boxed = box_stock(stock.plane, *axes, corner, {stock.sizes[0], stock.sizes[1], stock.sizes[2]});
    boxed.shape = stock.shape;
    const bool no_edges = std::all_of(std::begin(stock.edges), std::end(stock.edges), [](const auto& e) {
        const Hvn::OpMgr::StockEdge zero{};
        return std::memcmp(&e, &zero, sizeof e) == 0;
    });
    if (std::memcmp(&boxed, &stock, sizeof stock) == 0) {
        value["corner"] = point_value(corner);
    } else if (!no_edges) {
        Json::Value edges(Json::arrayValue);
        for (const Hvn::OpMgr::StockEdge& edge : stock.edges) {
            Json::Value pair(Json::arrayValue);
            pair.append(point_value(edge.start));
            pair.append(point_value(edge.end));
            edges.append(pair);
        }
        value["edges"] = edges;
    }
    return value;
}

machine_group_config read_machine(const Json::Value& value, const std::string& json_path,
                                  const fixture_context& context)
{
    context.object(value, json_path,
                   {"type", "number", "product_number", "post_file", "machine_definition", "control_definition",
                    "description", "post_prefix", "nc_prefix", "nci_prefix", "tool_library", "stock"},
                   {"type"});
    machine_group_config config;
    config.machine_type = machine_type_of(value["type"], member_path(json_path, "type"), context);
    if (value.isMember("number"))
        config.machine_number = context.integer(value["number"], member_path(json_path, "number"));
    if (value.isMember("product_number")) {
        const std::string path = member_path(json_path, "product_number");
        const int product = context.integer(value["product_number"], path);
        if (product < 0 || product > 65535)
            context.fail(path, "expected a number from 0 to 65535");
        config.product_number = static_cast<std::uint16_t>(product);
    }
    if (value.isMember("post_file"))
        config.post_file = post_file_of(value["post_file"], member_path(json_path, "post_file"), context);
    for (const auto& [key, member] : machine_paths)
        if (value.isMember(key))
            config.*member = context.path(value[key], member_path(json_path, key));
    if (value.isMember("description"))
        config.description = context.text(value["description"], member_path(json_path, "description"));
    if (value.isMember("stock"))
        config.stock = read_stock(value["stock"], member_path(json_path, "stock"), context);
    return config;
}

void read_groups(const Json::Value& list, const std::string& json_path, int parent_id, const fixture_context& context)
{
    context.array(list, json_path);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& value = list[i];
        const std::string path = element_path(json_path, i);
        context.object(value, path, {"id", "name", "machine", "groups"}, {"id", "name"});
        const int id = context.integer(value["id"], member_path(path, "id"));
        const std::wstring name = context.text(value["name"], member_path(path, "name"));
        if (id <= 0 || Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(id))
            context.fail(member_path(path, "id"), "a group id must be above 0 and not used before");
        if (value.isMember("machine")) {
            if (parent_id != 0)
                context.fail(member_path(path, "machine"), "a machine group must be at the top of the tree");
            machine_group_config config = read_machine(value["machine"], member_path(path, "machine"), context);
            config.name = name;
            if (add_machine_group(config, id) != id)
                context.fail(path, "the machine group's records could not be stored");
        } else {
            add_group(name, parent_id, id);
        }
        if (value.isMember("groups"))
            read_groups(value["groups"], member_path(path, "groups"), id, context);
    }
}

std::string utf8_of(const char16_t* field, std::size_t chars) { return to_utf8(get_text_field(field, 0, chars)); }

Json::Value write_group(const Hvn::OpMgr::OpGroup& group)
{
    Json::Value value(Json::objectValue);
    value["id"] = group.id;
    value["name"] = utf8_of(group.name, std::size(group.name));
    if (group.machine_group == 1) {
        const machine_group_config config = machine_group_configuration(group);
        Json::Value machine(Json::objectValue);
        machine["type"] = machine_type_value(config.machine_type);
        machine["number"] = config.machine_number;
        if (config.product_number)
            machine["product_number"] = *config.product_number;
        if (!config.post_file.empty())
            machine["post_file"] = to_utf8(config.post_file);
        if (!config.description.empty())
            machine["description"] = to_utf8(config.description);
        for (const auto& [key, member] : machine_paths)
            if (!(config.*member).empty())
                machine[key] = to_utf8(config.*member);
        if (const Json::Value stock = stock_value(config.stock); !stock.isNull())
            machine["stock"] = stock;
        value["machine"] = machine;
    }
    Json::Value children(Json::arrayValue);
    for (const int child : Hvn::OpMgr::OpGroupsAPI::GetChildGroupIds(group.id, false))
        children.append(write_group(*Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(child)));
    if (!children.empty())
        value["groups"] = children;
    return value;
}

}  // namespace

void load_group_sections(const Json::Value& document, fixture_context& context)
{
    if (document.isMember("groups"))
        read_groups(document["groups"], "$.groups", 0, context);
    if (document.isMember("active_group")) {
        const int id = context.integer(document["active_group"], "$.active_group");
        if (!Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(id))
            context.fail("$.active_group", "unknown group " + std::to_string(id));
        set_active_group(id);
    }
}

void save_group_sections(Json::Value& document)
{
    Json::Value groups(Json::arrayValue);
    for (const Hvn::OpMgr::OpGroup* group : all_groups())
        if (group->parent_id == 0)
            groups.append(write_group(*group));
    if (!groups.empty())
        document["groups"] = groups;
    if (active_group_id() != 0)
        document["active_group"] = active_group_id();
}

}  // namespace host

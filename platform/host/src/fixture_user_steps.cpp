#include "fixture_user_steps.h"

#include <torvane/geometry_standin.h>
#include <torvane/script.h>

#include <json/json.h>

namespace host {
namespace {

// `count` numbers at `key`, read by `read`.
template <class T, class Read>
std::vector<T> numbers(const Json::Value& value, const std::string& path, const char* key, std::size_t count,
                       const fixture_context& context, Read read)
{
    const std::string list_path = member_path(path, key);
    const Json::Value& list = value[key];
    context.array(list, list_path);
    if (list.size() != count)
        context.fail(list_path, "expected " + std::to_string(count) + " numbers, not " + std::to_string(list.size()));
    std::vector<T> result;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
        result.push_back(static_cast<T>((context.*read)(list[i], element_path(list_path, i))));
    return result;
}

}  // namespace

bool read_user_step(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    if (!value.isObject() || !value["kind"].isString() || !is_user_step_kind(value["kind"].asString()))
        return false;
    user_step step;
    step.kind = value["kind"].asString();
    const auto control = [&] { step.control = context.integer(value["control"], member_path(path, "control")); };
    const auto text = [&] { step.text = context.text(value["text"], member_path(path, "text")); };
    if (step.kind == "menu_choice") {
        context.object(value, path, {"kind", "text", "path"}, {"text"});
        text();
        if (value.isMember("path")) {
            const std::string titles_path = member_path(path, "path");
            context.array(value["path"], titles_path);
            for (Json::ArrayIndex i = 0; i < value["path"].size(); ++i)
                step.path.push_back(context.text(value["path"][i], element_path(titles_path, i)));
        }
    } else if (step.kind == "pick_position") {
        context.object(value, path, {"kind", "position"}, {"position"});
        step.position = numbers<double>(value, path, "position", 3, context, &fixture_context::number);
    } else if (step.kind == "pick_entity") {
        context.object(value, path, {"kind", "entity"}, {"entity"});
        const std::string entity_path = member_path(path, "entity");
        step.entity = context.integer(value["entity"], entity_path);
        if (find_entity(static_cast<int>(step.entity)) == nullptr)
            context.fail(entity_path, "no entity " + std::to_string(step.entity) + " is listed");
    } else if (step.kind == "pick_key") {
        context.object(value, path, {"kind", "key"}, {"key"});
        step.key = context.integer(value["key"], member_path(path, "key"));
    } else if (step.kind == "click" || step.kind == "right_click") {
        context.object(value, path, {"kind", "control", "point"}, {"control"});
        control();
        if (value.isMember("point"))
            step.point = numbers<int>(value, path, "point", 2, context, &fixture_context::integer);
    } else if (step.kind == "click_cell") {
        context.object(value, path, {"kind", "control", "row", "column"}, {"control", "row", "column"});
        control();
        step.row = context.integer(value["row"], member_path(path, "row"));
        step.column = context.integer(value["column"], member_path(path, "column"));
    } else if (step.kind == "drag_row") {
        context.object(value, path, {"kind", "control", "row", "point"}, {"control", "row", "point"});
        control();
        step.row = context.integer(value["row"], member_path(path, "row"));
        step.point = numbers<int>(value, path, "point", 2, context, &fixture_context::integer);
    } else if (step.kind == "scroll" || step.kind == "drag_slider") {
        context.object(value, path, {"kind", "control", "thumb"}, {"control", "thumb"});
        control();
        step.thumb = context.integer(value["thumb"], member_path(path, "thumb"));
    } else {  // type, tab, choose
        context.object(value, path, {"kind", "control", "text"}, {"control", "text"});
        control();
        text();
    }
    queue_user_step(step);
    return true;
}

void save_user_steps(Json::Value& script)
{
    for (const user_step& step : user_steps()) {
        Json::Value entry(Json::objectValue);
        entry["kind"] = step.kind;
        if (is_window_step_kind(step.kind))
            entry["control"] = step.control;
        if (step.kind == "click_cell" || step.kind == "drag_row")
            entry["row"] = step.row;
        if (step.kind == "click_cell")
            entry["column"] = step.column;
        if (step.kind == "scroll" || step.kind == "drag_slider")
            entry["thumb"] = step.thumb;
        if (step.kind == "menu_choice" || step.kind == "type" || step.kind == "tab" || step.kind == "choose")
            entry["text"] = to_utf8(step.text);
        if (!step.path.empty()) {
            entry["path"] = Json::Value(Json::arrayValue);
            for (const std::wstring& title : step.path)
                entry["path"].append(to_utf8(title));
        }
        if (!step.point.empty()) {
            entry["point"] = Json::Value(Json::arrayValue);
            for (const int v : step.point)
                entry["point"].append(v);
        }
        if (step.kind == "pick_position") {
            entry["position"] = Json::Value(Json::arrayValue);
            for (const double v : step.position)
                entry["position"].append(v);
        }
        if (step.kind == "pick_entity")
            entry["entity"] = static_cast<Json::Int64>(step.entity);
        if (step.kind == "pick_key")
            entry["key"] = step.key;
        script.append(entry);
    }
}

}  // namespace host

// Steps of a document's script as torvane-host run plays them, for tests that add steps to a
// bundled example's script.
#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

namespace script_steps {

// A step on the control `control` ("click", "type", "choose", "tab", ...), with its text when
// the kind takes one.
inline Json::Value on_control(const char* kind, int control, const char* text = nullptr)
{
    Json::Value step(Json::objectValue);
    step["kind"] = kind;
    step["control"] = control;
    if (text)
        step["text"] = text;
    return step;
}

// The choice of the item `text` in the menu the last step opened, in the submenus `path` (their
// titles from the top down) when it lies in one.
inline Json::Value menu_choice(const char* text, const std::vector<std::string>& path = {})
{
    Json::Value step(Json::objectValue);
    step["kind"] = "menu_choice";
    step["text"] = text;
    for (const std::string& title : path)
        step["path"].append(title);
    return step;
}

// A click into the row `row`, then `text` typed into it.
inline void append_typed(Json::Value& steps, int row, const std::string& text)
{
    steps.append(on_control("click", row));
    steps.append(on_control("type", row, text.c_str()));
}

// The script with `extra` played before its step `before` (counted from 0; its size: at the end).
inline Json::Value with_steps_before(const Json::Value& script, std::size_t before, const std::vector<Json::Value>& extra)
{
    Json::Value steps(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i <= script.size(); ++i) {
        if (i == before)
            for (const Json::Value& step : extra)
                steps.append(step);
        if (i < script.size())
            steps.append(script[i]);
    }
    return steps;
}

// A script that ends in the operation panel's OK given the default options button (3) and their
// Save (4, the dialog's) before it.
inline void save_default_options_before_ok(Json::Value& script)
{
    const Json::Value ok = script[script.size() - 1];
    script.resize(script.size() - 1);
    script.append(on_control("click", 3));
    script.append(on_control("click", 4));
    script.append(ok);
}

// The operation panel's Cycle page with the item `tree_item` (from 0) of its geometry tree
// clicked, which makes that item's cycle current: the middle of its row, 18 pixels high.
inline void append_tree_click(Json::Value& steps, int tree_item)
{
    steps.append(on_control("tab", 1272, "Cycle"));
    Json::Value step = on_control("click", 1971);
    step["point"].append(20);
    step["point"].append(9 + 18 * tree_item);
    steps.append(step);
}

// On the operation panel's Cycle page, the pick `pick_menu` from the geometry tree's menu of
// the entities `entities`, Escape ending it; with `tree_item` (from 0), that item of the tree
// clicked first and the menu opened on it.
inline void append_feature_pick(Json::Value& steps, const char* pick_menu,
                                const std::vector<int>& entities, int tree_item = -1)
{
    steps.append(on_control("tab", 1272, "Cycle"));
    if (tree_item < 0) {
        steps.append(on_control("right_click", 1971));
    } else {
        for (const char* kind : {"click", "right_click"}) {
            Json::Value step = on_control(kind, 1971);
            step["point"].append(20);
            step["point"].append(9 + 18 * tree_item);
            steps.append(step);
        }
    }
    steps.append(menu_choice(pick_menu));
    for (const int entity : entities) {
        Json::Value step(Json::objectValue);
        step["kind"] = "pick_entity";
        step["entity"] = entity;
        steps.append(step);
    }
    Json::Value escape(Json::objectValue);
    escape["kind"] = "pick_key";
    escape["key"] = 27;
    steps.append(escape);
}

}  // namespace script_steps

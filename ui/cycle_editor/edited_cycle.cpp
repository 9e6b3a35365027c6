/*
 * Gives the editor's pages one way to the application's working copies, so they need not test for
 * an application themselves. Without one, reads give a null JSON value and stores do nothing.
 * Readers share the document, while a change takes it, edits it and stores it back.
 */
#include "ui/cycle_editor/edited_cycle.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/cycle_editor/stored_text.h"

#include <json/value.h>

namespace cycle_editor {

Json::Value edited_cycle()
{
    return probing_app() ? probing_app()->edited_cycle() : Json::Value();
}

Json::Value builder_definition()
{
    return probing_app() ? probing_app()->builder_definition() : Json::Value();
}

std::shared_ptr<const Json::Value> readable(std::shared_ptr<const Json::Value> document)
{
    // The aliasing constructor makes a pointer that owns nothing but points at JsonCpp's static
    // null value. It tests as non-null and can be dereferenced, and releasing it deletes nothing.
    return document ? document : std::shared_ptr<const Json::Value>(std::shared_ptr<void>(), &Json::Value::nullSingleton());
}

std::shared_ptr<const Json::Value> read_edited_cycle()
{
    return readable(probing_app() ? probing_app()->shared_edited_cycle() : nullptr);
}

Json::Value take_edited_cycle()
{
    return probing_app() ? probing_app()->take_edited_cycle() : Json::Value();
}

void store_edited_cycle(const Json::Value& cycle)
{
    if (ProbingApplication* app = probing_app())
        app->set_edited_cycle(cycle);
}

void store_edited_cycle(Json::Value&& cycle)
{
    if (ProbingApplication* app = probing_app())
        app->set_edited_cycle(std::move(cycle));
}

Json::Value popup_lists(const Json::Value& entries, const char* value, const Json::Value& cycles)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const auto entry = [](const Json::Value& source, const char* value_key) {
        Json::Value item(Json::objectValue);
        item["display"] = stored_text(source, "name");
        item["value"] = stored_text(source, value_key);
        return item;
    };
    // Starts as an object, so two empty inputs give {} and not null. Each key appears with its
    // first append: no entries and one cycle give "group" alone.
    Json::Value lists(Json::objectValue);
    for (const Json::Value* source : custom::elements(entries))
        lists["predefined"].append(entry(*source, value));
    for (const Json::Value* source : custom::elements(cycles))
        lists["group"].append(entry(*source, "id"));
    return lists;
}

}  // namespace cycle_editor

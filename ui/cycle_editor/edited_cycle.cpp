#include "ui/cycle_editor/edited_cycle.h"

#include "app/application.h"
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

void store_edited_cycle(const Json::Value& cycle)
{
    if (ProbingApplication* app = probing_app())
        app->set_edited_cycle(cycle);
}

Json::Value popup_entry(const Json::Value& source, const char* display, const char* value)
{
    Json::Value entry(Json::objectValue);
    entry["display"] = stored_text(source, display);
    entry["value"] = stored_text(source, value);
    return entry;
}

}  // namespace cycle_editor

// Steps of a document's script as torvane-host run plays them, for tests that add steps to a
// bundled example's script.
#pragma once

#include <json/value.h>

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

}  // namespace script_steps

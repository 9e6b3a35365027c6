// The cycle editor's list pages on the application's working copies: the edited cycle and the
// builder definition (null without an application), the cycle stored back, and an entry of the
// add popup's lists.
#pragma once

namespace Json {
class Value;
}

namespace cycle_editor {

Json::Value edited_cycle();
Json::Value builder_definition();
void store_edited_cycle(const Json::Value& cycle);
// {"display": the source's text `display`, "value": its text `value`}.
Json::Value popup_entry(const Json::Value& source, const char* display, const char* value);

}  // namespace cycle_editor

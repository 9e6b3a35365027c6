// The cycle editor's list pages on the application's working copies: the edited cycle and the
// builder definition (null without an application), the cycle stored back, and the add popup's
// lists.
#pragma once

namespace Json {
class Value;
}

namespace cycle_editor {

Json::Value edited_cycle();
Json::Value builder_definition();
void store_edited_cycle(const Json::Value& cycle);
// {"predefined": [{"display": the entry's "name", "value": its text `value`}, ...], "group":
// [{"display": the cycle's "name", "value": its "id"}, ...]}, an empty list left out.
Json::Value popup_lists(const Json::Value& entries, const char* value, const Json::Value& cycles);

}  // namespace cycle_editor

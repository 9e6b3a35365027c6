// The cycle editor's list pages on the application's working copies: the edited cycle and the
// builder definition (null without an application), the cycle stored back, and the add popup's
// lists.
#pragma once

#include <memory>

namespace Json {
class Value;
}

namespace cycle_editor {

Json::Value edited_cycle();
Json::Value builder_definition();
// A slot's document to read, or the null value for none: never a null pointer.
std::shared_ptr<const Json::Value> readable(std::shared_ptr<const Json::Value> document);
// The edited cycle to read, shared with its slot: a later store leaves it as it is.
std::shared_ptr<const Json::Value> read_edited_cycle();
// The edited cycle for a change stored back at once (ProbingApplication::take_edited_cycle).
Json::Value take_edited_cycle();
void store_edited_cycle(const Json::Value& cycle);
void store_edited_cycle(Json::Value&& cycle);
// {"predefined": [{"display": the entry's "name", "value": its text `value`}, ...], "group":
// [{"display": the cycle's "name", "value": its "id"}, ...]}, an empty list left out.
Json::Value popup_lists(const Json::Value& entries, const char* value, const Json::Value& cycles);

}  // namespace cycle_editor

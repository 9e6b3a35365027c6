// The user's steps in the "script" section: read beside the dialog answers, saved after them.
#pragma once

#include "fixture.h"

#include <string>

namespace host {

// Reads the element at `json_path` when it is an object whose kind is a user step's kind, and
// queues the step; false (nothing read) for any other element.
bool read_user_step(const Json::Value& value, const std::string& json_path, const fixture_context& context);
// Appends the queued steps to `script`, in order.
void save_user_steps(Json::Value& script);

}  // namespace host

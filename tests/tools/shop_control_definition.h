// The custom control the add-in delivers, shop_control, given a user definition of its own in a
// test's shared folder: the delivered definition with one change.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <functional>

namespace shop_control_definition {

// The delivered definition (its control_config.json and custom_translations.json).
std::filesystem::path delivered();
// The delivered definition changed by `change`, written as the user definition of shop_control
// below the shared folder `shared`, which hides the delivered one.
void write_user_definition(const std::filesystem::path& shared, const std::function<void(Json::Value&)>& change);

}  // namespace shop_control_definition

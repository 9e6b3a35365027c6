// The custom control the add-in delivers, shop_control, given a user definition of its own in a
// test's shared folder: the delivered definition with one change.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace shop_control_definition {

// The delivered definition (its control_config.json and custom_translations.json).
std::filesystem::path delivered();
// The delivered definition changed by `change`, written as the user definition of shop_control
// below the shared folder `shared`, which hides the delivered one.
void write_user_definition(const std::filesystem::path& shared, const std::function<void(Json::Value&)>& change);
// A user extension "kit" of the document's control (`control`, its id) in `folder`, listed by
// the document's post (in `folder` too) and kept in the shared folder `shared`: the delivered
// Point Check renamed "Kit Check", its call without a macro call and between `start` and `end`,
// with the "string" parameter s1 written by `formatting`.
void write_kit_extension(const std::filesystem::path& folder, const std::filesystem::path& shared,
                         const Json::Value& document, const std::string& control, const char* start,
                         const char* formatting, const char* end);
// The stored cycle made the kit's Point Check ("Kit Check") storing no parameter, or only its
// string parameter s1 switched on with the value `s1`.
void make_kit_check(Json::Value& cycle, const std::optional<std::string>& s1 = std::nullopt);
// The document's probing operation `from` copied as `id`, its first cycle made the Kit Check with
// s1 (make_kit_check) and changed by `change` before it is stored.
void store_kit_check_copy(Json::Value& document, int from, int id, const std::string& s1,
                          const std::function<void(Json::Value&)>& change = nullptr);
// A "params" entry of the Point Check with every member the cycle editor writes: of `value_type`
// ("string", "float", ...; its "valueFormatting" the same), written by `formatting`, always
// output, switched on by default, with no options, limit or conditions.
Json::Value parameter_entry(int id, const char* key, const char* value_type, const char* formatting,
                            const Json::Value& default_value);

}  // namespace shop_control_definition

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/picture_path.h"
#include "probing/cycle_category.h"
#include "probing/measure_type.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

#include <optional>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

CycleCategory category_of_type(const std::string& type)
{
    if (type == "alignment")
        return CycleCategory::alignment();
    if (type == "datum")
        return CycleCategory::datum();
    if (type == "inspection")
        return CycleCategory::inspection();
    return CycleCategory::none();
}

// A member of the cycle object (or the definition's "settings") that is present with
// another type would change the cycle's NC without a word; absent, it keeps its default.
struct construction_member_type {
    const char* key;
    bool (Json::Value::*expected)() const;
    const wchar_t* kind;
};

const construction_member_type construction_cycle_members[] = {
    {"strategy", &Json::Value::isString, L"a text"},   {"outputStart", &Json::Value::isString, L"a text"},
    {"validation", &Json::Value::isObject, L"an object"}, {"meas_results", &Json::Value::isArray, L"a list"},
    {"manualEntries", &Json::Value::isArray, L"a list"},
};

std::wstring mistyped_member_refusal(const Json::Value& cycle, const Json::Value& settings, bool settings_given,
                                     const std::wstring& file)
{
    const auto refusal = [&](const char* key, const wchar_t* kind) {
        const std::wstring where = file.empty() ? L"its definition" : L"its definition " + file;
        return utility::format(L"the member \"%s\" of %s is not %s", utility::to_wstring(key, CP_UTF8), where,
                               std::wstring(kind));
    };
    if (cycle.isObject())
        for (const construction_member_type& member : construction_cycle_members)
            if (cycle.isMember(member.key) && !(cycle[member.key].*member.expected)())
                return refusal(member.key, member.kind);
    // The definition's "settings", read as null when absent.
    if ((settings_given || !settings.isNull()) && !settings.isObject())
        return refusal("settings", L"an object");
    return {};
}

}  // namespace

custom_cycle::custom_cycle(std::wstring definition, Json::Value cycle_object, Json::Value settings_object)
    : custom_cycle(std::move(definition), std::make_shared<const Json::Value>(std::move(cycle_object)),
                   std::make_shared<const Json::Value>(std::move(settings_object)))
{
}

custom_cycle::custom_cycle(std::wstring definition, std::shared_ptr<const Json::Value> cycle_object,
                           std::shared_ptr<const Json::Value> settings_object, std::wstring file,
                           bool given)
    : cycle_object_(std::move(cycle_object)), settings_object_(std::move(settings_object)),
      cycle_json(*cycle_object_), settings_json(*settings_object_), definition_id(std::move(definition)),
      definition_file(std::move(file)), settings_given(given)
{
    category = category_of_type(member_text(cycle_json, "type"));
    display_name_ = member_wide_text(cycle_json, "name");
    id = make_key(definition_id, member_wide_text(cycle_json, "id"), category);
    number = member_int(cycle_json, "num_id");
    if (const ProbingApplication* app = probing_app())
        help_image = picture_path(app->custom_definition_folder(), member_wide_text(cycle_json, "image"));
    help_text = member_wide_text(cycle_json, "description");
    full_name_ = category_cycle_name(display_name_, category);
    output_refusal = mistyped_member_refusal(cycle_json, settings_json, settings_given, definition_file);
    const std::wstring strategy_key = member_wide_text(cycle_json, "strategy");
    const measure_type type = measure_type_of_key(strategy_key);
    strategy_ = {type, measure_type_key(type)};
    if (const std::optional<int> icon = measure_type_image_of_key(member_wide_text(cycle_json, "icon")))
        picture_id_ = *icon;
    else if (const std::optional<int> picture = measure_type_image_of_key(strategy_key))
        picture_id_ = *picture;
}

custom_cycle::~custom_cycle() = default;

std::shared_ptr<custom_cycle> custom_cycle::create(std::wstring definition_id, Json::Value cycle_object,
                                                   Json::Value settings_object)
{
    return create(std::move(definition_id), std::make_shared<const Json::Value>(std::move(cycle_object)),
                  std::make_shared<const Json::Value>(std::move(settings_object)));
}

std::shared_ptr<custom_cycle> custom_cycle::create(std::wstring definition_id,
                                                   std::shared_ptr<const Json::Value> cycle_object,
                                                   std::shared_ptr<const Json::Value> settings_object,
                                                   std::wstring definition_file, bool settings_given)
{
    for (const char* key : {"name", "id", "description"}) {
        if (!member_is_text(*cycle_object, key)) {
            utility::write_log(L"custom_cycle::create() - A cycle of '" + definition_id + L"' has no text \"" +
                               utility::to_wstring(key, CP_UTF8) + L"\"\n");
            return nullptr;
        }
    }
    return std::make_shared<custom_cycle>(std::move(definition_id), std::move(cycle_object),
                                          std::move(settings_object), std::move(definition_file), settings_given);
}

std::wstring custom_cycle::make_key(const std::wstring& definition_id, const std::wstring& cycle_id,
                                    const CycleCategory& category)
{
    return definition_id + L"_" + cycle_id + L"_" + category.key;
}

std::shared_ptr<probe_cycle> custom_cycle::create_instance() const
{
    return create(definition_id, cycle_object_, settings_object_, definition_file, settings_given);
}

}  // namespace probing::cnc_definition::custom_cycles::cycles

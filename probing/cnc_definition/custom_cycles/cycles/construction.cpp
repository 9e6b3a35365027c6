/*
 * Builds a custom cycle from its JSON object and hands out further instances of it. The create
 * functions check the texts a cycle cannot do without and then call the constructor, which reads
 * identity, help, strategy and picture and notes a reason to refuse output. Instances share the
 * constant cycle and settings objects through shared pointers, so a new one costs no JSON copy.
 * The constructor adds no parameters; they come with build_parameters.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/definition_form.h"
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

// The type is matched exactly; any other text, also the empty text of a missing member, gives the
// category "none" instead of an error.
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

}  // namespace

// Takes over the two objects and wraps them for sharing. The file stays empty here, so messages
// that name the file fall back to the definition id.
custom_cycle::custom_cycle(std::wstring definition, Json::Value cycle_object, Json::Value settings_object)
    : custom_cycle(std::move(definition), std::make_shared<const Json::Value>(std::move(cycle_object)),
                   std::make_shared<const Json::Value>(std::move(settings_object)))
{
}

// The JSON references are bound to what the shared pointers hold, so both pointers must be
// non-null and must stay declared before the references in the class: members are initialized in
// the order of declaration.
custom_cycle::custom_cycle(std::wstring definition, std::shared_ptr<const Json::Value> cycle_object,
                           std::shared_ptr<const Json::Value> settings_object, std::wstring file,
                           bool given, std::wstring refusal_of_definition)
    : cycle_object_(std::move(cycle_object)), settings_object_(std::move(settings_object)),
      cycle_json(*cycle_object_), settings_json(*settings_object_), definition_id(std::move(definition)),
      definition_file(std::move(file)), settings_given(given),
      definition_refusal(std::move(refusal_of_definition))
{
    // Comes first because the key and the full name below are both built from the category.
    category = category_of_type(member_text(cycle_json, "type"));
    display_name_ = member_wide_text(cycle_json, "name");
    id = make_key(definition_id, member_wide_text(cycle_json, "id"), category);
    number = member_int(cycle_json, "num_id");
    // Without a running application there is no definition folder to resolve the picture against,
    // and the help image stays as the base class left it.
    if (const ProbingApplication* app = probing_app())
        help_image = picture_path(app->custom_definition_folder(), member_wide_text(cycle_json, "image"));
    help_text = member_wide_text(cycle_json, "description");
    full_name_ = category_cycle_name(display_name_, category);
    // A member of the wrong type would change the cycle's NC without a word.
    output_refusal = cycle_member_refusal(cycle_json, definition_file);
    // The first reason found is kept: the cycle's own members, then the settings, then the rest of
    // the definition. The cycle is still made, so it can be shown although it writes no NC.
    if (output_refusal.empty())
        output_refusal = settings_member_refusal(settings_json, settings_given, definition_file);
    if (output_refusal.empty())
        output_refusal = definition_refusal;
    // An id its own placeholder cannot name would post 0 in its place.
    if (output_refusal.empty())
        output_refusal = cycle_id_mark_refusal(cycle_json);
    const std::wstring strategy_key = member_wide_text(cycle_json, "strategy");
    const measure_type type = measure_type_of_key(strategy_key);
    // The stored key is derived from the type found, not taken from the text in the JSON, so the
    // two halves of the pair agree.
    strategy_ = {type, measure_type_key(type)};
    // A known "icon" wins over the picture of the strategy; when neither key is known, the picture
    // number is left unchanged.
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
                                                   std::wstring definition_file, bool settings_given,
                                                   std::wstring definition_refusal)
{
    // The check is made here and not in the constructor, so a cycle constructed directly can lack
    // these texts. The first one missing ends the creation with an empty pointer, which callers
    // have to expect.
    for (const char* key : {"name", "id", "description"}) {
        if (!member_is_text(*cycle_object, key)) {
            // Names the definition rather than the cycle, as the cycle's own name or id may be
            // what is missing.
            utility::write_log(L"custom_cycle::create() - A cycle of '" + definition_id + L"' has no text \"" +
                               utility::to_wstring(key, CP_UTF8) + L"\"\n");
            return nullptr;
        }
    }
    return std::make_shared<custom_cycle>(std::move(definition_id), std::move(cycle_object),
                                          std::move(settings_object), std::move(definition_file), settings_given,
                                          std::move(definition_refusal));
}

std::wstring custom_cycle::make_key(const std::wstring& definition_id, const std::wstring& cycle_id,
                                    const CycleCategory& category)
{
    return definition_id + L"_" + cycle_id + L"_" + category.key;
}

std::shared_ptr<probe_cycle> custom_cycle::create_instance() const
{
    // Passes the shared pointers on, so the new cycle reads the same JSON, and repeats the text
    // check: a cycle that came from create passes it again, since the objects are constant.
    return create(definition_id, cycle_object_, settings_object_, definition_file, settings_given, definition_refusal);
}

// The copied references still point to the shared objects, which the copied pointers keep alive
// after the source cycle is gone. Unlike create_instance, this runs neither the text check nor the
// reading of the JSON again.
std::shared_ptr<probe_cycle> custom_cycle::copy_instance() const { return std::make_shared<custom_cycle>(*this); }

}  // namespace probing::cnc_definition::custom_cycles::cycles

/*
 * Turns the parsed definition of a control or extension into cycle objects and records the folder
 * they belong to. make_active_cycles takes that folder from the application object, so
 * record_definition_folder has to run before it, or the cycles and refusal texts carry an older or
 * an empty path. cycles_of_category uses the same category test but copies the JSON and takes
 * inactive cycles too.
 */
#include "probing/cnc_definition/custom_cycles/definition_cycles.h"

#include "app/application.h"
#include "app/folders.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/definition_form.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "utility/text.h"

namespace probing::cnc_definition::custom_cycles {

namespace {

// The type is tested first because JsonCpp's asBool throws on a text, list or object; "active":
// "true" thus counts as not active, 1 as active.
bool is_active(const Json::Value& cycle)
{
    const Json::Value& active = member(cycle, "active");
    return (active.isBool() || active.isNumeric()) && active.asBool();
}

// Whether a non-null cycle's "type" is exactly the category's text: 0 "alignment", 1 "datum",
// 2 "inspection", another number the empty text.
bool of_category(const Json::Value& cycle, int category)
{
    static const char* const names[] = {"alignment", "datum", "inspection"};
    return !cycle.isNull() && member_text(cycle, "type") == (category >= 0 && category < 3 ? names[category] : "");
}

}  // namespace

Json::Value cycles_of_category(int category, const Json::Value& definition)
{
    Json::Value cycles(Json::arrayValue);
    for (const Json::Value* cycle : elements(member(definition, "cycles")))
        if (of_category(*cycle, category))
            cycles.append(*cycle);
    return cycles;
}

std::vector<std::shared_ptr<probe_cycle>> make_active_cycles(definition_kind kind, const std::wstring& id,
                                                             const std::shared_ptr<const Json::Value>& definition)
{
    std::vector<std::shared_ptr<probe_cycle>> made;
    const ProbingApplication* app = probing_app();
    const std::wstring folder = app ? app->custom_definition_folder() : std::wstring();
    // Stays empty without a folder, and the refusal texts then leave the path out.
    const std::wstring file = folder.empty() ? folder : join_path(folder, {definition_file_name(kind)});
    // Parts of the definition, kept alive by it.
    const std::shared_ptr<const Json::Value> settings(definition, &member(*definition, "settings"));
    // Tells a missing "settings" from one stored as null: settings_member_refusal lets the first
    // pass and refuses the second.
    const bool settings_given = definition->isObject() && definition->isMember("settings");
    const std::wstring refusal = definition_member_refusal(*definition, file);
    const std::vector<const Json::Value*> listed = elements(member(*definition, "cycles"));
    // One pass per category orders the result: datum A, inspection B, alignment C in the file give
    // C, A, B; within a category the file's order stays.
    for (int category = 0; category < 3; ++category)
        for (const Json::Value* cycle : listed)
            if (of_category(*cycle, category) && is_active(*cycle))
                if (auto custom = cycles::custom_cycle::create(id, std::shared_ptr<const Json::Value>(definition, cycle),
                                                               settings, file, settings_given, refusal))
                    made.push_back(std::move(custom));
    return made;
}

void record_definition_folder(definition_kind kind, const std::wstring& id, const std::wstring& source_folder)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    if (!source_folder.empty()) {
        app->set_custom_definition_folder(source_folder);
        return;
    }
    // An id that builds no path still replaces the folder recorded before, by an empty text.
    app->set_custom_definition_folder(definition_folder_in(
        user_kind_folder(kind, L"record_definition_folder()"), utility::to_utf8(id)));
}

}  // namespace probing::cnc_definition::custom_cycles

// Every parameter of every cycle of every control (built in, or the user-defined controls the
// bundled posts name) that the user types a text into, or that the cycle writes as the word the
// user typed: typed with the variable the pool hands a result first, bare and, where the
// parameter takes a word, inside one ("T#600"), the pool hands that variable to no result.
#include "tests/probing/bundled_controls.h"
#include "tests/probing/settings_for.h"

#include "operations/probing_operation.h"
#include "probing/registry.h"
#include "probing/variable_registry.h"
#include "utility/json.h"
#include "utility/text.h"

#include <json/value.h>

#include <win32_standin.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace named_variables_sweep_test {

using namespace probing;
using bundled_controls::controller_ptr;

// The delivered custom control shop_control, its point check given a text parameter of its
// own ("[{tool_word}]", written as the user typed it).
controller_ptr custom_control_with_a_text()
{
    Json::Value definition;
    EXPECT_EQ(utility::read_json_file((std::filesystem::path(torvane_test::source_dir()) / "data" / "content" /
                                       "custom_cycles" / "custom_controls" / "shop_control" / "control_config.json")
                                          .wstring(),
                                      definition),
              L"");
    Json::Value text;
    utility::parse_json(R"({"num_id": 90, "name_id": "tool_word", "comment": "Tool word", "formatting": "[{tool_word}]",
                           "custom_value_formatting": "", "valueType": "string", "valueFormatting": "string",
                           "defaultValue": "", "limit": {"min": 0, "max": 100}, "options": [], "state": "default",
                           "img": "", "info": "", "required": false, "always_outputted": true, "conditions": [],
                           "all_conditions_must_be_valid": false, "only_when_formatted": false})",
                        text);
    definition["cycles"][0]["params"].append(text);
    controller_ptr controller;
    cnc_definition_from_json(definition, controller);
    return controller;
}

TEST(NamedVariablesSweep, EveryParameterAUserTypesAVariableIntoKeepsItFromTheResults)
{
    win32::clear_message_boxes();
    std::vector<ProbingAppSettings> settings = bundled_controls::bundled_post_settings();
    for (const std::wstring& key : builtin_controller_keys())
        settings.push_back(settings_for(key));
    std::vector<std::pair<std::wstring, controller_ptr>> controllers;
    for (const ProbingAppSettings& each : settings) {
        controller_ptr controller;
        if (!create_cnc_definition(each, controller))
            continue;  // a user-defined control lies in a folder the tests do not point at
        for (const std::wstring& extension : builtin_extension_keys())
            create_extension(controller, extension);
        controllers.emplace_back(each.post.control_name, controller);
    }
    controllers.emplace_back(L"shop_control", custom_control_with_a_text());
    ASSERT_TRUE(controllers.back().second);
    std::set<std::pair<std::string, std::wstring>> seen;
    std::size_t typed = 0;
    for (const auto& [name, controller] : controllers) {
        for (const bundled_controls::listed& entry : bundled_controls::prototypes(controller)) {
            const probe_cycle& prototype = *entry.prototype;
            if (!seen.emplace(typeid(prototype).name(), entry.definition_id + L"/" + prototype.id).second)
                continue;
            std::shared_ptr<probe_cycle> cycle;
            if (!create_cycle(controller, cycle, entry.definition_id, entry.prototype->id, entry.kind))
                continue;
            VariableRegistry pool;
            bind_variable_registry(pool, *cycle);
            const utility::variant first = VariableRegistry(pool).next_variable();
            if (!first.is_string())
                continue;  // a control without variable ranges hands out none  // a control without variable ranges hands out none
            const std::wstring variable = first.to_wstring();
            for (const auto& parameter : cycle->parameters) {
                if (parameter->nc_word == nc_word_rule::none && !parameter->value.is_string())
                    continue;
                SCOPED_TRACE(utility::to_utf8(name + L" " + entry.prototype->id + L" " +
                                              parameter->key));
                // What the cycle writes as the user's word is a text it holds.
                EXPECT_TRUE(parameter->value.is_string());
                const utility::variant kept = parameter->value;
                const bool kept_enabled = parameter->enabled;
                std::vector<std::wstring> forms = {variable};
                if (parameter->nc_word != nc_word_rule::variable)
                    forms.push_back(L"T" + variable);
                for (const std::wstring& form : forms) {
                    parameter->value = form;
                    parameter->enabled = true;
                    VariableRegistry named = pool;
                    name_cycle_variables(named, *cycle);
                    EXPECT_NE(named.next_variable().to_wstring(), variable) << utility::to_utf8(form);
                    ++typed;
                }
                parameter->value = kept;
                parameter->enabled = kept_enabled;
            }
        }
    }
    // The sweep reached the Renishaw, Heidenhain and lathe cycles' texts and the custom control's.
    EXPECT_GE(typed, 177u);
}

}  // namespace named_variables_sweep_test

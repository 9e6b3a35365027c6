// Every member of the delivered definitions, found by walking their files, given each JSON
// type it must not hold, as the user's copy of the definition that the post's loader reads:
// each case is refused (a box naming the file and the member, or a cycle that is never made
// or never built), none leaves a cycle that writes its NC.
#include "probing/custom_cycles/store_fixture.h"

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/definition_form.h"
#include "probing/cycle_category.h"
#include "support/test_paths.h"
#include "utility/text.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <set>
#include <variant>

namespace definition_form_test {

using namespace custom_cycles_test;
using probing::cnc_definition::custom_cycles::cycles::custom_cycle;
namespace fs = std::filesystem;

const fs::path delivered_controls =
    fs::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls";

// One member of a delivered definition: where it lies and its path as the boxes write it.
struct member_place {
    std::string control;
    std::vector<std::variant<std::string, Json::ArrayIndex>> steps;
    std::string path;
};

std::string json_category(const Json::Value& value)
{
    if (value.isNull())
        return "null";
    if (value.isBool())
        return "boolean";
    if (value.isNumeric())
        return "number";
    if (value.isString())
        return "text";
    return value.isArray() ? "array" : "object";
}

// Every member of the document, once for each path with its list positions left out, at its
// first place.
void walk(const std::string& control, const Json::Value& value, member_place at, const std::string& generic,
          std::set<std::string>& seen, std::vector<member_place>& out)
{
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            member_place child = at;
            child.steps.emplace_back(name);
            child.path += (at.path.empty() ? "" : ".") + name;
            const std::string child_generic = generic + "." + name;
            if (seen.insert(child_generic).second)
                out.push_back(child);
            walk(control, value[name], child, child_generic, seen, out);
        }
    } else if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            member_place element = at;
            element.steps.emplace_back(i);
            element.path += "[" + std::to_string(i) + "]";
            walk(control, value[i], element, generic + "[]", seen, out);
        }
    }
}

Json::Value read_definition(const std::string& control)
{
    Json::Value definition;
    std::ifstream in(delivered_controls / control / "control_config.json", std::ios::binary);
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr)) << control;
    return definition;
}

Json::Value& at_place(Json::Value& document, const member_place& place)
{
    Json::Value* value = &document;
    for (const auto& step : place.steps)
        value = std::holds_alternative<std::string>(step) ? &(*value)[std::get<std::string>(step)]
                                                          : &(*value)[std::get<Json::ArrayIndex>(step)];
    return *value;
}

class DefinitionForm : public RegistryStoreFixture {
protected:
    // The control made from the user's copy of `definition`, with the message boxes shown.
    std::shared_ptr<probing::cnc_definition::base> load(const std::string& control, const Json::Value& definition)
    {
        win32::clear_message_boxes();
        put(user_kind(definition_kind::control), control, definition.toStyledString());
        return created(utility::to_wstring(control, CP_UTF8));
    }

    std::wstring file_of(const std::string& control) const
    {
        return (user_kind(definition_kind::control) / control / "control_config.json").wstring();
    }

    // The control's cycle made from the delivered cycle entry; null when it was not made.
    static std::shared_ptr<probing::probe_cycle> cycle_of(const probing::cnc_definition::base& controller,
                                                          const std::string& control, const Json::Value& entry)
    {
        const std::string type = entry["type"].asString();
        const CycleCategory category = type == "alignment" ? CycleCategory::alignment()
                                                : type == "datum"   ? CycleCategory::datum()
                                                                    : CycleCategory::inspection();
        const std::wstring key = custom_cycle::make_key(utility::to_wstring(control, CP_UTF8),
                                                        utility::to_wstring(entry["id"].asString(), CP_UTF8), category);
        for (const auto& cycle : controller.cycles)
            if (cycle->id == key)
                return cycle;
        return nullptr;
    }
};

// A text of a custom toolpath (a position, a value, a loop's expressions and numbers, an arc's
// angle) stored as a JSON number is taken as its text; its group's conditions are not.
bool takes_a_number_as_its_text(const std::string& path)
{
    if (path.find(".toolpath[") == std::string::npos || path.find(".conditions[") != std::string::npos)
        return false;
    const std::string key = path.substr(path.find_last_of('.') + 1);
    for (const char* text : {"x", "y", "z", "value", "expression1", "expression2", "target", "constant",
                             "initialization"})
        if (key == text)
            return true;
    return false;
}

// A cycle's "active" of a number reads as its truth; a manual entry's or cycle move's "name" of
// any value stays as it is.
bool read_leniently(const std::string& path, const Json::Value& value)
{
    const bool own_name = path.size() > 5 && path.compare(path.size() - 5, 5, ".name") == 0 &&
                          (path.find(".manualEntries[") != std::string::npos ||
                           path.find(".cycleMoves[") != std::string::npos);
    const bool active = path.rfind("cycles[", 0) == 0 && path.find('.') == path.rfind('.') &&
                        path.compare(path.size() - 7, 7, ".active") == 0;
    return own_name || (active && value.isNumeric());
}

TEST_F(DefinitionForm, EveryMemberOfTheWrongTypeIsRefusedAndNoCycleWritesItsNc)
{
    std::vector<std::string> controls;
    for (const auto& entry : fs::directory_iterator(delivered_controls))
        controls.push_back(entry.path().filename().string());
    std::sort(controls.begin(), controls.end());
    ASSERT_EQ(controls.size(), 3u) << "the delivered definitions, the examples' own among them";

    std::set<std::string> seen;
    std::vector<member_place> members;
    std::map<std::string, Json::Value> delivered;
    for (const std::string& control : controls) {
        delivered[control] = read_definition(control);
        walk(control, delivered[control], {control, {}, ""}, "", seen, members);
        // As delivered, every cycle is made, built and posts.
        const auto controller = load(control, delivered[control]);
        ASSERT_TRUE(controller) << control;
        ASSERT_FALSE(controller->cycles.empty()) << control;
        for (const auto& cycle : controller->cycles) {
            const auto instance = cycle->create_instance();
            EXPECT_TRUE(instance->initialise(controller, nullptr, 0)) << control;
            EXPECT_EQ(instance->output_refusal, L"") << control;
        }
        EXPECT_TRUE(win32::message_boxes().empty()) << control;
    }
    ASSERT_GT(members.size(), 150u) << "every member of the delivered definitions";

    const Json::Value wrong_values[] = {5, "x", Json::Value(Json::arrayValue), Json::Value(Json::objectValue), true,
                                        Json::Value()};
    std::size_t named = 0, unmade = 0, unbuilt = 0;
    for (const member_place& place : members) {
        Json::Value changed = delivered[place.control];
        const std::string own = json_category(at_place(changed, place));
        for (const Json::Value& wrong : wrong_values) {
            if (json_category(wrong) == own || (wrong.isNumeric() && takes_a_number_as_its_text(place.path)) ||
                read_leniently(place.path, wrong))
                continue;
            SCOPED_TRACE(place.control + " " + place.path + " as " + json_category(wrong));
            at_place(changed, place) = wrong;
            const auto controller = load(place.control, changed);
            at_place(changed, place) = at_place(delivered[place.control], place);
            const std::wstring file = file_of(place.control);
            const std::wstring file_box = L"The custom definition file " + file + L" cannot be used: its member \"" +
                                          utility::to_wstring(place.path, CP_UTF8) + L"\" is not ";
            if (!win32::message_boxes().empty() && win32::message_boxes()[0].text.rfind(file_box, 0) == 0) {
                ++named;
                continue;
            }
            ASSERT_TRUE(controller);
            const bool of_a_cycle = place.path.rfind("cycles[", 0) == 0;
            std::vector<std::shared_ptr<probing::probe_cycle>> refused;
            std::string path = place.path;
            if (of_a_cycle) {
                const Json::ArrayIndex index = std::get<Json::ArrayIndex>(place.steps[1]);
                path = place.path.substr(place.path.find('.') + 1);
                const auto cycle = cycle_of(*controller, place.control, delivered[place.control]["cycles"][index]);
                const bool direct = path.find_first_of(".[") == std::string::npos;
                if (!cycle) {
                    // A cycle that cannot be told apart is not made: its operations do not load.
                    EXPECT_TRUE(direct) << "only a member of the cycle itself leaves it unmade";
                    ++unmade;
                    continue;
                }
                refused.push_back(cycle);
            } else {
                refused = controller->cycles;
            }
            for (const auto& cycle : refused) {
                const auto instance = cycle->create_instance();
                if (!instance->initialise(controller, nullptr, 0)) {
                    // An entry without a text it must have is not built: its operations do not load.
                    EXPECT_TRUE(path.rfind("params[", 0) == 0 || path.rfind("meas_results[", 0) == 0) << path;
                    ++unbuilt;
                    continue;
                }
                const std::wstring& refusal = instance->output_refusal;
                const bool limit = path.find(".limit") != std::string::npos;
                const std::wstring expected =
                    limit ? L"the limit of the parameter '"
                          : L"the member \"" + utility::to_wstring(path, CP_UTF8) + L"\" of its definition " + file +
                                L" is not ";
                EXPECT_EQ(refusal.rfind(expected, 0), 0u) << utility::to_utf8(refusal);
                ++named;
            }
        }
    }
    // Most cases name their member; the others never make or build their cycle.
    EXPECT_GT(named, 5 * (unmade + unbuilt)) << unmade << " unmade, " << unbuilt << " unbuilt";
}

}  // namespace definition_form_test

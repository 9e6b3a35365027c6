// A cycle's exact copy, which a post's later loads of a stored text take in place of reading it
// again: every working cycle of every built-in control and extension.
#include "tests/probing/bundled_controls.h"
#include "tests/probing/settings_for.h"
#include "tests/support/test_paths.h"

#include "probing/cnc_definition/base.h"
#include "probing/cycle_json.h"
#include "probing/geometry/base.h"
#include "probing/mill_turn_values.h"
#include "probing/nc_word.h"
#include "probing/post/post_file_info.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <json/value.h>
#include <json/writer.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace exact_copy_test {

using namespace probing;
using bundled_controls::bundled_post_settings;
using bundled_controls::controller_ptr;
using bundled_controls::listed;
using bundled_controls::prototypes;

std::string written(const probe_cycle& cycle)
{
    Json::Value object;
    write_cycle_json(object, cycle);
    return Json::FastWriter().write(object);
}



class ExactCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32::clear_message_boxes();
        win32::clear_debug_output();
    }
};

// A member that could share what it holds (a pointer, a text, a list) grows the cycle or the
// parameter it is added to: describe it in held, and give the copy its own in exact_copy where it must.
static_assert(sizeof(probe_cycle) == 2488, "a member added to the cycle: describe it in held");
static_assert(sizeof(cycle::parameter) == 392, "a member added to the parameter: describe it in held");

// What a cycle holds, written one member a line as "name value".
class description {
public:
    void add(std::string_view name, std::string_view value)
    {
        text.append(name) += ' ';
        text.append(value) += '\n';
    }
    void add(std::string_view name, const std::wstring& value) { add(name, utility::to_utf8(value)); }
    void add(std::string_view name, const utility::shared_text& value) { add(name, value.str()); }
    void add(std::string_view name, bool value) { add(name, std::string_view(value ? "true" : "false")); }
    template <typename Number>
        requires std::is_arithmetic_v<Number>
    void add(std::string_view name, Number value)
    {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        add(name, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void add(std::string_view name, const utility::vector_3d& value)
    {
        for (int axis = 0; axis < 3; ++axis)
            add(name, value[axis]);
    }
    void add(std::string_view name, const utility::variant& value)
    {
        add(name, static_cast<int>(value.type()));
        switch (value.type()) {
        case utility::variant::double_type: add(name, value.to_double()); break;
        case utility::variant::int_type: add(name, value.to_int()); break;
        case utility::variant::unsigned_type: add(name, value.to_unsigned()); break;
        case utility::variant::string_type: add(name, value.to_wstring()); break;
        case utility::variant::vector_type: add(name, value.to_vector()); break;
        case utility::variant::null_type: break;
        }
    }
    void add_json(std::string_view name, const Json::Value& value) { add(name, Json::FastWriter().write(value)); }
    void add(std::string_view name, const std::shared_ptr<const Json::Value>& value)
    {
        if (value)
            add_json(name, *value);
        else
            add(name, std::string_view("none"));
    }

    std::string text;
};

void add_places(description& out, std::string_view name, const std::vector<word_place>& places)
{
    out.add(name, static_cast<int>(places.size()));
    for (const auto& [in, closing, around] : places) {
        out.add(name, static_cast<int>(in));
        out.add(name, closing);
        add_places(out, name, around);
    }
}

void add_block(description& out, std::string_view name, const cycle::validation_block& block)
{
    const auto& [entries, active] = block;
    out.add(name, active);
    for (const auto& [action, goto_id, comment] : entries) {
        out.add(name, action);
        out.add(name, goto_id);
        out.add(name, comment);
    }
}

void add_refusals(description& out, std::string_view name, const std::vector<stored_refusal>& refusals)
{
    out.add(name, static_cast<int>(refusals.size()));
    for (const auto& [key, member, reason] : refusals) {
        out.add(name, key);
        out.add(name, member);
        out.add(name, reason);
    }
}

void add_parameter(description& out, const probe_cycle& owner, const cycle::parameter& of)
{
    out.add("parameter", of.id);
    out.add("key", of.key);
    out.add("label", of.label);
    out.add("previous_value", of.previous_value);
    out.add("value", of.value);
    for (const auto& [value, name, linked] : of.options) {
        out.add("option", value);
        out.add("option", name);
        for (const auto& [id, index, optional, enabled, visible] : linked) {
            out.add("linked", id);
            out.add("linked", index);
            out.add("linked", optional);
            out.add("linked", enabled);
            out.add("linked", visible);
        }
    }
    out.add("min", of.min);
    out.add("max", of.max);
    out.add("optional", of.optional);
    out.add("enabled", of.enabled);
    out.add("automatic", of.automatic);
    out.add("visible", of.visible);
    out.add("saved_as_default", of.saved_as_default);
    out.add("value_kind", of.value_kind);
    out.add("custom_value_formatting", of.custom_value_formatting);
    out.add("help_image", of.help_image);
    out.add("help_text", of.help_text);
    out.add("formatting", of.formatting);
    out.add("excluded_from_cycle_lines", of.excluded_from_cycle_lines);
    out.add("required", of.required);
    out.add("always_outputted", of.always_outputted);
    out.add("only_when_formatted", of.only_when_formatted);
    out.add("additional_input", of.additional_input);
    out.add("nc_word", static_cast<int>(of.nc_word));
    out.add_json("conditions", of.conditions());
    out.add("all_conditions_must_be_valid", of.all_conditions_must_be_valid);
    // Where the cycle's own blocks write its text, on and off.
    add_places(out, "places_on", owner.word_places(of, true));
    add_places(out, "places_off", owner.word_places(of, false));
}

void add_result(description& out, const measurement_result& of)
{
    const auto& [operation_id, cycle_id, cut_number, key, value, label, result_id, enabled, optional, output,
                 registered, assigned] = of;
    out.add("result", operation_id);
    out.add("cycle_id", cycle_id);
    out.add("cut_number", cut_number);
    out.add("key", key);
    out.add("value", value);
    out.add("label", label);
    out.add("result_id", result_id);
    out.add("enabled", enabled);
    out.add("optional", optional);
    out.add("output", output);
    out.add("registered", registered);
    out.add("assigned", assigned);
}

void add_tool(description& out, std::string_view name, const probing_cam_tool& tool)
{
    Json::Value written;
    tool.to_json(written);
    out.add_json(name, written);
}

// The cycle's flags by name.
const std::pair<std::string_view, bool probe_cycle::*> flags[] = {
    {"tool_list_shown", &probe_cycle::tool_list_shown},
    {"tool_list_expanded", &probe_cycle::tool_list_expanded},
    {"results_shown", &probe_cycle::results_shown},
    {"results_expanded", &probe_cycle::results_expanded},
    {"custom_log_list_shown", &probe_cycle::custom_log_list_shown},
    {"custom_log_list_expanded", &probe_cycle::custom_log_list_expanded},
    {"validation_shown", &probe_cycle::validation_shown},
    {"validation_expanded", &probe_cycle::validation_expanded},
    {"goto_option_shown", &probe_cycle::goto_option_shown},
    {"goto_option_expanded", &probe_cycle::goto_option_expanded},
    {"detection_shown", &probe_cycle::detection_shown},
    {"detection_expanded", &probe_cycle::detection_expanded},
    {"tool_breakage_shown", &probe_cycle::tool_breakage_shown},
    {"tool_breakage_expanded", &probe_cycle::tool_breakage_expanded},
    {"additional_expanded", &probe_cycle::additional_expanded},
    {"offers_suppress_probe", &probe_cycle::offers_suppress_probe},
    {"uses_plane", &probe_cycle::uses_plane},
    {"posts_plane_positions", &probe_cycle::posts_plane_positions},
    {"output_before_tool_change", &probe_cycle::output_before_tool_change},
    {"output_after_tool_change", &probe_cycle::output_after_tool_change},
    {"output_after_coordinates", &probe_cycle::output_after_coordinates},
    {"output_after_operation", &probe_cycle::output_after_operation},
    {"subclass_flag", &probe_cycle::subclass_flag},
    {"uses_top_geometry", &probe_cycle::uses_top_geometry},
    {"bulk_edit_mark", &probe_cycle::bulk_edit_mark},
};

// Everything the cycle holds, as its own writers give it: its stored text (its geometries
// written by themselves), every member of it, of its parameters and results, and what its own
// operations answer from them.
std::string held(const probe_cycle& cycle)
{
    description out;
    out.text.reserve(std::size_t{1} << 16);
    out.add("full_name", cycle.full_name());
    out.add("display_name", cycle.display_name());
    out.add("is_horizontal", cycle.is_horizontal());
    out.add("geometry_text", cycle.geometry_text());
    out.add("operation_id", cycle.operation_id_);
    out.add("cut_number", cycle.cut_number);
    out.add("app_type", cycle.app_type);
    out.add("tool_plane_rotation", cycle.tool_plane_rotation);
    out.add("tool_plane_offset", cycle.tool_plane_offset);
    for (const double factor : cycle.post_factors)
        out.add("post_factors", factor);
    out.add("takes_axis_factors", cycle.takes_axis_factors);
    out.add("takes_shift_alone", cycle.takes_shift_alone);
    out.add("post_state_refusal", cycle.post_state_refusal);
    out.add("number", cycle.number);
    out.add("id", cycle.id);
    out.add("full_name_", cycle.full_name_);
    out.add("display_name_", cycle.display_name_);
    out.add("picture_id", cycle.picture_id_);
    out.add("help_image", cycle.help_image);
    out.add("help_text", cycle.help_text);
    const auto& [category_key, category_text, picture, orientation_text, orientation] = cycle.category;
    out.add("category", category_key);
    out.add("category", category_text);
    out.add("category", picture);
    out.add("category", orientation_text);
    out.add("category", orientation);
    out.add("strategy", static_cast<int>(cycle.strategy_.first));
    out.add("strategy", cycle.strategy_.second);
    out.add("cycle_variant", cycle.cycle_variant);
    out.add("output_refusal", cycle.output_refusal);
    out.add("frame_refusal", cycle.frame_refusal);
    add_refusals(out, "refused_defaults", cycle.refused_defaults);
    add_refusals(out, "stored_refusals", cycle.stored_refusals);
    out.add("refused_stored", cycle.refused_stored);
    out.add("loaded_form", cycle.loaded_form);
    for (const auto& [name, flag] : flags)
        out.add(name, cycle.*flag);
    add_tool(out, "tool_list_tool", cycle.tool_list_tool);
    add_tool(out, "operation_tool", cycle.operation_tool);
    for (const auto& result : cycle.measurement_results)
        add_result(out, *result);
    add_block(out, "validation", cycle.validation);
    add_block(out, "detection_validation", cycle.detection_validation);
    add_block(out, "tool_breakage_validation", cycle.tool_breakage_validation);
    add_block(out, "goto_option", cycle.goto_option);
    out.add("millturn_worktype", cycle.millturn_worktype);
    for (const std::wstring& log_id : cycle.custom_log_ids)
        out.add("custom_log_id", log_id);
    for (const auto& parameter : cycle.parameters)
        add_parameter(out, cycle, *parameter);
    out.add("plane_id", cycle.plane_id_);
    out.add("wcs_id", cycle.wcs_id);
    for (const auto& geometry : {cycle.geometry_, cycle.meas_top_geometry})
        out.add("geometry", geometry ? geometry->display_text() : L"none");
    std::vector<char> stored;
    // The cycle itself, held by no owner of the map's.
    const std::shared_ptr<probe_cycle> itself(std::shared_ptr<probe_cycle>(), const_cast<probe_cycle*>(&cycle));
    EXPECT_TRUE(write_operation_text({{cycle.cut_number, itself}}, mill_turn_values{}, stored));
    out.add("stored", std::string(stored.begin(), stored.end()));
    return out.text;
}

// The first line where the copy's description parts from the cycle's.
void expect_same(const std::string& cycle, const std::string& copy, const char* what)
{
    if (copy == cycle)
        return;
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(cycle.begin(), cycle.end(), copy.begin(), copy.end()).first - cycle.begin());
    const std::size_t from = at == 0 ? 0 : cycle.rfind('\n', at - 1) + 1;
    const auto line = [from](const std::string& of) { return of.substr(from, of.find('\n', from) - from); };
    ADD_FAILURE() << what << " parts from the cycle at line " << 1 + std::count(cycle.begin(), cycle.begin() + from, '\n')
                  << ":\n  the cycle: \"" << line(cycle) << "\"\n  " << what << ": \"" << line(copy) << "\"";
}

// The cycle's written form with every switch turned and every validation entry given a jump
// and a comment: what a stored text of other choices gives when the cycle reads it.
void turn(Json::Value& form)
{
    if (form.isBool())
        form = !form.asBool();
    for (const std::string& name : form.isObject() ? form.getMemberNames() : std::vector<std::string>{}) {
        if (name == "comment")
            form[name] = "turned";
        else if (name == "goto_id")
            form[name] = 7;
        else
            turn(form[name]);
    }
    if (form.isArray())
        for (Json::Value& each : form)
            turn(each);
}

// How many pointers of the cycle (its lists and members) hold each parameter and result.
std::vector<long> holders(const probe_cycle& of)
{
    std::vector<long> counts;
    for (const auto& parameter : of.parameters)
        counts.push_back(parameter.use_count());
    for (const auto& result : of.measurement_results)
        counts.push_back(result.use_count());
    return counts;
}

// The cycle copied exactly: of its class, holding all it holds, its parameters, results and
// geometries its own, its controller, extension and stored objects shared; changing the copy
// leaves the cycle as it was.
void expect_exact_copy(probe_cycle& cycle, const controller_ptr& controller)
{
    const std::string before = held(cycle);
    const std::vector<long> held_by = holders(cycle);
    const long controller_holders = controller.use_count();
    const extension_ptr extension = cycle.extension();
    const long extension_holders = extension.use_count();
    const std::shared_ptr<probe_cycle> copy = cycle.exact_copy();
    ASSERT_NE(copy, nullptr) << "a member points at a parameter the cycle does not list";
    // The copy keeps its controller and extension alive as the cycle does.
    EXPECT_EQ(controller.use_count(), controller_holders + 1);
    if (extension) {
        EXPECT_EQ(extension.use_count(), extension_holders + 1);
    }
    // The copy's members hold its own parameters and results, as many as the cycle's hold its.
    EXPECT_EQ(holders(cycle), held_by);
    EXPECT_EQ(holders(*copy), held_by);
    const probe_cycle& copied_cycle = *copy;
    EXPECT_EQ(typeid(copied_cycle), typeid(cycle));
    expect_same(before, held(*copy), "its copy");
    EXPECT_EQ(copy->cnc_definition(), cycle.cnc_definition());
    EXPECT_EQ(copy->extension(), cycle.extension());
    EXPECT_EQ(copy->reference_cycle.lock(), cycle.reference_cycle.lock());
    EXPECT_EQ(copy->refused_stored, cycle.refused_stored);
    EXPECT_EQ(copy->loaded_form, cycle.loaded_form);
    ASSERT_EQ(copy->parameters.size(), cycle.parameters.size());
    for (std::size_t i = 0; i < copy->parameters.size(); ++i)
        EXPECT_NE(copy->parameters[i], cycle.parameters[i]);
    ASSERT_EQ(copy->measurement_results.size(), cycle.measurement_results.size());
    for (std::size_t i = 0; i < copy->measurement_results.size(); ++i)
        EXPECT_NE(copy->measurement_results[i], cycle.measurement_results[i]);
    for (const auto member : {&probe_cycle::geometry_, &probe_cycle::meas_top_geometry}) {
        ASSERT_EQ((*copy).*member == nullptr, cycle.*member == nullptr);
        if (cycle.*member) {
            EXPECT_NE((*copy).*member, cycle.*member);
        }
    }
    // Changing the copy as a reading of other choices does, its values and its geometries, leaves
    // the cycle as it was.
    Json::Value other;
    write_cycle_json(other, *copy);
    turn(other);
    read_cycle_json(other, copy.get());
    for (const auto& parameter : copy->parameters)
        parameter->value = utility::variant(std::wstring(L"changed"));
    for (const auto& result : copy->measurement_results)
        result->enabled = !result->enabled;
    for (const auto member : {&probe_cycle::geometry_, &probe_cycle::meas_top_geometry})
        if ((*copy).*member)
            ((*copy).*member)->from_json(Json::Value(Json::objectValue));
    expect_same(before, held(cycle), "the cycle after its copy changed");
}

// Each working cycle of the controller copied exactly, as it is made and as it reads a stored
// text of other choices. A cycle of a class and id `seen` already (another control of the
// family) is passed over; counts the cycles copied.
void expect_exact_copies(const controller_ptr& controller, const std::wstring& trace, std::size_t& copied,
                         std::set<std::pair<std::string, std::wstring>>& seen)
{
    for (const listed& entry : prototypes(controller)) {
        const probe_cycle& prototype = *entry.prototype;
        if (!seen.emplace(typeid(prototype).name(), entry.definition_id + L"/" + prototype.id).second)
            continue;
        SCOPED_TRACE(utility::to_utf8(trace + L" " + entry.prototype->id));
        std::shared_ptr<probe_cycle> cycle;
        if (!create_cycle(controller, cycle, entry.definition_id, entry.prototype->id, entry.kind))
            continue;  // a cycle this control does not make
        {
            SCOPED_TRACE("as made");
            expect_exact_copy(*cycle, controller);
        }
        Json::Value other;
        write_cycle_json(other, *cycle);
        turn(other);
        read_cycle_json(other, cycle.get());
        {
            SCOPED_TRACE("as read");
            expect_exact_copy(*cycle, controller);
        }
        ++copied;
    }
}

TEST_F(ExactCopy, EveryCycleOfEveryControlAndExtensionCopiesWholeAndSharesNothingItChanges)
{
    std::size_t copied = 0;
    std::set<std::pair<std::string, std::wstring>> seen;
    std::vector<ProbingAppSettings> settings = bundled_post_settings();
    ASSERT_GT(settings.size(), 10u);
    for (const std::wstring& key : builtin_controller_keys())
        settings.push_back(settings_for(key));
    for (const ProbingAppSettings& each : settings) {
        controller_ptr controller;
        // A user-defined control is made from definitions that lie beside the examples' documents.
        if (!create_cnc_definition(each, controller))
            continue;
        // Every extension the control takes beside its own.
        for (const std::wstring& extension : builtin_extension_keys())
            create_extension(controller, extension);
        expect_exact_copies(controller, each.post.control_name + L" " + each.post.control_sub_name, copied, seen);
    }
    // The sweep reached the catalogue of every built-in control and extension.
    std::set<std::string> classes;
    for (const auto& [name, id] : seen)
        classes.insert(name);
    EXPECT_GT(copied, 300u);
    EXPECT_GT(classes.size(), 140u);
}

}  // namespace exact_copy_test

/*
 * Tests the base cycle class through two small subclasses: a bare one that leaves the default
 * behaviour in place, and one that writes a line of text for the hooks it overrides. Most tests
 * build the recording cycle, clear its log, call a public setter and compare the whole log, which
 * fixes both the hooks that run and their order. The default hooks are observed through the debug
 * output instead, a buffer shared by the process that has to be cleared before it is compared. The
 * clone tests start from a source whose members were changed on purpose, so that copied and
 * rebuilt values can be told apart. The final test hands its own plane table to the host fixture
 * to decide whether a cycle lies horizontally.
 */
#include "probing/probe_cycle.h"

#include "utility/format.h"
#include "platform/host_geometry_fixture.h"
#include "doubles/definition_doubles.h"
#include "probing/cnc_definition/base.h"
#include "probing/geometry/point.h"
#include "probing/milling_results.h"
#include "probing/option_lists.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"

#include <torvane/geometry_standin.h>
#include <torvane/planes.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace probe_cycle_test {

using namespace probing;
using cycle::parameter;
using utility::variant;

// The smallest complete cycle: every hook keeps the base behaviour.
class plain_cycle : public probe_cycle {
public:
    // Succeeds without adding a parameter, a result or an id, so whatever a test sees on this
    // cycle comes from the base class.
    bool build_parameters(const cnc_definition_ptr&, const extension_ptr&, int) override { return true; }
};

// A cycle that records its hooks and can refuse enabling and validation.
class recording_cycle : public probe_cycle {
public:
    // type and top are read by build_parameters and so must be set before initialise. The two
    // refuse flags are read when their hook runs and can be switched between calls.
    measure_type type = measure_type::point_one_axis;
    bool top = false;
    bool refuse_enable = false;
    bool refuse_validate = false;
    std::vector<std::wstring> calls;

    // The tests rely on the ids 10 to 12, on the order of the parameters and on their start
    // values. A kind of 9 makes the build report failure, but only after everything has been
    // added, so a test can still inspect what a refused build left behind.
    bool build_parameters(const cnc_definition_ptr&, const extension_ptr&, int kind) override {
        id = L"test_cycle";
        // The table is looked up with the enumerator's number, so entries and enumerators have to
        // stay paired. The clone test for the undefined strategy depends on this.
        strategy_ = measure_type_keys()[static_cast<int>(type)];
        uses_top_geometry = top;
        // The start value is the integer 1, not the real 1.0. The comparisons that tell the two
        // apart need that type.
        add_parameter(std::make_shared<parameter>(10, L"axis", L"Axis", 1, cycle::options_axis_xyz(), 1,
                                                  cycle::state_default, L"", L"", false));
        // The limits refuse 181 and 200 but take 45 and 90, which gives the tests values on both
        // sides of the check.
        add_parameter(std::make_shared<parameter>(11, L"angle", L"Angle", 0.0, cycle::limits::angle_180(), 3,
                                                  cycle::state_default, L"", L"", false));
        add_parameter(std::make_shared<parameter>(12, L"feed", L"Feed", 100.0, cycle::limits::non_negative(), 4,
                                                  cycle::state_optional, L"", L"", true));
        // One result starts disabled and the other enabled, so the tests have a request that
        // changes a flag and one that changes nothing.
        measurement_results.push_back(cycle::make_result_diameter_actual());
        measurement_results.push_back(cycle::make_result_width_actual());
        measurement_results.back()->enabled = true;
        calls.push_back(utility::format(L"build %d", kind));
        return kind != 9;
    }
    // Hands over only what the build step reads. The refuse flags and the log start afresh, so the
    // log of a clone holds just what cloning itself did to it.
    std::shared_ptr<probe_cycle> create_instance() const override {
        auto copy = std::make_shared<recording_cycle>();
        copy->type = type;
        copy->top = top;
        return copy;
    }
    // Reads both values while the hook runs, which shows at what moment it is called: the new
    // value is already stored and previous_value still holds the old one. The key has to name an
    // existing parameter, since the pointer is used directly.
    void on_parameter_input(int parameter_id, const std::wstring& key) override {
        const auto p = find_parameter(key);
        calls.push_back(utility::format(L"input %d %s %s->%s", parameter_id, key, p->previous_value.to_wstring(),
                                        p->value.to_wstring()));
    }
    // Logs before answering, so a refused request leaves a line as well.
    bool on_parameter_enabled(int parameter_id, const std::wstring& key, bool enabled) override {
        calls.push_back(utility::format(L"enabled %d %s %d", parameter_id, key, enabled));
        return !refuse_enable;
    }
    // Logs the value offered, which is not the one stored in the parameter; validation leaves the
    // parameter alone.
    bool on_parameter_validate(int parameter_id, const std::wstring& key, const variant& value) override {
        calls.push_back(utility::format(L"validate %d %s %s", parameter_id, key, value.to_wstring()));
        return !refuse_validate;
    }
    void on_meas_result_enabled(int result_id, const std::wstring& key, bool enabled) override {
        calls.push_back(utility::format(L"result %d %s %d", result_id, key, enabled));
    }
    // Does not call the base version, so this cycle writes a log line here in place of the debug
    // trace.
    void on_geometry_set() override { calls.push_back(L"geometry set"); }
    void on_operation_tool_selected() override { calls.push_back(L"tool " + operation_tool.name); }
    void on_parameters_updated() override { calls.push_back(L"updated"); }
};

using probing::testing::test_controller;

// Drops the line logged by the build, so a test can compare the log with only the calls it makes
// itself. The null controller and extension are fine here because the recording build reads
// neither.
std::shared_ptr<recording_cycle> working_cycle(int kind = 0) {
    auto cycle = std::make_shared<recording_cycle>();
    cycle->initialise(nullptr, nullptr, kind);
    cycle->calls.clear();
    return cycle;
}

std::shared_ptr<geometry::point> point_at(double x, double y, double z) {
    auto point = geometry::make_point();
    point->actual = {x, y, z};
    return point;
}

// The debug output outlives a single test. Without the clearing, text from an earlier test would
// break the checks that expect it to be empty.
class ProbeCycle : public ::testing::Test {
protected:
    void SetUp() override { win32::clear_debug_output(); }
};

// Fixes the state that a cycle has before initialise. Unset numbers are mostly -1, but the plane
// and the work coordinate system start at 0, so 0 cannot be read there as a deliberate choice.
TEST_F(ProbeCycle, NewObjectHasTheInitialValues)
{
    plain_cycle c;
    EXPECT_EQ(c.full_name(), L"");
    EXPECT_EQ(c.display_name(), L"");
    // The base class cannot create a copy of an unknown subclass and answers null, which is also
    // why cloning such a cycle gives null.
    EXPECT_EQ(c.create_instance(), nullptr);
    EXPECT_EQ(c.cnc_definition(), nullptr);
    EXPECT_EQ(c.extension(), nullptr);
    EXPECT_EQ(c.operation_id(), -1);
    EXPECT_EQ(c.cut_number, -1);
    EXPECT_EQ(c.app_type, 0);
    EXPECT_EQ(c.tool_plane_rotation, 0.0);
    EXPECT_EQ(c.tool_plane_offset, utility::vector_3d(0, 0, 0));
    EXPECT_EQ(c.post_factors, (std::array<double, 3>{1.0, 1.0, 1.0}));
    EXPECT_EQ(c.number, -1);
    EXPECT_EQ(c.id, L"");
    EXPECT_EQ(c.picture_id(), -1);
    EXPECT_EQ(c.help_image, L"");
    EXPECT_EQ(c.help_text, L"");
    EXPECT_EQ(c.category.key, L"");
    EXPECT_EQ(c.category.picture, -1);
    EXPECT_EQ(c.category.orientation, 2);
    EXPECT_EQ(c.strategy().first, measure_type::undefined);
    EXPECT_EQ(c.strategy().second, L"undefined");
    EXPECT_EQ(c.cycle_variant, 1);
    EXPECT_FALSE(c.tool_list_shown || c.tool_list_expanded || c.results_shown || c.results_expanded);
    EXPECT_TRUE(c.custom_log_list_shown);
    EXPECT_FALSE(c.custom_log_list_expanded);
    EXPECT_FALSE(c.validation_shown || c.validation_expanded || c.goto_option_shown || c.goto_option_expanded);
    EXPECT_FALSE(c.detection_shown || c.detection_expanded || c.tool_breakage_shown || c.tool_breakage_expanded);
    EXPECT_FALSE(c.additional_expanded);
    // All four blocks start active but with action 0 in their first entry, so being active does
    // not mean that an action has been chosen.
    for (const auto* block : {&c.validation, &c.detection_validation, &c.tool_breakage_validation, &c.goto_option}) {
        EXPECT_TRUE(block->active);
        EXPECT_EQ(block->entries[0].action, 0);
    }
    EXPECT_FALSE(c.offers_suppress_probe || c.uses_plane || c.subclass_flag);
    EXPECT_FALSE(c.output_before_tool_change || c.output_after_tool_change || c.output_after_coordinates ||
                 c.output_after_operation);
    EXPECT_EQ(c.millturn_worktype, 5);
    EXPECT_EQ(c.operation_tool.slot, -1);
    EXPECT_EQ(c.tool_list_tool.tool_kind, -1);
    EXPECT_TRUE(c.measurement_results.empty() && c.custom_log_ids.empty() && c.parameters.empty());
    EXPECT_EQ(c.plane_id(), 0);
    EXPECT_EQ(c.wcs_id, 0);
    EXPECT_FALSE(c.has_geometry());
    EXPECT_EQ(c.geometry(), nullptr);
    EXPECT_FALSE(c.uses_top_geometry);
    EXPECT_TRUE(c.reference_cycle.expired());
    EXPECT_EQ(c.meas_top_geometry, nullptr);
    EXPECT_EQ(c.geometry_text(), L"");
    // Neither the constructor nor the getters used above may write a trace line; only then does a
    // line in the debug output point to a hook call.
    EXPECT_EQ(win32::debug_output(), L"");
}

// Pairs the exact debug text, line end included, with a call. The int result lets hooks that
// return a bool, a count or nothing share one table.
struct hook_case {
    const wchar_t* trace;
    std::function<int(probe_cycle&)> call;  // -1 for a hook without a result
};

// One cycle serves all the rows, so a row must not depend on state left by another. The calls run
// only in the loop below, after the tools have been filled in, which is why the table can already
// name them.
TEST_F(ProbeCycle, EveryDefaultHookWritesItsTraceLineAndGivesItsFixedAnswer)
{
    // The rows capture this object and the writer by reference, so both have to outlive the loop
    // that makes the calls.
    toolpath path;
    // The writer is only passed on; the default hooks never touch it.
    probe_nci_writer writer;
    // Wraps a hook without a result into a call that gives -1. The inner callable is captured by
    // copy because the wrapper outlives the argument it was made from.
    const auto none = [](auto call) {
        return [call](probe_cycle& c) {
            call(c);
            return -1;
        };
    };
    // The changed hooks turn their two numbers into names: 1 and 3 give ReMachining and
    // GotoOperation, 4 and 1 give ProbeNotTriggered and Stop. The pair 8 and 6 lies outside both
    // name lists and has to give the unknown names. A real is written with six decimals, so 2.5
    // appears as 2.500000, and an empty value as null.
    const hook_case cases[] = {
        {L"probe_cycle::on_operation_tool_selected: 7 'Probe 6mm'\n", none([](probe_cycle& c) { c.on_operation_tool_selected(); })},
        {L"probe_cycle::on_tool_list_expanded\n", none([](probe_cycle& c) { c.on_tool_list_expanded(true); })},
        {L"probe_cycle::on_tool_list_tool_selected: 12 'Setter'\n", none([](probe_cycle& c) { c.on_tool_list_tool_selected(0); })},
        {L"probe_cycle::on_plane_changed\n", [](probe_cycle& c) { return int(c.on_plane_changed()); }},
        {L"probe_cycle::on_validation_expanded 1\n", none([](probe_cycle& c) { c.on_validation_expanded(true); })},
        {L"probe_cycle::on_detection_validation_expanded 0\n", none([](probe_cycle& c) { c.on_detection_validation_expanded(false); })},
        {L"probe_cycle::on_tool_breakage_validation_expanded 1\n", none([](probe_cycle& c) { c.on_tool_breakage_validation_expanded(true); })},
        {L"probe_cycle::on_goto_option_expanded 0\n", none([](probe_cycle& c) { c.on_goto_option_expanded(false); })},
        {L"probe_cycle::additional_input_expanded 1\n", none([](probe_cycle& c) { c.additional_input_expanded(true); })},
        {L"probe_cycle::on_validation_changed ReMachining GotoOperation\n", none([](probe_cycle& c) { c.on_validation_changed(1, 3); })},
        {L"probe_cycle::on_detection_validation_changed ProbeNotTriggered Stop\n", none([](probe_cycle& c) { c.on_detection_validation_changed(4, 1); })},
        {L"probe_cycle::on_tool_breakage_validation_changed ToolBreakageOutsideTolerance ManualEntry\n", none([](probe_cycle& c) { c.on_tool_breakage_validation_changed(7, 5); })},
        {L"probe_cycle::on_goto_option_changed UnknownType UnknownAction\n", none([](probe_cycle& c) { c.on_goto_option_changed(8, 6); })},
        {L"probe_cycle::on_parameters_updated\n", none([](probe_cycle& c) { c.on_parameters_updated(); })},
        {L"probe_cycle::on_parameter_input : 247 - 'angle'\n", none([](probe_cycle& c) { c.on_parameter_input(247, L"angle"); })},
        {L"probe_cycle::on_parameter_enabled : 5 - 'feed' - 0\n", [](probe_cycle& c) { return int(c.on_parameter_enabled(5, L"feed", false)); }},
        {L"probe_cycle::on_parameter_validate : 5 - 'feed' - '2.500000'\n", [](probe_cycle& c) { return int(c.on_parameter_validate(5, L"feed", 2.5)); }},
        {L"probe_cycle::on_parameter_validate : 6 - 'axis' - 'null'\n", [](probe_cycle& c) { return int(c.on_parameter_validate(6, L"axis", variant())); }},
        {L"probe_cycle::on_meas_result_list_expanded: 1\n", none([](probe_cycle& c) { c.on_meas_result_list_expanded(true); })},
        {L"probe_cycle::on_custom_log_list_expanded: 0\n", none([](probe_cycle& c) { c.on_custom_log_list_expanded(false); })},
        {L"probe_cycle::on_meas_result_enabled : 16 - 'diameter_actual' - 1\n", none([](probe_cycle& c) { c.on_meas_result_enabled(16, L"diameter_actual", true); })},
        {L"probe_cycle::on_save_operation\n", none([](probe_cycle& c) { c.on_save_operation(); })},
        {L"probe_cycle::on_load_operation\n", none([](probe_cycle& c) { c.on_load_operation(); })},
        {L"probe_cycle::on_save_defaults\n", none([](probe_cycle& c) { c.on_save_defaults(); })},
        {L"probe_cycle::on_load_defaults\n", none([](probe_cycle& c) { c.on_load_defaults(); })},
        {L"probe_cycle::on_geometry_updated 0\n", none([](probe_cycle& c) { c.on_geometry_updated(false); })},
        {L"probe_cycle::on_cycle_data_loaded\n", none([](probe_cycle& c) { c.on_cycle_data_loaded(); })},
        {L"probe_cycle::on_meas_top_geometry_updated 1\n", none([](probe_cycle& c) { c.on_meas_top_geometry_updated(true); })},
        {L"probe_cycle::on_geometry_set\n", none([](probe_cycle& c) { c.on_geometry_set(); })},
        {L"probe_cycle::on_generate_toolpath\n", [&](probe_cycle& c) { return int(c.on_generate_toolpath(path)); }},
        {L"probe_cycle::on_prepare_output\n", [](probe_cycle& c) { return int(c.on_prepare_output()); }},
        {L"probe_cycle::on_output_before_tool_change\n", [&](probe_cycle& c) { return int(c.on_output_before_tool_change(writer)); }},
        {L"probe_cycle::on_output_after_tool_change\n", [&](probe_cycle& c) { return int(c.on_output_after_tool_change(writer)); }},
        {L"probe_cycle::on_output_after_coordinates\n", [&](probe_cycle& c) { return int(c.on_output_after_coordinates(writer, true, false)); }},
        {L"probe_cycle::on_output_after_operation\n", [&](probe_cycle& c) { return int(c.on_output_after_operation(writer)); }},
        {L"probe_cycle::on_enabled_feature_to_feature\n", [](probe_cycle& c) { return int(c.on_enabled_feature_to_feature()); }},
        {L"probe_cycle::get_converted_measurement_results\n", [](probe_cycle& c) { return int(c.get_converted_measurement_results().size()); }},
    };
    // Matched to the rows above by position: -1 for no result, 1 for true, and at the end 0 for a
    // false answer and 0 for the size of an empty list. A new row needs its answer at the same
    // place.
    const int answers[] = {-1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, -1,
                           -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1,  1,  1, 1, 1,  1,  0,  0};
    // Catches a missing answer or row when compiling, but not two answers in the wrong order.
    static_assert(std::size(answers) == std::size(cases));

    plain_cycle c;
    // The two tools get different numbers and names, so a hook that traced the wrong tool would
    // fail its row.
    c.operation_tool.tool_number = 7;
    c.operation_tool.name = L"Probe 6mm";
    c.tool_list_tool.tool_number = 12;
    c.tool_list_tool.name = L"Setter";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].trace);
        // The output accumulates, so it is emptied before each call. The exact comparison
        // afterwards also fails if a hook writes a second line.
        win32::clear_debug_output();
        EXPECT_EQ(cases[i].call(c), answers[i]);
        EXPECT_EQ(win32::debug_output(), cases[i].trace);
    }

    // The position starts with values other than zero, so the check would notice a default hook
    // that resets it as well as one that moves it.
    utility::vector_3d position(1, 2, 3);
    EXPECT_FALSE(c.on_enabled_feature_to_feature(&position));
    EXPECT_EQ(position, utility::vector_3d(1, 2, 3));

    // add_parameter is no hook: it stores the parameter and writes no trace.
    win32::clear_debug_output();
    c.add_parameter(std::make_shared<parameter>(1, L"a", L"A", 0, cycle::limits::unbounded(), 1,
                                                cycle::state_default, L"", L"", false));
    EXPECT_EQ(c.parameters.size(), 1u);
    EXPECT_EQ(win32::debug_output(), L"");
}

// initialise stamps the id onto the results after the build has run, so the build step is the
// place to set the id and to add the results. The stamp is applied even when the build reports
// failure, and the build's answer is handed on to the caller.
TEST_F(ProbeCycle, InitialiseBuildsAndStampsTheCycleId)
{
    recording_cycle c;
    EXPECT_TRUE(c.initialise(nullptr, nullptr, 2));
    // The third argument reaches the build step and is kept as app_type, which a clone later takes
    // over.
    EXPECT_EQ(c.app_type, 2);
    EXPECT_EQ(c.calls, std::vector<std::wstring>{L"build 2"});
    ASSERT_EQ(c.measurement_results.size(), 2u);
    for (const auto& result : c.measurement_results)
        EXPECT_EQ(result->cycle_id, L"test_cycle");

    recording_cycle refused;
    EXPECT_FALSE(refused.initialise(nullptr, nullptr, 9));
    EXPECT_EQ(refused.measurement_results[0]->cycle_id, L"test_cycle");
}

// Keys are matched with their case: Angle does not find angle. An unknown key gives a null pointer
// and an unknown id an empty value, so callers have to check for either.
TEST_F(ProbeCycle, ParameterLookups)
{
    const auto c = working_cycle();
    EXPECT_EQ(c->find_parameter(L"angle"), c->parameters[1]);
    EXPECT_EQ(c->find_parameter(L"Angle"), nullptr);
    EXPECT_EQ(c->parameter_value(12), variant(100.0));
    EXPECT_TRUE(c->parameter_value(99).is_null());
    EXPECT_TRUE(c->parameter_value_differs(L"axis", 2));
    EXPECT_FALSE(c->parameter_value_differs(L"axis", 1));
    // The tagged comparison: the real 1.0 is not the integer 1.
    EXPECT_TRUE(c->parameter_value_differs(L"axis", 1.0));
    // An unknown key counts as not different. A caller cannot conclude from false that the
    // parameter exists.
    EXPECT_FALSE(c->parameter_value_differs(L"missing", 1));
    EXPECT_EQ(c->find_measurement_result(L"width_actual"), c->measurement_results[1]);
    EXPECT_EQ(c->find_measurement_result(L"Width_actual"), nullptr);
}

// The returned bool tells whether the input hook ran, not whether the value was taken: 200 is
// refused by the angle's limits and the answer is still true. False means that the key is unknown
// or the value is the one already stored.
TEST_F(ProbeCycle, SetParameterValue)
{
    const auto c = working_cycle();
    const auto angle = c->find_parameter(L"angle");

    EXPECT_FALSE(c->set_parameter_value(L"missing", 1.0));
    // The angle already holds 0.0, so nothing is set and no hook runs.
    EXPECT_FALSE(c->set_parameter_value(L"angle", 0.0));
    EXPECT_TRUE(c->calls.empty());

    // Refused: the value stays, the hook still runs.
    EXPECT_TRUE(c->set_parameter_value(L"angle", 200.0));
    // The log line below shows 0 on both sides, since a refused value reaches neither the current
    // nor the previous one.
    EXPECT_EQ(angle->value, variant(0.0));
    EXPECT_EQ(c->calls, std::vector<std::wstring>{L"input 11 angle 0.000000->0.000000"});

    // Accepted: the hook sees the old value as previous; afterwards previous equals current.
    c->calls.clear();
    EXPECT_TRUE(c->set_parameter_value(L"angle", 45.0));
    EXPECT_EQ(c->calls, std::vector<std::wstring>{L"input 11 angle 0.000000->45.000000"});
    EXPECT_EQ(angle->value, variant(45.0));
    // previous_value catches up only after the hook has returned, so the old value can be read
    // inside the hook and no longer after the call.
    EXPECT_EQ(angle->previous_value, variant(45.0));

    // The option check compares numbers as numbers; the unchanged check is tag-strict.
    c->calls.clear();
    EXPECT_TRUE(c->set_parameter_value(L"axis", 1.0));
    // The stored integer 1 has been replaced by the real 1.0. The types differ, so it counted as a
    // change, and the option list accepts it as option 1.
    EXPECT_EQ(c->find_parameter(L"axis")->value, variant(1.0));
    EXPECT_EQ(c->calls.size(), 1u);
}

// The hook can veto the change, so it runs before the flag is written. Its two log lines are equal
// although only the second request took effect; the unknown key reaches no hook.
TEST_F(ProbeCycle, SetParameterEnabledAsksTheHookFirst)
{
    const auto c = working_cycle();
    const auto feed = c->find_parameter(L"feed");
    c->refuse_enable = true;
    c->set_parameter_enabled(L"feed", false);
    EXPECT_TRUE(feed->enabled);
    c->refuse_enable = false;
    c->set_parameter_enabled(L"feed", false);
    EXPECT_FALSE(feed->enabled);
    c->set_parameter_enabled(L"missing", false);
    EXPECT_EQ(c->calls, (std::vector<std::wstring>{L"enabled 12 feed 0", L"enabled 12 feed 0"}));
}

// The parameter's own check comes first: 181 is turned down without asking the hook, so an
// override sees only values within the limits. For 90 the hook decides, and even an accepted value
// is not stored.
TEST_F(ProbeCycle, ValidateParameterNeverChangesIt)
{
    const auto c = working_cycle();
    const auto angle = c->find_parameter(L"angle");
    EXPECT_FALSE(c->validate_parameter(L"missing", 1.0));
    EXPECT_FALSE(c->validate_parameter(L"angle", 181.0));
    EXPECT_TRUE(c->calls.empty());
    EXPECT_TRUE(c->validate_parameter(L"angle", 90.0));
    c->refuse_validate = true;
    EXPECT_FALSE(c->validate_parameter(L"angle", 90.0));
    EXPECT_EQ(c->calls, (std::vector<std::wstring>{L"validate 11 angle 90.000000", L"validate 11 angle 90.000000"}));
    EXPECT_EQ(angle->value, variant(0.0));
    EXPECT_EQ(angle->previous_value, variant(0.0));
}

// The build already enabled width_actual, so enabling it again is no change and logs nothing.
// Unlike a parameter's enable hook, this one gives no answer and cannot refuse.
TEST_F(ProbeCycle, SetMeasurementResultEnabledCallsItsHookOnlyOnAChange)
{
    const auto c = working_cycle();
    c->set_measurement_result_enabled(L"width_actual", true);
    c->set_measurement_result_enabled(L"missing", true);
    EXPECT_TRUE(c->calls.empty());
    c->set_measurement_result_enabled(L"diameter_actual", true);
    EXPECT_TRUE(c->find_measurement_result(L"diameter_actual")->enabled);
    c->set_measurement_result_enabled(L"diameter_actual", false);
    EXPECT_FALSE(c->find_measurement_result(L"diameter_actual")->enabled);
    EXPECT_EQ(c->calls, (std::vector<std::wstring>{L"result 16 diameter_actual 1", L"result 16 diameter_actual 0"}));
}

// The cycle keeps the very object it is given, not a copy, which is why changing the point's kind
// below alters the text without another call to set_geometry.
TEST_F(ProbeCycle, GeometryAndGeometryText)
{
    const auto c = working_cycle();
    EXPECT_EQ(c->geometry_text(), L"");
    const auto point = point_at(1.5, -2, 10.25);
    c->set_geometry(point);
    EXPECT_EQ(c->calls, std::vector<std::wstring>{L"geometry set"});
    EXPECT_TRUE(c->has_geometry());
    EXPECT_EQ(c->geometry(), point);
    EXPECT_EQ(c->geometry_text(), point->display_text());
    EXPECT_FALSE(c->geometry_text().empty());

    // The text is worked out anew at each call from the current kind. Both the undefined kind and
    // the number 18 give an empty text, although the geometry itself is still set.
    point->kind = geometry::undefined_geometry;
    EXPECT_EQ(c->geometry_text(), L"");
    point->kind = 18;
    EXPECT_EQ(c->geometry_text(), L"");

    c->calls.clear();
    // Only the main geometry runs on_geometry_set; storing the top geometry must leave the log
    // empty.
    c->set_meas_top_geometry(point_at(0, 0, 5));
    EXPECT_TRUE(c->calls.empty());
    EXPECT_NE(c->meas_top_geometry, nullptr);

    // Removing the geometry runs the hook too, so an override has to cope with finding no
    // geometry.
    c->set_geometry(nullptr);
    EXPECT_FALSE(c->has_geometry());
    EXPECT_EQ(c->calls, std::vector<std::wstring>{L"geometry set"});
}

// Whether the hook runs depends on the tool's id alone. The first tool still has the default id,
// equal to the one in a new cycle, so its name is taken over silently.
TEST_F(ProbeCycle, SetOperationToolRunsItsHookWhenTheToolIdChanges)
{
    const auto c = working_cycle();
    probing_cam_tool tool;
    tool.name = L"unnamed";
    c->set_operation_tool(tool);
    EXPECT_EQ(c->operation_tool.name, L"unnamed");
    EXPECT_TRUE(c->calls.empty());

    tool.id = Hvn::Tool::TlID(L"{0A1B2C3D-0000-0000-0000-000000000001}");
    tool.name = L"probe A";
    c->set_operation_tool(tool);
    // The line holds the new name, which shows that the tool is stored before the hook runs.
    EXPECT_EQ(c->calls, std::vector<std::wstring>{L"tool probe A"});
    EXPECT_TRUE(c->operation_tool.id == tool.id);

    tool.name = L"probe A renamed";
    tool.tool_number = 9;
    // The id is unchanged, so there is no further hook call, yet the other fields are still
    // copied. Code that reacts only in the hook does not hear of a rename or a new number.
    c->set_operation_tool(tool);
    EXPECT_EQ(c->calls.size(), 1u);
    EXPECT_EQ(c->operation_tool.name, L"probe A renamed");
    EXPECT_EQ(c->operation_tool.tool_number, 9);

    // Going back to a default tool changes the id as well, so the hook runs with an empty name.
    c->set_operation_tool(probing_cam_tool());
    EXPECT_EQ(c->calls, (std::vector<std::wstring>{L"tool probe A", L"tool "}));
}

// The update hook runs exactly once, and none of the other recorded hooks run along with it.
TEST_F(ProbeCycle, ApplyCycleDefaultsEndsWithParametersUpdated)
{
    const auto c = working_cycle();
    c->apply_cycle_defaults();
    EXPECT_EQ(c->calls, std::vector<std::wstring>{L"updated"});
}

// A source cycle with every clone-relevant member changed.
std::shared_ptr<recording_cycle> edited_source(bool top, measure_type type = measure_type::point_one_axis) {
    auto source = std::make_shared<recording_cycle>();
    source->type = type;
    source->top = top;
    // The build has to come first: it creates the parameters and results that are edited below.
    source->initialise(nullptr, nullptr, 1);
    source->set_geometry(point_at(1, 2, 3));
    source->set_meas_top_geometry(point_at(4, 5, 6));
    source->tool_list_expanded = true;
    source->results_expanded = true;
    source->operation_tool.name = L"probe";
    source->operation_tool.tool_number = 5;
    source->plane_id_ = 7;
    source->wcs_id = 8;
    source->validation_expanded = true;
    source->additional_expanded = true;
    // The four blocks are changed at different entries, so a clone that mixed them up or copied
    // one too many would show.
    source->validation.entries[1] = {3, 44, L"rework"};
    source->validation.active = false;
    source->detection_validation.entries[3] = {1, 9, L"stop"};
    source->tool_breakage_validation.entries[6].action = 4;
    source->goto_option.entries[5].action = 2;
    source->detection_expanded = true;
    source->goto_option_expanded = true;
    source->tool_breakage_expanded = true;
    source->custom_log_list_expanded = true;
    source->tool_list_tool.name = L"listed";
    source->custom_log_ids = {L"log1"};
    source->millturn_worktype = 1;
    source->operation_id_ = 33;
    source->cut_number = 4;
    // Written straight into the fields, past the setters, because set_parameter_value would refuse
    // the 500 below.
    source->find_parameter(L"axis")->value = 2;
    source->find_parameter(L"angle")->value = 500.0;  // beyond what the clone's check allows
    source->find_parameter(L"feed")->value = 250.0;
    source->find_parameter(L"feed")->enabled = false;
    // Both flags are the reverse of what the build gives, so a clone that merely kept its freshly
    // built flags would fail.
    source->find_measurement_result(L"diameter_actual")->enabled = true;
    source->find_measurement_result(L"width_actual")->enabled = false;
    return source;
}

// Cloning creates a new instance, builds it with the source's app_type and then carries over
// selected members. A member added to the cycle is to be placed in one of the two groups checked
// here.
TEST_F(ProbeCycle, CloneCopiesExactlyTheListedMembers)
{
    const auto source = edited_source(false);
    const auto copied = std::dynamic_pointer_cast<recording_cycle>(source->clone());
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, source);
    EXPECT_EQ(copied->app_type, 1);
    // Results are rebuilt; only the enabled source result goes through the hook.
    EXPECT_EQ(copied->calls,
              (std::vector<std::wstring>{L"build 1", L"geometry set", L"result 16 diameter_actual 1"}));

    ASSERT_TRUE(copied->has_geometry());
    // The geometry is copied, not shared: another object with the same text. Editing the clone's
    // geometry therefore leaves the source as it was.
    EXPECT_NE(copied->geometry(), source->geometry());
    EXPECT_EQ(copied->geometry_text(), source->geometry_text());
    EXPECT_EQ(copied->meas_top_geometry, nullptr);  // the copy uses no top geometry

    EXPECT_TRUE(copied->tool_list_expanded);
    EXPECT_TRUE(copied->results_expanded);
    EXPECT_EQ(copied->operation_tool.name, L"probe");
    EXPECT_EQ(copied->operation_tool.tool_number, 5);
    EXPECT_EQ(copied->plane_id(), 7);
    EXPECT_EQ(copied->wcs_id, 8);
    EXPECT_TRUE(copied->validation_expanded);
    EXPECT_TRUE(copied->additional_expanded);
    EXPECT_EQ(copied->validation.entries[1].action, 3);
    EXPECT_EQ(copied->validation.goto_id(1), 44);
    EXPECT_EQ(copied->validation.comment(1), L"rework");
    EXPECT_FALSE(copied->validation.active);

    // Everything else keeps the new object's values.
    EXPECT_EQ(copied->detection_validation.entries[3].action, 0);
    EXPECT_EQ(copied->detection_validation.comment(3), L"");
    EXPECT_EQ(copied->tool_breakage_validation.entries[6].action, 0);
    EXPECT_EQ(copied->goto_option.entries[5].action, 0);
    EXPECT_FALSE(copied->detection_expanded || copied->goto_option_expanded || copied->tool_breakage_expanded ||
                 copied->custom_log_list_expanded);
    EXPECT_EQ(copied->tool_list_tool.name, L"");
    EXPECT_TRUE(copied->custom_log_ids.empty());
    EXPECT_EQ(copied->millturn_worktype, 5);
    EXPECT_EQ(copied->operation_id(), -1);
    EXPECT_EQ(copied->cut_number, -1);

    // Parameter values through the copy's own check, enabled flags always.
    const auto axis = copied->find_parameter(L"axis");
    EXPECT_EQ(axis->value, variant(2));
    // The previous value is still the 1 from the build. Cloning does not go the way of
    // set_parameter_value, and the log above holds no input line either.
    EXPECT_EQ(axis->previous_value, variant(1));
    // The source's 500 fails the limits, so the clone keeps the 0 it was built with.
    EXPECT_EQ(copied->find_parameter(L"angle")->value, variant(0.0));
    EXPECT_EQ(copied->find_parameter(L"feed")->value, variant(250.0));
    // The flag is carried over without asking the enable hook, which would have left a line in the
    // log.
    EXPECT_FALSE(copied->find_parameter(L"feed")->enabled);
    EXPECT_NE(copied->find_parameter(L"feed"), source->find_parameter(L"feed"));

    EXPECT_TRUE(copied->find_measurement_result(L"diameter_actual")->enabled);
    // The build enabled this result and the source has it disabled. The clone follows the source,
    // but switching it off runs no hook.
    EXPECT_FALSE(copied->find_measurement_result(L"width_actual")->enabled);
    EXPECT_EQ(copied->find_measurement_result(L"width_actual")->cycle_id, L"test_cycle");
}

// The flag travels from create_instance to the build step, which sets uses_top_geometry on the
// clone. Like the main geometry, the top one arrives as a separate object with the same text.
TEST_F(ProbeCycle, CloneTakesTheTopGeometryOnlyWhenTheCopyUsesOne)
{
    const auto source = edited_source(true);
    const auto copied = source->clone();
    ASSERT_NE(copied->meas_top_geometry, nullptr);
    EXPECT_NE(copied->meas_top_geometry, source->meas_top_geometry);
    EXPECT_EQ(copied->meas_top_geometry->display_text(), source->meas_top_geometry->display_text());
}

// The source does have both geometries and asks for the top one, yet with an undefined strategy
// neither is carried over and the geometry hook stays silent. The results are still handled as
// usual.
TEST_F(ProbeCycle, CloneOfAnUndefinedStrategyHasNoGeometry)
{
    const auto source = edited_source(true, measure_type::undefined);
    const auto copied = std::dynamic_pointer_cast<recording_cycle>(source->clone());
    EXPECT_FALSE(copied->has_geometry());
    EXPECT_EQ(copied->meas_top_geometry, nullptr);
    EXPECT_EQ(copied->calls, (std::vector<std::wstring>{L"build 1", L"result 16 diameter_actual 1"}));
}

// Without an instance to fill there is nothing to clone, so callers have to check the result for
// null.
TEST_F(ProbeCycle, CloneOfACycleWithoutInstanceIsEmpty)
{
    plain_cycle c;
    EXPECT_EQ(c.clone(), nullptr);
}

// Two ways of giving a cycle its controller differ in ownership: set_owners only observes it,
// while initialise shares in owning it. The weak pointers in this test tell whether the controller
// is still alive without extending its life.
TEST_F(ProbeCycle, WorkingCyclesKeepTheirControllerPrototypesDoNot)
{
    auto controller = std::make_shared<test_controller>();
    const std::weak_ptr<cnc_definition::base> watch = controller;

    recording_cycle prototype;
    prototype.set_owners(controller, {});
    EXPECT_EQ(prototype.cnc_definition(), controller);
    EXPECT_EQ(prototype.extension(), nullptr);
    // This was the last owning pointer, so the controller is destroyed and the prototype answers
    // null from here on.
    controller.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(prototype.cnc_definition(), nullptr);

    controller = std::make_shared<test_controller>();
    const std::weak_ptr<cnc_definition::base> watch_working = controller;
    const auto working = std::make_shared<recording_cycle>();
    working->initialise(controller, nullptr, 0);
    const auto copied = working->clone();
    // The same reset, but now the working cycle and its clone hold the controller, so it stays
    // alive and both refer to the same one.
    controller.reset();
    EXPECT_FALSE(watch_working.expired());
    EXPECT_EQ(working->cnc_definition()->id, L"test_control");
    EXPECT_EQ(copied->cnc_definition(), working->cnc_definition());

    // The link to the other cycle is weak as well: lock gives the cycle only as long as somebody
    // else owns it.
    copied->reference_cycle = working;
    EXPECT_EQ(copied->reference_cycle.lock(), working);
}

using ProbeCyclePlanes = HostGeometry;

// The work type decides first: 4 is not horizontal, 5 leaves the answer to the plane, and the
// others tried here, even -1, count as horizontal.
TEST_F(ProbeCyclePlanes, IsHorizontalFollowsTheWorkType)
{
    plain_cycle c;
    for (int type : {0, 1, 2, 3, 6, -1}) {
        c.millturn_worktype = type;
        EXPECT_TRUE(c.is_horizontal()) << type;
    }
    c.millturn_worktype = 4;
    EXPECT_FALSE(c.is_horizontal());

    // Starts from the standard planes, so that id 1 is still in the table after the two extra
    // planes have been added.
    std::vector<Plane> planes = host::standard_planes();
    host::plane_values turned;
    turned.id = 20;
    turned.name = L"Turned";
    // A half turn that reverses the first two vectors and leaves the third at (0, 0, 1). Such a
    // plane is not horizontal, however it is turned within itself.
    turned.matrix = Matrix33({-1, 0, 0}, {0, -1, 0}, {0, 0, 1});
    planes.emplace_back(turned);
    host::plane_values side;
    side.id = 21;
    side.name = L"Side";
    // Here the third vector is (1, 0, 0) instead of (0, 0, 1), and this is the plane that has to
    // count as horizontal.
    side.matrix = Matrix33({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    planes.emplace_back(side);
    host::planes_control::set_planes(planes);

    // The plane ids tried below matter only with this work type; with the ones above the answer
    // did not come from the plane.
    c.millturn_worktype = 5;
    c.plane_id_ = 20;
    EXPECT_FALSE(c.is_horizontal());
    c.plane_id_ = 21;
    EXPECT_TRUE(c.is_horizontal());
    c.plane_id_ = 1;  // Top
    EXPECT_FALSE(c.is_horizontal());
    c.plane_id_ = 999;  // unknown: the world system
    EXPECT_FALSE(c.is_horizontal());
}

}  // namespace probe_cycle_test

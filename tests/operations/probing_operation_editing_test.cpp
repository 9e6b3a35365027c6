/*
 * Checks the edits an operation passes on to its cycles: geometry, parameters, results, tools,
 * section flags and validation entries. Most of them go to the cycle at the current cut, while the
 * list flags go to all cycles. The test cycles record the hooks called on them, so the tests
 * compare names, counts and order of calls as well as values. Inserting a cycle marks the
 * operation as modified, so tests clear that flag before the edit they judge. Geometry edits also
 * rebuild the preview, unless a batch holds that back until it ends.
 */
#include "probing_operation_fixture.h"

#include "app/preferences.h"
#include "probing/geometry/circle.h"
#include "probing/measurement_result.h"

#include <torvane/planes.h>
#include <torvane/script.h>
#include <torvane/temp_graphics.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace probing_operation_editing_test {

using probing::operation;

class Editing : public ProbingOperationFixture {
protected:
    void SetUp() override
    {
        ProbingOperationFixture::SetUp();
        probing::preferences::automatic_plane_selection = true;
    }
    void TearDown() override
    {
        // The preference outlives the test object; left on, it would change how later tests in the
        // same process choose planes.
        probing::preferences::automatic_plane_selection = false;
        ProbingOperationFixture::TearDown();
    }
};

// A cycle without geometry takes the first pick. A further pick duplicates the current cycle, puts
// the new geometry into the copy and makes the copy current, so the first cycle keeps its own.
TEST_F(Editing, TheFirstGeometryGoesToTheCycleEachFurtherOneToADuplicate)
{
    auto op = operation_with({L"double_point"});
    const auto first = picked_point(1, 2, 3);
    // -1 stands for a plane not given. Both variables are passed by reference and receive the
    // choice, so they have to be set back before the next call that should choose again.
    int plane = -1, wcs = -1;
    op->set_geometry(first, plane, wcs);
    ASSERT_EQ(op->cycles.size(), 1u);
    EXPECT_EQ(op->current_cycle()->geometry(), first);
    EXPECT_FALSE(op->fresh);
    first->set_z(4.0);  // an offset of 1 on the picked depth

    const auto second = picked_point(7, 8, 9);
    plane = -1;
    wcs = -1;
    op->set_geometry(second, plane, wcs);
    ASSERT_EQ(op->cycles.size(), 2u);
    EXPECT_EQ(op->current_cut, 2);
    EXPECT_EQ(op->cycle_at(1)->geometry(), first);
    EXPECT_EQ(op->cycle_at(2)->geometry(), second);
    // The copy hands its offset to the new geometry: the first point was picked at 3 and set to 4,
    // so the second, picked at 9, ends at 10.
    EXPECT_DOUBLE_EQ(second->z(), 10.0);
}

TEST_F(Editing, GivenPlanesAreKeptAndMissingOnesChosenWithoutAsking)
{
    auto op = operation_with({L"double_point"});
    // Values other than -1 are taken over unchanged, with no attempt to find a better fitting
    // plane.
    int plane = 7, wcs = 2;
    op->set_geometry(picked_point(0, 0, 0), plane, wcs);
    EXPECT_EQ(plane, 7);
    EXPECT_EQ(wcs, 2);
    EXPECT_EQ(op->current_cycle()->plane_id_, 7);
    EXPECT_EQ(op->current_cycle()->wcs_id, 2);

    // Now both are missing; the chosen ids must come back through the variables and match those in
    // the current cycle, which is the duplicate by now.
    plane = -1;
    wcs = -1;
    op->set_geometry(picked_point(0, 0, 0), plane, wcs);
    EXPECT_EQ(plane, 1);  // Top fits a point picked in the top view
    EXPECT_EQ(wcs, SystemPlanes::GetPlaneID(3));
    EXPECT_EQ(op->current_cycle()->plane_id_, plane);
    EXPECT_EQ(op->current_cycle()->wcs_id, wcs);
    EXPECT_TRUE(host::dialog_calls().empty());
}

TEST_F(Editing, OnlySurfaceCyclesChooseThePlaneWithoutThePreference)
{
    // Undoes what SetUp switched on, so what is left to decide is the app_type of the cycle: 1 for
    // the first operation, the fixture's usual one for the second.
    probing::preferences::automatic_plane_selection = false;
    auto surface = std::make_unique<operation>(add_record());
    surface->insert_cycle(double_control::make_cycle(L"double_point", 1));
    int plane = -1, wcs = -1;
    surface->set_geometry(picked_point(0, 0, 0), plane, wcs);
    EXPECT_TRUE(host::dialog_calls().empty());
    EXPECT_GT(plane, 0);

    auto milling = operation_with({L"double_point"});
    // The call above wrote its choice into this variable; without the reset no plane would be
    // missing and no dialog would be due.
    plane = -1;
    milling->set_geometry(picked_point(0, 0, 0), plane, wcs);
    EXPECT_FALSE(host::dialog_calls().empty());
}

TEST_F(Editing, SetGeometryRunsTheHooksAndRedrawsThePreview)
{
    auto op = operation_with({L"double_bore"});
    op->modified = false;
    // Refers to the record of the first cycle, which stays the current one because the first
    // geometry does not cause a duplicate.
    auto& calls = recorded(op->current_cycle()).calls;
    calls.clear();
    int plane = 1, wcs = 1;
    // The pick itself runs three hooks, with true for the geometry it has just changed; the build
    // of the preview then runs two more, with false. This is why on_geometry_updated is expected
    // twice.
    op->set_geometry(std::make_shared<probing::geometry::circle>(), plane, wcs);
    // The preview's build follows the hooks of the pick.
    const std::vector<std::wstring> expected{L"on_geometry_set",         L"on_geometry_updated(true)",
                                             L"on_meas_top_geometry_updated(false)", L"on_geometry_updated(false)",
                                             L"on_generate_toolpath"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(op->modified);
    EXPECT_NE(op->preview, nullptr);
    EXPECT_FALSE(host::temp_graphics::items().empty());
}

// Runs the same three picks with and without a batch. Cycles and drawing must come out equal,
// while the number of repaints and of preview builds must differ.
TEST_F(Editing, ABatchOfGeometriesRedrawsOnceAndEndsAsOneByOne)
{
    // Makes new circles for each run, so that the runs share no geometry. At x 0, 20 and 40 the
    // diameters are 8, 10 and 12, which makes the three cycles distinguishable in the comparisons.
    const auto circles = [] {
        std::vector<std::shared_ptr<probing::geometry::circle>> made;
        for (double x : {0.0, 20.0, 40.0}) {
            made.push_back(std::make_shared<probing::geometry::circle>());
            made.back()->center.actual = {x, 5, -10};
            made.back()->diameter_actual = 8 + x / 10;
        }
        return made;
    };
    // Flattens the drawn points into plain numbers, so that two drawings can be compared with ==.
    const auto drawn = [] {
        std::vector<double> coordinates;
        for (const auto& item : host::temp_graphics::items())
            for (const P3D& point : item.points)
                coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
        return coordinates;
    };
    // What one run leaves behind. one_redraw holds the repaints of a single redraw from nothing,
    // the measure for the other count.
    struct outcome {
        int repaints;
        int one_redraw;
        std::vector<double> drawn;
        std::vector<char> cycles;
        std::vector<std::vector<std::wstring>> calls;
    };
    const auto commit = [&](bool batched) {
        auto op = operation_with({L"double_bore"});
        recorded(op->current_cycle()).calls.clear();
        const int repaints = host::temp_graphics::repaints();
        {
            // The optional lets both runs share this block. It is destroyed at the closing brace,
            // which ends the batch and draws the preview before the repaints are counted.
            std::optional<operation::preview_batch> batch;
            if (batched)
                batch.emplace(*op);
            for (const auto& circle : circles()) {
                int plane = 1, wcs = 1;
                op->set_geometry(circle, plane, wcs);
            }
            EXPECT_EQ(op->preview == nullptr, batched);  // drawn when the batch ends
        }
        // Counts and drawing have to be taken here, before the preview is dropped below.
        outcome result{host::temp_graphics::repaints() - repaints, 0, drawn(), {}, {}};
        probing::write_cycles_json(op->cycles, result.cycles);
        for (const auto& [cut, cycle] : op->cycles)
            result.calls.push_back(recorded(cycle).calls);
        // Dropping a shown preview repaints too, so it comes before the count is read; otherwise
        // one_redraw would be too high.
        op->preview.reset();
        const int before = host::temp_graphics::repaints();
        op->update_preview();
        result.one_redraw = host::temp_graphics::repaints() - before;
        return result;
    };

    const outcome one_by_one = commit(false);
    const outcome batched = commit(true);
    // The batch may cost no more than a single redraw, while the other run must cost more, or the
    // comparison would prove nothing.
    EXPECT_EQ(batched.repaints, batched.one_redraw);
    EXPECT_GT(one_by_one.repaints, one_by_one.one_redraw);
    EXPECT_FALSE(batched.drawn.empty());
    EXPECT_EQ(batched.drawn, one_by_one.drawn);
    EXPECT_EQ(batched.cycles, one_by_one.cycles);
    // A cycle about to be duplicated gets the skipped redraw's build first; all get the last
    // one. A duplicate starts with the geometry set by the copy.
    const std::vector<std::wstring> picked{L"on_geometry_set", L"on_geometry_updated(true)",
                                           L"on_meas_top_geometry_updated(false)"};
    const std::vector<std::wstring> copied{L"on_geometry_set"};
    const std::vector<std::wstring> built{L"on_geometry_updated(false)", L"on_generate_toolpath"};
    const auto joined = [](std::vector<std::wstring> all, const std::vector<std::vector<std::wstring>>& parts) {
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    ASSERT_EQ(batched.calls.size(), 3u);
    // The first cycle is built once before it is duplicated for the second circle and once at the
    // end. The second begins as a copy, takes its pick and then goes through the same two builds.
    // The third is not duplicated any more, so it gets the final build alone.
    EXPECT_EQ(batched.calls[0], joined(picked, {built, built}));
    EXPECT_EQ(batched.calls[1], joined(copied, {picked, built, built}));
    EXPECT_EQ(batched.calls[2], joined(copied, {picked, built}));
    // Without a batch the preview is built after each of the three picks, which gives the first
    // cycle three builds.
    EXPECT_EQ(one_by_one.calls[0], joined(picked, {built, built, built}));
}

// The old top was picked at 5 and set to 3, an offset of -2; the new one, picked at 1, therefore
// ends at -1.
TEST_F(Editing, ANewTopGeometryTakesTheOffsetsOfTheOldOne)
{
    auto op = operation_with({L"double_bore"});
    op->current_cycle()->plane_id_ = 1;
    const auto old_top = picked_point(0, 0, 5);
    old_top->set_z(3.0);
    op->current_cycle()->meas_top_geometry = old_top;
    op->modified = false;
    auto& calls = recorded(op->current_cycle()).calls;
    calls.clear();
    const auto top = picked_point(1, 1, 1);
    op->set_top_geometry(top);
    EXPECT_EQ(op->current_cycle()->meas_top_geometry, top);
    EXPECT_DOUBLE_EQ(top->z(), -1.0);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), L"on_meas_top_geometry_updated(true)");
    EXPECT_TRUE(op->modified);

    // With no current cycle the geometry has nowhere to go, and the operation stays unmarked.
    auto empty = operation_with({});
    empty->set_top_geometry(top);
    EXPECT_FALSE(empty->modified);
}

TEST_F(Editing, ParameterValuesThatAreEqualOrRefusedGiveFalseButMarkTheOperation)
{
    struct row {
        const wchar_t* key;
        double value;
        bool accepted;
    };
    // The parameter starts at 2.0, so the first row sets an equal value; -1.0 is refused, and the
    // third key does not exist. All three give false and keep 2.0, but the operation is marked all
    // the same.
    for (const row& r : {row{L"safety_distance", 2.0, false}, row{L"safety_distance", -1.0, false},
                         row{L"no_such_key", 1.0, false}, row{L"safety_distance", 3.5, true}}) {
        auto op = operation_with({L"double_point"});
        op->modified = false;
        EXPECT_EQ(op->set_parameter_value(r.key, r.value), r.accepted) << r.key << " " << r.value;
        EXPECT_TRUE(op->modified);
        EXPECT_EQ(op->current_cycle()->find_parameter(L"safety_distance")->value.to_double(),
                  r.accepted ? r.value : 2.0);
        // The hook runs for an accepted value alone, so a cycle is not told of an input that
        // changed nothing.
        EXPECT_EQ(recorded(op->current_cycle()).count(L"on_parameter_input"), r.accepted ? 1 : 0);
    }
}

TEST_F(Editing, EnablingAParameterGoesThroughItsHook)
{
    auto op = operation_with({L"double_point"});
    op->set_parameter_enabled(L"safety_distance", false);
    EXPECT_FALSE(op->current_cycle()->find_parameter(L"safety_distance")->enabled);
    EXPECT_EQ(recorded(op->current_cycle()).calls.back(), L"on_parameter_enabled(safety_distance,false)");
}

// Unlike most edits these are not limited to the current cycle. A cycle whose flag already has the
// wanted value is skipped, so its hook stays silent.
TEST_F(Editing, ListFlagsReachEveryCycleAndCallTheHookWhereTheyChange)
{
    auto op = operation_with({L"double_point", L"double_bore", L"double_point"});
    // Set on the cycle directly, which runs no hook; the counts of 0 below for cuts 2 and 3 depend
    // on that.
    op->cycle_at(2)->tool_list_expanded = true;
    op->cycle_at(3)->results_expanded = true;
    op->set_tool_list_expanded(true);
    op->set_meas_result_list_expanded(true);
    for (const auto& [cut, cycle] : op->cycles) {
        EXPECT_TRUE(cycle->tool_list_expanded && cycle->results_expanded);
        EXPECT_EQ(recorded(cycle).count(L"on_tool_list_expanded"), cut == 2 ? 0 : 1);
        EXPECT_EQ(recorded(cycle).count(L"on_meas_result_list_expanded"), cut == 3 ? 0 : 1);
    }
}

TEST_F(Editing, TheListToolHookRunsOnlyForAnotherTool)
{
    auto op = operation_with({L"double_point"});
    probing_cam_tool probe;
    probe.id = Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-000000000001}"));
    probe.tool_number = 4;
    op->set_tool(probe);
    // Same id but another number. The tool is stored, since 5 is read back, yet the hook does not
    // run again, because tools are told apart by id.
    probe.tool_number = 5;
    op->set_tool(probe);
    EXPECT_EQ(op->get_tool().tool_number, 5);
    EXPECT_EQ(recorded(op->current_cycle()).count(L"on_tool_list_tool_selected"), 1);

    // Without a cycle the tool is not kept, and reading it gives an empty id, but the operation is
    // marked nonetheless.
    auto empty = operation_with({});
    empty->set_tool(probe);
    EXPECT_TRUE(empty->modified);
    EXPECT_EQ(empty->get_tool().id, Hvn::Tool::TlID::EmptyID);
}

TEST_F(Editing, SwitchingResultsFollowsTheirOptionalFlag)
{
    struct row {
        const wchar_t* key;
        bool start, wanted;
        bool answer, enabled_after, registered_after, modified;
    };
    // An optional result such as z gives true and marks the operation even when it already has the
    // wanted state. z_error is not optional, so switching it off is refused and it stays enabled
    // and registered. An unknown key gives false and leaves the operation unmarked.
    const row rows[] = {
        {L"z", false, true, true, true, true, true},           {L"z", true, true, true, true, true, true},
        {L"z", true, false, true, false, false, true},         {L"z", false, false, true, false, false, true},
        {L"z_error", true, false, false, true, true, false},   {L"missing", false, true, false, false, false, false},
    };
    for (const row& r : rows) {
        auto op = operation_with({});
        auto cycle = double_control::make_cycle(L"double_point");
        // The starting state is set before the insert, because inserting registers just the
        // results that are enabled at that moment.
        if (auto result = cycle->find_measurement_result(r.key))
            result->enabled = r.start;
        op->insert_cycle(cycle);
        op->modified = false;
        EXPECT_EQ(op->set_meas_result_enabled(r.key, r.wanted), r.answer) << r.key << r.start << r.wanted;
        EXPECT_EQ(op->modified, r.modified) << r.key;
        const auto result = cycle->find_measurement_result(r.key);
        if (!result)
            continue;
        EXPECT_EQ(result->enabled, r.enabled_after) << r.key;
        const auto& registered = probing_app()->variables.results;
        // Compares pointers: the registry holds the very result object of the cycle, not a copy.
        EXPECT_EQ(std::find(registered.begin(), registered.end(), result) != registered.end(), r.registered_after)
            << r.key << r.start << r.wanted;
        // The hook follows a real change of state, so it stays silent where modified is set for an
        // unchanged result.
        EXPECT_EQ(recorded(cycle).count(L"on_meas_result_enabled"), r.start != r.enabled_after ? 1 : 0);
        // The registry outlives the operation of this round; emptying it keeps old results out of
        // the next row.
        probing_app()->variables.reset();
    }
}

TEST_F(Editing, AResultValueBecomesText)
{
    auto op = operation_with({L"double_point"});
    op->modified = false;
    // An unknown key is ignored and leaves the operation unmarked.
    op->set_meas_result_value(L"missing", L"#1");
    EXPECT_FALSE(op->modified);
    op->set_meas_result_value(L"z", L"#700");
    EXPECT_EQ(op->current_cycle()->find_measurement_result(L"z")->value, utility::variant(L"#700"));
    EXPECT_TRUE(op->modified);
}

// Attaching A again neither repeats nor moves it, and detaching it when it is absent changes
// nothing. Both still give true, so the answer does not tell whether the list changed.
TEST_F(Editing, ACustomOutputIsAttachedOnce)
{
    auto op = operation_with({L"double_point"});
    EXPECT_TRUE(op->set_custom_log_attached(L"A", true));
    EXPECT_TRUE(op->set_custom_log_attached(L"B", true));
    EXPECT_TRUE(op->set_custom_log_attached(L"A", true));
    EXPECT_EQ(op->current_cycle()->custom_log_ids, (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(op->set_custom_log_attached(L"A", false));
    EXPECT_EQ(op->current_cycle()->custom_log_ids, (std::vector<std::wstring>{L"B"}));
    EXPECT_TRUE(op->set_custom_log_attached(L"A", false));
    EXPECT_EQ(op->current_cycle()->custom_log_ids, (std::vector<std::wstring>{L"B"}));
}

// Setting true twice is one change and one hook call; true followed by false is two.
TEST_F(Editing, SectionFlagsCallTheirHooksOnlyWhenTheyChange)
{
    auto op = operation_with({L"double_point"});
    op->set_additional_input_expanded(true);
    op->set_additional_input_expanded(true);
    op->set_validation_expanded(true);
    op->set_validation_expanded(false);
    EXPECT_TRUE(op->is_additional_input_expanded());
    EXPECT_FALSE(op->current_cycle()->validation_expanded);
    const auto& cycle = recorded(op->current_cycle());
    EXPECT_EQ(cycle.count(L"additional_input_expanded"), 1);
    EXPECT_EQ(cycle.count(L"on_validation_expanded"), 2);
}

TEST_F(Editing, ValidationEntriesOfConditionsZeroToSeven)
{
    auto op = operation_with({L"double_point"});
    // The two ends of the valid range. Adding the condition to 40 gives 40 and 47, so a value
    // written to the wrong entry would show.
    for (int condition : {0, 7}) {
        op->set_validation_action(condition, 3);
        op->set_validation_goto_id(condition, 40 + condition);
        op->set_validation_comment(condition, L"v");
        op->set_detection_validation_comment(condition, L"d");
        op->set_tool_breakage_validation_comment(condition, L"t");
        EXPECT_EQ(op->get_validation_action(condition), 3);
        EXPECT_EQ(op->get_validation_goto_id(condition), 40 + condition);
        EXPECT_EQ(op->get_validation_comment(condition), L"v");
        EXPECT_EQ(op->get_detection_validation_comment(condition), L"d");
        EXPECT_EQ(op->get_tool_breakage_validation_comment(condition), L"t");
    }
    op->set_goto_option_comment(L"go");
    // Written directly to entry 5, the one the goto option getters and the comment setter work on.
    op->current_cycle()->goto_option.entries[5].goto_id = 12;
    EXPECT_EQ(op->get_goto_option_comment(), L"go");
    EXPECT_EQ(op->get_goto_option_goto_id(), 12);
    EXPECT_EQ(op->current_cycle()->goto_option.entries[5].comment, L"go");

    // One below and one above the range: writes are dropped, and reads give the defaults 0, -1 and
    // an empty text.
    for (int condition : {-1, 8}) {
        op->set_validation_action(condition, 2);
        op->set_validation_goto_id(condition, 9);
        op->set_validation_comment(condition, L"x");
        EXPECT_EQ(op->get_validation_action(condition), 0);
        EXPECT_EQ(op->get_validation_goto_id(condition), -1);
        EXPECT_EQ(op->get_validation_comment(condition), L"");
    }
    // The change hook runs for every condition, also outside 0 to 7.
    EXPECT_EQ(recorded(op->current_cycle()).count(L"on_validation_changed"), 4);
    // The four calls come from set_validation_action with 0, 7, -1 and 8; the setters for goto ids
    // and comments add none.
    EXPECT_EQ(recorded(op->current_cycle()).calls.back(), L"on_validation_changed(8,2)");
}

TEST_F(Editing, WithoutACurrentCycleGettersGiveDefaultsAndOnlySomeSettersMark)
{
    auto op = operation_with({L"double_point"});
    // Cut 9 does not exist, so the operation has a cycle but no current one. Getters must cope
    // with that and give their defaults.
    op->set_current_cut(9);
    op->modified = false;
    EXPECT_EQ(op->get_validation_action(1), 0);
    EXPECT_EQ(op->get_validation_goto_id(1), -1);
    EXPECT_EQ(op->get_goto_option_goto_id(), -1);
    EXPECT_EQ(op->get_validation_comment(1), L"");
    EXPECT_EQ(op->get_goto_option_comment(), L"");
    EXPECT_FALSE(op->is_additional_input_expanded());
    EXPECT_FALSE(op->set_meas_result_enabled(L"z", true));
    op->set_validation_action(1, 1);
    op->set_validation_goto_id(1, 1);
    op->set_meas_result_value(L"z", L"#1");
    EXPECT_FALSE(op->modified);
    int plane = 1, wcs = 1;
    // Must not fall back to the cycle at cut 1 or make a new one, even though both planes are
    // given.
    op->set_geometry(picked_point(0, 0, 0), plane, wcs);
    EXPECT_EQ(op->cycles.size(), 1u);
    EXPECT_FALSE(op->modified);
    // This setter addresses all cycles and needs no current one, so it marks the operation where
    // the setters above did not.
    op->set_tool_list_expanded(true);
    EXPECT_TRUE(op->modified);
}

}  // namespace probing_operation_editing_test

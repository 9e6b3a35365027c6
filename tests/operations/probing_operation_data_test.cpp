/*
 * Checks that cycles and mill-turn values survive being stored as JSON, and that unusable text is
 * refused. Saving writes one object with the cut numbers as member names and the mill-turn values
 * under "1000"; loading turns it back into cycles, stamps them, tells them the tool and registers
 * their results. Some tests feed handwritten text straight to the reader, others save an operation
 * and read the stored chunks back through its record id.
 */
#include "probing_operation_fixture.h"

#include "cam/entity_ref.h"
#include "operations/cam_operation.h"

#include <json/reader.h>
#include <json/value.h>

#include <string>
#include <vector>

namespace probing_operation_data_test {

using probing::operation;
using OperationData = ProbingOperationFixture;

// Copies the characters alone, without a terminating zero.
std::vector<char> bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string point_member = R"({"id":"double_point","app_type":"cycle_probing"})";

// A read succeeds when at least one cycle comes out of it. Mill-turn values alone are not enough,
// and members whose name is no number or whose cycle has no id are passed over.
TEST_F(OperationData, OnlyWellFormedCycleMembersAreRead)
{
    struct row {
        std::string text;
        bool read;
        std::vector<int> cuts;
        int next;
    };
    // Members may come in any order: "10" before "3" gives cuts 3 and 10 and a next cut of 11,
    // while a largest cut of 999 gives 1001, past the reserved 1000. In the last row 999 brackets
    // and the object around them make exactly 1000 levels, which the reader still takes.
    const row rows[] = {
        {R"({"1000":{"work_type":3}})", false, {}, 1},
        {"", false, {}, 1},
        {"not json", false, {}, 1},
        {R"({"12a":)" + point_member + R"(,"":)" + point_member + R"(,"7":{"extension":""}})", false, {}, 1},
        {R"({"10":)" + point_member + R"(,"3":)" + point_member + "}", true, {3, 10}, 11},
        // A cycle the control does not know stands in its place (refused by name).
        {R"({"999":)" + point_member + R"(,"4":{"id":"unknown_cycle"}})", true, {4, 999}, 1001},
        // Text after the object, and nesting beyond the reader's limit of 1000 levels.
        {R"({"1":)" + point_member + R"(} {"2":)" + point_member + "}", false, {}, 1},
        {R"({"1":)" + point_member + R"(,"x":)" + std::string(1001, '[') + std::string(1001, ']') + "}", false, {}, 1},
        {R"({"1":)" + point_member + R"(,"x":)" + std::string(999, '[') + std::string(999, ']') + "}", true, {1}, 2},
    };
    for (const row& r : rows) {
        operation op(add_record());
        EXPECT_EQ(op.ReadOperationData(bytes(r.text)), r.read) << r.text;
        std::vector<int> cuts;
        for (const auto& [cut, cycle] : op.cycles)
            cuts.push_back(cut);
        EXPECT_EQ(cuts, r.cuts) << r.text;
        // The list of cuts is empty for refused text, and front() below must not be called on it.
        if (!r.read)
            continue;
        // Loading makes the lowest cut current, whereas inserting leaves the newest one current.
        EXPECT_EQ(op.current_cut, r.cuts.front());
        EXPECT_EQ(op.next_cut, r.next);
        EXPECT_FALSE(op.fresh);
    }
}

TEST_F(OperationData, MissingMillTurnKeysKeepTheirDefaults)
{
    operation op(add_record());
    ASSERT_TRUE(op.ReadOperationData(bytes(R"({"1":)" + point_member + R"(,"1000":{"axis_offset":1,"suppress_probe":true}})")));
    // Starts from the defaults and changes the two stored values, so the comparison also covers
    // the keys the text leaves out.
    probing::mill_turn_values expected;
    expected.axis_offset = 1;
    expected.suppress_probe = true;
    EXPECT_EQ(op.get_mill_turn_values(), expected);

    operation without(add_record());
    ASSERT_TRUE(without.ReadOperationData(bytes(R"({"1":)" + point_member + "}")));
    EXPECT_EQ(without.get_mill_turn_values(), probing::mill_turn_values{});
}

TEST_F(OperationData, LoadedCyclesAreStampedToldTheToolAndRegistered)
{
    const int record = add_record();
    operation op(record);
    // The tool has to be in place before the read, because the cycles are told about it while they
    // are loaded.
    op.tool.id = Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-000000000001}"));
    op.tool.name = L"Probe";
    // z is an optional result that starts switched off; being listed under "variables" is what
    // switches it on for cut 2.
    ASSERT_TRUE(op.ReadOperationData(bytes(
        R"({"2":{"id":"double_point","meas_result":{"variables":{"z":"#510"}}},"5":{"id":"double_bore"}})")));
    for (const auto& [cut, cycle] : op.cycles) {
        EXPECT_EQ(cycle->operation_id(), record);
        EXPECT_EQ(cycle->cut_number, cut);
        EXPECT_EQ(cycle->operation_tool.name, L"Probe");
        EXPECT_EQ(recorded(cycle).count(L"on_operation_tool_selected"), 1);
        for (const auto& result : cycle->measurement_results)
            EXPECT_EQ(result->cut_number, cut);
    }
    std::vector<std::wstring> registered;
    for (const auto& result : probing_app()->variables.results)
        registered.push_back(result->key);
    // The ticked z, and the results each cycle cannot do without, as an inserted cycle's.
    EXPECT_EQ(registered, (std::vector<std::wstring>{L"z", L"z_error", L"x"}));
}

// The text holds no geometry, so there is nothing to refit: planes 4 and 3 stay as stored, and
// neither the geometry hook nor the loaded hook runs.
TEST_F(OperationData, AnInvalidGeometryKeepsItsPlanesAndGetsNoLoadedHook)
{
    operation op(add_record());
    ASSERT_TRUE(op.ReadOperationData(bytes(R"({"1":{"id":"double_point","plane_id":4,"wcs_id":3}})")));
    const auto cycle = op.cycle_at(1);
    EXPECT_EQ(cycle->plane_id_, 4);
    EXPECT_EQ(cycle->wcs_id, 3);
    EXPECT_EQ(recorded(cycle).count(L"on_cycle_data_loaded"), 0);
    EXPECT_EQ(recorded(cycle).count(L"on_geometry_updated"), 0);
}

TEST_F(OperationData, AValidGeometryIsRefittedToFreshPlanesThenLoaded)
{
    // A point saved on Top and moved in the host afterwards; the reload reads it again and
    // runs the hooks in order.
    auto saved = operation_with({L"double_point"});
    const auto point = picked_point(4, 5, 6);
    int plane = 1, wcs = 1;
    saved->set_geometry(point, plane, wcs);
    std::vector<char> data;
    ASSERT_TRUE(saved->SaveOperationData(data));
    // Moves the point from z 6 to 8 after saving. A loaded z of 8 then proves that the position
    // comes from the host and not from the stored text.
    probing::cam::FindEntityEntry(point->entity.cam_id)->e.u.pt.position = P3D{4, 5, 8};

    operation loaded(saved->id);
    ASSERT_TRUE(loaded.ReadOperationData(probing::cam::ReadStoredChunks(saved->id)));
    const auto cycle = loaded.cycle_at(1);
    EXPECT_EQ(cycle->plane_id_, 1);
    EXPECT_EQ(cycle->wcs_id, 1);
    // Just the last two calls are compared, as other hooks may have run earlier; the refit has to
    // come before the loaded hook.
    std::vector<std::wstring> tail(recorded(cycle).calls.end() - 2, recorded(cycle).calls.end());
    EXPECT_EQ(tail, (std::vector<std::wstring>{L"on_geometry_updated(false)", L"on_cycle_data_loaded"}));
    const auto loaded_point = std::dynamic_pointer_cast<probing::geometry::point>(cycle->geometry());
    ASSERT_NE(loaded_point, nullptr);
    EXPECT_DOUBLE_EQ(loaded_point->z(), 8);
}

TEST_F(OperationData, SavedDataIsOneCompactObjectAndLoadsBackTheSameOperation)
{
    auto op = operation_with({L"double_point", L"double_bore", L"double_point"});
    // Leaves a gap, so the test can see that cuts 1 and 3 keep their numbers and are not counted
    // anew on loading.
    op->remove_cycle(2);
    op->mill_turn.active_spindle = 1;
    op->mill_turn.axis_combo = 7;
    std::vector<char> data;
    ASSERT_TRUE(op->SaveOperationData(data));
    const std::vector<char> stored = probing::cam::ReadStoredChunks(op->id);
    const std::string text(stored.begin(), stored.end());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // The first line break is also the last character, so the whole object stands on one line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(text, root));
    // Member names are sorted as text, which puts "1000" before "3".
    EXPECT_EQ(root.getMemberNames(), (std::vector<std::string>{"1", "1000", "3"}));
    EXPECT_EQ(root["1000"]["axis_combo"].asInt(), 7);

    operation loaded(op->id);
    ASSERT_TRUE(loaded.ReadOperationData(probing::cam::ReadStoredChunks(op->id)));
    ASSERT_EQ(loaded.cycles.size(), 2u);
    EXPECT_EQ(loaded.cycle_at(1)->id, L"double_point");
    EXPECT_EQ(loaded.cycle_at(3)->id, L"double_point");
    EXPECT_EQ(loaded.get_mill_turn_values(), op->get_mill_turn_values());
    EXPECT_EQ(loaded.next_cut, 4);
}

TEST_F(OperationData, SavingCollectsTheReferencedEntitiesAnew)
{
    auto op = operation_with({L"double_point"});
    // An id that no geometry refers to. It must be gone after saving, which shows that the set is
    // rebuilt and not added to.
    op->referenced_entity_ids = {99};
    int plane = 1, wcs = 1;
    const auto point = picked_point(1, 2, 3);
    op->set_geometry(point, plane, wcs);
    std::vector<char> data;
    ASSERT_TRUE(op->SaveOperationData(data));
    EXPECT_EQ(op->referenced_entity_ids, (std::set<std::int32_t>{point->entity.cam_id}));
}

}  // namespace probing_operation_data_test

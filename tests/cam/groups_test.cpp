/*
 * Builds a small tree of machine groups and toolpath groups, then checks the queries that walk it:
 * up from the active group to its machine group, and down from a group to its descendants. The
 * operation queries combine the downward walk with the main operation list, which the tests fill
 * through append. The current machine group depends on the active group, a setting of the host, so
 * tests set it before they ask about a particular machine.
 */
#include "cam/machine_group.h"
#include "cam/operation_groups.h"

#include <torvane/entities.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>

#include <gtest/gtest.h>

#include <optional>

namespace groups_test {

using probing::cam::current_machine_group;

// Two machine groups with nested toolpath groups:
//   1 Mill: 2 Roughing (3 Pockets (4 Slots)), 5 Finishing
//   10 Router: 11 Cutting
class CamGroups : public ::testing::Test {
protected:
    // Parents are added before their children, since each add_group call names its parent by id.
    void SetUp() override
    {
        host::reset();
        machine(1, L"Mill", host::machine_mill, 1, 4);
        host::add_group(L"Roughing", 1, 2);
        host::add_group(L"Pockets", 2, 3);
        host::add_group(L"Slots", 3, 4);
        host::add_group(L"Finishing", 1, 5);
        machine(10, L"Router", host::machine_router, 2, 1);
        host::add_group(L"Cutting", 10, 11);
    }
    void TearDown() override { host::reset(); }

    // Returns void because ASSERT_EQ can only be used in a void function. It also checks that the
    // host really gave the requested id, as the tests refer to groups by fixed numbers.
    static void machine(int id, const wchar_t* name, int type, int number, std::optional<std::uint16_t> product)
    {
        host::machine_group_config config;
        config.name = name;
        config.machine_type = type;
        config.machine_number = number;
        config.product_number = product;
        ASSERT_EQ(host::add_machine_group(config, id), id);
    }

    // Appends a record of the group at the end of the list, whatever its group.
    static int append(int group)
    {
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        operation record{};
        // The first record gets 100, the next 101 and so on, which keeps operation ids apart from
        // the group ids.
        record.op_id = 100 + list.GetSize();
        record.group_id = group;
        list.insert_at(list.GetSize(), record);
        return record.op_id;
    }
};

TEST_F(CamGroups, CurrentMachineGroupIsTheActiveGroupsRootElseTheFirstElseNone)
{
    // Active group 4 climbs through 3 and 2 to machine group 1, and 11 climbs to 10. With 0, no
    // group is active and the first machine group is taken.
    const struct {
        int active;
        int expected;
    } rows[] = {{0, 1}, {4, 1}, {5, 1}, {1, 1}, {11, 10}, {10, 10}};
    for (const auto& row : rows) {
        host::set_active_group(row.active);
        ASSERT_NE(current_machine_group(), nullptr) << row.active;
        EXPECT_EQ(current_machine_group()->id, row.expected) << row.active;
    }
    host::add_group(L"Loose", 0, 20);  // a group outside every machine group
    host::set_active_group(20);
    // The fallback to the first machine group doesn't apply here: a group is active, but its root
    // is not a machine group.
    EXPECT_EQ(current_machine_group(), nullptr);
    host::clear_groups();
    EXPECT_EQ(current_machine_group(), nullptr);
}

TEST_F(CamGroups, ChildGroupsAreCollectedDepthFirstEachBeforeItsDescendants)
{
    // Group 1 gives 2, 3, 4, 5: the whole branch under 2 comes before its sibling 5. A leaf, 0 and
    // the unknown id 99 add nothing.
    const struct {
        int group;
        std::vector<int> expected;
    } rows[] = {{1, {2, 3, 4, 5}}, {2, {3, 4}}, {4, {}}, {10, {11}}, {0, {}}, {99, {}}};
    for (const auto& row : rows) {
        std::vector<int> ids{-7};  // appended to, not replaced
        probing::cam::CollectChildGroupIds(row.group, ids);
        std::vector<int> expected{-7};
        expected.insert(expected.end(), row.expected.begin(), row.expected.end());
        EXPECT_EQ(ids, expected) << row.group;
    }
    host::set_active_group(11);
    EXPECT_EQ(probing::cam::ChildGroupIdsOfCurrentMachineGroup(), std::vector<int>{11});
    host::clear_groups();
    EXPECT_TRUE(probing::cam::ChildGroupIdsOfCurrentMachineGroup().empty());
}

TEST_F(CamGroups, OperationsOfNestedGroupsComeInListOrderWithoutTheMachineGroupsOwn)
{
    // The ids run from 100 for a to 105 for f. Machine group 1 yields 100, 103, 104, 105, which is
    // list order; tree order would put e and f first. b sits directly in the machine group and is
    // left out.
    const int a = append(4), b = append(1), c = append(11), d = append(5), e = append(2), f = append(3);
    EXPECT_EQ(probing::cam::OperationIdsOfCurrentMachineGroup(), (std::vector<int>{a, d, e, f}));
    host::set_active_group(11);
    EXPECT_EQ(probing::cam::OperationIdsOfCurrentMachineGroup(), (std::vector<int>{c}));
    // Results are joined machine by machine, so c comes last although it precedes d in the list.
    EXPECT_EQ(probing::cam::OperationIdsOfAllMachineGroups(), (std::vector<int>{a, d, e, f, c}));
    EXPECT_NE(b, 0);
    host::clear_groups();
    EXPECT_TRUE(probing::cam::OperationIdsOfCurrentMachineGroup().empty());
    EXPECT_TRUE(probing::cam::OperationIdsOfAllMachineGroups().empty());
}

TEST_F(CamGroups, InsideGroupAndPosition)
{
    EXPECT_TRUE(probing::cam::IsInsideGroup(4, 1));
    EXPECT_TRUE(probing::cam::IsInsideGroup(4, 3));
    EXPECT_FALSE(probing::cam::IsInsideGroup(4, 4));  // not its own ancestor
    EXPECT_FALSE(probing::cam::IsInsideGroup(5, 2));
    EXPECT_FALSE(probing::cam::IsInsideGroup(11, 1));
    const int first = append(2), second = append(5);
    // Positions count from 1, which leaves 0 free to mean that no such operation is listed.
    EXPECT_EQ(probing::cam::OperationPosition(first), 1);
    EXPECT_EQ(probing::cam::OperationPosition(second), 2);
    EXPECT_EQ(probing::cam::OperationPosition(999), 0);
}

TEST_F(CamGroups, ProductKindIsTheLastType24RecordBeforeTheMachineRecord)
{
    // Records so far: 24 (4), 22 (machine 1), 24 (1), 22 (machine 2).
    host::set_active_group(0);
    EXPECT_EQ(probing::cam::CurrentMachineProductKind(), 4);
    host::set_active_group(11);
    EXPECT_EQ(probing::cam::CurrentMachineProductKind(), 1);

    machine(20, L"Lathe", host::machine_lathe, 3, std::nullopt);  // no record of its own: the router's comes last
    host::set_active_group(20);
    EXPECT_EQ(probing::cam::CurrentMachineProductKind(), 1);

    // 65535 is the answer when nothing is found. The Bare case below also relies on clear_groups
    // dropping the earlier type 24 records, or the router's 1 would turn up again.
    host::clear_groups();
    EXPECT_EQ(probing::cam::CurrentMachineProductKind(), 65535);
    machine(1, L"Bare", host::machine_mill, 1, std::nullopt);
    EXPECT_EQ(probing::cam::CurrentMachineProductKind(), 65535);
    host::add_group(L"Loose", 0, 2);
    host::set_active_group(2);  // no current machine group
    EXPECT_EQ(probing::cam::CurrentMachineProductKind(), 65535);
}

}  // namespace groups_test

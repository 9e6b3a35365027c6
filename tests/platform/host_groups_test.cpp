/*
 * Exercises the host's machine group tree and what hangs off it: parent and child lookups,
 * operation lists per group, the entity records a machine group stores, and the paths and settings
 * read through it. The fixture resets the host and builds the same two trees before each test, so
 * the tests share their group ids but no state. Data enters through the host:: calls and
 * operation_manager, and is read back through OpGroupsAPI, the entity list or the global path
 * functions. Path lookups climb from a group to its machine group, so they depend on the tree
 * having been built from the root down.
 */
#include <torvane/document.h>
#include <torvane/entities.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <gtest/gtest.h>

namespace host_groups_test {

using Hvn::OpMgr::OpGroupsAPI;

class HostGroups : public ::testing::Test {
protected:
    // The trees are mill 1 with roughing 2 and finishing 4, pockets 3 under roughing, and router
    // 10 with cutting 11. A parent must be added before its children, because add_group is given
    // the id the parent returned. The router sets only a name and a type, so its paths stay empty
    // and its machine number is left for the host to pick.
    void SetUp() override
    {
        host::reset();
        host::machine_group_config config;
        config.name = L"Mill";
        config.machine_number = 4;
        config.product_number = 1;
        config.post_file = L"/posts/mill.pst";
        config.description = L"Three axes";
        config.control_definition_path = L"/controls/mill.control";
        config.post_prefix = L"/posts/";
        config.nc_prefix = L"/nc/";
        config.nci_prefix = L"/nci/";
        config.tool_library = L"/tools/mill.tooldb";
        mill = host::add_machine_group(config, 1);
        roughing = host::add_group(L"Roughing", mill, 2);
        pockets = host::add_group(L"Pockets", roughing, 3);
        finishing = host::add_group(L"Finishing", mill, 4);
        host::machine_group_config second;
        second.name = L"Router";
        second.machine_type = host::machine_router;
        router = host::add_machine_group(second, 10);
        cutting = host::add_group(L"Cutting", router, 11);
    }
    void TearDown() override { host::reset(); }

    // Stores a zeroed operation in the group. Its id of 0 asks for a new one, which
    // operation_manager writes back into the record, so the id can be returned from there.
    static int store(int group)
    {
        operation record{};
        record.group_id = group;
        char ok = 0;
        operation_manager(&record, 2, nullptr, &ok);
        return record.op_id;
    }

    int mill = 0, roughing = 0, pockets = 0, finishing = 0, router = 0, cutting = 0;
};

TEST_F(HostGroups, TheTreeAnswersChildrenParentsRootsAndMachineGroups)
{
    // Only direct children are listed: pockets sits two levels below mill and is absent.
    EXPECT_EQ(OpGroupsAPI::GetChildGroupIds(mill, false), (std::vector<int>{roughing, finishing}));
    EXPECT_EQ(OpGroupsAPI::GetChildGroupIds(roughing, false), (std::vector<int>{pockets}));
    EXPECT_TRUE(OpGroupsAPI::GetChildGroupIds(pockets, false).empty());
    // Parents run from the nearest outwards, ending at the machine group.
    EXPECT_EQ(OpGroupsAPI::GetParentGroupIds(pockets, false), (std::vector<int>{roughing, mill}));
    EXPECT_TRUE(OpGroupsAPI::GetParentGroupIds(mill, false).empty());
    // A machine group is its own root, so mill and router map to themselves.
    for (const auto& [group, root] : std::vector<std::pair<int, int>>{
             {mill, mill}, {roughing, mill}, {pockets, mill}, {cutting, router}, {router, router}}) {
        ASSERT_NE(OpGroupsAPI::GetRootGroupPtr(group), nullptr) << group;
        EXPECT_EQ(OpGroupsAPI::GetRootGroupPtr(group)->id, root) << group;
    }
    EXPECT_EQ(OpGroupsAPI::GetRootGroupPtr(77), nullptr);
    const auto machines = OpGroupsAPI::GetMachineGroupPtrs(true);
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines[0]->id, mill);
    EXPECT_EQ(machines[1]->id, router);
    EXPECT_EQ(OpGroupsAPI::GetGroupPtr(77), nullptr);
    EXPECT_EQ(host::get_text(OpGroupsAPI::GetGroupPtr(pockets)->name), L"Pockets");
    EXPECT_EQ(OpGroupsAPI::GetActiveGroupPtr(false), nullptr);
    host::set_active_group(pockets);
    EXPECT_EQ(OpGroupsAPI::GetActiveGroupPtr(false), OpGroupsAPI::GetGroupPtr(pockets));
}

TEST_F(HostGroups, AGroupRecordHoldsItsIdAtZeroAndItsMachineNumberAt8032)
{
    const Hvn::OpMgr::OpGroup* group = OpGroupsAPI::GetGroupPtr(mill);
    EXPECT_EQ(host::get_field<std::int32_t>(group, 0), mill);
    EXPECT_EQ(host::get_field<std::int32_t>(group, 8032), 4);
    EXPECT_EQ(OpGroupsAPI::GetGroupPtr(router)->machine_number, 5);  // the next machine number
    // Both calls give 0 instead of an id: the first asks for an id already in use, the second
    // names a parent that does not exist.
    EXPECT_EQ(host::add_group(L"Taken", 0, mill), 0);
    EXPECT_EQ(host::add_group(L"Orphan", 55), 0);
}

TEST_F(HostGroups, OperationIdsOfAGroupIncludeItsSubGroupsInListOrder)
{
    const int a = store(pockets), b = store(mill), c = store(finishing), d = store(roughing), e = store(cutting);
    // Stores go after the last record of their group: pockets a, mill b, finishing c, roughing d, cutting e.
    EXPECT_EQ(OpGroupsAPI::GetOperationIdsFromGroup(mill, true), (std::vector<int>{a, b, c, d}));
    // The order is that of the operation list, not of the tree: a from the sub-group pockets
    // precedes d, which belongs to roughing itself.
    EXPECT_EQ(OpGroupsAPI::GetOperationIdsFromGroup(roughing, true), (std::vector<int>{a, d}));
    EXPECT_EQ(OpGroupsAPI::GetOperationIdsFromGroup(router, true), (std::vector<int>{e}));
    EXPECT_TRUE(OpGroupsAPI::GetOperationIdsFromGroup(77, true).empty());
}

TEST_F(HostGroups, MachineGroupsStoreTheirProductRecordJustBeforeTheirMachineRecord)
{
    std::vector<std::pair<int, int>> records;  // association, group id or product
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next) {
        const ent& e = entry->e;
        EXPECT_EQ(e.h.owner, 0);
        // Both kinds of record are read at byte offsets, which pins the layout as well as the
        // values. The mill's product record takes entity id 1 and its machine record id 2, hence
        // the test for id 2 when choosing between machine numbers 4 and 5.
        if (e.h.association == 24)
            records.emplace_back(24, host::get_field<std::uint16_t>(&e, 120));
        if (e.h.association == 22) {
            records.emplace_back(22, e.u.machine.group_id);
            EXPECT_EQ(host::get_field<std::int32_t>(&e, 6872), e.h.id == 2 ? 4 : 5);
        }
    }
    // The router was given no product number, and only its machine record is found.
    EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{24, 1}, {22, mill}, {22, router}}));
    // The list head is the product record, so the mill's machine record is the one after it.
    const DB_LIST_ENT* mill_record = Hvn::Globals::Database::DbStart()->next;
    EXPECT_EQ(host::get_text(mill_record->e.u.machine.description), L"Three axes");
    EXPECT_EQ(host::get_text(mill_record->e.u.machine.control_definition), L"/controls/mill.control");

    // Clearing the groups must take their entity records along, or the list would still describe
    // machines that are gone.
    host::clear_groups();
    EXPECT_TRUE(OpGroupsAPI::IsEmpty());
    EXPECT_EQ(Hvn::Globals::Database::DbStart(), nullptr);
}

TEST_F(HostGroups, PathsComeFromTheGroupsMachineGroupOrTheCurrentOne)
{
    const auto* pocket_group = OpGroupsAPI::GetGroupPtr(pockets);
    const auto* router_group = OpGroupsAPI::GetGroupPtr(router);
    EXPECT_EQ(PostProcFile(), L"/posts/mill.pst");  // no active group: the first machine group
    EXPECT_EQ(PostProcPrefix(pocket_group), L"/posts/");
    EXPECT_EQ(NCIPrefix(pocket_group), L"/nci/");
    EXPECT_EQ(ToolLibrary(pocket_group), L"/tools/mill.tooldb");
    EXPECT_EQ(ToolLibrary(router_group), L"");
    // Calls without a group now resolve through cutting to the router, whose prefix is empty,
    // while a group passed explicitly still wins over the active one.
    host::set_active_group(cutting);
    EXPECT_EQ(PostProcPrefix(), L"");
    EXPECT_TRUE(CurMachineIsOfType(host::machine_router));
    EXPECT_EQ(NCIPrefix(pocket_group), L"/nci/");

    const int id = store(pockets);
    host::set_nc_file_name(id, L"bracket");
    wchar_t folder[nc_file_buffer_length] = L"x", name[nc_file_buffer_length] = L"x";
    EXPECT_TRUE(NCFile(id, folder, name));
    EXPECT_EQ(std::wstring(folder), L"/nc/");
    EXPECT_EQ(std::wstring(name), L"bracket");
    // A failed lookup empties the name buffer, so the name of the earlier call cannot be mistaken
    // for an answer.
    EXPECT_FALSE(NCFile(id + 1, folder, name));
    EXPECT_EQ(std::wstring(name), L"");
}

TEST_F(HostGroups, TheUserFolderAndTheUnitsAreDocumentSettings)
{
    wchar_t buffer[256] = L"untouched";
    // While no user folder is set the call returns 0 and leaves the caller's buffer alone.
    EXPECT_EQ(getStringFromRegistry(L"UserDir", 256, buffer), 0);
    EXPECT_EQ(std::wstring(buffer), L"untouched");
    EXPECT_TRUE(IsMetric());
    host::settings().user_folder = L"/home/user/Torvane/";
    host::settings().metric = false;
    EXPECT_EQ(getStringFromRegistry(L"UserDir", 256, buffer), 1);
    EXPECT_EQ(std::wstring(buffer), L"/home/user/Torvane/");
    // The length counts the terminator: 6 leaves room for the five characters of "/home", and the
    // cut text still counts as found.
    EXPECT_EQ(getStringFromRegistry(L"UserDir", 6, buffer), 1);
    EXPECT_EQ(std::wstring(buffer), L"/home");
    EXPECT_EQ(getStringFromRegistry(L"Other", 256, buffer), 0);
    EXPECT_FALSE(IsMetric());
}

}  // namespace host_groups_test

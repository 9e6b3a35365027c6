/*
 * Exercises the simulated host's document, ribbon and posting state from the outside, through the
 * calls a plug-in makes, with the host namespace used to set up and read back. Machine queries
 * start from the active group, so the tests build groups first, pick one as active, and then ask
 * for its type and post file. The state is global, which is why the fixture resets it on both
 * sides of a test; the last test dirties that state and checks that one reset empties it.
 */
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/operation.h>
#include <torvane/ribbon.h>

#include <gtest/gtest.h>

namespace host_standin_test {

class HostStandIn : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }

    // Returns the new group's id. The groups made here share one name, so a test tells them apart
    // by id, type or post file.
    static int machine(int type, const std::wstring& post)
    {
        host::machine_group_config config;
        config.name = L"Machine Group";
        config.machine_type = type;
        config.post_file = post;
        return host::add_machine_group(config);
    }
};

TEST_F(HostStandIn, RibbonRecordsEveryTextInOrder) {
    EXPECT_TRUE(InsertThirdPartyRibbonTabs(L"<a />"));
    EXPECT_TRUE(InsertThirdPartyRibbonTabs(L"<b>\u00e9</b>"));
    EXPECT_EQ(host::ribbon_insertions(), (std::vector<std::wstring>{L"<a />", L"<b>\u00e9</b>"}));
    host::clear_ribbon_insertions();
    EXPECT_TRUE(host::ribbon_insertions().empty());
}

TEST_F(HostStandIn, QueriesFollowTheCurrentGroup) {
    EXPECT_TRUE(Hvn::OpMgr::OpGroupsAPI::IsEmpty());
    EXPECT_FALSE(CurMachineIsOfType(host::machine_mill));
    EXPECT_EQ(PostProcFile(), L"");

    machine(host::machine_mill, L"/posts/mill.pst");
    const int lathe = machine(host::machine_lathe, L"/posts/lathe.pst");
    const int toolpaths = host::add_group(L"Toolpath Group", lathe);
    // The active group is a toolpath group with no machine of its own, so the queries must climb
    // to its parent, the lathe group.
    host::set_active_group(toolpaths);
    EXPECT_FALSE(Hvn::OpMgr::OpGroupsAPI::IsEmpty());
    EXPECT_TRUE(CurMachineIsOfType(host::machine_lathe));
    EXPECT_FALSE(CurMachineIsOfType(host::machine_mill));
    EXPECT_FALSE(CurMachineIsOfType(host::machine_router));
    EXPECT_EQ(PostProcFile(), L"/posts/lathe.pst");

    host::set_active_group(0);  // no active group: the first machine group
    EXPECT_TRUE(CurMachineIsOfType(host::machine_mill));
    EXPECT_EQ(PostProcFile(), L"/posts/mill.pst");
    host::set_active_group(99);  // an unknown group is no active group
    EXPECT_EQ(PostProcFile(), L"/posts/mill.pst");
}

TEST_F(HostStandIn, ResetClearsTheDocumentRibbonAndPostingGlobals) {
    host::set_active_group(machine(1, L"p"));
    operation record{};
    char ok = 0;
    operation_manager(&record, 2, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    InsertThirdPartyRibbonTabs(L"x");
    post_mode = 1;
    post_args[2][0] = L'M';
    cur_op.op_id = 42;
    // Writes the last element of the reserved block, so a reset that cleared just the named fields
    // of cur_op would fail the test.
    cur_op.reserved_10180[sizeof cur_op.reserved_10180 - 1] = 7;

    host::reset();
    EXPECT_TRUE(Hvn::OpMgr::OpGroupsAPI::IsEmpty());
    EXPECT_EQ(host::active_group_id(), 0);
    EXPECT_EQ(Hvn::Globals::Database::MainOpMgr().GetMainOpList().GetSize(), 0);
    EXPECT_TRUE(host::ribbon_insertions().empty());
    EXPECT_EQ(post_mode, 0);
    EXPECT_EQ(post_args[2][0], L'\0');
    EXPECT_EQ(cur_op.op_id, 0);
    EXPECT_EQ(cur_op.reserved_10180[sizeof cur_op.reserved_10180 - 1], 0);
}

}  // namespace host_standin_test

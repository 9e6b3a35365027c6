#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/operation.h>
#include <torvane/ribbon.h>

#include <gtest/gtest.h>

namespace {

class HostStandIn : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }

    static host::machine_group group(int id, int type, std::wstring post) {
        host::machine_group g;
        g.id = id;
        g.name = L"Machine Group-" + std::to_wstring(id);
        g.machine_type = type;
        g.post_file_path = std::move(post);
        return g;
    }
};

TEST_F(HostStandIn, RibbonRecordsEveryTextInOrder) {
    EXPECT_TRUE(InsertThirdPartyRibbonTabs(L"<a />"));
    EXPECT_TRUE(InsertThirdPartyRibbonTabs(L"<b>\u00e9</b>"));
    EXPECT_EQ(host::ribbon_insertions(), (std::vector<std::wstring>{L"<a />", L"<b>\u00e9</b>"}));
    host::clear_ribbon_insertions();
    EXPECT_TRUE(host::ribbon_insertions().empty());
}

TEST_F(HostStandIn, CurrentMachineGroupIsActiveElseFirstElseNone) {
    struct Case {
        std::vector<host::machine_group> groups;
        std::optional<std::size_t> active;
        int expected_id;  // 0: none
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt, 0},
        {{}, 0, 0},
        {{group(1, 1, L"a"), group(2, 2, L"b")}, std::nullopt, 1},
        {{group(1, 1, L"a"), group(2, 2, L"b")}, 1, 2},
        {{group(1, 1, L"a"), group(2, 2, L"b")}, 0, 1},
        {{group(1, 1, L"a"), group(2, 2, L"b")}, 5, 1},
    };
    for (const auto& c : cases) {
        host::set_machine_groups(c.groups, c.active);
        const host::machine_group* current = host::current_machine_group();
        SCOPED_TRACE(testing::Message() << "groups " << c.groups.size() << ", active "
                                        << (c.active ? int(*c.active) : -1));
        if (c.expected_id == 0) {
            EXPECT_EQ(current, nullptr);
        } else {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->id, c.expected_id);
        }
    }
}

TEST_F(HostStandIn, QueriesFollowTheCurrentGroup) {
    EXPECT_TRUE(Hvn::OpMgr::OpGroupsAPI::IsEmpty());
    EXPECT_FALSE(CurMachineIsOfType(host::machine_mill));
    EXPECT_EQ(PostProcFile(), L"");

    host::set_machine_groups({group(1, host::machine_mill, L"/posts/mill.pst"),
                              group(2, host::machine_lathe, L"/posts/lathe.pst")},
                             1);
    EXPECT_FALSE(Hvn::OpMgr::OpGroupsAPI::IsEmpty());
    EXPECT_TRUE(CurMachineIsOfType(host::machine_lathe));
    EXPECT_FALSE(CurMachineIsOfType(host::machine_mill));
    EXPECT_FALSE(CurMachineIsOfType(host::machine_router));
    EXPECT_EQ(PostProcFile(), L"/posts/lathe.pst");

    host::set_machine_groups(host::machine_groups());  // no active group: the first one
    EXPECT_TRUE(CurMachineIsOfType(host::machine_mill));
    EXPECT_EQ(PostProcFile(), L"/posts/mill.pst");
}

TEST_F(HostStandIn, ResetClearsGroupsRibbonAndPostingGlobals) {
    host::set_machine_groups({group(1, 1, L"p")}, 0);
    InsertThirdPartyRibbonTabs(L"x");
    post_mode = 1;
    post_args[2][0] = L'M';
    cur_op.op_id = 42;
    cur_op.rest[sizeof cur_op.rest - 1] = 7;

    host::reset();
    EXPECT_TRUE(host::machine_groups().empty());
    EXPECT_FALSE(host::active_machine_group());
    EXPECT_TRUE(host::ribbon_insertions().empty());
    EXPECT_EQ(post_mode, 0);
    EXPECT_EQ(post_args[2][0], L'\0');
    EXPECT_EQ(cur_op.op_id, 0);
    EXPECT_EQ(cur_op.rest[sizeof cur_op.rest - 1], 0);
}

}  // namespace

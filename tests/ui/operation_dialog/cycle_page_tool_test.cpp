// The Cycle page's tool list: a click on a probe stores it in the current cycle once.
#include "cycle_page_fixture.h"

namespace cycle_page_tool_test {

TEST_F(CyclePageTest, AClickedProbeIsStoredInTheCycleAndTheSameProbeAgainChangesNothing)
{
    const auto cycle = add_page_cycle();
    cycle->tool_list_expanded = true;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        ASSERT_TRUE(shown(page.tool_list));
        ASSERT_GE(page.tool_list.GetItemCount(), 2);
        drv::select_row(page.tool_list, 1);
        drv::pump();
        const int stored = cycle->count(L"on_tool_list_tool_selected");
        EXPECT_EQ(stored, 1);
        EXPECT_EQ(cycle->tool_list_tool.id, page.tool_list.tools[1].id);
        EXPECT_EQ(operation->get_tool().id, page.tool_list.tools[1].id);

        drv::select_row(page.tool_list, 1);
        drv::pump();
        EXPECT_EQ(cycle->count(L"on_tool_list_tool_selected"), stored) << "already the cycle's tool";

        drv::select_row(page.tool_list, 0);
        drv::pump();
        EXPECT_EQ(cycle->count(L"on_tool_list_tool_selected"), stored + 1);
        EXPECT_EQ(cycle->tool_list_tool.id, page.tool_list.tools[0].id);
    }});
}

}  // namespace cycle_page_tool_test

// The builder's layout at 96 dpi in a narrow and a wide function panel, and the wheel.
#include "builder_fixture.h"

namespace builder_layout_test {

using BuilderLayoutTest = BuilderTest;

// Reads a bar's whole state. GetScrollInfo fills only the members that fMask asks for and needs
// cbSize to know the structure, so both are set before the call.
SCROLLINFO builder_layout_bar_info(CScrollBar& bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    bar.GetScrollInfo(&info, SIF_ALL);
    return info;
}

// Gives the window's place in its parent's client coordinates, so the expected numbers do not
// depend on where the panel lies on the screen. The window must have a parent.
CRect builder_layout_rect_in_parent(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

TEST_F(BuilderLayoutTest, ANarrowPanelShowsTheHorizontalBarAndWideningPullsItsPositionBack)
{
    // The width is set before the builder opens, so its first layout is already the narrow one.
    host::ui::set_function_panel_size(250, 700);
    EXPECT_FALSE(run_builder(
        {[] { create(L"Layout Probe"); },
         [] {
             CustomCycleBuilderPanel& builder = panel();
             TabDialog& shown_page = page();
             // 250 wide: the page area is 250 - 1 - 14 - 13 = 222, the content 300.
             EXPECT_EQ(CRect(builder_layout_rect_in_parent(builder.tabs)), CRect(1, 34, 236, 686));
             EXPECT_EQ(CRect(builder_layout_rect_in_parent(shown_page)), CRect(7, 60, 229, 700 - 34 - 14 - 32 + 60));
             EXPECT_EQ(CRect(builder_layout_rect_in_parent(builder.help_button)), CRect(201, 0, 235, 34));
             EXPECT_EQ(shown_page.content_width, 300);
             EXPECT_TRUE(builder.horizontal_bar.IsWindowVisible());
             EXPECT_TRUE(builder.vertical_bar.IsWindowVisible()) << "the control's rows reach below";
             EXPECT_EQ(CRect(builder_layout_rect_in_parent(builder.horizontal_bar)), CRect(1, 684, 234, 700));
             const SCROLLINFO wide = builder_layout_bar_info(builder.horizontal_bar);
             EXPECT_EQ(wide.nMax, 233);
             // The content overhangs the page area by 300 - 222 = 78. The range of 233 less a page
             // of 155 leaves 78 as the furthest position, which the next scroll goes to.
             EXPECT_EQ(wide.nPage, 233u - 78u);
             drv::scroll(builder.horizontal_bar, SB_THUMBPOSITION, 78);
             EXPECT_EQ(shown_page.horizontal_scroll, 78);

             host::ui::set_function_panel_size(600, 700);
             drv::pump();
             // At 600 wide the page area is 600 - 28 = 572, more than the 300 the content needs,
             // so nothing is left to scroll and the old 78 must go.
             EXPECT_EQ(shown_page.horizontal_scroll, 0) << "pulled back to the new maximum";
             EXPECT_FALSE(builder.horizontal_bar.IsWindowVisible());
             EXPECT_EQ(shown_page.content_width, 572);

             // The wheel over an edit leaves the page where it is.
             const int before = shown_page.vertical_scroll;
             drv::wheel(field(L"Macro Call"), -120);
             EXPECT_EQ(shown_page.vertical_scroll, before);
             // Starting at 40 rather than a multiple of 50 makes the last wheel step below aim at
             // -10, which has to stop at 0.
             drv::scroll(builder.vertical_bar, SB_THUMBPOSITION, 40);
             EXPECT_EQ(shown_page.vertical_scroll, 40);
             EXPECT_EQ(builder.vertical_bar.GetScrollPos(), 40);
             // Over the page's left margin, where no control lies: 50 a notch, down for a turn
             // towards the user, never above the range's start.
             POINT margin{3, 100};
             ::ClientToScreen(shown_page.m_hWnd, &margin);
             std::vector<int> positions;
             // The sign of the turn decides, not its size: -1 moves the page from 90 to 140, as
             // far as a full -120 does.
             for (int delta : {-120, -1, 120, 120, 120}) {
                 ui::wheel(margin, delta);
                 ui::pump();
                 positions.push_back(shown_page.vertical_scroll);
             }
             EXPECT_EQ(positions, (std::vector<int>{90, 140, 90, 40, 0}));
             EXPECT_EQ(builder.vertical_bar.GetScrollPos(), 0);
             drv::click(builder.cancel_button);
         }}));
}

}  // namespace builder_layout_test

// The host's current graphics view.
#include "ui_fixture.h"

#include <torvane/function_panel.h>
#include <torvane/event.h>
#include <torvane/graphics_view.h>

namespace ui_graphics_view_test {

class GraphicsViewTest : public UiTest {
protected:
    // The view's rectangle and the "no current view" switch belong to the host, not to the
    // fixture, and would otherwise carry over into the next test.
    void TearDown() override
    {
        host::ui::reset();
        UiTest::TearDown();
    }
};

TEST_F(GraphicsViewTest, TheCurrentViewIsTheGraphicsWindowInScreenPixels)
{
    host::ui::set_graphics_rect({300, 20, 1100, 620});
    GraphicsView* view = get_CurrentGraphicsView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSafeHwnd(), host::ui::graphics_view()->GetSafeHwnd());
    // The graphics rectangle is relative to the main window's client area, while GetWindowRect
    // answers in screen pixels; the client origin on the screen bridges the two.
    POINT origin{0, 0};
    ::ClientToScreen(host::ui::main_window()->GetSafeHwnd(), &origin);
    RECT rect{};
    view->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, origin.x + 300);
    EXPECT_EQ(rect.top, origin.y + 20);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 600);
    // Only bounds are checked, since a frame may make the client area smaller than the 800 x 600
    // window.
    const SIZE client = view->GetClientSize();
    EXPECT_GT(client.cx, 0);
    EXPECT_LE(client.cx, 800);
    EXPECT_LE(client.cy, 600);
    HDC dc = view->GetDC();
    EXPECT_NE(dc, nullptr);
    ::ReleaseDC(view->GetSafeHwnd(), dc);
}

TEST_F(GraphicsViewTest, TheHostCanHaveNoCurrentViewUntilReset)
{
    host::ui::set_no_current_view(true);
    EXPECT_EQ(get_CurrentGraphicsView(), nullptr);
    host::ui::reset();
    EXPECT_NE(get_CurrentGraphicsView(), nullptr);
}

TEST_F(GraphicsViewTest, TheLinearViewMappingTakesViewPixelsAboutTheWorkCentre)
{
    host::ui::set_graphics_rect({300, 20, 1100, 620});  // 800 x 600
    // Starts at -1 so that the zeros below prove the call wrote both values.
    double centre[2] = {-1, -1};
    get_wk_center(centre);
    EXPECT_EQ(centre[0], 0.0);
    EXPECT_EQ(centre[1], 0.0);
    // The 7s serve as a mark: a mapping that fails must leave the output point as it was.
    P3D uu{}, world{7, 7, 7};
    // Off: the point itself, and no mapping without a scripted cursor move there.
    scrn_to_uu(P3D{500, 100, 0}, uu);
    EXPECT_EQ(uu.x, 500.0);
    EXPECT_FALSE(map_cursor_to_3d(uu, -1, 2.0, false, world));
    EXPECT_EQ(world.x, 7.0);

    host::events::set_work_center(10, -20);
    host::events::set_view_mapping(0.25);
    get_wk_center(centre);
    EXPECT_EQ(centre[0], 10.0);
    EXPECT_EQ(centre[1], -20.0);
    scrn_to_uu(P3D{500, 100, 0}, uu);
    // The middle of the 800 x 600 view is pixel (400, 300), so x = 10 + 100 * 0.25 = 35 and y =
    // -20 - 200 * 0.25 = -70. Here y grows with the pixel row.
    EXPECT_DOUBLE_EQ(uu.x, 10 + (500 - 400) * 0.25);
    EXPECT_DOUBLE_EQ(uu.y, -20 + (100 - 300) * 0.25);
    ASSERT_TRUE(map_cursor_to_3d(uu, -1, 2.0, false, world));
    EXPECT_EQ(world.x, uu.x);
    EXPECT_EQ(world.y, uu.y);
    // The height comes from the 2.0 passed in, not from the z of the view point, which is 0.
    EXPECT_EQ(world.z, 2.0);
    // The scripted failure wins even while a mapping is set.
    host::events::set_mapping_fails(true);
    EXPECT_FALSE(map_cursor_to_3d(uu, -1, 2.0, false, world));

    host::events::reset();
    get_wk_center(centre);
    EXPECT_EQ(centre[0], 0.0);
    scrn_to_uu(P3D{500, 100, 0}, uu);
    EXPECT_EQ(uu.x, 500.0) << "reset turns the mapping off";
}

}  // namespace ui_graphics_view_test

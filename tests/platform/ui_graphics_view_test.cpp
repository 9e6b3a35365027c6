// The host's current graphics view.
#include "ui_fixture.h"

#include <torvane/function_panel.h>
#include <torvane/graphics_view.h>

namespace ui_graphics_view_test {

class GraphicsViewTest : public UiTest {
protected:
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
    POINT origin{0, 0};
    ::ClientToScreen(host::ui::main_window()->GetSafeHwnd(), &origin);
    RECT rect{};
    view->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, origin.x + 300);
    EXPECT_EQ(rect.top, origin.y + 20);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 600);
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

}  // namespace ui_graphics_view_test

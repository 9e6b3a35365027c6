#include "../toolkit_fixture.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/hover_tooltip.h"
#include "ui/toolkit/image_tool_tip.h"
#include "ui/toolkit/rich_tooltip.h"

#include <json/value.h>
#include <win32_standin.h>

#include <string>

namespace popup_test {

class PopupPlacementTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ui::set_monitors({RECT{0, 0, 1920, 1080}, RECT{1920, 0, 3840, 1080}});
    }
    // One bold run with a line feed: one line of text, 12 + 2 pixels high.
    static RichTooltip one_line() {
        RichTooltip tooltip;
        tooltip.SetText(make_tooltip_json(L"OK", true), 0, false);
        return tooltip;
    }
    static CRect placed() {
        CRect rect;
        probing_app()->info_popup->GetWindowRect(&rect);
        return rect;
    }
    static CRect child_rect(CWnd& child) {
        CRect rect;
        child.GetWindowRect(&rect);
        probing_app()->info_popup->ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(PopupPlacementTest, SideFollowsTheMonitorOfTheParentCentre) {
    struct side_case {
        RECT parent;
        bool right;
    };
    const side_case cases[] = {
        {{100, 100, 300, 300}, true},      // left half of the first monitor
        {{1500, 100, 1700, 300}, false},   // right half of the first
        {{2000, 100, 2200, 300}, true},    // left half of the second: the last monitor holding it
        {{3500, 100, 3700, 300}, false},
        {{900, 100, 1100, 300}, false},    // centre 1000, right of the first's middle 960
        {{1820, 100, 2020, 300}, true},    // centre 1920 lies on the border: strictly in none
        {{5000, 100, 5200, 300}, true},    // outside every monitor
        {{100, 1000, 300, 1160}, true},    // centre y 1080 on the bottom edge: strictly in none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent.left);
        EXPECT_EQ(popup_on_right(c.parent), c.right);
    }
}

TEST_F(PopupPlacementTest, LeftSideIsParentLeftMinusWidthMinusGap) {
    RichTooltip tooltip = one_line();
    probing_app()->show_info_popup(tooltip, 1500, 1700, 100, 100, false, false);
    ASSERT_TRUE(probing_app()->info_popup);
    EXPECT_EQ(placed(), CRect(1500 - 500 - 100, 100, 1500 - 100, 114));
}

// The popup is moved up to desktop bottom - 3 × gap - height - 100 once top + height + gap
// would pass desktop bottom - 100; the desktop is the first monitor.
TEST_F(PopupPlacementTest, BottomRule) {
    struct bottom_case {
        int top;
        int expected_top;
    };
    const bottom_case cases[] = {
        {866, 866},                      // 866 + 14 + 100 = 980: not past 1080 - 100
        {867, 1080 - 300 - 14 - 100},    // one pixel lower: moved up to 666
        {1000, 666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        RichTooltip tooltip = one_line();
        probing_app()->show_info_popup(tooltip, 100, 300, c.top, 100, true, false);
        ASSERT_TRUE(probing_app()->info_popup);
        EXPECT_EQ(placed(), CRect(400, c.expected_top, 900, c.expected_top + 14));
        probing_app()->close_info_popup();
    }
    // The cycle pop-up: gap 10 and the alternative (lower) top.
    RichTooltip tooltip = one_line();
    probing_app()->show_cycle_info_popup(tooltip, 100, 300, 50, 400);
    EXPECT_EQ(placed(), CRect(300 + 10, 400, 810, 414));
}

TEST_F(PopupPlacementTest, PictureSetsWidthAndTextTop) {
    static const std::string bytes = png_bytes(300, 200);
    const win32::resource_blob blob{L"PNG", L"TEST_PICTURE", 0, bytes.data(), bytes.size()};
    win32::register_resources(module, &blob, 1);

    RichTooltip tooltip;
    tooltip.LoadItemImage(L"NO_SUCH_PICTURE", 0);
    EXPECT_TRUE(tooltip.pictures.empty());
    tooltip.LoadItemImage(L"TEST_PICTURE", 0);
    ASSERT_EQ(tooltip.pictures.count(0), 1u);
    EXPECT_EQ(tooltip.pictures[0].width, 300);
    EXPECT_EQ(tooltip.pictures[0].height, 200);
    EXPECT_EQ(AfxGetResourceHandle(), module);

    // The picture alone: the popup is the picture.
    probing_app()->show_info_popup(tooltip, 100, 300, 50, 100, true, false);
    ASSERT_TRUE(probing_app()->info_popup);
    ImageToolTip& popup = *probing_app()->info_popup;
    EXPECT_EQ(placed(), CRect(400, 50, 700, 250));
    EXPECT_EQ(child_rect(popup.picture_static), CRect(0, 0, 300, 200));
    EXPECT_EQ(child_rect(popup.text).Size(), CSize(0, 0));
    EXPECT_EQ(reinterpret_cast<HBITMAP>(popup.picture_static.SendMessage(STM_GETIMAGE, IMAGE_BITMAP)),
              tooltip.pictures[0].bitmap);
    probing_app()->close_info_popup();

    // With text: 300 wide, the text 200 pixels down.
    tooltip.SetText(make_tooltip_json(L"OK", true), 0, false);
    probing_app()->show_info_popup(tooltip, 100, 300, 50, 100, true, false);
    EXPECT_EQ(placed(), CRect(400, 50, 700, 264));
    EXPECT_EQ(child_rect(probing_app()->info_popup->text), CRect(10, 200, 290, 214));
}

TEST_F(PopupPlacementTest, HidingSizesToZeroAndKeepsTheWindowShown) {
    RichTooltip tooltip = one_line();
    probing_app()->show_info_popup(tooltip, 100, 300, 50, 100, true, false);
    ImageToolTip& popup = *probing_app()->info_popup;
    popup.Show(0, 0, 0, 0, 0, false, false, false);
    EXPECT_FALSE(popup.shown);
    EXPECT_TRUE(popup.IsWindowVisible());
    EXPECT_EQ(placed(), CRect(0, 0, 0, 0));
}

}  // namespace popup_test

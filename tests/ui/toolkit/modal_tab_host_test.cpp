// The small pop-up tab hosts: a page reloaded before it is shown, the buttons and the paged area
// placed at 96 dpi, the bars and the wheel moving the page, the button commands.
#include "../toolkit_fixture.h"
#include "../window_places.h"

#include "ui/toolkit/modal_tab_host.h"

#include <ui_driver.h>

namespace modal_tab_host_test {

namespace drv = ui::driver;

// A host on the custom output modal's template (600 × 400 units, 1272, 3516 and 3517) with one
// test page; it logs its commands.
class TestHost : public ModalTabHost {
public:
    TestHost() : ModalTabHost(5003) {}
    BOOL OnInitDialog() override
    {
        // The base class sets up the dialog's controls first, and the page is in the list before
        // CreateHost() builds the host around it.
        CDialog::OnInitDialog();
        auto page = std::make_unique<TestPage>();
        page->title = L"Param";
        pages.push_back(std::move(page));
        CreateHost();
        return TRUE;
    }
    // These handlers log without calling CDialog, whose OnOK and OnCancel would end the dialog.
    // The host thus survives a click on each of its buttons.
    void OnOK() override { event_log().push_back("host ok"); }
    void OnCancel() override { event_log().push_back("host cancel"); }
    void OnHelp() override { event_log().push_back("host help"); }
    // Valid once OnInitDialog has run; before that the list is empty. The cast holds because a
    // TestPage is what is put there.
    TestPage& page() const { return static_cast<TestPage&>(*pages.front()); }
};

class ModalTabHostTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since its page is the host's parent. TearDown runs the
        // other way round, so the host is gone before its parent.
        ToolkitTest::SetUp();
        ASSERT_TRUE(host.Create(5003, &page));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        ToolkitTest::TearDown();
    }
    TestHost host;
};

TEST_F(ModalTabHostTest, ThePageIsReloadedBeforeItShowsAndTheAreaIsPlacedBelowTheButtons)
{
    take_log();
    host.page().content_width = 200;
    host.page().content_height = 100;
    // Logs whether the page can be seen at the moment the refresh reaches it, which is how the
    // order of reloading and showing is observed.
    host.page().command_hook = [&](WPARAM code, LPARAM) {
        if (code == toolkit::code_refresh_all)
            event_log().push_back(host.page().IsWindowVisible() ? "shown" : "hidden");
    };
    // Without hiding it first, the page would already be visible and the log would say "shown"
    // whatever the order.
    host.page().ShowWindow(SW_HIDE);
    host.ShowSelectedPage();
    EXPECT_EQ(take_log(), (std::vector<std::string>{"32941 -1", "hidden"}));
    EXPECT_TRUE(host.page().IsWindowVisible());

    resize_client(host, 700, 500);
    EXPECT_EQ(placed(host.ok_button), (std::vector<int>{0, 0, 34, 34}));
    EXPECT_EQ(placed(host.cancel_button), (std::vector<int>{38, 0, 34, 34}));
    EXPECT_EQ(placed(host.help_button), (std::vector<int>{700 - 15 - 34, 0, 34, 34}));
    EXPECT_EQ(placed(host.tabs), (std::vector<int>{1, 34, 700 - 14 - 1, 500 - 14 - 34}));
    // At 700 × 500 the page gets 672 × 420, so the content of 200 × 100 fits both ways and neither
    // bar is needed.
    EXPECT_EQ(placed(host.page()), (std::vector<int>{7, 60, 700 - 14 - 13 - 1, 500 - 14 - 32 - 34}));
    EXPECT_EQ(placed(host.horizontal_bar), (std::vector<int>{1, 500 - 16, 700 - 17, 16}));
    EXPECT_EQ(placed(host.vertical_bar), (std::vector<int>{700 - 16, 54, 16, 500 - 20 - 34 - 14}));
    EXPECT_FALSE(host.horizontal_bar.IsWindowVisible()) << "content that fits hides the bars";
    EXPECT_FALSE(host.vertical_bar.IsWindowVisible());

    drv::click(host.ok_button);
    drv::click(host.cancel_button);
    drv::click(host.help_button);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"host ok", "host cancel", "host help"}));
}

TEST_F(ModalTabHostTest, TheBarsAndTheWheelMoveTheTallPageWithinItsRange)
{
    resize_client(host, 700, 500);
    host.page().content_width = 600;
    host.page().content_height = 1000;  // visible 420: 580 to scroll
    // The new content size takes effect with this call. The width of 600 fits into 672, so just
    // the vertical bar appears.
    host.LayoutControls();
    ASSERT_TRUE(host.vertical_bar.IsWindowVisible());
    EXPECT_FALSE(host.horizontal_bar.IsWindowVisible());
    const POINT inside = at(host.page(), 300, 200);
    // Each notch moves the page by 50, so three give 150. The delta travels in the high word as 16
    // bits and is read back as signed, hence the cast of the negative value.
    for (int notch = 0; notch < 3; ++notch)
        EXPECT_TRUE(host.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                                     MAKELPARAM(inside.x, inside.y)));
    EXPECT_EQ(host.page().vertical_scroll, 150);
    EXPECT_EQ(host.vertical_bar.GetScrollPos(), 150);
    host.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(host.page().vertical_scroll, 100);
    // Twenty notches from 100 would reach 1100; the position stops at 1000 - 420 = 580.
    for (int notch = 0; notch < 20; ++notch)
        host.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(host.page().vertical_scroll, 580) << "the wheel stops at the last full page";

    drv::scroll(host.vertical_bar, SB_THUMBTRACK, 200);
    EXPECT_EQ(host.page().vertical_scroll, 200);
    // An arrow click on the bar moves by 20, less than a wheel notch.
    drv::scroll(host.vertical_bar, SB_LINEDOWN);
    EXPECT_EQ(host.page().vertical_scroll, 220);

    // Enlarged, the page scrolls back to its last full page; once the content fits, to its
    // origin, and the bar hides.
    drv::scroll(host.vertical_bar, SB_THUMBTRACK, 580);
    resize_client(host, 700, 800);  // visible 720: 280 to scroll
    EXPECT_EQ(host.page().vertical_scroll, 280);
    EXPECT_EQ(host.vertical_bar.GetScrollPos(), 280);
    // Content of 300 is lower than the visible 720, so nothing is left to scroll.
    host.page().content_height = 300;
    host.LayoutControls();
    EXPECT_EQ(host.page().vertical_scroll, 0);
    EXPECT_FALSE(host.vertical_bar.IsWindowVisible());
}

}  // namespace modal_tab_host_test

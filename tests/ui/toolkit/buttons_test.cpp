#include "../toolkit_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/image_tool_tip.h"
#include "ui/toolkit/slider_dragging_ctrl.h"

#include <json/value.h>
#include <ui_driver.h>
#include <win32_gdi_standin.h>
#include <win32_standin.h>

#include <functional>
#include <memory>

namespace buttons_test {

namespace drive = ui::driver;

constexpr UINT click_message = WM_APP + 7;

// A child window of the page that logs the clicks of its buttons and their own messages.
class ClickLog : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
        if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) event_log().push_back("BN_CLICKED");
        if (message == click_message || message == WM_PAGE_COMMAND || message == toolkit::WM_EXPAND_MENU)
            event_log().push_back(std::to_string(message) + " " + std::to_string(wparam) + " " +
                                  std::to_string(lparam));
        return CWnd::WindowProc(message, wparam, lparam);
    }
};

class ButtonOrderTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        log.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, 0, 0, 120, 60, page.m_hWnd, nullptr);
    }
    void TearDown() override {
        log.DestroyWindow();
        ToolkitTest::TearDown();
    }
    ClickLog log;
};

TEST_F(ButtonOrderTest, EachButtonClassOrdersItsMessageAgainstBnClicked) {
    const std::string own = std::to_string(click_message) + " 5 6";
    struct button_case {
        const char* name;
        std::function<std::unique_ptr<CWnd>(CWnd*)> make;
        std::vector<std::string> expected;
    };
    const button_case cases[] = {
        {"push button",
         [](CWnd* parent) {
             auto b = std::make_unique<CustomButtonCtrl>();
             EXPECT_TRUE(b->CreateControl(L"OK", parent, click_message, 5));
             b->notify_lparam = 6;
             return std::unique_ptr<CWnd>(std::move(b));
         },
         {"BN_CLICKED", own}},
        {"check box",
         [](CWnd* parent) {
             auto b = std::make_unique<CheckButtonCtrl>();
             b->value = 4;
             EXPECT_TRUE(b->CreateControl(L"OK", parent));
             return std::unique_ptr<CWnd>(std::move(b));
         },
         {"BN_CLICKED", "32919 32922 4"}},
        {"icon button",
         [](CWnd* parent) {
             auto b = std::make_unique<CustomIconMessageButton>(click_message, 5, 6);
             EXPECT_TRUE(CustomIconMessageButton::CreateIconButton(*b, 3563, true, parent));
             return std::unique_ptr<CWnd>(std::move(b));
         },
         {own, "BN_CLICKED"}},
        {"expand button",
         [](CWnd* parent) {
             auto b = std::make_unique<ExpandMenuButton>();
             EXPECT_TRUE(b->CreateControl(Json::Value(Json::arrayValue), parent));
             b->value = 3;
             return std::unique_ptr<CWnd>(std::move(b));
         },
         {"BN_CLICKED", "32989 3 1"}},
        {"colour swatch",
         [](CWnd* parent) {
             auto b = std::make_unique<CustomColoredMessageButton>();
             EXPECT_TRUE(b->CreateControl(0x0000FF, parent, 700));
             b->notify_message = click_message;
             b->notify_wparam = 5;
             b->notify_lparam = 6;
             return std::unique_ptr<CWnd>(std::move(b));
         },
         {"BN_CLICKED", own}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = c.make(&log);
        button->MoveWindow(10, 10, 60, 24);
        take_log();
        drive::click(*button);
        EXPECT_EQ(take_log(), c.expected);
        button->DestroyWindow();
    }
}

TEST_F(ButtonOrderTest, PushButtonWithoutMessageStillClicks) {
    CustomButtonCtrl button;
    ASSERT_TRUE(button.CreateControl(L"OK", &log, 0, 0));
    button.MoveWindow(10, 10, 60, 24);
    take_log();
    drive::click(button);
    EXPECT_EQ(take_log(), std::vector<std::string>{"BN_CLICKED"});
}

// One-icon mode starts collapsed with the down arrow; clicks show the up arrow with lParam 1,
// then the down arrow with lParam 0. Two-icon mode shows 3572 when on and 3574 when off.
TEST_F(ButtonOrderTest, ExpandButtonIconsAndStateOverTwoClicks) {
    const std::pair<UINT, int> icons[] = {{1657, 11}, {1658, 12}, {3572, 13}, {3574, 14}};
    static std::vector<std::string> bytes;
    bytes.clear();
    for (const auto& [id, width] : icons) bytes.push_back(png_bytes(static_cast<std::uint32_t>(width), 10));
    std::vector<win32::resource_blob> blobs;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        blobs.push_back({L"PNG", nullptr, icons[i].first, bytes[i].data(), bytes[i].size()});
    win32::register_resources(module, blobs.data(), blobs.size());
    auto icon_width = [](CMFCButton& b) {
        const auto info = win32::icon_info(b.GetIcon());
        return info ? info->width : 0;
    };

    ExpandMenuButton menu;
    ASSERT_TRUE(menu.CreateControl(Json::Value(Json::arrayValue), &log));
    menu.value = 2;
    menu.MoveWindow(10, 10, 24, 24);
    EXPECT_EQ(icon_width(menu), 12);
    take_log();
    const std::size_t icons_before = win32::live_icons();
    drive::click(menu);
    EXPECT_EQ(icon_width(menu), 11);
    drive::click(menu);
    EXPECT_EQ(icon_width(menu), 12);
    EXPECT_EQ(win32::live_icons(), icons_before);  // each new icon replaces the old one
    EXPECT_EQ(take_log(), (std::vector<std::string>{"BN_CLICKED", "32989 2 1", "BN_CLICKED", "32989 2 0"}));

    ExpandMenuButton toggle;
    ASSERT_TRUE(toggle.CreateToggleControl(true, Json::Value(Json::arrayValue), &page));
    toggle.MoveWindow(10, 100, 24, 24);
    EXPECT_EQ(toggle.notify_message, 32990);
    EXPECT_EQ(icon_width(toggle), 13);
    drive::click(toggle);
    EXPECT_EQ(icon_width(toggle), 14);
    EXPECT_FALSE(toggle.expanded);
    drive::click(toggle);
    EXPECT_EQ(icon_width(toggle), 13);
}

// Hovering a push button opens the pop-up right of the parent even where the monitors would put
// it on the left, and leaving the button closes it.
TEST_F(ButtonOrderTest, PushButtonOpensThePopupOnTheRight) {
    ui::set_monitors({RECT{0, 0, 1000, 1000}});
    panel.MoveWindow(700, 100, 200, 200);  // right half of the monitor
    page.MoveWindow(0, 0, 200, 200);
    CustomButtonCtrl button;
    ASSERT_TRUE(button.CreateControl(L"OK", &page, 0, 0));
    button.tooltip.SetText(make_tooltip_json(L"OK", true), 0, false);
    button.MoveWindow(10, 100, 60, 24);
    drive::hover(button, {5, 5});
    ASSERT_TRUE(probing_app()->info_popup);
    CRect placed;
    probing_app()->info_popup->GetWindowRect(&placed);
    EXPECT_EQ(placed.left, 700 + 200 + 100);

    // An icon button on the same page follows the monitors: left of the parent.
    drive::hover(page, {150, 170});
    probing_app()->close_info_popup();
    CustomIconMessageButton icon;
    ASSERT_TRUE(CustomIconMessageButton::CreateIconButton(icon, 3563, false, &page));
    icon.SetTooltip(make_tooltip_json(L"OK", true));
    icon.MoveWindow(100, 100, 30, 30);
    drive::hover(icon, {5, 5});
    ASSERT_TRUE(probing_app()->info_popup);
    probing_app()->info_popup->GetWindowRect(&placed);
    EXPECT_EQ(placed.left, 700 - 500 - 100);
    probing_app()->close_info_popup();

    drive::hover(button, {5, 5});
    ASSERT_TRUE(probing_app()->info_popup);
    drive::hover(page, {150, 170});
    EXPECT_FALSE(probing_app()->info_popup);
}

// A drag of the slider posts 32923 and then 32924, both with its id; its owner reads its data
// when it loses the focus.
TEST_F(ButtonOrderTest, SliderPostsDragStartAndEnd) {
    SliderDraggingCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(10, 100, 210, 130), &page, 800));
    slider.SetRange(0, 100);
    CButton other;
    ASSERT_TRUE(CreatePushButton(other, L"OK", &page, 801));
    other.MoveWindow(10, 150, 60, 20);
    take_log();
    drive::drag_slider(slider, 60);
    const auto log = take_log();
    const auto start = std::find(log.begin(), log.end(), "32923 800");
    const auto end = std::find(log.begin(), log.end(), "32924 800");
    ASSERT_NE(start, log.end());
    ASSERT_NE(end, log.end());
    EXPECT_LT(start - log.begin(), end - log.begin());
    EXPECT_EQ(slider.GetPos(), 60);
    drive::click(other);
    const auto after = take_log();
    EXPECT_NE(std::find(after.begin(), after.end(), "read"), after.end());
}

}  // namespace buttons_test

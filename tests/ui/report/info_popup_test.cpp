// The information pop-up of a result, driven as a user moves, sizes and clicks it; its posted
// messages read by a small owner window.
#include "ui/report/report_panel_fixture.h"

#include "app/resource_switch.h"
#include "ui/report/info_popup.h"
#include "ui/toolkit/messages.h"

#include <torvane/graphics_view.h>
#include <ui_snapshot.h>

#include "platform/png_reader.h"

#include <filesystem>

#include <memory>

namespace info_popup_test {

// The tests create a real InfoPopup owned by a small window that records the pop-up's posted
// messages, then move, size, click and type at it. Each recorded message keeps its number and both
// parameters as signed integers, so whole sequences can be compared with ==. SetUp leaves the
// pop-up created but hidden; show_at places and shows it, lets pending messages arrive and empties
// the record, so a test sees just what its own steps cause. Colours are checked by writing the
// client area to a picture and reading single pixels.
struct posted {
    UINT message;
    int w, l;
    bool operator==(const posted&) const = default;
};

// Messages are kept in order of arrival, which lets a test look at the first and last of a move.
// The two handlers store and return 0; everything else goes to CWnd through the message map.
class OwnerWindow : public CWnd {
public:
    std::vector<posted> messages;

protected:
    afx_msg LRESULT OnMoved(WPARAM w, LPARAM l)
    {
        // WPARAM is unsigned, so the cast to int is what turns a posted -1 back into -1 for the
        // comparison.
        messages.push_back({toolkit::WM_INFO_POPUP_MOVED, static_cast<int>(w), static_cast<int>(l)});
        return 0;
    }
    afx_msg LRESULT OnClicked(WPARAM w, LPARAM l)
    {
        messages.push_back({toolkit::WM_INFO_POPUP_CLICKED, static_cast<int>(w), static_cast<int>(l)});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(OwnerWindow, CWnd)
    ON_MESSAGE(toolkit::WM_INFO_POPUP_MOVED, &OwnerWindow::OnMoved)
    ON_MESSAGE(toolkit::WM_INFO_POPUP_CLICKED, &OwnerWindow::OnClicked)
END_MESSAGE_MAP()

Json::Value result(int r, int g, int b)
{
    Json::Value entry(Json::objectValue);
    entry["op_id"] = 12;
    entry["cut_id"] = 3;
    // The name is UTF-8: the two escaped bytes are the one character U+00D8, which the title must
    // show. The space after them also ends the escape, which would otherwise swallow following hex
    // digits.
    entry["attributes"]["name"] = "Bore \xc3\x98 10";
    entry["attributes"]["op_number_string"] = "02.03";
    entry["attributes"]["deviation"] = "D: -0.02";
    entry["attributes"]["color"]["r"] = static_cast<double>(r);
    entry["attributes"]["color"]["g"] = static_cast<double>(g);
    entry["attributes"]["color"]["b"] = static_cast<double>(b);
    return entry;
}

class InfoPopupTest : public ReportPanelTest {
protected:
    void SetUp() override
    {
        ReportPanelTest::SetUp();
        // Created before the pop-up so that it comes to lie beneath it and does not cover it in
        // clicks.
        host::ui::graphics_view();  // the host's windows lie under the pop-ups
        owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr);
        popup = std::make_unique<InfoPopup>(&owner);
        // Has to exist before Create loads the dialog template, and lives until SetUp returns.
        resource_handle_switch resources;
        // If creation fails, the test body is skipped but TearDown still runs, so that must cope
        // with a pop-up that has no window.
        ASSERT_TRUE(popup->Create(InfoPopup::template_id, &owner));
        popup->SetOwner(&owner);
    }
    void TearDown() override
    {
        // The pop-up goes first. Destroying the owner first would make Windows destroy the owned
        // window while its InfoPopup object still exists.
        popup.reset();
        owner.DestroyWindow();
        ReportPanelTest::TearDown();
    }
    // The order matters: moving and showing can post messages of their own, the pump delivers
    // them, and only then is the record cleared. A test that calls SetResult or Layout afterwards
    // starts from an empty list.
    void show_at(int x, int y, int width, int height)
    {
        popup->MoveWindow(x, y, width, height, TRUE);
        popup->ShowWindow(SW_SHOWNOACTIVATE);
        ui::pump();
        owner.messages.clear();
    }
    static std::wstring text_of(const CWnd& window)
    {
        wchar_t text[200] = {};
        ::GetWindowTextW(window.GetSafeHwnd(), text, 200);
        return text;
    }
    static RECT rect_of(const CWnd& window)
    {
        RECT rect{};
        ::GetWindowRect(window.GetSafeHwnd(), &rect);
        return rect;
    }

    // The pop-up's client area as drawn.
    png_image picture() const
    {
        const std::string path = (std::filesystem::temp_directory_path() / "info_popup_test.png").string();
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to
        // return a picture.
        EXPECT_TRUE(ui::write_png(popup->m_swatch.GetParent()->GetSafeHwnd(), path));
        png_image image = read_png(path);
        std::filesystem::remove(path);
        return image;
    }
    // The colour in the middle of the bar.
    std::uint32_t bar_colour() const
    {
        RECT bar = rect_of(popup->m_swatch);
        // One pixel below the top is the middle row of the bar, which is 3 high. The point is
        // converted from screen to client coordinates because the picture covers the client area
        // and starts at its corner.
        POINT middle{(bar.left + bar.right) / 2, bar.top + 1};
        ::ScreenToClient(popup->GetSafeHwnd(), &middle);
        return picture().at(middle.x, middle.y);
    }

    OwnerWindow owner;
    // Declared after owner, so it is also destroyed before it when the fixture goes away.
    std::unique_ptr<InfoPopup> popup;
};

TEST_F(InfoPopupTest, CreatedHiddenWithItsLabelsAndAGreyBarUntilFilled)
{
    EXPECT_FALSE(popup->IsWindowVisible());
    const LONG style = ::GetWindowLongW(popup->GetSafeHwnd(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_SYSMENU);
    EXPECT_EQ(text_of(popup->m_operation_label), L"Operation");
    EXPECT_EQ(text_of(popup->m_deviation_label), L"Deviation");
    // -1 marks a pop-up that has not been given a result yet; an unreadable op_id gives 0 instead,
    // as the end of this test shows.
    EXPECT_EQ(popup->m_op_id, -1);
    EXPECT_EQ(popup->m_cut_id, -1);
    show_at(100, 100, 240, 150);
    EXPECT_EQ(bar_colour(), 0x323232u);

    popup->SetResult(result(0, 0, 255));
    EXPECT_EQ(text_of(*popup), L"Bore \u00d8 10");
    EXPECT_EQ(text_of(popup->m_operation_value), L"02.03");
    EXPECT_EQ(text_of(popup->m_deviation_value), L"D: -0.02");
    EXPECT_EQ(popup->m_op_id, 12);
    EXPECT_EQ(popup->m_cut_id, 3);
    popup->Layout();
    // Picture values are ordered red, green, blue, so blue is 0x0000FF here, whereas as a COLORREF
    // it would be 0xFF0000.
    EXPECT_EQ(bar_colour(), 0x0000FFu);
    EXPECT_EQ(picture().at(5, 30), 0xFFFFFFu) << "a white background";

    Json::Value damaged(Json::objectValue);
    // A number held as text is not converted, so the result is 0 and not 12. The attributes being
    // an array where an object is expected must lead to empty texts, not to an exception.
    damaged["op_id"] = "12";
    damaged["attributes"] = Json::Value(Json::arrayValue);
    popup->SetResult(damaged);
    EXPECT_EQ(popup->m_op_id, 0);
    EXPECT_EQ(text_of(popup->m_deviation_value), L"");
}

TEST_F(InfoPopupTest, LaidOutAtLeast120WideAndNeverSizedBelow120By85)
{
    show_at(100, 100, 240, 150);
    report_drv::resize(*popup, 60, 40);
    const RECT window = rect_of(*popup);
    EXPECT_EQ(window.right - window.left, 120);
    EXPECT_EQ(window.bottom - window.top, 85);
    RECT client{};
    popup->GetClientRect(&client);
    // The frame takes part of the 120, so the client area is narrower. Without this the next check
    // could not tell a layout for 120 from one for the real client width.
    ASSERT_LT(client.right, 120);
    const RECT bar = rect_of(popup->m_swatch);
    // 104 is 120 less a total of 16 beside the bar.
    EXPECT_EQ(bar.right - bar.left, 104) << "laid out as if 120 wide";
    EXPECT_EQ(bar.bottom - bar.top, 3);
    const RECT value = rect_of(popup->m_deviation_value);
    const RECT label = rect_of(popup->m_deviation_label);
    EXPECT_EQ(value.left - label.left, 72);
    EXPECT_EQ(label.top - rect_of(popup->m_operation_label).top, 24);
}

TEST_F(InfoPopupTest, MovesAndClicksArePostedToTheOwner)
{
    popup->SetResult(result(255, 0, 0));
    show_at(100, 100, 240, 150);
    report_drv::move(*popup, 300, 200);
    // A move may post any number of messages, so just the ends are fixed: the first names the
    // result by operation and cut, and the last carries -1 and -1. The extra parentheses below
    // keep the macro from splitting the braces at their commas.
    ASSERT_GE(owner.messages.size(), 2u);
    EXPECT_EQ(owner.messages.front(), (posted{toolkit::WM_INFO_POPUP_MOVED, 12, 3}));
    EXPECT_EQ(owner.messages.back(), (posted{toolkit::WM_INFO_POPUP_MOVED, -1, -1}));

    owner.messages.clear();
    report_drv::resize(*popup, 300, 180);
    ASSERT_FALSE(owner.messages.empty());
    EXPECT_EQ(owner.messages.back(), (posted{toolkit::WM_INFO_POPUP_MOVED, -1, -1}));

    owner.messages.clear();
    report_drv::click_at(*popup, {5, 60});
    report_drv::click_at(popup->m_deviation_label, {3, 3});
    report_drv::click_at(popup->m_operation_value, {3, 3});
    // A click on the background, on a label and on a value must each arrive once and look the
    // same, so the child controls may not swallow it. The exact comparison also rules out a moved
    // message among them.
    EXPECT_EQ(owner.messages, (std::vector<posted>(3, posted{toolkit::WM_INFO_POPUP_CLICKED, 12, 3})));
}

TEST_F(InfoPopupTest, EnterAndEscapeHideIt)
{
    for (const int key : {VK_RETURN, VK_ESCAPE}) {
        // Shown again on each round, because the key of the previous round has hidden it.
        show_at(100, 100, 240, 150);
        popup->SetFocus();
        report_drv::key(key);
        EXPECT_FALSE(popup->IsWindowVisible()) << key;
        EXPECT_TRUE(popup->GetSafeHwnd()) << "it stays alive";
    }
}

TEST_F(InfoPopupTest, TheAnchorIsTheCentreFromTheViewsLeftAndBottomEdges)
{
    host::ui::set_graphics_rect({400, 0, 1600, 800});
    RECT view{};
    get_CurrentGraphicsView()->GetWindowRect(&view);
    show_at(view.left + 50, view.top + 50, 240, 150);
    popup->UpdateAnchor();
    // 50 + 240 / 2 = 170 from the left edge. The height is measured upwards from the view's
    // bottom: 800 - (50 + 150 / 2) = 675.
    EXPECT_EQ(popup->m_anchor.x(), 170);
    EXPECT_EQ(popup->m_anchor.y(), 675);
    popup->SetTarget({1, 2, 3});
    EXPECT_EQ(popup->m_target, utility::vector_3d(1, 2, 3));

    host::ui::set_no_current_view(true);
    popup->MoveWindow(0, 0, 240, 150, TRUE);
    EXPECT_EQ(popup->m_anchor.x(), 170) << "without a view the anchor stays";
}

TEST_F(InfoPopupTest, PicturesOfABlueAndAGreyResult)
{
    // The first entry names std::pair and so gives the list its element type, to which the second
    // pair of braces converts.
    for (const auto& [name, colour] : {std::pair{"info_popup_blue", RGB(0, 0, 255)}, {"info_popup_grey", RGB(55, 55, 55)}}) {
        popup->SetResult(result(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        show_at(100, 100, 240, 150);
        popup->Layout();
        ui::snapshot(*popup, name);
    }
}

}  // namespace info_popup_test

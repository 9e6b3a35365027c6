// The cycle preview window on its owner page: what it is made of, the text box's place for a line
// count, the smallest window, and hiding by Esc and the close box.
#include "../toolkit_fixture.h"
#include "../window_places.h"

#include "ui/operation_dialog/cycle_preview_dialog.h"

#include <ui_driver.h>

namespace cycle_preview_dialog_test {

namespace drv = ui::driver;

class CyclePreview : public ToolkitTest {
protected:
    void TearDown() override
    {
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
        ToolkitTest::TearDown();
    }

    // Created hidden with the page as parent, as the Cycle page makes it.
    void create() { ASSERT_TRUE(dialog.Create(CyclePreviewDialog::IDD, &page)); }
    // As the owner shows a text: shown, the text and the line count set, then laid out.
    void show(const std::wstring& text, int lines)
    {
        dialog.ShowWindow(SW_SHOW);
        dialog.text_box.SetWindowTextW(text);
        dialog.line_count = lines;
        dialog.LayoutControls();
        drv::pump();
    }
    bool shown() const { return ::IsWindowVisible(dialog.m_hWnd) != FALSE; }

    CyclePreviewDialog dialog;
};

TEST_F(CyclePreview, MadeHiddenWithItsColouredTextBox)
{
    EXPECT_EQ(dialog.line_count, 10) << "when made";
    create();
    EXPECT_FALSE(shown());
    EXPECT_EQ(dialog.GetWindowTextW(), L"Cycle Preview");
    ASSERT_EQ(drv::find(dialog, CyclePreviewDialog::text_id), dialog.text_box.m_hWnd);
    EXPECT_EQ(dialog.text_box.tag, 3601);
    const DWORD wanted = WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    EXPECT_EQ(dialog.text_box.GetStyle() & wanted, wanted);
    EXPECT_TRUE(dialog.text_box.IsWindowEnabled());
    EXPECT_EQ(dialog.text_box.SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(dialog_metrics().font.m_hObject));
    EXPECT_NE(::GetFocus(), dialog.text_box.m_hWnd) << "no focus is set";
}

TEST_F(CyclePreview, TheTextBoxSitsAtTheMarginAsHighAsItsLines)
{
    const struct {
        int dpi;
        int width;
        int lines;
        std::vector<int> place;
    } cases[] = {
        {96, 600, 10, {8, 8, 584, 150}},
        {96, 600, 23, {8, 8, 584, 345}},
        // s = 1.48: 8 s is 11, 16 s is 23, 15 s per line of 12 lines is int(266.4).
        {144, 700, 12, {11, 11, 677, 266}},
        // The smallest window's client area is narrower than 300: the box keeps 300 - 16 and is
        // cut off at the right.
        {96, 292, 10, {8, 8, 284, 150}},
        {144, 436, 10, {11, 11, 421, 222}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dpi << " dpi, " << c.width << " wide, " << c.lines << " lines");
        dialog_metrics().set_dpi(c.dpi);
        create();
        show(L"G0 X0.", c.lines);
        resize_client(dialog, c.width, 500);
        CRect client;
        dialog.GetClientRect(&client);
        ASSERT_EQ(client.Width(), c.width);
        EXPECT_EQ(placed(dialog.text_box), c.place);
        dialog.DestroyWindow();
    }
}

TEST_F(CyclePreview, TheWindowCannotBeDraggedSmallerThanTheLinesAndFourMore)
{
    const struct {
        int dpi;
        int lines;
        int width, height;
    } cases[] = {
        {96, 10, 300, 14 * 15},
        {96, 20, 300, 24 * 15},
        {144, 10, 444, 310},  // int(210 × 1.48)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dpi << " dpi, " << c.lines << " lines");
        dialog_metrics().set_dpi(c.dpi);
        create();
        show(L"", c.lines);
        drv::resize(dialog, 20, 20);
        CRect window;
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window.Width(), c.width);
        EXPECT_EQ(window.Height(), c.height);
        dialog.DestroyWindow();
    }
}

TEST_F(CyclePreview, EscAndTheCloseBoxOnlyHideIt)
{
    create();
    const std::wstring text = L"%\r\nO0001\r\nG65 P9810 X10. Y0.\r\nG65 P9811 X10. Y0. D20.\r\nM30\r\n%";
    show(text, 10);
    resize_client(dialog, 460, 240);
    ui::snapshot(dialog, "cycle_preview_dialog");

    drv::click(dialog.text_box);
    drv::key(VK_ESCAPE);
    EXPECT_FALSE(shown());
    ASSERT_TRUE(::IsWindow(dialog.m_hWnd));

    show(dialog.text_box.GetWindowTextW(), 10);
    EXPECT_EQ(dialog.text_box.GetWindowTextW(), text) << "the last text is kept";
    ::PostMessageW(dialog.m_hWnd, WM_CLOSE, 0, 0);  // the close box
    drv::pump();
    EXPECT_FALSE(shown());
    ASSERT_TRUE(::IsWindow(dialog.m_hWnd));
    EXPECT_TRUE(::IsWindow(page.m_hWnd));
}

}  // namespace cycle_preview_dialog_test

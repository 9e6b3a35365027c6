/*
 * Drives a tab page by keys, redraws and requests to its panel, then reads the outcome back from
 * the window layer's focus, erase list and timed sends. The fixture builds a new panel and white
 * page for each test, so no test depends on another's windows.
 */
#include "../toolkit_fixture.h"
#include "ui/toolkit/typed_edits.h"

namespace page_test {

using PageTest = ToolkitTest;

TEST_F(PageTest, ArrowsAndReturnMoveTheFocusWithoutReachingTheControl) {
    TxtEditCtrl first, second;
    ASSERT_TRUE(first.CreateControl(&page));  // multi-line, wants Return
    ASSERT_TRUE(second.CreateControl(&page));
    first.MoveWindow(10, 10, 100, 20);
    second.MoveWindow(10, 40, 100, 20);
    first.SetFocus();
    ui::press_key(VK_RETURN);
    ui::pump();
    EXPECT_EQ(::GetFocus(), second.m_hWnd);
    // Still empty although this control wants Return: the page took the key before a line break
    // could be inserted.
    EXPECT_EQ(first.GetWindowTextW(), L"");
    ui::press_key(VK_UP);
    ui::pump();
    EXPECT_EQ(::GetFocus(), first.m_hWnd);
    ui::press_key(VK_DOWN);
    ui::pump();
    EXPECT_EQ(::GetFocus(), second.m_hWnd);
    EXPECT_EQ(second.GetWindowTextW(), L"");
}

TEST_F(PageTest, ErasesWhiteOrButtonFace) {
    TestPage grey(false);
    ASSERT_TRUE(grey.Create(test_page_template, &panel));
    for (auto* p : {&page, &grey}) {
        // RDW_UPDATENOW has the erase done before the call returns, so the list can be read at
        // once.
        p->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const auto& erase = ui::erase_list(p->m_hWnd);
        ASSERT_FALSE(erase.empty());
        EXPECT_EQ(erase.front().op, "FillRect");
        EXPECT_EQ(erase.front().colour, p == &page ? 0xFFFFFFu : GetSysColor(COLOR_BTNFACE));
    }
}

TEST_F(PageTest, QueryParentGetsTheAnswerOrZeroWhenHung) {
    EXPECT_EQ(page.QueryParent(41), 42);
    ASSERT_FALSE(ui::timeout_sends().empty());
    const auto& send = ui::timeout_sends().back();
    EXPECT_EQ(send.message, WM_PANEL_REQUEST);
    EXPECT_EQ(send.flags, SMTO_ABORTIFHUNG);
    EXPECT_EQ(send.timeout, 5000u);
    // The panel would answer 41 + 1 = 42, so 0 can only come from the failed send.
    ui::set_hung(panel.m_hWnd, true);
    EXPECT_EQ(page.QueryParent(41), 0);
}

TEST_F(PageTest, StartsWithItsFieldsAndShowsAfterInit) {
    EXPECT_EQ(page.tab_index, -1);
    EXPECT_FALSE(page.changed);
    EXPECT_EQ(page.m_option1, -1);
    EXPECT_TRUE(page.m_option4);
    EXPECT_TRUE(page.GetStyle() & WS_VISIBLE);
}

}  // namespace page_test

// The reorder list: lines loaded from JSON, dragged into a new order by the driver, the result
// sent on OK and nothing on Cancel, its size limit and layout.
#include "../toolkit_fixture.h"
#include "../window_places.h"

#include "ui/toolpath_editor/reorder_list_modal.h"

#include <json/json.h>
#include <ui_driver.h>

#include <sstream>

namespace reorder_list_modal_test {

namespace drv = ui::driver;

Json::Value parse(const std::string& text)
{
    Json::Value value;
    // JsonCpp's stream operator throws on malformed text, so a mistyped literal fails the test at
    // this point.
    std::istringstream(text) >> value;
    return value;
}

// The letters A to D match the ids 1 to 4, so an order can be checked either by the letters or by
// the num_id values.
const char* const four_rows = R"([
    {"column_1": "A", "column_2": "float", "column_3": "{a}", "num_id": 1},
    {"column_1": "B", "column_2": "int", "column_3": "{b}", "num_id": 2},
    {"column_1": "C", "column_2": "string", "column_3": "{c}", "num_id": 3},
    {"column_1": "D", "column_2": "float", "column_3": "{d}", "num_id": 4}])";
const char* const header = R"({"column_1": "Parameters", "column_2": "Value Type", "column_3": "Output"})";

class ReorderListTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        ASSERT_TRUE(modal.Create(ReorderListModal::template_id, &page));
        // The page is named as receiver and logs the reply as "0 0". When no receiver is named the
        // parent gets it and the log reads "panel 0 0", so the two routes can be told apart.
        modal.result_receiver = page.m_hWnd;
    }
    void TearDown() override
    {
        modal.DestroyWindow();
        ToolkitTest::TearDown();
    }
    void open(const std::string& rows)
    {
        // LoadItems brings rows, captions and the message number for OK. The log is cleared last,
        // so nothing logged while opening counts as something the modal sent.
        modal.LoadItems(parse(rows), parse(header), WM_PAGE_COMMAND);
        modal.ShowWindow(SW_SHOW);
        event_log().clear();
    }
    std::wstring first_column() const
    {
        // Reads the order from the list control, while item_order reads it from the stored items.
        // A drag has to change both alike, because the user sees the first and GetItems hands out
        // the second.
        std::wstring order;
        for (int line = 0; line < modal.list.GetItemCount(); ++line)
            order += modal.list.GetItemText(line, 0);
        return order;
    }
    std::wstring item_order() const
    {
        std::wstring order;
        for (const ReorderListItem& item : modal.GetItems())
            order += item.column_1;
        return order;
    }
    // The middle of a line in the list's client area.
    POINT line_point(int line) const
    {
        // Takes the vertical middle of the line and a point 20 pixels in from its left edge, which
        // lies in the first column.
        CRect bounds;
        modal.list.GetItemRect(line, &bounds, LVIR_BOUNDS);
        return {bounds.left + 20, (bounds.top + bounds.bottom) / 2};
    }

    ReorderListModal modal;
};

TEST_F(ReorderListTest, ADragMovesTheLineToTheDropIndexAndOKSendsTheNewOrder)
{
    // The drop index counts in the list after the dragged line is taken out. Dragging A from 0
    // onto 2 leaves BCD and inserts A at 2, giving BCAD; dragging D from 3 onto 1 leaves ABC and
    // gives ADBC. A drop on the line itself, below the last line or above the list leaves ABCD.
    const struct {
        int from;
        int onto;  // a line, 4 below the last line, -1 above the list
        const wchar_t* order;
    } drags[] = {
        {0, 2, L"BCAD"}, {3, 1, L"ADBC"}, {1, 1, L"ABCD"}, {0, 4, L"ABCD"}, {0, -1, L"ABCD"},
    };
    for (const auto& drag : drags) {
        // Copies four wide characters into a narrow string, which works because the orders are
        // four plain letters.
        SCOPED_TRACE(std::string(drag.order, drag.order + 4));
        // Loads the rows anew for each drag, so every case starts from ABCD and not from the last
        // result.
        open(four_rows);
        EXPECT_FALSE(panel.IsWindowEnabled());
        // Index 4 is a point 40 pixels below the middle of the last line; -1 is a point 6 pixels
        // above the top of the list's client area.
        const POINT onto = drag.onto == 4    ? POINT{20, line_point(3).y + 40}
                           : drag.onto == -1 ? POINT{20, -6}
                                             : line_point(drag.onto);
        if (drag.onto == -1)  // outside the list, where a row drop is refused: the mouse dragged there
            drv::drag(modal.list, line_point(drag.from), onto);
        else
            drv::drag_row(modal.list, drag.from, onto);
        EXPECT_EQ(item_order(), drag.order);
        EXPECT_EQ(first_column(), drag.order);
        // The mouse capture has to be released for refused drops too, or later mouse input would
        // keep going to the capturing window.
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(take_log().empty()) << "nothing is sent before OK";
        drv::click(modal.m_ok_button);
        EXPECT_EQ(take_log(), std::vector<std::string>{"0 0"});
        EXPECT_FALSE(modal.IsWindowVisible());
        EXPECT_TRUE(panel.IsWindowEnabled());
    }
    // The lines carry their num_id and all three texts after a move.
    open(four_rows);
    drv::drag_row(modal.list, 0, line_point(2));
    EXPECT_EQ(modal.list.GetItemData(2), 1u);
    EXPECT_EQ(modal.list.GetItemText(2, 1), L"float");
    EXPECT_EQ(modal.list.GetItemText(2, 2), L"{a}");
    std::vector<int> ids;
    for (const ReorderListItem& item : modal.GetItems())
        ids.push_back(item.num_id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1, 4}));
    // The drag image: a label-sized picture dragged from its corner over the desktop.
    std::vector<std::string> calls;
    for (const auto& call : ui::image_list_calls())
        calls.push_back(call.name);
    // The checks below index the first two and the last two calls, so at least four are needed
    // before they run.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front(), "BeginDrag");
    EXPECT_EQ(ui::image_list_calls().front().args, (std::vector<std::intptr_t>{0, 0, 0}));
    EXPECT_EQ(calls[1], "DragEnter");
    // DragLeave has to come before EndDrag: it takes the drag image off the screen and unlocks the
    // window that DragEnter locked.
    EXPECT_EQ(calls[calls.size() - 2], "DragLeave");
    EXPECT_EQ(calls.back(), "EndDrag");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "DragMove"), calls.end());
    ui::snapshot(modal, "reorder_list");
}

TEST_F(ReorderListTest, LoadingReadsTheCaptionsAndLenientRowsAndCancelSendsNothing)
{
    // Four rows read leniently: texts left out are empty, the number 5 becomes the text "5", the
    // ids "x" and 2.5 become 0, and the bare number 3 still makes a row, with empty texts and id
    // 0. In the captions an absent column_2 gives an empty text and the number 4 gives "4".
    modal.LoadItems(parse(R"([{"column_1": "Bohrung \u00d8", "num_id": 7}, {"column_2": 5, "num_id": "x"},
                              {"column_3": "Z", "num_id": 2.5}, 3])"),
                    parse(R"({"column_1": "Parameters", "column_3": 4})"), WM_PAGE_COMMAND);
    modal.ShowWindow(SW_SHOW);
    EXPECT_EQ(modal.GetWindowTextW(), L"Reorder List");
    LVCOLUMNW column{};
    wchar_t caption[32] = {};
    column.mask = LVCF_TEXT;
    column.pszText = caption;
    column.cchTextMax = 32;
    std::vector<std::wstring> captions;
    for (int i = 0; i < 3; ++i) {
        // Emptied before each query, so a column that returned no text could not pass with the
        // caption of the column before.
        caption[0] = 0;
        ::SendMessageW(modal.list.m_hWnd, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
        captions.emplace_back(caption);
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Parameters", L"", L"4"}));
    EXPECT_EQ((std::vector<int>{modal.list.GetColumnWidth(0), modal.list.GetColumnWidth(1), modal.list.GetColumnWidth(2)}),
              (std::vector<int>{250, 100, 300}));
    // Masked to the two styles of interest, so other extended styles do not matter.
    EXPECT_EQ(modal.list.GetExtendedStyle() & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
              LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const std::vector<ReorderListItem> items = modal.GetItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(modal.list.GetItemText(0, 0), L"Bohrung \u00d8");
    EXPECT_EQ(items[1].column_2, L"5");
    EXPECT_EQ((std::vector<int>{items[0].num_id, items[1].num_id, items[2].num_id, items[3].num_id}),
              (std::vector<int>{7, 0, 0, 0}));
    EXPECT_EQ(items[3].column_1, L"");

    event_log().clear();
    // The drag is made before Cancel, so there is a changed order that could have been sent.
    // Cancel does not undo it in the modal: the line with id 7 stays at index 2.
    drv::drag_row(modal.list, 0, line_point(2));
    drv::click(modal.m_cancel_button);
    EXPECT_TRUE(take_log().empty());
    EXPECT_FALSE(modal.IsWindowVisible());
    EXPECT_TRUE(panel.IsWindowEnabled());
    EXPECT_EQ(modal.GetItems()[2].num_id, 7) << "the items stay as they were left";

    // A release without a drag changes nothing; an empty list is confirmed all the same, to
    // the parent when no receiver is named.
    open("[]");
    // Sent straight to the window, since the driver's drag would press the button first. The
    // handler must cope with a release when no line is being dragged.
    modal.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    // Cleared after open and before OK, so the modal has to look up its receiver when it replies
    // and not when it loads.
    modal.result_receiver = nullptr;
    drv::click(modal.m_ok_button);
    EXPECT_TRUE(modal.GetItems().empty());
    EXPECT_EQ(take_log(), std::vector<std::string>{"panel 0 0"});
}

TEST_F(ReorderListTest, TheWindowKeepsItsMinimumAndLaysOutAtTheNarrowestWidth)
{
    open(four_rows);
    MINMAXINFO limits{};
    modal.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // 316 is a content width of 300 plus a margin of 8 on both sides.
    EXPECT_EQ(limits.ptMinTrackSize.x, 316);
    EXPECT_EQ(limits.ptMinTrackSize.y, 200);
    resize_client(modal, 500, 300);
    // With a 500 by 300 client the list is 484 wide, 8 free on each side, and ends at 12 + 236 =
    // 248. The buttons follow 8 lower at 256, are 36 high and leave 8 below. OK ends at 440 and
    // Cancel starts at 444.
    EXPECT_EQ(placed(modal.list), (std::vector<int>{8, 12, 484, 236}));
    EXPECT_EQ(placed(modal.m_ok_button), (std::vector<int>{500 - 8 - 96 - 4, 256, 48, 36}));
    EXPECT_EQ(placed(modal.m_cancel_button), (std::vector<int>{500 - 8 - 48, 256, 48, 36}));
    // The 200 asked for lies under the minimum width of 316, while the height of 260 is allowed.
    // The places are then compared with the client area read back, because the window frame takes
    // its share of the outer size.
    modal.MoveWindow(0, 0, 200, 260);  // held at the minimum
    CRect client;
    modal.GetClientRect(&client);
    EXPECT_EQ(placed(modal.list), (std::vector<int>{8, 12, static_cast<int>(client.right) - 16,
                                                    static_cast<int>(client.bottom) - 64}));
    EXPECT_EQ(placed(modal.m_cancel_button)[0], client.right - 8 - 48);
}

}  // namespace reorder_list_modal_test

// The rows of the toolpath lists: what a group, a value and a move row show, the messages their
// buttons send, where they lie, and that they leave no window behind.
#include "../list_dialog_fixture.h"

#include "ui/toolpath_editor/editable_list_row.h"
#include "utility/json.h"

#include <json/value.h>

namespace editable_list_row_test {

namespace drv = ui::driver;

// The rows are put straight on a plain receiver window instead of an editor page, so what a button
// sends can be compared message by message with no page handling it in between.
class EditableListRowTest : public ListDialogTest {
protected:
    void SetUp() override
    {
        // The receiver comes after the fixture's own windows and is created visible.
        // IsWindowVisible is false for a child whose parent is hidden, so on a hidden receiver
        // shown_lines would come back empty.
        ListDialogTest::SetUp();
        window.CreateEx(0, nullptr, L"rows", WS_POPUP | WS_VISIBLE, 100, 100, 800, 600, nullptr, nullptr);
    }
    void TearDown() override
    {
        window.DestroyWindow();
        ListDialogTest::TearDown();
    }
    // What the rows sent since the last call.
    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> take_sent() { return std::exchange(window.received, {}); }
    static Json::Value parse(const std::string& text)
    {
        // Nothing here checks that the text parsed, so the literals in the tests have to be well
        // formed.
        Json::Value value;
        utility::parse_json(text, value);
        return value;
    }
    static std::vector<std::pair<std::wstring, std::wstring>> shown_lines(const EditableListRow& row)
    {
        // A line counts as shown by its caption alone and its value text is taken along. A value
        // row yields one pair, a group row three and a move row five.
        std::vector<std::pair<std::wstring, std::wstring>> shown;
        for (const auto& line : row.lines)
            if (line.caption->IsWindowVisible())
                shown.push_back({line.caption->GetWindowTextW(), line.value->GetWindowTextW()});
        return shown;
    }
    CRect rect_of(CWnd& control)
    {
        // GetWindowRect answers in screen coordinates. They are turned into the receiver's client
        // coordinates, the ones Layout is given, so controls of two different rows can be
        // compared.
        CRect r;
        control.GetWindowRect(&r);
        window.ScreenToClient(&r);
        return r;
    }

    MessageReceiver window;  // the rows' parent, on top
};

TEST_F(EditableListRowTest, RowsShowTheirElementAndTheirButtonsSendItsNumber)
{
    const struct {
        const char* name;
        // The parameter is the base row type, yet the move cases cast it down to
        // EditableMoveListRow. That is valid because the loop below creates an EditableMoveListRow
        // for all the cases, group and value rows included.
        std::function<void(EditableListRow&, const Json::Value&)> create;
        std::string element;
        std::vector<std::pair<std::wstring, std::wstring>> lines;
        // Move up and move down share one message and differ in the WPARAM: 1 for up, 0 for down.
        UINT duplicate, edit, remove, move;
        // The num_id the buttons put in the LPARAM. The text "3" in the mistyped group is not
        // converted, so 0 is expected there.
        LPARAM num_id;
    } cases[] = {
        {"group", [&](EditableListRow& row, const Json::Value& e) { row.CreateForToolpathGroup(&window, e); },
         R"({"num_id":3,"name":"Bore \u00e4","loop_type":"array","moves":[{},{}]})",
         {{L"Name", L"Bore \u00e4"}, {L"Number of moves", L"2"}, {L"Loop Type", L"array"}}, 33051, 33049, 33048, 33056, 3},
        {"mistyped group", [&](EditableListRow& row, const Json::Value& e) { row.CreateForToolpathGroup(&window, e); },
         R"({"num_id":"3","name":["a"],"loop_type":5,"moves":{"a":1}})",
         {{L"Name", L""}, {L"Number of moves", L"0"}, {L"Loop Type", L"5"}}, 33051, 33049, 33048, 33056, 0},
        {"value", [&](EditableListRow& row, const Json::Value& e) { row.CreateForArrayValue(&window, e); },
         R"({"num_id":7,"value":"{depth}"})", {{L"Value", L"{depth}"}}, 33071, 33069, 33068, 33076, 7},
        {"move", [&](EditableListRow& row, const Json::Value& e) { static_cast<EditableMoveListRow&>(row).Create(&window, e); },
         R"({"num_id":4,"move_type":"measure","name":"","position":{"x":"{P1.x1}","y":2,"z":"-5"}})",
         {{L"Move Type", L"measure"}, {L"Name", L"Empty"}, {L"Position X", L"{P1.x1}"}, {L"Position Y", L"2"},
          {L"Position Z", L"-5"}},
         33061, 33059, 33058, 33066, 4},
        {"move with a text position", [&](EditableListRow& row, const Json::Value& e) { static_cast<EditableMoveListRow&>(row).Create(&window, e); },
         R"({"num_id":5,"move_type":"arc","name":"Up","position":"x"})",
         {{L"Move Type", L"arc"}, {L"Name", L"Up"}, {L"Position X", L""}, {L"Position Y", L""}, {L"Position Z", L""}},
         33061, 33059, 33058, 33066, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditableMoveListRow row;
        c.create(row, parse(c.element));
        // The rectangle gives left, top and right but no height, since its bottom equals its top.
        row.Layout(CRect(8, 12, 292, 12));
        EXPECT_EQ(shown_lines(row), c.lines);
        for (const auto& line : row.lines)
            EXPECT_EQ(line.value->text_colour, RGB(61, 142, 174));
        using sent = std::pair<UINT, std::pair<WPARAM, LPARAM>>;
        // Received messages are not cleared before the first click, so anything recorded while the
        // row was created or laid out would fail the first comparison. take_sent then empties the
        // list, which makes the later ones prove exactly one message per click.
        for (auto [button, message, wparam] : {std::tuple{row.duplicate_button.get(), c.duplicate, 1},
                                               {row.edit_button.get(), c.edit, 1},
                                               {row.delete_button.get(), c.remove, 1},
                                               {row.move_up_button.get(), c.move, 1},
                                               {row.move_down_button.get(), c.move, 0}}) {
            drv::click(*button);
            EXPECT_EQ(take_sent(), (std::vector<sent>{{message, {wparam, c.num_id}}}));
        }
    }
}

TEST_F(EditableListRowTest, AMoveRowIsAThreeLineRowWithItsButtonsLowerAndItsFrameTaller)
{
    EditableListRow group;
    group.CreateForToolpathGroup(&window, parse(R"({"num_id":1,"name":"g"})"));
    EditableMoveListRow move;
    move.Create(&window, parse(R"({"num_id":1,"move_type":"rapid"})"));
    // Two more lines make the move row 45 pixels higher, 133 against 88. The same 45 is the
    // distance its buttons move down and its frame and bar grow.
    EXPECT_EQ(group.Layout(CRect(8, 12, 292, 12)), 88);
    EXPECT_EQ(move.Layout(CRect(8, 12, 292, 12)), 133);
    for (auto [g, m] : {std::pair{group.duplicate_button.get(), move.duplicate_button.get()},
                        {group.edit_button.get(), move.edit_button.get()},
                        {group.delete_button.get(), move.delete_button.get()},
                        {group.move_up_button.get(), move.move_up_button.get()},
                        {group.move_down_button.get(), move.move_down_button.get()}}) {
        CRect lower = rect_of(*g);
        lower.OffsetRect(0, 45);
        EXPECT_EQ(rect_of(*m), lower);
    }
    for (auto [g, m] : {std::pair<CWnd*, CWnd*>{group.frame.get(), move.frame.get()}, {group.bar.get(), move.bar.get()}}) {
        CRect taller = rect_of(*g);
        taller.bottom += 45;
        EXPECT_EQ(rect_of(*m), taller);
    }
    // The first three lines lie at the same place in both kinds of row, so the two extra lines
    // must go into the added height below them.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rect_of(*move.lines[i].value), rect_of(*group.lines[i].value)) << i;
    EXPECT_GT(rect_of(*move.lines[4].caption).top, rect_of(*move.lines[2].caption).top);

    // Both rows have a frame, a bar and five buttons, 7 windows. A group row adds three captions
    // and three values, which makes 13; a move row adds five of each, which makes 17.
    EXPECT_EQ(drv::children(window).size(), 13u + 17u);
    move.Destroy();
    group.Destroy();
    EXPECT_TRUE(drv::children(window).empty()) << "every window of both rows gone";
    // Layout still returns 88 when the row has no windows left, so its height must not be read
    // from the controls.
    EXPECT_EQ(group.Layout(CRect(8, 12, 292, 12)), 88) << "a destroyed row lays out nothing";
}

}  // namespace editable_list_row_test

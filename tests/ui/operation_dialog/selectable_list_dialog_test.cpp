// The axis combination picker on its owner page: its rows, the opening move of the stored
// combination, choosing, the ways of closing, the empty list and a row no entity carries.
#include "operation_page_fixture.h"

#include "ui/operation_dialog/selectable_list_dialog.h"

#include <torvane/geometry_standin.h>
#include <torvane/record_fields.h>
#include <ui_driver.h>
#include <win32_standin.h>

#include <cstring>

namespace selectable_list_dialog_test {

namespace drv = ui::driver;

// ShowFor receives this number, and it comes back as the second number of the owner's log entry,
// "32969 7", once the picker reports.
constexpr int requester_value = 7;

// The picker runs through three stages here: Create fills its rows and may move the stored
// combination, ShowFor disables the panel and remembers the requester value, and closing hides the
// window and enables the panel again. Combinations and entities therefore have to be in place
// before create(), and show() has to follow it.
class AxisCombinationPickerTest : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        win32::clear_message_boxes();
    }
    void TearDown() override
    {
        // Tests that build their own local dialogs leave this one without a window, hence the
        // check. An open picker is destroyed before the base class takes down the page that owns
        // it.
        if (picker.m_hWnd)
            picker.DestroyWindow();
        OperationPageTest::TearDown();
    }

    // Appends one entity, so the order of the calls is the database order that decides which
    // entity is the last of its name. The default association, 26, is the one the picker accepts;
    // any other value makes an entity it should skip.
    static void add_entity(int id, const std::wstring& name, std::int32_t association = 26)
    {
        ent record;
        // Zeroes the whole record first, so that fields not set below hold no stray stack
        // contents.
        std::memset(&record, 0, sizeof record);
        record.h.id = id;
        record.h.association = association;
        host::set_text(record.u.axis.name, name);
        ASSERT_NE(host::insert_entity(record), nullptr);
    }

    // Combinations "A" (54), "B" (55) and "C" (56, carried by no entity); in database order the
    // entities "B" 7, "A" 3 and "A" 9, an "A" that is no axis combination and a "b".
    void use_combinations()
    {
        // Listed as B, C, A on purpose: rows that come out as A, B, C prove that the picker sorts
        // by name instead of keeping the settings order.
        probing_app()->settings.axis_combinations = {{L"B", 55}, {L"C", 56}, {L"A", 54}};
        add_entity(7, L"B");
        add_entity(3, L"A");
        add_entity(9, L"A");
        // Stands after entity 9 and shares its name, so a picker that ignored the association
        // would give row "A" entity 11 instead of 9.
        add_entity(11, L"A", 0);
        // A comparison that ignored case would make this the last "B" and replace entity 7.
        add_entity(12, L"b");
    }

    // Created hidden and owned by the page, as the Cycle page makes it.
    void create()
    {
        ASSERT_TRUE(picker.Create(SelectableListDialog::template_id, &page));
        picker.SetOwner(&page);
        // Create itself can set the flag when it moves a stored combination, so it is cleared here
        // and later checks see just what the choice did.
        operation->modified = false;
    }
    void show()
    {
        picker.ShowWindow(SW_SHOW);
        picker.ShowFor(requester_value);
        drv::pump();
    }

    HWND list() const { return drv::find(picker, SelectableListDialog::list_id); }
    HWND button(int id) const { return drv::find(picker, id); }
    bool shown() const { return ::IsWindowVisible(picker.m_hWnd) != FALSE; }

    void expect_unchanged(int axis_combo, int axis_offset) const
    {
        EXPECT_EQ(operation->mill_turn.axis_combo, axis_combo);
        EXPECT_EQ(operation->mill_turn.axis_offset, axis_offset);
        EXPECT_FALSE(operation->modified);
    }
    // Hidden, the panel enabled again and the requester value posted to the owner (nothing
    // posted when the picker was cancelled).
    void expect_closed(bool reported = true) const
    {
        EXPECT_FALSE(shown());
        EXPECT_TRUE(panel.IsWindowEnabled());
        // Taking the log also empties it, which is what lets tests that open the picker several
        // times expect exactly one entry, or none, per closing.
        EXPECT_EQ(take_log(), reported ? std::vector<std::string>{"32969 7"} : std::vector<std::string>{});
    }

    SelectableListDialog picker;
};

TEST_F(AxisCombinationPickerTest, RowsInNameOrderEachForTheLastEntityOfItsName)
{
    use_combinations();
    create();
    EXPECT_FALSE(shown());
    EXPECT_EQ(picker.list.GetColumnCount(), 1);
    wchar_t heading[64] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    // The control copies the heading into this buffer; the size given with it counts characters,
    // not bytes.
    column.pszText = heading;
    column.cchTextMax = 64;
    ASSERT_TRUE(::SendMessageW(list(), LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(std::wstring(heading), L"Axis Combinations");
    EXPECT_EQ(column.cx, 200);
    EXPECT_EQ(column.fmt, LVCFMT_LEFT);
    ASSERT_EQ(picker.list.GetItemCount(), 3);
    EXPECT_EQ(picker.list.GetItemText(0, 0), L"A");
    EXPECT_EQ(picker.list.GetItemText(1, 0), L"B");
    EXPECT_EQ(picker.list.GetItemText(2, 0), L"C");
    // The table is keyed by row number and holds just the rows an entity carries: three rows on
    // screen, two entries here.
    ASSERT_EQ(picker.row_table.size(), 2u);
    // For "A" entity 3 is met first and then replaced by 9; entity 11 comes later still but is no
    // axis combination.
    EXPECT_EQ(picker.row_table.at(0).entity_id, 9);
    EXPECT_EQ(picker.row_table.at(0).work_offset, 54);
    EXPECT_EQ(picker.row_table.at(1).entity_id, 7);
    EXPECT_EQ(picker.row_table.at(1).work_offset, 55);
    EXPECT_EQ(picker.row_table.count(2), 0u) << "no entity carries C";

    show();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(panel.IsWindowEnabled()) << "the parent as the system reports it";
    EXPECT_TRUE(drv::boxes.shown().empty());
    drv::select_row(list(), 0);
    ui::snapshot(picker, "axis_combination_picker");
    drv::click(button(IDOK));
    EXPECT_EQ(operation->mill_turn.axis_combo, 9);
    EXPECT_EQ(operation->mill_turn.axis_offset, 54);
    EXPECT_TRUE(operation->modified);
    expect_closed();
}

// The move happens inside Create, without the picker being shown, so each case stores its
// combination first and then builds a fresh dialog. Stored 3 resolves to the name "A", whose last
// entity is 9, and the operation counts as modified; stored 9 gives 9 again and leaves the flag
// alone.
TEST_F(AxisCombinationPickerTest, OpeningMovesAStoredCombinationToTheLastEntityOfItsName)
{
    use_combinations();
    const struct {
        int stored;
        int expected;
        const char* why;
    } cases[] = {
        {3, 9, "an earlier entity of A moves to the last"},
        {9, 9, "already the last entity of A"},
        {7, 7, "the only entity of B"},
        {11, 11, "not an axis-combination entity"},
        {0, 0, "no combination stored"},
    };
    for (const auto& c : cases) {
        operation->mill_turn.axis_combo = c.stored;
        operation->modified = false;
        SelectableListDialog opened;
        ASSERT_TRUE(opened.Create(SelectableListDialog::template_id, &page));
        EXPECT_EQ(operation->mill_turn.axis_combo, c.expected) << c.why;
        EXPECT_EQ(operation->modified, c.stored != c.expected) << c.why;
        opened.DestroyWindow();
    }
}

TEST_F(AxisCombinationPickerTest, ADoubleClickOnARowChoosesIt)
{
    use_combinations();
    create();
    show();
    drv::dblclick_row(list(), 1);
    EXPECT_EQ(operation->mill_turn.axis_combo, 7);
    EXPECT_EQ(operation->mill_turn.axis_offset, 55);
    EXPECT_TRUE(operation->modified);
    expect_closed();
}

TEST_F(AxisCombinationPickerTest, EveryOtherWayOfClosingStoresNothing)
{
    use_combinations();
    create();
    // An offset that belongs to no combination. A row without an entity would store 0 and 0, so
    // with an offset of 3 even that write would be noticed.
    operation->mill_turn.axis_offset = 3;
    const struct {
        const char* way;
        bool reported;  // the pick the picker was shown for runs
        std::function<void()> close;
    } ways[] = {
        {"Cancel after selecting a row", false,
         [&] {
             drv::select_row(list(), 0);
             drv::click(button(IDCANCEL));
         }},
        {"Escape", false, [] { drv::key(VK_ESCAPE); }},
        {"OK without a selected row", true, [&] { drv::click(button(IDOK)); }},
        {"a double click on empty space", true,
         [&] {
             CRect client;
             ::GetClientRect(list(), &client);
             // Half way across and five pixels above the lower edge, beneath the three rows. The
             // double click takes screen coordinates, hence the conversion that follows.
             POINT below_rows{client.Width() / 2, client.bottom - 5};
             ::ClientToScreen(list(), &below_rows);
             ui::double_click(below_rows);
             drv::pump();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        show();
        // The same picker serves every pass, and the first one leaves row 0 selected. Without
        // clearing it, the later OK would choose "A" instead of closing without a selection.
        picker.list.SetItemState(0, 0, LVIS_SELECTED);
        w.close();
        expect_unchanged(0, 3);
        expect_closed(w.reported);
    }
}

// No combinations are set up, so the list stays empty. The silent setting suppresses just the box:
// in both passes the picker remains visible, and OK closes it and posts the value it was shown
// for.
TEST_F(AxisCombinationPickerTest, AnEmptyListShowsTheErrorBoxUnlessSilent)
{
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "not silent");
        probing_app()->silent = silent;
        win32::clear_message_boxes();
        SelectableListDialog empty;
        ASSERT_TRUE(empty.Create(SelectableListDialog::template_id, &page));
        empty.SetOwner(&page);
        empty.ShowWindow(SW_SHOW);
        empty.ShowFor(18);
        if (silent) {
            EXPECT_TRUE(drv::boxes.shown().empty());
        } else {
            ASSERT_EQ(drv::boxes.shown().size(), 1u);
            const auto& box = drv::boxes.shown()[0];
            EXPECT_EQ(box.caption, L"Axis combination issue");
            EXPECT_EQ(box.text, L"Missing or invalid axis combinations in probing xml section");
            EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONERROR));
            EXPECT_EQ(box.owner, nullptr);
        }
        EXPECT_TRUE(::IsWindowVisible(empty.m_hWnd));
        drv::click(drv::find(empty, IDOK));
        EXPECT_TRUE(take_log() == std::vector<std::string>{"32969 18"}) << "OK stores nothing and reports";
        EXPECT_TRUE(panel.IsWindowEnabled());
        empty.DestroyWindow();
    }
    // The last pass leaves the setting on, and the application object outlives the local dialogs,
    // so it is put back.
    probing_app()->silent = false;
}

TEST_F(AxisCombinationPickerTest, ARowNoEntityCarriesStoresEntityZeroAndWorkOffsetZero)
{
    use_combinations();
    const std::function<void()> choices[] = {
        [&] {
            drv::select_row(list(), 2);
            drv::click(button(IDOK));
        },
        [&] { drv::dblclick_row(list(), 2); },
    };
    create();
    for (const auto& choose_c : choices) {
        // Starts from the values of "B", so the zeros expected below must have been written by the
        // choice; an OK without a selection would leave 7 and 55.
        operation->mill_turn.axis_combo = 7;
        operation->mill_turn.axis_offset = 55;
        operation->modified = false;
        show();
        choose_c();
        EXPECT_TRUE(drv::boxes.shown().empty());
        EXPECT_EQ(operation->mill_turn.axis_combo, 0);
        EXPECT_EQ(operation->mill_turn.axis_offset, 0);
        EXPECT_TRUE(operation->modified);
        expect_closed();
    }
}

}  // namespace selectable_list_dialog_test

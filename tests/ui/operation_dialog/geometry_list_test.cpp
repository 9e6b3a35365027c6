// The bulk edit window's cycle list: a row per cycle of the operation in ascending cut number,
// its texts, and the check that sets the cycle's bulk-edit mark, which is neither stored nor
// copied.
#include "operation_page_fixture.h"

#include "check_list_fixture.h"
#include "probing/cycle_json.h"
#include "ui/operation_dialog/geometry_list_ctrl.h"

#include <ui_driver.h>

namespace geometry_list_test {

namespace drv = ui::driver;

// The fixture places the list on the page and compares its rows with the bulk_edit_mark of the
// operation's cycles. Populate takes the current operation and lists its cycles, while UpdateItems
// refills from the operation taken earlier. A click looks for the current operation again before
// it stores a mark, so rows can still be listed when marking is already refused.
class GeometryList : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        ASSERT_TRUE(list.Create(WS_VISIBLE | WS_BORDER | LVS_REPORT, {10, 10, 500, 300}, &page, 1515));
    }
    void TearDown() override
    {
        list.DestroyWindow();
        OperationPageTest::TearDown();
    }

    // Cycles at cut numbers 1 (the fixture's, on no plane), 3 and 41; 2 was removed.
    void scatter_cycles()
    {
        // The two inserts take the cut numbers 2 and 3, following the fixture's cycle at 1.
        for (const wchar_t* id : {L"double_bore", L"double_point"}) {
            auto made = probing::testing::double_control::make_cycle(id);
            made->plane_id_ = 1;
            operation->insert_cycle(made);
        }
        // The gap makes row 1 stand for cut 3 and row 2 for cut 41, so a row number taken for a
        // cut number would show up.
        operation->remove_cycle(2);
        operation->next_cut = 41;
        auto last = probing::testing::double_control::make_cycle(L"double_bore");
        last->plane_id_ = 2;
        operation->insert_cycle(last);
        operation->set_current_cut(3);
    }
    struct row {
        std::wstring geometry;
        std::wstring plane;
        bool checked;
        bool operator==(const row&) const = default;
    };
    std::vector<row> rows() const
    {
        std::vector<row> result;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            EXPECT_EQ(list.GetItemImage(i, 1) == list.checked_picture(), list.GetCheck(i) == TRUE) << i;
            result.push_back({list.GetItemText(i, 2), list.GetItemText(i, 3), list.GetCheck(i) == TRUE});
        }
        return result;
    }
    // The map is ordered by cut number, so index i here belongs to row i of the list.
    std::vector<bool> marks() const
    {
        std::vector<bool> result;
        for (const auto& [cut, c] : operation->cycles) result.push_back(c->bulk_edit_mark);
        return result;
    }

    GeometryListCtrl list;
};

TEST_F(GeometryList, ARowPerCycleInCutNumberOrderWithItsNameAndToolPlane)
{
    scatter_cycles();
    // Set before the fill, so the last row has to open checked.
    operation->cycle_at(41)->bulk_edit_mark = true;
    dialog_metrics().set_dpi(144);  // s = 1.48
    ASSERT_TRUE(list.Populate());
    EXPECT_EQ(list.operation(), operation);
    // The texts carry the cut number, not the position: the second row starts with 3. A cycle on
    // no plane keeps the brackets with nothing named in them.
    EXPECT_EQ(rows(), (std::vector<row>{{L"1 - Double point", L"[  ]", false},
                                        {L"3 - Double point", L"[ Top ]", false},
                                        {L"41 - Double bore", L"[ Front ]", true}}));
    EXPECT_EQ(visible_columns(list), (std::vector<list_column>{{L"", LVCFMT_RIGHT, 59},
                                                               {L"Geometry", LVCFMT_LEFT, 355},
                                                               {L"Tool Plane", LVCFMT_LEFT, 118}}));
    EXPECT_EQ(picture_size(list), std::make_pair(24, 24));
}

TEST_F(GeometryList, AClickMarksTheRowsCycleAndNothingStoresTheMark)
{
    scatter_cycles();
    ASSERT_TRUE(list.Populate());
    operation->modified = false;
    drv::click_cell(list, 1, 1);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rows()[1].checked, true);
    // Marking one cycle and unmarking another shows that each click changes its own row's cycle
    // only.
    drv::click_cell(list, 2, 1);
    drv::click_cell(list, 1, 1);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(operation->modified);

    // A copy of a marked cycle and the cycles read back from the operation's data are not
    // marked; the data is the same with the marks as without.
    EXPECT_FALSE(operation->cycle_at(41)->clone()->bulk_edit_mark);
    std::vector<char> marked, unmarked;
    // Written while cut 41 is still marked; the same cycles are written again below with all marks
    // cleared, and the two byte buffers have to be equal.
    probing::write_cycles_json(operation->cycles, marked);
    probing::cycle_map loaded;
    ASSERT_TRUE(probing::load_cycles_json(marked, loaded));
    // The count comes first, because the loop over the loaded cycles would pass without checking
    // anything if the map were empty.
    ASSERT_EQ(loaded.size(), 3u);
    for (const auto& [cut, c] : loaded) EXPECT_FALSE(c->bulk_edit_mark) << cut;
    for (const auto& [cut, c] : operation->cycles) c->bulk_edit_mark = false;
    probing::write_cycles_json(operation->cycles, unmarked);
    EXPECT_EQ(marked, unmarked);
}

TEST_F(GeometryList, WithoutAnOperationNothingIsListedOrMarked)
{
    ASSERT_TRUE(list.Populate());
    manager().current_id = -1;
    // The row is unchecked, so this click tries to check it, and the mark must not reach the
    // cycle.
    drv::click_cell(list, 0, 1);
    EXPECT_FALSE(cycle->bulk_edit_mark);
    // The mark is set directly, since a click can no longer do it; the refill then shows a checked
    // row for the uncheck to be tried on.
    cycle->bulk_edit_mark = true;
    list.UpdateItems();  // still the operation it took
    ASSERT_EQ(list.GetItemCount(), 1);
    drv::click_cell(list, 0, 1);  // the uncheck is refused
    EXPECT_TRUE(cycle->bulk_edit_mark);
    EXPECT_EQ(list.GetItemImage(0, 1), list.checked_picture());

    // Populate asks for the current operation anew, finds none and lets go of the one it kept.
    EXPECT_FALSE(list.Populate());
    EXPECT_EQ(list.operation(), nullptr);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetEmptyMarkupText(), L"There are no items to show in this view.");
}

}  // namespace geometry_list_test

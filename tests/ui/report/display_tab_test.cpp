// The display page's annotation builder, run when the report panel opens: the pop-ups it
// places, the toolpaths and feature entities it keeps and the levels it remembers.
#include "report_panel_fixture.h"

#include "report/result_sets.h"
#include "ui/report/info_popup.h"
#include "ui/report/measurement_display_tab.h"

#include <torvane/graphics_view.h>

namespace display_tab_test {

// A test stores one result set, opens the report panel through run_export and inspects what the
// display page built from it. store_entries and the calls that shape the graphics view come before
// run_export, because the annotations are built as the panel opens. Pop-ups are looked up by
// operation and cut number, and their places are compared as screen rectangles with that of the
// graphics view. The last test also calls BuildResultAnnotations a second time on the open page.
class DisplayTabTest : public ReportPanelTest {
protected:
    // Needs the open panel, so it is called from inside the run_export lambdas. The cast is to a
    // reference: another kind of page at index 1 throws std::bad_cast instead of handing back
    // null.
    static MeasurementDisplayTab& display_page()
    {
        return dynamic_cast<MeasurementDisplayTab&>(*panel().pages.at(1));
    }
    // A set of these entries, stored and listed.
    void store_entries(const Json::Value& data)
    {
        Json::Value set(Json::objectValue);
        set["header"]["GUID"] = "0000000D-0000-0000-0000-000000000001";
        set["header"]["name"] = "Display";
        set["data"] = data;
        probing::measurement_results::write_result_set(set);
        probing::measurement_results::store_result_set_keys({key});
    }
    // No attributes are written here, so attributes found in the stored set later were added by
    // the code under test. The limits of 0.05 either way make 0.046 a result within and -0.06 one
    // outside.
    Json::Value entry(int op_id, int cut_id, double deviation) const
    {
        Json::Value e(Json::objectValue);
        e["op_id"] = op_id;
        e["cut_id"] = cut_id;
        e["strategy"] = strategy_at(cut_id);
        e["deviation"] = deviation;
        e["axis"] = 1;
        e["direction"] = 1;
        e["upper_tolerance"] = 0.05;
        e["lower_tolerance"] = -0.05;
        return e;
    }
    static RECT rect_of(const CWnd& window)
    {
        RECT rect{};
        ::GetWindowRect(window.GetSafeHwnd(), &rect);
        return rect;
    }
    const std::wstring key = L"{0000000D-0000-0000-0000-000000000001}";
};

TEST_F(DisplayTabTest, OpeningThePanelPlacesOneHiddenPopUpPerResultAtItsSlotOrStoredRectangle)
{
    // Four entries cover four paths: a pop-up placed at a slot, one with a stored rectangle, a
    // repeated key and an operation that does not exist. Only the first two lead to a pop-up, but
    // all four must remain in the stored set.
    Json::Value data(Json::arrayValue);
    data.append(entry(cycle_op, 1, 0.046));
    Json::Value bore = entry(cycle_op, 2, -0.06);
    // The stored rectangle is in screen coordinates: left and top are expected back as 30 and 40,
    // with no offset from the view, which begins further right.
    bore["popup"]["left"] = 30;
    bore["popup"]["top"] = 40;
    bore["popup"]["width"] = 200;
    bore["popup"]["height"] = 120;
    data.append(bore);
    data.append(entry(cycle_op, 1, 0.0));  // the same key again
    data.append(entry(4711, 1, 0.0));      // no such operation
    store_entries(data);
    host::ui::set_graphics_rect({400, 0, 1600, 900});
    RECT view{};
    get_CurrentGraphicsView()->GetWindowRect(&view);

    // Values are copied out of the page inside the lambda, so the expectations after run_export do
    // not touch the page or its windows.
    std::wstring title;
    std::size_t popups = 0, toolpaths = 0, entities = 0, levels = 0;
    bool any_visible = false;
    RECT first{}, stored{};
    Json::Value evaluated;
    HWND popup_owner = nullptr;
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        title = page.title;
        popups = page.m_popups.size();
        toolpaths = page.m_toolpaths.size();
        entities = page.m_feature_entities.size();
        levels = page.m_entity_levels.size();
        for (const auto& [k, popup] : page.m_popups) any_visible = any_visible || popup->IsWindowVisible();
        first = rect_of(*page.m_popups.at({cycle_op, 1}));
        stored = rect_of(*page.m_popups.at({cycle_op, 2}));
        popup_owner = page.m_popups.at({cycle_op, 1})->GetOwner()->GetSafeHwnd();
        Json::Value set;
        probing::measurement_results::read_result_set(key, set);
        // The entry read back already carries the builder's attributes. Evaluating it once more
        // must reproduce them exactly, so the evaluation may not depend on their being absent.
        evaluated = MeasurementDisplayTab::EvaluateTolerance(set["data"][0]);
        EXPECT_EQ(evaluated["attributes"], set["data"][0]["attributes"]) << "the evaluation agrees with the builder";
        EXPECT_EQ(popup_owner, page.GetSafeHwnd());
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(title, L"Measurement Display");
    EXPECT_EQ(popups, 2u);
    EXPECT_EQ(toolpaths, 2u);
    EXPECT_EQ(entities, 2u);
    EXPECT_EQ(levels, 1u) << "both cycles refer to the one picked point";
    EXPECT_FALSE(any_visible);
    EXPECT_EQ(first.left, view.left + 50);
    EXPECT_EQ(first.top, view.top + 50);
    EXPECT_EQ(first.right - first.left, 240);
    EXPECT_EQ(first.bottom - first.top, 150);
    EXPECT_EQ(stored.left, 30);
    EXPECT_EQ(stored.top, 40);
    EXPECT_EQ(stored.right - stored.left, 200);
    EXPECT_EQ(evaluated["attributes"]["color"]["index"].asInt(), 14);

    Json::Value set;
    ASSERT_TRUE(probing::measurement_results::read_result_set(key, set));
    ASSERT_EQ(set["data"].size(), 4u);
    // The deviation of 0.046 on top of 1, found in the set as read back from storage and not just
    // in the page.
    EXPECT_EQ(set["data"][0]["attributes"]["measured"].asString(), "X: 1.046");
    // data is still as the test built it, so this copy has no attributes. Comparing the whole
    // entry means that the four attributes below are the complete set: an additional one would
    // fail the test just as a missing one would.
    Json::Value gone = data[3];  // its values as stored, named as deleted
    gone["attributes"]["op_number"] = 0;
    gone["attributes"]["op_number_string"] = "-";
    gone["attributes"]["name"] = "Operation deleted";
    gone["attributes"]["has_visual_display"] = false;
    EXPECT_EQ(set["data"][3], gone);
}

TEST_F(DisplayTabTest, WithoutAGraphicsViewThePopUpsGoToTheScreensCorner)
{
    Json::Value data(Json::arrayValue);
    data.append(entry(cycle_op, 1, 0.0));
    data.append(entry(cycle_op, 2, 0.0));
    store_entries(data);
    // Set before the panel opens, as the pop-ups get their places during that step. Both then land
    // on the same spot, at their usual width of 240.
    host::ui::set_no_current_view(true);
    std::vector<RECT> rects;
    run_export({[&] {
        for (const auto& [k, popup] : display_page().m_popups) rects.push_back(rect_of(*popup));
        report_drv::click(panel().ok_button);
    }});
    ASSERT_EQ(rects.size(), 2u);
    for (const RECT& r : rects) {
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, 240);
    }
}

TEST_F(DisplayTabTest, MorePopUpsThanSlotsShareTheLastAndASecondRunKeepsTheFirstRunsPopUps)
{
    Json::Value data(Json::arrayValue);
    data.append(entry(cycle_op, 1, 0.0));
    data.append(entry(cycle_op, 2, 0.0));
    // Neither entry has a stored rectangle, so both pop-ups depend on the slots.
    store_entries(data);
    // An inset of 530 x 150: two slots, at +50 and +340.
    host::ui::set_graphics_rect({400, 0, 1030, 250});
    RECT view{};
    // Taken before the view is resized below. It still serves for the last check because both
    // rectangles have their left edge at 400.
    get_CurrentGraphicsView()->GetWindowRect(&view);
    RECT first{}, second{}, moved_after{};
    const InfoPopup* kept = nullptr;
    const InfoPopup* after = nullptr;
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        first = rect_of(*page.m_popups.at({cycle_op, 1}));
        second = rect_of(*page.m_popups.at({cycle_op, 2}));
        kept = page.m_popups.at({cycle_op, 1}).get();
        // Moved off its slot so that a second run that placed it again would show. The other
        // pop-up is erased, which forces the second run to create it anew.
        page.m_popups.at({cycle_op, 1})->MoveWindow(5, 6, 240, 150, TRUE);
        page.m_popups.erase({cycle_op, 2});
        // 400 x 300 less 50 on each side leaves 300 x 200, room for a single pop-up of 240 x 150.
        host::ui::set_graphics_rect({400, 0, 800, 300});  // one slot
        page.BuildResultAnnotations();
        // Both pointers serve for comparison alone and are never followed; the map keeps ownership
        // of the pop-up.
        after = page.m_popups.at({cycle_op, 1}).get();
        moved_after = rect_of(*page.m_popups.at({cycle_op, 1}));
        second = rect_of(*page.m_popups.at({cycle_op, 2}));
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(first.left, view.left + 50);
    EXPECT_EQ(kept, after) << "the first run's pop-up stays";
    EXPECT_EQ(moved_after.left, 5) << "where it was";
    // Both new pop-ups of the second run took slots: the second is on the one slot there is.
    EXPECT_EQ(second.left, view.left + 50);
}

}  // namespace display_tab_test

// The display page on sets read before the document changed as a user changes it: a cycle taken
// out and another added after a reload (which takes the freed cut), an operation deleted and a
// new one made. A result shows, counts and draws only as the cycle that measured it: one whose
// cycle or operation is gone is named deleted and drawn nowhere, and its operation's row keeps
// the operation's heading while the operation is in the document.
#include "display_page_fixture.h"

#include "doubles/picked_geometry.h"

#include <ui_snapshot.h>

namespace display_bindings_test {

using result_key = probing::measurement_results::result_key;

struct row_seen {
    std::wstring name, number, count, out;
    bool operator==(const row_seen&) const = default;
};

// What the page shows of the chosen set.
struct page_seen {
    std::vector<std::wstring> head;
    std::vector<row_seen> rows;
    std::vector<std::wstring> results;  // each result row's "Operation"
    std::set<result_key> popups;        // the keys of the pop-ups the page made
    std::vector<result_key> shown;      // the keys of the visible pop-ups
    std::size_t drawn = 0;              // entities the redraw stored
    std::size_t temporary = 0;          // toolpath moves drawn
};

std::ostream& operator<<(std::ostream& out, const row_seen& row)
{
    return out << utility::to_utf8(row.name + L" | " + row.number + L" | " + row.count + L" | " + row.out);
}

class DisplayBindings : public DisplayPageTest {
protected:
    // Opens the panel on its display page, notes what it shows and closes it with OK.
    static page_seen open()
    {
        page_seen seen;
        run_export({[&] {
            show_display();
            MeasurementDisplayTab& page = display_page();
            seen.head = {text_of(page.m_measured_count_value), text_of(page.m_out_of_tolerance_value)};
            for (const MeasurementOperationRow& row : page.m_rows) {
                const auto& w = *row.windows;
                seen.rows.push_back({text_of(w.cycle_value), text_of(w.number_value), text_of(w.count_value),
                                     text_of(w.out_value)});
                for (const MeasurementResultRow& result : row.results)
                    seen.results.push_back(text_of(result.windows->operation_value));
            }
            for (const auto& [key, popup] : page.m_popups) {
                seen.popups.insert(key);
                if (popup->IsWindowVisible())
                    seen.shown.push_back(key);
            }
            seen.drawn = entities_of(page.m_highlight_entities).size();
            seen.temporary = host::temp_graphics::items().size();
            report_drv::click(panel().ok_button);
        }});
        return seen;
    }
    // The user takes the cycles at `cuts` out of the operation and saves it.
    static void remove_cuts(int op_id, std::initializer_list<int> cuts)
    {
        const auto op = manager().find_probing(op_id);
        ASSERT_TRUE(op && op->Load());
        for (int cut : cuts)
            op->remove_cycle(cut);
        ASSERT_TRUE(op->Save());
    }
    // The user opens the operation again and adds a point measurement: it takes the cut one
    // above the highest left.
    static void add_point(int op_id)
    {
        const auto op = manager().find_probing(op_id);
        ASSERT_TRUE(op && op->Load());
        op->insert_cycle(cycle_on_top(L"double_tool_change"));
        op->fresh = true;  // the pick goes to the new cycle
        int plane_id = -1, wcs_id = -1;
        op->set_geometry(probing::testing::picked_point(1, 2, 3), plane_id, wcs_id);
        ASSERT_TRUE(op->Save());
    }
    // The cycle at `cut` as the document holds it.
    static std::shared_ptr<probing::probe_cycle> stored_cycle(int op_id, int cut)
    {
        const auto op = manager().find_probing(op_id);
        return op && op->Load() ? op->cycle_at(cut) : nullptr;
    }
    // The point's line (cut 1, within its band) and the bore's (cut 2, outside it) of `op`.
    static std::string point_line(int op) { return std::to_string(op) + " 1 2 1 -0.0125 0.05 -0.05\n"; }
    static std::string bore_line(int op) { return std::to_string(op) + " 2 0.01 -0.02 0.3 0.1 -0.1\n"; }
};

// The bore at cut 2 and the copy after it taken out, and a point added, which takes cut 2: the
// bore's result is no point's; the point's result and the row stay as they were.
TEST_F(DisplayBindings, ACutGivenAgainShowsTheResultOfTheCycleThatWasThereAsDeleted)
{
    store_set("Run", point_line(cycle_op) + bore_line(cycle_op));
    const page_seen before = open();
    ASSERT_EQ(before.rows.size(), 1u);
    EXPECT_EQ(before.results, (std::vector<std::wstring>{L"01.01", L"01.02"}));
    remove_cuts(cycle_op, {2, 3});
    add_point(cycle_op);
    const auto added = stored_cycle(cycle_op, 2);
    ASSERT_TRUE(added);
    ASSERT_EQ(added->strategy().first, probing::measure_type::point_one_axis);

    const page_seen after = open();
    EXPECT_EQ(after.head, (std::vector<std::wstring>{L"2", L"1"}));
    EXPECT_EQ(after.rows, (std::vector<row_seen>{{before.rows[0].name, L"1", L"2", L"1"}}));
    EXPECT_EQ(after.results, (std::vector<std::wstring>{L"01.01", L"-"}));
    EXPECT_EQ(after.popups, (std::set<result_key>{{cycle_op, 1}}));
    EXPECT_EQ(after.shown, (std::vector<result_key>{{cycle_op, 1}}));
    EXPECT_EQ(after.drawn, 1u) << "the point alone";
}

// The bore's cut taken out: the operation's row still names the operation by its point and
// its place in the list, though its first result (the bore's) is deleted.
TEST_F(DisplayBindings, TheRowOfAnOperationThatIsThereKeepsItsNameAndPlace)
{
    const std::wstring key = store_set("Run", bore_line(cycle_op) + point_line(cycle_op));
    const page_seen before = open();
    ASSERT_EQ(before.rows.size(), 1u);
    remove_cuts(cycle_op, {2});

    const auto point_cycle = stored_cycle(cycle_op, 1);
    ASSERT_TRUE(point_cycle);
    const std::wstring point = point_cycle->display_name();

    const page_seen after = open();
    EXPECT_EQ(after.rows, (std::vector<row_seen>{{point, L"1", L"2", L"1"}}));
    EXPECT_EQ(after.results, (std::vector<std::wstring>{L"-", L"01.01"}));
    EXPECT_EQ(after.head, (std::vector<std::wstring>{L"2", L"1"}));

    // The picture: the row expanded, the set's name alone in the combo (its file's time left
    // out, which the combo's width cannot hold).
    Json::Value set;
    ASSERT_TRUE(probing::measurement_results::read_result_set(key, set));
    set["header"]["date"] = "";
    set["header"]["time"] = "";
    probing::measurement_results::write_result_set(set);
    host::ui::set_function_panel_size(420, 900);
    run_export({[&] {
        show_display();
        report_drv::click(display_page().m_rows.at(0).windows->expand_button);
        ui::snapshot(panel(), "display_page_cycle_deleted");
        report_drv::click(panel().ok_button);
    }});
}

// An operation deleted and a new one made of the same cycles: the new one is given an id of its
// own, and the deleted one's results stay deleted, never the new one's.
TEST_F(DisplayBindings, AnOperationMadeAfterADeletedOneIsNeverGivenItsResults)
{
    const int gone = make_operation(0, {L"double_tool_change", L"double_bore"});
    store_set("Run", point_line(gone) + bore_line(gone));
    const page_seen before = open();
    ASSERT_EQ(before.rows.size(), 1u);
    EXPECT_EQ(before.rows[0].number, L"3");
    manager().find(gone)->Delete();
    manager().refresh(false);
    const int made = make_operation(0, {L"double_tool_change", L"double_bore"});
    EXPECT_NE(made, gone);

    const page_seen after = open();
    EXPECT_EQ(after.head, (std::vector<std::wstring>{L"2", L"1"}));
    EXPECT_EQ(after.rows, (std::vector<row_seen>{{L"Operation deleted", L"-", L"2", L"1"}}));
    EXPECT_EQ(after.results, (std::vector<std::wstring>{L"-", L"-"}));
    EXPECT_TRUE(after.popups.empty());
    EXPECT_EQ(after.drawn, 0u);
}

// A second run of the operation after its cut 2 became a point: the first run's bore is
// deleted, the second run's point at cut 2 is the point's. Shown, the first run draws nothing of
// the point at cut 2 (its pop-up, feature or toolpath) for its deleted bore.
TEST_F(DisplayBindings, ASecondRunOfTheOperationKeepsTheFirstRunsDeletedResultOutOfTheGraphics)
{
    store_set("First", bore_line(cycle_op));
    open();
    remove_cuts(cycle_op, {2, 3});
    add_point(cycle_op);
    store_set("Second", std::to_string(cycle_op) + " 2 2 1 0.01 0.05 -0.05\n");

    const page_seen first = open();  // the combo's first item
    EXPECT_EQ(first.results, (std::vector<std::wstring>{L"-"}));
    EXPECT_EQ(first.popups, (std::set<result_key>{{cycle_op, 2}})) << "the second run's point";
    EXPECT_TRUE(first.shown.empty());
    EXPECT_EQ(first.drawn, 0u);
    EXPECT_EQ(first.temporary, 0u);

    std::vector<std::wstring> second;
    run_export({[&] {
        show_display();
        report_drv::choose(display_page().m_report_combo, 1);
        for (const MeasurementResultRow& result : display_page().m_rows.at(0).results)
            second.push_back(text_of(result.windows->operation_value));
        EXPECT_EQ(display_page().m_popups.at({cycle_op, 2})->IsWindowVisible(), TRUE);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(second, (std::vector<std::wstring>{L"01.02"}));
}

}  // namespace display_bindings_test

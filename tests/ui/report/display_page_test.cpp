// The display page driven through the report panel: its rows, what it draws in the host while
// shown, the leader lines of its ticks and what it puts back when it is hidden.
#include "display_page_fixture.h"

#include <ui_snapshot.h>

#include <json/reader.h>

#include <cmath>
#include <sstream>

namespace display_page_test {

// The step reads the host before the showing, while shown and after the hiding, and the checks
// follow once the panel is closed. The values are therefore copied into variables outside the
// step.
TEST_F(DisplayPageTest, ShowingThePageDrawsTheChosenSetAndHidingItPutsEverythingBack)
{
    const std::wstring key = store_run();
    const int host_op = add_record(toolpath_group, L"");  // a host operation of its own
    // Three different values, so a state restored to the wrong operation would be seen.
    live(cycle_op)->state = 7;
    live(tool_op)->state = 9;
    live(host_op)->state = 5;
    // The stamp reveals a write even if it puts the same state back.
    const std::uint64_t host_stamp = live(host_op)->change_stamp;
    const std::size_t entities_before = host::entity_count();
    std::map<int, int> shown_states, hidden_states, unshown_states;
    std::vector<std::wstring> row_texts, counts;
    std::vector<stored_entity> drawn;
    std::vector<bool> shown_popups, hidden_popups;
    std::size_t temp_items = 0, temp_after = 0, drawn_left = 0, leaders_left = 0;
    // Both start as the opposite of what is expected, so a step that did not run cannot pass.
    bool displayed_visible = false, hidden_visible = true;
    int feature_level_shown = -1, feature_level_after = -1, feature_level_before = -1;
    std::vector<RECT> popup_rects;
    run_export({[&] {
        unshown_states = states({cycle_op, tool_op, host_op});
        MeasurementDisplayTab& page = display_page();
        // The list of levels is filled when the panel opens, before the page is first shown, so
        // the original level can be read here.
        const int feature = page.m_entity_levels.at(0).first;
        feature_level_before = host::find_entity(feature)->e.h.level;
        show_display();
        shown_states = states({cycle_op, tool_op, host_op});
        ASSERT_EQ(page.m_rows.size(), 1u);
        const auto& w = *page.m_rows[0].windows;
        row_texts = {text_of(w.cycle_value), text_of(w.number_value), text_of(w.count_value), text_of(w.out_value),
                     page.m_rows[0].key, w.display_check.owner_text};
        counts = {text_of(page.m_measured_count_value), text_of(page.m_out_of_tolerance_value)};
        drawn = entities_of(page.m_highlight_entities);
        shown_popups = visible_popups();
        temp_items = host::temp_graphics::items().size();
        displayed_visible = level_visible(L"Displayed Geometry");
        hidden_visible = level_visible(L"Hidden Geometry");
        feature_level_shown = host::find_entity(feature)->e.h.level;
        for (const auto& [k, popup] : page.m_popups) {
            RECT r{};
            popup->GetWindowRect(&r);
            popup_rects.push_back(r);
        }
        // Copied, as are the leader references below, because hiding the page clears its lists and
        // the test still has to ask the host whether those entities are gone.
        const auto highlights = page.m_highlight_entities;
        // The leader lines are drawn by the timer, not by the showing; without this tick there
        // would be none to delete.
        report_drv::clock.advance(100);
        const auto leaders = page.m_leader_entities;
        show_data();
        hidden_states = states({cycle_op, tool_op, host_op});
        hidden_popups = visible_popups();
        temp_after = host::temp_graphics::items().size();
        drawn_left = listed(highlights);
        leaders_left = listed(leaders);
        feature_level_after = host::find_entity(feature)->e.h.level;
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(unshown_states, (std::map<int, int>{{cycle_op, 7}, {tool_op, 9}, {host_op, 5}}))
        << "the page hidden at the opening writes no byte it never saved";
    // The operations of the panel's own kind are set to 0 while the page is shown; the host
    // operation keeps its 5.
    EXPECT_EQ(shown_states, (std::map<int, int>{{cycle_op, 0}, {tool_op, 0}, {host_op, 5}}));
    EXPECT_EQ(hidden_states, (std::map<int, int>{{cycle_op, 7}, {tool_op, 9}, {host_op, 5}}));
    EXPECT_EQ(live(host_op)->change_stamp, host_stamp) << "a host operation's record is never rewritten";
    ASSERT_EQ(row_texts.size(), 6u);
    EXPECT_EQ(row_texts[2], L"2");
    EXPECT_EQ(row_texts[3], L"1") << "the bore lies outside its tolerance";
    EXPECT_EQ(row_texts[4], std::to_wstring(cycle_op) + L" 0");
    EXPECT_EQ(row_texts[5], L"0 0");
    EXPECT_EQ(counts, (std::vector<std::wstring>{L"2", L"1"}));
    const int displayed = probing::cam::GetDisplayedGeometryLevel();
    const int hidden = probing::cam::GetHiddenGeometryLevel();
    // The point in green (10), the bore in red (176), on "Displayed Geometry" with 4.0 / 1.
    EXPECT_EQ(drawn, (std::vector<stored_entity>{{host::entity_point, 10, displayed, 4.0, 1},
                                                 {host::entity_arc, 176, displayed, 4.0, 1}}));
    EXPECT_EQ(shown_popups, (std::vector<bool>{true, true}));
    EXPECT_GT(temp_items, 0u) << "the toolpaths";
    EXPECT_TRUE(displayed_visible);
    EXPECT_FALSE(hidden_visible);
    EXPECT_EQ(feature_level_shown, displayed);
    // Shows that the feature was not on the hidden level to begin with, so the comparison that
    // follows says something about the restoring.
    EXPECT_NE(feature_level_before, hidden);
    EXPECT_EQ(feature_level_after, feature_level_before);
    EXPECT_EQ(hidden_popups, (std::vector<bool>{false, false}));
    EXPECT_EQ(temp_after, 0u);
    EXPECT_EQ(drawn_left, 0u);
    EXPECT_EQ(leaders_left, 0u);
    EXPECT_EQ(host::entity_count(), entities_before);

    Json::Value set;
    ASSERT_TRUE(probing::measurement_results::read_result_set(key, set));
    ASSERT_EQ(set["data"].size(), 2u);
    // Entry i belongs to rectangle i because the set lists cut 1 before cut 2 and the pop-ups are
    // ordered by the same numbers.
    for (Json::ArrayIndex i = 0; i < 2; ++i) {
        const Json::Value& popup = set["data"][i]["popup"];
        const RECT& r = popup_rects[i];
        // The names come back in alphabetical order, and the comparison also fails if a fifth
        // member is stored.
        EXPECT_EQ(popup.getMemberNames(), (std::vector<std::string>{"height", "left", "top", "width"}));
        EXPECT_EQ(popup["top"].asInt(), r.top);
        EXPECT_EQ(popup["left"].asInt(), r.left);
        // The rectangle is stored as a corner in screen coordinates with a width and a height, not
        // as four edges.
        EXPECT_EQ(popup["width"].asInt(), r.right - r.left);
        EXPECT_EQ(popup["height"].asInt(), r.bottom - r.top);
    }
}

// A set of the fixture operation's results, two of them without a band (one not measured),
// beside results of an operation since deleted, annotated while it was there: the page's head
// counts what the rows count, every result not within its band; the deleted operation's row
// and results are named so, with no operation number, and its results are no result of the
// operation now first in the list.
TEST_F(DisplayPageTest, TheHeadCountsAsTheRowsAndADeletedOperationsResultsAreNamedSo)
{
    // The three lines give one result within its band, a bore with both tolerances 0, and a point
    // whose deviation is nan. The last two count as out of tolerance.
    const std::string op = std::to_string(cycle_op);
    const std::wstring key =
        store_set("Run", op + " 1 2 1 -0.0125 0.05 -0.05\n" + op + " 2 0.01 -0.02 0.5 0 0\n" + op + " 1 2 1 nan 0 0\n");
    Json::Value set;
    ASSERT_TRUE(probing::measurement_results::read_result_set(key, set));
    for (const bool within : {false, true}) {
        // Starts from an entry already annotated, so it carries the attributes of an operation
        // that was present, and then changes what ties it to that operation.
        Json::Value gone = set["data"][0];
        gone["op_id"] = 4711;
        gone["cut_id"] = within ? 2 : 1;
        // The same number as the operation now first in the list. If results were matched by
        // number instead of op_id, these two would show "01.01" and "01.02" in place of a dash.
        gone["attributes"]["op_number"] = 1;
        gone["attributes"]["op_number_string"] = within ? "01.02" : "01.01";
        gone["attributes"]["name"] = "Gone point";
        gone["attributes"]["with_in_tolerance"] = within;
        gone["attributes"]["has_set_tolerance"] = true;
        set["data"].append(gone);
    }
    probing::measurement_results::write_result_set(set);
    std::vector<std::wstring> counts;
    std::vector<std::vector<std::wstring>> rows;
    std::vector<std::wstring> result_operations;
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        show_display();
        counts = {text_of(page.m_measured_count_value), text_of(page.m_out_of_tolerance_value)};
        for (const MeasurementOperationRow& row : page.m_rows) {
            const auto& w = *row.windows;
            rows.push_back({text_of(w.number_value), text_of(w.count_value), text_of(w.out_value)});
            for (const MeasurementResultRow& result : row.results)
                result_operations.push_back(text_of(result.windows->operation_value));
        }
        ASSERT_EQ(page.m_rows.size(), 2u);
        EXPECT_EQ(text_of(page.m_rows[1].windows->cycle_value), L"Operation deleted");
        report_drv::click(panel().ok_button);
    }});
    // 3 + 2 results, and 2 + 1 of them out of tolerance: the head is the sum of the rows below it.
    EXPECT_EQ(counts, (std::vector<std::wstring>{L"5", L"3"}));
    EXPECT_EQ(rows, (std::vector<std::vector<std::wstring>>{{L"1", L"3", L"2"}, {L"-", L"2", L"1"}}));
    EXPECT_EQ(result_operations, (std::vector<std::wstring>{L"01.01", L"01.02", L"01.01", L"-", L"-"}));
}

// A stored set whose point holds a text where its deviation belongs (a hand-edited document):
// the point is not measured, as for null, in its result row, its pop-up, the page's counts and
// its highlight; the bore beside it stays as it was.
TEST_F(DisplayPageTest, AStoredTextIsNotMeasuredInTheRowsThePopUpsAndTheCounts)
{
    const std::wstring key = store_run();
    Json::Value set;
    ASSERT_TRUE(probing::measurement_results::read_result_set(key, set));
    // Replaces the number after the set was stored, so the rest of the entry still describes a
    // measured point within its band; the page has to judge by the deviation itself.
    set["data"][0]["deviation"] = "*******";
    probing::measurement_results::write_result_set(set);
    std::vector<std::wstring> counts, deviations, popup_texts;
    std::vector<bool> within;
    std::vector<stored_entity> drawn;
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        show_display();
        counts = {text_of(page.m_measured_count_value), text_of(page.m_out_of_tolerance_value)};
        ASSERT_EQ(page.m_rows.size(), 1u);
        for (const MeasurementResultRow& result : page.m_rows[0].results) {
            within.push_back(result.within);
            deviations.push_back(text_of(result.windows->deviation_value));
        }
        for (const auto& [k, popup] : page.m_popups)
            popup_texts.push_back(text_of(popup->m_deviation_value));
        drawn = entities_of(page.m_highlight_entities);
        report_drv::click(panel().ok_button);
    }});
    // In the plain run the second count is 1, for the bore; the point now adds to it.
    EXPECT_EQ(counts, (std::vector<std::wstring>{L"2", L"2"}));
    EXPECT_EQ(within, (std::vector<bool>{false, false}));
    // The axis letter stays and a dash takes the number's place. The row lists the bore's diameter
    // and position, the pop-up its diameter alone.
    EXPECT_EQ(deviations, (std::vector<std::wstring>{L"Y: -", L"D: 0.3 X: 0.01 Y: -0.02"}));
    EXPECT_EQ(popup_texts, (std::vector<std::wstring>{L"Y: -", L"D: 0.3"}));
    const int displayed = probing::cam::GetDisplayedGeometryLevel();
    // The point is drawn in 176 like the bore, where a measured point within its band gets 10.
    EXPECT_EQ(drawn, (std::vector<stored_entity>{{host::entity_point, 176, displayed, 4.0, 1},
                                                 {host::entity_arc, 176, displayed, 4.0, 1}}));
}

// Two runs of the panel on one stored set: the first moves a pop-up and closes, the second has to
// find the rectangle in the set.
TEST_F(DisplayPageTest, OpeningThePanelAgainPlacesEachPopUpAtItsStoredRectangle)
{
    const std::wstring key = store_run();
    RECT moved{};
    run_export({[&] {
        show_display();
        report_drv::move(*display_page().m_popups.begin()->second, 900, 500);
        show_data();
        report_drv::click(panel().ok_button);
    }});
    Json::Value set;
    ASSERT_TRUE(probing::measurement_results::read_result_set(key, set));
    EXPECT_EQ(set["data"][0]["popup"]["left"].asInt(), 900);
    run_export({[&] {
        // Read without showing the page first: the pop-up is placed when the panel opens, and a
        // hidden window has its rectangle too.
        display_page().m_popups.begin()->second->GetWindowRect(&moved);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(moved.left, 900);
    EXPECT_EQ(moved.top, 500);
    // Moving changed the corner and left the width as it was.
    EXPECT_EQ(moved.right - moved.left, 240);
}

// The start lies at the pop-up, the end at the point it refers to.
struct leader_line {
    P3D start, end;
};

// References with no entity behind them are skipped, so the number of lines can be smaller than
// the number of references.
std::vector<leader_line> leader_lines(const MeasurementDisplayTab& page)
{
    std::vector<leader_line> lines;
    for (const auto& ref : page.m_leader_entities)
        if (const DB_LIST_ENT* entry = host::find_entity(ref.cam_id))
            lines.push_back({entry->e.u.ln.start, entry->e.u.ln.end});
    return lines;
}

// The start the linear mapping gives an anchor: centre + (anchor - half of 1200 x 900) x 0.5.
P3D mapped(const utility::vector_2d& anchor, double cx, double cy)
{
    // The 0.5 has to equal the scale the test gives the view, and -3.0 its constr_depth. With the
    // centre at (10, 20), an anchor at (700, 450) gives 10 + 100 x 0.5 = 60 and 20.
    return {cx + (anchor.x() - 600) * 0.5, cy + (anchor.y() - 450) * 0.5, -3.0};
}

// Pairs line i with pop-up i, which holds only while every pop-up is visible and has its line
// stored; the size check comes first for that reason.
void expect_lines_from_anchors(const MeasurementDisplayTab& page, double cx, double cy, const char* when)
{
    const std::vector<leader_line> lines = leader_lines(page);
    ASSERT_EQ(lines.size(), page.m_popups.size()) << when;
    std::size_t i = 0;
    for (const auto& [key, popup] : page.m_popups) {
        const P3D start = mapped(popup->m_anchor, cx, cy);
        EXPECT_DOUBLE_EQ(lines[i].start.x, start.x) << when;
        EXPECT_DOUBLE_EQ(lines[i].start.y, start.y) << when;
        EXPECT_DOUBLE_EQ(lines[i].start.z, -3.0) << when;
        EXPECT_DOUBLE_EQ(lines[i].end.x, popup->m_target.x()) << when;
        EXPECT_DOUBLE_EQ(lines[i].end.y, popup->m_target.y()) << when;
        ++i;
    }
}

// The steps build on each other: each starts from the view, the pop-ups and the lines the one
// before left, so their order matters.
TEST_F(DisplayPageTest, TicksRedrawTheLeaderLinesOnlyWhenTheViewOrAPopUpChanged)
{
    store_run();
    host::events::set_view_mapping(0.5);
    // The lines start at this depth, whatever the depth of their target.
    constr_depth = -3.0;
    run_export({[&] {
        show_display();
        MeasurementDisplayTab& page = display_page();
        const int displayed = probing::cam::GetDisplayedGeometryLevel();
        // The number of repaints is read anew before a tick that is judged by it, so the test
        // compares differences and not totals.
        int repaints = host::temp_graphics::repaints();
        report_drv::clock.advance(100);
        EXPECT_EQ(host::temp_graphics::repaints(), repaints + 1);
        expect_lines_from_anchors(page, 0, 0, "first tick");
        EXPECT_EQ(entities_of(page.m_leader_entities),
                  (std::vector<stored_entity>(2, {host::entity_line, probing::preferences::geometry_line, displayed,
                                                  1.0, 1})));

        // Nothing changed: nothing stored, no repaint.
        const std::size_t entities = host::entity_count();
        // An equal entity count alone would not tell whether the lines were deleted and stored
        // again; the first line's number does.
        const int first_line = page.m_leader_entities.front().cam_id;
        repaints = host::temp_graphics::repaints();
        report_drv::clock.advance(100);
        EXPECT_EQ(host::entity_count(), entities);
        EXPECT_EQ(host::temp_graphics::repaints(), repaints);
        EXPECT_EQ(page.m_leader_entities.front().cam_id, first_line);

        // Panning moves no pop-up: the lines start from the same anchors, mapped anew.
        const auto anchor = page.m_popups.begin()->second->m_anchor;
        RECT before{}, after{};
        page.m_popups.begin()->second->GetWindowRect(&before);
        host::events::set_work_center(10, 20);
        report_drv::clock.advance(100);
        page.m_popups.begin()->second->GetWindowRect(&after);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(page.m_popups.begin()->second->m_anchor.x(), anchor.x());
        expect_lines_from_anchors(page, 10, 20, "panned");
        EXPECT_EQ(host::entity_count(), entities) << "the old lines are deleted";

        // A moved pop-up gets its line from its new centre at the next tick.
        report_drv::move(*page.m_popups.rbegin()->second, 900, 500);
        report_drv::clock.advance(100);
        expect_lines_from_anchors(page, 10, 20, "moved");

        // A resized view recomputes every anchor first.
        const auto old_anchor = page.m_popups.begin()->second->m_anchor;
        host::ui::set_graphics_rect({400, 0, 1600, 700});
        // The scale is given again after the rectangle has changed, before the tick that maps the
        // new anchors.
        host::events::set_view_mapping(0.5);
        report_drv::clock.advance(100);
        EXPECT_NE(page.m_popups.begin()->second->m_anchor.y(), old_anchor.y());

        // A hidden pop-up has no line; a failed store leaves -1.
        page.m_popups.begin()->second->ShowWindow(SW_HIDE);
        // Makes the next tick redraw although the view has not changed; the -1 values name no
        // pop-up.
        page.SendMessage(toolkit::WM_INFO_POPUP_MOVED, static_cast<WPARAM>(-1), -1);
        host::refuse_next_store_ent();
        report_drv::clock.advance(100);
        // One pop-up is hidden and the store for the other was refused: one reference, and no line
        // behind it.
        ASSERT_EQ(page.m_leader_entities.size(), 1u);
        EXPECT_EQ(page.m_leader_entities.front().cam_id, -1);
        page.SendMessage(toolkit::WM_INFO_POPUP_MOVED, static_cast<WPARAM>(-1), -1);
        report_drv::clock.advance(100);
        EXPECT_EQ(leader_lines(page).size(), 1u) << "the -1 reference is skipped";

        // A point that cannot be mapped gets no line.
        host::events::set_mapping_fails(true);
        page.SendMessage(toolkit::WM_INFO_POPUP_MOVED, static_cast<WPARAM>(-1), -1);
        repaints = host::temp_graphics::repaints();
        report_drv::clock.advance(100);
        EXPECT_TRUE(page.m_leader_entities.empty());
        // The repaint happens even with no line to draw, since the line from the tick before has
        // to disappear.
        EXPECT_EQ(host::temp_graphics::repaints(), repaints + 1);

        // Without a graphics view a tick does nothing.
        host::events::set_mapping_fails(false);
        host::ui::set_no_current_view(true);
        page.SendMessage(toolkit::WM_INFO_POPUP_MOVED, static_cast<WPARAM>(-1), -1);
        repaints = host::temp_graphics::repaints();
        report_drv::clock.advance(100);
        EXPECT_EQ(host::temp_graphics::repaints(), repaints);
        EXPECT_TRUE(page.m_leader_entities.empty());
        host::ui::set_no_current_view(false);
        show_data();
        EXPECT_TRUE(page.m_leader_entities.empty());
        // The timer stopped with the page.
        repaints = host::temp_graphics::repaints();
        // Requests a redraw directly. Three tick lengths then pass without a repaint, so no timer
        // is running any more.
        page.m_view_center_reset = true;
        report_drv::clock.advance(300);
        EXPECT_EQ(host::temp_graphics::repaints(), repaints);
        report_drv::click(panel().ok_button);
    }});
}

TEST_F(DisplayPageTest, TheGraphicsViewShowsTheHighlightsToolpathsPopUpsAndLeaderLines)
{
    store_run();
    host::events::set_view_mapping(0.02);
    host::events::set_work_center(1, 2);
    Json::Value dump;
    run_export({[&] {
        show_display();
        // The leader lines appear with the first tick, so the dump has to be taken after it.
        report_drv::clock.advance(100);
        ui::snapshot_graphics("display_graphics");
        std::istringstream in(ui::dump_graphics_json());
        // If the text could not be parsed the dump would hold no items, and the counts below would
        // fail.
        Json::parseFromStream(Json::CharReaderBuilder(), in, &dump, nullptr);
        report_drv::click(panel().ok_button);
    }});
    std::map<std::string, int> kinds;
    std::set<int> colours;
    const int displayed = probing::cam::GetDisplayedGeometryLevel();
    int displayed_points = 0;
    for (const Json::Value& item : dump["items"]) {
        ++kinds[item["kind"].asString()];
        colours.insert(item["colour"].asInt());
        // Points on other levels are left out; the dump may hold them as well.
        displayed_points += item["kind"] == "point" && item["level"] == displayed ? 1 : 0;
    }
    EXPECT_EQ(displayed_points, 2) << "the picked feature point, moved onto the displayed level, and the result's";
    EXPECT_EQ(kinds["arc"], 1) << "the bore";
    EXPECT_EQ(kinds["line"], 2) << "one leader line per pop-up";
    // A kind that does not occur counts as 0, so it is enough that the toolpaths left either lines
    // or arcs.
    EXPECT_GT(kinds["temporary_line"] + kinds["temporary_arc"], 0) << "the toolpaths";
    EXPECT_TRUE(colours.count(10) && colours.count(176) && colours.count(probing::preferences::geometry_line));
    EXPECT_EQ(dump["windows"].size(), 2u) << "the two pop-ups over the view";
}

}  // namespace display_page_test

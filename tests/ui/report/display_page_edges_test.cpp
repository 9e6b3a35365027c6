// The display page's list of sets, its rebuilds, its layout, the jump from a pop-up and the
// geometry its redraw stores for each kind of result.
#include "display_page_fixture.h"

#include <torvane/geometry_standin.h>
#include <ui_snapshot.h>

namespace display_page_edges_test {

// Entries of operations the document does not have: the builder keeps their values and names
// them as deleted.
Json::Value made_entry(int op_id, int cut_id, const std::string& guid)
{
    // The highlighted flag matters to the drawing: the redraw test removes it from one entry to
    // get a result that is counted but not drawn. An entry made here has no geometry, colour or
    // deviation; tests that need them add them.
    Json::Value e(Json::objectValue);
    e["op_id"] = op_id;
    e["cut_id"] = cut_id;
    e["GUID"] = guid;
    e["attributes"]["highlighted"] = true;
    e["attributes"]["with_in_tolerance"] = true;
    e["attributes"]["has_set_tolerance"] = true;
    e["attributes"]["op_number"] = op_id;
    e["attributes"]["name"] = "Op " + std::to_string(op_id);
    return e;
}

// One entry for each operation number, with cut 1, so a set of n operations gives a page of n
// rows. The same numbers give equal entries, so two such sets differ by their headers alone.
Json::Value entries_of_operations(std::initializer_list<int> ops)
{
    Json::Value data(Json::arrayValue);
    for (int op : ops)
        data.append(made_entry(op, 1, "G" + std::to_string(op)));
    return data;
}

// Read from the first row to the last, so a test compares states by row position and sees the
// number of rows as well.
std::vector<bool> expand_states(const MeasurementDisplayTab& page)
{
    std::vector<bool> states;
    for (const auto& row : page.m_rows)
        states.push_back(row.expanded());
    return states;
}

// Items stand in the order in which the sets were stored: the first stored set is item 0, even
// when two items show the same text.
void choose_set(MeasurementDisplayTab& page, int item) { report_drv::choose(page.m_report_combo, item); }

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class DisplayPageEdgesTest : public DisplayPageTest {};

// Expand states go with the row's position, not with its operation. Rows 1 and 2 are opened in the
// set of three; the set of two has room for row 1's state only, so the set of four that follows
// gets row 1 open and row 2 closed. The state of row 2 is lost as soon as a shorter list is built.
TEST_F(DisplayPageEdgesTest, SetsWithOneHeaderTextAreTwoItemsAndRebuildsKeepExpandStatesByPosition)
{
    // This set and the next have the same name and differ in GUID, so a list that merged equal
    // texts would show three items instead of four.
    const std::wstring three = store_entries(entries_of_operations({21, 22, 23}), 1, "Same");
    const std::wstring two = store_entries(entries_of_operations({21, 22}), 2, "Same");
    const std::wstring four = store_entries(entries_of_operations({21, 22, 23, 24}), 3, "Four");
    store_entries(Json::Value(Json::arrayValue), 4, "Empty");
    host::ui::set_function_panel_size(420, 900);
    run_export({[&] {
        show_display();
        MeasurementDisplayTab& page = display_page();
        ASSERT_EQ(page.m_report_combo.GetItemCount(), 4);
        EXPECT_EQ(page.m_report_guids.at(0), three);
        EXPECT_EQ(page.m_report_guids.at(1), two);
        EXPECT_EQ(page.m_report_guids.at(2), four);
        EXPECT_EQ(page.m_report_combo.GetCurSel(), 0);
        ASSERT_EQ(page.m_rows.size(), 3u);
        // The entry carries the name "Op 23" and the number 23, yet neither is shown, because the
        // document has no operation 23.
        EXPECT_EQ(text_of(page.m_rows[2].windows->cycle_value), L"Operation deleted");
        EXPECT_EQ(text_of(page.m_rows[2].windows->number_value), L"-");
        // The third row first: the second's results, once shown, push it out of the panel.
        report_drv::click(page.m_rows[2].windows->expand_button);
        report_drv::click(page.m_rows[1].windows->expand_button);
        EXPECT_EQ(expand_states(page), (std::vector<bool>{false, true, true}));
        choose_set(page, 1);
        EXPECT_EQ(expand_states(page), (std::vector<bool>{false, true}));
        // The previous list had two rows, so rows 2 and 3 have no state to take over and start
        // closed.
        choose_set(page, 2);
        EXPECT_EQ(expand_states(page), (std::vector<bool>{false, true, false, false}));
        // A set without entries: no rows, both counts 0.
        choose_set(page, 3);
        EXPECT_TRUE(page.m_rows.empty());
        EXPECT_EQ(text_of(page.m_measured_count_value), L"0");
        EXPECT_EQ(text_of(page.m_out_of_tolerance_value), L"0");
        report_drv::click(panel().ok_button);
    }});
}

// A chosen set that is gone clears the rows as long as another set is still listed; once the list
// of keys is empty, the rows stay. The two cases differ and are checked one after the other on the
// same page.
TEST_F(DisplayPageEdgesTest, ADeletedSetStaysListedAndTheLastDeletedLeavesTheRowsAsTheyWere)
{
    const std::wstring first = store_entries(entries_of_operations({21}), 1, "First");
    const std::wstring second = store_entries(entries_of_operations({21, 22}), 2, "Second");
    run_export({[&] {
        show_display();
        MeasurementDisplayTab& page = display_page();
        ASSERT_EQ(page.m_rows.size(), 1u);
        // The keys are changed while the page is hidden, so it is the next showing that has to
        // notice the change.
        show_data();
        probing::measurement_results::store_result_set_keys({second});
        show_display();
        EXPECT_EQ(page.m_report_combo.GetItemCount(), 2) << "the combo is not refilled";
        EXPECT_TRUE(page.m_rows.empty()) << "the chosen set is gone";
        // Item 1 still leads to the second set although that set is now the first stored key: the
        // items keep the GUIDs read when the combo was filled.
        choose_set(page, 1);
        ASSERT_EQ(page.m_rows.size(), 2u);
        show_data();
        probing::measurement_results::store_result_set_keys({});
        show_display();
        EXPECT_EQ(page.m_rows.size(), 2u) << "with no set listed the rows stay";
        report_drv::click(panel().ok_button);
    }});
}

// Restoring does not use up what the page saved. The first hiding puts state 3 back, the test then
// writes other values, and the second restore must write the saved state and level once more.
TEST_F(DisplayPageEdgesTest, HidingTwiceRestoresTheSameBytesAndLevelsAgain)
{
    store_run();
    // Set before the panel opens, so 3 is the value the page finds and saves.
    live(cycle_op)->state = 3;
    run_export({[&] {
        show_display();
        MeasurementDisplayTab& page = display_page();
        // Pairs of an entity's number and the level it gets back on hiding. While the page is
        // shown the entity itself lies on another level, so the original has to be read from here.
        const int feature = page.m_entity_levels.at(0).first;
        const int level = page.m_entity_levels.at(0).second;
        show_data();
        EXPECT_EQ(live(cycle_op)->state, 3);
        live(cycle_op)->state = 6;  // the host changed it since
        host::find_entity(feature)->e.h.level = 99;
        // The page is hidden already, so this closing command runs the restore a second time
        // without a showing in between.
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_panel_closes, -1);
        EXPECT_EQ(live(cycle_op)->state, 3);
        EXPECT_EQ(host::find_entity(feature)->e.h.level, level);
        report_drv::click(panel().ok_button);
    }});
}

// The combo ends 2 short of r, but never beyond 906. At 1000 it starts at 870 and is cut to 36; at
// 1200 it would start at 1070, past that end, so its width becomes 0 and not a negative number.
TEST_F(DisplayPageEdgesTest, LayoutKeepsA300MinimumAndCapsTheValueColumnAt900)
{
    struct layout_case {
        int width;
        // For a width of 600, r is 592 and c is r - x = 584, so the label is 460 wide; the combo
        // starts at 8 + 2 + 460 = 470 and ends at 590. For 200, r is held at 292, which gives 170
        // to 290, partly outside the page.
        int combo_left, combo_width;
    };
    // x = 8, r = width - 8 (at least 292), label width c - 124, value column from x + 2 + w.
    const std::vector<layout_case> cases = {{200, 170, 120}, {600, 470, 120}, {1000, 870, 36}, {1200, 1070, 0}};
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        for (const layout_case& c : cases) {
            page.MoveWindow(0, 0, c.width, 400);
            page.Layout();
            // GetWindowRect gives screen coordinates for both windows, so the page's left edge is
            // subtracted to get the position within the page.
            RECT combo{}, client{};
            page.m_report_combo.GetWindowRect(&combo);
            page.GetWindowRect(&client);
            EXPECT_EQ(combo.left - client.left, c.combo_left) << c.width;
            EXPECT_EQ(combo.right - combo.left, c.combo_width) << c.width;
        }
        // The buttons from right to left, 24 apart: green first.
        page.MoveWindow(0, 0, 600, 400);
        page.Layout();
        RECT green{}, tile{};
        page.m_green_button.GetWindowRect(&green);
        page.m_tile_button.GetWindowRect(&tile);
        // Six steps of 24 lie between the two, so the tile button is the seventh from the right. A
        // button added or removed between them changes this number.
        EXPECT_EQ(green.left - tile.left, 6 * 24);
        report_drv::click(panel().ok_button);
    }});
}

// The row starts closed, so the click has to open it as well as scroll to the result.
TEST_F(DisplayPageEdgesTest, AClickInAPopUpExpandsItsOperationAndScrollsToItsResult)
{
    store_run();
    host::ui::set_function_panel_size(420, 200);  // short enough to scroll that far
    run_export({[&] {
        show_display();
        MeasurementDisplayTab& page = display_page();
        ASSERT_FALSE(page.m_rows.at(0).expanded());
        page.vertical_scroll = 0;
        // Pop-ups are found by operation id and cut id; this is the bore, the second result, so
        // the scroll has to go past the first.
        InfoPopup& bore = *page.m_popups.at({cycle_op, 2});
        report_drv::click_at(bore, POINT{20, 40});
        EXPECT_TRUE(page.m_rows.at(0).expanded());
        // 184 + 24 + 7 x 24 + 12 + 190 from the page's top.
        EXPECT_EQ(page.vertical_scroll, 578);
        // An operation no row has changes nothing.
        const int scroll = page.vertical_scroll;
        // The message carries the operation id first and the cut id second.
        page.SendMessage(toolkit::WM_INFO_POPUP_CLICKED, 4711, 1);
        EXPECT_EQ(page.vertical_scroll, scroll);
        report_drv::click(panel().ok_button);
    }});
}

// Nine entries give ten entities: the pair of circles gives two arcs and the plane three points,
// while the entry with strategy 9 and the one without the highlighted flag give none. The page
// still counts nine results, since the count follows the entries and not the drawing.
TEST_F(DisplayPageEdgesTest, TheRedrawStoresEachKindOfResultOnTheDisplayedLevel)
{
    auto xyz = [](double x, double y, double z) {
        Json::Value p(Json::objectValue);
        p["x"] = x;
        p["y"] = y;
        p["z"] = z;
        return p;
    };
    // Runs from (x, 0, 0) to (x, 5, 0), so a y of 5 identifies its second end.
    auto segment = [&](double x) {
        Json::Value l(Json::objectValue);
        l["p1"] = xyz(x, 0, 0);
        l["p2"] = xyz(x, 5, 0);
        return l;
    };
    // Takes the entry by value and returns the changed copy. Type and strategy together decide
    // what is drawn; the colour index is the colour expected on the stored entity.
    auto with_geo = [](Json::Value e, int type, int strategy, int colour) {
        e["attributes"]["geo"]["type"] = type;
        e["attributes"]["geo"]["strategy"] = strategy;
        e["attributes"]["color"]["index"] = colour;
        return e;
    };
    Json::Value data(Json::arrayValue);
    Json::Value point = with_geo(made_entry(31, 1, "a"), 1, 2, 10);
    point["attributes"]["geo"]["x"] = 1;
    point["attributes"]["geo"]["y"] = 2;
    point["attributes"]["geo"]["z"] = 3;
    data.append(point);
    Json::Value edge = with_geo(made_entry(31, 2, "b"), 2, 4, 14);
    edge["attributes"]["geo"]["line"] = segment(7);
    data.append(edge);
    // Same type as the edge before it, but with strategy 27 the result is drawn as a point at the
    // line's p2 instead of as the line.
    Json::Value edge_point = with_geo(made_entry(31, 3, "c"), 2, 27, 9);
    edge_point["attributes"]["geo"]["line"] = segment(8);
    data.append(edge_point);
    Json::Value ridge = with_geo(made_entry(31, 4, "d"), 4, 9, 9);  // a corner's strategy
    ridge["attributes"]["geo"]["line_1"] = segment(1);
    data.append(ridge);
    Json::Value circle = with_geo(made_entry(31, 5, "e"), 8, 15, 176);
    circle["attributes"]["geo"]["diameter"] = 10;
    circle["attributes"]["geo"]["plane"] = 1;
    circle["deviation"] = 10.02;
    data.append(circle);
    // One entry with two circles of different diameters: both arcs take their radius from the same
    // deviation, each with its own diameter.
    Json::Value pair = with_geo(made_entry(31, 6, "f"), 10, 19, 8);
    pair["attributes"]["geo"]["c1"] = xyz(0, 0, 0);
    pair["attributes"]["geo"]["c1"]["diameter"] = 8;
    pair["attributes"]["geo"]["c2"] = xyz(20, 0, 0);
    pair["attributes"]["geo"]["c2"]["diameter"] = 6;
    pair["deviation"] = 0.1;
    data.append(pair);
    Json::Value plane = with_geo(made_entry(31, 7, "g"), 12, 21, 10);
    plane["attributes"]["geo"]["p1"] = xyz(0, 0, 1);
    plane["attributes"]["geo"]["p2"] = xyz(1, 0, 1);
    plane["attributes"]["geo"]["p3"] = xyz(0, 1, 1);
    data.append(plane);
    // Without the flag the entry is skipped by the redraw, though its geometry is complete.
    Json::Value unmarked = with_geo(made_entry(31, 8, "h"), 1, 2, 10);
    unmarked["attributes"].removeMember("highlighted");
    data.append(unmarked);
    // A point measured at an angle is drawn where it was measured, as a point along an axis is.
    Json::Value angled = with_geo(made_entry(31, 9, "i"), 1, 3, 14);
    angled["attributes"]["geo"]["x"] = 4;
    angled["attributes"]["geo"]["y"] = 5;
    angled["attributes"]["geo"]["z"] = 6;
    data.append(angled);
    store_entries(data, 1);
    run_export({[&] {
        // With this setting off, the stored number is taken as a measured size and the diameter is
        // subtracted from it to get the deviation.
        probing_app()->settings.use_deviation_data_format = false;
        // The set as it stood before the builder named its results deleted (their operation is
        // gone): what the redraw draws of each kind of result it reads from the set alone.
        write_entries(data, 1);
        show_display();
        MeasurementDisplayTab& page = display_page();
        const int displayed = probing::cam::GetDisplayedGeometryLevel();
        // In the order of the entries, because the page's references follow that order; the
        // indexes used for the radii below rest on it.
        const std::vector<std::pair<int, int>> kinds = {
            {host::entity_point, 10}, {host::entity_line, 14}, {host::entity_point, 9}, {host::entity_arc, 176},
            {host::entity_arc, 8},    {host::entity_arc, 8},   {host::entity_point, 10}, {host::entity_point, 10},
            {host::entity_point, 10}, {host::entity_point, 14}};
        const auto stored = entities_of(page.m_highlight_entities);
        ASSERT_EQ(stored.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(stored[i].type, kinds[i].first) << i;
            EXPECT_EQ(stored[i].colour, kinds[i].second) << i;
            EXPECT_EQ(stored[i].level, displayed) << i;
        }
        // Looks the entity up at the time of the call, so after a redraw it reads the newly stored
        // arcs and not the deleted ones.
        auto radius = [&](std::size_t i) { return host::find_entity(page.m_highlight_entities[i].cam_id)->e.u.arc.radius; };
        EXPECT_EQ(radius(3), double(5.02f)) << "deviation less diameter, at single precision";
        // 8 / 2 + (0.1 - 8) is -3.9 and is stored without its sign; the second circle gives 6 / 2
        // + (0.1 - 6) = -2.9 in the same way. For the single circle it is 10 / 2 + (10.02 - 10) =
        // 5.02.
        EXPECT_EQ(radius(4), double(3.9f));
        EXPECT_EQ(radius(5), double(2.9f));
        EXPECT_EQ(host::find_entity(page.m_highlight_entities[2].cam_id)->e.u.pt.position.y, 5.0);

        // With the deviation format on, "deviation" is the deviation itself.
        probing_app()->settings.use_deviation_data_format = true;
        page.RedrawHighlights();
        // Now nothing is subtracted: 10 / 2 + 10.02.
        EXPECT_EQ(radius(3), double(15.02f));

        // A refused store leaves a -1 reference that the next delete passes over.
        const std::size_t entities = host::entity_count();
        host::refuse_next_store_ent();
        page.RedrawHighlights();
        EXPECT_EQ(page.m_highlight_entities.front().cam_id, -1);
        EXPECT_EQ(page.m_highlight_entities.front().kind, -1);
        // The ten old entities are deleted and nine new ones stored. The refusal holds for one
        // store, the first of the redraw, which is why the front reference is the one with -1.
        EXPECT_EQ(host::entity_count(), entities - 1);
        page.RedrawHighlights();
        EXPECT_EQ(host::entity_count(), entities);
        EXPECT_EQ(text_of(page.m_measured_count_value), L"9");
        show_data();
        EXPECT_EQ(host::entity_count(), entities - kinds.size());
        report_drv::click(panel().ok_button);
    }});
}

// Compares three lists of keys on a shown page: one set, the same set twice, and none.
// RedrawHighlights reads the list again at every call, so no tab has to be changed in between.
TEST_F(DisplayPageEdgesTest, AnEmptyListClearsTheDrawingAndADoubleListedSetIsReadOnce)
{
    const std::wstring key = store_run();
    run_export({[&] {
        show_display();
        MeasurementDisplayTab& page = display_page();
        ASSERT_EQ(page.m_highlight_entities.size(), 2u);
        const int feature = page.m_entity_levels.at(0).first;
        report_drv::clock.advance(100);
        EXPECT_FALSE(page.m_view_center_reset);

        // The same GUID listed twice: the first is drawn, once.
        probing::measurement_results::store_result_set_keys({key, key});
        page.RedrawHighlights();
        EXPECT_EQ(page.m_highlight_entities.size(), 2u);

        // No set listed: everything drawn goes, the counts stay those of the rows, and the
        // remembered centre is not reset.
        const auto drawn = page.m_highlight_entities;
        // The tick leaves the flag false, so finding it true below could only come from the redraw
        // with the empty list.
        report_drv::clock.advance(100);
        probing::measurement_results::store_result_set_keys({});
        page.RedrawHighlights();
        EXPECT_TRUE(page.m_highlight_entities.empty());
        EXPECT_EQ(listed(drawn), 0u);
        // The page is still shown, so the feature goes to the hidden level; its original level
        // comes back when the page is hidden.
        EXPECT_EQ(host::find_entity(feature)->e.h.level, probing::cam::GetHiddenGeometryLevel());
        EXPECT_EQ(visible_popups(), (std::vector<bool>{false, false}));
        EXPECT_TRUE(host::temp_graphics::items().empty());
        EXPECT_EQ(text_of(page.m_measured_count_value), L"2");
        EXPECT_FALSE(page.m_view_center_reset);
        show_data();
        report_drv::click(panel().ok_button);
    }});
}

TEST_F(DisplayPageEdgesTest, PicturesOfThePageWithTwoOperationsOneExpanded)
{
    // The operation part of the number string is op - 20, so operation 21 with cut 2 reads
    // "01.02". This holds for operations 21 to 29 and cuts of one digit.
    auto result = [](int op, int cut, const char* deviation, int r, int g, int b, bool within) {
        Json::Value e = made_entry(op, cut, "R" + std::to_string(op) + std::to_string(cut));
        Json::Value& a = e["attributes"];
        a["op_number_string"] = "0" + std::to_string(op - 20) + ".0" + std::to_string(cut);
        a["deviation_extended"] = deviation;
        a["measured_extended"] = "D: 20.042 X: 50.0125 Y: 29.992";
        a["coordinate_extended"] = "D: 20 X: 50 Y: 30";
        a["color"]["r"] = r;
        a["color"]["g"] = g;
        a["color"]["b"] = b;
        // Replaces the true that made_entry wrote; the colour is given separately and does not
        // follow from it.
        a["with_in_tolerance"] = within;
        e["upper_tolerance"] = 0.1;
        e["lower_tolerance"] = -0.1;
        return e;
    };
    Json::Value data(Json::arrayValue);
    data.append(result(21, 1, "D: 0.042 X: 0.0125", 0, 255, 0, true));
    data.append(result(21, 2, "D: 0.095", 255, 255, 0, true));
    data.append(result(22, 1, "Y: 0.06", 255, 0, 0, false));
    store_entries(data, 1, "Bore and edge");
    for (const auto& picture : {std::pair{"display_page", 420}, {"display_page_narrow", 280}}) {
        const char* const name = picture.first;
        // Set before the run, since each run opens the panel anew and both pictures are taken at
        // the size it then has.
        host::ui::set_function_panel_size(picture.second, 900);
        run_export({[&] {
            show_display();
            report_drv::click(display_page().m_rows.at(0).windows->expand_button);
            ui::snapshot(panel(), name);
            report_drv::click(panel().ok_button);
        }});
    }
}

}  // namespace display_page_edges_test

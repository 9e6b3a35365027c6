// The display page's edits and commands driven like a user: Display checks, tolerance edits,
// the ISO class menu, the colour and show-all buttons, the operation toggle and the tiling.
#include "display_page_fixture.h"

#include "report/iso_tolerance_table.h"
#include "ui/report/tolerance_selection_menu.h"

#include <torvane/document.h>

namespace display_commands_test {

namespace menu = report_drv::menu;
using results_json = std::vector<Json::Value>;

// Three operations of one stored set: the first's point within (green) and bore above its upper
// limit (red), the second's point beyond 90 % (yellow) and bore below its lower limit (blue),
// the third's point without tolerance (grey).
class DisplayCommandsTest : public DisplayPageTest {
protected:
    // Base class first: the operations made here go into the document it prepares. Together with
    // the fixture's own cycle_op they give the page three operation rows: row 0 is cycle_op, row 1
    // second_op, row 2 third_op.
    void SetUp() override
    {
        DisplayPageTest::SetUp();
        second_op = make_operation(0, {L"double_tool_change", L"double_bore"});
        third_op = make_operation(0, {L"double_tool_change", L"double_bore"});
    }
    // The steps run as one idle step; a refusal fails the test with its text.
    static void run_steps(const std::function<void()>& steps)
    {
        // A throw skips the rest of the steps, the final click on OK among them, so the handler
        // clicks OK itself to let the panel close. That is also why the helpers can use `.at()`
        // freely: a row that is not there becomes a test failure with its text.
        run_export({[&] {
            try {
                steps();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                report_drv::click(panel().ok_button);
            }
        }});
    }
    // The metric flag lives in the host's settings, not in the fixture, so a test that switched to
    // inches would hand that unit on to the next one.
    void TearDown() override
    {
        host::settings().metric = true;
        DisplayPageTest::TearDown();
    }
    std::wstring store_both(const std::string& name = "Run")
    {
        // The last three numbers of each line are the deviation, the upper and the lower
        // tolerance. For the second operation's point 0.048 passes 90 % of 0.05 (0.045) but not
        // 0.05, so it is yellow; its bore at -0.3 lies below -0.1, so it is blue. A band of 0 and
        // 0 counts as no tolerance. The entries are stored in this order, so index 0 and 1 are the
        // first operation's point and bore, 2 and 3 the second's, 4 the third's point.
        const std::string a = std::to_string(cycle_op), b = std::to_string(second_op), c = std::to_string(third_op);
        return store_set(name, a + " 1 2 1 -0.0125 0.05 -0.05\n" + a + " 2 0.01 -0.02 0.3 0.1 -0.1\n" + b +
                                   " 1 2 1 0.048 0.05 -0.05\n" + b + " 2 0.01 -0.02 -0.3 0.1 -0.1\n" + c +
                                   " 1 2 1 0.01 0 0\n");
    }
    // A second set holding a copy of the first set's entries, as a set read twice would.
    std::wstring store_copy(const std::wstring& key)
    {
        // The entries are taken over whole, with their GUIDs, so a command that looks a result up
        // by GUID finds it in both sets. Tests compare the two sets to tell commands that write
        // every set from those that write the chosen one.
        return store_entries(stored(key)["data"], 2, "Copy");
    }
    static Json::Value stored(const std::wstring& key)
    {
        // The result of the read is not looked at: if it leaves the value null, the helpers below
        // see an empty list, false or 0.0, and the expectation that uses them fails.
        Json::Value set;
        probing::measurement_results::read_result_set(key, set);
        return set;
    }
    // The raw stored text, not the parsed set. Comparing it before and after a step catches any
    // change at all, in fields the test does not name as well.
    static std::string stored_text(const std::wstring& key)
    {
        std::wstring text;
        probing::cam::load_third_party_string(utility::guid_from_string(key), text);
        return utility::to_utf8(text);
    }
    // Each entry's "highlighted", in order.
    static std::vector<bool> highlighted(const std::wstring& key)
    {
        std::vector<bool> found;
        const Json::Value set = stored(key);
        for (const Json::Value& entry : set["data"])
            found.push_back(entry["attributes"]["highlighted"].asBool());
        return found;
    }
    static std::vector<bool> checks()
    {
        // Rows that are not expanded are read too, so the list has five items whatever is open. It
        // runs operation by operation, which is the order of the stored entries, and can be
        // compared index by index with highlighted() and visible_popups().
        std::vector<bool> found;
        for (const auto& row : display_page().m_rows)
            for (const auto& result : row.results)
                found.push_back(result.windows->display_check.GetCheck() == BST_CHECKED);
        return found;
    }
    // The control scrolled to the top of the page, as a user scrolls to it before acting.
    template <class Window>
    static Window& into_view(Window& control)
    {
        // The control's top is measured from the visible page, so the current scroll position is
        // added to get its place on the whole page; the 10 leaves a small margin above it.
        // Scrolled by 120 with the control at 250, the page goes to 360. With the control at 4 and
        // no scroll the sum is -6, which is held at 0.
        MeasurementDisplayTab& page = display_page();
        CRect rect;
        control.GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        page.vertical_scroll = std::max(0, page.vertical_scroll + static_cast<int>(rect.top) - 10);
        page.Layout();
        return control;
    }
    // An Options button, the page scrolled back to its top.
    static HWND options_button(int id)
    {
        // The Options buttons belong to the page itself and not to a row, so they are found by
        // control id. The scroll is undone first because an earlier into_view() may have moved
        // them out of sight.
        MeasurementDisplayTab& page = display_page();
        page.vertical_scroll = 0;
        page.Layout();
        return page.GetDlgItem(id)->m_hWnd;
    }
    static void expand(std::size_t row)
    {
        report_drv::click(into_view(display_page().m_rows.at(row).windows->expand_button));
    }
    // Ask for the windows again after any step that rebuilds the rows, such as a tolerance edit,
    // rather than keeping a reference: the old row's controls may be gone by then.
    static MeasurementResultRow::Windows& result_windows(std::size_t row, std::size_t result)
    {
        return *display_page().m_rows.at(row).results.at(result).windows;
    }
    static MeasurementOperationRow::Windows& operation_windows(std::size_t row)
    {
        return *display_page().m_rows.at(row).windows;
    }
    // (upper, lower) of the entry `index` of the set.
    static std::pair<double, double> tolerances(const std::wstring& key, int index)
    {
        const Json::Value entry = stored(key)["data"][index];
        return {entry["upper_tolerance"].asDouble(), entry["lower_tolerance"].asDouble()};
    }
    // Packs the evaluation of an entry into one comparable text: index 14 with both flags and a
    // tolerance gives "14 within over", index 8 with no flag and no tolerance gives "8 unset". In
    // this data 10 is green, 14 yellow, 9 blue and 8 grey.
    static std::string colour_of(const Json::Value& entry)
    {
        const Json::Value& a = entry["attributes"];
        return std::to_string(a["color"]["index"].asInt()) + (a["with_in_tolerance"].asBool() ? " within" : "") +
               (a["over_tolerance"].asBool() ? " over" : "") + (a["has_set_tolerance"].asBool() ? "" : " unset");
    }
    int second_op = -1, third_op = -1;
};

// The address of the row's window block is noted before and after the check; the same address
// means the row was kept. Counting the listed entities shows that exactly one left the graphics
// with the bore.
TEST_F(DisplayCommandsTest, UncheckingAResultsDisplayHidesItInEverySetWithoutRebuildingTheRows)
{
    const std::wstring key = store_both();
    const std::wstring copy = store_copy(key);
    std::vector<bool> popups_before, popups_after;
    std::size_t drawn_before = 0, drawn_after = 0;
    const MeasurementResultRow::Windows* windows_before = nullptr;
    const MeasurementResultRow::Windows* windows_after = nullptr;
    run_steps([&] {
        show_display();
        expand(0);
        popups_before = visible_popups();
        drawn_before = listed(display_page().m_highlight_entities);
        windows_before = &result_windows(0, 1);
        report_drv::toggle(into_view(result_windows(0, 1).display_check));
        windows_after = &result_windows(0, 1);
        popups_after = visible_popups();
        drawn_after = listed(display_page().m_highlight_entities);
        report_drv::click(panel().ok_button);
    });
    EXPECT_EQ(highlighted(key), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(highlighted(copy), (std::vector<bool>{true, false, true, true, true})) << "every set holding the GUID";
    EXPECT_EQ(windows_after, windows_before) << "a check never rebuilds the rows";
    EXPECT_EQ(popups_before, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(popups_after, (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(drawn_after + 1, drawn_before) << "the bore's circle is gone";
}

// Every result row's Display check of the expanded first operation, the page at its top in a
// short panel: a check below the panel's visible part is refused by name and changes nothing;
// scrolled into view with the panel's bar, as a user scrolls, it toggles.
TEST_F(DisplayCommandsTest, ADisplayCheckBelowThePanelsViewIsRefusedUntilScrolledIntoView)
{
    const std::wstring key = store_both();
    host::ui::set_function_panel_size(420, 680);
    std::vector<std::string> refusals;
    std::vector<int> lines_scrolled;
    std::vector<std::vector<bool>> after;
    run_steps([&] {
        show_display();
        expand(0);
        // The lambda given to refusal() does the toggling itself, so an empty text means the check
        // has already been toggled, and the loop ends without another click. Each round starts
        // from the top of the panel, which makes the line count of the second check independent of
        // the first.
        for (std::size_t result = 0; result < 2; ++result) {
            report_drv::scroll(panel().vertical_bar, SB_THUMBPOSITION, 0);
            std::string refusal = report_drv::refusal([&] { report_drv::toggle(result_windows(0, result).display_check); });
            // The part from " (" on is cut off, leaving the fixed wording to compare. A text
            // without it, the empty one included, is kept whole, since find() then gives npos.
            refusals.push_back(refusal.substr(0, refusal.find(" (")));
            int lines = 0;
            // The limit of 100 lines ends the loop if the check never comes into view; the stored
            // flags then show that it was not toggled.
            while (!refusal.empty() && lines < 100) {
                report_drv::scroll(panel().vertical_bar, SB_LINEDOWN);
                ++lines;
                refusal = report_drv::refusal([&] { report_drv::toggle(result_windows(0, result).display_check); });
            }
            lines_scrolled.push_back(lines);
            // Taken after each check, and the changes add up: first the point alone is hidden,
            // then the point and the bore.
            after.push_back(highlighted(key));
        }
        report_drv::click(panel().ok_button);
    });
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], "");
    EXPECT_EQ(refusals[1], "check boxes cannot be toggled where no visible part of them lies");
    EXPECT_EQ(lines_scrolled[0], 0);
    EXPECT_GT(lines_scrolled[1], 0);
    EXPECT_EQ(after, (std::vector<std::vector<bool>>{{false, true, true, true, true}, {false, false, true, true, true}}))
        << "each check toggled once, when it could be seen";
}

TEST_F(DisplayCommandsTest, AnOperationsDisplayCheckAndTheToggleMessageShowOrHideItsResultsInEverySet)
{
    const std::wstring key = store_both();
    const std::wstring copy = store_copy(key);
    // A listed text that is no set: every command passes it by and never rewrites it.
    const std::wstring broken = L"{0000000D-0000-0000-0000-000000000009}";
    probing::cam::store_third_party_string(utility::guid_from_string(broken), L"[1, 2");
    std::vector<std::wstring> keys;
    probing::measurement_results::load_result_set_keys(keys);
    // Put in front of the real sets, so a command that gave up at the first text it cannot parse
    // would leave both of them unchanged and fail the checks below.
    keys.insert(keys.begin(), broken);
    probing::measurement_results::store_result_set_keys(keys);
    std::vector<bool> checks_hidden, checks_shown, checks_other, highlighted_hidden, copy_hidden, shown, other;
    // Both start as the opposite of what is expected, so a step that did not run cannot pass for
    // one that worked.
    bool global_hidden = true, global_shown = false;
    std::vector<bool> popups_hidden;
    std::string text_out_of_range;
    run_steps([&] {
        show_display();
        expand(0);
        expand(1);
        MeasurementDisplayTab& page = display_page();
        report_drv::toggle(into_view(operation_windows(1).display_check));  // hides the second operation
        checks_hidden = checks();
        highlighted_hidden = highlighted(key);
        copy_hidden = highlighted(copy);
        popups_hidden = visible_popups();
        // The "global" list has one record per operation in row order, so index 1 belongs to the
        // second operation. The operation's own flag is written along with those of its results.
        global_hidden = stored(key)["global"][1]["highlighted"].asBool();
        ::SendMessageW(page.m_hWnd, toolkit::WM_EXPAND_TOGGLE, 1, 1);
        checks_shown = checks();
        shown = highlighted(key);
        global_shown = stored(key)["global"][1]["highlighted"].asBool();
        ::SendMessageW(page.m_hWnd, toolkit::WM_EXPAND_TOGGLE, 1, 0);
        // The message before this hid both results of the row. Showing one again leaves the row
        // mixed, so the state 2 sent next would be noticed whether it showed or hid the results.
        report_drv::toggle(into_view(result_windows(1, 0).display_check));  // the yellow point shown again
        ::SendMessageW(page.m_hWnd, toolkit::WM_EXPAND_TOGGLE, 1, 2);  // neither state
        checks_other = checks();
        other = highlighted(key);
        // Noted before the message for row 7, where only rows 0 to 2 exist; the comparison after
        // the panel has closed covers that message and the OK click together.
        text_out_of_range = stored_text(key);
        ::SendMessageW(page.m_hWnd, toolkit::WM_EXPAND_TOGGLE, 7, 0);  // no such row
        report_drv::click(panel().ok_button);
    });
    EXPECT_EQ(checks_hidden, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(highlighted_hidden, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(copy_hidden, (std::vector<bool>{true, true, false, false, true})) << "every stored set";
    EXPECT_EQ(popups_hidden, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_FALSE(global_hidden);
    EXPECT_EQ(checks_shown, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(global_shown);
    EXPECT_EQ(checks_other, (std::vector<bool>{true, true, true, false, true})) << "a state 2 changes no check";
    EXPECT_EQ(other, (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(stored_text(key), text_out_of_range) << "a row that does not exist stores nothing";
    EXPECT_EQ(stored_text(broken), "[1, 2");
}

TEST_F(DisplayCommandsTest, ATolerancedTypedIntoAnOperationRowRewritesEveryEntryOfTheOperation)
{
    const std::wstring key = store_both();
    const std::wstring copy = store_copy(key);
    std::wstring out_before, out_after, total_out_after;
    run_steps([&] {
        show_display();
        out_before = text_of(operation_windows(0).out_value);
        // The value reaches the stored sets once the edit is left, and the rows are built again
        // from them. For this reason the controls are looked up anew on each line here.
        report_drv::type(into_view(operation_windows(0).upper_edit), L"0.5");
        report_drv::leave(into_view(operation_windows(0).upper_edit));
        out_after = text_of(operation_windows(0).out_value);
        total_out_after = text_of(display_page().m_out_of_tolerance_value);
        report_drv::click(panel().ok_button);
    });
    // The new limit is written to both results of the operation in each set. The bore's 0.3 was
    // above 0.1 but lies under 90 % of 0.5 (0.45), so it turns from red to green, not yellow.
    for (const std::wstring& set_key : {key, copy}) {
        const Json::Value set = stored(set_key);
        EXPECT_EQ(set["data"][0]["upper_tolerance"].asDouble(), 0.5) << "equal values are rewritten too";
        EXPECT_EQ(set["data"][1]["upper_tolerance"].asDouble(), 0.5);
        EXPECT_EQ(set["data"][1]["lower_tolerance"].asDouble(), -0.1) << "a plain edit writes its own key only";
        EXPECT_EQ(colour_of(set["data"][1]), "10 within over") << "the bore is evaluated again";
        EXPECT_EQ(set["data"][2]["upper_tolerance"].asDouble(), 0.05) << "the other operation stays";
    }
    EXPECT_EQ(stored(key)["global"][0]["upper_tolerance"].asDouble(), 0.5);
    // The second operation's record keeps its 0.0: the edit is stored in the record of its own
    // operation only.
    EXPECT_EQ(stored(key)["global"][1]["upper_tolerance"].asDouble(), 0.0);
    EXPECT_EQ(out_before, L"1");
    EXPECT_EQ(out_after, L"0") << "the rows are rebuilt from the stored set";
    EXPECT_EQ(total_out_after, L"2") << "the blue bore and the point without a band stay out, as their rows count";
    const Json::Value set = stored(key);
    std::vector<std::string> colours;
    for (const Json::Value& entry : set["data"])
        colours.push_back(colour_of(entry));
    EXPECT_EQ(colours, (std::vector<std::string>{"10 within over", "10 within over", "14 within over", "9 over", "8 unset"}));
}

TEST_F(DisplayCommandsTest, AResultRowEditStoresOnlyAChangedValueAndTextThatIsNoNumberChangesNothing)
{
    const std::wstring key = store_both();
    std::string before, after_equal;
    std::vector<double> kept;
    std::vector<std::string> after_texts;
    std::string colour;
    run_steps([&] {
        show_display();
        expand(0);
        before = stored_text(key);
        // The typed value differs from the stored 0.1 by 1e-10, below the 1e-9 that counts as a
        // change, so the stored text stays the same to the last character.
        report_drv::type(into_view(result_windows(0, 1).upper_edit), L"0.1000000001");  // within 1e-9
        report_drv::leave(into_view(result_windows(0, 1).upper_edit));
        after_equal = stored_text(key);
        // Three ways of not being a usable number: no digits, a value too large for a double, and
        // a text that number parsers may accept as not-a-number. The edit falls back to the last
        // number it took, which is the 0.1000000001 typed before, not the stored 0.1.
        for (const wchar_t* text : {L"abc", L"1e999", L"nan"}) {
            report_drv::type(into_view(result_windows(0, 1).upper_edit), text);
            report_drv::leave(into_view(result_windows(0, 1).upper_edit));
            kept.push_back(result_windows(0, 1).upper_edit.m_value);
            after_texts.push_back(stored_text(key));
        }
        // From here the edits are real changes. The upper limit 0.32 puts the bore's 0.3 between
        // 90 % of it (0.288) and the limit itself, hence yellow; the point in the same operation
        // keeps its own band.
        report_drv::type(into_view(result_windows(0, 1).lower_edit), L"-0.4");
        report_drv::leave(into_view(result_windows(0, 1).lower_edit));
        report_drv::type(into_view(result_windows(0, 1).upper_edit), L"0.32");
        report_drv::leave(into_view(result_windows(0, 1).upper_edit));
        report_drv::click(panel().ok_button);
    });
    EXPECT_EQ(after_equal, before);
    EXPECT_EQ(kept, (std::vector<double>{0.1000000001, 0.1000000001, 0.1000000001})) << "the last number typed";
    EXPECT_EQ(after_texts, (std::vector<std::string>{before, before, before}));
    EXPECT_EQ(tolerances(key, 1), (std::pair<double, double>{0.32, -0.4}));
    EXPECT_EQ(colour_of(stored(key)["data"][1]), "14 within over") << "0.3 lies beyond 90 % of 0.32";
    EXPECT_EQ(tolerances(key, 0), (std::pair<double, double>{0.05, -0.05}));
    EXPECT_EQ(stored(key)["global"][0]["upper_tolerance"].asDouble(), 0.0) << "a result row leaves the record";
}

TEST_F(DisplayCommandsTest, KeyTextsOfTenCharactersAreOperationKeysForEditsOnly)
{
    const std::wstring key = store_both();
    std::vector<bool> after_check_ten, after_check_nine;
    std::vector<double> uppers;
    run_steps([&] {
        show_display();
        expand(0);
        MeasurementDisplayTab& page = display_page();
        CheckButtonCtrl& check = result_windows(0, 0).display_check;
        // The check stays unchecked for both calls, so only the length of its key text decides
        // what is hidden: ten characters are looked up as a result and match nothing, nine name
        // the whole operation row and hide entries 0 and 1.
        check.SetCheck(BST_UNCHECKED);
        check.owner_text = L"0 0xxxxxxx";  // ten characters: a result key matching no GUID
        page.ApplyHighlightCheck(check.GetDlgCtrlID());
        after_check_ten = highlighted(key);
        check.owner_text = L"0 0xxxxxx";  // nine: the first operation row
        page.ApplyHighlightCheck(check.GetDlgCtrlID());
        after_check_nine = highlighted(key);
        RealEditCtrl& edit = result_windows(0, 0).upper_edit;
        // For an edit, ten characters stand for an operation, and the text begins with the
        // operation's id, not with a row number. The padding brings it to exactly ten. Though the
        // edit sits in the first operation's row, its 0.25 goes to entries 2 and 3, as the key
        // names the second operation.
        std::wstring ten = std::to_wstring(second_op) + L" 0";
        ten.resize(10, L'x');
        edit.owner_text = ten;
        edit.setValue(0.25);
        page.ApplyToleranceEdit(edit.GetDlgCtrlID(), false);
        const Json::Value set = stored(key);
        for (const Json::Value& entry : set["data"])
            uppers.push_back(entry["upper_tolerance"].asDouble());
        report_drv::click(panel().ok_button);
    });
    EXPECT_EQ(after_check_ten, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(after_check_nine, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(uppers, (std::vector<double>{0.05, 0.1, 0.25, 0.25, 0}));
}

struct grade_case {
    const char* name;
    const wchar_t* edit;  // "upper" or "lower"
    // Left empty where no menu is to open; a step queued there would never be used up and would
    // fail the check on the steps left.
    std::vector<ui::menu_step> steps;
    double nominal;
    // Gives the unit of the nominal size: with false, a size of 1 is one inch, 25.4 mm, and falls
    // into the same H7 band as 25 mm.
    bool metric_document;
    std::pair<double, double> expected;  // (upper, lower) stored and shown
    bool menu_shown;
};

TEST_F(DisplayCommandsTest, AClassFromTheMenuPutsItsDeviationsIntoBothEditsAndBothStoredTolerances)
{
    const std::vector<std::wstring> metric{L"ISO Tolerances", L"Metric"}, inches{L"ISO Tolerances", L"Inches"};
    const std::pair<double, double> unchanged{0.1, -0.1};
    // The bore's stored limits, kept if the menu is dismissed or does not open. Classes from the
    // Inches list are the metric deviations divided by 25.4 and rounded to two significant digits:
    // H7 at 25 mm is 0.021, which gives 0.00082677 and is stored as 0.00083. A size of 1000 still
    // gets deviations rather than being turned away.
    const grade_case cases[] = {
        {"metric H7", L"upper", {menu::choose_text(L"H7", metric)}, 25, true, {0.021, 0}, true},
        {"inch P7 on the lower edit", L"lower", {menu::choose_text(L"P7", inches)}, 25, true, {-0.00055, -0.0014}, true},
        {"inch H7", L"upper", {menu::choose_text(L"H7", inches)}, 25, true, {0.00083, 0}, true},
        {"above 400", L"upper", {menu::choose(13)}, 1000, true, {0.057, 0}, true},
        {"an inch document's size in millimetres", L"upper", {menu::choose_text(L"H7", metric)}, 1, false, {0.021, 0}, true},
        {"dismissed", L"upper", {menu::close()}, 25, true, unchanged, true},
        {"no nominal size", L"upper", {}, 0, true, unchanged, false},
    };
    for (const grade_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_window_layers();
        host::ui::set_graphics_rect({400, 0, 1600, 900});
        const std::wstring key = store_both(c.name);
        host::settings().metric = c.metric_document;
        std::pair<double, double> shown{};
        std::size_t steps_left = 0;
        bool tracked = false;
        run_steps([&] {
            show_display();
            MeasurementDisplayTab& page = display_page();
            // Every case adds a set, and the newest is the last item of the combo. SetCurSel does
            // not notify the parent window, so the selection message is sent by hand; without it
            // the page would go on showing the set of an earlier case.
            page.m_report_combo.SetCurSel(static_cast<int>(page.m_report_combo.GetItemCount()) - 1);
            ::SendMessageW(page.m_hWnd, WM_COMMAND, MAKEWPARAM(MeasurementDisplayTab::report_combo_id, CBN_SELCHANGE),
                           0);
            expand(0);
            auto& w = result_windows(0, 1);
            w.upper_edit.nominal_size = w.lower_edit.nominal_size = c.nominal;
            // The steps have to be queued before the right click, because a popup menu holds the
            // caller until it is answered.
            for (const auto& step : c.steps)
                report_drv::menus.next(step);
            report_drv::right_click(into_view(std::wstring(c.edit) == L"upper" ? w.upper_edit : w.lower_edit), {5, 5});
            steps_left = ui::menu_steps_left();
            tracked = ui::last_menu().has_value();
            shown = {result_windows(0, 1).upper_edit.m_value, result_windows(0, 1).lower_edit.m_value};
            report_drv::click(panel().ok_button);
        });
        EXPECT_EQ(steps_left, 0u);
        EXPECT_EQ(tracked, c.menu_shown);
        EXPECT_NEAR(shown.first, c.expected.first, 1e-15);
        EXPECT_NEAR(shown.second, c.expected.second, 1e-15);
        EXPECT_NEAR(tolerances(key, 1).first, c.expected.first, 1e-15);
        EXPECT_NEAR(tolerances(key, 1).second, c.expected.second, 1e-15);
        // The class goes to the result whose edit was clicked; the point of the same operation
        // keeps its limits.
        EXPECT_EQ(tolerances(key, 0), (std::pair<double, double>{0.05, -0.05}));
    }
}

TEST_F(DisplayCommandsTest, TheClassMenuListsMetricIdsThenInchIdsUnderUntranslatedTitles)
{
    store_both();
    std::optional<ui::menu_snapshot> shown;
    std::vector<double> values;
    run_steps([&] {
        show_display();
        expand(0);
        auto& w = result_windows(0, 1);
        w.upper_edit.nominal_size = 25;
        // The menu depends on the nominal size, while the role key decides which edits take the
        // deviations. With a key that is neither tolerance, item 13 can be chosen and both limits
        // still read 0.1 and -0.1 afterwards.
        w.upper_edit.role_key = L"nominal";  // neither tolerance key: the menu opens, no value changes
        report_drv::menus.next(menu::hover({L"ISO Tolerances", L"Metric"}));
        report_drv::menus.next(menu::choose(13));
        report_drv::right_click(into_view(w.upper_edit), {5, 5});
        shown = ui::last_menu();
        values = {result_windows(0, 1).upper_edit.m_value, result_windows(0, 1).lower_edit.m_value};
        report_drv::click(panel().ok_button);
    });
    ASSERT_TRUE(shown.has_value());
    // TPM_RETURNCMD hands the chosen id back from the call and TPM_NONOTIFY keeps the menu from
    // sending messages to the owner. A dismissed menu returns 0, which is why the ids start at 1.
    EXPECT_EQ(shown->flags, static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY));
    ASSERT_EQ(shown->items.size(), 1u);
    EXPECT_EQ(shown->items[0].text, L"ISO Tolerances");
    ASSERT_EQ(shown->items[0].items.size(), 2u);
    EXPECT_EQ(shown->items[0].items[0].text, L"Inches");
    EXPECT_EQ(shown->items[0].items[1].text, L"Metric");
    const auto& inch_items = shown->items[0].items[0].items;
    const auto& metric_items = shown->items[0].items[1].items;
    ASSERT_EQ(inch_items.size(), 37u);
    ASSERT_EQ(metric_items.size(), 37u);
    const auto& table = probing::standard_iso_tolerances();
    // Both lists follow the order of the tolerance table, and the unit is told by the id alone: 1
    // to 37 are metric, 38 to 74 inches. The table's entry 12 is 13 under Metric and 50 under
    // Inches. A class added to the table shifts the inch ids.
    for (std::size_t i = 0; i < 37; ++i) {
        EXPECT_EQ(metric_items[i].id, i + 1);
        EXPECT_EQ(inch_items[i].id, i + 38);
        EXPECT_EQ(metric_items[i].text, table[i].first);
        EXPECT_EQ(inch_items[i].text, table[i].first);
        EXPECT_EQ(metric_items[i].flags & MF_OWNERDRAW, 0u) << "plain text items";
    }
    EXPECT_EQ(values, (std::vector<double>{0.1, -0.1}));
    if (const char* folder = std::getenv("TORVANE_UI_SNAPSHOTS"); folder && *folder)
        ui::snapshot_menu("display-tolerance-class-menu");
}

// 0.125 is exact in binary and so a true half: rounding to even would give 0.12, here it becomes
// 0.13, and -0.125 becomes -0.13. 0.999 carries over into the next power of ten, and 0, which has
// no leading digit, stays 0.
TEST(RoundToTwoSignificantDigits, KeepsTwoDigitsAndRoundsHalvesAwayFromZero)
{
    const std::pair<double, double> cases[] = {
        {0, 0},          {0.00082677, 0.00083}, {-0.0013779, -0.0014}, {-0.00055118, -0.00055},
        {0.125, 0.13},   {-0.125, -0.13},       {0.0125, 0.013},       {1, 1},
        {123.4, 120},    {-0.0994, -0.099},     {0.999, 1},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_DOUBLE_EQ(round_to_2_significant_digits(value), expected) << value;
}

struct selection_case {
    int button;
    std::vector<bool> expected;  // green, red (first operation); yellow, blue (second); grey (third)
};

TEST_F(DisplayCommandsTest, TheColourAndShowAllButtonsSelectByTheTableAndWriteOnlyTheChosenSet)
{
    const std::wstring key = store_both();
    const std::wstring copy = store_copy(key);
    // Green also takes the yellow point, which is still within its tolerance; yellow takes that
    // point alone. The grey point, having no band, comes only with its own button and with
    // show-all.
    const selection_case cases[] = {
        {MeasurementDisplayTab::green_button_id, {true, false, true, false, false}},
        {MeasurementDisplayTab::yellow_button_id, {false, false, true, false, false}},
        {MeasurementDisplayTab::red_button_id, {false, true, false, false, false}},
        {MeasurementDisplayTab::blue_button_id, {false, false, false, true, false}},
        {MeasurementDisplayTab::grey_button_id, {false, false, false, false, true}},
        {MeasurementDisplayTab::all_button_id, {true, true, true, true, true}},
    };
    std::vector<std::vector<bool>> shown_checks, stored_flags, popups;
    std::string copy_before;
    std::vector<bool> copy_flags;
    int focus = 0;
    run_steps([&] {
        show_display();
        expand(0);
        expand(1);
        copy_before = stored_text(copy);
        // Nothing is reset between the buttons, so each one has to clear what the one before
        // selected as well as set its own.
        for (const selection_case& c : cases) {
            report_drv::click(options_button(c.button));
            shown_checks.push_back(checks());
            stored_flags.push_back(highlighted(key));
            popups.push_back(visible_popups());
            focus = ::GetDlgCtrlID(::GetFocus());
        }
        // Selects red once more for the pictures. The lists compared below are already filled, but
        // the copy's text is read later and so covers this click too.
        report_drv::click(options_button(MeasurementDisplayTab::red_button_id));
        if (const char* folder = std::getenv("TORVANE_UI_SNAPSHOTS"); folder && *folder) {
            ui::snapshot(display_page().GetParent()->GetParent()->m_hWnd, "display-page-red-selection");
            ui::snapshot_graphics("display-page-red-selection-graphics");
        }
        report_drv::click(panel().ok_button);
    });
    // Steps cut short by an exception leave fewer entries than cases; stopping here keeps the loop
    // from reading past the end of the lists.
    ASSERT_EQ(shown_checks.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].button);
        EXPECT_EQ(shown_checks[i], cases[i].expected);
        EXPECT_EQ(stored_flags[i], cases[i].expected) << "every entry of the chosen set written";
        EXPECT_EQ(popups[i], cases[i].expected);
    }
    EXPECT_EQ(stored_text(copy), copy_before) << "only the chosen set is written";
    EXPECT_EQ(focus, MeasurementDisplayTab::reports_label_id);
}

TEST_F(DisplayCommandsTest, ASetChangedOutsideThePageBetweenTwoCommandsIsReadAgain)
{
    const std::wstring key = store_both();
    Json::Value after;
    run_steps([&] {
        show_display();
        expand(0);
        expand(1);
        report_drv::click(options_button(MeasurementDisplayTab::green_button_id));
        // The change goes straight into the document's storage, without telling the page. If the
        // page wrote back the set it had read for the green button, the new name and the extra
        // "note" would be lost with the red click.
        Json::Value changed = stored(key);
        changed["header"]["name"] = "Renamed";
        changed["data"][0]["note"] = "outside";
        probing::cam::store_third_party_string(
            utility::guid_from_string(key),
            utility::to_wstring(probing::measurement_results::styled_text(changed), CP_UTF8));
        report_drv::click(options_button(MeasurementDisplayTab::red_button_id));
        after = stored(key);
        report_drv::click(panel().ok_button);
    });
    EXPECT_EQ(after["header"]["name"].asString(), "Renamed");
    EXPECT_EQ(after["data"][0]["note"].asString(), "outside");
    EXPECT_EQ(highlighted(key), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(DisplayCommandsTest, TheTileButtonMovesEveryPopUpToItsSlotInKeyOrder)
{
    const std::wstring key = store_both();
    std::vector<RECT> tiled, small;
    RECT view{};
    std::string text_before, text_after;
    run_steps([&] {
        show_display();
        MeasurementDisplayTab& page = display_page();
        // Every pop-up is first put on one spot, so that a later position shows whether tiling
        // moved it.
        for (const auto& [k, popup] : page.m_popups)
            popup->MoveWindow(1700, 700, 250, 160, TRUE);
        expand(1);
        report_drv::toggle(into_view(operation_windows(1).display_check));  // hidden pop-ups move as well
        // Read only after the toggle, which itself writes the set; what is compared later is then
        // the effect of tiling alone.
        text_before = stored_text(key);
        host::ui::set_graphics_rect({400, 0, 1040, 500});  // room for two slots in one row
        get_CurrentGraphicsView()->GetWindowRect(&view);
        report_drv::click(options_button(MeasurementDisplayTab::tile_button_id));
        // The pop-ups are kept in a map ordered by operation and cut, so the position in this loop
        // is the number of the slot.
        for (const auto& [k, popup] : page.m_popups) {
            RECT r{};
            popup->GetWindowRect(&r);
            tiled.push_back(r);
        }
        text_after = stored_text(key);
        host::ui::set_graphics_rect({400, 0, 700, 200});  // too small for any slot
        for (const auto& [k, popup] : page.m_popups)
            popup->MoveWindow(1700, 700, 250, 160, TRUE);
        report_drv::click(options_button(MeasurementDisplayTab::tile_button_id));
        // The view is made large again before it is taken away, so the missing view is the one
        // reason left for nothing to move. The rectangles are read once after both attempts: a
        // pop-up moved by either would no longer be at its starting spot.
        host::ui::set_graphics_rect({400, 0, 1600, 900});
        host::ui::set_no_current_view(true);  // no view: nothing moves either
        report_drv::click(options_button(MeasurementDisplayTab::tile_button_id));
        // Given back before the panel closes, since this is a setting of the host and would
        // otherwise outlast the test.
        host::ui::set_no_current_view(false);
        for (const auto& [k, popup] : page.m_popups) {
            RECT r{};
            popup->GetWindowRect(&r);
            small.push_back(r);
        }
        report_drv::click(panel().ok_button);
    });
    // A margin of 50 is kept on each side, so a view of 640 by 500 leaves 540 by 400 for the
    // slots.
    const auto slots = probing::measurement_results::info_popup_slots(view.left + 50, view.top + 50,
                                                                      view.right - view.left - 100,
                                                                      view.bottom - view.top - 100);
    ASSERT_GE(slots.size(), 2u);
    ASSERT_LT(slots.size(), 5u) << "more pop-ups than slots";
    ASSERT_EQ(tiled.size(), 5u);
    for (std::size_t i = 0; i < tiled.size(); ++i) {
        // Pop-ups beyond the number of slots share the last one: with two slots, pop-up 0 goes to
        // the first and pop-ups 1 to 4 lie on top of each other in the second.
        const auto& slot = slots[std::min(i, slots.size() - 1)];
        EXPECT_EQ(tiled[i].left, slot.x) << i;
        EXPECT_EQ(tiled[i].top, slot.y) << i;
        EXPECT_EQ(tiled[i].right - tiled[i].left, slot.width) << i;
        EXPECT_EQ(tiled[i].bottom - tiled[i].top, slot.height) << i;
    }
    EXPECT_EQ(text_after, text_before) << "the stored rectangles are untouched";
    // The starting spot given as edges: 1700 + 250 is 1950 and 700 + 160 is 860.
    for (const RECT& r : small)
        EXPECT_EQ((std::vector<long>{r.left, r.top, r.right, r.bottom}), (std::vector<long>{1700, 700, 1950, 860}));
}

}  // namespace display_commands_test

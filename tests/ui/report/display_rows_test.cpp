// The operation and result rows of the display page: texts, counts, swatch colours, keys of
// the edits and checks, the selection operations and the row heights.
#include "display_page_fixture.h"

namespace display_rows_test {

// The tests build JSON operation elements from small flag records, hand them to
// MeasurementOperationRow::Create on the open display page and read the finished controls back.
// result_element makes one result and operation_element wraps a list of them with one global
// record, so a test states just the flags that matter to it. The page is reached inside the lambda
// given to run_export, where the rows are created and checked, and each lambda ends by clicking
// the panel's OK button. The limits and the highlighted flag differ between results and global
// record, which shows from which of the two a control was filled.
struct result_flags {
    bool within, over, has_tolerance;
    int r, g, b;
};

// The cut number also becomes the tail of op_number_string, so cut 4 gives "3.4". The limits are
// fixed at 0.05 and -0.02, and highlighted is true, so a result's check starts set. Flags and
// colour are stored independently of each other: nothing here makes a colour agree with its flags,
// which lets a test combine yellow with or without a tolerance.
Json::Value result_element(const std::string& guid, int cut, const result_flags& f, double nominal = 0.0)
{
    Json::Value data(Json::objectValue);
    data["GUID"] = guid;
    data["op_id"] = 12;
    data["cut_id"] = cut;
    data["upper_tolerance"] = 0.05;
    data["lower_tolerance"] = -0.02;
    Json::Value& a = data["attributes"];
    a["op_number_string"] = "3." + std::to_string(cut);
    a["deviation_extended"] = "X: 0.01";
    a["measured_extended"] = "X: 1.01";
    a["coordinate_extended"] = "X: 1";
    a["nominal_value"] = nominal;
    a["highlighted"] = true;
    a["with_in_tolerance"] = f.within;
    a["over_tolerance"] = f.over;
    a["has_set_tolerance"] = f.has_tolerance;
    a["color"]["r"] = f.r;
    a["color"]["g"] = f.g;
    a["color"]["b"] = f.b;
    Json::Value element(Json::objectValue);
    element["header"] = Json::Value(Json::objectValue);
    element["data"] = data;
    return element;
}

// The results keep the order they are given in, and later expectations on row.results rely on it.
Json::Value operation_element(const std::vector<Json::Value>& results)
{
    Json::Value element(Json::objectValue);
    element["op_id"] = 12;
    // Set explicitly so that an operation without results still carries an empty array rather than
    // no "data" member at all.
    element["data"] = Json::Value(Json::arrayValue);
    for (const Json::Value& r : results)
        element["data"].append(r);
    Json::Value global(Json::objectValue);
    global["op_id"] = 12;
    global["upper_tolerance"] = 0.1;
    global["lower_tolerance"] = -0.1;
    global["highlighted"] = false;
    // Appending to a member that does not exist yet turns it into an array, so "global" is a list
    // holding this one record.
    element["global"].append(global);
    return element;
}

COLORREF brush_colour(const CBrush& brush)
{
    // Zeroed first, so a failed GetObjectW reads as black, the same value that a result without a
    // colour is expected to show.
    LOGBRUSH description{};
    GetObjectW(brush.m_hObject, sizeof description, &description);
    return description.lbColor;
}

// The fields are within, over, has_tolerance, then red, green, blue. Green and yellow have the
// same flags and differ in colour alone. An under result is neither within nor over, so two flags
// are enough to tell the three outcomes apart.
constexpr result_flags green{true, false, true, 0, 255, 0};
constexpr result_flags yellow{true, false, true, 255, 255, 0};
constexpr result_flags grey{true, false, false, 55, 55, 55};
constexpr result_flags yellow_untoleranced{true, false, false, 255, 255, 0};
constexpr result_flags over{false, true, true, 0, 0, 255};
constexpr result_flags under{false, false, true, 255, 0, 0};

class DisplayRowsTest : public DisplayPageTest {};

TEST_F(DisplayRowsTest, CountsAndSwatchFollowTheResultFlags)
{
    struct row_case {
        const char* name;
        std::vector<result_flags> results;
        const wchar_t* count;
        const wchar_t* out;
        COLORREF swatch;
    };
    // The out count is the number of results with within false: one for green and over, two for
    // over and under. In the cases with results the expected swatch is the colour of the last one
    // listed; with no results it is green.
    const std::vector<row_case> cases = {
        {"within, one warning, one untoleranced", {green, yellow, grey}, L"3", L"0", RGB(55, 55, 55)},
        {"only over", {green, over}, L"2", L"1", RGB(0, 0, 255)},
        {"over and under", {over, under}, L"2", L"2", RGB(255, 0, 0)},
        {"no results", {}, L"0", L"0", RGB(0, 255, 0)},
    };
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        for (const row_case& c : cases) {
            std::vector<Json::Value> results;
            // The nominal values are 0, 2, 4 and so on, so that their mean is easy to state: three
            // results give (0 + 2 + 4) / 3 = 2, which is the count less one.
            for (std::size_t i = 0; i < c.results.size(); ++i)
                results.push_back(result_element("G" + std::to_string(i), int(i) + 1, c.results[i], 2.0 * double(i)));
            MeasurementOperationRow row;
            row.Create(page, L"Bore", 3, operation_element(results), 0);
            const auto& w = *row.windows;
            EXPECT_EQ(text_of(w.count_value), c.count) << c.name;
            EXPECT_EQ(text_of(w.out_value), c.out) << c.name;
            EXPECT_EQ(brush_colour(w.swatch.background), c.swatch) << c.name;
            // The empty case needs its own branch because size() is unsigned: 0 - 1 would wrap to
            // a huge number instead of giving a mean of 0.
            const double mean = c.results.empty() ? 0.0 : double(c.results.size() - 1);
            EXPECT_DOUBLE_EQ(w.upper_edit.nominal_size, mean) << c.name;
        }
        report_drv::click(panel().ok_button);
    }});
}

TEST_F(DisplayRowsTest, RowsCarryTheirTextsKeysAndEditMembers)
{
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        Json::Value element = operation_element({result_element("{R1}", 4, yellow, 10.0)});
        // It still counts as a result with a nominal value of 0, which is why the operation's mean
        // below is (10 + 0) / 2 = 5.
        element["data"].append(Json::Value(Json::objectValue));  // an element without "data"
        MeasurementOperationRow row;
        row.Create(page, L"Bore", 3, element, 2);
        const auto& w = *row.windows;
        EXPECT_EQ(text_of(w.cycle_label), L"Cycle");
        EXPECT_EQ(text_of(w.cycle_value), L"Bore");
        EXPECT_EQ(text_of(w.number_value), L"3");
        EXPECT_EQ(row.key, L"12 0");
        EXPECT_EQ(w.display_check.owner_text, L"2 0");
        EXPECT_EQ(w.display_check.value, w.display_check.GetDlgCtrlID());
        // The result's own flag says highlighted, so an unchecked box here proves that the
        // operation row reads the global record. The limits 0.1 and -0.1 below show the same for
        // the edits.
        EXPECT_EQ(w.display_check.GetCheck(), BST_UNCHECKED) << "the global record says hidden";
        EXPECT_DOUBLE_EQ(w.upper_edit.m_value, 0.1);
        EXPECT_DOUBLE_EQ(w.lower_edit.m_value, -0.1);
        EXPECT_EQ(w.upper_edit.owner_text, L"12 0");
        EXPECT_EQ(w.upper_edit.role_key, L"upper_tolerance");
        EXPECT_EQ(w.lower_edit.role_key, L"lower_tolerance");
        // The two edits refer to each other by control ID written as decimal text, while tag holds
        // the edit's own ID as a number. A change to how IDs are given out has to keep both in
        // step.
        EXPECT_EQ(w.upper_edit.linked_text, std::to_wstring(w.lower_edit.GetDlgCtrlID()));
        EXPECT_EQ(w.lower_edit.linked_text, std::to_wstring(w.upper_edit.GetDlgCtrlID()));
        EXPECT_EQ(w.upper_edit.tag, w.upper_edit.GetDlgCtrlID());
        EXPECT_FALSE(w.upper_edit.right_click_enabled);
        EXPECT_DOUBLE_EQ(w.upper_edit.nominal_size, 5.0) << "the mean over both results";
        // The empty element has over true as well as within true, yet it is not counted, so the
        // out count goes by within alone.
        EXPECT_EQ(text_of(w.out_value), L"0") << "an element without data counts as within";

        ASSERT_EQ(row.results.size(), 2u);
        const MeasurementResultRow& r = row.results[0];
        const auto& rw = *r.windows;
        EXPECT_EQ(r.cut_number, 4);
        EXPECT_EQ(r.guid, L"{R1}");
        EXPECT_TRUE(r.warning);
        EXPECT_EQ(text_of(rw.operation_value), L"3.4");
        EXPECT_EQ(text_of(rw.deviation_value), L"X: 0.01");
        EXPECT_EQ(text_of(rw.measured_value), L"X: 1.01");
        EXPECT_EQ(text_of(rw.dimensions_value), L"X: 1");
        EXPECT_EQ(rw.operation_value.text_colour, RGB(61, 142, 174));
        EXPECT_EQ(rw.operation_label.text_colour, RGB(0, 0, 0));
        EXPECT_EQ(rw.display_check.GetCheck(), BST_CHECKED);
        EXPECT_EQ(rw.display_check.owner_text, L"{R1}");
        EXPECT_EQ(rw.upper_edit.owner_text, L"{R1}");
        // These are the result's own limits, not the 0.1 and -0.1 of the operation. The nominal
        // size below is likewise the result's own 10 and not the mean of 5.
        EXPECT_DOUBLE_EQ(rw.upper_edit.m_value, 0.05);
        EXPECT_DOUBLE_EQ(rw.lower_edit.m_value, -0.02);
        EXPECT_DOUBLE_EQ(rw.lower_edit.nominal_size, 10.0);
        EXPECT_EQ(brush_colour(rw.colour_box.background), RGB(255, 255, 0));

        const MeasurementResultRow& empty = row.results[1];
        EXPECT_EQ(empty.cut_number, -1);
        EXPECT_EQ(empty.guid, L"");
        // Missing flags read as true, even within and over together, a pair that none of the flag
        // constants has. The missing cut number becomes -1, the GUID an empty text and the colour
        // black.
        EXPECT_TRUE(empty.within && empty.over && empty.has_tolerance);
        EXPECT_EQ(brush_colour(empty.windows->colour_box.background), RGB(0, 0, 0));

        // Moving takes the windows over and leaves the source empty.
        MeasurementOperationRow moved(std::move(row));
        // Reading row after the move is intended: the moved-from row must be left in a defined
        // empty state, with top at -1, no windows and no results. The references taken from it
        // above are no longer used from here on.
        EXPECT_EQ(row.top, -1);
        EXPECT_EQ(row.windows, nullptr);
        EXPECT_TRUE(row.results.empty());
        EXPECT_EQ(moved.results.size(), 2u);
        MeasurementResultRow taken(std::move(moved.results[0]));
        // Moving one result out does not shorten the vector. The element stays in its place as an
        // emptied row with cut number -1 and no windows.
        EXPECT_EQ(moved.results[0].cut_number, -1);
        EXPECT_EQ(moved.results[0].windows, nullptr);
        EXPECT_EQ(taken.cut_number, 4);
        report_drv::click(panel().ok_button);
    }});
}

// The GUIDs double as readable names, so the lists returned by the selections can be compared
// directly. Those lists follow the order of the results in the element, not the order in which a
// selection might look for them.
TEST_F(DisplayRowsTest, EachSelectionClearsEveryCheckAndSetsItsOwn)
{
    using select_fn = std::vector<std::wstring> (MeasurementOperationRow::*)();
    // Green takes every toleranced result that is within, so the yellow one belongs to it too.
    // Yellow wants the colour and a tolerance. Grey goes by the missing tolerance, whatever the
    // colour, and therefore takes the untoleranced yellow.
    const std::vector<std::pair<select_fn, std::vector<std::wstring>>> cases = {
        {&MeasurementOperationRow::SelectGreen, {L"green", L"yellow"}},
        {&MeasurementOperationRow::SelectYellow, {L"yellow"}},
        {&MeasurementOperationRow::SelectRed, {L"under"}},
        {&MeasurementOperationRow::SelectBlue, {L"over"}},
        {&MeasurementOperationRow::SelectGrey, {L"grey", L"untoleranced yellow"}},
    };
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        const Json::Value element = operation_element(
            {result_element("green", 1, green), result_element("yellow", 2, yellow), result_element("grey", 3, grey),
             result_element("untoleranced yellow", 4, yellow_untoleranced), result_element("over", 5, over),
             result_element("under", 6, under)});
        for (const auto& [select, expected] : cases) {
            // A new row for each selection starts with all result checks set, because
            // result_element marks them highlighted. A selection that failed to clear the others
            // would leave extra names in the checked list.
            MeasurementOperationRow row;
            row.Create(page, L"Bore", 3, element, 0);
            // The global record leaves this check clear, so it is set by hand; otherwise a
            // selection that wrongly cleared it would go unnoticed.
            row.windows->display_check.SetCheck(BST_CHECKED);
            EXPECT_EQ((row.*select)(), expected);
            std::vector<std::wstring> checked;
            for (const auto& r : row.results)
                if (r.windows->display_check.GetCheck() == BST_CHECKED)
                    checked.push_back(r.guid);
            EXPECT_EQ(checked, expected);
            EXPECT_EQ(row.windows->display_check.GetCheck(), BST_CHECKED) << "the operation's own check stays";
            row.SetAllChecks(false);
            for (const auto& r : row.results)
                EXPECT_EQ(r.windows->display_check.GetCheck(), BST_UNCHECKED);
        }
        report_drv::click(panel().ok_button);
    }});
}

TEST_F(DisplayRowsTest, RowHeightsAndPlacesAtScaleOne)
{
    run_export({[&] {
        MeasurementDisplayTab& page = display_page();
        MeasurementOperationRow row;
        row.Create(page, L"Bore", 3, operation_element({result_element("a", 1, green), result_element("b", 2, over)}),
                   0);
        // Layout returns the height it used. Collapsed that is 24 + 7 x 24 + 12 = 204, and the two
        // results add nothing.
        EXPECT_EQ(row.Layout(CRect(8, 100, 500, 900)), 204);
        EXPECT_EQ(row.top, 100);
        // The style bit is tested instead of IsWindowVisible, which would also depend on whether
        // the parent windows are visible.
        EXPECT_FALSE(row.results[0].windows->frame_box.GetStyle() & WS_VISIBLE);
        row.windows->expand_button.SetExpanded(true);
        // Layout has to run again after the expand state changes, since the new height and the
        // result positions are read after it. Each result adds 190, giving 584 in all.
        EXPECT_EQ(row.Layout(CRect(8, 100, 500, 900)), 204 + 2 * 190);
        // Results start below the seven lines: 100 + 24 + 7 x 24 + 12.
        EXPECT_EQ(row.results[0].top, 304);
        EXPECT_EQ(row.results[1].top, 494);
        EXPECT_TRUE(row.results[1].windows->frame_box.GetStyle() & WS_VISIBLE);
        RECT frame{}, colour{}, inner{};
        row.results[0].windows->frame_box.GetWindowRect(&frame);
        row.results[0].windows->colour_box.GetWindowRect(&colour);
        row.results[0].windows->inner_box.GetWindowRect(&inner);
        EXPECT_EQ(colour.left - frame.left, 5);
        EXPECT_EQ(inner.left - colour.left, 5);
        // 168 + 12 + 10 = 190, the same as the step from 304 to 494, so one result's frame ends
        // where the next begins.
        EXPECT_EQ(frame.bottom - frame.top, 7 * 24 + 12 + 10);
        report_drv::click(panel().ok_button);
    }});
}

}  // namespace display_rows_test

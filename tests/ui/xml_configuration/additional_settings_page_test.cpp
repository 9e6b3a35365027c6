// The Additional Settings page: what it shows of the settings record, what each change stores,
// the format texts it rewrites, its tooltips and its layout.
#include "xml_panel_fixture.h"

#include "ui/toolkit/messages.h"

#include <win32_standin.h>

namespace xml_panel_test {
namespace {

using AdditionalSettings = XmlPanelTest;

// The fixture's section with other lines in place of its formats and ranges.
std::string additional_section(const std::string& lines)
{
    // `lines` is pasted in as it stands, so a caller gives each line its own leading # and closing
    // CRLF; without the last CRLF the closing settings tag would run on from it. An empty string
    // leaves a section with neither formats nor ranges.
    return "#<torvane_probing version=\"2.1\">\r\n#<settings>\r\n"
           "#<post><ControlName>Fanuc_31i</ControlName></post>\r\n" +
           lines + "#</settings>\r\n#</torvane_probing>\r\n";
}

// One row of the format test. `format` indexes the element names as well as the page's digits and
// decimals edits, so all three must keep the same order.
struct stored_format_case {
    const char* name;
    int format;            // 0 Integer ... 4 Vector
    std::string text;      // as stored in the post
    int digits, decimals;  // as the edits show them
    bool decimals_edit;    // which edit the user commits
    const wchar_t* typed;
    std::string committed;  // the text after that commit
};

// Each stored format text: what its edits show, that a change of another control leaves it,
// and what a commit of one of its own edits makes of it, in the record and in the post.
TEST_F(AdditionalSettings, AFormatTextChangesOnlyByTheCountTheUserChanged)
{
    const char* const elements[] = {"Integer", "Real", "Coord", "Angle", "Vector"};
    // A commit swaps one count and keeps the rest: "+1.0" with 2 typed as digits becomes "+2.0",
    // and "+1 0" keeps its blank as separator. "1.39" with 2 decimals becomes "1.29", because only
    // the first figure after the separator is the count. "14" has no separator, so it shows 1 and
    // 0, and 2 decimals give "1.2". Text that is empty or does not parse shows 0 and 0, and is
    // built anew from both counts with a point.
    const stored_format_case cases[] = {
        {"with a sign", 2, "+1.4", 1, 4, true, L"2", "+1.2"},
        {"with s", 1, "s2.3", 2, 3, true, L"5", "s2.5"},
        {"integer with a point", 0, "+1.0", 1, 0, false, L"2", "+2.0"},
        {"integer with a blank", 0, "+1 0", 1, 0, true, L"3", "+1 3"},
        {"a rounding digit", 2, "1.39", 1, 3, true, L"2", "1.29"},
        {"flags", 3, "+1.4tl", 1, 4, false, L"3", "+3.4tl"},
        {"another separator", 2, "1,4", 1, 4, true, L"2", "1,2"},
        {"no separator", 2, "14", 1, 0, true, L"2", "1.2"},
        {"ending after its separator", 2, "2.", 2, 0, true, L"3", "2.3"},
        {"a count beyond the edit's range", 2, "+1.8", 1, 8, false, L"2", "+2.8"},
        {"beyond the range, committed", 2, "+1.8", 1, 8, true, L"5", "+1.5"},
        {"empty", 4, "", 0, 0, true, L"3", "0.3"},
        {"one that does not parse", 4, "x1.4", 0, 0, false, L"2", "2.0"},
        {"unchanged", 1, "s2.3", 2, 3, true, L"3", "s2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The four formats that are not under test are stored as "+1.4", so a commit that spills
        // over into a neighbour shows up in the post.
        std::string formats = "#<OutputFormat>";
        for (int i = 0; i < 5; ++i)
            formats += std::string("<") + elements[i] + ">" + (i == c.format ? c.text : "+1.4") + "</" +
                       elements[i] + ">";
        formats += "</OutputFormat>\r\n";
        post_text = post_head + additional_section(formats) + post_tail;
        use_machine_with_post(post_text);
        // No case expects -1, so the comparison below fails if the step that fills the pair did
        // not run.
        std::pair<int, int> shown{-1, -1};
        // The controls are read and driven inside the step, while the panel is open; what has to
        // be checked later is copied into locals captured by reference.
        EXPECT_EQ(run_export({[&] {
                      drv::select_tab(panel().m_tab, 1);
                      XMLTabAdditionalSettingsDialog& page = additional_page();
                      // std::stoi throws on text without a number, so this also requires the edits
                      // to hold a figure when the stored text is empty or unreadable.
                      shown = {std::stoi(text_of(page.m_format_digits[c.format])),
                               std::stoi(text_of(page.m_format_decimals[c.format]))};
                      // Another control changes before the format edit does. If that change
                      // rebuilt the texts from the two counts, "1.39" would already have lost its
                      // 9 here and the commit could not end in "1.29".
                      drv::choose(page.m_deviation_combo, L"False");
                      IntEditCtrl& edit = c.decimals_edit ? page.m_format_decimals[c.format]
                                                          : page.m_format_digits[c.format];
                      drv::type(edit, c.typed);
                      drv::leave(edit);
                      press(panel().m_ok_button);
                  }}),
                  0);
        // A stored count is shown even when it could not be typed: "+1.8" shows 8 decimals,
        // although the page's message for that edit allows 0 to 6.
        EXPECT_EQ(shown, std::make_pair(c.digits, c.decimals));
        const std::string post = read_file(post_path());
        for (int i = 0; i < 5; ++i) {
            const std::string expected = i == c.format ? c.committed : "+1.4";
            // The search includes both tags, so the whole text has to match: a bare "1.2" would
            // also be found inside "1.29".
            const std::string element = std::string("<") + elements[i] + ">" + expected + "</" + elements[i] + ">";
            EXPECT_NE(post.find(element), std::string::npos) << element << "\n" << post;
        }
    }
}

TEST_F(AdditionalSettings, AChangeOfAnotherControlLeavesEveryFormatAsItWas)
{
    // Each text holds something that two counts alone would lose: a sign, a trailing letter, a
    // separator with nothing after it, text that does not parse, and a decimals count of 8 with
    // more characters behind it.
    const std::string formats = "#<OutputFormat><Integer>+1.0</Integer><Real>1.3t</Real><Coord>s2.</Coord>"
                                "<Angle>x</Angle><Vector>+1.89lz</Vector></OutputFormat>\r\n";
    use_machine_with_post(post_head + additional_section(formats) + post_tail);
    EXPECT_EQ(run_export({[&] {
                  drv::select_tab(panel().m_tab, 1);
                  XMLTabAdditionalSettingsDialog& page = additional_page();
                  drv::choose(page.m_probe_off_combo, L"Yes");
                  // 1999990 lies above the 1999000 that the record holds as the other end when the
                  // post gives no restart range, so the pair is in order when OK commits it.
                  drv::type(page.m_restart_max, L"1999990");
                  drv::leave(page.m_restart_max);
                  // The Real text "1.3t" already has one digit. Committing the same count again
                  // must leave it alone, trailing letter included.
                  drv::type(page.m_format_digits[1], L"1");
                  drv::leave(page.m_format_digits[1]);
                  press(panel().m_ok_button);
              }}),
              0);
    const OutputFormats& f = settings().formats;
    EXPECT_EQ(std::vector<std::wstring>({f.integer, f.real, f.coordinate, f.angle, f.vector}),
              std::vector<std::wstring>({L"+1.0", L"1.3t", L"s2.", L"x", L"+1.89lz"}));
    // The typed end is stored by OK even though this test does not set the restart range's combo
    // to Yes.
    EXPECT_EQ(settings().restart_id_max, 1999990u);
    EXPECT_NE(read_file(post_path()).find("<Vector>+1.89lz</Vector>"), std::string::npos);
}

TEST_F(AdditionalSettings, LinesRangesAndSwitchesGoStraightIntoTheRecord)
{
    // Two variable ranges are stored because the edits show just the first; the second reveals
    // whether a change on the page drops pairs the user cannot see. There is no probe-on element,
    // so that combo has to start at No.
    const std::string lines = "#<ProbeOff><Output><SubString>M5</SubString><SubString>G4</SubString>"
                              "</Output></ProbeOff>\r\n"
                              "#<VariableRange><min>1</min><max>9</max></VariableRange>\r\n"
                              "#<VariableRange><min>20</min><max>29</max></VariableRange>\r\n";
    use_machine_with_post(post_head + additional_section(lines) + post_tail);
    std::wstring probe_off_text, restart_combo, variable_combo, deviation_combo;
    std::vector<std::wstring> probe_on;
    std::vector<variable_range> ranges_after_no;
    // Starts as true, the opposite of what is expected, so the check cannot pass on a value that
    // was not read.
    bool flag_after_no = true;
    std::uint32_t restart_before_leaving = 0, restart_after_leaving = 0;
    std::wstring restart_shown;
    // Two steps: the result of the manual entry is read in the second one, after the step that
    // pressed the entry's OK has returned.
    EXPECT_EQ(run_export({
                  [&] {
                      drv::select_tab(panel().m_tab, 1);
                      XMLTabAdditionalSettingsDialog& page = additional_page();
                      probe_off_text = text_of(page.m_probe_off_text);
                      restart_combo = selected_text(page.m_restart_combo);
                      variable_combo = selected_text(page.m_variable_combo);
                      deviation_combo = selected_text(page.m_deviation_combo);
                      EXPECT_EQ(selected_text(page.m_probe_off_combo), L"Yes");
                      EXPECT_EQ(selected_text(page.m_probe_on_combo), L"No");
                      EXPECT_EQ(text_of(page.m_variable_first), L"1");
                      EXPECT_EQ(text_of(page.m_variable_last), L"9");
                      drv::choose(page.m_variable_combo, L"No");
                      // Read straight after the choice, with no Apply or OK between: the combo
                      // writes its flag to the record at once, unlike the ends of a range.
                      flag_after_no = settings().has_variable_range;
                      ranges_after_no = settings().variable_ranges;
                      // Only the lower end is typed. It stays in its edit until the panel commits
                      // the pair, which the checks on restart_id_min follow through a tab switch
                      // and Cancel.
                      drv::type(page.m_restart_min, L"3000");
                      drv::leave(page.m_restart_min);
                      press(page.m_probe_on_add);
                      drv::type(page.m_manual_entry.edit, L"A\r\n\r\nB");
                      press(page.m_manual_entry.ok_button);
                  },
                  [&] {
                      probe_on = settings().probe_on;
                      restart_before_leaving = settings().restart_id_min;
                      // Leaving the page stores no pair: the panel's commit reads it.
                      drv::select_tab(panel().m_tab, 0);
                      restart_after_leaving = settings().restart_id_min;
                      drv::select_tab(panel().m_tab, 1);
                      restart_shown = text_of(additional_page().m_restart_min);
                      press(panel().m_cancel_button);
                  },
              }),
              0);
    // Every stored line is shown with a line break after it, the last one included.
    EXPECT_EQ(probe_off_text, L"M5\r\nG4\r\n");
    EXPECT_EQ(restart_combo, L"No");
    EXPECT_EQ(variable_combo, L"Yes");
    // The section has no entry for the deviation setting, and the combo then shows True.
    EXPECT_EQ(deviation_combo, L"True");
    EXPECT_FALSE(flag_after_no);
    ASSERT_EQ(ranges_after_no.size(), 2u) << "No keeps every pair";
    // The second pair, 20 to 29, is the one that the edits did not show.
    EXPECT_EQ(ranges_after_no[1].min, 20);
    EXPECT_EQ(probe_on, (std::vector<std::wstring>{L"A", L"B"})) << "the empty line is dropped";
    // Accepting lines in the manual entry stores them without turning the setting on; the flag is
    // separate from the list.
    EXPECT_FALSE(settings().has_probe_on);
    EXPECT_EQ(restart_before_leaving, 1999000u) << "one end alone is not stored";
    EXPECT_EQ(restart_after_leaving, 1999000u) << "nor on a page switch";
    EXPECT_EQ(restart_shown, L"3000") << "the typed end waits in its edit";
    EXPECT_EQ(settings().restart_id_min, 1999000u) << "Cancel stores nothing";
    EXPECT_FALSE(settings().has_restart_id_range);
    EXPECT_EQ(read_file(post_path()), post_head + additional_section(lines) + post_tail) << "Cancel wrote nothing";
}

// With no stored pair, Yes has nothing to switch on, so it takes the ends from the edits: 400 and
// 500 become the single pair.
TEST_F(AdditionalSettings, YesOnAnEmptyVariableListMakesOnePairFromTheEdits)
{
    use_machine_with_post(post_head + additional_section("") + post_tail);
    EXPECT_EQ(run_export({[&] {
                  drv::select_tab(panel().m_tab, 1);
                  XMLTabAdditionalSettingsDialog& page = additional_page();
                  // The last ID is typed before the first, so each edit is left while the other
                  // still holds its earlier text; neither step may bring up a message box.
                  drv::type(page.m_variable_last, L"500");
                  drv::leave(page.m_variable_last);
                  drv::type(page.m_variable_first, L"400");
                  drv::leave(page.m_variable_first);
                  drv::choose(page.m_variable_combo, L"Yes");
                  // Apply commits and leaves the panel open, so Cancel can close it afterwards;
                  // the pair must still be in the record then.
                  press(panel().m_apply_button);
                  press(panel().m_cancel_button);
              }}),
              0);
    // ASSERT rather than EXPECT, because the next lines index the first pair and would read past
    // the end of an empty list.
    ASSERT_EQ(settings().variable_ranges.size(), 1u);
    EXPECT_EQ(settings().variable_ranges[0].min, 400);
    EXPECT_EQ(settings().variable_ranges[0].max, 500);
    EXPECT_TRUE(settings().has_variable_range);
    // 400 is not above 500, so the order check at the commit has nothing to report.
    EXPECT_TRUE(win32::message_boxes().empty());
}

// A value an edit of the page does not take, when it is typed, and a variable range out of
// order, when the page commits (Apply here): a box each, the edits show what the record holds,
// and the record keeps it.
TEST_F(AdditionalSettings, RefusedValuesLeaveTheEditsShowingTheRecord)
{
    const std::string lines = "#<OutputFormat><Coord>+0.4</Coord></OutputFormat>\r\n"
                              "#<VariableRange><min>1600</min><max>1699</max></VariableRange>\r\n";
    use_machine_with_post(post_head + additional_section(lines) + post_tail);
    std::vector<std::wstring> shown;
    std::wstring typed_first;
    EXPECT_EQ(run_export({[&] {
                  drv::select_tab(panel().m_tab, 1);
                  XMLTabAdditionalSettingsDialog& page = additional_page();
                  // The list already holds a pair, so Yes must not add another from the edits; the
                  // size check at the end expects one.
                  drv::choose(page.m_variable_combo, L"Yes");
                  // -1 is below the allowed 0 to 6, so leaving the edit brings up the first box
                  // and puts back 4, the decimals of "+0.4".
                  drv::type(page.m_format_decimals[2], L"-1");
                  drv::leave(page.m_format_decimals[2]);
                  // 1799 is a valid number and wrong only against the last ID, 1699, so it can be
                  // judged only when both ends are read together.
                  drv::type(page.m_variable_first, L"1799");
                  drv::leave(page.m_variable_first);
                  typed_first = text_of(page.m_variable_first);
                  // The commit compares 1799 with 1699, shows the second box and resets both edits
                  // to the stored 1600 and 1699.
                  press(panel().m_apply_button);
                  shown = {text_of(page.m_format_decimals[2]), text_of(page.m_variable_first),
                           text_of(page.m_variable_last)};
                  ui::snapshot(panel(), "xml_additional_settings_refused");
                  // OK commits once more, now from the restored edits. They are in order, so no
                  // further box appears and the post is written with the old range.
                  press(panel().m_ok_button);
              }}),
              0);
    EXPECT_EQ(typed_first, L"1799") << "one end is not checked alone";
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"4", L"1600", L"1699"}));
    std::vector<std::pair<std::wstring, std::wstring>> boxes;
    for (const auto& box : win32::message_boxes())
        boxes.emplace_back(box.caption, box.text);
    // The whole list is compared, so the order of the boxes counts and an extra one from OK would
    // fail. The two messages have different captions.
    EXPECT_EQ(boxes, (std::vector<std::pair<std::wstring, std::wstring>>{
                         {L"Torvane", L"Please enter an integer between 0 and 6."},
                         {L"Torvane Probing", L"The first variable ID must not be above the last."}}));
    EXPECT_EQ(settings().formats.coordinate, L"+0.4");
    ASSERT_EQ(settings().variable_ranges.size(), 1u);
    EXPECT_EQ(settings().variable_ranges[0].min, 1600);
    EXPECT_EQ(settings().variable_ranges[0].max, 1699);
    const std::string post = read_file(post_path());
    EXPECT_NE(post.find("<Coord>+0.4</Coord>"), std::string::npos) << post;
    EXPECT_NE(post.find("<min>1600</min>"), std::string::npos) << post;
}

TEST_F(AdditionalSettings, PageMessagesWithoutAControlOnlyReadTheEdits)
{
    use_machine_with_post(post_head + additional_section("") + post_tail);
    std::vector<std::wstring> after_negative, after_unknown_entry;
    std::uint32_t restart_after_entry = 0;
    EXPECT_EQ(run_export({[&] {
                  drv::select_tab(panel().m_tab, 1);
                  XMLTabAdditionalSettingsDialog& page = additional_page();
                  // The texts are set directly, without the type and leave steps of a user, so
                  // that the effect of each message sent below can be told apart.
                  page.m_probe_off_text.SetWindowTextW(L"M5");
                  page.m_restart_min.SetWindowTextW(L"4000");
                  // -1 names no control: the message must leave the record as it was, so probe_off
                  // stays empty although its edit now holds M5.
                  page.SendMessage(WM_PAGE_COMMAND, toolkit::code_value_changed, -1);
                  after_negative = settings().probe_off;
                  // 9999 belongs to neither manual entry, yet the accepted code makes the page
                  // store its fields: M5 arrives, while the 4000 typed as a range end does not.
                  page.SendMessage(WM_PAGE_COMMAND, toolkit::code_manual_entry_accepted, 9999);
                  after_unknown_entry = settings().probe_off;
                  restart_after_entry = settings().restart_id_min;
                  press(panel().m_cancel_button);
              }}),
              0);
    EXPECT_TRUE(after_negative.empty());
    EXPECT_EQ(after_unknown_entry, std::vector<std::wstring>{L"M5"}) << "an entry for neither edit still stores every field";
    EXPECT_EQ(restart_after_entry, 1999000u) << "but a range's ends, which wait for the page's commit";
}

TEST_F(AdditionalSettings, InfoButtonsCarryTheirTooltips)
{
    use_machine_with_post(post_head + additional_section("") + post_tail);
    std::vector<std::wstring> texts;
    std::vector<int> ids;
    EXPECT_EQ(run_export({[&] {
                  for (const InfoButton& button : additional_page().m_info_buttons) {
                      ids.push_back(button.GetDlgCtrlID());
                      // ASSERT leaves the lambda when the run is missing, before current_runs[0]
                      // is indexed.
                      ASSERT_EQ(button.tooltip.current_runs.size(), 1u);
                      EXPECT_TRUE(button.tooltip.current_runs[0].bold);
                      texts.push_back(button.tooltip.current_runs[0].text);
                  }
                  host::ui::set_function_panel_size(420, 740);
                  drv::select_tab(panel().m_tab, 1);
                  EXPECT_TRUE(panel().m_vscroll.IsWindowVisible()) << "the page is taller than the panel";
                  ui::snapshot(panel(), "xml_panel_additional_settings");
                  // No two controls of the page share an id.
                  std::map<int, int> uses;
                  // Walks the page's direct children. A new map entry starts at 0, so an id used
                  // once ends at 1 and a shared one at 2 or more.
                  for (HWND child = ::GetWindow(additional_page().m_hWnd, GW_CHILD); child;
                       child = ::GetWindow(child, GW_HWNDNEXT))
                      ++uses[::GetDlgCtrlID(child)];
                  for (const auto& [id, count] : uses)
                      EXPECT_EQ(count, 1) << "id " << id;
                  // Looking a control up by its id has to give the very window that the member
                  // wraps.
                  EXPECT_EQ(::GetDlgItem(additional_page().m_hWnd, 1565), additional_page().m_format_labels[0].m_hWnd);
                  press(panel().m_cancel_button);
              }}),
              0);
    // The ids follow the order of m_info_buttons, and the texts below follow the same order: probe
    // on, probe off, the five formats, then the two ranges.
    EXPECT_EQ(ids, (std::vector<int>{1589, 1590, 1591, 1592, 1593, 1594, 1595, 1596, 1597}));
    // Compared exactly, including the two leading line breaks and the blank that ends the
    // probe-off text.
    EXPECT_EQ(texts, (std::vector<std::wstring>{
                         L"\n\nDefine custom probe on command", L"\n\nDefine custom probe off command ",
                         L"\n\nChange Integer post formatting", L"\n\nChange Real post formatting",
                         L"\n\nChange Coord post formatting", L"\n\nChange Angle post formatting",
                         L"\n\nChange Vector post formatting",
                         L"\n\nDefine a custom N sequence number range for remachining operations",
                         L"\n\nChange variable Id range"}));
}

// GetWindowRect gives screen coordinates; converting them to the parent's client area makes the
// result independent of where the panel stands on the screen.
CRect additional_rect(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

// A narrow page is laid out 300 wide; the rows stack from the top, the deviation row last.
TEST_F(AdditionalSettings, RowsStackDownThePageAndANarrowPageIsLaidOutAsWideAsItsMinimum)
{
    use_machine_with_post(post_head + additional_section("") + post_tail);
    std::vector<CRect> rects;
    int content_width = 0, content_height = 0;
    bool bars = false;
    EXPECT_EQ(run_export({[&] {
                  // 240 is narrower than the minimum of 300, and 500 is less than the height of
                  // the content, so both scroll bars are needed.
                  host::ui::set_function_panel_size(240, 500);
                  drv::select_tab(panel().m_tab, 1);
                  XMLTabAdditionalSettingsDialog& page = additional_page();
                  // The expected rectangles below are listed in this same order, so a window added
                  // here needs its rectangle at the same place there. The list type is spelled out
                  // because the controls have different classes.
                  for (const CWnd* window : std::initializer_list<const CWnd*>{
                           &page.m_probe_on_label, &page.m_info_buttons[0], &page.m_probe_on_combo,
                           &page.m_probe_on_add, &page.m_format_digits[0], &page.m_format_decimals[0],
                           &page.m_variable_last, &page.m_inspect_header, &page.m_deviation_label,
                           &page.m_deviation_combo})
                      rects.push_back(additional_rect(*window));
                  content_width = page.content_width;
                  content_height = page.content_height;
                  bars = panel().m_hscroll.IsWindowVisible() && panel().m_vscroll.IsWindowVisible();
                  press(panel().m_cancel_button);
              }}),
              0);
    // R = 300 - 8, X = 8, rows from 12: caption rows 30 high, input rows 24.
    const int R = 292;
    // Three caption rows and two input rows lie above the Integer edits, and a control sits 4
    // below the top of its row: 12 + 90 + 48 + 4 = 154.
    const int integer_top = 12 + 3 * 30 + 2 * 24 + 4;
    // By the same count, nine caption rows and twelve input rows: 12 + 270 + 288 + 4 = 574. A row
    // added to or removed from the page above this edit changes these factors.
    const int variable_last_top = 12 + 9 * 30 + 12 * 24 + 4;
    const int header_top = variable_last_top + 40;
    const int deviation_top = header_top + 40;
    // With R = 292 the paired edits run from 8 to 144 and from 156 to 292, which leaves a gap of
    // 12 around the middle.
    EXPECT_EQ(rects, (std::vector<CRect>{
                         CRect(8, 16, 8 + R, 36), CRect(R - 30, 16, R, 46), CRect(8, 46, 8 + R / 2 - 10, 66),
                         CRect(R - 100, 46, R, 66), CRect(8, integer_top, 8 + R / 2 - 10, integer_top + 20),
                         CRect(R / 2 + 10, integer_top, R, integer_top + 20),
                         CRect(8, variable_last_top, 8 + R - 10, variable_last_top + 20),
                         CRect(8, header_top, R - 102, header_top + 20),
                         CRect(8, deviation_top, R - 102, deviation_top + 20),
                         CRect(R - 100, deviation_top, R - 2, deviation_top + 20)}));
    // 300, the minimum, and not the 240 of the panel.
    EXPECT_EQ(content_width, R + 8);
    // The content ends 24 below the top of the deviation controls: 654 + 24 = 678.
    EXPECT_EQ(content_height, deviation_top + 24);
    EXPECT_TRUE(bars);
}

}  // namespace
}  // namespace xml_panel_test

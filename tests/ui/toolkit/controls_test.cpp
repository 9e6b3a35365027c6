/*
 * Creates toolkit controls on the fixture's page, drives them with simulated mouse, keyboard and
 * clock input, and checks their state, geometry and event log. Input and posted messages are
 * delivered by ui::pump(), so the tests pump before they look. take_log() hands over the entries
 * gathered so far, and a bare call discards those left by the setup. Entries are strings: "read"
 * when the page takes over its data, or a code followed by the sender's tag, value or row, as in
 * "32921 7". Some tests also change state outside the page: the id counter, the host settings, the
 * translator and the single info popup of probing_app().
 */
#include "../toolkit_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/generic_container.h"
#include "ui/toolkit/image_tool_tip.h"
#include "ui/toolkit/parameter_field.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/typed_edits.h"

#include "app/translator.h"
#include "utility/text.h"

#include <torvane/document.h>
#include <ui_snapshot.h>

#include <json/reader.h>
#include <json/value.h>

namespace controls_test {

using FactoryTest = ToolkitTest;

TEST_F(FactoryTest, IdsComeFromTheCounterUnlessGiven) {
    // The expected ids are relative to this reading, so they hold however many controls took a
    // number from the counter earlier.
    const int start = probing_app()->m_unique_id;
    CButton a, b, check1, check2;
    WStaticTransparent label;
    IntEditCtrl edit;
    ASSERT_TRUE(CreatePushButton(a, L"OK", &page));
    ASSERT_TRUE(CreatePushButton(b, L"OK", &page, 77));
    ASSERT_TRUE(label.CreateControl(L"Name", 0x123456, &page));
    ASSERT_TRUE(CreateAutoCheckBox(check1, L"A", &page));
    ASSERT_TRUE(CreateAutoCheckBox(check2, L"B", &page));
    ASSERT_TRUE(edit.CreateControl(&page));
    // Ids follow the order of creation: a takes start + 1, label start + 2 and edit start + 3. The
    // 77 given for b and the id shared by both check boxes bypass the counter, which therefore
    // ends at start + 3 after six creations.
    EXPECT_EQ(a.GetDlgCtrlID(), start + 1);
    EXPECT_EQ(b.GetDlgCtrlID(), 77);
    EXPECT_EQ(label.GetDlgCtrlID(), start + 2);
    EXPECT_EQ(check1.GetDlgCtrlID(), 3532);
    EXPECT_EQ(check2.GetDlgCtrlID(), 3532);
    EXPECT_EQ(edit.GetDlgCtrlID(), start + 3);
    EXPECT_EQ(probing_app()->m_unique_id, start + 3);
    // WM_GETFONT answers 0 while no font has been set, so the label still has the system font
    // here, whereas the edit gets the dialog font as it is created.
    EXPECT_EQ(label.SendMessage(WM_GETFONT), 0);
    EXPECT_EQ(edit.SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(dialog_metrics().font.m_hObject));
    // The low word holds the button's own style bits. BS_PUSHBUTTON is 0, so equality with
    // BS_VCENTER also rules out a different button type.
    EXPECT_EQ(a.GetStyle() & 0xFFFF, BS_VCENTER);
    EXPECT_EQ(edit.GetStyle() & (WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL);
    EXPECT_EQ(label.text_colour, 0x123456u);
}

TEST_F(FactoryTest, CaptionsAreEmptyWithoutTranslator) {
    // Captions are looked up through the translator when the control or the JSON is made, so it
    // has to go first. The lookup then gives an empty text, not the key. The run's flags don't
    // depend on it: Bold follows the second argument, and LineFeed is set even when that argument
    // is false.
    probing::delete_global_translator();
    CButton button;
    ASSERT_TRUE(CreatePushButton(button, L"Cancel", &page));
    EXPECT_EQ(button.GetWindowTextW(), L"");
    EXPECT_EQ(make_tooltip_json(L"Cancel", true)[0]["Text"].asString(), "");
    EXPECT_TRUE(make_tooltip_json(L"Cancel", true)[0]["Bold"].asBool());
    EXPECT_TRUE(make_tooltip_json(L"Cancel", false)[0]["LineFeed"].asBool());
}

using NoticeTest = ToolkitTest;

TEST_F(NoticeTest, WheelOnIntegerEditReadsDataBeforeTheNotice) {
    IntEditCtrl edit;
    ASSERT_TRUE(edit.CreateControl(&page));
    edit.tag = 7;
    edit.MoveWindow(10, 10, 100, 20);
    // One notch up from 5 stays inside 0 to 10, so the step is carried out and gives 6.
    edit.Init(5, 0, 10);
    ui::wheel(at(edit, 5, 5), WHEEL_DELTA);
    ui::pump();
    EXPECT_EQ(edit.m_value, 6);
    const auto log = take_log();
    ASSERT_GE(log.size(), 2u);
    // The read comes before the notice, so an owner that handles the notice finds its own data
    // already up to date.
    EXPECT_EQ(log.front(), "read");
    EXPECT_EQ(log.back(), "32921 7");
}

TEST_F(NoticeTest, RealEditWheelStepFollowsTheUnits) {
    // The unit setting decides the step of a notch: 1.0 in metric, 0.1 otherwise. One notch down
    // from 1.0 therefore ends at 0.0 or at 0.9.
    for (bool metric : {true, false}) {
        host::settings().metric = metric;
        RealEditCtrl edit(3);
        ASSERT_TRUE(edit.CreateControl(&page));
        edit.MoveWindow(10, 10, 100, 20);
        edit.Init(1.0, -100, 100, -1);
        ui::wheel(at(edit, 5, 5), -WHEEL_DELTA);
        ui::pump();
        EXPECT_DOUBLE_EQ(edit.m_value, metric ? 0.0 : 0.9);
        EXPECT_EQ(edit.hover_suppress, 2);
        edit.DestroyWindow();
    }
}

// A wheel step that would leave the edit's range does nothing: no value, no text, no notice.
TEST_F(NoticeTest, TheWheelStopsAtTheEditsRange) {
    host::settings().metric = true;
    IntEditCtrl integer;
    RealEditCtrl real(3);
    ASSERT_TRUE(integer.CreateControl(&page));
    ASSERT_TRUE(real.CreateControl(&page));
    integer.MoveWindow(10, 10, 100, 20);
    real.MoveWindow(10, 40, 100, 20);
    // The integer sits on its upper limit. The real value is half a unit below its own: a metric
    // step would give 100.5, and the step is then dropped, not cut to 100.
    integer.Init(6, 0, 6);
    real.Init(99.5, -100, 100, -1);
    // Writes the values into the edits' texts; otherwise the text checks below would have nothing
    // to compare with. The log is emptied afterwards so that the setup can't count as a notice.
    integer.UpdateData(FALSE);
    real.UpdateData(FALSE);
    take_log();
    ui::wheel(at(integer, 5, 5), WHEEL_DELTA);
    ui::wheel(at(real, 5, 5), WHEEL_DELTA);
    ui::pump();
    EXPECT_EQ(integer.m_value, 6);
    EXPECT_EQ(integer.GetWindowTextW(), L"6");
    EXPECT_DOUBLE_EQ(real.m_value, 99.5);
    EXPECT_EQ(real.GetWindowTextW(), L"99.5");
    EXPECT_TRUE(take_log().empty());
    // A refused step leaves the edit working: a notch in the other direction still goes from 6 to
    // 5.
    ui::wheel(at(integer, 5, 5), -WHEEL_DELTA);
    ui::pump();
    EXPECT_EQ(integer.m_value, 5);
    EXPECT_EQ(integer.GetWindowTextW(), L"5");
}

TEST_F(NoticeTest, RightPressThenLeavingGivesOneNotice) {
    RealEditCtrl edit(4), other(5);
    ASSERT_TRUE(edit.CreateControl(&page));
    ASSERT_TRUE(other.CreateControl(&page));
    edit.MoveWindow(10, 10, 100, 20);
    other.MoveWindow(10, 40, 100, 20);
    edit.SetFocus();
    ui::pump();
    // Entries caused by taking the focus are dropped here; the counts below cover the right click
    // and the loss of focus together.
    take_log();
    ui::click(at(edit, 5, 5), ui::button::right);
    ui::pump();
    other.SetFocus();
    ui::pump();
    const auto log = take_log();
    // Both codes may appear once over the whole sequence. Leaving the edit after the right press
    // must not send either a second time.
    EXPECT_EQ(std::count(log.begin(), log.end(), "32921 4"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "32961 4"), 1);
}

TEST_F(NoticeTest, TabInTextEditInsertsATab) {
    TxtEditCtrl edit;
    ASSERT_TRUE(edit.CreateControl(&page));
    edit.MoveWindow(10, 10, 100, 40);
    edit.SetFocus();
    // In a dialog Tab normally moves the focus to the next control. This edit takes it as a
    // character, so the focus has to be unchanged afterwards.
    ui::press_key(VK_TAB);
    ui::pump();
    EXPECT_EQ(edit.GetWindowTextW(), L"\t");
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    // Made without a tag, the edit uses its control id as one, and its notices can still be told
    // apart.
    EXPECT_EQ(edit.tag, edit.GetDlgCtrlID());
}

TEST_F(NoticeTest, ComboSelectsByTaggedValue) {
    ComboBoxCtrl combo(2);
    ASSERT_TRUE(combo.CreateControl(&page));
    // With nothing selected the result is a null variant, not the value of a first item.
    EXPECT_TRUE(combo.GetSelectedValue().is_null());
    combo.AddItem(L"A", 1);
    combo.AddItem(L"B", 2);
    // The search goes by the value attached to an item, not by its position: value 2 belongs to
    // index 1. A search without a match, like the two below, keeps the current selection and
    // doesn't clear it.
    combo.SelectValue(2);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetSelectedValue(), utility::variant(2));
    combo.SelectValue(2.0);  // tag-strict: no match
    combo.SelectValue(9);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // From a height of 24 the list items get 22 and the selection field, which Windows addresses
    // as index -1, gets 18.
    FitComboBoxDropDown(combo, 24);
    EXPECT_EQ(combo.GetItemHeight(0), 22);
    EXPECT_EQ(combo.GetItemHeight(-1), 18);
}

using ButtonTest = ToolkitTest;

TEST_F(ButtonTest, CheckButtonOwnerSeesTheNewState) {
    CheckButtonCtrl check;
    check.value = 9;
    ASSERT_TRUE(check.CreateControl(L"", &page));
    check.MoveWindow(10, 10, 20, 20);
    // No check state equals -1, so the test also fails when the hook is never called.
    int state_inside = -1;
    // The hook runs while the page handles the command and reads the button at that moment. The
    // button must have switched its state before it notifies, or an owner would act on the old
    // one.
    page.command_hook = [&](WPARAM code, LPARAM) {
        if (code == toolkit::code_check_clicked) state_inside = check.GetCheck();
    };
    ui::click(at(check, 5, 5));
    ui::pump();
    EXPECT_EQ(state_inside, BST_CHECKED);
    EXPECT_EQ(take_log().back(), "32922 9");
}

TEST_F(ButtonTest, ExpandButtonTogglesAndSendsItsState) {
    ExpandMenuButton button;
    ASSERT_TRUE(button.CreateControl(Json::Value(Json::arrayValue), &page));
    button.MoveWindow(10, 10, 20, 20);
    ui::click(at(button, 5, 5));
    ui::pump();
    EXPECT_TRUE(button.expanded);
    // The second click undoes the first: expanded is a toggle, not a flag that stays set.
    ui::click(at(button, 5, 5));
    ui::pump();
    EXPECT_FALSE(button.expanded);
    EXPECT_EQ(button.notify_message, 32989);
}

TEST_F(ButtonTest, ColouredButtonPaintsFillAndBlackFrame) {
    CustomColoredMessageButton swatch;
    ASSERT_TRUE(swatch.CreateControl(0x00FF00, &page, 500));
    swatch.MoveWindow(10, 10, 30, 20);
    // UpdateWindow paints at once without a pump, so the paint list is filled when it is read. The
    // fill has to come before the frame, or it would cover it.
    swatch.UpdateWindow();
    const auto& paint = ui::paint_list(swatch.m_hWnd);
    ASSERT_EQ(paint.size(), 2u);
    EXPECT_EQ(paint[0].op, "FillRect");
    EXPECT_EQ(paint[0].colour, 0x00FF00u);
    EXPECT_EQ(paint[1].op, "FrameRect");
    EXPECT_EQ(paint[1].colour, 0u);
}

TEST_F(ButtonTest, HoverTimerClosesThePopupOnceOutside) {
    CustomIconMessageButton button;
    ASSERT_TRUE(CustomIconMessageButton::CreateIconButton(button, 3563, false, &page, 600));
    button.MoveWindow(10, 10, 30, 30);
    // The tooltip must be set before the pointer arrives, because the popup opens with what the
    // button holds at that time.
    button.SetTooltip(make_tooltip_json(L"Edit", true));
    ui::mouse_move(at(button, 5, 5));
    ui::pump();
    ASSERT_TRUE(probing_app()->info_popup);
    ui::mouse_move(at(page, 300, 300));
    ui::pump();
    // Closing is the work of the hover timer. The simulated clock has to move on after the pointer
    // has left, and the pump then delivers the timer message.
    ui::advance_clock(10);
    ui::pump();
    EXPECT_FALSE(probing_app()->info_popup);
}

using PopupTest = ToolkitTest;

TEST_F(PopupTest, RunsParseByTheirRules) {
    Json::Value runs;
    // Three entries give two runs. The one without "Text" is dropped, while the last one is kept
    // with both flags false, since the number 1 and the string "x" are not JSON booleans and
    // aren't converted.
    std::istringstream(R"([{"Text":"A","Bold":true,"LineFeed":true},{"Bold":true},{"Text":"b","Bold":1,"LineFeed":"x"}])") >> runs;
    RichTooltip tooltip;
    tooltip.SetText(runs, 3, true);
    ASSERT_EQ(tooltip.current_runs.size(), 2u);
    EXPECT_EQ(tooltip.current_runs[0], (TooltipRun{L"A", true, true}));
    EXPECT_EQ(tooltip.current_runs[1], (TooltipRun{L"b", false, false}));
    tooltip.SelectItem(3);  // the single entry is item 3's: item 0 is made, empty
    EXPECT_TRUE(tooltip.current_runs.empty());
    EXPECT_EQ(tooltip.stored_runs.size(), 2u);
    // JSON of another type is accepted and simply gives no runs.
    tooltip.SetText(Json::Value("not an array"), 0, false);
    EXPECT_TRUE(tooltip.current_runs.empty());
}

TEST_F(PopupTest, EmptyRecordCreatesNothingAndTwoRunsMakeTwoLines) {
    RichTooltip tooltip;
    // A tooltip without runs opens no window at all, so callers may ask for a popup without
    // checking the text first.
    probing_app()->show_info_popup(tooltip, 0, 100, 50, 100, true, false);
    EXPECT_FALSE(probing_app()->info_popup);
    Json::Value runs;
    std::istringstream(R"([{"Text":"A","Bold":true,"LineFeed":true},{"Text":"b","Bold":false,"LineFeed":false}])") >> runs;
    tooltip.SetText(runs, 0, false);
    probing_app()->show_info_popup(tooltip, 0, 100, 50, 100, true, false);
    ASSERT_TRUE(probing_app()->info_popup);
    // This reference reaches into info_popup and must not be used once close_info_popup() has
    // emptied it.
    ImageToolTip& popup = *probing_app()->info_popup;
    CRect placed;
    popup.GetWindowRect(&placed);
    // The popup starts to the right of its anchor: 100 + 100 = 200, with the top taken over as 50.
    EXPECT_EQ(placed.left, 200);
    EXPECT_EQ(placed.top, 50);
    EXPECT_EQ(placed.Width(), 500);
    EXPECT_EQ(placed.Height(), 14);  // two 12-pixel lines: the last starts at 12, + 2
    const auto rich = ui::rich_edit_runs(popup.text.m_hWnd);
    ASSERT_EQ(rich.size(), 2u);
    EXPECT_TRUE(rich[0].bold);
    // The length counts the line break that LineFeed adds to the single letter "A".
    EXPECT_EQ(rich[0].length, 2);
    EXPECT_FALSE(rich[1].bold);
    EXPECT_EQ(rich[1].face, L"Calibri (Body)");
    probing_app()->close_info_popup();
    EXPECT_FALSE(probing_app()->info_popup);
}

using ContainerTest = ToolkitTest;

TEST_F(ContainerTest, HeightGrowsWithRowsAndButtonsMoveDown) {
    for (int rows : {3, 4, 5}) {
        GenericContainer box;
        GenericContainerOptions options;
        options.row_count = rows;
        ASSERT_EQ(box.Create(&page, 900, CRect(0, 0, 400, 50), options), 0);
        // The bottom of the given rectangle is 0 because Layout works out the height itself and
        // returns it: 88 for three rows, 112 for four, 136 for five. The edit button moves down by
        // the same 24 for each extra row, to 48, 72 and 96.
        EXPECT_EQ(box.Layout(CRect(0, 0, 400, 0)), 88 + 24 * (rows - 3));
        CRect edit;
        box.edit_button.GetWindowRect(&edit);
        // GetWindowRect answers in screen coordinates, so the rectangle is converted before its
        // top is compared with a position inside the container.
        box.ScreenToClient(&edit);
        EXPECT_EQ(edit.top, 48 + 24 * (rows - 3));
    }
}

TEST_F(ContainerTest, CommandsPostIdAndItemIndex) {
    GenericContainer box;
    box.Create(&page, 901, CRect(0, 0, 400, 100));
    box.Layout(CRect(0, 0, 400, 0));
    box.num_id = 4;
    box.SetRowName(0, L"A&B");
    // A row index beyond the container's rows is ignored and doesn't fail.
    box.SetRowName(7, L"ignored");
    EXPECT_EQ(ui::shown_text(box.rows[0]->name_label), L"A&B");
    take_log();
    // Five different command ids lead to the same entry: the container's control id 901 and its
    // num_id 4. The entry names the container and item, not the command.
    for (int id : {10101, 10102, 10100, 10103, 10104}) box.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
    ui::pump();
    EXPECT_EQ(take_log(), (std::vector<std::string>(5, "container 901 4")));
}

using FieldTest = ToolkitTest;

// Builds a parameter with either a list of two choices or unbounded limits, through the
// constructor that fits. The choices hold doubles, so a value meant to select one has to be a
// double too.
probing::cycle::parameter make_parameter(const utility::variant& value, bool with_options,
                                         probing::cycle::parameter_state state = probing::cycle::state_default) {
    std::vector<probing::cycle::parameter_option> options;
    if (with_options) options = {{1.0, L"One", {}}, {2.0, L"Two", {}}};
    if (with_options)
        return probing::cycle::parameter(1, L"key", L"Label", value, options, 4, state, L"", L"Help", false);
    return probing::cycle::parameter(1, L"key", L"Label", value, probing::cycle::limits::unbounded(), 4, state, L"",
                                     L"Help", false);
}

TEST_F(FieldTest, InputFollowsTheValueType) {
    struct field_case {
        utility::variant value;
        bool options;
        bool created;
        int kind;
    };
    utility::variant vector;
    vector.set_vector({1, 2, 3});
    // The choices outrank the value's type: 2.0 with options becomes a combo box, while 2.5
    // without them becomes a real edit. A vector or a null variant has no input control, so Create
    // returns false and the kind is -1.
    const field_case cases[] = {
        {2.0, true, true, ParameterField::combo_box},
        {2.5, false, true, ParameterField::real_edit},
        {3, false, true, ParameterField::integer_edit},
        {L"text", false, true, ParameterField::string_edit},
        {vector, false, false, -1},
        {utility::variant(), false, false, -1},
    };
    int row = 0;
    for (const auto& c : cases) {
        ParameterField field;
        EXPECT_EQ(field.Create(&page, make_parameter(c.value, c.options), row), c.created);
        EXPECT_EQ(field.value_kind, c.kind);
        // The label is made even when Create returns false. Its id is 10000 plus the row, for
        // example 10004 for the vector in row 4.
        EXPECT_TRUE(field.label && field.label->GetDlgCtrlID() == 10000 + row);
        EXPECT_EQ(field.input != nullptr, c.created);
        if (c.created) {
            EXPECT_EQ(field.GetValue(), c.value);
        }
        ++row;
    }
}

// A label holds data (a name, an Output, a description): every one shows its text whole, "&"
// and "&&" as they stand: the add-in's labels, section headers, card rows and a Cycle page row.
TEST_F(FieldTest, EveryLabelShowsTheTextItHolds) {
    int row = 20;
    // Static controls take "&" as a mnemonic prefix unless they are told not to. "A&&B" would then
    // show as "A&B", and a single "&" would vanish, so the shown text is compared and not the
    // window text.
    for (const std::wstring text : {L"Bore & Depth", L"desc A&B", L"A&&B", L"[&{C1.x1}+{C1.diameter}/2]", L"&"}) {
        SCOPED_TRACE(utility::to_utf8(text));
        WStaticTransparent label;
        ASSERT_TRUE(label.CreateControl(text, 0, &page));
        EXPECT_EQ(ui::shown_text(label), text);
        StaticHeader header;
        ASSERT_TRUE(header.CreateControl(text, &page));
        EXPECT_EQ(ui::shown_text(header), text);
        GenericContainer card;
        card.Create(&page, 902, CRect(0, 0, 400, 100));
        card.SetRowName(0, text);
        card.SetRowValue(1, text);
        EXPECT_EQ(ui::shown_text(card.rows[0]->name_label), text);
        EXPECT_EQ(ui::shown_text(card.rows[1]->value_label), text);
        ParameterField field;
        ASSERT_TRUE(field.Create(&page,
                                 probing::cycle::parameter(1, L"key", text, 1.5, probing::cycle::limits::unbounded(), 4,
                                                           probing::cycle::state_default, L"", L"", false),
                                 row++));
        ASSERT_TRUE(field.label);
        EXPECT_EQ(ui::shown_text(*field.label), text);
    }
}

TEST_F(FieldTest, StatesLayoutAndSwitchNotice) {
    ParameterField field;
    ASSERT_TRUE(field.Create(&page, make_parameter(1.5, false, probing::cycle::state_optional_disabled), 3));
    // An optional parameter that is switched off still shows its switch, so the user can turn it
    // on, but its input is disabled.
    EXPECT_EQ(field.on_off->GetCheck(), BST_UNCHECKED);
    EXPECT_FALSE(field.input->IsWindowEnabled());
    // The style bit tells whether the control itself is set visible, whatever the state of its
    // parents.
    EXPECT_TRUE(field.on_off->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(field.Layout(CRect(0, 0, 300, 20)), 20);
    CRect input, on_off;
    field.input->GetWindowRect(&input);
    page.ScreenToClient(&input);
    field.on_off->GetWindowRect(&on_off);
    page.ScreenToClient(&on_off);
    // In a width of 300 the input spans 200 to 284, and the switch follows after a gap of 2, at
    // 286.
    EXPECT_EQ(input.left, 200);
    EXPECT_EQ(input.Width(), 84);
    EXPECT_EQ(on_off.left, 286);
    take_log();
    ui::click(at(*field.on_off, 3, 3));
    ui::pump();
    // The switch reports the field's row, 3, which tells the owner which parameter was switched.
    EXPECT_EQ(take_log().back(), "32922 3");

    ParameterField automatic;
    probing::cycle::parameter_state state = probing::cycle::state_default;
    // An automatic parameter keeps its input window but hides it and shows the automatic text
    // instead.
    state.automatic = true;
    ASSERT_TRUE(automatic.Create(&page, make_parameter(2, false, state), 4));
    EXPECT_FALSE(automatic.input->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(automatic.automatic_text->GetStyle() & WS_VISIBLE);
}

TEST_F(FieldTest, ReviewPicture) {
    StaticHeader header;
    header.CreateControl(L"Parameters", &page);
    header.MoveWindow(8, 8, 300, 40);
    CStatic line;
    CreateSeparatorLine(line, &page);
    line.MoveWindow(8, 52, 380, 2);
    // The small rectangles passed to Create are only a start; Layout below gives the containers
    // their real places. The controls have to stay in scope until the snapshot, as a CWnd takes
    // its window with it when destroyed.
    GenericContainer three, five;
    three.Create(&page, 910, CRect(0, 0, 10, 10));
    GenericContainerOptions options;
    options.row_count = 5;
    five.Create(&page, 911, CRect(0, 0, 10, 10), options);
    for (int i = 0; i < 5; ++i) {
        // Both containers can share the loop, because SetRowName skips the rows that the smaller
        // one doesn't have.
        three.SetRowName(i, L"Name " + std::to_wstring(i));
        five.SetRowName(i, L"Name " + std::to_wstring(i));
        five.SetRowValue(i, L"Value & more");
    }
    // Each block starts 8 below the previous one. With heights of 88 and 136, top is 60 + 88 + 8 =
    // 156 and bottom is 156 + 136 + 8 = 300.
    const int top = 60 + three.Layout(CRect(8, 60, 392, 0)) + 8;
    const int bottom = top + five.Layout(CRect(8, top, 392, 0)) + 8;
    probing::cycle::parameter_state automatic = probing::cycle::state_default;
    automatic.automatic = true;
    ParameterField fields[6];
    fields[0].Create(&page, make_parameter(1.0, true), 0);
    fields[1].Create(&page, make_parameter(2.5, false), 1);
    fields[2].Create(&page, make_parameter(3, false), 2);
    fields[3].Create(&page, make_parameter(L"text", false), 3);
    fields[4].Create(&page, make_parameter(4.0, false, automatic), 4);
    fields[5].Create(&page, make_parameter(5.0, false, probing::cycle::state_optional), 5);
    // The rows are 24 apart, so with bottom at 300 the last field starts at 420.
    for (int i = 0; i < 6; ++i) fields[i].Layout(CRect(8, bottom + 24 * i, 392, 0));
    page.UpdateData(FALSE);
    header.UpdateWindow();
    EXPECT_EQ(header.text_height, 30);
    EXPECT_EQ(header.text_width, 119);
    ui::snapshot(page, "toolkit_sample_page");
}

}  // namespace controls_test

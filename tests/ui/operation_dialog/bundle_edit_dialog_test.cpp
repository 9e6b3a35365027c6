// The bulk edit window on a test page standing for the Cycle page: the parameter rows, results
// and custom outputs of the current cycle given to the marked cycles by Update, the snapshots
// that Cancel (and Update with a box off or the current cycle unmarked) puts back, the
// parameter page's rows and scrolling, the layout and the help page.
#include "operation_page_fixture.h"

#include "probing/nc_word.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <ui_driver.h>
#include <ui_snapshot.h>

#include <algorithm>

namespace bundle_edit_dialog_test {

namespace drv = ui::driver;

// Sets the id alone, so the filter lists stay empty and the output applies to whatever cycle is
// current. The three outputs made with it therefore appear as rows 0, 1 and 2 of the dialog's
// output list, in settings order.
probing::custom_log log_of(const std::wstring& id)
{
    probing::custom_log log;
    log.id = id;
    return log;
}

class BundleEdit : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        app().settings.custom_logs = {log_of(L"Report"), log_of(L"Summary"), log_of(L"Trace")};
        // The loop runs over pointers to the fixture's members, so each made cycle lands in second
        // or third and not in a loop copy.
        for (auto* made : {&second, &third}) {
            *made = probing::testing::double_control::make_cycle(L"double_point");
            operation->insert_cycle(*made);
        }
        // Inserting a cycle makes it the current one, so the first cycle has to be chosen again
        // here. Otherwise the dialog would edit third while the tests look at cycle. Cuts count
        // from 1 and list rows from 0: row 0 is cut 1.
        operation->set_current_cut(1);
        // The starting ids differ on purpose: cycle has Report, third has Trace and second has
        // none. A test can then tell a replaced list from a merged or untouched one.
        cycle->custom_log_ids = {L"Report"};
        third->custom_log_ids = {L"Trace"};
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down the page that owns it and the panel
        // it was created on.
        dialog.DestroyWindow();
        OperationPageTest::TearDown();
    }
    // As the Cycle page shows it: created once over the page, refreshed, shown.
    void open()
    {
        ASSERT_TRUE(dialog.Create(BundleEditDialog::IDD, &panel));
        dialog.SetOwner(&page);
        dialog.RefreshContents();
        dialog.ShowWindow(SW_SHOW);
        ui::pump();
        // Empties the log of what creating, filling and showing the window sent, after the pump
        // has delivered anything still queued. What a test reads later then comes from its own
        // steps.
        take_log();
    }
    void mark(std::initializer_list<int> rows)
    {
        // Column 1 holds the check picture. A click toggles it, so naming a row twice would unmark
        // it again.
        for (int row : rows) drv::click_cell(dialog.cycle_list, row, 1);
    }
    // Rows follow the order of the current cycle's parameters: 0 is clearance_height, 1 is
    // safety_distance, and parameters added by a test start at 2. An index without a row throws
    // from at(); a negative one becomes a huge size and throws too.
    ParameterField& row(int index) { return *dialog.parameter_page.rows.at(static_cast<std::size_t>(index)); }
    // Switches the row on and enters the value, as a user does.
    void enter(int index, const std::wstring& text)
    {
        // Toggles only a row that is still off, because a row that is off has a disabled edit that
        // refuses typing, and a second toggle would switch an active row off. This lets a test
        // call enter() repeatedly on one row.
        if (row(index).on_off->GetCheck() != BST_CHECKED) drv::toggle(*row(index).on_off);
        drv::type(*row(index).input, text);
        // Leaving the edit is what makes the page read the text, check it and write it back to the
        // row; typing alone is not enough.
        drv::leave(*row(index).input);
    }
    static double value_of(const std::shared_ptr<probing::probe_cycle>& c, const wchar_t* key)
    {
        // The key must exist in the cycle, since the found parameter is used without a null check.
        return c->find_parameter(key)->value.to_double();
    }
    // A copy of a result's state, not a pointer to the result, so that a state taken before an
    // edit stays as it was while the cycle's own result changes.
    struct result_state {
        std::wstring key;
        bool enabled;
        utility::variant value;
        bool operator==(const result_state&) const = default;
    };
    // Keeps the order of the cycle's results, so comparing two of these lists also compares their
    // order and count.
    static std::vector<result_state> results_of(const std::shared_ptr<probing::probe_cycle>& c)
    {
        std::vector<result_state> states;
        for (const auto& r : c->measurement_results) states.push_back({r->key, r->enabled, r->value});
        return states;
    }
    // The registry holds every enabled result of the cycle once and none of the others.
    static void expect_registered_exactly_the_enabled(const std::shared_ptr<probing::probe_cycle>& c)
    {
        const auto& registered = app().variables.results;
        for (const auto& r : c->measurement_results)
            EXPECT_EQ(std::count(registered.begin(), registered.end(), r), r->enabled ? 1 : 0)
                << "cut " << c->cut_number << " result " << ::testing::PrintToString(r->key);
    }

    std::shared_ptr<probing::probe_cycle> second, third;
    BundleEditDialog dialog;
};

TEST_F(BundleEdit, ThreeMarkedCyclesReceiveTheValueTheResultsAndTheOutputs)
{
    open();
    ASSERT_EQ(dialog.cycle_list.GetItemCount(), 3);
    mark({0, 1, 2});
    enter(0, L"25.5");
    drv::click_cell(dialog.result_list, 0, 1);  // "Z" on
    drv::click_cell(dialog.output_list, 1, 1);  // "Summary" on
    // A click in the result list changes the current cycle at once, before Update. Its state is
    // read here as the one the other cycles should receive.
    const auto current_results = results_of(cycle);
    // Makes sure the click really switched the result on; without it the comparison below could
    // pass with nothing edited.
    ASSERT_TRUE(current_results[0].enabled);
    take_log();

    drv::click(dialog.update_button);
    EXPECT_FALSE(dialog.IsWindowVisible());
    for (const auto& c : {cycle, second, third}) {
        SCOPED_TRACE(c->cut_number);
        EXPECT_EQ(value_of(c, L"clearance_height"), 25.5);
        // Row 1 was never switched on, so the parameter keeps its starting value although Update
        // went through all three cycles.
        EXPECT_EQ(value_of(c, L"safety_distance"), 2.0);
        EXPECT_EQ(results_of(c), current_results);
        // The current cycle's list replaces the target's: third began with Trace and ends without
        // it.
        EXPECT_EQ(c->custom_log_ids, (std::vector<std::wstring>{L"Report", L"Summary"}));
        expect_registered_exactly_the_enabled(c);
    }
    // Update's notice to the page is posted, so it reaches the log only once the queue is pumped.
    ui::pump();
    EXPECT_EQ(take_log(), (std::vector<std::string>{"32925 0"}));
}

TEST_F(BundleEdit, AnUnmarkedCurrentCycleKeepsItsOwnResultsAndOutputs)
{
    open();
    // The state to return to is read after open(), so it includes whatever the refresh did to the
    // results.
    const auto refreshed = results_of(cycle);
    mark({1, 2});
    enter(0, L"12");
    drv::click_cell(dialog.result_list, 0, 1);
    drv::click_cell(dialog.output_list, 2, 1);  // "Trace" on
    // Has to be read before Update, which puts the unmarked current cycle back; afterwards only
    // the receiving cycles still show the edit.
    const auto edited = results_of(cycle);
    drv::click(dialog.update_button);

    // The value typed into the row goes to marked cycles only. The current cycle supplies the rows
    // but is no target by itself, so it stays at 10 while the others get 12.
    EXPECT_EQ(value_of(cycle, L"clearance_height"), 10.0);
    EXPECT_EQ(results_of(cycle), refreshed);
    EXPECT_EQ(cycle->custom_log_ids, (std::vector<std::wstring>{L"Report"}));
    expect_registered_exactly_the_enabled(cycle);
    for (const auto& c : {second, third}) {
        SCOPED_TRACE(c->cut_number);
        EXPECT_EQ(value_of(c, L"clearance_height"), 12.0);
        EXPECT_EQ(results_of(c), edited);
        // Report comes from the current cycle and Trace from the click. Second had no outputs
        // before and third only Trace, so both lists were replaced as a whole.
        EXPECT_EQ(c->custom_log_ids, (std::vector<std::wstring>{L"Report", L"Trace"}));
        expect_registered_exactly_the_enabled(c);
    }
    // Guards the test itself: were the two states equal, the checks above could not tell a
    // restored cycle from an edited one.
    EXPECT_NE(edited, refreshed);
}

TEST_F(BundleEdit, WithTheResultsBoxOffTheResultEditsAreUndoneAndNoCycleReceivesResults)
{
    // Gives second a result state unlike the current cycle's, where this result is off when the
    // window opens, so that second has something of its own to keep.
    second->find_measurement_result(L"z")->enabled = true;
    const auto second_before = results_of(second);
    open();
    const auto before = results_of(cycle);
    mark({0, 1});
    // The box starts checked, so one toggle switches it off. The result list can still be clicked,
    // and the current cycle has to be put back although it is marked.
    drv::toggle(dialog.results_box);
    drv::click_cell(dialog.result_list, 0, 1);
    drv::click_cell(dialog.output_list, 1, 1);
    drv::click(dialog.update_button);

    EXPECT_EQ(results_of(cycle), before);
    expect_registered_exactly_the_enabled(cycle);
    EXPECT_EQ(results_of(second), second_before);
    // The outputs still go.
    EXPECT_EQ(second->custom_log_ids, (std::vector<std::wstring>{L"Report", L"Summary"}));
}

TEST_F(BundleEdit, ARowSwitchedOffIsNeverAppliedAndARefusedValueSkipsOnlyThatCycle)
{
    // Only third gets the lower limit. The 30 entered below is above its 20 and is refused there,
    // while cycle and second take it.
    third->find_parameter(L"clearance_height")->max = 20.0;
    open();
    mark({0, 1, 2});
    enter(0, L"30");
    enter(1, L"4");
    // The 4 has already been written into the row, yet Update goes by the check box and leaves
    // safety_distance at 2 everywhere.
    drv::toggle(*row(1).on_off);  // switched off again
    EXPECT_FALSE(row(1).input->IsWindowEnabled());
    drv::click(dialog.update_button);

    EXPECT_EQ(value_of(cycle, L"clearance_height"), 30.0);
    EXPECT_EQ(value_of(second, L"clearance_height"), 30.0);
    EXPECT_EQ(value_of(third, L"clearance_height"), 10.0);
    for (const auto& c : {cycle, second, third}) EXPECT_EQ(value_of(c, L"safety_distance"), 2.0);
}

// A text the NC takes as one word is refused where it is typed with the Cycle page's box: the
// row shows the value the current cycle keeps, and no cycle changes. A word of its rule is given
// as any value is.
TEST_F(BundleEdit, AWordTheNcWouldNotTakeIsRefusedWithTheCyclePagesBox)
{
    for (const auto& c : {cycle, second, third}) {
        auto note = std::make_shared<probing::cycle::parameter>(
            3, L"note", L"Note", utility::variant(std::wstring(L"CHECK")),
            probing::cycle::limits{utility::variant(0), utility::variant(40)}, 6, probing::cycle::state_default, L"",
            L"", false);
        // The rule belongs to the parameter object, and each cycle has its own, so it is set three
        // times. Row 2 shows the one of the current cycle.
        note->nc_word = probing::nc_word_rule::bare_word;
        c->add_parameter(note);
    }
    // Reads the three cycles anew at each call, so the same check serves before and after Update.
    const auto notes = [&] {
        std::vector<std::wstring> texts;
        for (const auto& c : {cycle, second, third}) texts.push_back(c->find_parameter(L"note")->value.to_wstring());
        return texts;
    };
    open();
    mark({0, 1, 2});
    drv::toggle(*row(0).on_off);  // an edit for the focus to leave the row's for
    enter(2, L"T1 M30");
    ui::pump();
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"The value \"T1 M30\" of note is not taken: it is written bare into "
                                              L"the NC block, so it takes one word without blanks, line breaks, "
                                              L"\";\" or \"~\".");
    // Both the edit's text and the row's own value must go back. A row that kept the refused text
    // would hand it to the cycles at Update.
    EXPECT_EQ(row(2).input->GetWindowTextW(), L"CHECK");
    EXPECT_EQ(row(2).GetValue(), utility::variant(std::wstring(L"CHECK")));
    EXPECT_EQ(notes(), (std::vector<std::wstring>{L"CHECK", L"CHECK", L"CHECK"}));

    enter(2, L"PROBE");
    drv::click(dialog.update_button);
    // The recorded boxes add up over the test, so a count still at 1 means that the accepted word
    // and Update raised no further box.
    EXPECT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(notes(), (std::vector<std::wstring>{L"PROBE", L"PROBE", L"PROBE"}));
}

TEST_F(BundleEdit, CancelPutsEveryResultsFlagAndValueBack)
{
    // An optional result whose value is still unset (the integer -1) beside the mandatory one.
    // The mandatory result on with a value that is no text.
    cycle->measurement_results.push_back(probing::make_measurement_result(3, L"x", L"X", true));
    const auto mandatory = cycle->find_measurement_result(L"z_error");
    mandatory->enabled = true;
    mandatory->value = -1;
    open();
    const auto before = results_of(cycle);
    // Checks the starting point after the refresh: both integer values must still be there, or the
    // test would not cover restoring them.
    ASSERT_TRUE(before[1].enabled && before[1].value.is_int());
    ASSERT_TRUE(before[2].value.is_int());
    drv::click_cell(dialog.result_list, 2, 1);  // "X" on: it gets a variable
    drv::click_cell(dialog.result_list, 0, 1);  // "Z" on
    drv::edit_cell(dialog.result_list, 0, 1, L"#777");
    drv::click_cell(dialog.output_list, 2, 1);
    // The edits must have reached the cycle, otherwise Cancel would have nothing to undo and the
    // comparison below would prove nothing.
    ASSERT_NE(results_of(cycle), before);
    take_log();

    drv::click(dialog.cancel_button);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(results_of(cycle), before);
    // The kind is checked as well as the value: an unset result has to come back as an integer,
    // not as the variable text it was given meanwhile.
    EXPECT_TRUE(cycle->measurement_results[1]->value.is_int());
    EXPECT_TRUE(cycle->measurement_results[2]->value.is_int());
    expect_registered_exactly_the_enabled(cycle);
    EXPECT_EQ(cycle->custom_log_ids, (std::vector<std::wstring>{L"Report"}));
    ui::pump();
    // Unlike Update, Cancel tells the page nothing, even after the queue is pumped.
    EXPECT_TRUE(take_log().empty());
}

TEST_F(BundleEdit, EveryRowStartsSwitchedOffAndTypingChangesNoCycle)
{
    // An automatic parameter, set by the system and shown as "Automatic" on the Cycle page.
    cycle->add_parameter(std::make_shared<probing::cycle::parameter>(
        3, L"probe_angle", L"Probe angle", 45.0, probing::cycle::limits::angle_360(), 3,
        probing::cycle::parameter_state{false, true, true, true, true}, L"", L"", false));
    open();
    ASSERT_EQ(dialog.parameter_page.rows.size(), 3u);
    EXPECT_EQ(dialog.parameter_page.rows_height, 3 * 24);
    for (const auto& r : dialog.parameter_page.rows) {
        SCOPED_TRACE(::testing::PrintToString(r->key));
        EXPECT_EQ(r->on_off->GetCheck(), BST_UNCHECKED);
        // Reads the control's own style bit. IsWindowVisible would also depend on the windows
        // above it.
        EXPECT_TRUE(r->on_off->GetStyle() & WS_VISIBLE);
        EXPECT_TRUE(r->input->GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(r->input->IsWindowEnabled());
        EXPECT_FALSE(r->automatic_text->GetStyle() & WS_VISIBLE);
    }
    EXPECT_EQ(row(2).input->GetWindowTextW(), L"45");
    // rfind with position 0 tests whether the message begins with this text; the rest of the
    // message is left open.
    EXPECT_EQ(drv::refusal([&] { drv::type(*row(2).input, L"50"); }).rfind("disabled edits cannot be typed into", 0), 0u);
    drv::toggle(*row(2).on_off);
    EXPECT_TRUE(row(2).input->IsWindowEnabled());

    // The page writes a typed value back into its row only; no cycle changes. A value the
    // current cycle refuses stays in the row as it was typed.
    enter(0, L"33");
    EXPECT_EQ(row(0).GetValue(), utility::variant(33.0));
    // The limit is lowered while the window is open. The row still takes 44, which is above 20,
    // since whether a cycle accepts a number is decided at Update.
    cycle->find_parameter(L"clearance_height")->max = 20.0;
    enter(0, L"44");
    EXPECT_EQ(row(0).GetValue(), utility::variant(44.0));
    EXPECT_EQ(row(0).input->GetWindowTextW(), L"44");
    EXPECT_EQ(value_of(cycle, L"clearance_height"), 10.0);

    // A refresh shows the cycle's values in the same rows.
    const ParameterField* first = &row(0);
    cycle->find_parameter(L"safety_distance")->value = 7.5;
    dialog.RefreshContents();
    // The same address shows that the row was reused and not built again, so references to it stay
    // valid across a refresh of the same cycle.
    EXPECT_EQ(&row(0), first);
    EXPECT_EQ(row(1).input->GetWindowTextW(), L"7.5");
}

TEST_F(BundleEdit, TheParameterPageScrollsByWholeRowsAndOnlyWhenTheThumbIsReleased)
{
    for (int i = 0; i < 18; ++i)
        cycle->add_parameter(std::make_shared<probing::cycle::parameter>(
            10 + i, L"extra_" + std::to_wstring(i), L"Extra", 1.0, probing::cycle::limits::unbounded(), 2,
            probing::cycle::state_optional, L"", L"", false));
    open();
    BundleEditParamDialog& page = dialog.parameter_page;
    // The 18 added parameters and the 2 the cycle already has give 20 rows of 24 pixels, 480 in
    // all.
    ASSERT_EQ(page.rows_height, 20 * 24);
    CRect window;
    page.GetWindowRect(&window);
    ASSERT_EQ(window.Height(), 290);  // 480 - 290 = 190 below the first page
    // The label's top before any scrolling. Each step compares with it, as the controls themselves
    // are moved up by the scroll position.
    const int first_top = [&] {
        CRect label;
        row(0).label->GetWindowRect(&label);
        page.ScreenToClient(&label);
        return label.top;
    }();
    struct step {
        UINT code;
        int position;
        int expected;
    };
    // The steps run in sequence, each from the position the last one left. From 150 a line down
    // gives 174; the next would give 198 and stops at 190. A line up gives 166, and from 10 it
    // stops at 0, not -14. Tracking the thumb and paging change nothing.
    const step steps[] = {
        {SB_LINEDOWN, 0, 24},     {SB_THUMBTRACK, 100, 24}, {SB_THUMBPOSITION, 150, 150},
        {SB_LINEDOWN, 0, 174},    {SB_LINEDOWN, 0, 190},    {SB_LINEDOWN, 0, 190},
        {SB_LINEUP, 0, 166},      {SB_PAGEDOWN, 0, 166},    {SB_THUMBPOSITION, 10, 10},
        {SB_LINEUP, 0, 0},        {SB_LINEUP, 0, 0},
    };
    for (const step& s : steps) {
        page.SendMessage(WM_VSCROLL, MAKEWPARAM(s.code, s.position), 0);
        EXPECT_EQ(page.scroll_position, s.expected) << s.code << " " << s.position;
        EXPECT_EQ(page.GetScrollPos(SB_VERT), s.expected) << s.code;
        CRect label;
        row(0).label->GetWindowRect(&label);
        page.ScreenToClient(&label);
        EXPECT_EQ(label.top, first_top - s.expected) << s.code;
    }
}

TEST_F(BundleEdit, TheLayoutByTheTwelveSteps)
{
    open();
    // Gives left, top, width and height in the client coordinates of the control's parent, the
    // form in which the expected numbers below are written.
    auto placed = [](const CWnd& control) {
        CRect rect;
        control.GetWindowRect(&rect);
        control.GetParent()->ScreenToClient(&rect);
        return std::vector<int>{rect.left, rect.top, rect.Width(), rect.Height()};
    };
    using rect = std::vector<int>;
    // A window of 500 x 800 has a client of 490 x 767.
    drv::resize(dialog, 500, 800);
    EXPECT_EQ(placed(dialog.cycle_list), (rect{8, 8, 474, 100}));
    EXPECT_EQ(placed(dialog.separators[0]), (rect{8, 120, 474, 1}));
    EXPECT_EQ(placed(dialog.results_box), (rect{8, 129, 474, 20}));
    EXPECT_EQ(placed(dialog.result_list), (rect{8, 153, 474, 85}));
    EXPECT_EQ(placed(dialog.outputs_box), (rect{8, 242, 474, 20}));
    EXPECT_EQ(placed(dialog.output_list), (rect{8, 266, 474, 85}));
    EXPECT_EQ(placed(dialog.separators[1]), (rect{8, 359, 474, 1}));
    // The parameter page takes the height that is left. It starts at 359 + 1 + 8 = 368 and ends at
    // 697, 4 above the last separator; the buttons end at 759, 8 above the client's bottom of 767.
    EXPECT_EQ(placed(dialog.parameter_page), (rect{8, 368, 474, 329}));
    EXPECT_EQ(placed(dialog.separators[2]), (rect{8, 701, 474, 1}));
    EXPECT_EQ(placed(dialog.update_button), (rect{352, 723, 60, 36}));
    EXPECT_EQ(placed(dialog.cancel_button), (rect{422, 723, 60, 36}));

    // Hidden sections take no room.
    dialog.results_box.ShowWindow(SW_HIDE);
    dialog.result_list.ShowWindow(SW_HIDE);
    dialog.UpdateLayout();
    EXPECT_EQ(placed(dialog.outputs_box), (rect{8, 129, 474, 20}));
    // The hidden box and list free 20 + 4 + 85 + 4 = 113 pixels. The page moves up by that much,
    // from 368 to 255, and grows by it, from 329 to 442.
    EXPECT_EQ(placed(dialog.parameter_page), (rect{8, 255, 474, 442}));

    // At its minimum size of 300 x 560 (client 290 x 527) the rows are laid out 300 wide.
    drv::resize(dialog, 100, 100);
    CRect outer;
    dialog.GetWindowRect(&outer);
    EXPECT_EQ(outer.Width(), 300);
    EXPECT_EQ(outer.Height(), 560);
    EXPECT_EQ(placed(dialog.cycle_list), (rect{8, 8, 284, 100}));
    EXPECT_EQ(placed(dialog.update_button), (rect{162, 483, 60, 36}));
    // The right edge is 232 + 60 = 292, which is 8 short of the 300 used for the layout and lies
    // beyond the client's 290. The height does follow the client: 483 + 36 = 519 is 8 above 527.
    EXPECT_EQ(placed(dialog.cancel_button), (rect{232, 483, 60, 36}));
}

TEST_F(BundleEdit, ItOpensHiddenWithItsTextsAndTheCaptionsHelpButtonOpensItsPage)
{
    // Calls Create directly, because open() would also refresh and show the window, and this test
    // checks its state before that.
    ASSERT_TRUE(dialog.Create(BundleEditDialog::IDD, &panel));
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetWindowTextW(), L"Bundle Edit Cycle Parameters");
    EXPECT_EQ(dialog.update_button.GetWindowTextW(), L"Update");
    EXPECT_EQ(dialog.cancel_button.GetWindowTextW(), L"Cancel");
    EXPECT_EQ(dialog.results_box.GetWindowTextW(), L"Bundle Edit MeasurementResult");
    EXPECT_EQ(dialog.outputs_box.GetWindowTextW(), L"Bundle Edit Custom Outputs");
    EXPECT_EQ(dialog.results_box.GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.outputs_box.GetCheck(), BST_CHECKED);
    // The cycle list knows its operation right after creation, before any refresh.
    EXPECT_EQ(dialog.cycle_list.operation(), operation);
    for (UINT id : {1515u, 1078u, 2081u}) EXPECT_TRUE(dialog.GetDlgItem(static_cast<int>(id))) << id;
    EXPECT_EQ(dialog.parameter_page.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_VSCROLL),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_VSCROLL));

    // Registers a command for opening HTML files, so the help page is started through it and the
    // call can be read back with its quoted path.
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    dialog.ShowWindow(SW_SHOW);
    drv::click_context_help(dialog);
    ASSERT_EQ(win32::shell_calls().size(), 1u);
    EXPECT_EQ(win32::shell_calls()[0].parameters,
              L"\"" + install_folder().wstring() + L"/documentation/Primary/section_bundle_features_header.html\"");
}

TEST_F(BundleEdit, WithoutACurrentOperationThereIsNothingToEditOrPutBack)
{
    manager().current_id = -1;
    open();
    EXPECT_TRUE(dialog.parameter_page.rows.empty());
    EXPECT_EQ(dialog.cycle_list.GetItemCount(), 0);
    EXPECT_TRUE(dialog.results_snapshot.empty());
    drv::click(dialog.update_button);
    ui::pump();
    // Update still closes the window and notifies the page when there is no operation to change.
    EXPECT_EQ(take_log(), (std::vector<std::string>{"32925 0"}));
    // Update has hidden the window, so it is shown again to give Cancel its turn with an empty
    // snapshot.
    dialog.ShowWindow(SW_SHOW);
    drv::click(dialog.cancel_button);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(cycle->custom_log_ids, (std::vector<std::wstring>{L"Report"}));
}

TEST_F(BundleEdit, APictureOfTheWindow)
{
    // Cuts 1 and 2 share a plane and cut 3 has another, so the picture shows cycles of different
    // planes in the list.
    cycle->plane_id_ = second->plane_id_ = 1;
    third->plane_id_ = 2;
    open();
    mark({0, 2});
    drv::click_cell(dialog.result_list, 0, 1);
    enter(0, L"15");
    ui::snapshot(dialog, "bundle_edit_window");
}

}  // namespace bundle_edit_dialog_test

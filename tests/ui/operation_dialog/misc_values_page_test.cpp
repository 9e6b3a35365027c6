// The MiscValues page of the operation panel: the post's values read-only while the post-values
// box is checked, the user's values in the slots the post defines otherwise, what each mode
// stores in the operation, the info tooltip and the minimum width.
#include "operation_panel_fixture.h"

#include <array>
#include <cstdint>

namespace misc_values_page_test {

using MiscValuesPage = OperationPanelTest;

using integers = std::array<std::int32_t, MiscValueTabDialog::slot_count>;
using reals = std::array<double, MiscValueTabDialog::slot_count>;

// The post's values: three integers and two reals defined (the first real in its metric value).
constexpr integers post_integers{5, 2, 1};
constexpr reals post_reals{25, 0.5};

// Reads the edits and not the operation, so a test can tell what the page shows from what it has
// stored.
integers shown_integers(const MiscValueTabDialog& page)
{
    integers values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = page.integer_edits[i].m_value;
    return values;
}

reals shown_reals(const MiscValueTabDialog& page)
{
    reals values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = page.real_edits[i].m_value;
    return values;
}

// RECT has no comparison operator; an array can be compared and is printed by the test framework
// when it differs.
std::array<LONG, 4> corners(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

bool enabled(const CWnd& window) { return !(window.GetStyle() & WS_DISABLED); }

// The enabled state of the ten integer slots and then the ten real slots; label and edit of a
// slot always agree.
std::vector<bool> slot_states(const MiscValueTabDialog& page)
{
    std::vector<bool> states;
    for (std::size_t i = 0; i < MiscValueTabDialog::slot_count; ++i) {
        // A mismatch is reported but does not stop the loop, so the result has an entry for every
        // slot and follows the edits.
        EXPECT_EQ(enabled(page.integer_labels[i]), enabled(page.integer_edits[i])) << "integer slot " << i + 1;
        states.push_back(enabled(page.integer_edits[i]));
    }
    for (std::size_t i = 0; i < MiscValueTabDialog::slot_count; ++i) {
        EXPECT_EQ(enabled(page.real_labels[i]), enabled(page.real_edits[i])) << "real slot " << i + 1;
        states.push_back(enabled(page.real_edits[i]));
    }
    return states;
}

const std::vector<bool> all_disabled(20, false);
// Indexes 0 to 9 are the integers and 10 to 19 the reals, in the order of slot_states: three
// integers and two reals are defined by the fixture's post.
const std::vector<bool> defined_enabled{true,  true,  true,  false, false, false, false, false, false, false,
                                        true,  true,  false, false, false, false, false, false, false, false};

// Asks the manager anew at each call, so a check sees the operation that is current at that
// moment.
std::shared_ptr<probing::cam::cam_operation> current() { return probing_app()->operation_manager.current_operation(); }

// The last argument is 1 while the post-values box is checked and 0 while it is not.
void expect_stored(const integers& ints, const reals& reals_, int automatic)
{
    const auto op = current();
    // Stops this helper before the null pointer would be used.
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->misc_integers, ints);
    EXPECT_EQ(op->misc_reals, reals_);
    EXPECT_EQ(op->automatic_misc_values, automatic);
}

TEST_F(MiscValuesPage, ANewOperationTakesThePostsValuesReadOnly)
{
    // Values the post does not have, together with a cleared automatic flag. Finding the post's
    // values and a flag of 1 afterwards proves that the page overwrote all three and did not take
    // the mode from the operation.
    operation->misc_integers.fill(9);
    operation->misc_reals.fill(9.5);
    operation->automatic_misc_values = 0;
    // The checks run inside the step because the pages can be reached only while the panel is up.
    // No tab is selected here, so the page must have loaded and stored its values without being
    // brought to the front.
    EXPECT_FALSE(run_panel({[] {
        MiscValueTabDialog& page = misc_page();
        EXPECT_EQ(page.title, L"MiscValues");
        EXPECT_EQ(page.post_values_box.GetCheck(), BST_CHECKED);
        EXPECT_EQ(page.post_values_box.GetWindowTextW(), L"Automatically set to post values when posting");
        EXPECT_EQ(page.integer_header.GetWindowTextW(), L"Integers");
        EXPECT_EQ(page.real_header.GetWindowTextW(), L"Reals");
        EXPECT_EQ(page.integer_labels[0].GetWindowTextW(), L"Probe number");
        EXPECT_EQ(page.integer_labels[2].GetWindowTextW(), L"Output mode");
        EXPECT_EQ(page.real_labels[0].GetWindowTextW(), L"Safety height");
        EXPECT_EQ(page.real_labels[1].GetWindowTextW(), L"Feed factor");
        // The integer edits' ids are not one run: the first is 1323, but 1332 belongs to the
        // dividing line, so the tenth cannot be the first plus nine.
        EXPECT_EQ(page.integer_edits[9].GetDlgCtrlID(), 1345);
        EXPECT_EQ(page.real_edits[9].GetDlgCtrlID(), 1355);
        EXPECT_EQ(page.integer_edits[0].tag, -1);
        EXPECT_EQ(page.real_edits[0].tag, -1);
        EXPECT_EQ(slot_states(page), all_disabled);
        EXPECT_EQ(shown_integers(page), post_integers);
        EXPECT_EQ(shown_reals(page), post_reals);
        expect_stored(post_integers, post_reals, 1);
        EXPECT_TRUE(page.changed);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(MiscValuesPage, UncheckedTheDefinedSlotsAreEditableAndAChangeStoresAllTwenty)
{
    EXPECT_FALSE(run_panel({
        [] { drv::select_tab(panel().tabs, 2); },
        [] {
            MiscValueTabDialog& page = misc_page();
            drv::toggle(page.post_values_box);
            EXPECT_EQ(slot_states(page), defined_enabled);
            EXPECT_EQ(shown_integers(page), post_integers) << "still the post's values";
            EXPECT_EQ(shown_reals(page), post_reals);
            // Unchecking stores the mode at once, before any value is edited.
            expect_stored(post_integers, post_reals, 0);

            // Whatever the operation held, one change stores what every edit shows.
            current()->misc_integers.fill(-1);
            current()->misc_reals.fill(-1);
            // Cleared so that the check below can be met only by the edit, not by the toggle
            // before it.
            page.changed = false;
            drv::type(page.integer_edits[1], L"4");
            drv::leave(page.integer_edits[1]);
            // One edit was changed, yet all twenty values count: 5 and 1 come from the
            // neighbouring edits and the undefined slots must be 0. A -1 left anywhere would mean
            // that its slot was not stored.
            expect_stored({5, 4, 1}, post_reals, 0);
            EXPECT_TRUE(page.changed);
            drv::type(page.real_edits[1], L"0.75");
            drv::leave(page.real_edits[1]);
            expect_stored({5, 4, 1}, {25, 0.75}, 0);

            // A slot the post leaves undefined cannot be typed into.
            EXPECT_FALSE(enabled(page.integer_edits[3]));
            drv::click(panel().cancel_button);
        },
    }));
}

TEST_F(MiscValuesPage, ASavedOperationInManualModeShowsItsOwnValuesAndTheBoxSwitchesBetweenThem)
{
    // The first run ends with OK, which turns the new operation into a saved one; the second run
    // then opens it again.
    EXPECT_TRUE(run_panel({
        [] { drv::select_tab(panel().tabs, 2); },
        [] {
            MiscValueTabDialog& page = misc_page();
            drv::toggle(page.post_values_box);
            drv::type(page.integer_edits[2], L"3");
            drv::leave(page.integer_edits[2]);
            drv::type(page.real_edits[0], L"12.5");
            drv::leave(page.real_edits[0]);
            drv::click(panel().ok_button);
        },
    }));
    // Precondition of the second run: an operation still marked as new would be given the post's
    // values again.
    ASSERT_EQ(live(manager().current_id)->new_mark, 0);
    // The typed 3 and 12.5, with the post's values in the slots that were not touched.
    const integers own_integers{5, 2, 3};
    const reals own_reals{12.5, 0.5};
    EXPECT_FALSE(run_panel({
        [] { drv::select_tab(panel().tabs, 2); },
        [&] {
            MiscValueTabDialog& page = misc_page();
            EXPECT_EQ(page.post_values_box.GetCheck(), BST_UNCHECKED);
            EXPECT_EQ(slot_states(page), defined_enabled);
            EXPECT_EQ(shown_integers(page), own_integers);
            EXPECT_EQ(shown_reals(page), own_reals);

            drv::toggle(page.post_values_box);
            EXPECT_EQ(slot_states(page), all_disabled);
            EXPECT_EQ(shown_integers(page), post_integers);
            EXPECT_EQ(shown_reals(page), post_reals);
            expect_stored(post_integers, post_reals, 1);

            // The check just above found the post's values in the operation, so the user's own
            // values must have been kept elsewhere to come back now, and they are stored again
            // along with the mode.
            drv::toggle(page.post_values_box);
            EXPECT_EQ(slot_states(page), defined_enabled);
            EXPECT_EQ(shown_integers(page), own_integers);
            EXPECT_EQ(shown_reals(page), own_reals);
            expect_stored(own_integers, own_reals, 0);
            drv::click(panel().cancel_button);
        },
    }));
}

TEST_F(MiscValuesPage, AnOperationWithoutAHostRecordIsTreatedAsNew)
{
    // Manual mode is set on purpose: a checked box can then come only from the absent host record,
    // not from the stored flag.
    probing_app()->operation_manager.current_operation()->automatic_misc_values = 0;
    TpOpList& records = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    // Removes the host's record by its index, while the add-in's operation manager still has the
    // operation as current.
    records.remove_at(records.IndexByID(operation->id));
    EXPECT_FALSE(run_panel({[] {
        EXPECT_EQ(misc_page().post_values_box.GetCheck(), BST_CHECKED);
        expect_stored(post_integers, post_reals, 1);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(MiscValuesPage, WithoutACurrentOperationThePageShowsThePostsValuesAndStoresNothing)
{
    operation->misc_integers.fill(9);
    // No operation is current from here on, but the fixture's own pointer keeps the object alive
    // for the check after the run.
    probing_app()->operation_manager.current_id = -1;
    EXPECT_TRUE(run_panel({
        [] { drv::select_tab(panel().tabs, 2); },
        [] {
            MiscValueTabDialog& page = misc_page();
            EXPECT_EQ(shown_integers(page), post_integers);
            drv::toggle(page.post_values_box);
            EXPECT_EQ(slot_states(page), defined_enabled);
            // Were the edit stored through some leftover reference, this 8 would turn up in the
            // first integer after OK.
            drv::type(page.integer_edits[0], L"8");
            drv::leave(page.integer_edits[0]);
            drv::click(panel().ok_button);
        },
    }));
    integers untouched;
    untouched.fill(9);
    EXPECT_EQ(operation->misc_integers, untouched);
}

TEST_F(MiscValuesPage, OnlyASlotWithAnInfoTextHasATooltip)
{
    EXPECT_FALSE(run_panel({[] {
        const MiscValueTabDialog& page = misc_page();
        EXPECT_EQ(page.integer_edits[0].tooltip.current_runs,
                  (std::vector<TooltipRun>{{L"Probe TS point", true, true}}))
            << "the translation of the info text, as a bold heading";
        // Starts at 1 because the fixture's post gives an info text to the first integer alone;
        // the reals have none, so their loop starts at 0.
        for (std::size_t i = 1; i < MiscValueTabDialog::slot_count; ++i)
            EXPECT_TRUE(page.integer_edits[i].tooltip.current_runs.empty()) << "integer slot " << i + 1;
        for (std::size_t i = 0; i < MiscValueTabDialog::slot_count; ++i)
            EXPECT_TRUE(page.real_edits[i].tooltip.current_runs.empty()) << "real slot " << i + 1;
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(MiscValuesPage, TheLayoutRunsDownTheSlotsAndIsAtLeast300UnitsWide)
{
    struct placed {
        int id;
        RECT rect;
    };
    // At 96 dpi in a 400 pixel function panel: the page is 372 wide, a label 304.
    const placed at_96[] = {
        {1310, {8, 8, 364, 28}},    {1311, {8, 36, 364, 37}},   {1312, {8, 45, 364, 65}},
        {1313, {8, 69, 312, 89}},   {1323, {314, 69, 364, 89}}, {1314, {8, 93, 312, 113}},
        {1345, {314, 285, 364, 305}}, {1332, {8, 313, 364, 314}}, {1333, {8, 322, 364, 342}},
        {1334, {8, 346, 312, 366}}, {1346, {314, 346, 364, 366}}, {1355, {314, 562, 364, 582}},
    };
    EXPECT_FALSE(run_panel({
        [] { drv::select_tab(panel().tabs, 2); },
        [&] {
            MiscValueTabDialog& page = misc_page();
            for (const placed& p : at_96)
                EXPECT_EQ(corners(rect_in_parent(*page.GetDlgItem(p.id))), corners(p.rect)) << p.id;
            // A panel of 400 leaves the page 372, more than the minimum of 300, so the page is
            // laid out at its visible width and the edits end at 372 - 8 = 364.
            EXPECT_EQ(page.content_width, 372);
            // Rows are 20 high and 4 apart, so the tenth real starts at 346 + 9 * 24 = 562 and
            // ends at 582; a margin of 8 makes 590.
            EXPECT_EQ(page.content_height, 590);
            drv::click(panel().cancel_button);
        },
    }));

    // Scaled by 1.5 a narrow page is laid out 450 pixels wide and the panel scrolls across it.
    ui::set_dpi(146);
    EXPECT_FALSE(run_panel({
        [] {
            // Narrowed before the tab is selected, so the page is already laid out for the small
            // panel when the next step measures it.
            host::ui::set_function_panel_size(400, 900);
            drv::select_tab(panel().tabs, 2);
        },
        [] {
            MiscValueTabDialog& page = misc_page();
            EXPECT_EQ(page.visible_width, 359);
            // The minimum of 300 times 1.5. It exceeds the visible 359, so the horizontal bar has
            // to appear.
            EXPECT_EQ(page.content_width, 450);
            EXPECT_EQ(corners(rect_in_parent(page.post_values_box)), corners({12, 12, 438, 42}));
            // The top adds up scaled pieces: 12 + 30 for the box, 12 + 1 + 12 for the line and its
            // gaps, 30 + 6 for the header, together 103. The edit is 50 * 1.5 = 75 wide and ends
            // 12 before 450.
            EXPECT_EQ(corners(rect_in_parent(page.integer_edits[0])), corners({363, 103, 438, 133}));
            EXPECT_TRUE(panel().horizontal_bar.GetStyle() & WS_VISIBLE);
            drv::click(panel().cancel_button);
        },
    }));
}

TEST_F(MiscValuesPage, PictureOfTheManualModeInANarrowPanel)
{
    EXPECT_FALSE(run_panel({
        [] {
            // Too small both ways: the slots need a height of 590, and the 28 pixels lost beside
            // the page at a width of 400 would leave 292 here, under the minimum of 300.
            host::ui::set_function_panel_size(320, 520);
            drv::select_tab(panel().tabs, 2);
        },
        [] {
            // Switches to the user's values so that the picture has enabled slots next to disabled
            // ones.
            drv::toggle(misc_page().post_values_box);
            EXPECT_TRUE(panel().vertical_bar.GetStyle() & WS_VISIBLE);
            EXPECT_TRUE(panel().horizontal_bar.GetStyle() & WS_VISIBLE);
            ui::snapshot(panel(), "operation_panel_misc_values");
            drv::click(panel().cancel_button);
        },
    }));
}

}  // namespace misc_values_page_test

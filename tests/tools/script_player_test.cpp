// The run command's script player in process, against the add-in's own waits and windows: the
// pick loops fed one step each time they wait, the cycle menu chosen by its text from a
// right-click, typed edits reached through input, and the verdict on what went wrong.
#include "script_player.h"

#include "cam/host_document_fixture.h"
#include "operations/operation_manager_fixture.h"
#include "cam/picking.h"
#include "ui/menus/cycle_selection_menu.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/typed_edits.h"

#include <afxcmn.h>
#include <afxwin.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <ui_standin.h>

#include <deque>
#include <string>
#include <vector>

namespace script_player_test {

namespace events = host::events;
using probing::cam::CamEntityRef;

// Sets only the kind; the other fields keep the defaults of host::user_step. The builders below
// each start from this and fill in the fields their kind needs.
host::user_step step(const std::string& kind)
{
    host::user_step s;
    s.kind = kind;
    return s;
}
host::user_step menu_choice(const std::wstring& text)
{
    host::user_step s = step("menu_choice");
    s.text = text;
    return s;
}
host::user_step pick_entity(long id)
{
    host::user_step s = step("pick_entity");
    s.entity = id;
    return s;
}
host::user_step pick_position(double x, double y, double z)
{
    host::user_step s = step("pick_position");
    s.position = {x, y, z};
    return s;
}
host::user_step pick_key(int key)
{
    host::user_step s = step("pick_key");
    s.key = key;
    return s;
}
// The text is left empty for kinds that need none, such as a click, so one builder serves both
// clicks and typing.
host::user_step on_control(const std::string& kind, int control, const std::wstring& text = L"")
{
    host::user_step s = step(kind);
    s.control = control;
    s.text = text;
    return s;
}

// The window and event state is shared by the whole process, so it is reset on both sides of each
// test. A step or event left by one test would otherwise be met by the first wait of the next.
class PlayedPicks : public HostDocument {
protected:
    void SetUp() override
    {
        HostDocument::SetUp();
        ui::reset();
        events::reset();
    }
    void TearDown() override
    {
        events::reset();
        ui::reset();
        HostDocument::TearDown();
    }
};

TEST_F(PlayedPicks, EachPickStepIsHandedToTheWaitWhenItGoesIdle)
{
    const int surface = add_surface(flat());
    // Two steps for two calls: the first SelectSurfaces takes the pick, the second takes key 27.
    // start() has to come before the first call, since the steps are handed over from inside its
    // wait.
    script_player player({pick_entity(surface), pick_key(27)});
    player.start();
    std::deque<CamEntityRef> queue;
    ASSERT_TRUE(probing::cam::SelectSurfaces(queue));
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].cam_id, surface);
    // A player that posted both steps at once would leave the key pending here and the count would
    // be 1.
    EXPECT_EQ(events::pending(), 0u) << "Escape waits for the next wait";
    EXPECT_FALSE(probing::cam::SelectSurfaces(queue)) << "Escape cancels";
    EXPECT_EQ(player.verdict(), "");
}

TEST_F(PlayedPicks, APositionAndEnterPickASurfacePoint)
{
    const int surface = add_surface(flat());
    // The z of 9 does not show in the result: on this face the point comes back as u 3, v 4.
    script_player player({pick_position(3, 4, 9), pick_key(13)});
    player.start();
    std::deque<CamEntityRef> points;
    ASSERT_TRUE(probing::cam::PickSurfacePoints({CamEntityRef(surface, -1)}, points));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].u, 3, 1e-9);
    EXPECT_NEAR(points[0].v, 4, 1e-9);
    // One wait for the position and one for Enter, which shows that the steps were not handed over
    // together.
    EXPECT_EQ(events::waits().size(), 2u);
    EXPECT_EQ(player.verdict(), "");
}

TEST_F(PlayedPicks, APickNoWaitTakesOrNeverPlaysIsNamed)
{
    const int point = add_point({1, 2, 3});
    script_player untaken({pick_entity(point)});
    untaken.start();
    TvEvent event;
    // The mask is event_wake alone, so the pick cannot be delivered and the call returns 1 at once
    // instead of the 0 that play() below loops on.
    EXPECT_EQ(get_event(L"*", &event, event_wake, 0, 0, nullptr, nullptr), 1) << "the wait admits no pick";
    EXPECT_EQ(untaken.verdict(), "no wait of the command took step 1 (pick_entity " + std::to_string(point) + ")");

    ui::drop_idle_steps();  // the play's own steps, left by the wait that took none
    // The fixture resets only around a whole test. This one plays two scripts, and the first
    // player is still in scope, so its state is cleared by hand before the second starts.
    ui::reset();
    events::reset();
    script_player unplayed({pick_position(1.5, -2, 0)});
    unplayed.start();
    EXPECT_EQ(unplayed.verdict(), "the command ended before step 1 (pick_position 1.5 -2 0)");
    // No wait ran after start(), so its one idle step is still queued. Dropping it checks the
    // count and also keeps it from the next test.
    EXPECT_EQ(ui::drop_idle_steps(), 1u);
}

// These numbers appear again as plain text in the expected verdicts, such as "control 705", so a
// change here needs a change there. 703 is left unused because the last test needs a number that
// no window has.
constexpr UINT scripted_template = 19950;
constexpr int menu_button = 701;
constexpr int value_edit = 702;
constexpr int choice_combo = 704;
constexpr int row_list = 705;
constexpr int scroll_bar = 706;
constexpr int twin_button = 707;
constexpr int slider_control = 708;

// Logs its page commands and shows the cycle menu on a right-click.
class ScriptedDialog : public CDialog {
public:
    ScriptedDialog() : CDialog(scripted_template, nullptr) {}
    // Runs inside dialog.Create. The template registered by the fixture holds no controls, so all
    // of them are made here, at fixed pixel positions.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        button.Create(L"Cycles", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40), this, menu_button);
        twin.Create(L"Twins", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(120, 128, 190, 148), this, twin_button);
        // The tag comes back as the second number of the edit's logged page commands, as in "32921
        // 5".
        edit.tag = 5;
        edit.CreateControl(this, value_edit);
        edit.MoveWindow(10, 50, 110, 70);
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(120, 10, 190, 30), this, choice_combo);
        for (const wchar_t* item : {L"Yes", L"No"})
            combo.AddString(item);
        // Starts on "Yes", item 0, so that choosing "No" is a real change, to item 1.
        combo.SetCurSel(0);
        // Ten rows in a list that shows three.
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(120, 40, 190, 124), this, row_list);
        list.InsertColumn(0, L"Row", LVCFMT_LEFT, 60);
        // The rows are 0 to 9, so row 10 is the first that does not exist, while 5 and 8 exist but
        // start out of view.
        for (int row = 0; row < 10; ++row)
            list.InsertItem(row, std::to_wstring(row).c_str());
        bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(195, 10, 211, 120), this, scroll_bar);
        bar.SetScrollRange(0, 200);
        slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(10, 128, 116, 148), this, slider_control);
        // The upper end is included: 50 is the last position a drag may ask for and 51 the first
        // that is refused.
        slider.SetRange(0, 50);
        return TRUE;
    }
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM value)
    {
        commands.push_back(std::to_string(code) + " " + std::to_string(value));
        return 0;
    }
    // The menu runs inside this handler, which does not return until the menu is answered or left.
    // The menu_choice step must therefore be played while the right-click before it is still being
    // handled.
    void OnContextMenu(CWnd* window, CPoint) override
    {
        probing::CyclePick pick;
        if (window && window->m_hWnd == button.m_hWnd && probing::CycleSelectionMenu::PickCycle(pick))
            picked.push_back(pick.cycle_id);
        // Unlike the branch above, this one logs even when nothing was chosen, as "0". That tells
        // a menu that opened and was refused from one that never opened.
        if (window && window->m_hWnd == twin.m_hWnd)
            picked.push_back(std::to_wstring(track_twins()));
    }
    // "Same" under "First" (id 1) and under "Second" (id 2), a separator and "Later" (id 3),
    // disabled.
    UINT track_twins()
    {
        CMenu menu;
        menu.CreatePopupMenu();
        // Both items have the same text and differ only in id, so the id returned shows which
        // submenu the choice went through.
        for (const auto& [title, id] : {std::pair{L"First", 1u}, std::pair{L"Second", 2u}}) {
            HMENU sub = ::CreatePopupMenu();
            ::AppendMenuW(sub, MF_STRING, id, L"Same");
            // Once attached, the submenu belongs to the menu, and the CMenu destructor destroys it
            // along with its parent. It must not be destroyed separately.
            menu.AppendMenuW(MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), title);
        }
        menu.AppendMenuW(MF_SEPARATOR, 0, L"");
        menu.AppendMenuW(MF_STRING | MF_GRAYED, 3, L"Later");
        POINT at{};
        ::GetCursorPos(&at);
        // TPM_RETURNCMD makes the call return the chosen id instead of sending a command message.
        // Zero means no choice, which is why the ids start at 1.
        return static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, this));
    }

    afx_msg void OnSwitchChosen() { commands.push_back("chosen " + std::to_string(combo.GetCurSel())); }
    afx_msg void OnRowDragged(NMHDR* header, LRESULT* result)
    {
        commands.push_back("dragged " + std::to_string(reinterpret_cast<const NMLISTVIEW*>(header)->iItem));
        // Without the capture the button would be released over the list, and OnLButtonUp of the
        // dialog would not hear of it.
        SetCapture();
        *result = 0;
    }
    void OnVScroll(UINT code, UINT position, CScrollBar*) override
    {
        commands.push_back("scrolled " + std::to_string(code) + " " + std::to_string(position));
    }
    void OnHScroll(UINT code, UINT position, CScrollBar*) override
    {
        commands.push_back("slid " + std::to_string(code) + " " + std::to_string(position));
    }
    // The point arrives in the dialog's client area and goes through the screen to the list's. The
    // list stands at 120, 40 without a border, so a drop at 150, 100 in the dialog is logged as
    // 30, 60.
    void OnLButtonUp(UINT, CPoint point) override
    {
        ::ReleaseCapture();
        ClientToScreen(&point);
        list.ScreenToClient(&point);
        commands.push_back("dropped at " + std::to_string(point.x) + ", " + std::to_string(point.y));
    }

    CButton button, twin;
    RealEditCtrl edit;
    CComboBox combo;
    CListCtrl list;
    CScrollBar bar;
    CSliderCtrl slider;
    // One log for all the handlers, in the order they run. Most tests compare it whole, so an
    // extra entry fails them just as a missing one does.
    std::vector<std::string> commands;
    std::vector<std::wstring> picked;

protected:
    DECLARE_MESSAGE_MAP()
};

// Button clicks have no entry here, so a plain click on a button adds nothing to the log.
BEGIN_MESSAGE_MAP(ScriptedDialog, CDialog)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PAGE_COMMAND, &ScriptedDialog::OnPageCommand)
    ON_CBN_SELENDOK(choice_combo, &ScriptedDialog::OnSwitchChosen)
    ON_NOTIFY(LVN_BEGINDRAG, row_list, &ScriptedDialog::OnRowDragged)
    ON_WM_LBUTTONUP()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

class PlayedWindows : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        ui::reset();
        afx::set_main_window(host::ui::main_window());  // the window that owns the menus
        // Static because the blob keeps a pointer to the characters, which have to outlive SetUp.
        static const std::string text = "DIALOG 0 0 200 100\nSTYLE 0x90C80040\n";  // WS_POPUP | WS_VISIBLE | WS_CAPTION
        const win32::resource_blob blob{L"#5", nullptr, scripted_template, text.data(), text.size()};
        win32::register_resources(module, &blob, 1);
        // Create looks the template up through this handle, so the registration and this call both
        // have to come before it.
        AfxSetResourceHandle(module);
        ASSERT_TRUE(dialog.Create(scripted_template));
    }
    void TearDown() override
    {
        // The dialog goes first, while the window state and resources it was made from still
        // stand; the rest is undone after it.
        dialog.DestroyWindow();
        AfxSetResourceHandle(nullptr);
        ui::reset();
        ManagerFixture::TearDown();
    }
    // Plays the steps in the dialog's own wait, as a command's wait would.
    std::string play(std::vector<host::user_step> steps)
    {
        script_player player(std::move(steps));
        player.start();
        TvEvent event;
        // The body is empty because the steps act while get_event waits. A return of 0 goes round
        // for the next step, and any other value ends the play, whether the steps ran out or one
        // of them stopped it.
        while (get_event(L"*", &event, event_wake, 0, 0, nullptr, nullptr) == 0) {
        }
        return player.verdict();
    }

    ScriptedDialog dialog;
};

TEST_F(PlayedWindows, AMenuChoiceAnswersTheMenuTheRightClickBeforeItOpens)
{
    // Each choice directly follows the right-click whose menu it answers. The second pair shows
    // that a menu can be opened and answered again within one play.
    EXPECT_EQ(play({on_control("right_click", menu_button), menu_choice(L"Double point"),
                    on_control("right_click", menu_button), menu_choice(L"Double point")}),
              "");
    EXPECT_EQ(dialog.picked, (std::vector<std::wstring>{L"double_point", L"double_point"}));
}

TEST_F(PlayedWindows, AMenuChoiceWithAPathTakesTheItemUnderItsSubmenus)
{
    host::user_step second = menu_choice(L"Same");
    second.path = {L"Second"};
    // The first choice has no path and takes the first "Same" found, id 1. The second is led into
    // "Second" and takes id 2.
    EXPECT_EQ(play({on_control("right_click", twin_button), menu_choice(L"Same"), on_control("right_click", twin_button),
                    second}),
              "");
    EXPECT_EQ(dialog.picked, (std::vector<std::wstring>{L"1", L"2"}));
}

// A choice the menu cannot take chooses nothing and stops the play, naming the step, why, and
// what the menu (or the submenu of its path) offers; the steps after it are not played.
TEST_F(PlayedWindows, AMenuChoiceTheMenuCannotTakeStopsThePlay)
{
    const auto with_path = [](const wchar_t* text, std::vector<std::wstring> path) {
        host::user_step choice = menu_choice(text);
        choice.path = std::move(path);
        return choice;
    };
    // The top level as a refusal lists it: submenus and disabled entries are marked, and the
    // separator is left out.
    const std::string offers = "\"First\" (submenu), \"Second\" (submenu), \"Later\" (disabled)";
    const struct {
        host::user_step choice;
        std::string verdict;
        std::size_t opened;  // the menus the user opened: a path no submenu has opens nothing
    } cases[] = {
        {menu_choice(L"Other"), "step 2 (menu_choice \"Other\"): the menu has no such entry; it offers " + offers, 1},
        {menu_choice(L"First"), "step 2 (menu_choice \"First\"): the menu has no such entry; it offers " + offers, 1},
        {menu_choice(L"Later"), "step 2 (menu_choice \"Later\"): the entry is disabled", 1},
        {with_path(L"Same", {L"Third"}),
         "step 2 (menu_choice \"Same\"): the menu has no submenu \"Third\"; it offers " + offers, 1},
        {with_path(L"Other", {L"First"}),
         "step 2 (menu_choice \"Other\"): the menu has no such entry; it offers \"Same\"", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        // All the cases share one dialog, so the picks of the case before are cleared. The edit is
        // not cleared, since it has to stay empty throughout.
        dialog.picked.clear();
        EXPECT_EQ(play({on_control("right_click", twin_button), c.choice, on_control("type", value_edit, L"1")}),
                  c.verdict);
        // The refused menu closed with 0 and the handler ran to its end, so the play is not left
        // stuck inside the menu.
        EXPECT_EQ(dialog.picked, std::vector<std::wstring>{L"0"});
        EXPECT_EQ(dialog.edit.GetWindowTextW(), L"") << "the step after the choice is not played";
        ASSERT_TRUE(ui::last_menu().has_value());
        // 1 is the menu itself; 2 adds the "First" submenu, which a valid path opens before its
        // entry is looked for.
        EXPECT_EQ(ui::last_menu()->opened.size(), c.opened);
    }
}

TEST_F(PlayedWindows, TypingLeavesTheEditAndARightClickReachesIt)
{
    EXPECT_EQ(play({on_control("type", value_edit, L"20.5"), on_control("right_click", value_edit)}), "");
    EXPECT_EQ(dialog.edit.GetWindowTextW(), L"20.5");
    EXPECT_EQ(dialog.commands, (std::vector<std::string>{"32921 5", "32961 5"}));
}

TEST_F(PlayedWindows, AChoiceSelectsTheComboItemAndACellClickScrollsItsRowIntoView)
{
    host::user_step cell = on_control("click_cell", row_list);
    cell.row = 8;
    EXPECT_EQ(play({on_control("choose", choice_combo, L"No"), cell}), "");
    EXPECT_EQ(dialog.combo.GetCurSel(), 1);
    // Only the combo's entry is expected: the cell click selects its row without adding to the
    // log.
    EXPECT_EQ(dialog.commands, (std::vector<std::string>{"chosen 1"}));
    EXPECT_EQ(dialog.list.GetItemState(8, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
    // rfind from position 0 compared with 0 tests for a prefix. The step's name is fixed, while
    // the wording of the reason after it is left open.
    EXPECT_EQ(play({on_control("choose", choice_combo, L"Maybe")}).rfind("step 1 (choose \"Maybe\" of control 704): ", 0),
              0u);
    cell.row = 10;
    EXPECT_EQ(play({cell}).rfind("step 1 (click_cell row 10, column 0 of control 705): ", 0), 0u);
}

TEST_F(PlayedWindows, ARowDragDropsAtThePointInTheListsClientArea)
{
    host::user_step drag = on_control("drag_row", row_list);
    drag.row = 1;
    // Given in the list's own client area, not the dialog's, and expected back unchanged in the
    // "dropped at" entry.
    drag.point = {30, 60};
    EXPECT_EQ(play({drag}), "");
    EXPECT_EQ(dialog.commands, (std::vector<std::string>{"dragged 1", "dropped at 30, 60"}));
    drag.row = 5;  // out of view
    EXPECT_EQ(play({drag}).rfind("step 1 (drag_row row 5 of control 705 at 30, 60): ", 0), 0u);
}

TEST_F(PlayedWindows, AScrollDragsTheThumbToItsPosition)
{
    host::user_step scroll = on_control("scroll", scroll_bar);
    scroll.thumb = 120;
    dialog.commands.clear();
    EXPECT_EQ(play({scroll}), "");
    // The thumb is dragged by the mouse: it lands on the pixel nearest the position.
    const std::string released = "scrolled " + std::to_string(SB_THUMBPOSITION) + " ";
    const auto at = std::find_if(dialog.commands.begin(), dialog.commands.end(),
                                 [&](const std::string& c) { return c.rfind(released, 0) == 0; });
    // Stops the test here if the release was never logged, because the next line reads through the
    // iterator.
    ASSERT_NE(at, dialog.commands.end()) << ::testing::PrintToString(dialog.commands);
    // The bar is 110 pixels high for 200 positions, and its arrows take part of that, so one pixel
    // covers about two positions or more and 120 may not be hit exactly.
    EXPECT_NEAR(std::stoi(at->substr(released.size())), 120, 2);
}

// A slider dragged as a user drags it: the owner hears the thumb track, then its position and the
// end of the track, as the platform's slider reports them.
TEST_F(PlayedWindows, ASliderDragReportsTheTrackThenThePositionAndTheEnd)
{
    host::user_step slide = on_control("drag_slider", slider_control);
    slide.thumb = 30;
    EXPECT_EQ(play({slide}), "");
    EXPECT_EQ(dialog.slider.GetPos(), 30);
    const std::string track = "slid " + std::to_string(TB_THUMBTRACK) + " ";
    // Fatal on a wrong count, as the lines below index all four entries.
    ASSERT_EQ(dialog.commands.size(), 4u) << ::testing::PrintToString(dialog.commands);
    EXPECT_EQ(dialog.commands[0].rfind(track, 0), 0u) << "half way";
    EXPECT_EQ(dialog.commands[1], track + "30");
    EXPECT_EQ(dialog.commands[2], "slid " + std::to_string(TB_THUMBPOSITION) + " 30");
    EXPECT_EQ(dialog.commands[3].rfind("slid " + std::to_string(TB_ENDTRACK) + " ", 0), 0u);
    slide.thumb = 51;
    EXPECT_EQ(play({slide}), "step 1 (drag_slider to 51 of control 708): sliders cannot be dragged outside their range of 0 "
                             "to 50 (to 51): msctls_trackbar32 708");
    // The refused drag leaves the slider where the first play put it, not at the nearest end of
    // the range.
    EXPECT_EQ(dialog.slider.GetPos(), 30);
}

TEST_F(PlayedWindows, AWindowActionThatCannotActStopsThePlay)
{
    dialog.edit.EnableWindow(FALSE);
    EXPECT_EQ(play({on_control("click", menu_button), on_control("type", value_edit, L"1"),
                    on_control("click", menu_button)}),
              "step 2 (type \"1\" into control 702): disabled edits cannot be typed into: Edit 702");
    // The first click was played but leaves no entry, so an empty log shows that the disabled edit
    // sent no page command.
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_EQ(play({on_control("tab", 703, L"Cycle")}), "step 1 (tab \"Cycle\" of control 703): no window has a control 703");
}

}  // namespace script_player_test

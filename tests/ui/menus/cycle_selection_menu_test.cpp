// The cycle menu: building and numbering, choosing, the not-supported boxes, measuring, drawing
// and the information pop-up of a highlighted entry.
#include "../menu_fixture.h"

#include "app/translator.h"
#include "doubles/definition_doubles.h"
#include "probing/registry.h"
#include "ui/menus/cycle_selection_menu.h"

namespace cycle_selection_menu_test {

using probing::CyclePick;
using probing::CycleSelectionMenu;
using probing::testing::test_controller;
using probing::testing::test_cycle;
using probing::testing::test_extension;
using cycle_list = std::vector<std::shared_ptr<probing::probe_cycle>>;

// The first three share id and text and differ in orientation text and last number, so their
// cycles land in one "[Alpha]" submenu, split by headers such as "Ctl Vertical" outside mill-turn
// mode.
const CycleCategory category_a{L"a", L"Alpha", -1, L"", 2};
const CycleCategory category_a_vertical{L"a", L"Alpha", -1, L"Vertical", 1};
const CycleCategory category_a_horizontal{L"a", L"Alpha", -1, L"Horizontal", 0};
const CycleCategory category_b{L"b", L"Beta", -1, L"", 2};

// The shown name follows from the id: "c1" appears as "Name c1", the text that the choose and
// hover_path steps look for. With the default empty description an entry has nothing for the
// information pop-up to show.
std::shared_ptr<test_cycle> cycle(const std::wstring& id, const CycleCategory& category,
                                  const std::wstring& description = L"")
{
    auto made = std::make_shared<test_cycle>(id);
    made->display_name_ = L"Name " + id;
    made->category = category;
    made->help_text = description;
    return made;
}

using RecordingMenu = Recording<CycleSelectionMenu>;

// Gives each test a new controller named "Ctl", the name its headers carry. Tests of the result go
// through pick_with; those of drawing and measuring call pick on a RecordingMenu, because the
// static PickCycle hands back no menu to look into.
class CycleMenu : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        controller = std::make_shared<test_controller>();
        controller->display_name_ = L"Ctl";
        probing_app()->controller = controller;
    }

    // Attaches an extension whose plain cycles are the given list. A failed ASSERT_TRUE leaves
    // only this helper: the calling test goes on, with the failure recorded.
    void add_extension(const std::wstring& id, const std::wstring& name, cycle_list cycles)
    {
        auto extension = std::make_shared<test_extension>(id, name);
        extension->fill = [cycles](test_extension& e) { e.cycles() = cycles; };
        ASSERT_TRUE(probing::attach_extension(controller, extension));
    }

    static bool pick_with(std::vector<ui::menu_step> steps, CyclePick& pick)
    {
        // The steps have to be queued before the menu is tracked, because PickCycle returns only
        // once tracking is over.
        ui::script_menu(std::move(steps));
        return CycleSelectionMenu::PickCycle(pick);
    }

    std::shared_ptr<test_controller> controller;
};

TEST_F(CycleMenu, ItemsAreNumberedGroupedAndOrderedByTheirLists)
{
    struct numbering_case {
        const char* name;
        cycle_list own;
        cycle_list extension;  // of "ext" named "Ext"; none when empty
        bool mill_turn;
        std::vector<std::wstring> expected;
    };
    cycle_list ten;
    for (int i = 0; i < 10; ++i) ten.push_back(cycle(L"t" + std::to_wstring(i), category_a));
    // Header ids follow (n³ + k) × size, with n the submenu's position, k the header's position in
    // it and size the length of the source's whole list. Four cycles give (1 + 1) × 4 = 8, then (1
    // + 2) × 4 = 12, and Beta (8 + 1) × 4 = 36. Entries count on from their header: v2 gets 10
    // after v1's 9, although h1 between them has 13. The extension's header would be (1 + 2) × 3 =
    // 9, which c1 holds, so it gets 13.
    const std::vector<numbering_case> cases = {
        {"ten cycles in one group",
         ten,
         {},
         false,
         {L"[Alpha]", L"#20 Ctl", L" 21 Name t0", L" 22 Name t1", L" 23 Name t2", L" 24 Name t3", L" 25 Name t4",
          L" 26 Name t5", L" 27 Name t6", L" 28 Name t7", L" 29 Name t8", L" 30 Name t9"}},
        {"orientations split groups and a late cycle lands at the end",
         {cycle(L"v1", category_a_vertical), cycle(L"h1", category_a_horizontal), cycle(L"v2", category_a_vertical),
          cycle(L"b1", category_b)},
         {},
         false,
         {L"[Alpha]", L"#8 Ctl Vertical", L" 9 Name v1", L"#12 Ctl Horizontal", L" 13 Name h1", L" 10 Name v2",
          L"[Beta]", L"#36 Ctl", L" 37 Name b1"}},
        {"mill-turn mode shares one header per source",
         {cycle(L"v1", category_a_vertical), cycle(L"h1", category_a_horizontal), cycle(L"v2", category_a_vertical),
          cycle(L"b1", category_b)},
         {},
         true,
         {L"[Alpha]", L"#8 Ctl", L" 9 Name v1", L" 10 Name h1", L" 11 Name v2", L"[Beta]", L"#36 Ctl",
          L" 37 Name b1"}},
        {"controller and extension share a submenu; the colliding header takes a free id",
         {cycle(L"c1", category_a), cycle(L"c2", category_a), cycle(L"c3", category_a), cycle(L"c4", category_a)},
         {cycle(L"e1", category_a), cycle(L"e2", category_a), cycle(L"e3", category_b)},
         false,
         {L"[Alpha]", L"#8 Ctl", L" 9 Name c1", L" 10 Name c2", L" 11 Name c3", L" 12 Name c4", L"#13 Ext",
          L" 14 Name e1", L" 15 Name e2", L"[Beta]", L"#27 Ext", L" 28 Name e3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller->cycles = c.own;
        // All cases run on one controller, so cycles, extensions and mill_turn are set anew each
        // time; a leftover would add headers or merge them.
        controller->extensions.clear();
        if (!c.extension.empty()) add_extension(L"ext", L"Ext", c.extension);
        probing_app()->mill_turn = c.mill_turn;
        CyclePick pick;
        // Closing without a choice is enough here: last_menu still holds the whole menu for
        // outline() after the pick has returned.
        EXPECT_FALSE(pick_with({ui::menu_step::close_menu()}, pick));
        EXPECT_EQ(outline(), c.expected);
    }
}

// An empty definition_id stands for the controller's own cycles; an extension's entry gives the
// extension's id. The pick is written only on a choice, so its earlier values survive a dismissal.
TEST_F(CycleMenu, ChoosingGivesTheEntrysSourceAndCycleAndClosingLeavesThePick)
{
    controller->cycles = {cycle(L"c1", category_a), cycle(L"c2", category_a), cycle(L"c3", category_a),
                          cycle(L"c4", category_a)};
    add_extension(L"ext", L"Ext", {cycle(L"e1", category_a), cycle(L"e2", category_a), cycle(L"e3", category_b)});

    CyclePick pick{L"kept", L"kept too"};
    EXPECT_FALSE(pick_with({ui::menu_step::close_menu()}, pick));
    EXPECT_EQ(pick.definition_id, L"kept");
    EXPECT_EQ(pick.cycle_id, L"kept too");

    // 9 is the formula's id of the extension's header as well: each entry keeps its own cycle.
    ASSERT_TRUE(pick_with({ui::menu_step::choose(9)}, pick));
    EXPECT_EQ(pick.definition_id, L"");
    EXPECT_EQ(pick.cycle_id, L"c1");
    ASSERT_TRUE(pick_with({ui::menu_step::choose(std::wstring(L"Name e1"))}, pick));
    EXPECT_EQ(pick.definition_id, L"ext");
    EXPECT_EQ(pick.cycle_id, L"e1");
    ASSERT_TRUE(pick_with({ui::menu_step::choose(std::wstring(L"Name e3"))}, pick));
    EXPECT_EQ(pick.definition_id, L"ext");
    EXPECT_EQ(pick.cycle_id, L"e3");
}

// Only the plain list is filled, so kind 0 finds "Name probe" while kinds 1 to 3 find their lists
// empty and the same step matches nothing. Whether a box appears then depends on the silent flag.
TEST_F(CycleMenu, KindsChooseTheirListsAndEmptyListsOfKindsOneToThreeAreReported)
{
    controller->cycles = {cycle(L"probe", category_a)};
    struct kind_case {
        int kind;
        bool silent;
        const wchar_t* message;  // null: no box
    };
    const std::vector<kind_case> cases = {
        {0, false, nullptr},
        {1, false, L"Surface probing not supported for this control"},
        {2, false, L"Calibration cycles not supported for this control"},
        {3, false, L"Tool setter cycles not supported for this control"},
        {1, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        win32::clear_message_boxes();
        probing_app()->kind = c.kind;
        probing_app()->silent = c.silent;
        CyclePick pick;
        EXPECT_EQ(pick_with({ui::menu_step::choose(std::wstring(L"Name probe"))}, pick), c.kind == 0);
        ASSERT_TRUE(ui::last_menu().has_value());  // tracked even when empty
        if (c.kind == 0) {
            EXPECT_EQ(outline(), (std::vector<std::wstring>{L"[Alpha]", L"#2 Ctl", L" 3 Name probe"}));
        } else {
            EXPECT_TRUE(ui::last_menu()->items.empty());
        }
        if (c.message) {
            ASSERT_EQ(win32::message_boxes().size(), 1u);
            EXPECT_EQ(win32::message_boxes()[0].text, c.message);
            EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
            EXPECT_EQ(win32::message_boxes()[0].style, static_cast<UINT>(MB_OK));
            EXPECT_EQ(win32::message_boxes()[0].owner, nullptr);
        } else {
            EXPECT_TRUE(win32::message_boxes().empty());
        }
    }
    // A kind the controller lacks but an extension offers lists the extension's cycles.
    probing_app()->silent = false;
    probing_app()->kind = 2;
    auto extension = std::make_shared<test_extension>(L"ext", L"Ext");
    extension->fill = [](test_extension& e) { e.calibration_cycles() = {cycle(L"cal", category_b)}; };
    ASSERT_TRUE(probing::attach_extension(controller, extension));
    win32::clear_message_boxes();
    CyclePick pick;
    ASSERT_TRUE(pick_with({ui::menu_step::choose(std::wstring(L"Name cal"))}, pick));
    EXPECT_EQ(pick.definition_id, L"ext");
    // The last case of the table had left silent on. With it off again, the lack of a box is owed
    // to the extension's list and not to silence.
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(CycleMenu, EveryItemIsMeasuredByTheScreenScaleAndTheLanguagesCharacterWidth)
{
    controller->cycles = {cycle(L"c1", category_a), cycle(L"c2", category_b)};
    struct size_case {
        int dpi;
        const wchar_t* language;
        LONG height;
        LONG per_character;
    };
    // The 120 dpi rows fit a scale of 1.24 with the fraction dropped: 23 × 1.24 = 28.52 gives 28,
    // 7 × 1.24 = 8.68 gives 8 and 14 × 1.24 = 17.36 gives 17. English starts from 7 per character;
    // ja, zh and ko start from 14.
    const std::vector<size_case> cases = {
        {96, L"en", 23, 7}, {120, L"en", 28, 8}, {144, L"en", 34, 10},
        {96, L"ja", 23, 14}, {120, L"zh", 28, 17}, {144, L"ko", 34, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        ui::set_dpi(c.dpi);
        probing::ensure_global_translator().language = c.language;
        // A new menu for each case, since measured keeps its entries across picks and old sizes
        // could hide an item left unmeasured.
        RecordingMenu menu;
        ui::script_menu({ui::menu_step::close_menu()});
        CyclePick pick;
        EXPECT_FALSE(menu.pick(pick));
        // Two titles, two headers "Ctl" and two entries "Name cX": every item measured.
        ASSERT_EQ(menu.measured.size(), 6u);
        for (const auto& [id, size] : menu.measured) EXPECT_EQ(size.cy, c.height);
        // Two cycles put Alpha's header at (1 + 1) × 2 = 4 and c1 at 5. "Name c1" has 7
        // characters, so at 96 dpi in English its width is 8 × 7 = 56, and that of "Ctl" is 4 × 7
        // = 28.
        EXPECT_EQ(menu.measured[5].cx, c.per_character * 8);  // "Name c1" and one more
        EXPECT_EQ(menu.measured[4].cx, c.per_character * 4);  // "Ctl"
    }
}

TEST_F(CycleMenu, HeadersEntriesAndTheHighlightAreDrawnWithTheirFillsFontsAndTexts)
{
    controller->cycles = {cycle(L"c1", category_a), cycle(L"c2", category_a)};
    ui::set_dpi(120);  // s = 1.24: padding 4, icon shift 24, font 18
    RecordingMenu menu;
    ui::script_menu({ui::menu_step::hover_path({L"Alpha", L"Name c2"}), ui::menu_step::close_menu()});
    CyclePick pick;
    EXPECT_FALSE(menu.pick(pick));

    const UINT header = 4, entry = 6;
    // Checked before indexing, because operator[] of a std::map would insert an empty list for an
    // item that was never drawn.
    ASSERT_TRUE(menu.drawn.count(header) && menu.drawn.count(entry));
    const auto& header_calls = menu.drawn[header];
    ASSERT_GE(header_calls.size(), 3u);
    EXPECT_EQ(header_calls[0].op, "FillRect");
    EXPECT_EQ(header_calls[0].colour, 0xD3D3D3u);
    const auto text = std::find_if(header_calls.begin(), header_calls.end(),
                                   [](const ui::draw_call& call) { return call.op == "DrawTextW"; });
    ASSERT_NE(text, header_calls.end());
    EXPECT_EQ(text->text, L"Ctl");
    EXPECT_EQ(text->flags, static_cast<UINT>(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS));
    EXPECT_EQ(text->rect.left, header_calls[0].rect.left + 4);
    EXPECT_EQ(text->rect.right, header_calls[0].rect.right - 4);
    EXPECT_EQ(menu.drawn_fonts[header].weight, 700);
    EXPECT_EQ(menu.drawn_fonts[header].height, 18);
    EXPECT_EQ(menu.drawn_fonts[header].face, L"Segoe UI");
    EXPECT_EQ(menu.drawn_fonts[header].pitch_and_family, static_cast<DWORD>(FF_MODERN | FIXED_PITCH));
    EXPECT_EQ(menu.drawn_fonts[entry].weight, 500);
    // The font made for an item is deleted after use.
    EXPECT_FALSE(win32::is_live_font(menu.drawn_fonts[entry].result));

    // The last draw of the entry is its highlight: the menu fill, then the highlight fill.
    const auto& entry_calls = menu.drawn[entry];
    // Recording overwrites an item's list on each draw, so an earlier plain draw is gone. The
    // order of the two fills counts: the highlight has to come second to lie on top.
    ASSERT_GE(entry_calls.size(), 2u);
    EXPECT_EQ(entry_calls[0].op, "FillRect");
    EXPECT_EQ(entry_calls[0].colour, GetSysColor(COLOR_MENU));
    EXPECT_EQ(entry_calls[1].op, "FillRect");
    EXPECT_EQ(entry_calls[1].colour, GetSysColor(COLOR_MENUHILIGHT));
}

// The pop-up is gone once pick returns, so its place and text are read from what Recording noted
// during the draw.
TEST_F(CycleMenu, AHighlightedEntryShowsItsDescriptionBesideTheCascadeOnTheMonitorsSide)
{
    controller->cycles = {cycle(L"c1", category_a, L"Touches once"), cycle(L"c2", category_a, L"Touches twice"),
                          cycle(L"c3", category_a)};
    ui::set_monitors({{0, 0, 1600, 900}});
    struct side_case {
        POINT cursor;
        bool right;
    };
    for (const side_case& c : {side_case{{300, 200}, true}, side_case{{1200, 200}, false}}) {
        SCOPED_TRACE(c.cursor.x);
        SetCursorPos(c.cursor.x, c.cursor.y);
        RecordingMenu menu;
        ui::script_menu({ui::menu_step::hover_path({L"Alpha", L"Name c1"}), ui::menu_step::close_menu()});
        CyclePick pick;
        EXPECT_FALSE(menu.pick(pick));
        ASSERT_FALSE(menu.popups.empty());
        const auto& popup = menu.popups.back();  // the entry's highlight
        ASSERT_EQ(popup.runs, (std::vector<TooltipRun>{{L"Touches once", true, true}}));
        const RECT anchor = menu.anchors.back();
        // Three cycles put the header at (1 + 1) × 3 = 6 and c1 at 7. The rectangle of its first
        // drawing call is taken as the item's.
        const RECT entry = menu.drawn[7][0].rect;
        EXPECT_EQ(popup.rect.top, c.cursor.y + anchor.top + entry.top);
        if (c.right) {
            // On the right the pop-up's left edge is checked, on the left its right edge, each 10
            // away from the menu, so the test need not know the pop-up's width.
            EXPECT_EQ(popup.rect.left, c.cursor.x + anchor.right + entry.right + 10);
        } else {
            EXPECT_EQ(popup.rect.right, c.cursor.x + anchor.left - entry.right - 10);
        }
        EXPECT_FALSE(probing_app()->info_popup);  // closed after tracking
    }

    // An entry without picture and runs shows nothing.
    RecordingMenu plain;
    ui::script_menu({ui::menu_step::hover_path({L"Alpha", L"Name c3"}), ui::menu_step::close_menu()});
    CyclePick pick;
    EXPECT_FALSE(plain.pick(pick));
    EXPECT_TRUE(plain.popups.back().runs.empty());
}

// All cycles here carry a description, so the missing pop-up is owed to the id and not to a lack
// of text.
TEST_F(CycleMenu, AnEntryFromTenThousandOnShowsNoPopupAndBecomesTheAnchor)
{
    // Six categories of one cycle, then a seventh of 34: (1 + 343) × 40 = 13760.
    cycle_list list;
    // The six share the id "k" and differ in text, which is enough to give each its own submenu
    // and to put Late seventh.
    for (int i = 1; i <= 6; ++i)
        list.push_back(cycle(L"k" + std::to_wstring(i), {L"k", L"Cat " + std::to_wstring(i), -1, L"", 2}, L"Text"));
    // These bring the list to 40. The seventh submenu's header is 344 × size, so the list needs at
    // least 30 cycles to reach ten thousand: 344 × 29 = 9976, 344 × 30 = 10320.
    for (int i = 0; i < 34; ++i) list.push_back(cycle(L"late" + std::to_wstring(i), {L"l", L"Late", -1, L"", 2}, L"Text"));
    controller->cycles = list;
    RecordingMenu menu;
    ui::script_menu({ui::menu_step::hover_path({L"Late", L"Name late0"}), ui::menu_step::close_menu()});
    CyclePick pick;
    EXPECT_FALSE(menu.pick(pick));
    const auto lines = outline();
    const auto late = std::find(lines.begin(), lines.end(), L"[Late]");
    ASSERT_NE(late, lines.end());
    EXPECT_EQ(*(late + 1), L"#13760 Ctl");
    EXPECT_EQ(*(late + 2), L" 13761 Name late0");
    ASSERT_TRUE(menu.drawn.count(13761));
    EXPECT_TRUE(menu.popups.back().runs.empty());
    const RECT entry = menu.drawn[13761][0].rect;
    EXPECT_EQ(menu.anchors.back().top, entry.top);
    EXPECT_EQ(menu.anchors.back().bottom, entry.bottom);
}

}  // namespace cycle_selection_menu_test

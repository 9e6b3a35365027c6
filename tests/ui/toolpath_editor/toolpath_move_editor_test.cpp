// The move editor panel and its Build Move page: the rows each move type shows, the direction
// edits by the automatic flag, every key saved for every type with the group's numbering, the
// report to the owner, Cancel, the refusal of a text that can give no number, and the parameter
// pick.
#include "../json_leaves.h"
#include "../list_dialog_fixture.h"
#include "../window_places.h"

#include "app/application.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_panel.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "utility/text.h"

#include <ui_snapshot.h>

#include <algorithm>
#include <map>

namespace toolpath_move_editor_test {

namespace drv = ui::driver;
using tab = CustomToolpathBuildMoveTab;

// Each test gets a hidden editor panel owned by a window that records the messages sent to it. The
// tests drive the panel through real controls and check three outcomes: the stored group, the
// messages the owner received and the message boxes shown.
class MoveEditorTest : public ListDialogTest {
protected:
    // The order matters: the base fixture comes first, and the owner window must exist before the
    // panel is created with it as parent. ASSERT_TRUE keeps the test body from running on a panel
    // that was not created.
    void SetUp() override
    {
        ListDialogTest::SetUp();
        panel.ShowWindow(SW_HIDE);  // the fixture's panel would lie over the editor
        owner.CreateEx(0, nullptr, L"group panel", WS_POPUP | WS_VISIBLE, 50, 50, 900, 700, nullptr, nullptr);
        ASSERT_TRUE(panel_window.Create(toolpath_editor::move_panel_template, &owner));
    }
    // Windows go in the reverse order of creation. Destroying the owner first would take the
    // panel's window down with it.
    void TearDown() override
    {
        panel_window.DestroyWindow();
        owner.DestroyWindow();
        ListDialogTest::TearDown();
    }
    // The text "null" gives a null Json::Value, which the tests hand to LoadMove to start a new
    // move.
    static Json::Value parse(const std::string& text)
    {
        Json::Value value;
        utility::parse_json(text, value);
        return value;
    }
    // at(0) and the cast to a reference both throw, so a missing page or one of another class
    // fails the test at once instead of handing back a bad pointer.
    tab& page() { return dynamic_cast<tab&>(*panel_window.pages.at(0)); }
    // As the group editor opens the panel: the group stored, the flag, the load, then shown.
    void open(const std::string& group, const std::string& move, bool copy = false)
    {
        probing_app()->set_toolpath_moves(parse(group));
        // Must be set before LoadMove, which reads the flag to tell a copy from an edit and clears
        // it.
        probing_app()->item_changed = copy;
        panel_window.LoadMove(parse(move));
        panel_window.ShowWindow(SW_SHOW);
        drv::pump();
    }
    // IsWindowVisible also requires the parents to be visible, so the list is empty unless the
    // panel is shown. The captions come in the order of the page's labels, and the comparisons
    // depend on that order.
    std::vector<std::wstring> shown_rows()
    {
        std::vector<std::wstring> shown;
        for (auto& label : page().labels)
            if (label->IsWindowVisible())
                shown.push_back(label->GetWindowTextW());
        return shown;
    }
    // Pumping first lets posted messages arrive. The exchange then empties the record, so a call
    // just before a click drops earlier traffic and the next call returns what the click caused.
    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> take_owner() { drv::pump(); return std::exchange(owner.received, {}); }

    // Declared before the panel so that it is destroyed after it, since members are destroyed in
    // reverse order.
    MessageReceiver owner;  // the group editor panel
    CustomToolpathBuildMovePanel panel_window;
};

// The rows common to all types, and the full set for linear and rapid moves. The measure and arc
// lists are built by appending four rows to it.
const std::vector<std::wstring> first_rows = {L"Name", L"Position X", L"Position Y", L"Position Z", L"Move Type"};

// Loads one move per type and compares the visible captions, then changes the flag and the type by
// hand to see that rows are enabled, hidden and shown without losing their text.
TEST_F(MoveEditorTest, EachMoveTypeShowsItsRowsAndTheAutomaticFlagLocksTheDirection)
{
    open(R"({"moves":[]})", "null");
    EXPECT_EQ(page().title, L"Build Move");
    EXPECT_EQ(panel_window.GetWindowTextW(), L"Toolpath Group");
    EXPECT_EQ(page().move_type_list.GetDlgCtrlID(), 9702);
    EXPECT_EQ(page().auto_direction_list.GetDlgCtrlID(), 9703);
    auto measure_rows = first_rows;
    measure_rows.insert(measure_rows.end(), {L"Automatic calculate measuring direction", L"Measuring Direction X",
                                             L"Measuring Direction Y", L"Measuring Direction Z"});
    auto arc_rows = first_rows;
    arc_rows.insert(arc_rows.end(), {L"Center X", L"Center Y", L"Center Z", L"Target Angle"});
    // The last two cases hold a move type that is an unknown word and one that is a number. Both
    // fall back to index 0 with the plain rows, so a malformed move still opens.
    const struct {
        std::string move;
        int type_index;
        std::vector<std::wstring> rows;
    } cases[] = {
        {R"({"num_id":1,"move_type":"linear"})", 0, first_rows},
        {R"({"num_id":1,"move_type":"rapid"})", 1, first_rows},
        {R"({"num_id":1,"move_type":"measure","auto_direction":true})", 2, measure_rows},
        {R"({"num_id":1,"move_type":"arc"})", 3, arc_rows},
        {R"({"num_id":1,"move_type":"spiral"})", 0, first_rows},
        {R"({"num_id":1,"move_type":3})", 0, first_rows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        open(R"({"moves":[]})", c.move);
        EXPECT_EQ(page().move_type_list.GetCurSel(), c.type_index);
        EXPECT_EQ(shown_rows(), c.rows);
        CRect type_at, last_at;
        page().move_type_list.GetWindowRect(&type_at);
        // Measure and arc both have nine rows but end in different ones, so the type index picks
        // which label is the last. For the five-row types the rectangle is read but not compared.
        page().labels[c.rows.size() == 9 && c.type_index == 3 ? tab::angle_row : tab::direction_z_row]->GetWindowRect(&last_at);
        // The move type is the fifth row and the last is the ninth, so it lies four rows of 24
        // pixels lower, 96 in all. Arc rows must therefore take the places of the hidden measure
        // rows and leave no gap.
        if (c.rows.size() == 9) {
            EXPECT_EQ(last_at.top - type_at.top, 4 * 24) << "laid out at load, while the panel was hidden";
        }
    }
    open(R"({"moves":[]})", R"({"num_id":1,"move_type":"measure","auto_direction":true,"direction":{"x":"1"}})");
    // Index 0 is "True", which disables the direction edits. Choosing "False" below enables them
    // with the loaded "1" still there.
    EXPECT_EQ(page().auto_direction_list.GetCurSel(), 0);
    EXPECT_FALSE(page().edit(tab::direction_x_row)->IsWindowEnabled());
    drv::choose(page().auto_direction_list, L"False");
    EXPECT_TRUE(page().edit(tab::direction_x_row)->IsWindowEnabled());
    EXPECT_EQ(page().edit(tab::direction_x_row)->GetWindowTextW(), L"1");
    drv::choose(page().move_type_list, L"Arc");
    EXPECT_EQ(shown_rows(), arc_rows) << "measure to arc: the direction rows hidden, the centre rows shown";
    EXPECT_EQ(page().edit(tab::direction_x_row)->GetWindowTextW(), L"1") << "hidden texts stay";
}

// Saves three moves through OK and compares the whole list each time, so a lost key, a changed
// neighbour or a wrong place would show. A last part does the same for Cancel.
TEST_F(MoveEditorTest, EveryKeyIsSavedForEveryTypeWithTheGroupsNumbering)
{
    const char* group = R"({"name":"g","moves":[{"num_id":2,"name":"a"},{"num_id":5,"name":"b","extra":1}]})";
    // The expected lists fix the defaults. A new move is automatic, while a loaded one with "yes"
    // or no flag is saved as false. An empty list gives number 1, and a copy into a list numbered
    // 2 and 5 gets 6. Center X is never typed, so it stays "" or the copied "7".
    const struct {
        const char* name;
        std::string group, move;
        bool copy;
        std::wstring type;
        std::string moves;  // after OK
    } cases[] = {
        {"the first move of an empty list", R"({"name":"g","moves":[]})", "null", false, L"Rapid",
         R"([{"num_id":1,"name":"N","move_type":"rapid","position":{"x":"[&{P1.x1}]","y":"2","z":"-1"},"auto_direction":true,
              "direction":{"x":"1","y":"0","z":"0"},"center":{"x":"","y":"0","z":"0"},"angle":{"target":"90"}}])"},
        {"an edit keeps its place and other keys; a text position becomes an object", group,
         R"({"num_id":5,"name":"b","extra":1,"position":"p","auto_direction":"yes"})", false, L"Measure",
         R"([{"num_id":2,"name":"a"},{"num_id":5,"name":"N","extra":1,"move_type":"measure","position":{"x":"[&{P1.x1}]","y":"2","z":"-1"},
              "auto_direction":false,"direction":{"x":"1","y":"0","z":"0"},"center":{"x":"","y":"0","z":"0"},"angle":{"target":"90"}}])"},
        {"a copy is appended with the next number", group, R"({"num_id":2,"name":"a","center":{"x":"7"}})", true, L"Arc",
         R"([{"num_id":2,"name":"a"},{"num_id":5,"name":"b","extra":1},{"num_id":6,"name":"N","move_type":"arc",
              "position":{"x":"[&{P1.x1}]","y":"2","z":"-1"},"auto_direction":false,"direction":{"x":"1","y":"0","z":"0"},
              "center":{"x":"7","y":"0","z":"0"},"angle":{"target":"90"}}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.group, c.move, c.copy);
        // Loading uses up the flag, so a later edit is not mistaken for a copy. The panel has to
        // remember the choice itself, because OK still appends the copy.
        EXPECT_FALSE(probing_app()->item_changed);
        drv::type(*page().edit(tab::name_row), L"N");
        drv::type(*page().edit(tab::position_x_row), L"[&{P1.x1}]");
        drv::type(*page().edit(tab::position_y_row), L"2");
        drv::type(*page().edit(tab::position_z_row), L"-1");
        // The texts of the hidden rows, which a move of another type reads.
        for (const auto& [r, text] : {std::pair{tab::direction_x_row, L"1"}, {tab::direction_y_row, L"0"},
                                     {tab::direction_z_row, L"0"}, {tab::center_y_row, L"0"},
                                     {tab::center_z_row, L"0"}, {tab::angle_row, L"90"}})
            page().edit(r)->SetWindowTextW(text);
        // Chosen after the texts are set, so the saved values also show that changing the type
        // does not clear them.
        drv::choose(page().move_type_list, c.type);
        take_owner();
        drv::click(panel_window.ok_button);
        EXPECT_FALSE(panel_window.IsWindowVisible());
        EXPECT_EQ(probing_app()->toolpath_moves()["moves"], parse(c.moves));
        EXPECT_EQ(probing_app()->toolpath_moves()["name"].asString(), "g");
        // Exactly one message is expected, so a second report would fail too. decltype does not
        // evaluate its operand, so the inner take_owner() names the type without emptying the
        // record.
        EXPECT_EQ(take_owner(), (decltype(take_owner()){{WM_PANEL_REQUEST, {33062, static_cast<LPARAM>(-1)}}}));
    }
    // The name is changed before Cancel so that there is something to lose. The group must equal
    // the original as a whole, and the owner must hear nothing.
    open(group, R"({"num_id":2,"name":"a"})");
    drv::type(*page().edit(tab::name_row), L"changed");
    take_owner();
    drv::click(panel_window.cancel_button);
    EXPECT_FALSE(panel_window.IsWindowVisible());
    EXPECT_EQ(probing_app()->toolpath_moves(), parse(group)) << "Cancel writes nothing";
    EXPECT_TRUE(take_owner().empty());
}

// On OK each text the move's type reads must be wholly a number or hold a bracketed expression
// the bracket check passes; the first that does not is refused with a box naming its field, the
// focus goes to it, the panel stays open and the group stays as it was. Texts the type does not
// read are stored as typed.
TEST_F(MoveEditorTest, ATextTheMoveReadsThatCanGiveNoNumberIsRefused)
{
    const char* group = R"({"name":"g","moves":[{"num_id":2,"name":"a"}]})";
    // Every text here is acceptable, including the bracketed "[{y}]", so a refusal can come from
    // nothing but the one field a round overwrites.
    const char* move = R"({"num_id":2,"name":"a","move_type":"arc","auto_direction":false,
        "position":{"x":"40","y":"[{y}]","z":"-2"},"direction":{"x":"1","y":"0","z":"0"},
        "center":{"x":"30","y":"20","z":"-2"},"angle":{"target":"90"}})";
    // Each pair names a field that its type reads. With ten bad texts per field the loops make 80
    // rounds.
    const struct {
        const wchar_t* type;
        tab::row row;
    } fields[] = {{L"Rapid", tab::position_x_row},  {L"Linear", tab::position_z_row},
                  {L"Measure", tab::position_y_row}, {L"Measure", tab::direction_x_row},
                  {L"Measure", tab::direction_z_row}, {L"Arc", tab::position_x_row},
                  {L"Arc", tab::center_y_row},       {L"Arc", tab::angle_row}};
    for (const auto& f : fields) {
        // The texts fail in different ways: "1e400" is too large for a double, "nan" is no usable
        // number, "[1" and "[(]" are unbalanced, "{y}" has no square brackets, and "1,5", "5 4"
        // and "45abc" have characters left after a leading number.
        for (const wchar_t* text : {L"abc", L"", L"1e400", L"nan", L"[1", L"{y}", L"[(]", L"1,5", L"5 4", L"45abc"}) {
            SCOPED_TRACE(std::wstring(f.type) + L" " + page().labels[f.row]->GetWindowTextW() + L" " + text);
            // The recorded boxes are cleared each round, so the count of one below belongs to this
            // round's OK.
            win32::clear_message_boxes();
            open(group, move);
            drv::choose(page().move_type_list, f.type);  // the direction stays "False", as loaded
            page().edit(f.row)->SetWindowTextW(text);
            take_owner();
            drv::click(panel_window.ok_button);
            ASSERT_EQ(drv::boxes.shown().size(), 1u);
            EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid");
            EXPECT_EQ(drv::boxes.shown()[0].text, page().labels[f.row]->GetWindowTextW() + L": \"" + text +
                                                      L"\" is neither a number nor a bracketed expression");
            EXPECT_EQ(::GetFocus(), page().edit(f.row)->m_hWnd);
            EXPECT_TRUE(panel_window.IsWindowVisible());
            EXPECT_TRUE(take_owner().empty());
            EXPECT_EQ(probing_app()->toolpath_moves(), parse(group));
            // A refused OK leaves the panel open, so Cancel closes it before the next round loads
            // the move again.
            drv::click(panel_window.cancel_button);
        }
    }
    // An automatic direction, and the centre and angle of a move that is no arc, are not read.
    for (const wchar_t* type : {L"Measure", L"Rapid"}) {
        SCOPED_TRACE(type);
        win32::clear_message_boxes();
        open(group, move);
        drv::choose(page().move_type_list, type);
        // The loaded move has the flag false, so a measure would read its direction. "True" is
        // what makes the "abc" there acceptable.
        if (std::wstring(type) == L"Measure")
            drv::choose(page().auto_direction_list, L"True");
        for (const tab::row r : {tab::direction_x_row, tab::center_x_row, tab::angle_row})
            page().edit(r)->SetWindowTextW(L"abc");
        drv::click(panel_window.ok_button);
        EXPECT_TRUE(drv::boxes.shown().empty());
        EXPECT_FALSE(panel_window.IsWindowVisible());
        const Json::Value saved = probing_app()->toolpath_moves()["moves"][0];
        // Unread texts are not dropped or replaced: "abc" lands in the group exactly as typed.
        EXPECT_EQ(saved["direction"]["x"].asString(), "abc");
        EXPECT_EQ(saved["angle"]["target"].asString(), "abc");
        EXPECT_EQ(saved["position"]["y"].asString(), "[{y}]");
    }
}

TEST_F(MoveEditorTest, TheParameterMenuInsertsItsPickInEveryEdit)
{
    // The menu lists the parameter by its comment and inserts its name_id: picking "Depth" gives
    // "[{depth}]".
    probing_app()->set_edited_cycle(parse(R"({"num_id":1,"id":"c","params":[{"comment":"Depth","name_id":"depth","num_id":4}]})"));
    // An arc shows the centre and angle rows, so every edit used below is visible for the right
    // click.
    open(R"({"moves":[]})", R"({"num_id":1,"move_type":"arc"})");
    for (auto [r, entry, result] : {std::tuple{tab::name_row, L"sin", L"S"}, {tab::position_z_row, L"Depth", L"[{depth}]"},
                                    {tab::center_z_row, L"Depth", L"[{depth}]"}, {tab::angle_row, L"Depth", L"[{depth}]"}}) {
        SCOPED_TRACE(static_cast<int>(r));
        TxtEditCtrl& edit = *page().edit(r);
        edit.SetWindowTextW(L"");
        // The answer is queued before the right click, because that click opens the menu that
        // takes it.
        drv::menus.next(drv::menu::choose_text(entry));
        drv::right_click(edit, {2, 2});
        drv::pump();
        EXPECT_EQ(edit.GetWindowTextW(), result);
    }
}

// Two pictures cover the two nine-row layouts. The measure has its automatic flag false, so its
// direction edits are drawn enabled.
TEST_F(MoveEditorTest, Snapshots)
{
    open(R"({"moves":[]})", R"({"num_id":1,"name":"Touch","move_type":"measure","auto_direction":false,
        "position":{"x":"{P1.x1}","y":"{P1.y1}","z":"[{depth}]"},"direction":{"x":"1","y":"0","z":"0"}})");
    ui::snapshot(panel_window, "toolpath_move_panel_measure");
    open(R"({"moves":[]})", R"({"num_id":2,"name":"Around","move_type":"arc",
        "position":{"x":"{C1.x1}","y":"{C1.y1}","z":"0"},"center":{"x":"{C1.x1}","y":"{C1.y1}","z":"0"},"angle":{"target":"360"}})");
    ui::snapshot(panel_window, "toolpath_move_panel_arc");
}

// The page's own edits for each move type, found among its windows (the direction not
// automatic): a text holding "&" and "{x}" typed into each, then OK. Each edit whose text the
// move reads as a number refuses it by its field's name, one OK at a time, and takes a number;
// the Name takes the text. The group's move holds each taken text under exactly one key, and
// the move loaded again shows each edit as typed.
TEST_F(MoveEditorTest, EveryEditOfThePageRoundTripsThroughTheGroupForEachMoveType)
{
    for (const wchar_t* type : {L"Rapid", L"Linear", L"Measure", L"Arc"}) {
        SCOPED_TRACE(utility::to_utf8(type));
        win32::clear_message_boxes();
        open(R"({"name":"g","moves":[]})", "null");
        drv::choose(page().move_type_list, type);
        // A new move starts automatic, which would leave the direction edits disabled and unread.
        // The list is visible for Measure alone.
        if (page().auto_direction_list.IsWindowVisible())
            drv::choose(page().auto_direction_list, L"False");
        // Collected after the type and flag are chosen, since they decide which edits are shown:
        // four for Rapid and Linear, seven for Measure, eight for Arc.
        const std::vector<CWnd*> edits = shown_edits(page());
        EXPECT_GE(edits.size(), 4u);
        std::vector<std::wstring> typed;
        for (CWnd* edit : edits) {
            // The running index makes each text unique, "w0 & {x}", "w1 & {x}" and so on, so a
            // value saved under the wrong key or shown in the wrong edit can be told apart.
            typed.push_back(L"w" + std::to_wstring(typed.size()) + L" & {x}");
            drv::type(*edit, typed.back());
        }
        std::size_t refused = 0;
        // The first click is in the loop's start and the next after each repair. Every pass mends
        // the one edit that was refused, and the loop ends when an accepted OK hides the panel.
        for (drv::click(panel_window.ok_button); panel_window.IsWindowVisible(); drv::click(panel_window.ok_button)) {
            // Boxes are not cleared between clicks, so the total grows by one per refusal: one on
            // the first pass, two on the second.
            ASSERT_EQ(drv::boxes.shown().size(), refused + 1);
            // The focus tells which edit was refused. FromHandlePermanent returns the page's own
            // CWnd object, not a temporary wrapper, so its pointer can be compared with those
            // collected.
            const auto at = std::find(edits.begin(), edits.end(), CWnd::FromHandlePermanent(::GetFocus()));
            ASSERT_NE(at, edits.end());
            const std::size_t i = static_cast<std::size_t>(at - edits.begin());
            // Finds the row whose edit has the focus, to get the label the message must name.
            // Reaching row_count means that the edit belongs to no row.
            std::size_t r = 0;
            while (r < tab::row_count && page().edit(static_cast<tab::row>(r)) != *at)
                ++r;
            ASSERT_LT(r, tab::row_count);
            EXPECT_EQ(drv::boxes.shown().back().text, page().labels[r]->GetWindowTextW() + L": \"" + typed[i] +
                                                          L"\" is neither a number nor a bracketed expression");
            // The index again keeps the values distinct: the edit at index 2 takes "2.5".
            typed[i] = std::to_wstring(i) + L".5";
            drv::type(**at, typed[i]);
            ++refused;
        }
        // With Rapid's four edits, three are refused and mended.
        EXPECT_EQ(refused + 1, edits.size()) << "the Name alone takes the text";
        const Json::Value move = probing_app()->toolpath_moves()["moves"][0];
        std::map<std::string, int> counts = leaf_counts(move);
        // A count of 0 would mean a text was lost, and 2 that it was stored under two keys.
        for (const std::wstring& value : typed)
            EXPECT_EQ(counts[utility::to_utf8(value)], 1) << utility::to_utf8(value);

        // The saved move is loaded from its own text. Its stored type and flag must bring back the
        // same rows, so the edits are collected afresh and compared in order.
        open(probing_app()->toolpath_moves().toStyledString(), move.toStyledString());
        std::vector<std::wstring> shown;
        for (CWnd* edit : shown_edits(page()))
            shown.push_back(edit->GetWindowTextW());
        EXPECT_EQ(shown, typed);
        // Leaves the panel hidden again for the next type.
        drv::click(panel_window.cancel_button);
    }
}

}  // namespace toolpath_move_editor_test

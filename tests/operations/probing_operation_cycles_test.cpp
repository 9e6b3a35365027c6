/*
 * Checks how an operation keeps its cycles in a container keyed by cut number, and what inserting,
 * removing, resetting and duplicating them does to the current cut, the next free cut and the
 * modified and fresh flags. The tests build an operation through the fixture, drive it directly,
 * and read the outcome from its fields, from the variable registry of the application object and
 * from the host's message boxes, menus and temporary graphics. The registry is shared by the
 * operations of a test, so some tests make a second operation to see what the first one leaves
 * behind. Numbers come from next_cut, which moves past removed cuts and does not hand them out
 * again. The later tests cover the work type, the tool with its holder, deletion and the lifetime
 * of the preview.
 */
#include "probing_operation_fixture.h"

#include "cam/host_tools.h"
#include "probing/measurement_result.h"
#include "probing/registry.h"
#include "ui/toolkit/image_tool_tip.h"

#include <torvane/geometry_standin.h>
#include <torvane/planes.h>
#include <torvane/temp_graphics.h>
#include <torvane/tool_library.h>

#include <ui_snapshot.h>

#include <vector>

namespace probing_operation_cycles_test {

using probing::operation;
using Cycles = ProbingOperationFixture;

// Gives the numbers in the container's own iteration order, which the expectations need to be
// ascending.
std::vector<int> keys(const operation& op)
{
    std::vector<int> out;
    for (const auto& [cut, cycle] : op.cycles)
        out.push_back(cut);
    return out;
}

// Cycles at the cut numbers given, made by inserting and skipping numbers.
std::unique_ptr<operation> at_cuts(std::unique_ptr<operation> op, std::initializer_list<int> cuts)
{
    // An insert takes its number from next_cut and moves it on, so setting it beforehand places
    // the cycle. For {1, 2, 5} the operation ends with next_cut 6 and cut 5 as the current one.
    for (int cut : cuts) {
        op->next_cut = cut;
        op->insert_cycle(probing::testing::double_control::make_cycle(L"double_point"));
    }
    return op;
}

// The inserted cycle becomes the current one, so after cuts 1 and 2 the current cut is 2 and the
// next is 3.
TEST_F(Cycles, InsertStampsTheCycleAndItsResultsAndRegistersTheFixedResults)
{
    auto op = operation_with({L"double_point", L"double_bore"});
    EXPECT_EQ(keys(*op), (std::vector<int>{1, 2}));
    EXPECT_EQ(op->current_cut, 2);
    EXPECT_EQ(op->next_cut, 3);
    EXPECT_TRUE(op->modified);
    // Operation id and cut number are held by the cycle and again by its results; both copies have
    // to agree, since the registry lists results without their cycle.
    for (const auto& [cut, cycle] : op->cycles) {
        EXPECT_EQ(cycle->operation_id(), op->id);
        EXPECT_EQ(cycle->cut_number, cut);
        for (const auto& result : cycle->measurement_results) {
            EXPECT_EQ(result->operation_id, op->id);
            EXPECT_EQ(result->cut_number, cut);
        }
    }
    const VariableRegistry& registry = probing_app()->variables;
    EXPECT_EQ(registry.controller_id, L"double_control");
    EXPECT_EQ(registry.prefix, L"#");
    // An assert, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(registry.results.size(), 2u);  // "z_error" and "x"; the optional results are off
    EXPECT_EQ(registry.results[0]->key, L"z_error");
    // The prefix joined to 500, the first number of the range that binding to this controller sets
    // up.
    EXPECT_EQ(registry.results[0]->value.to_wstring(), L"#500");
    EXPECT_EQ(registry.results[1]->key, L"x");
}

// The name is taken from a cycle just once: the bore replaces the name set by hand, and the point
// inserted after it leaves "Double bore" standing.
TEST_F(Cycles, TheFirstInsertedCycleNamesTheOperation)
{
    auto op = operation_with({});
    op->name = L"Torvane Probing";
    op->insert_cycle(double_control::make_cycle(L"double_bore"));
    EXPECT_EQ(op->name, L"Double bore");
    op->insert_cycle(double_control::make_cycle(L"double_point"));
    EXPECT_EQ(op->name, L"Double bore");
}

// A null cycle is accepted and ignored: it uses up no cut number and does not mark the operation.
TEST_F(Cycles, InsertingNothingChangesNothing)
{
    auto op = operation_with({});
    op->insert_cycle(nullptr);
    EXPECT_TRUE(op->cycles.empty());
    EXPECT_EQ(op->next_cut, 1);
    EXPECT_FALSE(op->modified);
}

// An insert compares the registry's controller id with its own controller. When they match, the
// prefix and ranges already there are kept, here R and 10 to 20; when they differ, both are
// replaced.
TEST_F(Cycles, TheRegistryIsOnlyReboundForAnotherController)
{
    VariableRegistry& registry = probing_app()->variables;
    registry.controller_id = L"double_control";
    registry.prefix = L"R";
    registry.add_ranges({{10, 20}});
    operation_with({L"double_point"});
    EXPECT_EQ(registry.prefix, L"R");
    EXPECT_EQ(registry.ranges, (std::vector<VariableRegistry::range>{{10, 20}}));

    // Nothing but the id changes here. R and 10 to 20 are still in place from above, so the
    // expectations below prove that the insert replaced them.
    registry.controller_id = L"other";
    operation_with({L"double_point"});
    EXPECT_EQ(registry.prefix, L"#");
    EXPECT_EQ(registry.ranges, (std::vector<VariableRegistry::range>{{500, 600}}));
    EXPECT_EQ(registry.controller_id, L"double_control");
}

// Saved data keeps the mill-turn values under the member name 1000 beside the cut numbers, so a
// cycle with that number would collide with them. After 999 the next cut is therefore 1001, and
// then 1002.
TEST_F(Cycles, NoCycleTakesCutNumber1000)
{
    auto op = at_cuts(operation_with({}), {999});
    op->insert_cycle(double_control::make_cycle(L"double_point"));
    EXPECT_EQ(keys(*op), (std::vector<int>{999, 1001}));
    EXPECT_EQ(op->next_cut, 1002);
}

// When the current cycle goes, the next larger cut takes over, and with none larger the largest
// one left: of {1, 2, 5}, removing 2 leads to 5 and removing 5 leads to 2. Removing another cycle
// leaves the current cut alone.
TEST_F(Cycles, RemovingMovesTheCurrentCutUpOrElseToTheLargest)
{
    struct row {
        int current, removed, expected;
    };
    // In the last row cut 3 does not exist: all three cycles stay, yet the operation is still
    // marked as modified.
    for (const row& r : {row{2, 2, 5}, row{5, 5, 2}, row{1, 2, 1}, row{1, 1, 2}, row{5, 3, 5}}) {
        auto op = at_cuts(operation_with({}), {1, 2, 5});
        op->set_current_cut(r.current);
        // The inserts have set the flag already, so it is cleared to make the later check speak
        // for the removal alone.
        op->modified = false;
        op->remove_cycle(r.removed);
        EXPECT_EQ(op->current_cut, r.expected) << r.current << " " << r.removed;
        EXPECT_EQ(op->cycles.size(), r.removed == 3 ? 3u : 2u);
        EXPECT_TRUE(op->modified);
        // Stays 6 even in the row where cut 5 was removed, so a freed number is not used again.
        EXPECT_EQ(op->next_cut, 6);
    }
}

// The point had registered z_error and the bore x; after cut 1 goes, the bore's result has to be
// the one left.
TEST_F(Cycles, RemovingReleasesTheCycleVariables)
{
    auto op = operation_with({L"double_point", L"double_bore"});
    op->remove_cycle(1);
    const auto& results = probing_app()->variables.results;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->key, L"x");
}

// An operation that has a cycle is not left without one by a removal. The replacement has the same
// kind but a new number, 2 after 1, and the operation counts as fresh again.
TEST_F(Cycles, RemovingTheOnlyCycleMakesANewOneLikeIt)
{
    auto op = operation_with({L"double_bore"});
    op->fresh = false;
    op->cycles.at(1)->find_parameter(L"clearance_height")->set_value(33.0);
    // Cut 7 is not in the container. With a single cycle the replacement happens whatever number
    // is asked for.
    op->remove_cycle(7);
    ASSERT_EQ(keys(*op), (std::vector<int>{2}));
    const auto cycle = op->cycle_at(2);
    EXPECT_NE(dynamic_cast<double_control::bore_cycle*>(cycle.get()), nullptr);
    // The 33 set above is gone and the default of 10 is back: the replacement is a new cycle of
    // that kind, not a copy.
    EXPECT_EQ(cycle->find_parameter(L"clearance_height")->value.to_double(), 10.0);
    EXPECT_EQ(op->current_cut, 2);
    EXPECT_EQ(op->next_cut, 3);
    EXPECT_TRUE(op->fresh);
}

// Kind means the id together with app_type, and both come from the lowest cut, not from the
// current cycle, which is the bore here. Cuts 1 and 2 are used up, so the new cycle gets 3.
TEST_F(Cycles, ResetKeepsOneNewCycleOfTheFirstCyclesKind)
{
    auto op = std::make_unique<operation>(add_record());
    op->insert_cycle(double_control::make_cycle(L"double_point", 1));
    op->insert_cycle(double_control::make_cycle(L"double_bore"));
    op->fresh = false;
    op->modified = false;
    op->reset_cycles();
    ASSERT_EQ(keys(*op), (std::vector<int>{3}));
    EXPECT_EQ(op->current_cycle()->id, L"double_point");
    EXPECT_EQ(op->current_cycle()->app_type, 1);
    EXPECT_TRUE(op->fresh);
    EXPECT_TRUE(op->modified);

    // Without a first cycle there is no kind to repeat, so the reset does nothing. A current cut
    // of -1 is the state of an operation without cycles.
    auto empty = operation_with({});
    empty->reset_cycles();
    EXPECT_FALSE(empty->modified);
    EXPECT_EQ(empty->current_cut, -1);
}

TEST_F(Cycles, AddDuplicatesTheCurrentCycle)
{
    auto op = operation_with({L"double_point", L"double_bore"});
    // The inserts left cut 2 current; without this step the bore would be duplicated instead of
    // the point.
    op->set_current_cut(1);
    op->cycle_at(1)->find_parameter(L"safety_distance")->set_value(4.5);
    op->add_cycle();
    ASSERT_EQ(keys(*op), (std::vector<int>{1, 2, 3}));
    // Unlike the replacement after a removal, the duplicate carries the edited value, 4.5, along.
    const auto copy = op->cycle_at(3);
    EXPECT_NE(dynamic_cast<double_control::point_cycle*>(copy.get()), nullptr);
    EXPECT_EQ(copy->find_parameter(L"safety_distance")->value.to_double(), 4.5);
    EXPECT_EQ(op->current_cut, 3);
}

TEST_F(Cycles, AddWithoutCyclesTakesTheCycleChosenInTheMenu)
{
    auto op = operation_with({});
    // The menu runs inside add_cycle, so its steps have to be laid down before the call.
    ui::script_menu({ui::menu_step::close_menu()});
    op->add_cycle();
    EXPECT_TRUE(op->cycles.empty());
    // Shows that the menu was really opened and then closed, as an empty operation alone would not
    // prove it.
    ASSERT_TRUE(ui::last_menu().has_value());

    // The kind of the application object ends up as the app_type of the cycle made from the menu.
    probing_app()->kind = 1;
    ui::script_menu({ui::menu_step::choose(std::wstring(L"Double point"))});
    op->add_cycle();
    ASSERT_EQ(keys(*op), (std::vector<int>{1}));
    EXPECT_EQ(op->current_cycle()->id, L"double_point");
    EXPECT_EQ(op->current_cycle()->app_type, 1);
}

TEST_F(Cycles, AnExtensionsEntryChosenInTheMenuMakesTheExtensionsCycle)
{
    auto extension = std::make_shared<probing::testing::test_extension>(L"ext_id", L"Ext");
    // Both cycles get the same category, so both sit under "Workpiece Datum". The help text
    // contains the id, which lets the test tell whose description the pop-up shows.
    extension->fill = [](probing::testing::test_extension& e) {
        for (const wchar_t* id : {L"ext_first", L"ext_cycle"}) {
            auto offered = probing::testing::prototype(id);
            offered->display_name_ = id == std::wstring(L"ext_cycle") ? L"Extension cycle" : L"First extension cycle";
            offered->category = CycleCategory::datum();
            offered->help_text = std::wstring(L"Touches for ") + id;
            e.cycles().push_back(offered);
        }
    };
    ASSERT_TRUE(probing::attach_extension(controller, extension));
    // One monitor 1600 wide has its middle at 800, so the cursor positions 300 and 1200 used below
    // fall on different halves.
    ui::set_monitors({{0, 0, 1600, 900}});

    // What the information pop-up shows while the menu is open.
    std::vector<TooltipRun> shown_runs;
    RECT popup_rect{};
    // The pop-up is gone once add_cycle returns, so its text and rectangle are copied from within
    // the menu. A failing ASSERT leaves just this lambda, and the copied values then keep their
    // former contents.
    const auto observe_popup = ui::menu_step::run([&] {
        const ImageToolTip* popup = probing_app()->info_popup.get();
        ASSERT_TRUE(popup && popup->shown);
        shown_runs = popup->runs;
        popup->GetWindowRect(&popup_rect);
    });

    // A cursor in the left half of its monitor: the description shows right of the cascade.
    auto op = operation_with({});
    SetCursorPos(300, 200);
    ui::script_menu({ui::menu_step::hover_path({L"Workpiece Datum", L"Extension cycle"}), observe_popup,
                     ui::menu_step::choose(std::wstring(L"Extension cycle"))});
    op->add_cycle();
    EXPECT_EQ(shown_runs, (std::vector<TooltipRun>{{L"Touches for ext_cycle", true, true}}));
    EXPECT_GT(popup_rect.left, 300);
    EXPECT_FALSE(probing_app()->info_popup);  // closed after tracking
    ui::snapshot_menu("cycle_selection_menu");
    ASSERT_EQ(keys(*op), (std::vector<int>{1}));
    EXPECT_EQ(op->current_cycle()->id, L"ext_cycle");
    // The cycle refers to its extension weakly, so the lock needs the shared pointer held
    // elsewhere, as by this test.
    EXPECT_EQ(op->current_cycle()->extension_.lock(), extension);

    // On the right half the description shows left of it; closing adds nothing.
    auto other = operation_with({});
    SetCursorPos(1200, 200);
    ui::script_menu({ui::menu_step::hover_path({L"Workpiece Datum", L"First extension cycle"}), observe_popup,
                     ui::menu_step::close_menu()});
    other->add_cycle();
    EXPECT_EQ(shown_runs, (std::vector<TooltipRun>{{L"Touches for ext_first", true, true}}));
    EXPECT_LT(popup_rect.right, 1200);
    EXPECT_TRUE(other->cycles.empty());
}

// The operation stores the work type and passes it to the current cycle alone; cut 2 keeps its 5.
TEST_F(Cycles, SetWorkTypeReachesTheCurrentCycle)
{
    auto op = operation_with({L"double_point", L"double_point"});
    op->set_current_cut(1);
    op->modified = false;
    op->set_work_type(3);
    EXPECT_EQ(op->get_mill_turn_values().work_type, 3);
    EXPECT_EQ(op->cycle_at(1)->millturn_worktype, 3);
    EXPECT_EQ(op->cycle_at(2)->millturn_worktype, 5);
    EXPECT_TRUE(op->modified);
}

class WorkTypeCheck : public Cycles {
protected:
    // Plane 8 with the axes given as rows.
    static void add_plane(const P3D& x, const P3D& y, const P3D& z)
    {
        // Starts from the standard planes each time, so repeated calls in one test do not pile up
        // entries with id 8.
        std::vector<Plane> planes = host::standard_planes();
        host::plane_values values;
        values.id = 8;
        values.name = L"Checked";
        values.matrix = Matrix33(x, y, z);
        planes.emplace_back(values);
        host::planes_control::set_planes(planes);
    }
};

TEST_F(WorkTypeCheck, TheToolPlaneMustFitTheWorkType)
{
    struct row {
        int work_type;
        P3D x, y, z;
        bool passes;
    };
    const P3D ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
    const P3D nx{-1, 0, 0};
    // The outcome hangs on the z row of the plane. Type 1 passes with z along +X and type 3 with z
    // along -X, while both fail with z along +Z. Type 4 passes with z along +Z or -Z and fails
    // along +X. The rows for 2 and 5 pass.
    const row rows[] = {
        {1, ey, ez, ex, true},  {3, ey, ez, nx, true}, {1, ex, ey, ez, false}, {3, ex, ey, ez, false},
        {4, ex, ey, ez, true},  {4, nx, ey, P3D{0, 0, -1}, true}, {4, ey, ez, ex, false}, {2, ex, ey, ez, true},
        {5, ey, ez, ex, true},
    };
    for (const row& r : rows) {
        add_plane(r.x, r.y, r.z);
        auto op = operation_with({L"double_point"});
        op->current_cycle()->plane_id_ = 8;
        op->set_work_type(r.work_type);
        // Cleared in each round, so the count below belongs to this check.
        win32::clear_message_boxes();
        EXPECT_EQ(op->check_work_type(), r.passes) << r.work_type;
        // A failed check also changes the operation: the work type falls back to 5.
        EXPECT_EQ(op->get_mill_turn_values().work_type, r.passes ? r.work_type : 5);
        EXPECT_EQ(win32::message_boxes().size(), r.passes ? 0u : 1u);
    }
}

TEST_F(WorkTypeCheck, AFailureIsShownAsAnErrorUnlessSilent)
{
    add_plane({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    auto op = operation_with({L"double_point"});
    op->current_cycle()->plane_id_ = 8;
    op->set_work_type(4);
    EXPECT_FALSE(op->check_work_type());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Invalid worktype for selected toolplane, defaults to plane rotation.");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Work type issue");
    // Masked, so that other bits of the style, such as the buttons, do not matter.
    EXPECT_EQ(win32::message_boxes()[0].style & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(op->current_cycle()->millturn_worktype, 5);

    probing_app()->silent = true;
    // The failed check above has put the work type back to 5, so 4 has to be set again for a
    // second failure. In silent mode the fallback still happens, but the number of boxes stays at
    // 1.
    op->set_work_type(4);
    EXPECT_FALSE(op->check_work_type());
    EXPECT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(op->get_mill_turn_values().work_type, 5);

    // With no current cycle there is no plane to compare, and the check passes even for type 4.
    auto without = operation_with({});
    without->set_work_type(4);
    EXPECT_TRUE(without->check_work_type());
}

TEST_F(Cycles, SetToolReachesTheCurrentCycleAndTakesTheAssemblyHolder)
{
    const Hvn::Tool::TlID probe_id(std::wstring(L"{00000001-0000-0000-0000-000000000001}"));
    auto assembly = std::make_shared<Hvn::Tool::TlAssembly>();
    assembly->SetID(probe_id);
    auto holder = std::make_shared<Hvn::Tool::TlHolder>();
    holder->SetID(Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-000000000009}")));
    holder->SetName(L"Holder 9");
    assembly->SetMainHolder(holder);
    ASSERT_TRUE(Hvn::Tool::GetTlMgr()->Add(assembly, false));

    auto op = operation_with({L"double_point", L"double_point"});
    op->set_current_cut(1);
    // The tool brings an id and a name but no holder; SetTool finds the assembly by that id and
    // takes its main holder.
    probing_cam_tool probe;
    probe.id = probe_id;
    probe.name = L"Probe";
    op->SetTool(probe);
    EXPECT_EQ(op->tool.name, L"Probe");
    EXPECT_EQ(op->cycle_at(1)->operation_tool.name, L"Probe");
    EXPECT_EQ(recorded(op->cycle_at(1)).count(L"on_operation_tool_selected"), 1);
    EXPECT_NE(op->cycle_at(2)->operation_tool.name, L"Probe");
    EXPECT_EQ(op->holder.name, L"Holder 9");

    // No assembly has this id, so the operation must return to the default holder and not keep
    // Holder 9 from the previous tool.
    probing_cam_tool unknown;
    unknown.id = Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-0000000000ff}"));
    op->SetTool(unknown);
    EXPECT_EQ(op->holder.name, probing::cam::cam_operation::MakeDefaultHolder().name);
    EXPECT_EQ(op->holder.id, probing::cam::cam_operation::MakeDefaultHolder().id);
}

TEST_F(Cycles, DeleteReleasesTheOperationsVariablesAndTheRecord)
{
    auto kept = operation_with({L"double_point"});
    auto op = operation_with({L"double_bore"});
    // Removes the record and the operation's registered results, but not the object, whose id is
    // still read below. The z_error of the other operation must survive.
    op->Delete();
    const auto& results = probing_app()->variables.results;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->operation_id, kept->id);
    EXPECT_EQ(Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(op->id), nullptr);
}

// The preview object owns what it has drawn: its destruction empties the temporary graphics and
// repaints once.
TEST_F(Cycles, DroppingOrReplacingAShownPreviewClearsIt)
{
    auto op = operation_with({L"double_point"});
    op->current_cycle()->plane_id_ = 1;
    op->update_preview();
    ASSERT_NE(op->preview, nullptr);
    EXPECT_FALSE(host::temp_graphics::items().empty());

    int repaints = host::temp_graphics::repaints();
    // The assignment destroys the old marker, and the new one has drawn nothing, so exactly one
    // repaint is due.
    op->preview = std::make_unique<operation::preview_marker>();
    EXPECT_TRUE(host::temp_graphics::items().empty());
    EXPECT_EQ(host::temp_graphics::repaints(), repaints + 1);

    op->update_preview();
    repaints = host::temp_graphics::repaints();
    op.reset();
    EXPECT_TRUE(host::temp_graphics::items().empty());
    EXPECT_EQ(host::temp_graphics::repaints(), repaints + 1);
}

}  // namespace probing_operation_cycles_test

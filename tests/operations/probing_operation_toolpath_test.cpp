/*
 * Checks how an operation turns its cycles into toolpath sections: which cycles get a section,
 * what each section carries, and what the return value says when a cycle cannot build. The tests
 * fill an operation through the fixture, set plane_id_ on the cycles by hand, and then call
 * build_toolpath, current_toolpath or update_preview. The doubles produce fixed moves, so a
 * section can be compared as a list of entity types, and they record their hook calls, so a test
 * can also tell which hooks ran and in what order.
 */
#include "probing_operation_fixture.h"

#include "probing/output/toolpath.h"

#include <torvane/temp_graphics.h>

#include <vector>

namespace probing_operation_toolpath_test {

using probing::operation;
using Toolpath = ProbingOperationFixture;

// A point cycle whose moves fail after they were added.
class failing_cycle : public probing::testing::double_control::point_cycle {
public:
    bool on_generate_toolpath(toolpath& path) override
    {
        point_cycle::on_generate_toolpath(path);
        // The base result is dropped on purpose: the section already holds the moves, and only the
        // return value reports failure.
        return false;
    }
};

probing_cam_tool probe()
{
    probing_cam_tool tool;
    tool.id = Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-000000000001}"));
    tool.name = L"Probe";
    tool.feedrate_transitioning = 800;
    tool.feedrate_measuring = 120;
    return tool;
}

std::vector<int> types(const toolpath::section& section)
{
    std::vector<int> out;
    for (const auto& entity : section.entities)
        out.push_back(entity->type);
    return out;
}

TEST_F(Toolpath, WithoutCyclesNothingIsBuilt)
{
    auto op = operation_with({});
    op->tool = probe();
    toolpath path;
    EXPECT_FALSE(op->build_toolpath(path));
    // Both rates stay at -2.0 although the tool holds 800 and 120, so without cycles the tool's
    // rates never reach the path.
    EXPECT_DOUBLE_EQ(path.feedrate, -2.0);
    EXPECT_DOUBLE_EQ(path.meas_feedrate, -2.0);
    EXPECT_TRUE(path.sections.empty());
}

TEST_F(Toolpath, OneSectionPerCycleAllNamedByTheCurrentCut)
{
    auto op = operation_with({L"double_point", L"double_bore"});
    // Leaves a gap after cuts 1 and 2, so that the third cycle's cut number differs from its
    // position in the list.
    op->next_cut = 4;
    op->insert_cycle(double_control::make_cycle(L"double_point"));
    op->set_current_cut(2);
    op->tool = probe();
    // Counting up from 3 gives each cycle its own wcs_id; sections reading 3, 4, 5 prove that they
    // follow the order of op->cycles.
    int wcs = 3;
    for (const auto& [cut, cycle] : op->cycles) {
        cycle->plane_id_ = 1;
        cycle->wcs_id = wcs++;
    }
    toolpath path;
    ASSERT_TRUE(op->build_toolpath(path));
    EXPECT_EQ(path.tool.name, L"Probe");
    EXPECT_DOUBLE_EQ(path.feedrate, 800);
    EXPECT_DOUBLE_EQ(path.meas_feedrate, 120);
    ASSERT_EQ(path.sections.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Every section carries the current cut, 2, and not the cut of its own cycle. Only
        // is_active tells them apart: it is set at index 1, where cut 2 sits.
        EXPECT_EQ(path.sections[i].section_id, 2);
        EXPECT_EQ(path.sections[i].is_active, i == 1);
        EXPECT_EQ(path.sections[i].plane_id, 1);
        EXPECT_EQ(path.sections[i].wcs_id, 3 + static_cast<int>(i));
        EXPECT_EQ(path.sections[i].tool.name, L"Probe");
    }
    EXPECT_EQ(types(path.sections[0]), (std::vector<int>{1, 2, 4, 1}));
    EXPECT_EQ(types(path.sections[1]), (std::vector<int>{1, 2, 2, 3, 4, 1}));
    for (const auto& [cut, cycle] : op->cycles) {
        EXPECT_EQ(cycle->operation_tool.name, L"Probe");
        const auto& calls = recorded(cycle).calls;
        // Only the last three calls are compared, since hooks recorded before the build do not
        // matter here. The tool must be handed over first, then the geometry refreshed, and only
        // then the moves generated.
        const std::vector<std::wstring> tail(calls.end() - 3, calls.end());
        EXPECT_EQ(tail, (std::vector<std::wstring>{L"on_operation_tool_selected", L"on_geometry_updated(false)",
                                                   L"on_generate_toolpath"}));
    }
}

TEST_F(Toolpath, CyclesWithoutMovesAreSkippedAndThoseWithoutPlaneFail)
{
    auto op = operation_with({L"double_point", L"double_point", L"double_point"});
    op->cycle_at(1)->plane_id_ = 1;
    op->cycle_at(2)->plane_id_ = 1;
    // A cycle that uses no plane is passed over without counting as a failure: the build returns
    // true with the sections of cycles 1 and 3.
    op->cycle_at(2)->uses_plane = false;
    op->cycle_at(3)->plane_id_ = 1;
    toolpath path;
    EXPECT_TRUE(op->build_toolpath(path));
    EXPECT_EQ(path.sections.size(), 2u);

    // Cycle 3 does use a plane, so plane 0 is an error here, while the section of cycle 1 built
    // before it stays in the path.
    op->cycle_at(3)->plane_id_ = 0;
    toolpath without_plane;
    EXPECT_FALSE(op->build_toolpath(without_plane));
    EXPECT_EQ(without_plane.sections.size(), 1u);
    // The one call dates from the first build; the second gave up on this cycle before asking it
    // for moves.
    EXPECT_EQ(recorded(op->cycle_at(3)).count(L"on_generate_toolpath"), 1);
}

TEST_F(Toolpath, AFailingCycleKeepsItsMovesAndTheOthersStillBuild)
{
    auto op = operation_with({});
    auto failing = std::make_shared<failing_cycle>();
    ASSERT_TRUE(failing->initialise(controller, nullptr, 0));
    op->insert_cycle(failing);
    op->insert_cycle(double_control::make_cycle(L"double_point"));
    for (const auto& [cut, cycle] : op->cycles)
        cycle->plane_id_ = 1;
    toolpath path;
    // One failing cycle makes the whole result false, yet the loop goes on: both sections exist
    // with four entities each.
    EXPECT_FALSE(op->build_toolpath(path));
    ASSERT_EQ(path.sections.size(), 2u);
    EXPECT_EQ(path.sections[0].entities.size(), 4u);
    EXPECT_EQ(path.sections[1].entities.size(), 4u);
}

TEST_F(Toolpath, TheCurrentToolpathHoldsOnlyTheCurrentCycle)
{
    auto op = operation_with({L"double_point", L"double_bore"});
    for (const auto& [cut, cycle] : op->cycles)
        cycle->plane_id_ = 1;
    op->set_current_cut(1);
    const toolpath current = op->current_toolpath();
    ASSERT_EQ(current.sections.size(), 1u);
    EXPECT_TRUE(current.sections[0].is_active);
    EXPECT_EQ(types(current.sections[0]), (std::vector<int>{1, 2, 4, 1}));

    // Only cuts 1 and 2 exist, so there is no current cycle and the returned toolpath is empty.
    op->set_current_cut(7);
    EXPECT_TRUE(op->current_toolpath().sections.empty());
}

TEST_F(Toolpath, ThePreviewShowsTheSectionsAndAnEmptyBuildClearsIt)
{
    auto op = operation_with({L"double_point"});
    op->current_cycle()->plane_id_ = 1;
    op->update_preview();
    ASSERT_NE(op->preview, nullptr);
    const std::size_t shown = host::temp_graphics::items().size();
    EXPECT_EQ(shown, 3u);  // one per move after the first
    // A second update replaces the items drawn before; if it added to them there would be 6
    // instead of 3.
    op->update_preview();
    EXPECT_EQ(host::temp_graphics::items().size(), shown);

    // With plane 0 the only cycle yields no section, so the update has to drop the preview and
    // remove its items, or the old moves would stay on screen.
    op->current_cycle()->plane_id_ = 0;
    op->update_preview();
    EXPECT_EQ(op->preview, nullptr);
    EXPECT_TRUE(host::temp_graphics::items().empty());
}

}  // namespace probing_operation_toolpath_test

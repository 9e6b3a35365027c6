// Surface point picks: the surface selected first, the U/V grid shown while points are picked,
// the grid and its preview removed at the end.
#include "cycle_page_pick_fixture.h"

#include "probing/geometry/surface_point.h"

#include <torvane/temp_graphics.h>

namespace cycle_page_pick_surface_test {

using probing::measure_type;

// Scripts a surface pick as queued host events, the surface first, then positions and an ending
// key, and records what the page shows around it. The menu command returns only when its pick is
// over, and the step after it runs inside that pick's wait, so the grid is observed from the
// second step while the lines below the command see the state afterwards. Findings are mostly kept
// in locals and asserted once run_on_cycle_page has returned.
class SurfacePickTest : public CyclePagePickTest {
protected:
    static bool grid_shown()
    {
        // True only while all four controls are visible, so the negated form already holds when
        // one of them is hidden.
        CycleParameterTabDialog& page = cycle_page();
        return page.grid_label.IsWindowVisible() && page.u_count_edit.IsWindowVisible() &&
               page.u_offset_slider.IsWindowVisible() && page.v_length_slider.IsWindowVisible();
    }
};

TEST_F(SurfacePickTest, TwoPointsAndEnterMakeTwoSurfacePointsAndTheGridGoes)
{
    use_cycle(measure_type::surface_point, 1);
    const int surface = add_surface();
    bool shown_during = false, axis_shown = false, hidden_after = false;
    std::size_t preview_points = 0;
    run_on_cycle_page({
        [&] {
            // The surface has to be queued before the command, whose first wait takes it. The
            // positions are held back for the next step, so that the pick pauses with the grid on
            // show.
            drv::host.events.push_entity(surface);
            choose_in_tree_menu(L"Select surface points, then press enter");
            // Although written in the first step, this is evaluated last, after the second step
            // has sent Enter and the pick has ended.
            hidden_after = !grid_shown() && !cycle_page().measuring_axis.IsWindowVisible() &&
                           cycle_page().grid_points.empty();
        },
        [&] {
            // The page is read before any position is pushed, while the pick still waits for its
            // first point.
            shown_during = grid_shown();
            axis_shown = cycle_page().measuring_axis.IsWindowVisible();
            preview_points = cycle_page().grid_points.size();
            ui::snapshot(cycle_page(), "cycle_page_surface_pick");
            drv::host.events.push_position(3, 4, 9);
            drv::host.events.push_position(6, 7, 9);
            drv::host.events.push_key(13);
        },
    });
    EXPECT_TRUE(shown_during);
    EXPECT_TRUE(axis_shown) << "a surface probing cycle shows its measuring axis";
    EXPECT_GT(preview_points, 0u);
    EXPECT_TRUE(hidden_after) << "the grid and its preview points removed";
    ASSERT_EQ(operation->cycles.size(), 2u);
    for (const auto& [cut, cycle] : operation->cycles) {
        // Null for geometry of another kind, hence the assertion before the fields are read. Both
        // cycles must name the same surface, which was picked only once.
        const auto point = probing::geometry::as_surface_point(cycle->geometry());
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->entity.cam_id, surface);
        EXPECT_EQ(point->axis, 3) << "the combo stands on Z";
        EXPECT_EQ(point->axis_direction, 2);
    }
}

// The grid's U and V counts are number edits too: emptied, or left holding blanks, each gives
// the edit's box and shows its count again, and the grid keeps it.
TEST_F(SurfacePickTest, AnEmptiedGridCountIsRefusedAndTheCountStays)
{
    use_cycle(measure_type::surface_point, 1);
    const int surface = add_surface();
    std::vector<std::wstring> boxes, shown;
    std::vector<int> counts;
    run_on_cycle_page({
        [&] {
            drv::host.events.push_entity(surface);
            choose_in_tree_menu(L"Select surface points, then press enter");
        },
        [&] {
            CycleParameterTabDialog& page = cycle_page();
            // Two edits with two texts give four rounds, which is why the expected vectors below
            // have four entries each.
            for (IntEditCtrl* edit : {&page.u_count_edit, &page.v_count_edit})
                for (const wchar_t* text : {L"\b", L"   "}) {
                    // Cleared in every round so that a box is collected once. Without this, one
                    // box per round would be gathered as 1 + 2 + 3 + 4 = 10 entries instead of 4.
                    win32::clear_message_boxes();
                    drv::type(*edit, text);
                    drv::leave(*edit);
                    drv::pump();
                    for (const auto& box : win32::message_boxes())
                        boxes.push_back(box.text);
                    // The shown text and the held number are recorded separately, because the edit
                    // could show 10 again and still hold another value.
                    shown.push_back(edit->GetWindowTextW());
                    counts.push_back(edit->m_value);
                }
            // Escape ends the pick, so that the menu command in the first step can return.
            drv::host.events.push_key(27);
        },
    });
    const std::wstring box = L"Please enter an integer between 1 and 2147483647.";
    EXPECT_EQ(boxes, std::vector<std::wstring>(4, box));
    EXPECT_EQ(shown, std::vector<std::wstring>(4, L"10"));
    EXPECT_EQ(counts, std::vector<int>(4, 10));
}

TEST_F(SurfacePickTest, EscapeMakesNoPointAndStillRemovesTheGrid)
{
    use_cycle(measure_type::surface_point, 1);
    const int surface = add_surface();
    bool hidden_after = false;
    run_on_cycle_page({[&] {
        drv::host.events.push_entity(surface);
        // A point is clicked before Escape and still leaves no geometry: for surface points Enter
        // keeps the picked points and Escape drops them. The whole script is queued ahead, so the
        // pick runs through within this one step.
        drv::host.events.push_position(3, 4, 9);
        drv::host.events.push_key(27);
        choose_in_tree_menu(L"Select surface points, then press enter");
        hidden_after = !grid_shown() && cycle_page().grid_points.empty();
    }});
    EXPECT_TRUE(hidden_after);
    EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{{}});
}

TEST_F(SurfacePickTest, NoSurfaceNoGrid)
{
    use_cycle(measure_type::plane_3_points);
    bool ever_shown = false;
    run_on_cycle_page({[&] {
        // This Escape answers the wait for the surface itself, so the pick ends before it asks for
        // points, which the single wait below confirms.
        drv::host.events.push_key(27);
        choose_in_tree_menu(L"Select surface points, then press enter");
        ever_shown = grid_shown() || cycle_page().pick_in_progress;
    }});
    EXPECT_FALSE(ever_shown);
    EXPECT_EQ(waits().size(), 1u) << "only the surface selection asked";
}

TEST_F(SurfacePickTest, ThreePointsOnASurfaceForAPlane)
{
    use_cycle(measure_type::plane_3_points);
    const int surface = add_surface();
    // Carries the result across two steps: the second sets it during the pick, and the third keeps
    // it only if the grid is gone afterwards.
    bool held = false;
    run_on_cycle_page({
        [&] {
            drv::host.events.push_entity(surface);
            choose_in_tree_menu(L"Select surface points, then press enter");
        },
        [&] {
            held = cycle_page().pick_in_progress && grid_shown() && !cycle_page().measuring_axis.IsWindowVisible();
            drv::host.events.push_position(1, 1, 9);
            drv::host.events.push_position(5, 1, 9);
            drv::host.events.push_position(1, 5, 9);
            // Escape comes after the third position and does not take the plane away: the three
            // points stay together as one cycle's geometry.
            drv::host.events.push_key(27);
        },
        [&] { held = held && !cycle_page().pick_in_progress && !grid_shown(); },
    });
    EXPECT_TRUE(held);
    ASSERT_EQ(cycle_refs().size(), 1u);
    EXPECT_EQ(cycle_refs()[0].size(), 3u);
    EXPECT_EQ(waits().back(), (std::pair<std::wstring, int>{L"Select points - Esc", 523}));
}

}  // namespace cycle_page_pick_surface_test

// The surface grid's sliders and counts during a surface point pick: each slider moved redraws the
// grid preview at the new lengths and offsets, a held thumb shows at most three by three points,
// and a count typed in gives that many points.
#include "cycle_page_pick_fixture.h"

#include <cmath>
#include <set>

namespace cycle_page_grid_slider_test {

using probing::measure_type;

// On the fixture's plane surface (10 by 10 along x and y) the grid starts with 10 by 10 points
// over 90 % of each side, centred: x and y from 0.5 to 9.5 in steps of 1.
class GridSliderTest : public CyclePagePickTest {
protected:
    struct grid {
        std::size_t points = 0;
        std::set<double> xs, ys;  // rounded to 1e-6
        bool operator==(const grid&) const = default;
    };

    static double rounded(double value) { return std::round(value * 1e6) / 1e6; }
    // The grid preview's points as the page shows them now.
    static grid preview()
    {
        grid shown;
        for (const auto& point : cycle_page().grid_points) {
            const P3D at = position_of(point.cam_id);
            ++shown.points;
            shown.xs.insert(rounded(at.x));
            shown.ys.insert(rounded(at.y));
        }
        return shown;
    }
    // A grid of nu by nv points from (x0, y0) in steps of (dx, dy).
    static grid expected(int nu, int nv, double x0, double dx, double y0, double dy)
    {
        grid made;
        made.points = static_cast<std::size_t>(nu * nv);
        for (int i = 0; i < nu; ++i)
            made.xs.insert(rounded(x0 + i * dx));
        for (int j = 0; j < nv; ++j)
            made.ys.insert(rounded(y0 + j * dy));
        return made;
    }
    // Runs a surface point pick on the surface; `during` runs while the grid is shown, then
    // Escape ends the pick.
    void during_surface_pick(const std::function<void(CycleParameterTabDialog&)>& during)
    {
        use_cycle(measure_type::surface_point, 1);
        const int surface = add_surface();
        run_on_cycle_page({
            [surface] {
                drv::host.events.push_entity(surface);
                choose_in_tree_menu(L"Select surface points, then press enter");
            },
            [during] {
                during(cycle_page());
                drv::host.events.push_key(27);
            },
        });
    }
};

TEST_F(GridSliderTest, EachSliderMovedRedrawsTheGridAtItsNewLengthOrOffset)
{
    std::vector<grid> seen;
    during_surface_pick([&](CycleParameterTabDialog& page) {
        seen.push_back(preview());
        drv::drag_slider(page.u_offset_slider, 0);
        seen.push_back(preview());
        drv::drag_slider(page.u_length_slider, 45);
        seen.push_back(preview());
        drv::drag_slider(page.v_offset_slider, 100);
        seen.push_back(preview());
        drv::drag_slider(page.v_length_slider, 18);
        seen.push_back(preview());
    });
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], expected(10, 10, 0.5, 1, 0.5, 1)) << "as the grid opens";
    EXPECT_EQ(seen[1], expected(10, 10, 0, 1, 0.5, 1)) << "U offset 0: from the U start";
    EXPECT_EQ(seen[2], expected(10, 10, 0, 0.5, 0.5, 1)) << "U length 45 %";
    EXPECT_EQ(seen[3], expected(10, 10, 0, 0.5, 1, 1)) << "V offset 100 %: up to the V end";
    EXPECT_EQ(seen[4], expected(10, 10, 0, 0.5, 8.2, 0.2)) << "V length 18 %, still at the V end";
    EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{{}}) << "Escape picked nothing";
}

TEST_F(GridSliderTest, AHeldThumbShowsAtMostThreeByThreePointsUntilItIsReleased)
{
    grid held, released;
    during_surface_pick([&](CycleParameterTabDialog& page) {
        const HWND slider = page.u_length_slider.m_hWnd;
        const auto screen = [slider](int position) {
            const RECT thumb = ui::slider_thumb_rect(slider, position);
            POINT middle{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
            ::ClientToScreen(slider, &middle);
            return middle;
        };
        ui::mouse_move(screen(90));
        ui::mouse_down(screen(90));
        ui::mouse_move(screen(60));
        ui::pump();
        held = preview();
        ui::mouse_up(screen(60));
        ui::pump();
        released = preview();
    });
    EXPECT_EQ(held, expected(3, 3, 2, 3, 0.5, 4.5)) << "U 60 % over 3 points, V 90 % over 3 points";
    EXPECT_EQ(released, expected(10, 10, 2, 6.0 / 9, 0.5, 1));
}

TEST_F(GridSliderTest, ACountTypedInGivesThatManyPoints)
{
    grid fewer;
    during_surface_pick([&](CycleParameterTabDialog& page) {
        drv::type(page.u_count_edit, L"4");
        drv::leave(page.u_count_edit);
        drv::type(page.v_count_edit, L"2");
        drv::leave(page.v_count_edit);
        fewer = preview();
    });
    EXPECT_EQ(fewer, expected(4, 2, 0.5, 3, 0.5, 9));
}

}  // namespace cycle_page_grid_slider_test

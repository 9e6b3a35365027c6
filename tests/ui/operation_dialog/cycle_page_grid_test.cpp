// The Cycle page's surface grid preview while a surface point pick waits for its points: the
// counts and sliders redraw it, a dragged slider draws a small grid, and hiding the grid takes
// its points and lines out of the host again.
#include "cycle_page_pick_fixture.h"

#include <torvane/temp_graphics.h>

#include <algorithm>

namespace cycle_page_grid_test {

using probing::measure_type;

// The grid exists only while a pick waits, so the tests read the page inside the `during` callback
// of `pick_on` and keep counts or copies for the checks made after the pick has ended.
class GridPreviewTest : public CyclePagePickTest {
protected:
    // A flat square surface of `size` × `size` at the height `z`, its corner at (x, 0).
    static int add_square_surface(double x, double z, double size)
    {
        // The axes are unit vectors, so a surface parameter is also a distance: on a surface with
        // x = 0, u = 5 lies at x = 5. That lets the tests give expected grid positions as plain
        // coordinates.
        ent record = blank(host::entity_surface);
        record.u.surf.kind = host::surface_plane;
        record.u.surf.umax = size;
        record.u.surf.vmax = size;
        record.u.surf.origin = {x, 0, z};
        record.u.surf.u_axis = {1, 0, 0};
        record.u.surf.v_axis = {0, 1, 0};
        // Callers keep the id rather than a pointer and look the entity up again, which also works
        // as a test for whether it has been deleted.
        return host::insert_entity(record)->e.h.id;
    }

    // The surface point pick on `surface`; `during` runs while it waits for points, then Esc
    // ends it.
    void pick_on(int surface, const std::function<void(CycleParameterTabDialog&)>& during)
    {
        use_cycle(measure_type::surface_point, 1);
        // The surface is queued before the menu command starts the pick that consumes it. Escape
        // is pushed only after `during` has returned, because ending the pick takes down the grid
        // that `during` inspects.
        run_on_cycle_page({
            [&] {
                drv::host.events.push_entity(surface);
                choose_in_tree_menu(L"Select surface points, then press enter");
            },
            [&] {
                during(cycle_page());
                drv::host.events.push_key(27);
            },
        });
    }

    // The preview's point entities that still stand in the host.
    static std::size_t points_in_host(const CycleParameterTabDialog::PickedEntityQueue& points)
    {
        // Each id is looked up in the host, so a queue copied earlier can be checked after the
        // page has replaced or dropped its own: a deleted point simply no longer counts.
        return static_cast<std::size_t>(std::count_if(points.begin(), points.end(), [](const auto& point) {
            return probing::cam::FindEntityEntry(point.cam_id) != nullptr;
        }));
    }
    // Counts what the host holds, not what the page believes it drew, so a line left behind by an
    // earlier grid would show up here.
    static std::size_t lines_shown() { return host::temp_graphics::items().size(); }

    // Leaves the edit after typing and then pumps the messages, so the grid is already redrawn
    // with the new count when the caller reads it.
    static void type_count(CWnd& edit, const std::wstring& count)
    {
        drv::type(edit, count);
        drv::leave(edit);
        drv::pump();
    }

    // The slider's thumb, in screen coordinates.
    static POINT thumb_of(const CSliderCtrl& slider)
    {
        // The thumb is located from the slider's present position, so this has to be called after
        // anything that moves the slider. The result is in client coordinates and is converted
        // because the mouse helpers take screen points.
        const RECT thumb = ui::slider_thumb_rect(slider.m_hWnd, slider.GetPos());
        POINT centre{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
        ::ClientToScreen(slider.m_hWnd, &centre);
        return centre;
    }
};

TEST_F(GridPreviewTest, TheDefaultGridIsTenByTenWithALinePerPoint)
{
    const int surface = add_square_surface(0, 9, 10);
    std::size_t points = 0, in_host = 0, lines = 0;
    int repaints_before_hiding = 0;
    // A copy of the queue outlives the grid. Its ids are needed after the pick to prove that the
    // host's entities went too, not just the page's list.
    CycleParameterTabDialog::PickedEntityQueue drawn;
    pick_on(surface, [&](CycleParameterTabDialog& page) {
        EXPECT_EQ(page.u_count_edit.GetWindowTextW(), L"10");
        EXPECT_EQ(page.v_count_edit.GetWindowTextW(), L"10");
        points = page.grid_points.size();
        in_host = points_in_host(page.grid_points);
        lines = lines_shown();
        EXPECT_EQ(page.grid_graphics.size(), lines);
        drawn = page.grid_points;
        // Taken as the last step before Escape, so a higher count afterwards can only come from
        // the end of the pick.
        repaints_before_hiding = host::temp_graphics::repaints();
    });
    EXPECT_EQ(points, 100u) << "10 × 10";
    EXPECT_EQ(in_host, 100u);
    EXPECT_EQ(lines, 100u);
    EXPECT_EQ(points_in_host(drawn), 0u) << "hiding the grid deletes its points";
    EXPECT_EQ(lines_shown(), 0u) << "and removes its lines";
    EXPECT_GT(host::temp_graphics::repaints(), repaints_before_hiding);
    EXPECT_EQ(host::temp_graphics::stray_calls(), 0);
}

TEST_F(GridPreviewTest, TypedCountsRedrawTheGridInPlaceOfTheLastOne)
{
    const int surface = add_square_surface(0, 9, 10);
    pick_on(surface, [&](CycleParameterTabDialog& page) {
        // The copy keeps the ids of the 100 opening points; the page's own queue holds the new
        // grid once a count is typed.
        const CycleParameterTabDialog::PickedEntityQueue first = page.grid_points;
        const int repaints = host::temp_graphics::repaints();
        type_count(page.u_count_edit, L"2");
        EXPECT_EQ(page.grid_points.size(), 20u) << "2 × 10";
        EXPECT_EQ(lines_shown(), 20u);
        EXPECT_EQ(points_in_host(first), 0u) << "the last grid's points are gone";
        EXPECT_EQ(host::temp_graphics::repaints(), repaints + 2) << "one for the removed lines, one for the new";

        // Only the V count changes here and the U count stays at 2, so the grid is 2 × 3 = 6
        // points. The assertion stops the test before positions of a wrong grid are compared.
        type_count(page.v_count_edit, L"3");
        ASSERT_EQ(page.grid_points.size(), 6u);
        EXPECT_EQ(lines_shown(), 6u);
        // Sliders at their starts: 90 % of each range, the free tenth split evenly.
        std::vector<std::pair<double, double>> where;
        // With 90 % of a side of 10 the grid spans 9 and leaves 0.5 free at each end. Two points
        // along U fall on 0.5 and 9.5; three along V are 4.5 apart, at 0.5, 5 and 9.5. Every z
        // must equal the height of the plane.
        for (const auto& point : page.grid_points) {
            const P3D at = position_of(point.cam_id);
            EXPECT_EQ(at.z, 9);
            where.emplace_back(at.x, at.y);
        }
        // Sorting by x and then y makes the comparison independent of the order in which the page
        // creates its points.
        std::sort(where.begin(), where.end());
        const std::vector<std::pair<double, double>> expected{{0.5, 0.5}, {0.5, 5}, {0.5, 9.5},
                                                              {9.5, 0.5}, {9.5, 5}, {9.5, 9.5}};
        ASSERT_EQ(where.size(), expected.size());
        for (std::size_t i = 0; i < where.size(); ++i) {
            EXPECT_NEAR(where[i].first, expected[i].first, 1e-9) << i;
            EXPECT_NEAR(where[i].second, expected[i].second, 1e-9) << i;
        }
    });
}

TEST_F(GridPreviewTest, ADraggedSliderDrawsAtMostThreeByThreeAndTheFullGridOnRelease)
{
    const int surface = add_square_surface(0, 9, 10);
    std::size_t while_dragged = 0, lines_while_dragged = 0, released = 0;
    bool flag_while_dragged = false;
    pick_on(surface, [&](CycleParameterTabDialog& page) {
        // A V count below three shows that the limit works per direction: 10 is cut to 3 while 2
        // stays, giving 3 × 2 = 6 points during the drag.
        type_count(page.v_count_edit, L"2");
        ASSERT_EQ(page.grid_points.size(), 20u);
        const POINT from = thumb_of(page.u_length_slider);
        ui::mouse_down(from);
        // The button is still down after this move, so the flag and the counts below describe the
        // reduced grid. They must be read before the release brings back the full one.
        ui::mouse_move({from.x - 30, from.y});
        drv::pump();
        flag_while_dragged = page.dragging;
        while_dragged = page.grid_points.size();
        lines_while_dragged = lines_shown();
        // The release is at the point the drag had reached, so letting go changes the number of
        // points and not the slider's position.
        ui::mouse_up({from.x - 30, from.y});
        drv::pump();
        released = page.grid_points.size();
        EXPECT_FALSE(page.dragging);
        EXPECT_LT(page.u_length_slider.GetPos(), 90) << "the slider moved";
    });
    EXPECT_TRUE(flag_while_dragged);
    EXPECT_EQ(while_dragged, 6u) << "3 × 2";
    EXPECT_EQ(lines_while_dragged, 6u);
    EXPECT_EQ(released, 20u) << "10 × 2 again";
}

TEST_F(GridPreviewTest, TheSlidersPlaceTheGrid)
{
    const int surface = add_square_surface(0, 9, 10);
    std::vector<double> xs;
    pick_on(surface, [&](CycleParameterTabDialog& page) {
        // Two points along U sit exactly on the two ends of the grid, so their x values give its
        // start and length directly. One point along V keeps the list to those two.
        type_count(page.u_count_edit, L"2");
        type_count(page.v_count_edit, L"1");
        // A length of 50 % of 10 spans 5, and an offset of 0 puts all the free space after the
        // grid, so the points lie at x = 0 and x = 5.
        drv::drag_slider(page.u_length_slider, 50);
        drv::drag_slider(page.u_offset_slider, 0);
        for (const auto& point : page.grid_points)
            xs.push_back(position_of(point.cam_id).x);
    });
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 0, 1e-9) << "half the range, from its start";
    EXPECT_NEAR(xs[1], 5, 1e-9);
}

TEST_F(GridPreviewTest, ASurfaceGoneFromTheHostIsSkipped)
{
    const int surface = add_square_surface(0, 9, 10);
    // Both start at 1 so that the zeros expected below must have been written by the callback.
    std::size_t points = 1, lines = 1;
    pick_on(surface, [&](CycleParameterTabDialog& page) {
        ASSERT_EQ(page.grid_points.size(), 100u);
        // The surface is deleted while its pick is still waiting and its grid is shown. The count
        // typed next forces a redraw, which has to cope with an id that no longer resolves: the
        // old grid goes and no new one is drawn.
        DeleteEntity(probing::cam::FindEntityEntry(surface), true, false, true, false, true);
        type_count(page.u_count_edit, L"3");
        points = page.grid_points.size();
        lines = lines_shown();
    });
    EXPECT_EQ(points, 0u);
    EXPECT_EQ(lines, 0u);
}

TEST_F(GridPreviewTest, TheGridRowsAreLaidOutBelowTheTree)
{
    const int surface = add_square_surface(0, 9, 10);
    pick_on(surface, [&](CycleParameterTabDialog& page) {
        CRect client;
        page.GetClientRect(&client);
        // The layout uses at least 300 pixels and keeps a margin of 8. For a client width of 300,
        // `x_right` is 292, `half` is 138 and `right_half` is 152, so the columns cover 8 to 146
        // and 152 to 290.
        const int x_right = std::max(300, static_cast<int>(client.right)) - 8;
        const int half = (x_right - 8 - 4) / 2 - 2, right_half = 8 + (x_right - 8) / 2 + 2;
        const auto at = [&page](const CWnd& window) {
            CRect rect;
            window.GetWindowRect(&rect);
            page.ScreenToClient(&rect);
            return rect;
        };
        // The expected tops hold only for an unscrolled page, since scrolling moves the child
        // windows.
        ASSERT_EQ(page.vertical_scroll, 0);
        struct placed {
            const CWnd* window;
            int left, top, width;
        };
        // Rows are 24 apart, or 28 where a label follows a row of edits or sliders, as from 224 to
        // 252. The first label leaves room for two combos of 100 even though one is listed.
        const placed expected[] = {
            {&page.measuring_axis_label, 8, 176, x_right - 8 - 2 - 100 - 4 - 100},
            {&page.measuring_axis, x_right - 100, 176, 100},
            {&page.grid_label, 8, 200, x_right - 8},
            {&page.u_count_edit, 8, 224, half},
            {&page.v_count_edit, right_half, 224, half},
            {&page.u_label, 8, 252, x_right - 8},
            {&page.u_length_slider, 8, 276, half},
            {&page.u_offset_slider, right_half, 276, half},
            {&page.v_label, 8, 304, x_right - 8},
            {&page.v_length_slider, 8, 328, half},
            {&page.v_offset_slider, right_half, 328, half},
        };
        // The control id is printed with each failure because the loop would otherwise not tell
        // which window is misplaced.
        for (const placed& p : expected) {
            const CRect rect = at(*p.window);
            EXPECT_EQ(rect.left, p.left) << p.window->GetDlgCtrlID();
            EXPECT_EQ(rect.top, p.top) << p.window->GetDlgCtrlID();
            EXPECT_EQ(rect.Width(), p.width) << p.window->GetDlgCtrlID();
            EXPECT_EQ(rect.Height(), 20) << p.window->GetDlgCtrlID();
        }
        EXPECT_TRUE(page.tool_header.IsWindowVisible());
        // The last slider row is at 328 and one row step of 24 leads to 352, so no extra gap
        // precedes the sections.
        EXPECT_EQ(at(page.tool_header).top, 352) << "the sections follow the grid";
    });
}

}  // namespace cycle_page_grid_test

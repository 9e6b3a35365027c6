#include "app/app_fixture.h"
#include "app/preferences.h"
#include "probing/cnc_definition/base.h"
#include "toolpath_fixture.h"

#include <torvane/temp_graphics.h>

namespace toolpath_drawing_test {

using namespace toolpath_testing;
namespace tg = host::temp_graphics;

struct drawn {
    tg::kind kind;
    std::vector<vector_3d> points;
    int colour;
};

class ToolpathDrawing : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "heidenhain_tnc640"));
        ASSERT_TRUE(acquire_application(false));
        ASSERT_TRUE(probing_app()->controller);
        probing_app()->controller->shift_by_stylus_radius = false;
        // Three different colours, so an expected colour number shows which preference was used.
        probing::preferences::inactive = 8;
        probing::preferences::measuring = 1;
        probing::preferences::transitioning = 14;
        path.feedrate = feed;
        path.meas_feedrate = measuring_feed;
        toolpath::section& section = path.sections.emplace_back();
        section.plane_id = 1;
        section.is_active = true;
        // Diameter 6 gives radius 3: a touch at x = 0 in direction +X is drawn ending at x = -3.
        section.tool.diameter = 6;
    }

    toolpath::section& section() { return path.sections.back(); }

    static void expect_drawn(const std::vector<drawn>& expected)
    {
        const auto& items = tg::items();
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            EXPECT_EQ(items[i].kind, expected[i].kind);
            ASSERT_EQ(items[i].points.size(), expected[i].points.size());
            for (std::size_t j = 0; j < expected[i].points.size(); ++j) {
                const P3D& p = items[i].points[j];
                expect_vector({p.x, p.y, p.z}, expected[i].points[j], "point " + std::to_string(j));
            }
            EXPECT_EQ(items[i].colour, expected[i].colour);
        }
        // One repaint is expected for each item, so drawing nothing must not repaint either.
        EXPECT_EQ(tg::repaints(), static_cast<int>(expected.size()));
    }

    toolpath path;
};

drawn line(vector_3d from, vector_3d to, int colour) { return {tg::kind::line, {from, to}, colour}; }

TEST_F(ToolpathDrawing, TouchesInTheMeasuringColourAndTheRestInTheTransitionColour)
{
    vector_3d direction(1, 0, 0);
    ASSERT_TRUE(path.measure_point({0, 0, 0}, direction, 5, 50));
    section().draw();
    // The path has five entities, hence four lines. The segments towards and away from the touch
    // both take the measuring colour 1; the vertical ones take 14.
    expect_drawn({line({-5, 0, 50}, {-5, 0, 0}, 14), line({-5, 0, 0}, {-3, 0, 0}, 1), line({-3, 0, 0}, {-5, 0, 0}, 1),
                  line({-5, 0, 0}, {-5, 0, 50}, 14)});
    EXPECT_EQ(tg::items().front().view, -1);
}

TEST_F(ToolpathDrawing, TheTipFlagLowersTheWholeDrawingByTheRadius)
{
    probing_app()->controller->shift_by_stylus_radius = true;
    vector_3d direction(1, 0, 0);
    ASSERT_TRUE(path.measure_point({0, 0, 0}, direction, 5, 50));
    section().draw();
    // The radius 3 comes off each z, so 50 becomes 47 and 0 becomes -3, on top of the shortening
    // along the touch direction.
    expect_drawn({line({-5, 0, 47}, {-5, 0, -3}, 14), line({-5, 0, -3}, {-3, 0, -3}, 1),
                  line({-3, 0, -3}, {-5, 0, -3}, 1), line({-5, 0, -3}, {-5, 0, 47}, 14)});
    expect_vector(path.first_display_point(), {-5, 0, 47}, "start point with the tip flag");
}

TEST_F(ToolpathDrawing, AnArcAfterATouchUsesTheTransitionColour)
{
    path.add_rapid({10, 0, 0});
    path.add_measurement({12, 0, 0}, {1, 0, 0});
    path.add_circular({0, 10, 0}, {0, 0, 0}, true);
    path.add_linear({0, 10, 5});
    section().draw();
    // The touch at x = 12 is shown at 12 - 3 = 9, and the arc starts from that shown point. Arc
    // points are start, end and centre. A line leaving a touch would be in colour 1, but the arc
    // is not.
    expect_drawn({line({10, 0, 0}, {9, 0, 0}, 1), {tg::kind::arc, {{9, 0, 0}, {0, 10, 0}, {0, 0, 0}}, 14},
                  line({0, 10, 0}, {0, 10, 5}, 14)});
    EXPECT_EQ(tg::items()[1].view, 1);
}

TEST_F(ToolpathDrawing, InactiveSectionsUseOneColour)
{
    section().is_active = false;
    vector_3d direction(0, 1, 0);
    ASSERT_TRUE(path.measure_point({0, 0, 0}, direction, 5, 0));
    path.add_circular({3, 0, 0}, {0, 0, 0}, false);
    section().draw();
    // Clearance 0 is not above the approach point, so there are no vertical moves to draw here.
    expect_drawn({line({0, -5, 0}, {0, -3, 0}, 8), line({0, -3, 0}, {0, -5, 0}, 8),
                  {tg::kind::arc, {{0, -5, 0}, {3, 0, 0}, {0, 0, 0}}, 8}});
}

TEST_F(ToolpathDrawing, NothingForOneEntityOrWithoutAPlane)
{
    path.add_rapid({0, 0, 1});
    section().draw();
    EXPECT_TRUE(tg::items().empty());

    path.add_rapid({0, 0, 2});
    section().plane_id = -1;
    section().draw();
    EXPECT_TRUE(tg::items().empty());
    // Checked before the last draw, which does add an item and a repaint.
    EXPECT_EQ(tg::repaints(), 0);

    section().plane_id = 1;
    section().draw();
    expect_drawn({line({0, 0, 1}, {0, 0, 2}, 14)});
}

}  // namespace toolpath_drawing_test

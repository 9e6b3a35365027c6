#include "cam/surface_point_grid.h"

#include "app/preferences.h"
#include "cam/host_document_fixture.h"

#include <torvane/document.h>
#include <torvane/geometry_standin.h>
#include <torvane/temp_graphics.h>

#include <deque>

namespace surface_point_grid_test {

namespace tg = host::temp_graphics;
using probing::cam::CamEntityRef;

class SurfacePointGrid : public HostDocument {};

// Each stored point's position, in storage order.
std::vector<P3D> stored_points(const std::deque<CamEntityRef>& points)
{
    std::vector<P3D> out;
    for (const CamEntityRef& ref : points)
        out.push_back(probing::cam::FindEntityEntry(ref.cam_id)->e.u.pt.position);
    return out;
}

TEST_F(SurfacePointGrid, PlacesTheGridInTheFreePartOfTheRange)
{
    struct row {
        int nu, nv;
        double cu, cv, pu, pv;
        std::vector<std::pair<double, double>> expected;
    };
    const row rows[] = {
        {1, 1, 0.5, 0.5, 0.3, 0.7, {{3, 7}}},
        {2, 3, 0.5, 0.2, 0.5, 0.0, {{2.5, 0}, {2.5, 1}, {2.5, 2}, {7.5, 0}, {7.5, 1}, {7.5, 2}}},
        {0, 3, 1, 1, 0, 0, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.nu * 10 + r.nv);
        host::reset_document();
        std::deque<CamEntityRef> points;
        std::deque<int> lines;
        probing::cam::MakeSurfacePointGrid(flat(1), points, lines, r.nu, r.nv, r.cu, r.cv, r.pu, r.pv, true);
        const std::vector<P3D> at = stored_points(points);
        ASSERT_EQ(at.size(), r.expected.size());
        for (std::size_t k = 0; k < at.size(); ++k) {
            EXPECT_NEAR(at[k].x, r.expected[k].first, 1e-9);
            EXPECT_NEAR(at[k].y, r.expected[k].second, 1e-9);
            EXPECT_NEAR(at[k].z, 1, 1e-9);
            EXPECT_EQ(probing::cam::FindEntityEntry(points[k].cam_id)->e.h.color, probing::preferences::measuring);
        }
        EXPECT_EQ(lines.size(), r.expected.size());
        EXPECT_EQ(tg::repaints(), r.expected.empty() ? 0 : 1);
    }
}

TEST_F(SurfacePointGrid, NormalLinesFollowTheUnits)
{
    for (const bool metric : {true, false}) {
        host::reset_document();
        host::settings().metric = metric;
        surf_type reversed = flat(0);
        reversed.flags = host::surface_reversed;
        std::deque<CamEntityRef> points;
        std::deque<int> lines;
        probing::cam::MakeSurfacePointGrid(reversed, points, lines, 1, 1, 1, 1, 0, 0, false);
        ASSERT_EQ(tg::items().size(), 1u);
        const tg::item& line = tg::items()[0];
        EXPECT_EQ(lines.front(), line.id);
        EXPECT_NEAR(line.points[1].z, metric ? -3.0 : -0.15, 1e-9) << "along the reversed normal";
        EXPECT_EQ(line.colour, probing::preferences::transitioning);
        ASSERT_TRUE(line.attribs);
        EXPECT_EQ(line.attribs->real, 1.0);
        EXPECT_EQ(line.attribs->packed, 0x20002u);
        EXPECT_EQ(line.attribs->extra, 1);
    }
}

}  // namespace surface_point_grid_test

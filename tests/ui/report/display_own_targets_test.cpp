// The display page on the bundled example whose one operation measures four features (a hole
// with 421, an edge with 420, a pocket with 423 and a point with 427): each result's pop-up
// points at where its own cycle's toolpath starts, by its own feature, and the toolpath the
// page keeps for a result is that cycle's alone.
#include "app/app_fixture.h"
#include "ui/function_panel_driving.h"

#include "app/dialog_metrics.h"
#include "cam/host_planes.h"
#include "commands/exports.h"
#include "support/test_paths.h"
#include "ui/report/info_popup.h"
#include "ui/report/measurement_display_tab.h"
#include "ui/report/measurement_report_panel.h"

#include <torvane/document.h>
#include <torvane/event.h>
#include <torvane/graphics_view.h>
#include <ui_snapshot.h>

#include <cmath>
#include <map>
#include <sstream>

namespace display_own_targets_test {

namespace drv = ui::driver;
using result_key = probing::measurement_results::result_key;

class DisplayOwnTargets : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        reset_window_layers();
        dialog_metrics().set_dpi(96);
        host::load_document(std::filesystem::path(torvane_test::source_dir()) / "examples" /
                            "heidenhain_result_annotations.json");
        host::ui::set_graphics_rect({400, 0, 1600, 900});
        // 0.2 mm a pixel around (80, 20): every feature lies in the view.
        host::events::set_view_mapping(0.2);
        host::events::set_work_center(80, 20);
    }
    void TearDown() override
    {
        host::events::reset();
        reset_window_layers();
        AppFixture::TearDown();
    }
    static MeasurementReportPanel& panel()
    {
        return function_panel_child<MeasurementReportPanel>("no measurement report panel");
    }
    static MeasurementDisplayTab& display_page() { return dynamic_cast<MeasurementDisplayTab&>(*panel().pages.at(1)); }
};

struct seen_result {
    utility::vector_3d target;
    utility::vector_3d start;  // the kept toolpath's first display point, in world coordinates
    std::size_t sections = 0;
    bool active = false;
};

TEST_F(DisplayOwnTargets, EachPopUpPointsAtItsOwnCyclesStart)
{
    std::map<result_key, seen_result> seen;
    drv::host.idle.then([&] {
        drv::select_tab(panel().tabs, 1);
        drv::clock.advance(100);
        ui::snapshot_graphics("display_graphics_four_cycles");
        MeasurementDisplayTab& page = display_page();
        for (const auto& [key, popup] : page.m_popups) {
            seen_result& result = seen[key];
            result.target = popup->m_target;
            const auto found = page.m_toolpaths.find(key);
            if (found == page.m_toolpaths.end())
                continue;
            const toolpath& path = found->second;
            result.sections = path.sections.size();
            result.active = !path.sections.empty() && path.sections.front().is_active;
            const utility::coordinate_system plane =
                probing::cam::GetPlaneCoordinateSystem(path.sections.empty() ? 1 : path.sections.front().plane_id);
            result.start = plane.transposed().to_local(path.first_display_point()) + plane.origin();
        }
        drv::click(panel().ok_button);
    });
    EXPECT_EQ(m_main_measurement_report(), 0);

    // The features' centres in the top plane: the bore, the edge, the pocket and the point.
    const std::pair<double, double> features[] = {{50, 30}, {50, 60}, {50, -15}, {120, 70}};
    ASSERT_EQ(seen.size(), 4u);
    int cut = 0;
    for (const auto& [key, result] : seen) {
        SCOPED_TRACE(key.second);
        EXPECT_EQ(key.second, ++cut);
        EXPECT_EQ(result.sections, 1u) << "the result's own cycle only";
        EXPECT_TRUE(result.active);
        EXPECT_NEAR(result.target.x(), result.start.x(), 1e-9);
        EXPECT_NEAR(result.target.y(), result.start.y(), 1e-9);
        EXPECT_NEAR(result.target.z(), result.start.z(), 1e-9);
        // Nearer its own feature than any other.
        std::size_t nearest = 0;
        double best = 1e300;
        for (std::size_t i = 0; i < 4; ++i) {
            const double d = std::hypot(result.target.x() - features[i].first, result.target.y() - features[i].second);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        EXPECT_EQ(nearest, static_cast<std::size_t>(key.second - 1))
            << "target " << result.target.x() << " " << result.target.y() << " " << result.target.z();
    }
}

}  // namespace display_own_targets_test

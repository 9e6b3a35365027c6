/*
 * Checks how a geometry is matched to a numbered host plane and when it is refitted to the plane
 * found. The arguments of resolve_plane decide whether dialogs may open, which plane the caller
 * already has and whether a refit is wanted. Dialogs are scripted: a test queues answers, makes
 * the call, then inspects the log of dialog calls. A stub geometry with a fixed code and frame
 * counts its refits, while real circles and points show the effect on coordinates.
 */
#include "geometry_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"

#include <torvane/geometry_standin.h>
#include <torvane/script.h>

#include <algorithm>

using namespace probing::geometry;

namespace {

// A geometry with a chosen plane code and frame.
class coded_geometry : public base {
public:
    explicit coded_geometry(std::int32_t code, utility::coordinate_system frame = {})
        : base(undefined_geometry), code(code), frame(frame)
    {
    }
    std::int32_t kind_code() const override { return code; }
    utility::coordinate_system local_frame() const override { return frame; }
    // It only records the request. The frame stays as constructed, so repeated calls on one object
    // start from the same state.
    bool fit_to_frame(const utility::coordinate_system& target) override
    {
        ++fits;
        fitted_to = target;
        return true;
    }

    std::int32_t code;
    utility::coordinate_system frame;
    int fits = 0;
    utility::coordinate_system fitted_to;
};

// Picks the calls of one dialog kind out of the log, keeping their order, so that tests can count
// them and read what was offered.
std::vector<host::dialog_call> calls_of(const std::string& kind)
{
    std::vector<host::dialog_call> calls;
    for (const host::dialog_call& call : host::dialog_calls())
        if (call.kind == kind)
            calls.push_back(call);
    return calls;
}

// Prepares a scripted reply: for a plane list the number is the plane chosen, for a matrix the
// values are the nine axis components.
host::dialog_answer answer(const std::string& kind, long number, std::vector<double> values = {})
{
    host::dialog_answer a;
    a.kind = kind;
    a.number = number;
    a.values = std::move(values);
    return a;
}

// Front view: x (1, 0, 0), y (0, 0, 1), z (0, -1, 0).
const utility::coordinate_system front({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {});

}  // namespace

class GeometryResolvePlane : public GeometryTest {
protected:
    void SetUp() override
    {
        GeometryTest::SetUp();
        // The expectations rely on these plane numbers, such as 1 for top, 2 for front and 4 for
        // bottom.
        host::planes_control::set_standard_planes();
    }
};

TEST_F(GeometryResolvePlane, NewCircleFindsThePlaneOfItsAxisAndRefits)
{
    circle c(ref(add_arc({1, 2, 3}, 2, 0, 90, 2)));
    // The arc is drawn at (1, 2, 3) in front view coordinates, which is (1, -3, 2) in the world.
    // Resolving to plane 2 refits the circle, and the centre reads (1, 2, 3) again.
    EXPECT_VEC(c.center.actual, 1, -3, 2);
    EXPECT_EQ(c.resolve_plane(true, -1, false, false, true), 2);
    EXPECT_VEC(c.center.actual, 1, 2, 3);
    EXPECT_NEAR(c.start_angle_actual, 0, 1e-9);
    EXPECT_TRUE(host::dialog_calls().empty());
}

TEST_F(GeometryResolvePlane, ResultEqualToThePlaneGivenNeverRefits)
{
    circle c(ref(add_arc({1, 2, 3}, 2, 0, 90, 2)));
    // The caller passes plane 2 and gets plane 2, so no refit happens even though the last
    // argument asks for one, and the centre keeps its world coordinates.
    EXPECT_EQ(c.resolve_plane(true, 2, false, false, true), 2);
    EXPECT_VEC(c.center.actual, 1, -3, 2);

    coded_geometry g(1, front);
    EXPECT_EQ(g.resolve_plane(true, 2, false, false, true), 2);
    EXPECT_EQ(g.fits, 0);
    // The plane changes from -1 to 2 here, but the last argument is false, so the geometry is left
    // alone. The next call differs only in that flag and refits once.
    EXPECT_EQ(g.resolve_plane(true, -1, false, false, false), 2);
    EXPECT_EQ(g.fits, 0);
    EXPECT_EQ(g.resolve_plane(true, -1, false, false, true), 2);
    EXPECT_EQ(g.fits, 1);
    EXPECT_VEC(g.fitted_to.z_axis(), 0, -1, 0);
}

TEST_F(GeometryResolvePlane, MatrixChooserOpensOnlyForCodesOneTwoAndFour)
{
    for (std::int32_t code = 0; code <= 6; ++code) {
        for (const bool quiet : {false, true})
            for (const bool ignore_kind : {false, true}) {
                host::reset_document();
                // The reset in each pass clears the dialog log for the count, and the standard
                // planes are set up again after it.
                host::planes_control::set_standard_planes();
                coded_geometry g(code);
                g.resolve_plane(quiet, -1, true, ignore_kind, false);
                // Either flag alone suppresses the chooser, so of the 28 combinations only three
                // open it.
                const bool expected = !quiet && !ignore_kind && (code == 1 || code == 2 || code == 4);
                EXPECT_EQ(calls_of("matrix").size(), expected ? 1u : 0u)
                    << "code " << code << " quiet " << quiet << " ignore " << ignore_kind;
            }
    }
}

TEST_F(GeometryResolvePlane, ChosenMatrixBecomesTheFrame)
{
    // The user turns the top frame into the front one; only the front plane then matches.
    host::queue_answer(answer("matrix", 0, {1, 0, 0, 0, 0, 1, 0, -1, 0}));
    coded_geometry g(1);
    EXPECT_EQ(g.resolve_plane(false, -1, true, false, true), 2);
    const auto matrix = calls_of("matrix");
    ASSERT_EQ(matrix.size(), 1u);
    // The chooser starts from the geometry's own frame, here the identity. Only the first nine
    // values, the axes, are compared.
    EXPECT_EQ(std::vector<double>(matrix[0].values.begin(), matrix[0].values.begin() + 9),
              (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    const auto lists = calls_of("plane_list");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].offered, (std::vector<long>{2}));
    // No refit follows a chosen matrix, although the last argument is true and the plane differs
    // from the -1 passed in.
    EXPECT_EQ(g.fits, 0);
}

TEST_F(GeometryResolvePlane, MatchingFallsBackToTheWcs)
{
    ASSERT_TRUE(host::planes_control::set_active(3, 3));
    // An axis along (1, 1, 1) fits none of the standard planes, so the result is plane 3, made
    // active above. A plane found this way does not cause a refit either.
    const utility::vector_3d z = utility::normalized({1, 1, 1});
    coded_geometry g(1, utility::coordinate_system::from_z_axis(z, utility::coordinate_system()));
    EXPECT_EQ(g.resolve_plane(true, -1, true, false, true), 3);
    EXPECT_EQ(g.fits, 0);
    EXPECT_TRUE(host::dialog_calls().empty());
}

TEST_F(GeometryResolvePlane, FeatureFacingAwayFromTheViewIsTurned)
{
    // A bottom-view arc faces -z; turned, it takes the top plane.
    circle c(ref(add_arc({0, 0, 0}, 2, 0, 360, 4)));
    EXPECT_VEC(c.frame.z_axis(), 0, 0, -1);
    EXPECT_EQ(c.resolve_plane(true, -1, true, false, false), 1);

    // Seen from the bottom view, the same arc keeps its own axis.
    ASSERT_TRUE(host::planes_control::set_active(2, 4));
    // Only the active view has changed since the call above. That call did not refit, so the same
    // arc now resolves to 4 instead of 1.
    EXPECT_EQ(c.resolve_plane(true, -1, true, false, false), 4);
}

TEST_F(GeometryResolvePlane, ToolPlaneOfTheDialog)
{
    // (false, tool plane, false, true, true): no matrix chooser, the user picks from all planes.
    coded_geometry g(1, front);
    // The user picks the plane that was passed in, so nothing is refitted. The list preselects
    // plane 1, not the passed plane 2.
    host::queue_answer(answer("plane_list", 2));
    EXPECT_EQ(g.resolve_plane(false, 2, false, true, true), 2);
    EXPECT_TRUE(calls_of("matrix").empty());
    const auto lists = calls_of("plane_list");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_GE(lists[0].offered.size(), 7u);
    EXPECT_EQ(lists[0].preselected, 1);
    EXPECT_EQ(g.fits, 0);

    // Another choice refits the geometry to it.
    host::queue_answer(answer("plane_list", 5));
    EXPECT_EQ(g.resolve_plane(false, 2, false, true, true), 5);
    EXPECT_EQ(g.fits, 1);
    EXPECT_VEC(g.fitted_to.z_axis(), 1, 0, 0);
}

TEST_F(GeometryResolvePlane, WorkOffsetPlaneOfTheDialog)
{
    // (false, work offset plane, true, true, false): a match among all planes, never a refit.
    ASSERT_TRUE(host::planes_control::set_active(3, 6));
    coded_geometry g(2);
    // No answer is queued for this call, and the result is the preselected plane 6, which was made
    // active above, not the plane 3 passed in.
    EXPECT_EQ(g.resolve_plane(false, 3, true, true, false), 6);
    const auto lists = calls_of("plane_list");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].preselected, 6);
    EXPECT_EQ((std::vector<long>(lists[0].offered.begin(), lists[0].offered.end())),
              (std::vector<long>{1, 2, 3, 4, 5, 6, 7}));
    host::queue_answer(answer("plane_list", 4));
    // Even an explicit choice of another plane causes no refit here, because the last argument is
    // false.
    EXPECT_EQ(g.resolve_plane(false, 3, true, true, false), 4);
    EXPECT_EQ(g.fits, 0);
    EXPECT_TRUE(calls_of("matrix").empty());
}

TEST_F(GeometryResolvePlane, PointUsesItsPlaneWithoutAsking)
{
    point p(ref(add_point({1, 2, 3})));
    EXPECT_EQ(p.resolve_plane(true, -1, false, false, true), 1);
    // The point lies in plane 1, whose axes are those of the world, so its coordinates are the
    // same after the call.
    EXPECT_VEC(p.actual, 1, 2, 3);
    EXPECT_TRUE(calls_of("matrix").empty());
}

// The Marposs calibrations: across a groove ("Calibrating the Z axis Outside") with a single or a
// double touch, and the single touch in Z ("Calibrating the Z axis"): parameters and results,
// the picked ridge and point in step, the touches against the builder's own moves and the NC
// output through the real controllers.
#include "marposs_fixture.h"

#include "probing/geometry/point.h"
#include "probing/geometry/ridge.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/marposs/cycles/calibration_groove.h"
#include "probing/extensions/marposs/cycles/calibration_point.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "tests/probing/cycle_output_fixture.h"

#include <gtest/gtest.h>

namespace marposs_calibration_test {

using namespace marposs_test;
namespace marposs = probing::third_party::marposs;
using marposs::cycles::calibration_groove;
using marposs::cycles::calibration_point;

// The suffix decides the layout. The groove is the vertical one, so it has orientation 1 and
// pocket_vertical_ help keys, and its NC moves carry the height in X. The point is horizontal and
// carries the height in Z.
const std::wstring groove_id = L"marposs_lathe_web_calibration_vertical";
const std::wstring point_id = L"marposs_lathe_point_calibration_horizontal";

// Both helpers hand back a null pointer when make finds no cycle, so the tests assert the result
// before they use it. Each call makes a new cycle, so settings changed in one loop pass do not
// reach the next.
class MarpossCalibration : public MarpossFixture {
protected:
    // On the ridge 20 wide along Y centred at (120, 30, -5), freshly picked (so measured
    // across X), with the clearance height 20 (C + r = 21) and the safety distance 2 (S + r = 3).
    std::shared_ptr<calibration_groove> on_groove(const std::wstring& control = L"fanuc_marposs")
    {
        auto c = make<calibration_groove>(groove_id, control);
        if (!c)
            return c;
        c->set_geometry(cycle_test::picked_ridge(true));
        // Loading the feature comes before the two heights are set, because a pick on the groove
        // puts the clearance height back to 0. In the other order the 20 would be lost and the
        // expected X21. would not appear.
        c->on_geometry_updated(true);
        set(c->roles.clearance_height, variant(20.0));
        set(c->roles.safety_distance, variant(2.0));
        return c;
    }

    // On the point (50, 10, -3) with the same heights.
    std::shared_ptr<calibration_point> on_point(const std::wstring& control = L"fanuc_marposs")
    {
        auto c = make<calibration_point>(point_id, control);
        if (!c)
            return c;
        auto p = std::make_shared<probing::geometry::point>();
        p->set_actual({50.0, 10.0, -3.0});
        c->set_geometry(p);
        // Copies the point into x_axis_1st, y_axis_1st and meas_height, here 50, 10 and -3. The
        // heights are not part of the point and are set by hand afterwards.
        c->on_geometry_updated(true);
        set(c->roles.clearance_height, variant(20.0));
        set(c->roles.safety_distance, variant(2.0));
        return c;
    }
};

// Builds both cycles without a pick on the four controllers, so the values compared here are the
// defaults. The rows differ in the program number of the titles, while lists, results and flags
// must be the same for the four.
TEST_F(MarpossCalibration, ParameterListsAndResults)
{
    // Joins one expected entry in the form that list_of gives. With the stem pocket_vertical_ and
    // the words width and width it yields
    // "width|pocket_vertical_width_image|pocket_vertical_width_text|me".
    const auto keyed = [](const std::wstring& stem, const wchar_t* key, const wchar_t* word,
                          const wchar_t* state = L"me") {
        return std::wstring(key) + L"|" + stem + word + L"_image|" + stem + word + L"_text|" + state;
    };
    // The stem is an argument because the horizontal groove at the end must give the same list
    // with other help keys. The last two entries ignore it: probing_strategy has no help keys and
    // measurement_area has one fixed text key.
    const auto groove_list = [&](const std::wstring& stem) {
        return std::vector<std::wstring>{keyed(stem, L"x_axis_1st", L"x1"),
                                         keyed(stem, L"y_axis_1st", L"y1"),
                                         keyed(stem, L"meas_axis_2d", L"meas_axis"),
                                         keyed(stem, L"width", L"width"),
                                         keyed(stem, L"meas_height", L"z1"),
                                         keyed(stem, L"safety_distance", L"safety"),
                                         keyed(stem, L"clearance_height", L"clearance"),
                                         L"probing_strategy|||me",
                                         L"measurement_area||marposs_lathe_measurement_area_text|o-"};
    };
    const std::wstring p = L"point_horizontal_";
    // The meas_height entry is written out because keyed cannot build it: its image uses the word
    // x1, its text the word z1, and the text key ends in _texte. The m- entry, meas_axis_3d, is
    // the parameter checked as not visible below.
    const std::vector<std::wstring> point_list = {
        keyed(p, L"x_axis_1st", L"x1"),
        keyed(p, L"y_axis_1st", L"y1"),
        keyed(p, L"meas_axis_3d", L"meas_axis", L"m-"),
        keyed(p, L"meas_direction", L"meas"),
        L"meas_height|point_horizontal_x1_image|point_horizontal_z1_texte|me",
        keyed(p, L"safety_distance", L"safety"),
        keyed(p, L"clearance_height", L"clearance")};

    // The two cycles choose their program separately, so one title cannot be derived from the
    // other: okuma has O9101 for the groove but O9202 for the point.
    const struct {
        int family;
        const wchar_t* control;
        const wchar_t* groove_title;
        const wchar_t* point_title;
    } rows[] = {{0, L"fanuc_marposs", L"Calibrating the Z axis Outside (O9101)", L"Calibrating the Z axis (O9101)"},
                {1, L"haas_marposs", L"Calibrating the Z axis Outside (O9202)", L"Calibrating the Z axis (O9202)"},
                {2, L"mazak_marposs", L"Calibrating the Z axis Outside (O9101)", L"Calibrating the Z axis (O9101)"},
                {3, L"okuma_marposs", L"Calibrating the Z axis Outside (O9101)", L"Calibrating the Z axis (O9202)"}};
    for (const auto& row : rows) {
        const std::string where = utility::to_utf8(row.control);
        const auto g = make<calibration_groove>(groove_id, row.control);
        ASSERT_TRUE(g) << where;
        EXPECT_EQ(list_of(*g), groove_list(L"pocket_vertical_")) << where;
        // The vectors are compared whole, so the order of the results counts as well as their ids.
        // Tests that reach a result by index, such as measurement_results[2], depend on this
        // order.
        EXPECT_EQ(result_ids(*g), (std::vector<int>{0, 22, 1, 23, 2, 24, 35, 37, 39, 40})) << where;
        EXPECT_EQ(g->roles.meas_axis_2d->value, variant(1)) << where;
        EXPECT_EQ(g->probing_strategy->value, variant(1)) << where;
        EXPECT_EQ(g->display_name(), row.groove_title) << where;
        // Orientation 1 is the vertical one; the horizontal groove below is made with
        // lathe_calibration(0).
        EXPECT_EQ(g->category.orientation, 1) << where;

        const auto c = make<calibration_point>(point_id, row.control);
        ASSERT_TRUE(c) << where;
        EXPECT_EQ(list_of(*c), point_list) << where;
        // The axis is preset to 3 and hidden from the user. The direction starts at -1, which
        // gives the touch vector (0, 0, -1), down onto the surface.
        EXPECT_FALSE(c->roles.meas_axis_3d->visible) << where;
        EXPECT_EQ(c->roles.meas_axis_3d->value, variant(3)) << where;
        EXPECT_EQ(c->roles.meas_direction->value, variant(-1)) << where;
        EXPECT_EQ(result_ids(*c), (std::vector<int>{0, 1, 2, 36, 34, 35, 37, 38, 39, 40})) << where;
        EXPECT_EQ(c->display_name(), row.point_title) << where;
        EXPECT_EQ(c->strategy().second, L"point_one_axis") << where;

        // The casts give both pointers one type, which the braced list needs to be looped over.
        // The pointers do not own the cycles; g and c keep them alive during the loop.
        for (const probing::probe_cycle* cycle : {static_cast<const probing::probe_cycle*>(g.get()),
                                                  static_cast<const probing::probe_cycle*>(c.get())}) {
            EXPECT_TRUE(cycle->offers_suppress_probe && cycle->uses_plane && cycle->output_after_coordinates &&
                        cycle->results_shown)
                << where;
            EXPECT_FALSE(cycle->tool_list_shown || cycle->validation_shown) << where;
            // Results start switched off, so a cycle writes no result lines until a test enables
            // one and gives it a variable.
            for (const auto& r : cycle->measurement_results)
                EXPECT_FALSE(r->enabled) << where;
        }
    }

    // The horizontal groove, which the catalogue leaves out, takes the horizontal help keys.
    calibration_groove horizontal(CycleCategory::lathe_calibration(0), 2);
    // This groove is constructed directly and gets no controller or extension. Its parameter list
    // can still be built, but its program number is -1.
    ASSERT_TRUE(horizontal.build_parameters(nullptr, nullptr, 2));
    EXPECT_EQ(list_of(horizontal), groove_list(L"pocket_horizontal_"));
    EXPECT_EQ(horizontal.program_number(), -1);
}

// Follows the values both ways: from the picked feature into the parameters, from edited
// parameters back into the feature, and finally through the shift of the output origin.
TEST_F(MarpossCalibration, PicksAndEditsKeepTheFeatureInStep)
{
    // The groove: centre, heights and width from the ridge; a fresh pick across X.
    auto g = make<calibration_groove>(groove_id);
    ASSERT_TRUE(g);
    set(g->roles.clearance_height, variant(5.0));
    // The clearance height was set to 5 just before, so the 0 expected below shows that a pick
    // resets it and does not merely leave a default.
    g->set_geometry(cycle_test::picked_ridge(false));
    g->on_geometry_updated(true);
    EXPECT_EQ(g->roles.x_axis_1st->value, variant(120.0));
    EXPECT_EQ(g->roles.y_axis_1st->value, variant(30.0));
    EXPECT_EQ(g->roles.meas_height->value, variant(-5.0));
    EXPECT_EQ(g->roles.clearance_height->value, variant(0.0));
    EXPECT_EQ(g->roles.width->value, variant(20.0));
    // The pick also sets the measuring axis, which was 1 after the build.
    EXPECT_EQ(g->roles.meas_axis_2d->value, variant(2));
    // This handle refers to the cycle's own ridge, so the edits made below show up through it
    // without asking for the geometry again.
    const auto ridge = probing::geometry::as_ridge(g->geometry());
    set(g->roles.width, variant(18.0));
    // Setting the role alone changes the parameter; this call carries the new width into the
    // ridge. The height edit below takes the other route, on_parameters_updated.
    g->on_parameter_input(17, L"width");
    EXPECT_DOUBLE_EQ(ridge->width(), 18.0);
    set(g->roles.meas_height, variant(-6.0));
    g->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->center.mid_z(), -6.0);
    EXPECT_FALSE(g->on_enabled_feature_to_feature(nullptr));

    // The point: x, y and the height from the point; never relative to another feature.
    auto c = on_point();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->roles.x_axis_1st->value, variant(50.0));
    EXPECT_EQ(c->roles.meas_height->value, variant(-3.0));
    set(c->roles.y_axis_1st, variant(12.0));
    c->on_parameter_input(1, L"y_axis_1st");
    EXPECT_DOUBLE_EQ(probing::geometry::as_point(c->geometry())->y(), 12.0);
    utility::vector_3d position;
    // The answer is false, yet the position is still filled in, with the edited y of 12 and not
    // the picked 10. The groove above is asked with a null pointer and also answers false.
    EXPECT_FALSE(c->on_enabled_feature_to_feature(&position));
    EXPECT_DOUBLE_EQ(position.x(), 50.0);
    EXPECT_DOUBLE_EQ(position.y(), 12.0);
    EXPECT_DOUBLE_EQ(position.z(), -3.0);

    // Both move with the output origin.
    c->tool_plane_offset = utility::vector_3d(1.0, 0.0, 2.0);
    g->tool_plane_offset = utility::vector_3d(1.0, 0.0, 2.0);
    // Preparing the output adds the offset to the parameters. For the point x is 50 + 1 = 51 and
    // the clearance height 20 + 2 = 22. For the groove x is 120 + 1 = 121 and the height -6 + 2 =
    // -4, starting from the edited -6 and not the picked -5.
    EXPECT_TRUE(c->on_prepare_output());
    EXPECT_TRUE(g->on_prepare_output());
    EXPECT_DOUBLE_EQ(c->roles.x_axis_1st->value.to_double(), 51.0);
    EXPECT_DOUBLE_EQ(c->roles.clearance_height->value.to_double(), 22.0);
    EXPECT_DOUBLE_EQ(g->roles.x_axis_1st->value.to_double(), 121.0);
    EXPECT_DOUBLE_EQ(g->roles.meas_height->value.to_double(), -4.0);
}

TEST_F(MarpossCalibration, GrooveTouchesBySingleOrDoubleTouch)
{
    auto flat = make<calibration_groove>(groove_id);
    toolpath none = builder();
    // A groove that has had no pick reports false and must leave the path as it was, with no
    // entities in its last section.
    EXPECT_FALSE(flat->on_generate_toolpath(none));
    EXPECT_TRUE(none.sections.back().entities.empty());

    // Covers both strategies on both measuring axes.
    const struct {
        int strategy;
        int axis;
    } rows[] = {{0, 1}, {1, 1}, {0, 2}, {1, 2}};
    for (const auto& row : rows) {
        auto g = on_groove();
        ASSERT_TRUE(g);
        set(g->probing_strategy, variant(row.strategy));
        set(g->roles.meas_axis_2d, variant(row.axis));
        toolpath path = builder();
        ASSERT_TRUE(g->on_generate_toolpath(path));
        SCOPED_TRACE("strategy " + std::to_string(row.strategy) + ", axis " + std::to_string(row.axis));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            // The same moves are made straight through the builder. Axis 2 turns them by 90
            // degrees and axis 1 leaves them at 0; 20 is the width, 3 is S + r and 21 is C + r.
            // Strategy 0 sets the last flag.
            return t.measure_ridge_groove({120, 30, -5}, row.axis == 2 ? 90.0 : 0.0, 20.0, 0.0, 3.0, 21.0, false,
                                          true, true, row.strategy == 0);
        }));
    }

    // A width of 0 draws nothing; the output still writes it.
    auto zero = on_groove();
    set(zero->roles.width, variant(0.0));
    toolpath path = builder();
    EXPECT_FALSE(zero->on_generate_toolpath(path));
    set(zero->probing_strategy, variant(0));
    // Index 2 is the macro call, after the two positioning moves. With w = 0 the Z word is 120 - 0
    // / 2 = 120 and the R word is 0 / 2 = 0.
    EXPECT_EQ(output_of(*zero)[2], "G65 P9101 Z120. R0.");
}

TEST_F(MarpossCalibration, GrooveOutputByStrategyAndFamily)
{
    // Vertical: X the clearance, Y, Z the centre's x; then X the height with Y and Z again; the
    // Z word x - w / 2 = 110; the safety distance is never written.
    auto g = on_groove();
    ASSERT_TRUE(g);
    // The two flags add the O9209 line at the start and the O9210 line at the end; without them
    // four lines remain. X21. is C + r = 20 + 1, X-5. the ridge height without the radius, and
    // D20. the width.
    EXPECT_EQ(output_of(*g, true, true),
              (lines{"N G65 P9209", "N G65 P9011 X21. Y30. Z120. F2000.", "N G65 P9011 X-5. Y30. Z120. F2000.",
                     "G65 P9101 Z110. S1. D20.", "N G65 P9011 X21. F2000.", "N G65 P9210"}));
    set(g->probing_strategy, variant(0));
    // Strategy 0 replaces S1. D20. by half the width, R10., and the switched on measurement area
    // adds M3. at the end of the call.
    switch_on(g->measurement_area, variant(3.0));
    EXPECT_EQ(output_of(*g), (lines{"N G65 P9011 X21. Y30. Z120. F2000.", "N G65 P9011 X-5. Y30. Z120. F2000.",
                                    "G65 P9101 Z110. R10. M3.", "N G65 P9011 X21. F2000."}));
    // The measuring axis turns only the touches; no results, shift or branch are written.
    set(g->roles.meas_axis_2d, variant(2));
    g->measurement_results[2]->enabled = true;
    g->measurement_results[2]->value = variant(L"#600");
    // Four lines is the same count as before the result was enabled, so neither the axis nor the
    // result added anything.
    EXPECT_EQ(output_of(*g).size(), 4u);
    EXPECT_TRUE(g->measurement_results[2]->output.empty());

    // These rows keep the default strategy 1. Haas has its own move and calibration programs,
    // mazak gives the fanuc text, and okuma writes CALL with named words: RENX, RENY, RENZ and
    // RENF for moves, PZ, PS and PD for the macro.
    const struct {
        const wchar_t* control;
        lines expected;
    } rows[] = {{L"haas_marposs",
                 {"N G65 P9211 X21. Y30. Z120. F2000.", "N G65 P9211 X-5. Y30. Z120. F2000.", "G65 P9202 Z110. S1. D20.",
                  "N G65 P9211 X21. F2000."}},
                {L"mazak_marposs",
                 {"N G65 P9011 X21. Y30. Z120. F2000.", "N G65 P9011 X-5. Y30. Z120. F2000.", "G65 P9101 Z110. S1. D20.",
                  "N G65 P9011 X21. F2000."}},
                {L"okuma_marposs",
                 {"N CALL O9011 RENX=21. RENY=30. RENZ=120. RENF=2000.",
                  "N CALL O9011 RENX=-5. RENY=30. RENZ=120. RENF=2000.", "CALL O9101 PZ=110. PS=1. PD=20.",
                  "N CALL O9011 RENX=21. RENF=2000."}}};
    for (const auto& row : rows) {
        auto c = on_groove(row.control);
        ASSERT_TRUE(c);
        EXPECT_EQ(output_of(*c), row.expected) << utility::to_utf8(row.control);
    }
}

TEST_F(MarpossCalibration, PointTouchesInZAndItsOutput)
{
    // The touch from above; a positive direction turns it upward.
    for (const int direction : {-1, 1}) {
        auto c = on_point();
        ASSERT_TRUE(c);
        set(c->roles.meas_direction, variant(direction));
        toolpath path = builder();
        ASSERT_TRUE(c->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            // The direction becomes the Z part of the touch vector, so -1 goes down and 1 goes up.
            // The point, the safety distance 3 and the clearance 21 stay the same.
            utility::vector_3d touch(0, 0, direction);
            return t.measure_point({50, 10, -3}, touch, 3.0, 21.0);
        }));
    }

    // z + S + r = 0 and the target z + r = -2, in either direction; nothing after the Z word.
    const struct {
        const wchar_t* control;
        lines expected;
    } rows[] = {
        {L"fanuc_marposs",
         {"N G65 P9209", "N G65 P9011 X50. Y10. Z21. F2000.", "N G65 P9011 Z0. F2000.", "G65 P9101 Z-2.",
          "N G65 P9011 Z21. F2000.", "N G65 P9210"}},
        {L"haas_marposs",
         {"N G65 P9209", "N G65 P9211 X50. Y10. Z21. F2000.", "N G65 P9211 Z0. F2000.", "G65 P9202 Z-2.",
          "N G65 P9211 Z21. F2000.", "N G65 P9210"}},
        {L"mazak_marposs",
         {"N G65 P9209", "N G65 P9011 X50. Y10. Z21. F2000.", "N G65 P9011 Z0. F2000.", "G65 P9101 Z-2.",
          "N G65 P9011 Z21. F2000.", "N G65 P9210"}},
        {L"okuma_marposs",
         {"N CALL O9209", "N CALL O9011 RENX=50. RENY=10. RENZ=21. RENF=2000.", "N CALL O9011 RENZ=0. RENF=2000.",
          "CALL O9202 PZ=-2.", "N CALL O9011 RENZ=21. RENF=2000.", "N CALL O9210"}},
    };
    for (const auto& row : rows) {
        auto c = on_point(row.control);
        ASSERT_TRUE(c);
        EXPECT_EQ(output_of(*c, true, true), row.expected) << utility::to_utf8(row.control);
        set(c->roles.meas_direction, variant(1));
        // The same cycle is written again with the direction reversed and must give the same
        // lines: the direction changes the drawn touch but not the NC text.
        EXPECT_EQ(output_of(*c, true, true), row.expected) << utility::to_utf8(row.control);
    }

    // A vertical one, which the catalogue does not make: the approach keeps Y as it is, the
    // height goes into X.
    const auto made = on_point();
    calibration_point vertical(CycleCategory::lathe_calibration(1));
    // A cycle constructed directly has no controller, extension or tool, so it takes them from one
    // that make has set up. The output below needs them for the program number and the radius.
    vertical.cnc_definition_ = made->cnc_definition_;
    vertical.extension_ = made->extension_;
    vertical.operation_tool = made->operation_tool;
    // Creates the parameters behind the roles, so it must run before the values are set below.
    ASSERT_TRUE(vertical.build_parameters(nullptr, nullptr, 2));
    EXPECT_TRUE(vertical.help_image.empty() && vertical.help_text.empty());
    EXPECT_EQ(vertical.roles.x_axis_1st->help_image, L"point_vertical_x1_image");
    // No point is picked here, so the values are set by hand. The first pair names its type so
    // that the rest of the list can be given in plain braces.
    for (const auto& [p, v] : {std::pair{vertical.roles.x_axis_1st, 50.0}, {vertical.roles.y_axis_1st, 10.0},
                               {vertical.roles.meas_height, -3.0}, {vertical.roles.safety_distance, 2.0},
                               {vertical.roles.clearance_height, 20.0}})
        set(p, variant(v));
    // X and Z change places: X21. is the clearance 20 + 1, Z50. the point's x, X0. the approach -3
    // + 2 + 1 and X-2. the target -3 + 1.
    EXPECT_EQ(output_of(vertical), (lines{"N G65 P9011 X21. Y10. Z50. F2000.", "N G65 P9011 X0. F2000.",
                                          "G65 P9101 X-2.", "N G65 P9011 X21. F2000."}));

    // The results read the Z variables.
    auto c = on_point();
    c->measurement_results[1]->enabled = true;
    c->measurement_results[1]->value = variant(L"#600");
    const lines out = output_of(*c);
    const auto ctx = at(0, -1, 0);
    // The assignment comes last, after the retract. Its right side is built with
    // z_actual_variable, so the check is that the point reads the Z result, whatever variable that
    // is. Unlike the groove, the point does write its enabled results.
    EXPECT_EQ(out.back(), "N #600 = " + utility::to_utf8(marposs::z_actual_variable(ctx)) +
                              " (ACTUAL: MEASURED COORDINATE)");
}

}  // namespace marposs_calibration_test

// The Marposs web ("Width Outside") and pocket ("Width Inside"): parameters by category and
// family, the picked ridge and the parameters in step, toolpaths against the builder's own
// moves, the output plane, and the NC output through the real controllers.
#include "marposs_fixture.h"

#include "probing/lathe/parameters.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/marposs/cycles/pocket.h"
#include "probing/extensions/marposs/cycles/web.h"
#include "probing/extensions/marposs/ridge_hooks.h"
#include "tests/probing/cycle_output_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marposs_width_test {

using namespace marposs_test;
namespace marposs = probing::third_party::marposs;
using marposs::cycles::pocket;
using marposs::cycles::web;
// A ridge 20 wide centred at (120, 30, -5), along Y or along X.
using cycle_test::picked_ridge;

// The category stands between the shape and the orientation: a vertical web for datum setting is
// marposs_lathe_web_datum_vertical.
std::wstring id_of(bool outside, const wchar_t* category, bool vertical)
{
    return std::wstring(L"marposs_lathe_") + (outside ? L"web_" : L"pocket_") + category +
           (vertical ? L"_vertical" : L"_horizontal");
}

// Serves both cycle classes through one template, which works because each keeps its ridge
// parameters under roles.ridge.
class MarpossWidth : public MarpossFixture {
protected:
    // On the picked ridge along Y with the safety distance 3 and the clearance height 10.
    template <class Cycle>
    std::shared_ptr<Cycle> on_ridge(const std::wstring& id, const std::wstring& control = L"fanuc_marposs")
    {
        auto c = make<Cycle>(id, control);
        if (!c)
            return c;
        // The pick has to come first. It moves the clearance height together with the measuring
        // height, so a clearance of 10 set before it would be shifted by the ridge's height of -5.
        c->set_geometry(picked_ridge(true));
        c->on_geometry_updated(true);
        set(c->roles.ridge.safety_distance, variant(3.0));
        set(c->roles.ridge.clearance_height, variant(10.0));
        return c;
    }
};

TEST_F(MarpossWidth, ParameterListsOfTheWebAndThePocket)
{
    // The first part of the expected list. The safety distance's state is passed in because it is
    // the one entry here whose state differs between web and pocket.
    const auto geometry = [](const std::wstring& stem, bool outside, const wchar_t* safety_state) {
        const auto p = [&](const wchar_t* key, const wchar_t* word, const wchar_t* state = L"me") {
            return std::wstring(key) + L"|" + stem + word + L"_image|" + stem + word + L"_text|" + state;
        };
        std::vector<std::wstring> keys = {p(L"x_axis_1st", L"x1"), p(L"y_axis_1st", L"y1")};
        // The two shapes list the same parameters in a different order: the web has the width
        // before the measuring axis, the pocket after it. The comparison is by position, so both
        // orders are spelled out.
        if (outside) {
            keys.push_back(p(L"width", L"width"));
            keys.push_back(p(L"meas_axis_2d", L"meas_axis"));
        } else {
            keys.push_back(p(L"meas_axis_2d", L"meas_axis"));
            keys.push_back(p(L"width", L"width"));
        }
        keys.push_back(p(L"meas_height", L"z1"));
        keys.push_back(p(L"safety_distance", L"safety", safety_state));
        keys.push_back(p(L"clearance_height", L"clearance"));
        keys.push_back(L"print_data|print_data_generic_image|print_data_generic_text|me");
        return keys;
    };
    // Builds the tolerance part that ends each list. Datum cycles have the same optional entries
    // as inspection cycles but with another state, and the re-machining tolerance is added for
    // inspection alone.
    const auto tolerances = [](bool additional, bool inspection, bool haas) {
        const std::wstring flag = additional ? L"o-a" : L"o-";
        std::vector<std::wstring> keys = {
            L"tool_adjust_offset_number|tool_offset_number_to_be_updated_generic_image|"
            L"tool_offset_number_to_be_updated_generic_text|" + flag,
            L"dimension_tolerance|width_dimension_tolerance_generic_image|width_dimension_tolerance_generic_text|" +
                flag};
        if (inspection)
            keys.push_back(L"tool_tolerance_zone_value|remaching_tolerance_value_generic_image|"
                           L"remaching_tolerance_value_generic_text|me");
        // Haas cycles end after the entries above; the other families get five more, from the
        // experience value to the null band.
        if (!haas)
            for (const wchar_t* row : {L"experience_value|experience_generic_image|experience_generic_text|",
                                       L"tool_adjustment_feedback|tool_adjustment_feedback_percent_generic_image|"
                                       L"tool_adjustment_feedback_percent_generic_text|",
                                       L"true_position_tolerance|true_position_tolerance_generic_image|"
                                       L"true_position_tolerance_generic_text|",
                                       L"upper_tolerance_limit|upper_tolerance_limit_generic_image|"
                                       L"upper_tolerance_limit_generic_text|",
                                       L"null_band|tool_adjustment_tolerance_zone_generic_image|"
                                       L"tool_adjustment_tolerance_zone_generic_text|"})
                keys.push_back(row + flag);
        return keys;
    };
    const std::vector<std::wstring> datum_keys = {
        L"work_offset|workoffset_generic_image|workoffset_generic_text|me",
        L"datum_setpoint|datum_setpoint_generic_image|datum_setpoint_generic_text|o-"};

    // Eight cycles for each family: web and pocket, in both orientations, for datum setting and
    // inspection.
    for (const family_row& family : families())
        for (const bool outside : {true, false})
            for (const bool vertical : {true, false})
                for (const bool inspection : {false, true}) {
                    const std::wstring id = id_of(outside, inspection ? L"inspection" : L"datum", vertical);
                    const std::wstring stem =
                        std::wstring(outside ? L"web_" : L"pocket_") + (vertical ? L"vertical_" : L"horizontal_");
                    // The pocket's safety distance is optional where the web's is not. That
                    // difference returns in the toolpaths and in the output, where the pocket has
                    // a separate form for it being off.
                    std::vector<std::wstring> expected = geometry(stem, outside, outside ? L"me" : L"o-");
                    // The two datum entries belong between the geometry and the tolerances, so
                    // they are inserted before the tail is appended.
                    if (!inspection)
                        expected.insert(expected.end(), datum_keys.begin(), datum_keys.end());
                    const auto tail = tolerances(!inspection, inspection, family.family == 1);
                    expected.insert(expected.end(), tail.begin(), tail.end());

                    // Both arms are converted to the base pointer because web and pocket pointers
                    // have no common type of their own for the conditional.
                    std::shared_ptr<probing::probe_cycle> c =
                        outside ? std::shared_ptr<probing::probe_cycle>(make<web>(id, family.control))
                                : std::shared_ptr<probing::probe_cycle>(make<pocket>(id, family.control));
                    ASSERT_TRUE(c);
                    const std::string where = utility::to_utf8(id + L" on " + family.control);
                    EXPECT_EQ(list_of(*c), expected) << where;
                    std::vector<int> result_ids;
                    for (const auto& r : c->measurement_results) {
                        result_ids.push_back(r->result_id);
                        EXPECT_FALSE(r->enabled) << where;
                    }
                    // The first six ids come in pairs, coordinate then width, for nominal, actual
                    // and deviation; the four single results follow. The result lines in the
                    // output appear in this same order.
                    EXPECT_EQ(result_ids, (std::vector<int>{0, 22, 1, 23, 2, 24, 35, 37, 39, 40})) << where;
                    EXPECT_TRUE(c->offers_suppress_probe && c->uses_plane && c->output_after_coordinates &&
                                c->results_shown)
                        << where;
                    EXPECT_EQ(c->tool_list_shown, inspection) << where;
                    EXPECT_EQ(c->validation_shown, inspection) << where;
                    // Web and pocket share one strategy, so the strategy can't be used to tell
                    // them apart; the picture number can.
                    EXPECT_EQ(c->strategy().second, L"ridge_od") << where;
                    EXPECT_EQ(c->picture_id(), outside ? 2025 : 2024) << where;
                }
}

TEST_F(MarpossWidth, HelpKeysAndProgramsByOrientationAndFamily)
{
    // The vertical cycles take generic_lathe keys and the horizontal ones display keys of their
    // own. The image and text keys differ only in their ending.
    const struct {
        bool outside;
        bool vertical;
        const wchar_t* image;
    } rows[] = {{true, true, L"generic_lathe_groove_vertical"},
                {true, false, L"web_horizontal_display"},
                {false, true, L"generic_lathe_rib_vertical"},
                {false, false, L"pocket_horizontal_display"}};
    for (const auto& r : rows) {
        const auto c = make<web>(id_of(true, L"datum", r.vertical));
        const auto p = make<pocket>(id_of(false, L"datum", r.vertical));
        // The reference binds to the chosen object without copying it. The cast on one arm gives
        // the conditional a common type, and both cycles live to the end of the pass, so the
        // reference stays valid.
        const probing::probe_cycle& cycle = r.outside ? static_cast<const probing::probe_cycle&>(*c) : *p;
        EXPECT_EQ(cycle.help_image, std::wstring(r.image) + L"_image");
        EXPECT_EQ(cycle.help_text, std::wstring(r.image) + L"_text");
    }
    // The number depends on the family and the orientation, not on the shape: web and pocket call
    // the same program, and the side to measure from is told by other words on the line, such as
    // the sign of R.
    const struct {
        const wchar_t* control;
        int vertical, horizontal;
    } programs[] = {{L"fanuc_marposs", 9612, 9812},
                    {L"haas_marposs", 9410, 9510},
                    {L"mazak_marposs", 9612, 9812},
                    {L"okuma_marposs", 9612, 9812}};
    for (const auto& p : programs) {
        EXPECT_EQ(make<web>(id_of(true, L"inspection", true), p.control)->program_number(), p.vertical);
        EXPECT_EQ(make<pocket>(id_of(false, L"inspection", false), p.control)->program_number(), p.horizontal);
    }
    EXPECT_EQ(make<web>(id_of(true, L"datum", false))->display_name(), L"Width Outside (O9812)");
}

// Follows the coupling in both directions: a pick fills the parameters, and an edited parameter
// moves the ridge. Web and pocket run the same steps, one as a vertical datum cycle and the other
// as a horizontal inspection cycle.
TEST_F(MarpossWidth, PickFillsTheParametersAndEditsMoveTheRidge)
{
    for (const bool outside : {true, false}) {
        std::shared_ptr<probing::probe_cycle> c;
        marposs::width_roles* roles = nullptr;
        if (outside) {
            auto w = make<web>(id_of(true, L"datum", true));
            roles = &w->roles;
            // The base pointer takes shared ownership before w goes out of scope; without it the
            // raw roles pointer would dangle after this block.
            c = w;
        } else {
            auto p = make<pocket>(id_of(false, L"inspection", false));
            roles = &p->roles;
            c = p;
        }
        ASSERT_TRUE(c);
        const marposs::ridge_roles& r = roles->ridge;
        set(r.meas_height, variant(5.0));
        set(r.clearance_height, variant(12.0));
        c->set_geometry(picked_ridge(true));
        c->on_geometry_updated(true);
        EXPECT_EQ(r.x_axis_1st->value, variant(120.0));
        EXPECT_EQ(r.y_axis_1st->value, variant(30.0));
        EXPECT_EQ(r.meas_height->value, variant(-5.0));
        // The distance between the two heights is kept, not the clearance itself. It was 12 - 5 =
        // 7, and on the new measuring height of -5 that gives -5 + 7 = 2.
        EXPECT_EQ(r.clearance_height->value, variant(2.0));
        EXPECT_EQ(r.width->value, variant(20.0));
        // The measuring axis runs across the ridge: one lying along Y is measured in X, which is
        // 1, and one along X in Y, which is 2.
        EXPECT_EQ(r.meas_axis_2d->value, variant(1));
        // Re-applying the stored geometry keeps the user's axis; a new pick along X measures Y.
        set(r.meas_axis_2d, variant(2));
        // The flag tells a new pick from geometry that is merely applied again. With false the
        // axis isn't derived from the ridge, so the 2 chosen by hand survives.
        c->on_geometry_updated(false);
        EXPECT_EQ(r.meas_axis_2d->value, variant(2));
        set(r.meas_axis_2d, variant(1));
        c->set_geometry(picked_ridge(false));
        c->on_geometry_updated(true);
        EXPECT_EQ(r.meas_axis_2d->value, variant(2));

        // The ridge is exchanged without reporting a pick, so the parameters keep their values and
        // the edits below start from a ridge of the original size.
        c->set_geometry(picked_ridge(true));
        const auto ridge = probing::geometry::as_ridge(c->geometry());
        set(r.width, variant(24.0));
        c->on_parameter_input(17, L"width");
        // The ridge keeps its picked width and stores the edit as a difference: 24 - 20 = 4. The
        // full width is the sum of both, which width() returns further down.
        EXPECT_DOUBLE_EQ(ridge->width_relative, 4.0);
        EXPECT_DOUBLE_EQ(ridge->center.mid_x(), 120.0);
        set(r.meas_height, variant(-8.0));
        c->on_parameter_input(2, L"meas_height");
        EXPECT_DOUBLE_EQ(ridge->center.mid_z(), -8.0);
        // Moving the height must not disturb the earlier width edit; the difference is still 4.
        EXPECT_DOUBLE_EQ(ridge->width_relative, 4.0);
        set(r.x_axis_1st, variant(13.0));
        // X is already 13 in the parameter, but the input is reported for the safety distance,
        // which has no counterpart on the ridge, so the centre stays at 120 until X itself is
        // reported.
        c->on_parameter_input(9, L"safety_distance");
        EXPECT_DOUBLE_EQ(ridge->center.mid_x(), 120.0);
        c->on_parameter_input(0, L"x_axis_1st");
        EXPECT_DOUBLE_EQ(ridge->center.mid_x(), 13.0);
        set(r.y_axis_1st, variant(25.0));
        set(r.meas_height, variant(-2.0));
        set(r.width, variant(22.0));
        // Takes over position, height and width in one call. The new width of 22 replaces the
        // earlier edit and isn't added to it.
        c->on_parameters_updated();
        EXPECT_DOUBLE_EQ(ridge->center.mid_y(), 25.0);
        EXPECT_DOUBLE_EQ(ridge->center.mid_z(), -2.0);
        EXPECT_DOUBLE_EQ(ridge->width(), 22.0);

        // Without a ridge nothing moves.
        c->set_geometry(nullptr);
        set(r.x_axis_1st, variant(1.0));
        // With null geometry the three entry points must return without touching anything. The 1
        // put into X beforehand would be overwritten if old ridge data were still used.
        c->on_geometry_updated(true);
        c->on_parameters_updated();
        c->on_parameter_input(0, L"x_axis_1st");
        EXPECT_EQ(r.x_axis_1st->value, variant(1.0));
    }
}

TEST_F(MarpossWidth, ToolSelectedInTheListSetsTheToolOffset)
{
    for (const bool outside : {true, false}) {
        std::shared_ptr<probing::probe_cycle> c;
        // The parameter is held by shared pointer because w and p end with their blocks, while the
        // check comes after them.
        probing::cycle::parameter_ptr offset;
        if (outside) {
            auto w = make<web>(id_of(true, L"inspection", false));
            offset = w->roles.tool_adjust_offset_number;
            c = w;
        } else {
            auto p = make<pocket>(id_of(false, L"datum", true));
            offset = p->roles.tool_adjust_offset_number;
            c = p;
        }
        // The tool data is filled in before the selection is reported, as the handler reads it
        // from the cycle. The value stored is the diameter offset number 12; the list index 0
        // plays no part in it.
        c->tool_list_tool.diameter_offset_number = 12;
        c->on_tool_list_tool_selected(0);
        EXPECT_EQ(offset->value, variant(12)) << outside;
    }
}

TEST_F(MarpossWidth, ToolpathsAgainstTheBuildersMoves)
{
    // With the defaults the clearance height is not above the measuring height, also after a pick.
    auto fresh = make<web>(id_of(true, L"datum", true));
    toolpath none = builder();
    EXPECT_FALSE(fresh->on_generate_toolpath(none));
    fresh->set_geometry(picked_ridge(true));
    fresh->on_geometry_updated(true);
    // The pick lowers both heights by the same amount, so the clearance is still not above the
    // measuring height and the path is refused again.
    EXPECT_FALSE(fresh->on_generate_toolpath(none));
    // Both refused calls were given the same builder, so this one check covers both: neither may
    // leave a partial path.
    EXPECT_TRUE(none.sections.back().entities.empty());

    // r = 1: the web approaches from S + r = 4 outside, retracting to C + r = 11 between the
    // touches; the pocket from inside, 1.5 r and staying down with the safety distance off.
    const struct {
        bool outside;
        bool safety_on;
        int axis;
        double angle, approach;
        bool stay_down;
    } rows[] = {{true, true, 1, 0.0, 4.0, false},
                {true, true, 2, 90.0, 4.0, false},
                {false, false, 1, 0.0, 1.5, true},
                {false, true, 2, 90.0, 4.0, false}};
    for (const auto& row : rows) {
        toolpath path = builder();
        if (row.outside) {
            auto w = on_ridge<web>(id_of(true, L"inspection", false));
            set(w->roles.ridge.meas_axis_2d, variant(row.axis));
            ASSERT_TRUE(w->on_generate_toolpath(path));
        } else {
            auto p = on_ridge<pocket>(id_of(false, L"inspection", false));
            set(p->roles.ridge.meas_axis_2d, variant(row.axis));
            // Only the switch changes; the value 3 stays in the parameter. An approach of 1.5 with
            // the switch off therefore proves that the stored value is ignored.
            p->roles.ridge.safety_distance->enabled = row.safety_on;
            ASSERT_TRUE(p->on_generate_toolpath(path));
        }
        // The expected path is a direct call of the builder with width 20 and retract height 10 +
        // 1 = 11, so a difference points to the arguments the cycle works out.
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            return t.measure_ridge({120, 30, -5}, row.angle, 20.0, 0.0, row.approach, 11.0, row.stay_down, row.outside,
                                   true);
        }));
    }
}

TEST_F(MarpossWidth, TheFrameShiftsAndTurnsBothOrRefusesThem)
{
    auto w = on_ridge<web>(id_of(true, L"datum", false));
    auto p = on_ridge<pocket>(id_of(false, L"datum", false));
    // The casts give the list a single element type. The pointers don't own anything; w and p keep
    // the cycles alive for the checks below.
    for (probing::probe_cycle* c : {static_cast<probing::probe_cycle*>(w.get()), static_cast<probing::probe_cycle*>(p.get())}) {
        // The offset is applied before the turn: 120 + 1 = 121 and 30 + 2 = 32. Turning first
        // would give (-29, 122) instead of (-32, 121).
        c->tool_plane_offset = utility::vector_3d(1.0, 2.0, 3.0);
        c->tool_plane_rotation = 90.0;
        EXPECT_TRUE(c->on_prepare_output());
    }
    // (121, 32) turned a quarter counter-clockwise.
    EXPECT_DOUBLE_EQ(w->roles.ridge.x_axis_1st->value.to_double(), -32.0);
    EXPECT_DOUBLE_EQ(w->roles.ridge.y_axis_1st->value.to_double(), 121.0);
    // Heights are shifted by the Z offset and aren't affected by the turn: -5 + 3 = -2 and 10 + 3
    // = 13.
    EXPECT_DOUBLE_EQ(w->roles.ridge.meas_height->value.to_double(), -2.0);
    EXPECT_DOUBLE_EQ(w->roles.ridge.clearance_height->value.to_double(), 13.0);
    // The pocket's turned coordinates are allowed a small rounding remainder, while the web's are
    // compared almost to the last digit.
    EXPECT_NEAR(p->roles.ridge.x_axis_1st->value.to_double(), -32.0, 1e-9);
    EXPECT_NEAR(p->roles.ridge.y_axis_1st->value.to_double(), 121.0, 1e-9);
    EXPECT_DOUBLE_EQ(p->roles.ridge.meas_height->value.to_double(), -2.0);
    EXPECT_DOUBLE_EQ(p->roles.ridge.clearance_height->value.to_double(), 13.0);
    EXPECT_TRUE(win32::message_boxes().empty());

    // 45 degrees take either width off the machine's axes: refused by name, without a box.
    auto skew = on_ridge<web>(id_of(true, L"inspection", true));
    auto skew_pocket = on_ridge<pocket>(id_of(false, L"inspection", true));
    // Both ridges are measured along X, and a turn of 45 degrees would put that width between X
    // and Y, where the single axis word of the measuring line can't express it.
    skew->tool_plane_rotation = 45.0;
    skew_pocket->tool_plane_rotation = 45.0;
    EXPECT_FALSE(skew->on_prepare_output());
    EXPECT_FALSE(skew_pocket->on_prepare_output());
    EXPECT_TRUE(win32::message_boxes().empty());
    // The reason is left as text in the cycle, with the angle and the axis filled in, so the
    // caller can show it; the cycle itself opens no message box.
    EXPECT_EQ(skew->frame_refusal, L"the plane's turn of 45 degrees takes its width along X off the machine's axes");
    // A refusal must come before any value is changed. A half-moved X would otherwise be shifted
    // again on the next attempt.
    EXPECT_DOUBLE_EQ(skew_pocket->roles.ridge.x_axis_1st->value.to_double(), 120.0);
}

TEST_F(MarpossWidth, WebOutputOnFanucWithTheWorkOffsetShift)
{
    auto w = on_ridge<web>(id_of(true, L"datum", true));
    ASSERT_TRUE(w);
    // Vertical: the approach passes X = C + r, Y = -y, Z = x; the width goes into Z, the
    // measuring height into X, R = S + r.
    EXPECT_EQ(output_of(*w, true, true),
              (lines{"N G65 P9209", "N G65 P9011 X11. Y-30. Z120. F2000.", "G65 P9612 Z20. X-5. R4. W1.",
                     "N G65 P9011 X11. F2000.", "N G65 P9210"}));
    // The W word records the offset.
    const auto recorded = records();
    // Both iterators have to come from one stored vector, so the records are kept in a variable
    // and not fetched twice.
    const auto w_word = std::find(recorded.begin(), recorded.end(), str("W1."));
    // Stops here if the word is missing, because stepping past the end iterator below would be
    // undefined.
    ASSERT_NE(w_word, recorded.end());
    // The two records straight after the word are the ones that describe the offset, here number
    // 1.
    EXPECT_EQ(std::vector<std::string>(w_word + 1, w_word + 3), offset_records("1.", "1"));

    // A setpoint of 0 switched on writes no shift; 1.5 shifts the measured axis.
    switch_on(w->roles.datum_setpoint, variant(0.0));
    // A web without a shift has three lines: approach, measuring call and retract. There is no
    // descent of its own, because the measuring height and R are passed to the program.
    EXPECT_EQ(output_of(*w).size(), 3u);
    set(w->roles.datum_setpoint, variant(1.5));
    // The width word is turned to Z on a vertical cycle, but the shift names the measured axis X.
    // The two use different axes on purpose of the turned output, so they must not be derived from
    // each other.
    EXPECT_EQ(output_of(*w), (lines{"N G65 P9011 X11. Y-30. Z120. F2000.", "G65 P9612 Z20. X-5. R4. W1.",
                                    "N G65 P9011 X11. F2000.", "N G91 G10 L2 P1 X1.5", "N G90"}));
    set(w->roles.ridge.meas_axis_2d, variant(2));
    set(w->roles.work_offset, variant(8));
    // Measuring along Y changes two words, Y20. for the width and Y1.5 for the shift; the approach
    // is unchanged. Offset 8 is the second additional one, 8 - 6 = 2, giving W102 and L20 P2.
    EXPECT_EQ(output_of(*w), (lines{"N G65 P9011 X11. Y-30. Z120. F2000.", "G65 P9612 Y20. X-5. R4. W102.",
                                    "N G65 P9011 X11. F2000.", "N G91 G10 L20 P2 Y1.5", "N G90"}));
}

TEST_F(MarpossWidth, WebOutputOnOkumaMazakAndHaas)
{
    auto w = on_ridge<web>(id_of(true, L"datum", false), L"okuma_marposs");
    ASSERT_TRUE(w);
    // Switched on to show that it has no effect here: the Okuma lines end with the retract and
    // contain no shift.
    switch_on(w->roles.datum_setpoint, variant(1.5));
    switch_on(w->roles.dimension_tolerance, variant(0.05));
    set(w->roles.print_data, variant(1));
    // Horizontal: X = x, Y = y, Z = C + r; width in X, height in Z; okuma has no shift.
    EXPECT_EQ(output_of(*w), (lines{"N CALL O9011 RENX=120. RENY=30. RENZ=11. RENF=2000.",
                                    "CALL O9812 PX=20. PZ=-5. PU=0.05 PR=4. PW=1 PQ=1.",
                                    "N CALL O9011 RENZ=11. RENF=2000."}));

    auto m = on_ridge<web>(id_of(true, L"datum", false), L"mazak_marposs");
    ASSERT_TRUE(m);
    switch_on(m->roles.datum_setpoint, variant(-2.0));
    set(m->roles.work_offset, variant(2));
    // On a horizontal cycle the width word and the shift name the same axis, X. Offset 2 is a
    // standard one and gives W2. with L2 P2; the negative setpoint goes out with its sign.
    EXPECT_EQ(output_of(*m), (lines{"N G65 P9011 X120. Y30. Z11. F2000.", "G65 P9812 X20. Z-5. R4. W2.",
                                    "N G65 P9011 Z11. F2000.", "N G91 G10 L2 P2 X-2.", "N G90"}));

    // Haas: its own protected move and width program, W154.01 for the offset 7.
    auto h = on_ridge<web>(id_of(true, L"datum", true), L"haas_marposs");
    ASSERT_TRUE(h);
    switch_on(h->roles.datum_setpoint, variant(1.0));
    set(h->roles.work_offset, variant(7));
    // Offset 7 is the first additional one, 7 - 6 = 1. Haas writes it as W154.01 in the measuring
    // call, while the G10 line uses the same L20 P1 form as the other G-code controls.
    EXPECT_EQ(output_of(*h), (lines{"N G65 P9211 X11. Y-30. Z120. F2000.", "G65 P9410 Z20. X-5. R4. W154.01",
                                    "N G65 P9211 X11. F2000.", "N G91 G10 L20 P1 X1.", "N G90"}));
}

TEST_F(MarpossWidth, PocketOutputWithTheSafetyDistanceOffAndOn)
{
    auto p = on_ridge<pocket>(id_of(false, L"inspection", false), L"haas_marposs");
    ASSERT_TRUE(p);
    // These words are written only once their parameter is switched on. Print data needs no
    // switch; its value alone brings the Q word.
    switch_on(p->roles.dimension_tolerance, variant(0.05));
    switch_on(p->roles.tool_adjust_offset_number, variant(5));
    set(p->roles.print_data, variant(2));
    // Off: down to the measuring height first; the line carries neither the height nor R.
    EXPECT_EQ(output_of(*p), (lines{"N G65 P9211 X120. Y30. Z11. F2000.", "N G65 P9211 Z-5. F2000.",
                                    "G65 P9510 X20. U0.05 T5. Q2.", "N G65 P9211 Z11. F2000."}));

    auto m = on_ridge<pocket>(id_of(false, L"inspection", true), L"mazak_marposs");
    ASSERT_TRUE(m);
    // The earlier setting of 3 gave the value but left the pocket's safety distance off, so it has
    // to be enabled here to get the other form of the output.
    m->roles.ridge.safety_distance->enabled = true;
    switch_on(m->roles.experience_value, variant(3));
    // The percentage is divided by 100 for the program: 50 becomes F0.5. The experience value
    // above it is written as it is, E3.
    switch_on(m->roles.tool_adjustment_feedback, variant(50));
    switch_on(m->roles.dimension_tolerance, variant(0.05));
    switch_on(m->roles.true_position_tolerance, variant(0.2));
    switch_on(m->roles.upper_tolerance_limit, variant(0.1));
    switch_on(m->roles.null_band, variant(0.02));
    // On: R = -(S + r); both tolerances give a U word; the feedback percentage is a fraction.
    EXPECT_EQ(output_of(*m), (lines{"N G65 P9011 X11. Y-30. Z120. F2000.",
                                    "G65 P9612 Z20. X-5. E3. F0.5 U0.05 M0.2 R-4. U0.1 V0.02",
                                    "N G65 P9011 X11. F2000."}));
}

TEST_F(MarpossWidth, ToleranceBranchThroughEachController)
{
    struct row {
        const wchar_t* control;
        const wchar_t* version;
        const wchar_t* variable;
        const char* result;
    };
    // Two different values per control: the branch tests the width deviation, #143, and the result
    // line copies the actual width, #138. The Haas NGC numbers are the same ones raised by 10000,
    // which is why the version matters.
    const row rows[] = {{L"fanuc_marposs", L"", L"#143", "#138"},
                        {L"haas_marposs", L"NGC", L"#10193", "#10188"},
                        {L"haas_marposs", L"", L"#193", "#188"},
                        {L"mazak_marposs", L"", L"#143", "#138"},
                        {L"okuma_marposs", L"", L"VS83", "VS78"}};
    for (const row& r : rows) {
        // Set before the cycle is made and again for each row. The last row leaves it empty, so
        // the datum cycle after the loop runs without a version.
        settings().post.control_version = r.version;
        auto w = on_ridge<web>(id_of(true, L"inspection", false), r.control);
        ASSERT_TRUE(w);
        set(w->roles.tool_tolerance_zone_value, variant(0.05));
        const auto width = w->find_measurement_result(L"width_actual");
        width->enabled = true;
        width->value = variant(L"#600");
        const lines plain = output_of(*w);
        // Three lines of the cycle and one for the enabled width result. The fixed count makes the
        // index 3 below, and the split after three lines, dependable.
        ASSERT_EQ(plain.size(), 4u) << utility::to_utf8(r.control);
        EXPECT_EQ(plain[3], std::string("N #600 = ") + r.result + " (ACTUAL: WIDTH)");

        // Validation switched on with an action: the controller's branch on the size error.
        w->validation.entries[0].action = 1;
        w->validation.active = true;
        // The tolerance of 0.05 is applied to both sides of the nominal: the upper condition GT
        // 0.05 comes first, then LT -0.05.
        const lines branch = branch_of(*w, std::wstring(L"[") + r.variable + L" GT 0.05]",
                                       std::wstring(L"[") + r.variable + L" LT -0.05]");
        ASSERT_FALSE(branch.empty());
        // The branch goes between the retract and the result lines, so it is inserted after the
        // third line and the result line is put back behind it.
        lines expected(plain.begin(), plain.begin() + 3);
        expected.insert(expected.end(), branch.begin(), branch.end());
        expected.push_back(plain[3]);
        EXPECT_EQ(output_of(*w), expected) << utility::to_utf8(r.control);

        // Not active, or every condition Continue: no branch.
        w->validation.active = false;
        EXPECT_EQ(output_of(*w), plain);
        w->validation.active = true;
        // The other way to have no branch: validation stays active, but its first action is back
        // at 0. Either switch alone must be enough to suppress the lines.
        w->validation.entries[0].action = 0;
        EXPECT_EQ(output_of(*w), plain);
    }
    // A datum cycle has no re-machining tolerance and writes no branch.
    auto datum = on_ridge<web>(id_of(true, L"datum", false));
    datum->validation.entries[0].action = 1;
    EXPECT_EQ(output_of(*datum).size(), 3u);
}

TEST_F(MarpossWidth, ResultsFollowTheMeasuringAxis)
{
    auto p = on_ridge<pocket>(id_of(false, L"datum", true));
    for (const auto& r : p->measurement_results)
        r->enabled = true;
    p->roles.work_offset->set_value(variant(0));
    const lines one = output_of(*p);
    // The last ten lines are the ten results in list order. The nominal value isn't stored by
    // itself but calculated as actual minus deviation, hence [#137-#142]. Results without a target
    // variable are written with -1.
    EXPECT_EQ(std::vector<std::string>(one.end() - 10, one.end()),
              (lines{"N -1 = [#137-#142] (NOMINAL: MEASURED COORDINATE)", "N -1 = [#138-#143] (NOMINAL: WIDTH)",
                     "N -1 = #137 (ACTUAL: MEASURED COORDINATE)", "N -1 = #138 (ACTUAL: WIDTH)",
                     "N -1 = #142 (DEVIATION: MEASURED COORDINATE)", "N -1 = #143 (DEVIATION: WIDTH)",
                     "N -1 = #145 (TRUE POSITION ERROR)", "N -1 = #146 (METAL CONDITION)",
                     "N -1 = #148 (OUT OF TOLERANCE FLAG)", "N -1 = #149 (PROBE ERROR FLAG)"}));
    set(p->roles.ridge.meas_axis_2d, variant(2));
    // Run for its effect on the results: their source variables are read below, and they have to
    // reflect the axis that was just changed.
    output_of(*p);
    // Measuring along Y moves the coordinate from #137 and #142 to #136 and #141, so both parts of
    // the nominal expression have to change together.
    EXPECT_EQ(p->measurement_results[0]->output, L"[#136-#141]");
    EXPECT_EQ(p->measurement_results[2]->output, L"#136");
}

// The hooks work on any cycle's parameters in these roles.
TEST_F(MarpossWidth, SharedHooksServeAnotherClassesParameters)
{
    // A minimal cycle that builds no parameters of its own. Whatever the hooks read or write must
    // therefore come through the roles passed to them.
    class other : public probing::probe_cycle {
    public:
        bool build_parameters(const probing::cnc_definition_ptr&, const probing::extension_ptr&, int) override
        {
            return true;
        }
    } cycle;
    // Gives the radius r = 1, from which the toolpath at the end gets its approach of 1.5 and its
    // retract height.
    cycle.operation_tool.diameter = 2.0;
    namespace lathe = probing::lathe;
    // The roles are filled by position, so the order here has to match the order of the members in
    // ridge_roles; a swap could compile and silently exchange two parameters.
    const marposs::ridge_roles roles{lathe::make_parameter_x_axis_1st(L"", L""),
                                     lathe::make_parameter_y_axis_1st(L"", L""),
                                     lathe::make_parameter_meas_height(L"", L""),
                                     lathe::make_parameter_safety_distance_optional(L"", L""),
                                     lathe::make_parameter_clearance_height(L"", L""),
                                     lathe::make_parameter_meas_axis_2d(L"", L""),
                                     lathe::make_parameter_width(L"", L"")};
    roles.clearance_height->set_value(variant(15.0));
    cycle.set_geometry(picked_ridge(false));
    marposs::parameters_follow_ridge(cycle, roles, true);
    EXPECT_EQ(roles.meas_axis_2d->value, variant(2));
    // The measuring height goes down to -5 with the pick and takes the clearance along: 15 - 5 =
    // 10.
    EXPECT_EQ(roles.clearance_height->value, variant(10.0));
    roles.width->set_value(variant(18.0));
    // The opposite direction: the edited width of 18 is written to the ridge that the cycle holds.
    marposs::ridge_follows_parameters(cycle, roles);
    EXPECT_DOUBLE_EQ(probing::geometry::as_ridge(cycle.geometry())->width(), 18.0);
    toolpath path = builder();
    ASSERT_TRUE(marposs::pocket_toolpath(cycle, path, roles));
    // The path uses the edited width of 18, not the picked 20, and the angle 90 of a measurement
    // along Y. The optional safety distance was never switched on, so the approach is 1.5 and the
    // probe stays down; the retract height is 10 + 1 = 11.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_ridge({120, 30, -5}, 90.0, 18.0, 0.0, 1.5, 11.0, true, false, true);
    }));
}

}  // namespace marposs_width_test

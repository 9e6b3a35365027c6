// The Marposs single touch ("SINGLE TOUCH IN X/Y/Z"): parameters by orientation and category,
// the picked point and the parameters in step, the touch against the builder's own moves, the
// output origin, and the NC output through the real controllers.
#include "marposs_fixture.h"

#include "probing/geometry/point.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/marposs/cycles/point.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "tests/probing/cycle_output_fixture.h"

#include <gtest/gtest.h>

namespace marposs_point_test {

using namespace marposs_test;
namespace marposs = probing::third_party::marposs;
using marposs::cycles::point;

// stem "point" (vertical) or "point_x", "point_y", "point_z" (horizontal).
std::wstring id_of(const wchar_t* stem, const wchar_t* category)
{
    // The stem is copied into a wstring so that the comparison below goes by content; two const
    // wchar_t* would be compared by address. "point" with "datum" gives
    // marposs_lathe_point_datum_vertical, and "point_x" gives
    // marposs_lathe_point_x_datum_horizontal.
    const std::wstring s(stem);
    return L"marposs_lathe_" + s + L"_" + category + (s == L"point" ? L"_vertical" : L"_horizontal");
}

// Makes a new point for each call, because the edits in the tests move the point that the cycle
// holds and a shared one would carry those moves into the next cycle.
std::shared_ptr<probing::geometry::point> picked_point()
{
    auto p = std::make_shared<probing::geometry::point>();
    p->set_actual({50.0, 10.0, -3.0});
    return p;
}

class MarpossPoint : public MarpossFixture {
protected:
    // On the picked point (50, 10, -3) with the safety distance 2 and the clearance height 20:
    // with r = 1, S + r = 3 and C + r = 21.
    std::shared_ptr<point> on_point(const std::wstring& id, const std::wstring& control = L"fanuc_marposs")
    {
        auto c = make<point>(id, control);
        // A cycle that could not be made goes back as null, so that ASSERT_TRUE in the test
        // reports it before anything is dereferenced.
        if (!c)
            return c;
        // The pick comes before the two heights are set: taking over a point also moves the
        // clearance height along with the measuring height, so a 20 set earlier would end up at
        // 17.
        c->set_geometry(picked_point());
        c->on_geometry_updated(true);
        set(c->roles.safety_distance, variant(2.0));
        set(c->roles.clearance_height, variant(20.0));
        return c;
    }
};

TEST_F(MarpossPoint, ParameterListsAxesAndResults)
{
    // Builds the part of the list that datum and inspection cycles share. An entry reads
    // key|image|text|state, and the image and text keys start with the stem of the orientation.
    const auto geometry = [](bool vertical) {
        const std::wstring stem = vertical ? L"point_vertical_" : L"point_horizontal_";
        const auto p = [&](const wchar_t* key, const wchar_t* image, const std::wstring& text,
                           const wchar_t* state = L"me") {
            return std::wstring(key) + L"|" + stem + image + L"_image|" + stem + text + L"|" + state;
        };
        // The order counts, since the lists are compared as whole vectors. The measuring height
        // shares the x1 image with the first axis, and its text key is spelled differently for the
        // two orientations, so it can't be built from the stem alone.
        return std::vector<std::wstring>{
            p(L"x_axis_1st", L"x1", L"x1_text"),
            p(L"y_axis_1st", L"y1", L"y1_text"),
            p(L"meas_axis_3d", L"meas_axis", L"meas_axis_text", L"m-"),
            p(L"meas_direction", L"meas", L"meas_text"),
            p(L"meas_height", L"x1", vertical ? L"z1_text" : L"z1_texte"),
            p(L"safety_distance", L"safety", L"safety_text"),
            p(L"clearance_height", L"clearance", L"clearance_text"),
            L"print_data|print_data_generic_image|print_data_generic_text|me"};
    };
    const std::vector<std::wstring> datum = {
        L"work_offset|workoffset_generic_image|workoffset_generic_text|me",
        L"datum_setpoint|datum_setpoint_generic_image|datum_setpoint_generic_text|o-"};
    const std::vector<std::wstring> inspection = {
        L"tool_adjust_offset_number|tool_offset_number_to_be_updated_generic_image|"
        L"tool_offset_number_to_be_updated_generic_text|o-",
        L"dimension_tolerance|width_dimension_tolerance_generic_image|width_dimension_tolerance_generic_text|o-",
        L"tool_tolerance_zone_value|remaching_tolerance_value_generic_image|"
        L"remaching_tolerance_value_generic_text|me"};

    // The starting axis and direction each cycle must come with, before any pick: 1, 2 and 3 stand
    // for X, Y and Z, and the sign gives the direction of the touch. The vertical cycle starts on
    // X positive, the horizontal ones on their own axis, negative.
    const struct {
        const wchar_t* stem;
        int axis, direction;
    } rows[] = {{L"point", 1, 1}, {L"point_z", 3, -1}, {L"point_x", 1, -1}, {L"point_y", 2, -1}};
    for (const family_row& family : families())
        for (const auto& row : rows)
            for (const bool is_inspection : {false, true}) {
                const std::wstring id = id_of(row.stem, is_inspection ? L"inspection" : L"datum");
                const auto c = make<point>(id, family.control);
                ASSERT_TRUE(c);
                // Names the cycle and the control in failure messages, as the same checks run for
                // eight cycles in each family.
                const std::string where = utility::to_utf8(id + L" on " + family.control);
                std::vector<std::wstring> expected = geometry(std::wstring(row.stem) == L"point");
                const auto& tail = is_inspection ? inspection : datum;
                expected.insert(expected.end(), tail.begin(), tail.end());
                EXPECT_EQ(list_of(*c), expected) << where;
                EXPECT_EQ(c->roles.meas_axis_3d->value, variant(row.axis)) << where;
                EXPECT_EQ(c->roles.meas_direction->value, variant(row.direction)) << where;
                // The ids are compared in list order, not sorted: 36 comes before 34. Other tests
                // pick results by index, so a changed order would make them read a different
                // result.
                EXPECT_EQ(result_ids(*c), (std::vector<int>{0, 1, 2, 36, 34, 35, 37, 38, 39, 40})) << where;
                for (const auto& r : c->measurement_results)
                    EXPECT_FALSE(r->enabled) << where;
                EXPECT_TRUE(c->offers_suppress_probe && c->uses_plane && c->output_after_coordinates &&
                            c->results_shown)
                    << where;
                EXPECT_EQ(c->tool_list_shown, is_inspection) << where;
                EXPECT_EQ(c->validation_shown, is_inspection) << where;
                EXPECT_EQ(c->strategy().second, L"point_one_axis") << where;
                EXPECT_EQ(c->picture_id(), 1972) << where;
            }
    // The program number in the name depends on both the axis and the control: X on Haas gives
    // O9212, Y on Okuma gives O9213, the program that the Okuma output test also finds in its CALL
    // line.
    EXPECT_EQ(make<point>(id_of(L"point_x", L"datum"), L"haas_marposs")->display_name(),
              L"SINGLE TOUCH IN X (O9212)");
    EXPECT_EQ(make<point>(id_of(L"point_y", L"inspection"), L"okuma_marposs")->display_name(),
              L"SINGLE TOUCH IN Y (O9213)");
}

TEST_F(MarpossPoint, PickFillsTheParametersAndEditsMoveThePoint)
{
    auto c = make<point>(id_of(L"point_x", L"datum"));
    ASSERT_TRUE(c);
    // A reference into the cycle, valid as long as c lives. The values read through it later are
    // the current ones, so it needs no refresh after a pick.
    const marposs::point_roles& r = c->roles;
    set(r.clearance_height, variant(12.0));
    c->set_geometry(picked_point());
    c->on_geometry_updated(true);
    EXPECT_EQ(r.x_axis_1st->value, variant(50.0));
    EXPECT_EQ(r.y_axis_1st->value, variant(10.0));
    EXPECT_EQ(r.meas_height->value, variant(-3.0));
    // The clearance height keeps its distance to the measuring height: the pick takes the
    // measuring height to -3, so 12 becomes 12 - 3 = 9.
    EXPECT_EQ(r.clearance_height->value, variant(9.0));

    // This is the cycle's own point, not a copy, so the edits below can be observed through it.
    const auto p = probing::geometry::as_point(c->geometry());
    set(r.x_axis_1st, variant(55.0));
    // The name passed in decides what is carried over. X is already 55 in the parameter, but an
    // input reported for the safety distance must leave the point at 50.
    c->on_parameter_input(9, L"safety_distance");
    EXPECT_DOUBLE_EQ(p->x(), 50.0);
    c->on_parameter_input(0, L"x_axis_1st");
    EXPECT_DOUBLE_EQ(p->x(), 55.0);
    // An edit moves the position that x() returns, while actual_x() keeps the picked 50. Code that
    // needs the place of the pick can still read it after edits.
    EXPECT_DOUBLE_EQ(p->actual_x(), 50.0);
    set(r.meas_height, variant(-4.0));
    c->on_parameter_input(2, L"meas_height");
    EXPECT_DOUBLE_EQ(p->z(), -4.0);
    set(r.y_axis_1st, variant(12.0));
    set(r.meas_height, variant(-6.0));
    // Carries the parameters over together, without an input reported for each: both Y and the
    // height were changed just before, and both must arrive.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(p->y(), 12.0);
    EXPECT_DOUBLE_EQ(p->z(), -6.0);

    // Another feature changes nothing either way.
    c->set_geometry(cycle_test::picked_ridge(true));
    // The cycle now holds a ridge centred at (120, 30, -5). Had it been read like a point, X would
    // turn from 55 into 120 and the clearance height would move as well.
    c->on_geometry_updated(true);
    c->on_parameters_updated();
    c->on_parameter_input(0, L"x_axis_1st");
    EXPECT_EQ(r.x_axis_1st->value, variant(55.0));
    EXPECT_EQ(r.clearance_height->value, variant(9.0));

    // Never measured relative to another feature; the position is the point's.
    utility::vector_3d position;
    // The position is filled in although the answer is false, so a caller can't take false to mean
    // that the vector is untouched. The ridge is still set here; the values match the parameters
    // 55, 12 and -6, not its centre.
    EXPECT_FALSE(c->on_enabled_feature_to_feature(&position));
    EXPECT_DOUBLE_EQ(position.x(), 55.0);
    EXPECT_DOUBLE_EQ(position.y(), 12.0);
    EXPECT_DOUBLE_EQ(position.z(), -6.0);

    auto inspection = make<point>(id_of(L"point", L"inspection"));
    // The tool's offset number has to be in place before the selection is reported. The parameter
    // takes that number, 12, and not the list index 0.
    inspection->tool_list_tool.diameter_offset_number = 12;
    inspection->on_tool_list_tool_selected(0);
    EXPECT_EQ(inspection->tool_adjust_offset_number->value, variant(12));
}

TEST_F(MarpossPoint, TouchAlongTheAxisAndDirection)
{
    // Equal clearance and measuring heights: no moves.
    auto flat = make<point>(id_of(L"point", L"datum"));
    toolpath none = builder();
    // Refusal has two sides, the false result and a section left without entities, so a path that
    // fails halfway would show up here.
    EXPECT_FALSE(flat->on_generate_toolpath(none));
    EXPECT_TRUE(none.sections.back().entities.empty());

    // The expected touch is the unit vector of the axis times the direction. The sign is handed on
    // for Z as well, so point_z with 1 expects (0, 0, 1).
    const struct {
        const wchar_t* stem;
        int direction;
        utility::vector_3d touch;
    } rows[] = {{L"point", 1, {1, 0, 0}},
                {L"point", -1, {-1, 0, 0}},
                {L"point_z", -1, {0, 0, -1}},
                {L"point_z", 1, {0, 0, 1}},
                {L"point_x", -1, {-1, 0, 0}},
                {L"point_y", -1, {0, -1, 0}},
                {L"point_y", 1, {0, 1, 0}}};
    for (const auto& row : rows) {
        auto c = on_point(id_of(row.stem, L"inspection"));
        ASSERT_TRUE(c);
        set(c->roles.meas_direction, variant(row.direction));
        toolpath path = builder();
        ASSERT_TRUE(c->on_generate_toolpath(path)) << utility::to_utf8(row.stem);
        // The expected moves are recorded from a direct call of the builder, so the test pins the
        // arguments the cycle passes and not the shape of the moves. The approach is 2 + 1 = 3 and
        // the retract height 20 + 1 = 21.
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            utility::vector_3d touch = row.touch;
            return t.measure_point({50, 10, -3}, touch, 3.0, 21.0);
        }));
    }
}

TEST_F(MarpossPoint, TheFrameMovesThePointAndTheClearance)
{
    auto c = on_point(id_of(L"point_z", L"datum"));
    // With no offset and no turn the preparation must leave the values alone; this also lets the
    // second call below start from the untouched 50 and 10.
    EXPECT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->roles.x_axis_1st->value, variant(50.0));
    c->tool_plane_offset = utility::vector_3d(1.0, 2.0, 3.0);
    c->tool_plane_rotation = 90.0;
    EXPECT_TRUE(c->on_prepare_output());
    // (51, 12) turned a quarter counter-clockwise; the Z touch keeps its axis.
    EXPECT_NEAR(c->roles.x_axis_1st->value.to_double(), -12.0, 1e-9);
    // Compared with a tolerance because the cosine of 90 degrees isn't exactly zero in floating
    // point, which leaves a tiny remainder in the turned coordinates.
    EXPECT_NEAR(c->roles.y_axis_1st->value.to_double(), 51.0, 1e-9);
    // Heights take the Z part of the offset: -3 + 3 = 0 and 20 + 3 = 23. The safety distance is a
    // length and not a position, so it stays at 2.
    EXPECT_DOUBLE_EQ(c->roles.meas_height->value.to_double(), 0.0);
    EXPECT_DOUBLE_EQ(c->roles.clearance_height->value.to_double(), 23.0);
    EXPECT_DOUBLE_EQ(c->roles.safety_distance->value.to_double(), 2.0);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(MarpossPoint, DatumOutputOnFanucWithTheWorkOffsetShift)
{
    // Horizontal X, negative: approach x + S + r = 53, target x + r = 51.
    auto c = on_point(id_of(L"point_x", L"datum"));
    ASSERT_TRUE(c);
    // The two flags add the P9209 and P9210 lines around the cycle; later calls leave them out.
    // The order in between matters: approach at clearance height, down to the measuring height
    // beside the point, touch, then back up.
    EXPECT_EQ(output_of(*c, true, true),
              (lines{"N G65 P9209", "N G65 P9011 X53. Y10. Z21. F2000.", "N G65 P9011 Z-3. F2000.",
                     "G65 P9102 X51. W1.", "N G65 P9011 Z21. F2000.", "N G65 P9210"}));

    // A setpoint of 0 switched on writes no shift; 1.5 shifts the measured axis.
    switch_on(c->datum_setpoint, variant(0.0));
    // Four lines are approach, descent, touch and retract. A written shift would add two more, the
    // G10 line and the N G90 after it.
    EXPECT_EQ(output_of(*c).size(), 4u);
    set(c->datum_setpoint, variant(1.5));
    set(c->work_offset, variant(8));
    // Offset 8 lies past the six standard ones, so 8 - 6 = 2 selects P2 under L20, and the touch
    // line carries W102. G91 makes the G10 value an increment, and G90 must follow to return to
    // absolute coordinates.
    EXPECT_EQ(output_of(*c), (lines{"N G65 P9011 X53. Y10. Z21. F2000.", "N G65 P9011 Z-3. F2000.",
                                    "G65 P9102 X51. W102.", "N G65 P9011 Z21. F2000.", "N G91 G10 L20 P2 X1.5",
                                    "N G90"}));

    // Horizontal Y: the shift goes into Y.
    auto y = on_point(id_of(L"point_y", L"datum"));
    switch_on(y->datum_setpoint, variant(-0.5));
    // The approach stands at 10 + 2 + 1 = 13 and the target is 10 + 1 = 11. Offset 1 is a standard
    // one, hence L2 P1, and a negative setpoint keeps its sign.
    EXPECT_EQ(output_of(*y), (lines{"N G65 P9011 X50. Y13. Z21. F2000.", "N G65 P9011 Z-3. F2000.",
                                    "G65 P9102 Y11. W1.", "N G65 P9011 Z21. F2000.", "N G91 G10 L2 P1 Y-0.5",
                                    "N G90"}));
}

TEST_F(MarpossPoint, VerticalOutputTurnsTheAxesAndTheSignOfY)
{
    // Vertical, X positive: X = C + r, Y = -y, Z = x - S + r; down in X; the X touch in Z.
    auto c = on_point(id_of(L"point", L"datum"), L"mazak_marposs");
    ASSERT_TRUE(c);
    set(c->work_offset, variant(2));
    switch_on(c->datum_setpoint, variant(1.0));
    // The approach in Z is 50 - (2 + 1) = 47 and the target 50 - 1 = 49. The touch word is turned
    // to Z, but the shift is still written for the measured axis X.
    EXPECT_EQ(output_of(*c), (lines{"N G65 P9011 X21. Y-10. Z47. F2000.", "N G65 P9011 X-3. F2000.",
                                    "G65 P9104 Z49. W2.", "N G65 P9011 X21. F2000.", "N G91 G10 L2 P2 X1.",
                                    "N G90"}));
    // Y positive: y - S + r = 7 and y - r = 9, both written negated.
    set(c->roles.meas_axis_3d, variant(2));
    c->datum_setpoint->enabled = false;
    // On Y the full approach distance goes into Y, so Z is the plain 50. The program stays P9104;
    // the axis word alone tells which axis is touched.
    EXPECT_EQ(output_of(*c), (lines{"N G65 P9011 X21. Y-7. Z50. F2000.", "N G65 P9011 X-3. F2000.",
                                    "G65 P9104 Y-9. W2.", "N G65 P9011 X21. F2000."}));
    // Z: from above, the height in X.
    set(c->roles.meas_axis_3d, variant(3));
    // The descent stops above the point at -3 + 2 + 1 = 0 and the touch goes on to -3 + 1 = -2. Y
    // and Z are those of the point itself, since no sideways distance is needed.
    EXPECT_EQ(output_of(*c), (lines{"N G65 P9011 X21. Y-10. Z50. F2000.", "N G65 P9011 X0. F2000.",
                                    "G65 P9104 X-2. W2.", "N G65 P9011 X21. F2000."}));
}

TEST_F(MarpossPoint, InspectionOutputOnHaasAndOkuma)
{
    // Horizontal Z set positive: still from above, z + S + r = 0 and z + r = -2.
    auto h = on_point(id_of(L"point_z", L"inspection"), L"haas_marposs");
    ASSERT_TRUE(h);
    set(h->roles.meas_direction, variant(1));
    EXPECT_EQ(output_of(*h), (lines{"N G65 P9211 X50. Y10. Z21. F2000.", "N G65 P9211 Z0. F2000.",
                                    "G65 P9214 Z-2.", "N G65 P9211 Z21. F2000."}));
    switch_on(h->dimension_tolerance, variant(0.05));
    switch_on(h->tool_adjust_offset_number, variant(5));
    set(h->print_data, variant(2));
    // Index 2 is the touch line, after approach and descent. The optional words follow the target
    // in the fixed order U, T, Q, and print data of 2 gives Q2; without them the line above ends
    // at the target.
    EXPECT_EQ(output_of(*h)[2], "G65 P9214 Z-2. U0.05 T5. Q2.");

    // Okuma: named words, its own program for Y, and no shift of its own.
    auto o = on_point(id_of(L"point_y", L"datum"), L"okuma_marposs");
    ASSERT_TRUE(o);
    switch_on(o->datum_setpoint, variant(1.5));
    set(o->print_data, variant(1));
    // The setpoint is switched on, yet no shift line follows the retract. Only the three moving
    // calls have the leading N; the line that measures has none, as on the other controls.
    EXPECT_EQ(output_of(*o), (lines{"N CALL O9011 RENX=50. RENY=13. RENZ=21. RENF=2000.",
                                    "N CALL O9011 RENZ=-3. RENF=2000.", "CALL O9213 PY=11. PW=1 PQ=1.",
                                    "N CALL O9011 RENZ=21. RENF=2000."}));
}

TEST_F(MarpossPoint, ToleranceBranchAndResultsByAxis)
{
    for (const size_error_row& r : size_error_rows()) {
        // The version sits in settings shared by the rows, so each row writes its own before the
        // cycle is made, and it is cleared after the loop for the checks that follow.
        settings().post.control_version = r.version;
        auto c = on_point(id_of(L"point_x", L"inspection"), r.control);
        ASSERT_TRUE(c);
        const lines plain = output_of(*c);
        ASSERT_EQ(plain.size(), 4u) << utility::to_utf8(r.control);
        // A tolerance of 0 still branches, upper condition first.
        c->validation.entries[0].action = 1;
        // Validation needs both an action and this switch before a branch is written. The
        // tolerance is left at its default, so the lower limit is a negated zero that must be
        // printed as 0. and not as -0.
        c->validation.active = true;
        const lines branch = branch_of(*c, std::wstring(L"[") + r.variable + L" GT 0.]",
                                       std::wstring(L"[") + r.variable + L" LT 0.]");
        // An empty branch would make the comparison below succeed with nothing written, so it is
        // ruled out first. The branch belongs after the retract.
        ASSERT_FALSE(branch.empty());
        EXPECT_EQ(output_of(*c), joined({plain, branch})) << utility::to_utf8(r.control);
        // Switching validation off again on the same cycle must give the plain lines, which shows
        // that one output leaves nothing behind for the next.
        c->validation.active = false;
        EXPECT_EQ(output_of(*c), plain);
    }
    settings().post.control_version = L"";

    // The measuring axis picks the coordinate variables; enabled results write their lines.
    const struct {
        const wchar_t* stem;
        std::wstring (*actual)(const LatheMacroOutput&);
    } axes[] = {{L"point_x", marposs::x_actual_variable},
                {L"point_y", marposs::y_actual_variable},
                {L"point_z", marposs::z_actual_variable}};
    for (const auto& a : axes) {
        auto c = on_point(id_of(a.stem, L"datum"));
        c->measurement_results[1]->enabled = true;
        c->measurement_results[1]->value = variant(L"#600");
        // The output has to run before the result is checked, since the variable it reads from is
        // looked up in the result afterwards. The result line comes last, after the motion lines.
        const lines out = output_of(*c);
        const auto ctx = at(0, -1, 0);
        EXPECT_EQ(c->measurement_results[1]->output, a.actual(ctx)) << utility::to_utf8(a.stem);
        EXPECT_EQ(out.back(), "N #600 = " + utility::to_utf8(a.actual(ctx)) + " (ACTUAL: MEASURED COORDINATE)");
    }
}

}  // namespace marposs_point_test

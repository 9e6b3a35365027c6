/*
 * Drives the parameter hooks of custom cycles and checks that parameters, picked geometry,
 * dropdown links and action rules stay in step. The tests build a cycle from JSON entries, attach
 * a geometry where one is needed, then trigger a hook directly or through set_parameter_value and
 * set_parameter_enabled. Results are read back from the geometry, where an actual part and a
 * relative part add up to the parameter's value, or from the values and flags of other parameters.
 * The rule tests also use state outside the cycle, namely the label counter, the debug log and the
 * list of message boxes, so there the order of calls matters.
 */
#include "hooks_fixture.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/line.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/ridge.h"
#include "probing/output/label_pool.h"

namespace custom_cycles_test {

namespace {

// The helpers use different Y distances: corner_at ends the Y edge 10 from the intersection, while
// corner_cycle asks for a spacing of 20. A recomputed Y edge can therefore be told from an
// untouched one, and changing either number changes the ends the corner tests expect.
class ParameterHooks : public HookFixture {
protected:
    // Both edges run in the positive direction from the intersection, line_1 along X and line_2
    // along Y. An expected end below the intersection thus proves that the hook turned the edge
    // round.
    std::shared_ptr<probing::geometry::corner> corner_at(double x, double y)
    {
        auto corner = std::make_shared<probing::geometry::corner>();
        corner->intersection.set_actual({x, y, 0});
        corner->line_1.point_2.set_actual({x + 10, y, 0});
        corner->line_2.point_2.set_actual({x, y + 10, 0});
        return corner;
    }

    std::shared_ptr<custom_cycle> corner_cycle(int corners)
    {
        return make_cycle("corner_id", {real_entry("x1_axis", 100), real_entry("y1_axis", 50), real_entry("z1_axis", 0),
                                        int_entry("corners", corners), real_entry("corner_x_spacing", 10),
                                        real_entry("corner_y_spacing", 20)});
    }
};

// Builds one entry for a definition's "actions" array. It writes no num_id, which is why messages
// about such a rule call it entry 0; a test that needs another number adds it to the entry
// afterwards.
Json::Value action(const char* trigger, const char* parameter, const char* type, const char* target,
                   const char* value, const char* trigger_state = "")
{
    Json::Value rule;
    rule["trigger"] = trigger;
    rule["parameter"] = parameter;
    rule["trigger_state"] = trigger_state;
    rule["type"] = type;
    rule["target"] = target;
    // The payload key depends on the rule type: "hidden" for update_state goes under type_state,
    // while "[{x1_axis}*2]" for update_parameter goes under value. The std::string is needed
    // because comparing two char pointers would compare addresses, not text.
    rule[std::string(type) == "update_state" ? "type_state" : "value"] = value;
    return rule;
}

}  // namespace

TEST_F(ParameterHooks, ParametersAreWrittenBackIntoTheRelativeParts)
{
    auto circle_cycle = make_cycle("circle_id", {real_entry("x1_axis", 3), real_entry("diameter", 25), real_entry("z1_axis", 5)});
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->diameter_actual = 24;
    circle->center.set_actual({1, 0, 2});
    // The member is assigned directly instead of through set_geometry, so the hook called on the
    // next line is the step under test.
    circle_cycle->geometry_ = circle;
    circle_cycle->on_parameters_updated();
    // The hook stores parameter minus actual: 25 - 24 gives 1 here, and 3 - 1 and 5 - 2 give the
    // centre offsets below. The actual part must stay as it was, which the check of center.actual
    // confirms.
    EXPECT_EQ(circle->diameter_relative, 1);
    EXPECT_EQ(circle->center.relative.x(), 2);
    EXPECT_EQ(circle->center.relative.z(), 3);
    EXPECT_EQ(circle->center.actual.x(), 1);
    // This is the opposite direction, from geometry to parameters. Reading back 24 + 1 must give
    // 25 again, so a round trip does not shift the value.
    circle_cycle->on_geometry_updated(false);
    EXPECT_EQ(value(*circle_cycle, L"diameter"), 25);

    auto rectangle_cycle = make_cycle("rectangle_od", {real_entry("z1_axis", 5), real_entry("width", 30), real_entry("height", 8)});
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.set_actual({0, 0, 2});
    rectangle->width_actual = 28;
    // The measured height exceeds the wanted 8, so the relative part has to become negative: 8 -
    // 10 = -2.
    rectangle->height_actual = 10;
    rectangle_cycle->geometry_ = rectangle;
    rectangle_cycle->on_parameters_updated();
    EXPECT_EQ(rectangle->center.relative.z(), 3);
    EXPECT_EQ(rectangle->width_relative, 2);
    EXPECT_EQ(rectangle->height_relative, -2);

    auto point_cycle = make_cycle("point_at_angle", {real_entry("x1_axis", 4), real_entry("angle", 30)});
    auto point = probing::geometry::make_point();
    point_cycle->geometry_ = point;
    point_cycle->on_parameters_updated();
    EXPECT_EQ(point->angle, 30);
    EXPECT_EQ(point->x(), 4);

    auto line_cycle = make_cycle("point_3d", {real_entry("x1_axis", 1), real_entry("y1_axis", 2), real_entry("z1_axis", 3),
                                              real_entry("x2_axis", 4), real_entry("y2_axis", 5), real_entry("z2_axis", 6)});
    auto line = std::make_shared<probing::geometry::line>();
    // Flipping swaps the roles of the two points: x1, y1 and z1 go to point_2, while x2, y2 and z2
    // go to point_1. Hence z 3 is found on point_2 and x 4 on point_1.
    line->flipped = true;
    line_cycle->geometry_ = line;
    line_cycle->on_parameters_updated();
    EXPECT_EQ(line->point_2.position().z(), 3) << "the start point of a flipped line";
    EXPECT_EQ(line->point_1.position().x(), 4);

    auto ridge_cycle = make_cycle("ridge_od_at_angle", {real_entry("x1_axis", 5), real_entry("width", 12), real_entry("angle", 40)});
    auto ridge = std::make_shared<probing::geometry::ridge>();
    ridge->center.point_2.set_actual({0, 10, 0});
    ridge->angle_actual = 30;
    ridge_cycle->geometry_ = ridge;
    ridge_cycle->on_parameters_updated();
    // The centre of a ridge is a line, and x1_axis sets its midpoint, not one of its ends. The
    // width is checked as a sum because no actual width was given, whereas the angle has a
    // measured 30 and so must get 40 - 30 = 10 as its relative part.
    EXPECT_EQ(ridge->center.mid_x(), 5);
    EXPECT_EQ(ridge->width_actual + ridge->width_relative, 12);
    EXPECT_EQ(ridge->angle_relative, 10);
}

TEST_F(ParameterHooks, CornerEdgesFollowTheCornerNumber)
{
    // The corner number chooses the side on which each spacing is applied. With the intersection
    // at 100, 50 and spacings of 10 and 20, corner 3 subtracts both and gives 90 and 30; corner 1
    // adds both and gives 110 and 70. Number 7 must give the same ends as 1.
    for (const auto& [corners, x, y] : {std::tuple{3, 90.0, 30.0}, std::tuple{7, 110.0, 70.0}, std::tuple{1, 110.0, 70.0}}) {
        auto cycle = corner_cycle(corners);
        auto corner = corner_at(0, 0);
        cycle->geometry_ = corner;
        cycle->on_parameters_updated();
        EXPECT_EQ(corner->intersection.x(), 100);
        EXPECT_EQ(corner->x_edge().end_x(), x) << corners;
        EXPECT_EQ(corner->y_edge().end_y(), y) << corners;
    }
}

TEST_F(ParameterHooks, AnEditedParameterMovesItsGeometry)
{
    auto circle_cycle = make_cycle("circle_id", {real_entry("diameter", 0), real_entry("X1_axis", 0)});
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->diameter_actual = 18;
    circle_cycle->geometry_ = circle;
    // One edit updates the geometry at once, without a call to on_parameters_updated: 18 measured
    // plus 2 relative makes 20. After the edit previous_value already holds the new value, not the
    // one before it.
    EXPECT_TRUE(circle_cycle->set_parameter_value(L"diameter", 20.0));
    EXPECT_EQ(circle->diameter(), 20);
    EXPECT_EQ(circle_cycle->find_parameter(L"diameter")->previous_value, utility::variant(20.0));
    // The parameter itself is declared with a capital X, so it is found and edited, but the
    // geometry knows the key as x1_axis and its centre does not move.
    circle_cycle->set_parameter_value(L"X1_axis", 5.0);
    EXPECT_EQ(circle->center.x(), 0) << "keys compare with case";

    auto cycle = corner_cycle(2);
    auto corner = corner_at(100, 50);
    cycle->geometry_ = corner;
    // Editing one spacing recomputes that edge alone. Corner 2 lies on the negative X side, so the
    // X edge ends at 100 - 12 = 88, while the Y edge keeps the helper's 50 + 10 = 60 instead of
    // moving to 50 + 20 = 70.
    cycle->set_parameter_value(L"corner_x_spacing", 12.0);
    EXPECT_EQ(corner->x_edge().end_x(), 88);
    EXPECT_EQ(corner->y_edge().end_y(), 60) << "the Y edge stays";
    // A new corner number recomputes both edges from the current spacings, including the edited
    // 12. The Y edge now takes its 20 for the first time, 50 - 20 = 30, and the intersection stays
    // in place.
    cycle->set_parameter_value(L"corners", 3);
    EXPECT_EQ(corner->x_edge().end_x(), 88);
    EXPECT_EQ(corner->y_edge().end_y(), 30);
    EXPECT_EQ(corner->intersection.x(), 100);
    cycle->set_parameter_value(L"corners", 1);
    EXPECT_EQ(corner->x_edge().end_x(), 112);
    EXPECT_EQ(corner->y_edge().end_y(), 70);

    auto point_3d = make_cycle("point_3d", {real_entry("x1_axis", 0), real_entry("y1_axis", 0), real_entry("z1_axis", 50),
                                            real_entry("x2_axis", 0), real_entry("y2_axis", 0), real_entry("z2_axis", 0),
                                            real_entry("safety_distance", 0)});
    auto line = std::make_shared<probing::geometry::line>();
    line->point_1.set_actual({0, 0, 50});
    point_3d->geometry_ = line;
    // The safety distance places the start point that far from the end point, on the side where
    // the start lies. The start at z 50 and the end at z 0 give a new start at z 5.
    point_3d->set_parameter_value(L"safety_distance", 5.0);
    EXPECT_EQ(line->start_z(), 5);
    EXPECT_EQ(line->end_z(), 0);
    // Writing the value directly bypasses the hook, so the line still starts at z 5 while the
    // parameters of both points now agree. The expected 0, not 7, shows that the direction comes
    // from the parameters, and that a zero length yields no offset and no failure.
    point_3d->find_parameter(L"z1_axis")->value = 0.0;
    point_3d->set_parameter_value(L"safety_distance", 7.0);
    EXPECT_EQ(line->start_z(), 0) << "coinciding points: the start lands on the end";

    auto ridge_cycle = make_cycle("ridge_id", {real_entry("z1_axis", 0), real_entry("width", 0)});
    auto ridge = std::make_shared<probing::geometry::ridge>();
    ridge->width_actual = 6;
    ridge_cycle->geometry_ = ridge;
    // The width parameter is still 0 here although the measured width is 6. An edit of z must not
    // push that 0 into the ridge; the width changes only when its own key is edited, and then as 9
    // - 6 = 3 in the relative part.
    ridge_cycle->set_parameter_value(L"z1_axis", 4.0);
    EXPECT_EQ(ridge->center.mid_z(), 4);
    EXPECT_EQ(ridge->width_actual, 6) << "no width recomputed for z";
    ridge_cycle->set_parameter_value(L"width", 9.0);
    EXPECT_EQ(ridge->width_relative, 3);

    // No geometry is attached to this cycle. The edit must still succeed and must leave no line in
    // the debug log.
    auto unpicked = make_cycle("point_one_axis", {real_entry("x1_axis", 0)});
    EXPECT_TRUE(unpicked->set_parameter_value(L"x1_axis", 3.0));
    EXPECT_EQ(win32::debug_output(), L"");
}

TEST_F(ParameterHooks, EditedKeysOfTheOtherKinds)
{
    auto pair_cycle = make_cycle("circle_pair_id", {real_entry("x2_axis", 0), real_entry("c2_diameter", 0), real_entry("z1_axis", 0)});
    auto pair = std::make_shared<probing::geometry::circle_pair>();
    pair->circle_2.diameter_actual = 10;
    pair_cycle->geometry_ = pair;
    // The digit in the key selects the circle: x2_axis and c2_diameter reach circle_2, z1_axis
    // reaches circle_1. The last check makes sure that the diameter edit, 12 - 10 = 2, did not
    // spill over to the first circle.
    pair_cycle->set_parameter_value(L"x2_axis", 3.0);
    pair_cycle->set_parameter_value(L"c2_diameter", 12.0);
    pair_cycle->set_parameter_value(L"z1_axis", -2.0);
    EXPECT_EQ(pair->circle_2.center.x(), 3);
    EXPECT_EQ(pair->circle_2.diameter_relative, 2);
    EXPECT_EQ(pair->circle_1.center.z(), -2);
    EXPECT_EQ(pair->circle_1.diameter_relative, 0);

    auto plane_cycle = make_cycle("plane_3_points", {real_entry("y3_axis", 0), real_entry("x2_axis", 0)});
    auto plane = std::make_shared<probing::geometry::plane_points>();
    plane_cycle->geometry_ = plane;
    plane_cycle->set_parameter_value(L"y3_axis", 8.0);
    plane_cycle->set_parameter_value(L"x2_axis", 1.0);
    EXPECT_EQ(plane->point_3.y(), 8);
    EXPECT_EQ(plane->point_2.x(), 1);
    EXPECT_EQ(plane->point_1.x(), 0);

    // Both strategies use the same kind of point and declare an angle, but only point_at_angle
    // passes it on. The z edit must work for both, which shows that the ignored angle does not
    // block other keys.
    for (const char* strategy : {"point_at_angle", "point_one_axis"}) {
        auto point_cycle = make_cycle(strategy, {real_entry("angle", 0), real_entry("z1_axis", 0)});
        auto point = probing::geometry::make_point();
        point_cycle->geometry_ = point;
        point_cycle->set_parameter_value(L"angle", 45.0);
        point_cycle->set_parameter_value(L"z1_axis", 2.0);
        EXPECT_EQ(point->angle, std::string(strategy) == "point_at_angle" ? 45 : 0) << strategy;
        EXPECT_EQ(point->z(), 2);
    }

    auto rectangle_cycle = make_cycle("rectangle_id", {real_entry("height", 0)});
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->height_actual = 5;
    rectangle_cycle->geometry_ = rectangle;
    rectangle_cycle->set_parameter_value(L"height", 7.0);
    EXPECT_EQ(rectangle->height_relative, 2);
}

TEST_F(ParameterHooks, CustomGeometryLinksFollowParameters)
{
    Json::Value object;
    // One parameter may drive several coordinates: the first key is linked to both z1 and x1 of
    // the same point, so a single edit to 4 sets two axes. The JSON side holds the key in UTF-8
    // and the lookup below uses a wide string, so the two forms have to match after conversion.
    add_link(object, "geometry_link_param_to_geo", "h\xc3\xb6he", "z1", "p1");
    add_link(object, "geometry_link_param_to_geo", "h\xc3\xb6he", "x1", "p1");
    add_link(object, "geometry_link_param_to_geo", "other", "y1", "p1");
    add_selection(object, "point_geometry", "p1");
    auto cycle = make_cycle("custom_geometry", {real_entry("h\xc3\xb6he", 0), real_entry("other", 2)}, object);
    auto custom = std::make_shared<probing::geometry::custom_geometry>();
    auto point = probing::geometry::make_point();
    custom->picked = {point};
    cycle->set_geometry(custom);
    cycle->set_parameter_value(L"h\u00f6he", 4.0);
    EXPECT_EQ(point->position().z(), 4);
    EXPECT_EQ(point->position().x(), 4);
    EXPECT_EQ(point->position().y(), 0) << "only the edited key's links";
    // The full update applies the links of all parameters, so "other" with its loaded value 2 now
    // reaches y, which the single edit had left at 0.
    cycle->on_parameters_updated();
    EXPECT_EQ(point->position().y(), 2);
}

TEST_F(ParameterHooks, OptionLinksSetEnabledAndVisible)
{
    Json::Value mode = dropdown_entry("mode", "int", 2, 2);
    Json::Value linked;
    linked["id"] = "b";
    linked["enabled"] = false;
    linked["visible"] = true;
    // The link carries an optional flag too, yet b is expected to stay not optional: links change
    // enabled and visible and leave optional alone.
    linked["optional"] = true;
    // Json::Value is copied on append, so the same object can be altered and appended again
    // without changing earlier entries. Fields that are not reassigned carry over to the next
    // link.
    mode["options"][1]["linked_value_options"].append(linked);
    linked["id"] = "c";
    linked["enabled"] = true;
    linked["visible"] = false;
    mode["options"][1]["linked_value_options"].append(linked);
    // No parameter has this id. The link must be passed over without disturbing the ones for b and
    // c.
    linked["id"] = "nobody";
    mode["options"][1]["linked_value_options"].append(linked);
    Json::Value second = dropdown_entry("second", "int", 1, 1);
    linked["id"] = "b";
    linked["enabled"] = true;
    second["options"][0]["linked_value_options"].append(linked);
    // The starting states are the reverse of what the links ask for: b starts hidden and is to be
    // shown, c starts disabled and is to be enabled. Loading therefore has to change them for the
    // checks to pass.
    Json::Value b = real_entry("b", 0);
    b["state"] = "hidden";
    Json::Value c = real_entry("c", 0);
    c["state"] = "disabled";

    auto cycle = make_cycle("rectangle_id_at_angle", {mode, b, c});
    cycle->on_cycle_data_loaded();
    const auto& pb = *cycle->find_parameter(L"b");
    const auto& pc = *cycle->find_parameter(L"c");
    EXPECT_FALSE(pb.enabled);
    EXPECT_TRUE(pb.visible);
    EXPECT_FALSE(pb.optional);
    EXPECT_TRUE(pc.enabled);
    EXPECT_FALSE(pc.visible);

    // The dropdowns are handled in the order they are declared. "second" enables b and "mode" then
    // disables it, so swapping the two entries would turn the result round.
    auto both = make_cycle("rectangle_id_at_angle", {second, mode, b});
    both->on_cycle_data_loaded();
    EXPECT_FALSE(both->find_parameter(L"b")->enabled) << "the later link wins";

    auto edited = make_cycle("rectangle_id_at_angle", {mode, b, c});
    // Here the links run through an edit instead of a load. Choosing 1 leaves b enabled as
    // declared, and choosing 2 applies the links of options[1].
    edited->set_parameter_value(L"mode", 1);
    EXPECT_TRUE(edited->find_parameter(L"b")->enabled) << "option 1 links nothing";
    edited->set_parameter_value(L"mode", 2);
    EXPECT_FALSE(edited->find_parameter(L"b")->enabled);
    EXPECT_TRUE(edited->find_parameter(L"b")->visible);

    auto real_option = make_cycle("rectangle_id_at_angle", {b});
    auto& p = *real_option->find_parameter(L"b");
    // The option's link points at its own parameter, so one parameter is enough to see whether the
    // option matched. The difference of 1e-10 lies within the tolerance, and the link hides b.
    p.options = {{1.0000000001, L"one", {{L"b", -1, false, false, false}}}};
    p.value = 1.0;
    real_option->on_cycle_data_loaded();
    EXPECT_FALSE(p.visible) << "doubles match within 1e-9";
    p.visible = true;
    // Now the option holds an int and the parameter a double. The numbers are equal but the types
    // differ, so the link does not run and the flag restored on the line above stays true.
    p.options[0].value = 1;
    real_option->on_cycle_data_loaded();
    EXPECT_TRUE(p.visible) << "an integer option does not match a double value";
}

TEST_F(ParameterHooks, StateRulesFireOnTheirSwitching)
{
    Json::Value object;
    object["actions"].append(action("state_updated", "s", "update_state", "t", "hidden", "enable"));
    object["actions"].append(action("state_updated", "s", "update_state", "u", "optional_disabled", "disable"));
    // The capital E makes this state differ from "enable". The comparison respects case, so v must
    // stay visible.
    object["actions"].append(action("state_updated", "s", "update_state", "v", "hidden", "Enable"));
    object["actions"].append(action("parameter_updated", "s", "update_state", "w", "hidden"));
    // This rule targets the parameter that triggers it and would leave it disabled. It shows the
    // order of the two writes: the hook runs first, then set_parameter_enabled stores the
    // requested true, so optional survives from the rule while enabled comes from the caller.
    object["actions"].append(action("state_updated", "s", "update_state", "s", "optional_disabled", "enable"));
    auto cycle = make_cycle("undefined", {real_entry("s", 0), real_entry("t", 0), real_entry("u", 0),
                                          real_entry("v", 0), real_entry("w", 0)},
                            object);
    // The flag is cleared directly, without running rules, so that the next call is a real change
    // from off to on.
    cycle->find_parameter(L"s")->enabled = false;
    cycle->set_parameter_enabled(L"s", true);
    const auto& s = *cycle->find_parameter(L"s");
    EXPECT_FALSE(cycle->find_parameter(L"t")->visible);
    EXPECT_TRUE(cycle->find_parameter(L"u")->enabled);
    EXPECT_TRUE(cycle->find_parameter(L"v")->visible);
    EXPECT_TRUE(cycle->find_parameter(L"w")->visible);
    EXPECT_TRUE(s.optional) << "the rule set it";
    EXPECT_TRUE(s.enabled) << "the caller stores the switch after the hook";
    // The opposite switch fires the "disable" rule, which had left u untouched before. Its state
    // optional_disabled sets two flags at once: optional becomes true and enabled false.
    cycle->set_parameter_enabled(L"s", false);
    EXPECT_FALSE(cycle->find_parameter(L"u")->enabled);
    EXPECT_TRUE(cycle->find_parameter(L"u")->optional);
    cycle->set_parameter_value(L"s", 1.0);
    EXPECT_FALSE(cycle->find_parameter(L"w")->visible) << "the parameter_updated rule fires on input";
}

TEST_F(ParameterHooks, ValueRulesSetTheirTargetByKind)
{
    Json::Value object;
    const auto rule = [&](const char* target, const char* value) {
        object["actions"].append(action("parameter_updated", "x1_axis", "update_parameter", target, value));
    };
    rule("doubled", "[{x1_axis}*2]");
    // The target accepts 0 to 2, so 3 is refused and the value stays 1. Unlike a value of the
    // wrong kind, this refusal adds no line to the expected log.
    rule("limited", "3");
    // An integer target takes no fraction and does not round, so 7.9 is refused. The following
    // rule for the same target still runs and sets 5.
    rule("count", "7.9");
    rule("count", "5");
    // For a vector dropdown the number is an index counted from 0. With three options, 1 selects
    // the Y direction, while 3 and -1 fall outside 0 to 2 and leave the loaded option 0, the X
    // direction.
    rule("vector", "1");
    rule("vector_out", "3");
    rule("vector_negative", "-1");
    rule("text", "x");
    rule("unknown", "[{Cycle_Next_Label_Number}]");
    rule("Doubled", "9");
    rule("bad", "abc");
    rule("h\xc3\xb6he", "[{x1_axis}]");
    Json::Value array_target = action("parameter_updated", "x1_axis", "update_parameter", "count", "50");
    // The target becomes an array, which has no text form. The entry is dropped without a log
    // line, and its 50 must not replace the 5 in count.
    array_target["target"] = Json::Value(Json::arrayValue);
    object["actions"].append(array_target);
    // Index 10 is the rule that gives "abc" to bad, counting from 0 in the order added. The log
    // must then name it by this number, 12, and not by its position.
    object["actions"][10]["num_id"] = 12;
    // An expansion that is not wholly one number of the target's kind is never read as the
    // number it starts with; an integer expression gives an integer.
    for (const char* text : {"45abc", "1,5", "5 4", "2.5 mm"})
        rule("bad", text);
    // Rules run in the order of the array and see the results of earlier ones. The refused 3 left
    // limited at 1, so this gives 1 * 2 = 2, as an integer.
    rule("twice", "[{limited}*2]");
    rule("vector", "1.5");
    auto cycle = make_cycle("undefined",
                            {real_entry("x1_axis", 0), real_entry("doubled", 0), int_entry("limited", 1, 0, 2),
                             int_entry("twice", 0), int_entry("count", 0), dropdown_entry("vector", "vector", 3, 0),
                             dropdown_entry("vector_out", "vector", 3, 0), dropdown_entry("vector_negative", "vector", 3, 0),
                             text_entry("text", "t"), real_entry("bad", 4), real_entry("h\xc3\xb6he", 0)},
                            object);
    // A known start value is needed before the edit, because the rules run inside
    // set_parameter_value. The counter still standing at 100 afterwards proves that the label
    // expression of the rule without a target was not evaluated.
    probing::cnc_definition::posting_labels().reset(100, 200);
    cycle->set_parameter_value(L"x1_axis", 1.23456);
    EXPECT_EQ(value(*cycle, L"doubled"), 2.4692) << "1.2346 in the default format 2, doubled";
    EXPECT_EQ(cycle->find_parameter(L"limited")->value, utility::variant(1));
    EXPECT_EQ(cycle->find_parameter(L"count")->value, utility::variant(5)) << "7.9 is no integer";
    EXPECT_EQ(cycle->find_parameter(L"twice")->value, utility::variant(2));
    EXPECT_EQ(cycle->find_parameter(L"vector")->value.to_vector().y(), 1);
    EXPECT_EQ(cycle->find_parameter(L"vector_out")->value.to_vector().x(), 1);
    EXPECT_EQ(cycle->find_parameter(L"vector_negative")->value.to_vector().x(), 1);
    EXPECT_EQ(cycle->find_parameter(L"text")->value, utility::variant(L"t"));
    EXPECT_EQ(value(*cycle, L"bad"), 4);
    EXPECT_EQ(value(*cycle, L"h\u00f6he"), 1.2346);
    EXPECT_EQ(probing::cnc_definition::posting_labels().next, 100u) << "no target, no expansion";

    // Switching the state must not run the parameter_updated rules. A second run would repeat the
    // refusals in the log compared below. The hook also returns true for a key the cycle does not
    // have.
    cycle->set_parameter_enabled(L"x1_axis", false);
    EXPECT_EQ(cycle->find_parameter(L"count")->value, utility::variant(5));
    EXPECT_TRUE(cycle->on_parameter_enabled(99, L"none", true));

    auto no_rules = make_cycle("undefined", {real_entry("x1_axis", 0)});
    EXPECT_TRUE(no_rules->on_parameter_enabled(1, L"x1_axis", false));
    // Each rule skipped for a missing target or a value of another kind leaves one line; a rule
    // whose members have no text form is no rule.
    const std::wstring head = L"custom_cycle::run_action_rules() - 'cycle': \"actions\" entry ";
    // The whole log is compared, so the order of the rules, the number of lines and the absence of
    // lines for limited and for the array target are all checked together.
    EXPECT_EQ(win32::debug_output(), head + L"0 gives \"count\" no value of its kind\n" + head +
                                         L"0 gives \"vector_out\" no value of its kind\n" + head +
                                         L"0 gives \"vector_negative\" no value of its kind\n" + head +
                                         L"0 gives \"text\" no value of its kind\n" + head +
                                         L"0 names no parameter \"unknown\"\n" + head +
                                         L"0 names no parameter \"Doubled\"\n" + head +
                                         L"12 gives \"bad\" no value of its kind\n" + head +
                                         L"0 gives \"bad\" no value of its kind\n" + head +
                                         L"0 gives \"bad\" no value of its kind\n" + head +
                                         L"0 gives \"bad\" no value of its kind\n" + head +
                                         L"0 gives \"bad\" no value of its kind\n" + head +
                                         L"0 gives \"vector\" no value of its kind\n");
}

// A rule that fires and gives its number, real or option target no value of its kind sets
// nothing and names itself in one box; the delivered form of the doubling rule, the whole
// expression in its brackets, gives its number; a text target is not the rule's to set.
TEST_F(ParameterHooks, AValueRuleThatGivesNoValueIsNamedInOneBox)
{
    Json::Value object;
    // The brackets enclose only the parameter, so the result is a number followed by the text " *
    // 2", not one number. The feed must keep its 7 and not take the leading -2.
    object["actions"].append(action("parameter_updated", "depth", "update_parameter", "feed", "[{depth}] * 2"));
    object["actions"][0]["num_id"] = 2;
    object["actions"].append(action("parameter_updated", "depth", "update_parameter", "doubled", "[{depth} * 2]"));
    object["actions"].append(action("parameter_updated", "depth", "update_parameter", "text", "[{depth}] * 2"));
    auto cycle = make_cycle("undefined", {real_entry("depth", 0), real_entry("feed", 7), real_entry("doubled", 0),
                                          text_entry("text", "t")},
                            object);
    // The list of boxes is kept outside the cycle, so it is emptied before the edit to make the
    // count below cover this edit alone.
    win32::clear_message_boxes();
    cycle->set_parameter_value(L"depth", -2.0);
    EXPECT_EQ(value(*cycle, L"feed"), 7);
    EXPECT_EQ(value(*cycle, L"doubled"), -4);
    // The refused text rule must not add a second box. ASSERT ends the test on a wrong count, so
    // the next line cannot index an empty list.
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    // The box quotes the rule's Value as written, not its expansion, and names the rule by its
    // num_id 2 although it is the first entry.
    EXPECT_EQ(win32::message_boxes()[0].text,
              L"The custom definition file defs cannot be used: its cycle \"Cycle\" sets nothing by its "
              L"action rule 2, as its Value \"[{depth}] * 2\" gives \"feed\" no value of its kind");
}

}  // namespace custom_cycles_test

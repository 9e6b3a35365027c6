/*
 * Checks a Heidenhain cycle whose seven Q parameters mirror a picked bore, yield four inside
 * touches and are written as one multi-line CYCL DEF block. SetUp initialises the cycle with a
 * controller, which gives it its parameters; tests then set values by key or through a picked
 * circle. The circle is shared between test and cycle, so edits are checked on the geometry
 * itself. Output is examined in two forms, as padded text lines and as records.
 */
#include "dmg_mori_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/geometry/circle.h"
#include "probing/extensions/dmg_mori/hh_cycles/cycl_def_393_measure_center_of_rotation.h"

#include <gtest/gtest.h>

namespace dmg_mori_cycl_def_393_test {

using namespace dmg_mori_test;
using probing::third_party::dmg_mori::hh_cycles::cycl_def_393_measure_center_of_rotation;

class DmgMoriCyclDef393 : public DmgMoriFixture {
protected:
    // The base SetUp runs first, then the cycle is initialised, since set() and find_parameter()
    // need the Q parameters to exist. A failed assertion here makes GoogleTest skip the test body.
    void SetUp() override
    {
        DmgMoriFixture::SetUp();
        controller = std::make_shared<probing::cnc_definition::heidenhain>();
        ASSERT_TRUE(cycle->initialise(controller, {}, 0));
    }

    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on, and the
    // streamed key tells which parameter was refused.
    void set(const wchar_t* key, const variant& value) { ASSERT_TRUE(cycle->set_parameter_value(key, value)) << key; }

    // A picked bore: centre (10, 20, -5), diameter 30 + 0.5.
    std::shared_ptr<probing::geometry::circle> picked_bore()
    {
        auto circle = std::make_shared<probing::geometry::circle>();
        circle->center.set_x(10.0);
        circle->center.set_y(20.0);
        circle->center.set_z(-5.0);
        circle->diameter_actual = 30.0;
        circle->diameter_relative = 0.5;
        // Cycle and test hold the same circle, so a value the cycle writes back can be read
        // through the returned pointer. The parameters are filled later, by on_geometry_updated.
        cycle->set_geometry(circle);
        return circle;
    }

    std::shared_ptr<probing::cnc_definition::heidenhain> controller;
    std::shared_ptr<cycl_def_393_measure_center_of_rotation> cycle =
        std::make_shared<cycl_def_393_measure_center_of_rotation>();
};

TEST_F(DmgMoriCyclDef393, IdentityAndSevenQParameters)
{
    EXPECT_EQ(cycle->id, L"dmg_mori_cycl_def_393");
    EXPECT_EQ(cycle->number, 11001);
    EXPECT_EQ(cycle->category.key, L"kinematic_calibration");
    EXPECT_EQ(cycle->display_name(), L"CYCL DEF 393 TPC MEASURE CENTER OF ROTATION");
    EXPECT_EQ(cycle->full_name(), L"CYCL DEF 393 TPC MEASUREMENT");
    EXPECT_EQ(cycle->strategy().second, L"circle_id");
    EXPECT_EQ(cycle->picture_id(), 2003);
    EXPECT_EQ(cycle->help_image, L"generic_bore_4_points_display_image");
    EXPECT_EQ(cycle->help_text, L"generic_bore_4_points_display_text");
    std::vector<std::wstring> keys;
    for (const auto& p : cycle->parameters)
        keys.push_back(p->key);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"Q390", L"Q391", L"Q392", L"Q393", L"Q355", L"Q357", L"Q344"}));
    EXPECT_TRUE(cycle->measurement_results.empty());
    EXPECT_TRUE(cycle->offers_suppress_probe);
    EXPECT_TRUE(cycle->uses_plane);
    EXPECT_TRUE(cycle->output_after_coordinates);
    EXPECT_FALSE(cycle->validation_shown);
    EXPECT_FALSE(cycle->tool_list_shown);

    const auto instance = cycle->create_instance();
    ASSERT_TRUE(std::dynamic_pointer_cast<cycl_def_393_measure_center_of_rotation>(instance));
    EXPECT_EQ(instance->number, 11001);
    // A new instance knows its number but has no parameters until initialise is called on it.
    EXPECT_TRUE(instance->parameters.empty());
}

TEST_F(DmgMoriCyclDef393, BoreAndParametersKeptInStep)
{
    const auto circle = picked_bore();
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->find_parameter(L"Q390")->value, variant(10.0));
    EXPECT_EQ(cycle->find_parameter(L"Q391")->value, variant(20.0));
    EXPECT_EQ(cycle->find_parameter(L"Q392")->value, variant(-5.0));
    // Q355 takes the sum of both diameter parts, 30 + 0.5.
    EXPECT_EQ(cycle->find_parameter(L"Q355")->value, variant(30.5));

    set(L"Q390", 12.0);
    set(L"Q355", 28.0);
    EXPECT_DOUBLE_EQ(circle->center_x(), 12.0);
    // The picked diameter of 30 stays and the edit goes into the relative part: 28 - 30 = -2. The
    // rise or fall against the picked bore is thus kept.
    EXPECT_DOUBLE_EQ(circle->diameter_relative, -2.0);
    set(L"Q393", 45.0);
    set(L"Q357", 4.0);
    set(L"Q344", 1);
    // Angle, safety distance and print switch have no counterpart in the circle, so setting them
    // must leave centre and diameter as they were.
    EXPECT_DOUBLE_EQ(circle->center_x(), 12.0);
    EXPECT_DOUBLE_EQ(circle->center_y(), 20.0);
    EXPECT_DOUBLE_EQ(circle->diameter(), 28.0);

    // Writing to the parameter object directly needs on_parameters_updated afterwards to carry the
    // values to the circle; the set() calls above reached it without that step.
    cycle->find_parameter(L"Q391")->set_value(-3.0);
    cycle->find_parameter(L"Q392")->set_value(-7.0);
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_y(), -3.0);
    EXPECT_DOUBLE_EQ(circle->center_z(), -7.0);
}

TEST_F(DmgMoriCyclDef393, FourTouchesInsideOnlyWithSafetyDistanceAndDiameter)
{
    toolpath path;
    path.feedrate = toolpath_testing::feed;
    path.meas_feedrate = toolpath_testing::measuring_feed;
    // The comparison reads sections.back(), which is undefined on an empty vector, so a section is
    // added up front.
    path.sections.emplace_back();
    cycle->operation_tool.diameter = 4.0;
    set(L"Q390", 10.0);
    set(L"Q391", 20.0);
    set(L"Q392", -5.0);
    set(L"Q355", 30.0);
    // With Q357 not yet set, position and diameter alone are not enough and generation is refused.
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    set(L"Q357", 3.0);
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    // Clearance -5 + 3 + r 2, approach 0.49 x 30.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& expected) {
        // The touches come in opposite pairs, first along X and then along Y. With the values
        // above, the start distance is 14.7 and the clearance is 0.
        return expected.measure_circle({10, 20, -5}, 30, {0, 180, 90, -90}, 14.7, 0, true, false, true, false);
    }));
    set(L"Q355", 0.0);
    // A diameter of zero is refused even though the safety distance is still set.
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
}

TEST_F(DmgMoriCyclDef393, BlockLineForLineWithShiftAndPadding)
{
    text_only();
    set(L"Q390", 10.0);
    set(L"Q391", -20.5);
    set(L"Q392", 1.0);
    set(L"Q393", 90.0);
    set(L"Q355", 30.0);
    set(L"Q357", 2.0);
    // The plane offset is added to the positions only: X 10 + 10 = 20, Y -20.5 + 0, Z 1 + 5 = 6.
    // Angle, diameter and safety distance leave unchanged.
    cycle->tool_plane_offset = {10.0, 0.0, 5.0};
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::wstring> lines = text_lines();
    ASSERT_EQ(lines.size(), 8u);
    // Only both ends of the first line are checked, which leaves the sequence number after N open.
    EXPECT_TRUE(lines[0].starts_with(L"N")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(L" CYCL DEF 393 TPC MEASURE CENTER OF ROTATION ~")) << lines[0];
    // Each value is right-aligned to end 11 characters after the equals sign, so the comments line
    // up. Whole-valued reals keep a trailing point, while the integer Q344 has none. The tilde
    // continues the block on the next line and is therefore missing from the last one.
    EXPECT_EQ(std::vector<std::wstring>(lines.begin() + 1, lines.end()),
              (std::vector<std::wstring>{
                  L" Q390 =        20. ;Pos. X-Axis ~",
                  L" Q391 =      -20.5 ;Pos. Y-Axis ~",
                  L" Q392 =         6. ;Pos. Z-Axis ~",
                  L" Q393 =        90. ;Pos. C-Axis ~",
                  L" Q355 =        30. ;Diameter ~",
                  L" Q357 =         2. ;Safety distance ~",
                  L" Q344 =          0 ;Print kinematics",
              }));
}

TEST_F(DmgMoriCyclDef393, ProbeLinesAndRecordsOfTheBlock)
{
    settings().probe_on = {L"M27"};
    settings().probe_off = {L"M28"};
    // No parameter has been set, yet the block is written with zeros; the diameter check that
    // stops the toolpath does not stop the output.
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> all = records();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), code(9750));
    EXPECT_EQ(all.back(), code(9753));
    // Parameter lines start with the place holder 9205, not with a sequence number.
    std::size_t place_holders = 0;
    for (const std::string& record : all)
        place_holders += record.starts_with("9205 ") ? 1 : 0;
    EXPECT_EQ(place_holders, 7u);
    // The probe codes enclose the block as lines of their own. Parameter lines show here without
    // their place holder and without the padding of the text form.
    EXPECT_EQ(record_lines(),
              (std::vector<std::string>{"N M27", "N CYCL DEF 393 TPC MEASURE CENTER OF ROTATION ~",
                                        "Q390 = 0. ;Pos. X-Axis ~", "Q391 = 0. ;Pos. Y-Axis ~",
                                        "Q392 = 0. ;Pos. Z-Axis ~", "Q393 = 0. ;Pos. C-Axis ~",
                                        "Q355 = 0. ;Diameter ~", "Q357 = 0. ;Safety distance ~",
                                        "Q344 = 0 ;Print kinematics", "N M28"}));
}

}  // namespace dmg_mori_cycl_def_393_test

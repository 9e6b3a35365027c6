/*
 * Pins what the Okuma controller's parameter and result makers return: ids, keys, labels, value
 * kinds, defaults, limits and choices. The makers that take just a help image and a help text
 * share one signature, so a table of function pointers sends them through a single loop of checks.
 * The work offset maker also needs its choices and a default, so it has a test of its own. The
 * makers are called on the class itself, so no controller, settings or label pool is set up here.
 */
#include "tests/probing/okuma/okuma_fixture.h"

#include "probing/measurement_result.h"

namespace okuma_parameters_test {

using namespace okuma_test;
using probing::cycle::parameter_ptr;

using factory = parameter_ptr (*)(const std::wstring&, const std::wstring&);

TEST(OkumaParameters, EachFactoryMakesItsRow)
{
    // Kind 1 rows are option lists: their default is an integer taken from `options`, and their
    // limits stay null. Rows of the other kinds hold a double default that lies within min and
    // max, and no options. Distances and sizes start at 0, positions may be negative, and the
    // angle is held to 45 degrees either way.
    const struct {
        factory make;
        int id;
        const wchar_t* key;
        const wchar_t* label;
        int kind;
        variant default_value;
        variant min, max;  // null for an option list
        std::vector<int> options;
    } rows[] = {
        {okuma::make_parameter_x_axis, 0, L"x_axis", L"X-Axis", 2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_y_axis, 1, L"y_axis", L"Y-Axis", 2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_x_axis_1st, 4, L"x_axis_1st", L"1st point X-Axis", 2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_y_axis_1st, 5, L"y_axis_1st", L"1st point Y-Axis", 2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_x_axis_2nd, 6, L"x_axis_2nd", L"2nd point X-Axis", 2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_y_axis_2nd, 7, L"y_axis_2nd", L"2nd point Y-Axis", 2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_meas_axis_2d, 8, L"meas_axis_2d", L"Measuring axis", 1, 1, {}, {}, {1, 2}},
        {okuma::make_parameter_meas_axis_3d, 9, L"meas_axis_3d", L"Measuring axis", 1, 3, {}, {}, {1, 2, 3}},
        {okuma::make_parameter_meas_direction, 10, L"meas_direction", L"Measuring direction", 1, -1, {}, {}, {-1, 1}},
        {okuma::make_parameter_meas_height, 11, L"meas_height", L"Measuring height", 2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_safety_distance, 12, L"safety_distance", L"Safety distance", 4, 0.0, 0.0, 99999.9999, {}},
        {okuma::make_parameter_clearance_height, 13, L"clearance_height", L"Clearance height", 2, 0.0, -99999.9999,
         99999.9999, {}},
        {okuma::make_parameter_probe_overtravel, 14, L"probe_overtravel", L"Probe overtravel distance", 2, 0.0, 0.0,
         99999.9999, {}},
        {okuma::make_parameter_diameter, 16, L"diameter", L"Diameter", 4, 0.0, 0.0, 99999.9999, {}},
        {okuma::make_parameter_width, 17, L"width", L"Width", 4, 0.0, 0.0, 99999.9999, {}},
        {okuma::make_parameter_height, 18, L"height", L"Height", 4, 0.0, 0.0, 99999.9999, {}},
        {okuma::make_parameter_x_axis_setpoint, 19, L"x_axis_setpoint", L"Nominal X-Axis", 2, 0.0, -99999.9999,
         99999.9999, {}},
        {okuma::make_parameter_y_axis_setpoint, 20, L"y_axis_setpoint", L"Nominal Y-Axis", 2, 0.0, -99999.9999,
         99999.9999, {}},
        {okuma::make_parameter_angle_setpoint, 21, L"angle_setpoint", L"Angle setpoint", 3, 0.0, -45.0, 45.0, {}},
        {okuma::make_parameter_meas_axis_setpoint, 22, L"meas_axis_setpoint", L"Measuring axis setpoint", 2, 0.0,
         -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_permissible_center_error, 23, L"permissible_center_error", L"Permissible center error",
         2, 0.0, -99999.9999, 99999.9999, {}},
        {okuma::make_parameter_permissible_distance_error, 24, L"permissible_distance_error",
         L"Permissible distance error", 4, 0.0, 0.0, 99999.9999, {}},
        {okuma::make_parameter_permissible_error, 26, L"permissible_error", L"Permissible error", 2, 0.0, -99999.9999,
         99999.9999, {}},
        {okuma::make_parameter_ignore_excessive_error, 27, L"ignore_excessive_error", L"Ignore excessive error", 1, 0,
         {}, {}, {0, 1}},
    };
    // The ids matter beyond this table, because cycles are told of an edited parameter by id and
    // key together, such as 10 with "meas_direction".
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        const parameter_ptr p = row.make(L"an_image", L"a_text");
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        EXPECT_EQ(p->value, row.default_value);
        // Checks the stored type as well as the value: an option list holds an integer, a measure
        // a double even when it is 0.
        EXPECT_EQ(p->value.is_double(), row.kind != 1);
        EXPECT_EQ(p->help_image, L"an_image");
        EXPECT_EQ(p->help_text, L"a_text");
        // The overtravel is the one optional row, and it starts switched off; the other rows are
        // mandatory and on. A new optional parameter would have to join this condition.
        const bool overtravel = row.id == 14;
        EXPECT_EQ(p->optional, overtravel);
        EXPECT_EQ(p->enabled, !overtravel);
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);
        EXPECT_TRUE(p->saved_as_default);
        std::vector<int> options;
        for (const auto& option : p->options)
            options.push_back(option.value.to_int());
        EXPECT_EQ(options, row.options);
        // Limits are compared just for the rows without options; a list is bounded by its choices
        // instead.
        if (row.options.empty()) {
            EXPECT_EQ(p->min, row.min);
            EXPECT_EQ(p->max, row.max);
        }
        // A second call must give a new object, so that cycles don't share one value. `p` is still
        // held here, so the two pointers can't match by a reused address.
        EXPECT_NE(p, row.make(L"an_image", L"a_text"));
    }
}

TEST(OkumaParameters, WorkOffsetTakesTheGivenChoicesAndDefault)
{
    // Two choices and the default 2 are passed in, so the maker's own part is the id, key, label
    // and kind. The value 3 is refused below because it is not among the choices 1 and 2.
    const okuma::options choices = {{1, L"G15 H1", {}}, {2, L"G15 H2", {}}};
    const parameter_ptr p = okuma::make_parameter_work_offset(L"i", L"t", choices, 2);
    EXPECT_EQ(p->id, 15);
    EXPECT_EQ(p->key, L"work_offset");
    EXPECT_EQ(p->label, L"Work offset");
    EXPECT_EQ(p->value_kind, 1);
    EXPECT_EQ(p->value, variant(2));
    ASSERT_EQ(p->options.size(), 2u);
    EXPECT_EQ(p->options[1].name, L"G15 H2");
    EXPECT_FALSE(p->is_allowed(3));
}

TEST(OkumaParameters, AngleLimitsAndResultMakers)
{
    // These are the same bounds as in the angle setpoint row above, so the two have to change
    // together.
    const probing::cycle::limits limits = okuma::angle_limits_45();
    EXPECT_EQ(limits.min, variant(-45.0));
    EXPECT_EQ(limits.max, variant(45.0));
    const struct {
        okuma::result_ptr result;
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } results[] = {{okuma::make_result_center_x_actual(), 10, L"center_x_actual", L"Actual: Center X-Axis"},
                   {okuma::make_result_center_y_actual(), 13, L"center_y_actual", L"Actual: Center Y-Axis"},
                   {okuma::make_result_width_actual(), 22, L"width_actual", L"Actual: Width"}};
    // The results made here are optional and start disabled, so a test or a user has to tick one
    // before it counts as wanted.
    for (const auto& r : results) {
        EXPECT_EQ(r.result->result_id, r.id);
        EXPECT_EQ(r.result->key, r.key);
        EXPECT_EQ(r.result->label, r.label);
        EXPECT_TRUE(r.result->optional);
        EXPECT_FALSE(r.result->enabled);
    }
}

}  // namespace okuma_parameters_test

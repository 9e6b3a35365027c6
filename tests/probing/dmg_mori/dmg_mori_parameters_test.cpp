/*
 * Pins the parameters that the cycles are assembled from: their identity, default, starting state,
 * accepted values and option lists. The makers are called directly, with no controller or writer
 * involved. One table describes each parameter as created, a second probes its limits, and the
 * last test spells out the option texts. Makers that need arguments are wrapped in lambdas so that
 * they fit the same table.
 */
#include "probing/extensions/dmg_mori/output_helpers.h"
#include "probing/extensions/dmg_mori/parameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dmg_mori_parameters_test {

using namespace probing::third_party::dmg_mori;
using probing::cycle::parameter_ptr;
using utility::variant;

// The starting states by their flags: mandatory is enabled and not optional, optional_off is
// optional and not yet enabled, and disabled is neither of the two.
enum class state { mandatory, optional_off, disabled };

// One expected parameter. The format field is compared with value_kind; in the table below, kind 1
// goes with integer defaults and kinds 2 to 4 with floating-point ones.
struct row {
    std::function<parameter_ptr()> make;
    const wchar_t* key;
    const wchar_t* label;
    int id;
    int format;
    variant default_value;
    state start;
};

// Only the optional and enabled flags vary with the state. The other three are expected to be the
// same for every row, so a maker that departs from them needs its own check.
void expect_state(const probing::cycle::parameter& p, state start)
{
    EXPECT_EQ(p.optional, start == state::optional_off);
    EXPECT_EQ(p.enabled, start == state::mandatory);
    EXPECT_FALSE(p.automatic);
    EXPECT_TRUE(p.visible);
    EXPECT_TRUE(p.saved_as_default);
}

TEST(DmgMoriParameters, CatalogueRows)
{
    // A floating-point zero, kept apart from the integer 0 that the measurement strategy and Q344
    // start with.
    const variant zero = 0.0;
    // Some rows share key and id on purpose. The argument of the safety distance changes only
    // whether it is optional, and the two measurements makers both use id 28 but start with 1 and
    // 0. The validation tolerances and the feedback percentage start disabled without being
    // optional, unlike the position tolerance.
    const row rows[] = {
        {make_parameter_x_axis, L"x_axis", L"X-Axis", 0, 2, zero, state::mandatory},
        {make_parameter_y_axis, L"y_axis", L"Y-Axis", 1, 2, zero, state::mandatory},
        {make_parameter_meas_axis_2d, L"meas_axis_2d", L"Measuring axis", 8, 1, 1, state::mandatory},
        {make_parameter_meas_axis_3d, L"meas_axis_3d", L"Measuring axis", 9, 1, 3, state::mandatory},
        {make_parameter_meas_direction, L"meas_direction", L"Measuring direction", 10, 1, -1, state::mandatory},
        {make_parameter_meas_height, L"meas_height", L"Measuring height", 11, 2, zero, state::mandatory},
        {[] { return make_parameter_safety_distance(false); }, L"safety_distance", L"Safety distance", 12, 4, zero,
         state::mandatory},
        {[] { return make_parameter_safety_distance(true); }, L"safety_distance", L"Safety distance", 12, 4, zero,
         state::optional_off},
        {make_parameter_clearance_height, L"clearance_height", L"Clearance height", 13, 2, zero, state::mandatory},
        {[] { return make_parameter_work_offset(make_work_offset_options(), 55); }, L"work_offset", L"Work offset",
         14, 1, 55, state::mandatory},
        {make_parameter_width, L"width", L"Width", 16, 4, zero, state::mandatory},
        {make_parameter_height, L"height", L"Height", 17, 4, zero, state::mandatory},
        {make_parameter_diameter, L"diameter", L"Diameter", 18, 4, zero, state::mandatory},
        {make_parameter_datum_setpoint, L"datum_setpoint", L"Datum setpoint", 23, 4, zero, state::optional_off},
        {make_parameter_datum_setpoint_x, L"datum_setpoint_x", L"Datum setpoint X-Axis", 24, 4, zero,
         state::optional_off},
        {make_parameter_datum_setpoint_y, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 25, 4, zero,
         state::optional_off},
        {make_parameter_position_tolerance, L"position_tolerance", L"Position tolerance", 27, 4, zero,
         state::optional_off},
        {make_parameter_measurements, L"measurements", L"Measurements", 28, 1, 1, state::mandatory},
        {make_parameter_measurements_no_r, L"measurements", L"Measurements", 28, 1, 0, state::mandatory},
        {make_parameter_measurement_strategy, L"measurement_strategy", L"Measurement Strategy", 29, 1, 0,
         state::mandatory},
        {make_parameter_validation_upper_tolerance, L"validation_upper_tolerance", L"Validation upper tolerance", 30,
         4, zero, state::disabled},
        {make_parameter_validation_lower_tolerance, L"validation_lower_tolerance", L"Validation lower tolerance", 31,
         4, zero, state::disabled},
        {make_parameter_tool_adjust_offset_number, L"tool_adjust_offset_number", L"Tool offset number to be updated",
         32, 1, 1, state::optional_off},
        {make_parameter_tool_adjust_feedback, L"tool_adjust_feedback", L"Tool adjustment feedback percent", 33, 4,
         100.0, state::disabled},
        {make_parameter_q390, L"Q390", L"Q390 ;Pos. X-Axis", 390, 2, zero, state::mandatory},
        {make_parameter_q391, L"Q391", L"Q391 ;Pos. Y-Axis", 391, 2, zero, state::mandatory},
        {make_parameter_q392, L"Q392", L"Q392 ;Pos. Z-Axis", 392, 2, zero, state::mandatory},
        {make_parameter_q393, L"Q393", L"Q393 ;Pos. C-Axis", 393, 3, zero, state::mandatory},
        {make_parameter_q355, L"Q355", L"Q355 ;Diameter", 355, 4, zero, state::mandatory},
        {make_parameter_q357, L"Q357", L"Q357 ;Safety distance", 357, 4, zero, state::mandatory},
        {make_parameter_q344, L"Q344", L"Q344 ;Print kinematics", 344, 1, 0, state::mandatory},
    };
    for (const row& r : rows) {
        const parameter_ptr p = r.make();
        SCOPED_TRACE(std::wstring(r.key) + L" " + std::to_wstring(r.id));
        EXPECT_EQ(p->key, r.key);
        EXPECT_EQ(p->label, r.label);
        EXPECT_EQ(p->id, r.id);
        EXPECT_EQ(p->value_kind, r.format);
        EXPECT_EQ(p->value, r.default_value);
        // The stored type is checked separately from the value, so an integer default cannot stand
        // in for a floating-point one.
        EXPECT_EQ(p->value.is_int(), r.default_value.is_int());
        // The previous value starts out equal to the default, so a new parameter does not look
        // changed.
        EXPECT_EQ(p->previous_value, r.default_value);
        expect_state(*p, r.start);
        EXPECT_EQ(p->help_image, L"");
        EXPECT_EQ(p->help_text, L"");
        EXPECT_FALSE(p->additional_input);
    }
}

// Values each maker accepts and refuses.
TEST(DmgMoriParameters, LimitsAndOptions)
{
    // Limits are inclusive: 99999.9999 passes and 100000 does not, and Q393 takes a full turn of
    // 360 either way but not 360.5. Parameters with options accept the listed values only, not the
    // range between them, so measurements takes 1 and 3 but refuses 2, and the measuring direction
    // refuses 0.
    const struct {
        std::function<parameter_ptr()> make;
        std::vector<variant> allowed;
        std::vector<variant> refused;
    } rows[] = {
        {make_parameter_x_axis, {-99999.9999, 99999.9999}, {-100000.0, 100000.0}},
        {[] { return make_parameter_safety_distance(true); }, {0.0, 99999.9999}, {-0.1, 100000.0}},
        {make_parameter_tool_adjust_offset_number, {1, 99999999}, {0, 100000000}},
        {make_parameter_tool_adjust_feedback, {0.0, 100.0}, {-1.0, 100.5}},
        {make_parameter_measurements, {1, 3}, {0, 2}},
        {make_parameter_measurements_no_r, {0, 3}, {1}},
        {make_parameter_measurement_strategy, {0, 1}, {2}},
        {make_parameter_meas_axis_2d, {1, 2}, {3}},
        {make_parameter_meas_axis_3d, {1, 3}, {0}},
        {make_parameter_meas_direction, {-1, 1}, {0}},
        {make_parameter_q393, {-360.0, 360.0}, {360.5, -360.5}},
        {make_parameter_q355, {0.0}, {-1.0}},
        {make_parameter_q344, {0, 1}, {2}},
    };
    for (const auto& r : rows) {
        const parameter_ptr p = r.make();
        SCOPED_TRACE(p->key);
        for (const variant& v : r.allowed)
            EXPECT_TRUE(p->is_allowed(v)) << v.to_wstring();
        for (const variant& v : r.refused)
            EXPECT_FALSE(p->is_allowed(v)) << v.to_wstring();
    }
    // Setting a value outside the limits must not store it. Afterwards the number is 1, which is
    // both the default and the lowest value allowed.
    const parameter_ptr offset = make_parameter_tool_adjust_offset_number();
    offset->set_value(0);
    EXPECT_EQ(offset->value, variant(1));
}

TEST(DmgMoriParameters, OwnOptionLists)
{
    // Reduces a list to value and text pairs so that it can be compared in one step, order
    // included. On the way it checks that each value is an integer and that no option has linked
    // options.
    const auto texts = [](const option_list& options) {
        std::vector<std::pair<int, std::wstring>> out;
        for (const auto& option : options) {
            EXPECT_TRUE(option.value.is_int());
            EXPECT_TRUE(option.linked_value_options.empty());
            out.emplace_back(option.value.to_int(), option.name);
        }
        return out;
    };
    using entries = std::vector<std::pair<int, std::wstring>>;
    EXPECT_EQ(texts(make_measurement_strategy_options()),
              (entries{{0, L"Use z(absolute) offset"}, {1, L"Use k(incremental) offset"}}));
    EXPECT_EQ(texts(make_measurements_options()),
              (entries{{1, L"R1, Executes a single measurement"}, {3, L"R3, Executes 3 measurements"}}));
    // Here 0 means that the R word is absent. It takes the place of the explicit R1 choice, which
    // is why this variant refuses 1.
    EXPECT_EQ(texts(make_measurements_no_r_options()),
              (entries{{0, L"No R Value, Defaults to 1 measurement"}, {3, L"R3, Executes 3 measurements"}}));
    // These two lists are read from the finished parameter, which also shows that the maker
    // attached them. The 3D axis list includes Z as 3, a value the 2D parameter refuses.
    EXPECT_EQ(texts(make_parameter_q344()->options), (entries{{0, L"No"}, {1, L"Yes"}}));
    EXPECT_EQ(texts(make_parameter_meas_axis_3d()->options), (entries{{1, L"X"}, {2, L"Y"}, {3, L"Z"}}));
}

}  // namespace dmg_mori_parameters_test

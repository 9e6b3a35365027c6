// The MillPlus parameter catalogue, its option lists, help keys and results, and the probe-on,
// probe-off and positioning blocks.
#include "tests/probing/millplus/millplus_fixture.h"

#include "probing/measurement_result.h"
#include "probing/option_lists.h"

#include <torvane/document.h>

namespace millplus_catalogue_test {

using millplus_test::expected_records;
using millplus_test::records;
using probing::cnc_definition::millplus;
using utility::variant;

using factory = probing::cycle::parameter_ptr (*)(const std::wstring&, const std::wstring&);

// Names the limit pairs a catalogue row can expect; limits_of turns them into numbers.
enum class range { unbounded, non_negative, angle_360, step, e_parameter };

// Expected properties of the parameter that one factory makes. A row describes either an option
// list or a pair of limits, and the test chooses between them by whether options is empty.
struct catalogue_row {
    factory make;
    int id;
    const wchar_t* key;
    const wchar_t* label;
    // In this table kind 1 goes with integer defaults, and kinds 2, 3 and 4 go with floating-point
    // ones.
    int kind;
    // The type counts as well as the number, because the test compares both: 0 and 0.0 are
    // different expectations, so keep the decimal point when editing a row.
    variant default_value;
    std::vector<probing::cycle::parameter_option> options;  // empty: `values` gives the limits
    // Rows with options leave this out; the default is then never read.
    range values = range::unbounded;
};

// Returns the lowest and highest allowed value. The type of the lower limit is compared too, so
// these literals must keep their integer or floating-point form.
std::pair<variant, variant> limits_of(range values)
{
    switch (values) {
    case range::non_negative: return {0.0, 99999.9999};
    case range::angle_360: return {-360.0, 360.0};
    case range::step: return {5.0, 90.0};
    // Integers, unlike the other limits, to match the integer default of the measured value
    // parameters.
    case range::e_parameter: return {0, 100};
    // Even the unbounded case has finite limits, so 100000.0 is already refused.
    default: return {-99999.9999, 99999.9999};
    }
}

// Builds the expected catalogue afresh on each call. The probe overtravel default of 3.0 holds for
// a metric document, so the caller must reset the host settings before it makes the parameters.
std::vector<catalogue_row> catalogue_rows()
{
    using probing::cycle::options_axis_xy;
    using probing::cycle::options_axis_xyz;
    using probing::cycle::options_corner_number;
    using probing::cycle::options_direction;
    using probing::cycle::options_no_yes;
    using m = millplus;
    const range u = range::unbounded, n = range::non_negative, e = range::e_parameter;
    // The ids are not continuous: 21, 25 to 27, 39 and 42 do not occur, and measured_value_7 has
    // 51 rather than following 38. A new row therefore needs an id checked against the whole
    // table.
    return {
        {m::make_parameter_x_axis, 0, L"x_axis", L"X-Axis", 2, 0.0, {}, u},
        {m::make_parameter_y_axis, 1, L"y_axis", L"Y-Axis", 2, 0.0, {}, u},
        {m::make_parameter_x_axis_1st, 2, L"x_axis_1st", L"1st point X-Axis", 2, 0.0, {}, u},
        {m::make_parameter_y_axis_1st, 3, L"y_axis_1st", L"1st point Y-Axis", 2, 0.0, {}, u},
        {m::make_parameter_z_axis_1st, 4, L"z_axis_1st", L"1st point Z-Axis", 2, 0.0, {}, u},
        {m::make_parameter_x_axis_2nd, 5, L"x_axis_2nd", L"2nd point X-Axis", 2, 0.0, {}, u},
        {m::make_parameter_y_axis_2nd, 6, L"y_axis_2nd", L"2nd point Y-Axis", 2, 0.0, {}, u},
        {m::make_parameter_z_axis_2nd, 7, L"z_axis_2nd", L"2nd point Z-Axis", 2, 0.0, {}, u},
        {m::make_parameter_x_axis_3rd, 8, L"x_axis_3rd", L"3rd point X-Axis", 2, 0.0, {}, u},
        {m::make_parameter_y_axis_3rd, 9, L"y_axis_3rd", L"3rd point Y-Axis", 2, 0.0, {}, u},
        {m::make_parameter_z_axis_3rd, 10, L"z_axis_3rd", L"3rd point Z-Axis", 2, 0.0, {}, u},
        {m::make_parameter_x_axis_4th, 11, L"x_axis_4th", L"4th point X-Axis", 2, 0.0, {}, u},
        {m::make_parameter_y_axis_4th, 12, L"y_axis_4th", L"4th point Y-Axis", 2, 0.0, {}, u},
        {m::make_parameter_z_axis_4th, 13, L"z_axis_4th", L"4th point Z-Axis", 2, 0.0, {}, u},
        {m::make_parameter_meas_axis_2d, 14, L"meas_axis_2d", L"Measuring axis", 1, 1, options_axis_xy()},
        {m::make_parameter_meas_axis_3d, 15, L"meas_axis_3d", L"Measuring axis", 1, 3, options_axis_xyz()},
        {m::make_parameter_meas_direction, 16, L"meas_direction", L"Measuring direction", 1, -1, options_direction()},
        {m::make_parameter_meas_height, 17, L"meas_height", L"Measuring height", 2, 0.0, {}, u},
        {m::make_parameter_safety_distance, 18, L"safety_distance", L"Safety distance", 4, 0.0, {}, n},
        {m::make_parameter_clearance_height, 19, L"clearance_height", L"Clearance height", 2, 0.0, {}, u},
        {m::make_parameter_retract_to_clearance, 20, L"retract_to_clearance", L"Retract to clearance height", 1, 1,
         options_no_yes()},
        {m::make_parameter_measuring_feed, 22, L"measuring_feed", L"Measuring feed", 4, 1000.0, {}, n},
        {m::make_parameter_target_offset, 23, L"target_offset", L"Target offset", 1, 2, m::options_target_offset()},
        {m::make_parameter_target_offset_linear, 24, L"target_offset_linear", L"Target offset_linear", 1, 1,
         m::options_target_offset_linear()},
        {m::make_parameter_angle_setpoint, 28, L"angle_setpoint", L"Angle setpoint", 3, 0.0, {}, u},
        {m::make_parameter_target_setpoint, 29, L"target_setpoint", L"Target setpoint", 2, 0.0, {}, u},
        {m::make_parameter_target_setpoint_1, 30, L"target_setpoint_1", L"Target setpoint 1", 2, 0.0, {}, u},
        {m::make_parameter_target_setpoint_2, 31, L"target_setpoint_2", L"Target setpoint 2", 2, 0.0, {}, u},
        {m::make_parameter_target_setpoint_3, 32, L"target_setpoint_3", L"Target setpoint 3", 2, 0.0, {}, u},
        {m::make_parameter_measured_value_1, 33, L"measured_value_1", L"O1", 1, 0, {}, e},
        {m::make_parameter_measured_value_2, 34, L"measured_value_2", L"O2", 1, 0, {}, e},
        {m::make_parameter_measured_value_3, 35, L"measured_value_3", L"O3", 1, 0, {}, e},
        {m::make_parameter_measured_value_4, 36, L"measured_value_4", L"O4", 1, 0, {}, e},
        {m::make_parameter_measured_value_5, 37, L"measured_value_5", L"O5", 1, 0, {}, e},
        {m::make_parameter_measured_value_6, 38, L"measured_value_6", L"O6", 1, 0, {}, e},
        {m::make_parameter_measured_value_7, 51, L"measured_value_7", L"O7", 1, 0, {}, e},
        {m::make_parameter_width, 40, L"width", L"Width B1", 4, 0.0, {}, n},
        {m::make_parameter_height, 41, L"height", L"Height B2", 4, 0.0, {}, n},
        {m::make_parameter_radius, 43, L"radius", L"Radius", 4, 0.0, {}, n},
        {m::make_parameter_start_angle, 44, L"start_angle", L"Start angle", 3, 0.0, {}, range::angle_360},
        {m::make_parameter_step_angle, 45, L"step_angle", L"Step angle", 3, 90.0, {}, range::step},
        {m::make_parameter_upper_tolerance, 46, L"upper_tolerance", L"Validation upper tolerance", 4, 0.0, {}, u},
        {m::make_parameter_lower_tolerance, 47, L"lower_tolerance", L"Validation lower tolerance", 4, 0.0, {}, u},
        {m::make_parameter_probe_overtravel, 48, L"probe_overtravel", L"Probe overtravel distance", 4, 3.0, {}, u},
        {m::make_parameter_distance_to_corner, 49, L"distance_to_corner", L"Distance to corner", 4, 0.0, {}, n},
        {m::make_parameter_corner_number, 50, L"corner_number", L"Corner number", 1, 1, options_corner_number()},
    };
}

// Compares two option lists in order, since position matters as well as content.
void expect_same_options(const std::vector<probing::cycle::parameter_option>& actual,
                         const std::vector<probing::cycle::parameter_option>& expected)
{
    // Guards the indexing below. A failed ASSERT leaves this helper but not the calling test,
    // which goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].value, expected[i].value) << i;
        EXPECT_EQ(actual[i].name, expected[i].name) << i;
        // Linked options are expected to be empty throughout, so the expected list's own linked
        // options are not compared.
        EXPECT_TRUE(actual[i].linked_value_options.empty()) << i;
    }
}

TEST(MillPlusParameters, EachFactoryMakesItsRowWithTheCallersHelpKeys)
{
    // Puts the settings back to their defaults, since the overtravel factory reads the document
    // units.
    host::reset();
    std::vector<int> ids;
    for (const catalogue_row& row : catalogue_rows()) {
        SCOPED_TRACE(row.key);
        // Two different texts are passed so that swapped help keys would be noticed.
        const auto p = row.make(L"image", L"text");
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        // Checked apart from the value, so that an integer 0 cannot pass for 0.0.
        EXPECT_EQ(p->value.type(), row.default_value.type());
        EXPECT_EQ(p->value, row.default_value);
        EXPECT_EQ(p->help_image, L"image");
        EXPECT_EQ(p->help_text, L"text");
        EXPECT_FALSE(p->optional);
        EXPECT_TRUE(p->enabled);
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);
        EXPECT_TRUE(p->saved_as_default);
        EXPECT_FALSE(p->additional_input);
        expect_same_options(p->options, row.options);
        if (row.options.empty()) {
            // Without options the parameter must carry numeric limits, such as 5.0 and 90.0 for
            // the step angle.
            const auto [min, max] = limits_of(row.values);
            EXPECT_EQ(p->min, min);
            EXPECT_EQ(p->min.type(), min.type());
            EXPECT_EQ(p->max, max);
        } else {
            // With an option list the choice is already restricted, and both limits stay null.
            EXPECT_TRUE(p->min.is_null());
            EXPECT_TRUE(p->max.is_null());
        }
        // The first parameter is still held by p, so the second call cannot reuse its address.
        EXPECT_NE(row.make(L"", L"").get(), p.get());  // a new parameter each call
        ids.push_back(row.id);
    }
    // Sorting brings equal ids next to each other, so adjacent_find reaches the end exactly when
    // no id occurs twice.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    // Pins the size of the catalogue, so a row lost or added by mistake shows up; change it
    // together with the table.
    EXPECT_EQ(ids.size(), 46u);
}

// Both limits are themselves allowed: 5.0 and 90.0 pass for the step angle, while 4.9 and 90.1 do
// not.
TEST(MillPlusParameters, LimitsAtTheirBounds)
{
    const auto step = millplus::make_parameter_step_angle(L"", L"");
    EXPECT_FALSE(step->is_allowed(4.9));
    EXPECT_TRUE(step->is_allowed(5.0));
    EXPECT_TRUE(step->is_allowed(90.0));
    EXPECT_FALSE(step->is_allowed(90.1));
    // An integer parameter is tested one step beyond each end, with -1 and 101.
    const auto measured = millplus::make_parameter_measured_value_6(L"", L"");
    EXPECT_TRUE(measured->is_allowed(0));
    EXPECT_TRUE(measured->is_allowed(100));
    EXPECT_FALSE(measured->is_allowed(101));
    EXPECT_FALSE(measured->is_allowed(-1));
    const auto overtravel = millplus::make_parameter_probe_overtravel(L"", L"");
    // The overtravel distance may be negative, unlike the safety distance and the other
    // non-negative lengths in the catalogue.
    EXPECT_TRUE(overtravel->is_allowed(-99999.9999));
    EXPECT_TRUE(overtravel->is_allowed(99999.9999));
    EXPECT_FALSE(overtravel->is_allowed(100000.0));
}

// The unit setting is read when the factory runs, so a parameter made earlier is no guide to the
// default after a change of units.
TEST(MillPlusParameters, OvertravelFollowsTheDocumentUnitsEachTimeItIsMade)
{
    host::reset();
    host::settings().metric = false;
    // The 3 mm default converted to inches: 3 / 25.4 = 0.11811023622047245.
    EXPECT_EQ(millplus::make_parameter_probe_overtravel(L"", L"")->value, variant(0.11811023622047245));
    // The feed default is not converted; it stays at 1000.0 in either unit.
    EXPECT_EQ(millplus::make_parameter_measuring_feed(L"", L"")->value, variant(1000.0));
    host::settings().metric = true;
    EXPECT_EQ(millplus::make_parameter_probe_overtravel(L"", L"")->value, variant(3.0));
    // The settings are shared between tests, so they are restored before leaving.
    host::reset();
}

TEST(MillPlusParameters, HelpKeysOptionListsAndResults)
{
    EXPECT_EQ(millplus::keys::empty(), L"");
    EXPECT_EQ(millplus::keys::generic_offset_linear(), L"millplus_generic_offset_linear");
    EXPECT_EQ(millplus::keys::generic_lower_tolerance(), L"millplus_generic_lower_tolerance");
    EXPECT_EQ(millplus::keys::generic_upper_tolerance(), L"millplus_generic_upper_tolerance");
    // Each expected option gives its value, its name and an empty list of linked options.
    expect_same_options(millplus::options_target_offset(),
                        {{1, L"Coord. system rotation", {}}, {2, L"Rotary axis offset", {}}});
    expect_same_options(millplus::options_target_offset_linear(), {{1, L"Linear axis offset", {}}});

    // Result ids belong to one set of definitions: width has 15 to 17 here, but 22 to 24 among the
    // milling results, where 15 to 17 mean diameter. The setpoint label also differs, with
    // "Setpoint:" in place of "Nominal:".
    const struct {
        std::shared_ptr<probing::measurement_result> (*make)();
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } results[] = {
        {millplus::make_result_coordinate_setpoint, 0, L"coordinate_setpoint", L"Setpoint: Measured coordinate"},
        {millplus::make_result_width_setpoint, 15, L"width_setpoint", L"Setpoint: Width"},
        {millplus::make_result_width_actual, 16, L"width_actual", L"Actual: Width"},
        {millplus::make_result_width_deviation, 17, L"width_deviation", L"Deviation: Width"},
    };
    for (const auto& row : results) {
        SCOPED_TRACE(row.key);
        const auto result = row.make();
        EXPECT_EQ(result->result_id, row.id);
        EXPECT_EQ(result->key, row.key);
        EXPECT_EQ(result->label, row.label);
        EXPECT_TRUE(result->optional);
        EXPECT_FALSE(result->enabled);
        // Compares the two shared pointers by address, so a factory that hands out one common
        // result would fail.
        EXPECT_NE(row.make(), result);
    }
}

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class MillPlusBlocks : public millplus_test::MillPlusFixture {};

TEST_F(MillPlusBlocks, ProbeOnAndOffLinesStandBetweenTheirMarks)
{
    // A reference, not a copy, so the assignments below reach the settings that the block writers
    // read.
    ProbingAppSettings& settings = probing_app()->settings;
    settings.has_probe_on = true;
    settings.probe_on = {L"M27", L"G4 F1"};
    settings.has_probe_off = true;
    settings.probe_off = {L"M28"};
    open_writer(true);
    millplus::write_probe_on_block(writer);
    millplus::write_probe_off_block(writer);
    // Marks 9750 and 9751 enclose the probe-on lines, 9752 and 9753 the probe-off line. The
    // closing mark must follow the last line even when there are several.
    EXPECT_EQ(written_records(), expected_records{}
                                     .code("9750 unknown")
                                     .line({"M27"})
                                     .line({"G4 F1"})
                                     .code("9751 unknown")
                                     .code("9752 unknown")
                                     .line({"M28"})
                                     .code("9753 unknown")
                                     .list);
    // The marks exist as records alone: they add no text and use up no sequence number, so the
    // three lines run from N1999000 to N1999002.
    EXPECT_EQ(writer.nc_text, L"N1999000 M27\r\nN1999001 G4 F1\r\nN1999002 M28\r\n");
}

TEST_F(MillPlusBlocks, ASwitchWithoutLinesOrLinesWithoutTheSwitchWriteNothing)
{
    ProbingAppSettings& settings = probing_app()->settings;
    // Probe-on has its switch set but no lines, and probe-off has a line but its switch cleared.
    // Both conditions are needed, and the enclosing marks are left out too.
    settings.has_probe_on = true;
    settings.has_probe_off = false;
    settings.probe_off = {L"M28"};
    open_writer(true);
    millplus::write_probe_on_block(writer);
    millplus::write_probe_off_block(writer);
    EXPECT_EQ(written_records(), records{});
    EXPECT_EQ(writer.nc_text, L"");
}

TEST_F(MillPlusBlocks, PositioningWritesTheSetAxesInTheCoordinateFormat)
{
    open_writer();
    millplus::cycle_writer context{writer, true};
    // No axis is set, so nothing is written even though the last argument is true.
    millplus::write_rapid_position(context, {}, {}, {}, true);
    EXPECT_EQ(written_records(), records{});  // not even a sequence number
    millplus::write_rapid_position(context, {}, {}, 50.0, true);
    // The same position is written again, but with false as the last argument the G0 already
    // written is not repeated.
    millplus::write_rapid_position(context, {}, {}, 50.0, false);
    // An unset axis is skipped, and the others are written with three decimals: 5.0 gives X5.000
    // and -2.5 gives Z-2.500.
    millplus::write_rapid_position(context, 5.0, {}, -2.5, false);
    // Clearing the flag makes the next call write G0 again although its last argument is false;
    // that call then sets the flag back.
    context.rapid_word_written = false;
    // The integer 2 is formatted like the other coordinates, as Y2.000.
    millplus::write_rapid_position(context, 1.0, 2, 3.25, false);
    EXPECT_TRUE(context.rapid_word_written);
    EXPECT_EQ(written_records(), expected_records{}
                                     .line({"G0", "Z50.000"})
                                     .line({"Z50.000"})
                                     .line({"X5.000", "Z-2.500"})
                                     .line({"G0", "X1.000", "Y2.000", "Z3.250"})
                                     .list);
}

}  // namespace millplus_catalogue_test

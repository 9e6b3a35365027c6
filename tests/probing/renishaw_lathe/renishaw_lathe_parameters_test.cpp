/*
 * Pins down the building blocks shared by the lathe cycles: parameter makers, option lists, work
 * offsets, help keys and result makers. The parameter and result tests are table driven, with one
 * row per maker holding the expected fields and a loop that builds the object and compares it. The
 * work offset test stands apart, since its outcome depends on the control definition passed in and
 * on the one stored in the package. Value types are compared as well as values, so the way a
 * number is written in a table counts.
 */
#include "renishaw_lathe_fixture.h"

#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/extensions/renishaw_lathe/extension.h"
#include "probing/extensions/renishaw_lathe/help_keys.h"
#include "probing/extensions/renishaw_lathe/options.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/results.h"

#include <gtest/gtest.h>

#include <functional>

namespace renishaw_lathe_parameters_test {

using namespace renishaw_lathe_test;
namespace rl = probing::third_party::renishaw_lathe;
using probing::cycle::parameter_ptr;

class RenishawLatheParameters : public RenishawLatheFixture {};

using plain_maker = parameter_ptr (*)(const std::wstring&, const std::wstring&);
using flagged_maker = parameter_ptr (*)(const std::wstring&, const std::wstring&, bool);

// The two starting states used in the table. A mandatory parameter is enabled and not optional; an
// optional_off one is optional and starts disabled.
enum class preset { mandatory, optional_off };

// One expected catalogue entry together with the call that builds it. Both kinds of maker are
// wrapped behind the same signature, so a single loop can run through them all.
struct row {
    std::function<parameter_ptr(bool additional)> make;
    // Tells whether the maker takes the additional flag at all. It decides if additional_input may
    // become true.
    bool flagged;
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;
    variant min;  // null for an option list
    variant max;
    variant default_value;
    preset state;
};

// Wraps a maker that has no additional flag. The lambda accepts the flag and drops it, so both
// passes of the loop build the same thing, and additional_input is expected to stay false in both.
// The image and text passed here are the ones the loop looks for.
row plain(plain_maker make, int id, const wchar_t* key, const wchar_t* label, int kind, variant min, variant max,
          variant default_value, preset state)
{
    return {[make](bool) { return make(L"image", L"text"); }, false, id, key, label, kind, min, max, default_value,
            state};
}

// Wraps a maker that forwards the additional flag. No preset is asked for, because these
// parameters are all expected to be optional and to start disabled.
row flagged(flagged_maker make, int id, const wchar_t* key, const wchar_t* label, int kind, variant min, variant max,
            variant default_value)
{
    return {[make](bool additional) { return make(L"image", L"text", additional); }, true, id, key, label, kind, min,
            max, default_value, preset::optional_off};
}

const variant big = 99999.9999;
// A default-constructed variant is null, and the loop recognises an option list by a null minimum.
// A row with real limits must therefore not use it.
const variant options;  // no limits: an option list

TEST_F(RenishawLatheParameters, EveryMakerBuildsItsCatalogueRow)
{
    using p = preset;
    // Integer and floating literals are not interchangeable here. The second angle, for instance,
    // has floating limits of -180.0 and 180.0 but the integer default 120, while the experience
    // value has integer limits and the floating default 0.0. The work offset parameter is absent
    // because its maker also needs a list and a default; it is checked in its own test.
    const row rows[] = {
        plain(rl::make_parameter_y_axis_2nd, 4, L"y_axis_2nd", L"2nd point Y-Axis", 2, -99999.9999, big, 0.0, p::mandatory),
        plain(rl::make_parameter_meas_angle_a, 6, L"meas_angle_a", L"First angle", 3, -180.0, 180.0, 0.0, p::mandatory),
        plain(rl::make_parameter_meas_angle_b, 7, L"meas_angle_b", L"Second angle", 3, -180.0, 180.0, 120, p::mandatory),
        plain(rl::make_parameter_meas_angle_c, 8, L"meas_angle_c", L"Third angle", 3, -180.0, 180.0, -120, p::mandatory),
        plain(rl::make_parameter_axis_safety_angle, 10, L"axis_safety_angle",
              L"The clearance move amount in C (angle value).", 4, 0.0, big, 0.0, p::mandatory),
        plain(rl::make_parameter_clearance_height, 11, L"clearance_height", L"Clearance height", 2, -99999.9999, big, 0.0,
              p::mandatory),
        plain(rl::make_parameter_meas_axis_3d, 13, L"meas_axis_3d", L"Measuring axis", 1, options, options, 3,
              p::mandatory),
        plain(rl::make_parameter_meas_axis_2d, 14, L"meas_axis_2d", L"Measuring axis", 1, options, options, 1,
              p::mandatory),
        plain(rl::make_parameter_meas_direction, 15, L"meas_direction", L"Measuring direction", 1, options, options, -1,
              p::mandatory),
        plain(rl::make_parameter_meas_angle, 16, L"meas_angle", L"Direction angle offset", 3, -180.0, 180.0, 0.0,
              p::mandatory),
        plain(rl::make_parameter_width, 18, L"width", L"Width", 4, 0.0, big, 0.0, p::mandatory),
        plain(rl::make_parameter_height, 19, L"height", L"Height", 4, 0.0, big, 0.0, p::mandatory),
        plain(rl::make_parameter_diameter, 20, L"diameter", L"Diameter", 4, 0.0, big, 0.0, p::mandatory),
        flagged(rl::make_parameter_dimension_tolerance, 22, L"dimension_tolerance", L"H; Dimension tolerance", 4, 0.0,
                big, 0.0),
        plain(rl::make_parameter_tool_tolerance_zone_value, 23, L"tool_tolerance_zone_value", L"Remachining tolerance", 4,
              -99999.9999, big, 0.0, p::optional_off),
        plain(rl::make_parameter_overtravel, 24, L"overtravel", L"Q; Overtravel distance", 2, 0.0, big, 0.0,
              p::optional_off),
        plain(rl::make_parameter_datum_setpoint, 27, L"datum_setpoint", L"Datum setpoint", 4, -99999.9999, big, 0.0,
              p::optional_off),
        plain(rl::make_parameter_datum_setpoint_x, 28, L"datum_setpoint_x", L"Datum setpoint X-Axis", 4, -99999.9999,
              big, 0.0, p::optional_off),
        plain(rl::make_parameter_datum_setpoint_y, 29, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 4, -99999.9999,
              big, 0.0, p::optional_off),
        flagged(rl::make_parameter_tool_adjust_offset_number, 31, L"tool_adjust_offset_number",
                L"T; Tool offset number to be updated", 4, -99999.9999, big, 0.0),
        flagged(rl::make_parameter_tool_update_type, 32, L"tool_update_type", L"J; Tool update type", 6, 0, 10,
                std::wstring()),
        plain(rl::make_parameter_readings, 33, L"readings", L"J; The number of readings", 1, 2, 20, 4, p::mandatory),
        flagged(rl::make_parameter_experience_value, 34, L"experience_value", L"E; Experience value", 4, 0, 99999999,
                0.0),
        flagged(rl::make_parameter_tool_adjustment_feedback, 35, L"tool_adjustment_feedback",
                L"F; Tool adjustment feedback", 4, 0, 1, 0.0),
        flagged(rl::make_parameter_advanced_tool_adjustment_feedback, 36, L"advanced_tool_adjustment_feedback",
                L"F; Tool adjustment feedback", 4, -2, 2, 0.0),
        plain(rl::make_parameter_tool_offset_column, 37, L"tool_offset_column", L"J; Tool offset column to be updated", 1,
              options, options, 6000, p::optional_off),
        plain(rl::make_parameter_c_axis_feedrate, 38, L"c_axis_feedrate", L"F; C-axis feedrate for measuring", 4, 0.0,
              big, 0.0, p::optional_off),
        flagged(rl::make_parameter_true_position_tolerance, 39, L"true_position_tolerance",
                L"M; True position tolerance", 4, 0.0, big, 0.0),
        flagged(rl::make_parameter_upper_tolerance_limit, 40, L"upper_tolerance_limit", L"U; Upper tolerance limit", 4,
                0.0, big, 0.0),
        flagged(rl::make_parameter_null_band, 41, L"null_band", L"V; Tool adjustment zone", 4, 0.0, big, 0.0),
        plain(rl::make_parameter_angle_tolerance, 42, L"angle_tolerance", L"B; Angle tolerance", 3, -360.0, 360.0, 0.0,
              p::optional_off),
        plain(rl::make_parameter_print_data, 44, L"print_data", L"W; Print data", 1, options, options, 0, p::mandatory),
        plain(rl::make_parameter_feature_to_feature_mode, 45, L"feature_to_feature_mode", L"Feature-to-feature mode", 1,
              options, options, 0, p::mandatory),
    };
    for (const row& r : rows) {
        // Names the row by its key in a failure message, since the checks themselves are the same
        // for all rows.
        SCOPED_TRACE(r.key);
        // Both flag values are tried on every row, so a plain maker is also shown to be unaffected
        // by it.
        for (const bool additional : {false, true}) {
            const parameter_ptr made = r.make(additional);
            // Stops on a null pointer, because the checks below dereference it.
            ASSERT_TRUE(made);
            EXPECT_EQ(made->id, r.id);
            EXPECT_EQ(made->key, r.key);
            EXPECT_EQ(made->label, r.label);
            EXPECT_EQ(made->value_kind, r.kind);
            EXPECT_EQ(made->value, r.default_value);
            // Checked apart from the value, so that an integer 0 and a floating 0.0 are told apart
            // however the variant's equality treats them.
            EXPECT_EQ(made->value.type(), r.default_value.type());
            // A new parameter starts with its previous value equal to its default, so it does not
            // look edited.
            EXPECT_EQ(made->previous_value, r.default_value);
            // A parameter has either options or limits. For an option list such as print_data only
            // the presence of entries is checked here; for a ranged one such as width the options
            // must be empty and both limits must match in value and type.
            if (r.min.is_null()) {
                EXPECT_FALSE(made->options.empty());
            } else {
                EXPECT_TRUE(made->options.empty());
                EXPECT_EQ(made->min, r.min);
                EXPECT_EQ(made->min.type(), r.min.type());
                EXPECT_EQ(made->max, r.max);
                EXPECT_EQ(made->max.type(), r.max.type());
            }
            const bool optional = r.state == preset::optional_off;
            EXPECT_EQ(made->optional, optional);
            // Enabled is the opposite of optional in a new parameter: overtravel starts optional
            // and off, readings starts required and on.
            EXPECT_EQ(made->enabled, !optional);
            EXPECT_FALSE(made->automatic);
            EXPECT_TRUE(made->visible);
            EXPECT_TRUE(made->saved_as_default);
            EXPECT_EQ(made->help_image, L"image");
            EXPECT_EQ(made->help_text, L"text");
            // True only for a flagged maker in the second pass. null_band gives false and then
            // true, width gives false both times.
            EXPECT_EQ(made->additional_input, r.flagged && additional);
        }
        // Both objects live until the comparison is finished, so the second cannot reuse the
        // address of the first and appear equal to it.
        EXPECT_NE(r.make(false), r.make(false));  // every call makes a new object
    }
}

TEST_F(RenishawLatheParameters, OptionListsHoldTheirEntriesInOrder)
{
    // Reduces a list to value and name pairs, which can be compared in one step with the order
    // included. On the way it checks that each value is an integer and has no linked options.
    // EXPECT is needed here: a gtest ASSERT returns without a value and would not compile in a
    // lambda that returns one.
    const auto entries = [](const probing::cycle::option_list& list) {
        std::vector<std::pair<variant, std::wstring>> out;
        for (const auto& o : list) {
            EXPECT_TRUE(o.value.is_int());
            EXPECT_TRUE(o.linked_value_options.empty());
            out.emplace_back(o.value, o.name);
        }
        return out;
    };
    using list = std::vector<std::pair<variant, std::wstring>>;
    EXPECT_EQ(entries(rl::make_print_data_options()),
              (list{{0, L"No"},
                    {1, L"Increment the feature number only"},
                    {2, L"Increment the component number, and reset the feature number"}}));
    // The last entry, 6000, is also the default of the tool offset column parameter in the table
    // above, so changing these values means changing that default too.
    EXPECT_EQ(entries(rl::make_tool_offset_column_options()),
              (list{{1000, L"Update the turning tool X wear offset column."},
                    {2000, L"Update the turning tool Z wear offset column."},
                    {3000, L"Update the milling tool diameter geometry offset column."},
                    {4000, L"Update the milling tool length geometry offset column."},
                    {5000, L"Update the milling tool diameter wear offset column."},
                    {6000, L"Update the milling tool length wear offset column."}}));
    // The parameter must offer the same entries as the stand-alone list. They are compared by
    // content, so it does not matter whether the two share storage.
    EXPECT_EQ(entries(rl::make_parameter_print_data(L"", L"")->options), entries(rl::make_print_data_options()));
    // There is no entry for 0: a direction is either -1 or 1, and the maker's default of -1 is the
    // first entry.
    EXPECT_EQ(entries(rl::make_parameter_meas_direction(L"", L"")->options), (list{{-1, L"Negative"}, {1, L"Positive"}}));
    // For these two lists only the length is checked, not the names or the order.
    EXPECT_EQ(rl::make_parameter_feature_to_feature_mode(L"", L"")->options.size(), 5u);
    EXPECT_EQ(rl::make_parameter_meas_axis_3d(L"", L"")->options.size(), 3u);
}

TEST_F(RenishawLatheParameters, WorkOffsetsFollowTheFamily)
{
    const auto siemens = std::make_shared<probing::cnc_definition::siemens>();
    // The package holds its own control definition, so it is set to match the one passed to the
    // calls. It is switched again before the Fanuc part.
    const auto package = std::make_shared<rl::extension>();
    package->cnc_definition_ = siemens;
    const auto list = rl::make_work_offset_options(siemens, package);
    // The count is made of G54 to G59 (6), G500 (1) and G505 to G599 (95), which gives 102. It
    // must hold before the loop below indexes into the list.
    ASSERT_EQ(list.size(), 102u);
    // Values are not unique in this list: 5 stands for both G58 and G505, and 6 for both G59 and
    // G506. The value alone does not identify an entry, so the names are compared too. G500 has
    // the value 0 and comes after G59, not at the front.
    const std::vector<std::pair<int, std::wstring>> head = {
        {1, L"G54"}, {2, L"G55"}, {3, L"G56"}, {4, L"G57"}, {5, L"G58"}, {6, L"G59"}, {0, L"G500"}, {5, L"G505"},
        {6, L"G506"}};
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(list[i].value, variant(head[i].first)) << i;
        EXPECT_EQ(list[i].name, head[i].second) << i;
    }
    // From G505 on the value is the number after G less 500, so the last entry, G599, has the
    // value 99.
    EXPECT_EQ(list.back().value, variant(99));
    EXPECT_EQ(list.back().name, L"G599");
    // The default 1 is the value of G54, the first entry.
    EXPECT_EQ(rl::default_work_offset(siemens, package), variant(1));
    EXPECT_TRUE(rl::default_work_offset(siemens, package).is_int());
    // Unlike the makers in the table, this one receives its options and default from the caller,
    // so the control-dependent part stays in the two functions tested above.
    const auto parameter = rl::make_parameter_work_offset(L"i", L"t", list, rl::default_work_offset(siemens, package));
    EXPECT_EQ(parameter->id, 26);
    EXPECT_EQ(parameter->key, L"work_offset");
    EXPECT_EQ(parameter->label, L"S; Work offset");
    EXPECT_EQ(parameter->value_kind, 1);
    EXPECT_EQ(parameter->options.size(), 102u);
    EXPECT_EQ(parameter->value, variant(1));
    EXPECT_TRUE(parameter->enabled);
    EXPECT_FALSE(parameter->optional);
    EXPECT_FALSE(parameter->additional_input);

    const auto fanuc = std::make_shared<probing::cnc_definition::fanuc>();
    // The definition has to be initialised before its work offsets are read, and the test stops
    // here if that fails.
    ASSERT_TRUE(fanuc->initialise());
    package->cnc_definition_ = fanuc;
    // For Fanuc no list is made up: the result mirrors the definition's own offsets. Size and
    // first name are compared with the definition itself, so the test does not depend on what it
    // contains.
    const auto own = rl::make_work_offset_options(fanuc, package);
    ASSERT_EQ(own.size(), fanuc->work_offsets.size());
    EXPECT_EQ(own.front().name, fanuc->work_offsets.front().name);
    EXPECT_EQ(rl::default_work_offset(fanuc, package), fanuc->default_work_offset);

    // Without a control definition the list is empty and the default is null, rather than a
    // failure. The parameter maker accepts exactly that pair and returns a parameter with no
    // options.
    EXPECT_TRUE(rl::make_work_offset_options(nullptr, package).empty());
    EXPECT_TRUE(rl::default_work_offset(nullptr, package).is_null());
    EXPECT_TRUE(rl::make_parameter_work_offset(L"", L"", {}, variant())->options.empty());
}

TEST_F(RenishawLatheParameters, HelpKeysReturnTheirNames)
{
    EXPECT_EQ(rl::keys::empty_key(), L"");
    // These key functions return their own name as text, so a name changed on one side only would
    // show up here. The samples are spread over images and texts of several cycle groups.
    EXPECT_EQ(rl::keys::web_vertical_x1_image(), L"web_vertical_x1_image");
    EXPECT_EQ(rl::keys::bore_3_points_horizontal_diameter_image(), L"bore_3_points_horizontal_diameter_image");
    EXPECT_EQ(rl::keys::point_angle_horizontal_angle_image(), L"point_angle_horizontal_angle_image");
    EXPECT_EQ(rl::keys::caxis_horizontal_clearance_text(), L"caxis_horizontal_clearance_text");
    EXPECT_EQ(rl::keys::tool_update_type_generic_text(), L"tool_update_type_generic_text");
}

TEST_F(RenishawLatheParameters, ResultMakersBuildEnabledResults)
{
    using maker = std::shared_ptr<probing::measurement_result> (*)();
    // Width and height each have four status results in the same order: position error, metal
    // condition, out of tolerance, probe error. The width ids run from 41 to 44, and each height
    // id is the width one plus 4, so 42 pairs with 46.
    const struct {
        maker make;
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } rows[] = {
        {rl::make_result_height_setpoint, 25, L"height_setpoint", L"Nominal: Height"},
        {rl::make_result_height_actual, 26, L"height_actual", L"Actual: Height"},
        {rl::make_result_height_deviation, 27, L"height_deviation", L"Deviation: Height"},
        {rl::make_result_angle_deviation, 30, L"angle_deviation", L"Deviation: Angle"},
        {rl::make_result_width_position_error, 41, L"width_position_error", L"Width true pos. error"},
        {rl::make_result_width_metal_condition, 42, L"width_metal_condition", L"Width metal condition"},
        {rl::make_result_width_out_of_tolerance, 43, L"width_out_of_tolerance", L"Width out of tolerance flag"},
        {rl::make_result_width_probe_error, 44, L"width_probe_error", L"Width probe error flag"},
        {rl::make_result_height_position_error, 45, L"height_position_error", L"Height true pos. error"},
        {rl::make_result_height_metal_condition, 46, L"height_metal_condition", L"Height metal condition"},
        {rl::make_result_height_out_of_tolerance, 47, L"height_out_of_tolerance", L"Height out of tolerance flag"},
        {rl::make_result_height_probe_error, 48, L"height_probe_error", L"Height probe error flag"},
    };
    for (const auto& r : rows) {
        const auto result = r.make();
        EXPECT_EQ(result->result_id, r.id);
        EXPECT_EQ(result->key, r.key);
        EXPECT_EQ(result->label, r.label);
        EXPECT_TRUE(result->optional);
        // A new result has no output yet.
        EXPECT_TRUE(result->output.empty());
        // The first result is still held while the second is made, so different pointers prove
        // that the maker does not hand out a shared object.
        EXPECT_NE(r.make(), result);
    }
}

}  // namespace renishaw_lathe_parameters_test

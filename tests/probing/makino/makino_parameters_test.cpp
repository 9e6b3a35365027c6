/*
 * Checks the parameters made by the makino factories against a table. A row pairs a callable of
 * one common signature with the id, key, label, kind, default, limits and optional flag expected
 * of its result, and one loop compares them field by field. Two further tests put values at and
 * beyond the limits through is_allowed and follow an optional parameter as it is switched on. The
 * last one compares the shared help keys with literals and with the English texts of a resource
 * file. A new factory needs a row and a higher count, because the number of rows is asserted.
 */
#include "tests/probing/makino/makino_fixture.h"
#include "support/test_paths.h"

#include "probing/option_lists.h"

#include <json/json.h>

#include <fstream>
#include <functional>

namespace makino_parameters_test {

using namespace makino_test;
using probing::cycle::parameter_ptr;

// The order matters: the numeric ranges come first, up to offset_number, and the choice lists
// follow. The catalogue test uses <= offset_number to pick the parameters that must have no
// options, so a new numeric range belongs before that point and a new list after it.
enum class range { unbounded, non_negative, angle_180, offset_number, axis_xy, axis_xyz, direction, no_yes, given };

// One expected parameter. The row holds no bounds itself: limits selects which bounds or option
// list the loop compares.
struct row {
    // Takes the help image first and the help text second. Factories with further arguments, such
    // as a default distance, fit this signature through a lambda that supplies them.
    std::function<parameter_ptr(const std::wstring&, const std::wstring&)> make;
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;
    variant default_value;
    range limits;
    // Also fixes the expected starting state of enabled, which is the opposite of this flag.
    bool optional;
};

// Pastes the key onto the factory's name, so PLAIN(width) becomes a lambda that calls
// make_parameter_width(i, t). It fits factories that take just the two help strings; the others
// are written out in the table.
#define PLAIN(key) [](const std::wstring& i, const std::wstring& t) { return makino::make_parameter_##key(i, t); }

// The list handed to the work offset factory. The default passed with it, 4, is the second entry,
// so a factory that took the first entry instead of its argument would give 3 and fail the row.
const makino::options choices = {{3, L"three", {}}, {4, L"four", {}}};

// Ids run from 0 to 32 without 17, which makes 32 rows. They are built on the first call and kept;
// that call comes from a test body, when the namespace-level choices has already been constructed.
const std::vector<row>& catalogue()
{
    static const std::vector<row> rows = {
        {PLAIN(x_axis), 0, L"x_axis", L"X-Axis", 2, 0.0, range::unbounded, false},
        {PLAIN(y_axis), 1, L"y_axis", L"Y-Axis", 2, 0.0, range::unbounded, false},
        {PLAIN(x_axis_1st), 2, L"x_axis_1st", L"1st point X-Axis", 2, 0.0, range::unbounded, false},
        {PLAIN(y_axis_1st), 3, L"y_axis_1st", L"1st point Y-Axis", 2, 0.0, range::unbounded, false},
        {PLAIN(x_axis_2nd), 4, L"x_axis_2nd", L"2nd point X-Axis", 2, 0.0, range::unbounded, false},
        {PLAIN(y_axis_2nd), 5, L"y_axis_2nd", L"2nd point Y-Axis", 2, 0.0, range::unbounded, false},
        {PLAIN(meas_axis_2d), 6, L"meas_axis_2d", L"Measuring axis", 1, 1, range::axis_xy, false},
        {PLAIN(meas_axis_3d), 7, L"meas_axis_3d", L"Measuring axis", 1, 1, range::axis_xyz, false},
        {PLAIN(meas_direction), 8, L"meas_direction", L"Measuring direction", 1, -1, range::direction, false},
        {PLAIN(meas_height), 9, L"meas_height", L"Measuring height", 2, 0.0, range::unbounded, false},
        {[](const std::wstring& i, const std::wstring& t) { return makino::make_parameter_safety_distance(i, t, 1.5); },
         10, L"safety_distance", L"Safety distance", 4, 1.5, range::non_negative, false},
        {PLAIN(keep_down), 11, L"keep_down", L"Keep Down", 1, 1, range::no_yes, false},
        {PLAIN(clearance_height), 12, L"clearance_height", L"Clearance height", 2, 0.0, range::unbounded, false},
        {[](const std::wstring& i, const std::wstring& t) {
             return makino::make_parameter_work_offset(i, t, choices, variant(4));
         },
         13, L"work_offset", L"Work/Basic offset number", 1, 4, range::given, false},
        {PLAIN(datum_setpoint), 14, L"datum_setpoint", L"Datum setpoint", 2, 0.0, range::unbounded, true},
        {PLAIN(datum_setpoint_x), 15, L"datum_setpoint_x", L"Datum setpoint X-Axis", 2, 0.0, range::unbounded, true},
        {PLAIN(datum_setpoint_y), 16, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 2, 0.0, range::unbounded, true},
        {PLAIN(width), 18, L"width", L"Width", 4, 0.0, range::non_negative, false},
        {PLAIN(height), 19, L"height", L"Height", 4, 0.0, range::non_negative, false},
        {PLAIN(diameter), 20, L"diameter", L"Diameter", 4, 0.0, range::non_negative, false},
        {PLAIN(angle_1st), 21, L"angle_1st", L"1st angle", 3, 0.0, range::angle_180, false},
        {PLAIN(angle_2nd), 22, L"angle_2nd", L"2nd angle", 3, 0.0, range::angle_180, false},
        {PLAIN(angle_3rd), 23, L"angle_3rd", L"3rd angle", 3, 0.0, range::angle_180, false},
        {PLAIN(upper_tolerance), 24, L"upper_tolerance", L"Validation upper tolerance", 4, 0.0, range::unbounded, false},
        {PLAIN(lower_tolerance), 25, L"lower_tolerance", L"Validation lower tolerance", 4, 0.0, range::unbounded, false},
        {PLAIN(position_x_tolerance), 26, L"position_x_tolerance", L"Position X tolerance", 4, 0.0, range::unbounded,
         true},
        {PLAIN(position_y_tolerance), 27, L"position_y_tolerance", L"Position Y tolerance", 4, 0.0, range::unbounded,
         true},
        {PLAIN(position_tolerance), 28, L"position_tolerance", L"Position tolerance", 4, 0.0, range::unbounded, true},
        {PLAIN(width_tolerance), 29, L"width_tolerance", L"Width tolerance", 4, 0.0, range::unbounded, true},
        {PLAIN(height_tolerance), 30, L"height_tolerance", L"Height tolerance", 4, 0.0, range::unbounded, true},
        {[](const std::wstring& i, const std::wstring& t) { return makino::make_parameter_overtravel(i, t, 2.5); }, 31,
         L"overtravel", L"Overtravel", 4, 2.5, range::non_negative, true},
        {PLAIN(tool_adjust_offset_number), 32, L"tool_adjust_offset_number", L"Tool offset number to be updated (T)",
         1, 0, range::offset_number, true},
    };
    return rows;
}

#undef PLAIN

// Reduces an option list to pairs of value and name, which a vector can compare with ==, order
// included. The third field of an option takes no part in the comparison.
std::vector<std::pair<variant, std::wstring>> option_pairs(const std::vector<probing::cycle::parameter_option>& list)
{
    std::vector<std::pair<variant, std::wstring>> out;
    for (const auto& option : list)
        out.emplace_back(option.value, option.name);
    return out;
}

TEST(MakinoParameters, EachFactoryGivesItsCatalogueRow)
{
    // Stops the test before the loop when a row was added or dropped without changing this number.
    ASSERT_EQ(catalogue().size(), 32u);
    for (const row& r : catalogue()) {
        // The two markers differ, so help arguments passed on in the wrong order would show in
        // help_image and help_text.
        const parameter_ptr p = r.make(L"image", L"text");
        // The checks are the same for every row, so the key is attached to each failure message of
        // this pass.
        SCOPED_TRACE(utility::to_utf8(r.key));
        EXPECT_EQ(p->id, r.id);
        EXPECT_EQ(p->key, r.key);
        EXPECT_EQ(p->label, r.label);
        EXPECT_EQ(p->value_kind, r.kind);
        EXPECT_EQ(p->value, r.default_value);
        // A new parameter starts with its previous value equal to its default, for example 1.5 for
        // safety_distance, not null or zero.
        EXPECT_EQ(p->previous_value, r.default_value);
        EXPECT_EQ(p->help_image, L"image");
        EXPECT_EQ(p->help_text, L"text");
        EXPECT_EQ(p->optional, r.optional);
        EXPECT_EQ(p->enabled, !r.optional);
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);
        EXPECT_TRUE(p->saved_as_default);
        // A row is checked either for its bounds or for its option list. In the list cases min and
        // max are not looked at, as the list itself is the limit.
        switch (r.limits) {
        case range::unbounded:
            EXPECT_EQ(p->min, variant(-99999.9999));
            EXPECT_EQ(p->max, variant(99999.9999));
            break;
        case range::non_negative:
            EXPECT_EQ(p->min, variant(0.0));
            EXPECT_EQ(p->max, variant(99999.9999));
            break;
        case range::angle_180:
            EXPECT_EQ(p->min, variant(-180.0));
            EXPECT_EQ(p->max, variant(180.0));
            break;
        case range::offset_number:
            EXPECT_EQ(p->min, variant(0));
            EXPECT_EQ(p->max, variant(99999999));
            break;
        case range::axis_xy: EXPECT_EQ(option_pairs(p->options), option_pairs(probing::cycle::options_axis_xy())); break;
        case range::axis_xyz:
            EXPECT_EQ(option_pairs(p->options), option_pairs(probing::cycle::options_axis_xyz()));
            break;
        case range::direction:
            EXPECT_EQ(option_pairs(p->options), option_pairs(probing::cycle::options_direction()));
            break;
        case range::no_yes: EXPECT_EQ(option_pairs(p->options), option_pairs(probing::cycle::options_no_yes())); break;
        case range::given: EXPECT_EQ(option_pairs(p->options), option_pairs(choices)); break;
        }
        // Relies on the order of the enumerators: it covers unbounded, non_negative, angle_180 and
        // offset_number.
        if (r.limits <= range::offset_number) {
            EXPECT_TRUE(p->options.empty());
        }
        // Two calls give two independent parameters.
        EXPECT_NE(r.make(L"", L""), p);
    }
}

// Pairs values on the edge with values just past it. Both bounds belong to a range: 180 passes and
// 180.5 does not, 99999999 passes and 100000000 does not. With a choice list a number between two
// entries is refused as well, such as 0 between the directions -1 and 1.
TEST(MakinoParameters, RangesAndChoicesRefuseWhatTheyDoNotHold)
{
    const struct {
        parameter_ptr p;
        std::vector<variant> allowed;
        std::vector<variant> refused;
    } cases[] = {
        {makino::make_parameter_meas_direction(L"", L""), {-1, 1}, {0, 2}},
        {makino::make_parameter_meas_axis_2d(L"", L""), {1, 2}, {0, 3}},
        {makino::make_parameter_keep_down(L"", L""), {0, 1}, {2, -1}},
        {makino::make_parameter_tool_adjust_offset_number(L"", L""), {0, 99999999}, {100000000, -1}},
        {makino::make_parameter_safety_distance(L"", L"", 0.0), {0.0, 5.0}, {-0.1}},
        {makino::make_parameter_overtravel(L"", L"", 0.0), {0.0}, {-1.0}},
        {makino::make_parameter_width(L"", L""), {0.0}, {-1.0}},
        {makino::make_parameter_height(L"", L""), {0.0}, {-1.0}},
        {makino::make_parameter_diameter(L"", L""), {0.0}, {-1.0}},
        {makino::make_parameter_angle_1st(L"", L""), {-180.0, 180.0}, {-180.5, 180.5}},
    };
    for (const auto& c : cases) {
        for (const variant& v : c.allowed)
            EXPECT_TRUE(c.p->is_allowed(v)) << utility::to_utf8(c.p->key) << " " << utility::to_utf8(v.to_wstring());
        for (const variant& v : c.refused)
            EXPECT_FALSE(c.p->is_allowed(v)) << utility::to_utf8(c.p->key) << " " << utility::to_utf8(v.to_wstring());
    }
}

// An optional parameter holds its default 0.0 from the start, yet active_value gives null while
// enabled is false. Switching it on is enough to bring the value out, without setting it again. A
// caller can so tell a setpoint that was not given from a setpoint of zero.
TEST(MakinoParameters, AnOptionalParameterCountsOnlyOnceSwitchedOn)
{
    const parameter_ptr p = makino::make_parameter_datum_setpoint(L"", L"");
    EXPECT_TRUE(probing::cycle::active_value(p).is_null());
    p->enabled = true;
    EXPECT_EQ(probing::cycle::active_value(p), variant(0.0));
}

TEST(MakinoParameters, SharedHelpKeysAndTheirEnglishTexts)
{
    EXPECT_STREQ(makino::datum_setpoint_x_image, L"generic_datum_setpoint_x_generic_image");
    EXPECT_STREQ(makino::datum_setpoint_y_image, L"generic_datum_setpoint_y_generic_image");
    EXPECT_STREQ(makino::datum_setpoint_image, L"generic_datum_setpoint_generic_image");
    EXPECT_STREQ(makino::workoffset_image, L"generic_workoffset_generic_image");
    EXPECT_STREQ(makino::tolerance_image, L"generic_tolerance_image");
    // Each pair holds a help key and the text it must resolve to. The last expected text is itself
    // spelled like a key.
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {makino::datum_setpoint_text, L"Distance to shift the work offset"},
        {makino::workoffset_text, L"The work offset number that will be set after probing the feature"},
        {makino::tolerance_text, L"Bilateral tolerance of the feature being measured"},
        {makino::angle_setpoint_x_text, L"Angle setpoint x axis"},
        {makino::angle_setpoint_y_text, L"Angle setpoint y axis"},
        {makino::position_tolerance_text, L"generic_position_tolerance_text"},
    };
    // The built-in English table of the add-in's resources.
    Json::Value english;
    std::ifstream(std::string(torvane_test::source_dir()) + "/resources/JSON/6405.json", std::ios::binary) >> english;
    // The lookups by name below need an object at the top of the file.
    ASSERT_TRUE(english.isObject());
    for (const auto& [key, text] : texts) {
        const std::string name = utility::to_utf8(key);
        // The second argument of get is what comes back when the table has no such name, so a
        // missing entry yields the key itself. A key without an entry therefore passes only where
        // the expected text has the same spelling.
        EXPECT_EQ(english.get(name, name).asString(), utility::to_utf8(text)) << name;
    }
}

}  // namespace makino_parameters_test

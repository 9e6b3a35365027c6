/*
 * Checks the Heidenhain probing catalogue against literal expectations: parameters, option lists,
 * measurement results and cycle creators, down to the exact wording shown to users. Most tests
 * walk a table of rows, call the maker in each row and compare the fields of the object it
 * returns. The remaining checks probe behaviour, such as which values is_allowed accepts, whether
 * objects from the same maker are independent, and what a cycle hands on to a new instance. Tests
 * share no mutable state and can run in any order.
 */
#include "probing/cnc_definition/heidenhain.h"

#include "probing/cycle_category.h"
#include "probing/measurement_result.h"
#include "tests/probing/heidenhain/prototype_access.h"

#include <gtest/gtest.h>

#include <functional>

namespace heidenhain_catalogue_test {

using probing::cnc_definition::heidenhain;
using probing::cycle::parameter_ptr;
using utility::variant;

using factory = std::function<parameter_ptr(const std::wstring&, const std::wstring&)>;

// One expected parameter. The maker is called with a help image and a help text, and the other
// members are compared with the object it returns.
struct factory_row {
    factory make;
    int id;
    const wchar_t* key;
    const wchar_t* label;
    // Compared with value_kind. The kind alone does not settle the range: Q1106 and Q1116 are both
    // kind 2, yet one starts at -99999.9999 and the other at 0.0.
    int kind;
    // The literal's type is part of the expectation, because the comparison distinguishes an int
    // from a double. Q531 therefore expects 0 while its bounds are doubles, and Q291 expects 0.0;
    // tidying one to match the other would fail the test.
    variant default_value;
    variant min;  // null for choice parameters
    variant max;
};

TEST(HeidenhainCatalogue, FactoriesBuildTheirTabledParameters)
{
    // The id is not unique across makers. Number 309 appears twice with the same key, but with a
    // different label and a different default (1 and 0), so a row is identified by its maker and
    // label rather than by its number.
    const factory_row rows[] = {
        {heidenhain::make_parameter_q247, 247, L"Q247", L"Q247 ;STEPPING ANGLE", 3, 90.0, -120.0, 120.0},
        {heidenhain::make_parameter_q260, 260, L"Q260", L"Q260 ;CLEARANCE HEIGHT", 2, 0.0, -99999.9999, 99999.9999},
        {heidenhain::make_parameter_q261_height_1, 261, L"Q261", L"Q261 ;MEASURING HEIGHT 1", 2, 0.0, -99999.9999,
         99999.9999},
        {heidenhain::make_parameter_q262, 262, L"Q262", L"Q262 ;NOMINAL DIAMETER", 4, 0.0, 0.0, 99999.9999},
        {heidenhain::make_parameter_q267, 267, L"Q267", L"Q267 ;TRAVERSE DIRECTION", 1, -1, {}, {}},
        {heidenhain::make_parameter_q288_limit_coordinate, 288, L"Q288", L"Q288 ;MAXIMUM LIMIT", 2, 0.0, -99999.9999,
         99999.9999},
        {heidenhain::make_parameter_q289_limit, 289, L"Q289", L"Q289 ;MINIMUM LIMIT", 4, 0.0, 0.0, 99999.9999},
        {heidenhain::make_parameter_q291, 291, L"Q291", L"Q291 ;ANGLE OF 1ST HOLE", 3, 0.0, -360.0, 360.0},
        {heidenhain::make_parameter_q303, 303, L"Q303", L"Q303 ;MEAS. VALUE TRANSFER", 1, 0, {}, {}},
        {heidenhain::make_parameter_q305, 305, L"Q305", L"Q305 ;NO IN TABLE", 6, L"", 0, 10},
        {heidenhain::make_parameter_q308, 308, L"Q308", L"Q308 ;CORNER", 1, 1, {}, {}},
        {heidenhain::make_parameter_q309, 309, L"Q309", L"Q309 ;PGM-STOP IF ERROR", 1, 1, {}, {}},
        {heidenhain::make_parameter_q309_error_reaction, 309, L"Q309", L"Q309 ;ERROR REACTION", 1, 0, {}, {}},
        {heidenhain::make_parameter_q311_ridge_width, 311, L"Q311", L"Q311 ;RIDGE WIDTH", 4, 0.0, 0.0, 99999.9999},
        {heidenhain::make_parameter_q310, 310, L"Q310", L"Q310 ;OFFS. 2ND MEASUREMNT", 2, 0.0, -99999.9999, 99999.9999},
        {heidenhain::make_parameter_q328, 328, L"Q328", L"Q328 ;STARTNG PNT 1ST AXIS", 2, 0.0, -99999.9999, 99999.9999},
        {heidenhain::make_parameter_q372, 372, L"Q372", L"Q372 ;PROBING DIRECTION", 1, 3, {}, {}},
        {heidenhain::make_parameter_qs400, 400, L"QS400", L"QS400 ;ERROR REACTION", 6, L"", 0, 10},
        {heidenhain::make_parameter_q423_probe_points, 423, L"Q423", L"Q423 ;NO. OF PROBE POINTS", 1, 4, {}, {}},
        {heidenhain::make_parameter_q434, 434, L"Q434", L"Q434 ;Preset for length", 2, 0.0, -99999.9999, 99999.9999},
        {heidenhain::make_parameter_q531, 531, L"Q531", L"Q531 ;INCLINED ANGLE", 3, 0, -180.0, 180.0},
        {heidenhain::make_parameter_q1106, 1106, L"Q1106", L"Q1106 ;3ND POINT REF AXIS", 2, 0.0, -99999.9999,
         99999.9999},
        {heidenhain::make_parameter_q1116, 1116, L"Q1116", L"Q1116 ;DIAMETER 1", 2, 0.0, 0.0, 99999.9999},
        {heidenhain::make_parameter_q1119, 1119, L"Q1119", L"Q1119 ;ANGULAR LENGTH", 3, 360, -360.0, 360.0},
        {heidenhain::make_parameter_q1120, 1120, L"Q1120", L"Q1120 ;TRANSER POSITION", 1, 0, {}, {}},
        {heidenhain::make_parameter_q1125, 1125, L"Q1125", L"Q1125 ;CLEAR. HEIGHT MODE", 1, 2, {}, {}},
    };
    for (const factory_row& row : rows) {
        // Adds the label to any failure message inside the loop, since the assertions themselves
        // are the same for every row.
        SCOPED_TRACE(row.label);
        const parameter_ptr p = row.make(L"IDB_X", L"help_x");
        // A fatal check, because the lines below dereference p. A null result ends the whole test,
        // so later rows are not examined in that run.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        EXPECT_EQ(p->value, row.default_value);  // tag-strict
        // A new parameter starts with its previous value equal to its current one, so it does not
        // look changed before anyone edits it.
        EXPECT_EQ(p->previous_value, row.default_value);
        EXPECT_EQ(p->min, row.min);
        EXPECT_EQ(p->max, row.max);
        // A parameter has either a range or a list of choices. Q267 has a null min, so the right
        // side is false and its options must not be empty; Q247 has min -120.0, so its options
        // must be empty.
        EXPECT_EQ(p->options.empty(), !row.min.is_null());
        // The default has to pass the parameter's own check. For Q267 this means -1 is accepted as
        // a choice, and for Q305 that empty text is accepted.
        EXPECT_TRUE(p->is_allowed(p->value));
        EXPECT_EQ(p->help_image, L"IDB_X");
        EXPECT_EQ(p->help_text, L"help_x");
        EXPECT_FALSE(p->optional);
        EXPECT_TRUE(p->enabled);
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);
        EXPECT_TRUE(p->saved_as_default);
        EXPECT_FALSE(p->additional_input);
        // The four flags are joined into one check, so a failure says that at least one of them is
        // set but not which.
        EXPECT_FALSE(p->excluded_from_cycle_lines || p->required || p->always_outputted || p->only_when_formatted);
        // Every call must build a separate object, otherwise editing a parameter in one cycle
        // would change it in another. p is still alive here, so the temporary cannot reuse its
        // address and the comparison is reliable.
        EXPECT_NE(row.make(L"", L"").get(), p.get());
    }
}

// Reduces options to number and name pairs that can be compared as a whole, and checks on the way
// that each value is an int with no linked options. It uses EXPECT because the fatal ASSERT macros
// need a function returning void.
std::vector<std::pair<int, std::wstring>> entries(const std::vector<probing::cycle::parameter_option>& options)
{
    std::vector<std::pair<int, std::wstring>> out;
    for (const auto& option : options) {
        EXPECT_TRUE(option.value.is_int());
        EXPECT_TRUE(option.linked_value_options.empty());
        out.emplace_back(option.value.to_int(), option.name);
    }
    return out;
}

TEST(HeidenhainCatalogue, OptionListsKeepTheirOrderAndTextsExactly)
{
    using list = std::vector<std::pair<int, std::wstring>>;
    // Vector comparison makes the sequence count: Arc with 1 comes before Line with 0, so the
    // lists are not sorted by number. The parentheses around the braced list keep its commas from
    // being read as macro argument separators.
    EXPECT_EQ(entries(heidenhain::options_traverse_type()), (list{{1, L"Arc"}, {0, L"Line"}}));
    EXPECT_EQ(entries(heidenhain::options_measuring_points()), (list{{4, L"4"}, {3, L"3"}}));
    EXPECT_EQ(entries(heidenhain::options_compensation_axis()),
              (list{{0, L"Auto"}, {4, L"A-Axis"}, {5, L"B-Axis"}, {6, L"C-Axis"}}));
    EXPECT_EQ(entries(heidenhain::options_probing_direction()),
              (list{{-1, L"X-"}, {1, L"X+"}, {-2, L"Y-"}, {2, L"Y+"}, {-3, L"Z-"}, {3, L"Z+"}}));
    // The leading space belongs to the expected text. The same holds for the spaces at both ends
    // of the next one, so trimming them in the catalogue breaks these checks.
    EXPECT_EQ(entries(heidenhain::options_transfer_position())[3].second, L" Transfer an averaged measuring point");
    EXPECT_EQ(entries(heidenhain::options_error_reaction())[2].second,
              L" If the determined actual coordinate indicates that the workpiece is scrap, the control displays a "
              L"message and interrupts program run. ");
    // This text ends with a full stop and the following one does not; both are compared literally.
    EXPECT_EQ(entries(heidenhain::options_align_rotary_axis())[1].second,
              L"Position the tilting axis automatically and orient the ball tip(MOVE).");
    EXPECT_EQ(entries(heidenhain::options_align_rotary_axis())[2].second,
              L"Position the tilting axis automatically without orienting the ball tip(TURN)");
    EXPECT_EQ(entries(heidenhain::options_clearance_height_mode()).front(),
              (std::pair<int, std::wstring>{-1, L"Do not move to clearance height"}));
    // For these lists only the number of entries is checked here, so a changed name or order would
    // pass this loop.
    const std::pair<std::function<std::vector<probing::cycle::parameter_option>()>, std::size_t> sizes[] = {
        {heidenhain::options_no_yes, 2}, {heidenhain::options_measuring_axis_xy, 2},
        {heidenhain::options_measuring_axis_xyz, 3}, {heidenhain::options_traverse_direction, 2},
        {heidenhain::options_value_transfer, 2}, {heidenhain::options_alignment, 2},
        {heidenhain::options_probe_points, 6}, {heidenhain::options_measuring_log, 3},
        {heidenhain::options_program_stop, 2}, {heidenhain::options_corner, 4},
        {heidenhain::options_confirm_rotation, 3}, {heidenhain::options_geometry_type, 4}};
    for (const auto& [make, size] : sizes)
        EXPECT_EQ(make().size(), size);
    // Reads the list through a finished parameter instead of the list function, which shows that
    // the maker really attaches the No and Yes choices.
    EXPECT_EQ(entries(heidenhain::make_parameter_q301(L"", L"")->options), (list{{0, L"No"}, {1, L"Yes"}}));
}

TEST(HeidenhainCatalogue, ValueChecksFollowRangesOptionsAndTags)
{
    const auto q247 = heidenhain::make_parameter_q247(L"", L"");
    // Both ends of the range are included: -120.0 and 120.0 pass, 120.5 does not.
    EXPECT_TRUE(q247->is_allowed(-120.0));
    EXPECT_TRUE(q247->is_allowed(120.0));
    EXPECT_FALSE(q247->is_allowed(120.5));
    // Two makers serve number 288 with different ranges. The coordinate form accepts negative
    // positions such as -5.0, while the other form refuses them.
    EXPECT_TRUE(heidenhain::make_parameter_q288_limit_coordinate(L"", L"")->is_allowed(-5.0));
    EXPECT_FALSE(heidenhain::make_parameter_q288_limit(L"", L"")->is_allowed(-5.0));
    const auto q305 = heidenhain::make_parameter_q305(L"", L"");
    // Q305 has bounds 0 and 10, yet the text 99 passes, as do texts with letters and the empty
    // text. The bounds are not applied to the number a text spells.
    for (const wchar_t* text : {L"", L"P12", L"12A", L"nonumber", L"99"})
        EXPECT_TRUE(q305->is_allowed(text)) << text;
    // Written bare into the block: the cycle takes one word of it (probing/nc_word.h).
    EXPECT_EQ(q305->nc_word, probing::nc_word_rule::bare_word);
    EXPECT_FALSE(heidenhain::make_parameter_q531(L"", L"")->is_allowed(180.5));
    // An int is accepted against double bounds, here exactly at the upper limit of 360.0. The
    // parameter's own default is this int, so refusing it would make the default invalid.
    EXPECT_TRUE(heidenhain::make_parameter_q1119(L"", L"")->is_allowed(360));
    // The two makers for number 423 differ in what they accept: 5 is valid for the probe points
    // form and refused by the plain one.
    EXPECT_TRUE(heidenhain::make_parameter_q423_probe_points(L"", L"")->is_allowed(5));
    EXPECT_FALSE(heidenhain::make_parameter_q423(L"", L"")->is_allowed(5));
    // A double holding 4 passes too, so is_allowed is more lenient about the value's type than the
    // equality used in the table test.
    EXPECT_TRUE(heidenhain::make_parameter_q423(L"", L"")->is_allowed(4.0));
}

TEST(HeidenhainCatalogue, ToolParameterFormFollowsTheToolCallStyle)
{
    const struct {
        int style;
        const wchar_t* key;
        const wchar_t* label;
        int kind;
        variant default_value;
    } rows[] = {{0, L"Q330", L"Q330 ;TOOL NUMBER", 1, 0.0},
                {1, L"QS330", L"QS330 ;TOOL NAME", 6, L""},
                {2, L"QS330", L"QS330 ;TOOL NUMBER", 6, L""},
                {5, L"Q330", L"Q330 ;TOOL NUMBER", 1, 0.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        const parameter_ptr p = heidenhain::make_parameter_q330(L"img", L"txt", row.style);
        EXPECT_EQ(p->id, 330);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        EXPECT_EQ(p->value, row.default_value);
        // The bounds are ints in both forms, even where the default is a double or a text.
        EXPECT_EQ(p->min, variant(0));
        EXPECT_EQ(p->max, variant(99999999));
        EXPECT_EQ(p->help_image, L"img");
    }
    const auto number = heidenhain::make_parameter_q330(L"", L"", 0);
    // The limits are inclusive: 0 and 99999999 pass, and one step beyond either end is refused.
    EXPECT_TRUE(number->is_allowed(0));
    EXPECT_TRUE(number->is_allowed(99999999));
    EXPECT_FALSE(number->is_allowed(-1));
    EXPECT_FALSE(number->is_allowed(100000000));
    // Twelve digits would be far above 99999999 as a number, but the text form accepts them.
    EXPECT_TRUE(heidenhain::make_parameter_q330(L"", L"", 1)->is_allowed(L"123456789012"));
}

TEST(HeidenhainResults, MakersGiveNewOptionalResultsThatStartOff)
{
    const struct {
        std::function<std::shared_ptr<probing::measurement_result>()> make;
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } rows[] = {
        {heidenhain::make_result_x_axis_setpoint, 3, L"x_axis_setpoint", L"Nominal: Center X-Axis"},
        {heidenhain::make_result_center_actual, 9, L"center_actual", L"Actual: Center"},
        {heidenhain::make_result_scrap, 32, L"scrap", L"Scrap"},
        {heidenhain::make_result_angle_of_rotation_IPCS, 47, L"angle_of_rotation_IPCS",
         L"Measured angle of rotation in the IP-CS"},
        {heidenhain::make_result_angle_deviation_rotary_table, 61, L"angle_deviation_rotary_table",
         L"Measured angle deviation in the coordinate system of the rotary table"},
        {heidenhain::make_result_workpiece_status, 62, L"workpiece_status",
         L"Workpiece status (-1=not defined / 0 = OK / 1 = Rework / 2 = Scrap)"},
        {heidenhain::make_result_x_setpoint, 64, L"x_setpoint", L"Nominal: X-Axis"},
    };
    for (const auto& row : rows) {
        const auto result = row.make();
        EXPECT_EQ(result->result_id, row.id);
        EXPECT_EQ(result->key, row.key);
        EXPECT_EQ(result->label, row.label);
        EXPECT_TRUE(result->optional);
        EXPECT_FALSE(result->enabled);
        // The initial value is the int -1, not a double and not null.
        EXPECT_EQ(result->value, variant(-1));
        EXPECT_TRUE(result->output.empty());
        // Switching on a second result must leave the first one off, which proves that the maker
        // does not hand out a shared object.
        const auto other = row.make();
        other->enabled = true;
        EXPECT_FALSE(result->enabled);
    }
}

TEST(HeidenhainResults, ToolCalibrationCategory)
{
    const CycleCategory category = CycleCategory::tool_calibration();
    EXPECT_EQ(category.key, L"tool_calibration");
    EXPECT_EQ(category.text, L"Tool Calibration");
    EXPECT_EQ(category.picture, -1);
    EXPECT_TRUE(category.orientation_text.empty());
    EXPECT_EQ(category.orientation, 2);
    // Ties the category to a cycle that uses it, so the key is checked on a built cycle as well as
    // on the category itself.
    EXPECT_EQ(heidenhain::make_cycle_tch_probe_462(9, false)->category.key, L"tool_calibration");
}

TEST(HeidenhainCreators, CreateInstanceMakesTheSameClassWithCountAndDialect)
{
    const std::shared_ptr<probing::probe_cycle> prototypes[] = {
        heidenhain::make_cycle_tch_probe_400(12, true), heidenhain::make_cycle_tch_probe_417(12, true),
        heidenhain::make_cycle_tch_probe_444(12, true), heidenhain::make_cycle_tch_probe_1420(12, true),
        heidenhain::make_cycle_tch_probe_463(12, true)};
    for (const auto& prototype : prototypes) {
        // Set to something other than the default before copying, so that the 0.0 expected below
        // shows the rotation is not carried over to the new instance.
        prototype->tool_plane_rotation = 30.0;
        const auto copy = prototype->create_instance();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.get(), prototype.get());
        const auto& made = *copy;
        const auto& original = *prototype;
        // typeid on a reference to a polymorphic class yields the dynamic type, so this compares
        // the concrete cycle classes although both pointers are to the base.
        EXPECT_EQ(typeid(made), typeid(original));
        const auto state = heidenhain_test::all_cycles::state_of(*copy).value();
        // The count and the dialect given to the maker, 12 and true, do carry over, unlike the
        // rotation.
        EXPECT_EQ(state.parameter_count, 12u);
        EXPECT_TRUE(state.iso_dialect);
        EXPECT_EQ(copy->display_name(), prototype->display_name());
        EXPECT_EQ(copy->tool_plane_rotation, 0.0);
        // Has to be checked before build_parameters is called: a new instance holds no parameters
        // until then.
        EXPECT_TRUE(copy->parameters.empty());
        // Building must succeed with both pointers null and 0 as the last argument.
        EXPECT_TRUE(copy->build_parameters(nullptr, nullptr, 0));
    }
}

TEST(HeidenhainCreators, NamesFollowTheDialect)
{
    const auto plain = heidenhain::make_cycle_tch_probe_400(12, false);
    EXPECT_EQ(plain->id, L"TCH_PROBE_400");
    EXPECT_EQ(plain->number, 400);
    EXPECT_EQ(plain->display_name(), L"TCH PROBE 400 BASIC ROTATION");
    EXPECT_EQ(plain->full_name(), L"TCH PROBE 400 BASIC ROTATION");
    const auto iso = heidenhain::make_cycle_tch_probe_421(20, true);
    // The id keeps its TCH_PROBE form in the ISO dialect; only the displayed name switches to the
    // G number.
    EXPECT_EQ(iso->id, L"TCH_PROBE_421");
    EXPECT_EQ(iso->display_name(), L"G421 MEASURE HOLE");
    EXPECT_EQ(heidenhain::make_cycle_tch_probe_444(10, false)->display_name(), L"TCH PROBE 444 MEASURE 3D POINT");
    // Cycle 444 has a full name that differs from its display name, but only in the plain dialect.
    // With ISO selected, the full name uses the display wording after G444.
    EXPECT_EQ(heidenhain::make_cycle_tch_probe_444(10, false)->full_name(), L"TCH PROBE 444 3D PROBING");
    EXPECT_EQ(heidenhain::make_cycle_tch_probe_444(10, true)->full_name(), L"G444 MEASURE 3D POINT");
    EXPECT_EQ(heidenhain::make_cycle_tch_probe_1411(19, true)->display_name(), L"G1411 PROBING TWO CIRCLES");
}

}  // namespace heidenhain_catalogue_test

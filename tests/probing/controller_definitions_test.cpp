/*
 * Creates the controllers of one table by control name and checks their class, names and defaults,
 * then how settings replace those defaults. Settings reach a controller in two ways here: through
 * create_cnc_definition(), or through a settings_scope that is open while initialise() runs.
 * Heidenhain and Siemens leave the sweeps early, after their names at the latest. The remaining
 * tests cover matching by model or version and the translated work offset names.
 */
#include "app/settings.h"
#include "tests/probing/settings_for.h"
#include "utility/text.h"
#include "app/translator.h"
#include "probing/cnc_definition/brother.h"
#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/fanuc_style.h"
#include "probing/cnc_definition/giddingslewis.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/hurco.h"
#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/cnc_definition/makino.h"
#include "probing/cnc_definition/matsuura.h"
#include "probing/cnc_definition/mazak.h"
#include "probing/cnc_definition/millplus.h"
#include "probing/cnc_definition/milltronics.h"
#include "probing/cnc_definition/mitsubishi.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/roeders.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace controller_definitions_test {

using namespace probing;
using namespace probing::cnc_definition;
using utility::variant;

// The cast gives null for another class, so a mismatch is false and not an error. A class derived
// from T would pass as well. Each instance has the same signature, which lets the table store it
// in is_class.
template <class T>
bool is(const base* definition)
{
    return dynamic_cast<const T*>(definition) != nullptr;
}

using range_list = std::vector<cnc_definition::variable_range>;

// One control name and what the controller made from it must look like before any setting changes
// it.
struct controller_row {
    const wchar_t* control_name;
    std::function<bool(const base*)> is_class;
    const wchar_t* id;
    const wchar_t* display_name;
    // Selects the check of the work offsets: true asks for the full shared list of 308, false for
    // an empty list unless the class is among those exempted in the test.
    bool fanuc_style;
    bool stylus_default;
    // An empty variant means that the control has no default offset, which differs from Siemens,
    // whose default is the number 0.
    variant default_work_offset;
    const wchar_t* prefix;
    range_list default_ranges;
};

// The table is a local static, so it is built once, on the first call, and the sweeps share it.
// The control names vary in case and carry suffixes, as in Fanuc_31i for the id fanuc, so the rows
// also exercise the lookup by name.
const std::vector<controller_row>& controller_rows()
{
    static const std::vector<controller_row> rows = {
        {L"Brother", is<brother>, L"Brother", L"Brother", true, true, 1, L"#", {{600, 699}}},
        {L"Fanuc_31i", is<fanuc>, L"fanuc", L"Fanuc", true, true, 1, L"#", {{600, 699}}},
        {L"milltronics", is<milltronics>, L"milltronics", L"Milltronics", true, true, 1, L"#", {{600, 699}}},
        {L"HURCO_max", is<hurco>, L"hurco", L"Hurco", true, true, 1, L"#", {{600, 699}}},
        {L"GiddingsLewis", is<giddingslewis>, L"giddingslewis", L"Giddings&Lewis", true, true, 1, L"#",
         {{600, 699}}},
        {L"heidenhain_tnc640", is<heidenhain>, L"heidenhain", L"Heidenhain", false, false, {}, L"Q", {{1600, 2000}}},
        {L"haas_ngc", is<haas>, L"haas", L"Haas", false, true, 1, L"#", {{10000, 11000}}},
        {L"makino", is<makino>, L"makino", L"Makino", true, true, 1, L"#", {{600, 699}}},
        {L"mazak", is<mazak>, L"mazak", L"Mazak", false, true, 1, L"#", {{600, 699}}},
        {L"MillPlus", is<millplus>, L"millplus", L"MillPlus", false, false, 1, L"", {{1, 400}}},
        {L"mitsubishi", is<mitsubishi>, L"mitsubishi", L"Mitsubishi", true, true, 1, L"#", {{600, 699}}},
        {L"okuma_osp", is<okuma>, L"okuma", L"Okuma", false, true, 1, L"VC", {{50, 99}}},
        {L"Siemens_840D", is<siemens>, L"siemens", L"Siemens", false, true, 0, L"R", {}},
        {L"doosan", is<doosan>, L"doosan", L"Doosan", true, true, 1, L"#", {{600, 699}}},
        {L"matsuura", is<matsuura>, L"matsuura", L"Matsuura", true, true, 1, L"#", {{600, 699}}},
        {L"KineticControl", is<KineticControl>, L"kineticcontrol", L"KineticControl", false, true, 1, L"#",
         {{600, 699}}},
        {L"roeders", is<Roeders>, L"roeders", L"Roeders", false, false, {}, L"Q", {{3000, 3200}}},
    };
    return rows;
}

// Checks the list shared by the Fanuc-style controls. Its size is made up of Automatic and
// External, the six offsets G54 to G59 and 300 extended ones: 2 + 6 + 300 = 308.
void expect_fanuc_style_offsets(const std::vector<cycle::parameter_option>& offsets)
{
    // A wrong size ends this helper at once, which protects the indexing up to 307 below; the
    // calling test carries on.
    ASSERT_EQ(offsets.size(), 308u);
    EXPECT_EQ(offsets[0].value, variant(-1));
    EXPECT_EQ(offsets[0].name, translate(L"Automatic"));
    EXPECT_EQ(offsets[1].value, variant(0));
    EXPECT_EQ(offsets[1].name, translate(L"External"));
    // Picks the places where the naming changes: G59 to the extended offsets, P09 to P10 and P99
    // to P100. Numbers are padded to two digits, so P01 but P100.
    const std::vector<std::pair<std::size_t, const wchar_t*>> named = {
        {2, L"G54"}, {7, L"G59"}, {8, L"G54.1 P01"}, {16, L"G54.1 P09"}, {17, L"G54.1 P10"},
        {106, L"G54.1 P99"}, {107, L"G54.1 P100"}, {307, L"G54.1 P300"}};
    for (const auto& [index, name] : named)
        EXPECT_EQ(offsets[index].name, name) << index;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // A value is its index less one: Automatic is -1, External 0, G54 1, G59 6, and G54.1 P300
        // at index 307 is 306.
        EXPECT_EQ(offsets[i].value, variant(static_cast<int>(i) - 1)) << i;
        EXPECT_TRUE(offsets[i].linked_value_options.empty()) << i;
    }
}

TEST(ControllerDefinitions, EachKeyMakesItsClassInitialisedWithItsOwnDefaults)
{
    for (const controller_row& row : controller_rows()) {
        SCOPED_TRACE(row.control_name);
        std::shared_ptr<base> controller;
        // Success is reported by the return value and the object comes back through the second
        // argument, so both are checked before the pointer is used.
        ASSERT_TRUE(create_cnc_definition(settings_for(row.control_name), controller));
        ASSERT_TRUE(controller);
        EXPECT_TRUE(row.is_class(controller.get()));
        EXPECT_EQ(controller->id, row.id);
        EXPECT_EQ(controller->display_name(), row.display_name);
        if (is<heidenhain>(controller.get()) || is<siemens>(controller.get()))
            continue;  // its body, with the model and version lookups, is tested with its cycles
        EXPECT_EQ(controller->shift_by_stylus_radius, row.stylus_default);
        EXPECT_EQ(controller->default_work_offset, row.default_work_offset);
        EXPECT_EQ(controller->variable_prefix, row.prefix);
        EXPECT_EQ(controller->variable_suffix, L"");
        EXPECT_EQ(controller->variable_ranges, row.default_ranges);
        if (row.fanuc_style) {
            // The shared list is compared entry by entry; a control without it must have no
            // offsets, apart from the classes named in the condition.
            expect_fanuc_style_offsets(controller->work_offsets);
        } else if (!is<haas>(controller.get()) && !is<mazak>(controller.get()) && !is<millplus>(controller.get()) &&
                   !is<okuma>(controller.get()) && !is<KineticControl>(controller.get())) {  // own lists, tested with them
            EXPECT_TRUE(controller->work_offsets.empty());
        }
        if (!is<makino>(controller.get()) && !is<okuma>(controller.get()) &&
            !is<KineticControl>(controller.get())) {  // catalogues tested with their cycles
            EXPECT_TRUE(controller->surface_cycles.empty());
            EXPECT_TRUE(controller->cycles.empty());
        }
        EXPECT_TRUE(controller->calibration_cycles.empty());
        EXPECT_TRUE(controller->tool_setter_cycles.empty());
    }
}

TEST(ControllerDefinitions, TooltipCenterDecidesTheStylusFlagWhenPresent)
{
    // The setting is read as a whole number and 0 switches the shift on: 0.7 is cut to 0 and the
    // text x counts as 0, so both give true. Text holding a number works like the number.
    const std::vector<std::pair<variant, bool>> values = {
        {0, true}, {1, false}, {2, false}, {0.7, true}, {L"0", true}, {L"1", false}, {L"x", true}};
    for (const controller_row& row : controller_rows())
        for (const auto& [value, expected] : values) {
            // Decided by the row's id, because no controller exists yet at this point.
            if (std::wstring(row.id) == L"heidenhain" || std::wstring(row.id) == L"siemens")
                continue;
            ProbingAppSettings settings = settings_for(row.control_name);
            settings.post.tooltip_center = value;
            std::shared_ptr<base> controller;
            ASSERT_TRUE(create_cnc_definition(settings, controller));
            // The row's own default has no say here: MillPlus starts with false and still has to
            // give true for 0, and Fanuc starts with true and has to give false for 1.
            EXPECT_EQ(controller->shift_by_stylus_radius, expected) << row.control_name << " " << value.to_wstring();
        }
}

TEST(ControllerDefinitions, SettingsRangesReplaceTheDefaultRange)
{
    // One settings object serves the whole loop, and only the control name changes from row to
    // row.
    ProbingAppSettings settings;
    settings.variable_ranges = {{100, 199}, {500, 550}};
    for (const controller_row& row : controller_rows()) {
        settings.post.control_name = row.control_name;
        std::shared_ptr<base> controller;
        ASSERT_TRUE(create_cnc_definition(settings, controller));
        if (is<heidenhain>(controller.get()) || is<siemens>(controller.get()))
            continue;
        // The ranges must match exactly, in the given order. A class default such as 600 to 699
        // must not be left beside them.
        EXPECT_EQ(controller->variable_ranges, range_list({{100, 199}, {500, 550}})) << row.control_name;
    }
}

TEST(ControllerDefinitions, AddedMembersStartAtTheirInitialValues)
{
    // These objects are built directly, with neither create_cnc_definition() nor initialise(), so
    // the values come from construction alone.
    heidenhain h;
    EXPECT_EQ(h.model, L"");
    EXPECT_EQ(h.version, L"");
    EXPECT_FALSE(h.iso_dialect);
    EXPECT_EQ(siemens().version_index, -1);
    EXPECT_EQ(Roeders().version, L"");
}

TEST(ControllerDefinitions, HeidenhainMatchesModelLowerCasedAndVersionExactly)
{
    // The settings' model is lower-cased before the comparison, so iTNC530 matches. It must then
    // agree in full: a trailing space or a missing last digit is refused. The version is compared
    // as it stands, and 34049X-08 fails for its capital X. The control name may have any case and
    // a suffix, but has to be Heidenhain's.
    heidenhain h;
    h.model = L"itnc530";
    h.version = L"34049x-08";
    const struct {
        const wchar_t* name;
        const wchar_t* sub_name;
        const wchar_t* version;
        bool expected;
    } rows[] = {
        {L"heidenhain", L"iTNC530", L"34049x-08", true},   {L"HEIDENHAIN_x", L"itnc530", L"34049x-08", true},
        {L"heidenhain", L"itnc530", L"34049X-08", false},  {L"heidenhain", L"itnc530 ", L"34049x-08", false},
        {L"heidenhain", L"itnc53", L"34049x-08", false},   {L"fanuc", L"itnc530", L"34049x-08", false},
    };
    for (const auto& row : rows) {
        ProbingAppSettings settings = settings_for(row.name);
        settings.post.control_sub_name = row.sub_name;
        settings.post.control_version = row.version;
        EXPECT_EQ(h.matches_control_definition(settings), row.expected)
            << row.name << " " << row.sub_name << " " << row.version;
    }
}

TEST(ControllerDefinitions, RoedersMatchesTheLowerCasedSubControlName)
{
    // Here version is compared with the sub control name, in lower case and in full: RMOS matches,
    // while rmos5 does not although it starts the same way. The right sub name does not help under
    // another control name.
    Roeders r;
    r.version = L"rmos";
    const struct {
        const wchar_t* name;
        const wchar_t* sub_name;
        bool expected;
    } rows[] = {{L"roeders", L"RMOS", true}, {L"Roeders_x", L"rmos", true}, {L"roeders", L"rmos5", false},
                {L"fanuc", L"rmos", false}};
    for (const auto& row : rows) {
        ProbingAppSettings settings = settings_for(row.name);
        settings.post.control_sub_name = row.sub_name;
        EXPECT_EQ(r.matches_control_definition(settings), row.expected) << row.name << " " << row.sub_name;
    }
}

TEST(ControllerDefinitions, InitialiseReadsTheSettingsInScopeAndDefaultsOutsideAny)
{
    fanuc controller;
    ProbingAppSettings settings;
    settings.post.tooltip_center = 1;
    settings.variable_ranges = {{1, 2}};
    {
        // A scope makes its settings the ones initialise() reads until the block ends.
        const settings_scope scope(settings);
        ProbingAppSettings inner;
        inner.variable_ranges = {{7, 8}};
        {
            // The inner scope hides the outer one completely: its tooltip_center was not set, so
            // the flag takes the class default true and not the outer setting's false.
            const settings_scope nested(inner);
            ASSERT_TRUE(controller.initialise());
            EXPECT_EQ(controller.variable_ranges, range_list({{7, 8}}));
            EXPECT_TRUE(controller.shift_by_stylus_radius);
        }
        // The inner scope has ended and the outer settings count again. The same object is
        // initialised anew, so the second call must replace the range {7, 8} and not add to it.
        ASSERT_TRUE(controller.initialise());
        EXPECT_EQ(controller.variable_ranges, range_list({{1, 2}}));
        EXPECT_FALSE(controller.shift_by_stylus_radius);
    }
    // With no scope open, the class defaults must come back, and nothing from the two earlier
    // calls may remain.
    ASSERT_TRUE(controller.initialise());
    EXPECT_EQ(controller.variable_ranges, range_list({{600, 699}}));
    EXPECT_TRUE(controller.shift_by_stylus_radius);
}

TEST(ControllerDefinitions, FanucStyleOffsetsUseTheTranslatedNames)
{
    // The translator is shared by the whole program, so entries added here would be seen by other
    // tests too.
    auto& texts = ensure_global_translator();
    texts.custom_table[L"Automatic"] = L"Automatik";
    texts.custom_table[L"External"] = L"Extern";
    const auto offsets = fanuc_detail::work_offset_options();
    // Cleared before the assertions, as a failing ASSERT_EQ leaves the test at once and would skip
    // it. The names below are still the German ones, because the list took them when it was built.
    texts.custom_table.clear();
    ASSERT_EQ(offsets.size(), 308u);
    EXPECT_EQ(offsets[0].name, L"Automatik");
    EXPECT_EQ(offsets[1].name, L"Extern");
}

}  // namespace controller_definitions_test

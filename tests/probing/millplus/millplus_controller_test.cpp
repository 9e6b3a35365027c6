/*
 * Checks how the millplus controller turns a post's settings into a usable definition, from the
 * version and display name to the work offsets, variable ranges and cycle prototypes. Most tests
 * go through initialise_with, which runs initialise on a new controller under the given settings
 * and hands back the controller, the result and the trace for comparison. The registry test goes
 * through create_cnc_definition instead, which succeeds even for an unsupported sub name. The
 * catalogue tests compare the prototypes with a literal table, whose numbers follow the id scheme
 * checked by the cycle type test. The global translator is shared state, so the test that replaces
 * it restores its table.
 */
#include "probing/cnc_definition/millplus.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/millplus/measure_angle.h"
#include "probing/cnc_definition/millplus/measure_diameter.h"
#include "probing/cnc_definition/millplus/measure_point.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"

#include <win32_standin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace millplus_controller_test {

using probing::cnc_definition::millplus;
using probing::cnc_definition::settings_scope;
using utility::variant;

// The control name stays the same throughout, so the sub name alone decides the version; tests
// that need another name or further settings change the returned copy.
ProbingAppSettings millplus_settings(const std::wstring& sub_name)
{
    ProbingAppSettings settings;
    settings.post.control_name = L"MillPlus";
    settings.post.control_sub_name = sub_name;
    return settings;
}

// Outcome of one initialise call. The controller is shared because its cycles refer back to it,
// and it stays alive here after the settings scope has ended, so checks on it read what initialise
// stored.
struct initialised {
    std::shared_ptr<millplus> controller = std::make_shared<millplus>();
    bool result = false;
    std::wstring trace;
};

initialised initialise_with(const ProbingAppSettings& settings)
{
    initialised out;
    // The scope must be open before initialise runs, since initialise takes no arguments and finds
    // the settings through it. It closes on return, which keeps one call's settings out of the
    // next.
    const settings_scope scope(settings);
    // Debug output accumulates across calls; without clearing it, the trace of an earlier
    // unsupported version would show up in this result.
    win32::clear_debug_output();
    out.result = out.controller->initialise();
    out.trace = win32::debug_output();
    return out;
}

TEST(MillPlusVersion, SubNamesGiveTheirVersionsInAnyCaseAndOnlyWhole)
{
    // Letter case is ignored but the whole text has to match: a blank before or after, a missing V
    // or an extra digit gives -1, the same answer as for an empty name or an unlisted version such
    // as V500.
    const std::pair<const wchar_t*, int> rows[] = {
        {L"V510", 510}, {L"v520", 520}, {L"V600", 600}, {L"v610", 610}, {L"V610", 610}, {L"v600 ", -1},
        {L" v600", -1}, {L"600", -1},   {L"V6000", -1}, {L"V500", -1},  {L"", -1}};
    for (const auto& [sub_name, version] : rows)
        EXPECT_EQ(millplus::version_number(sub_name), version) << sub_name;
}

TEST(MillPlusInitialise, SupportedSubNamesNameTheVersionOthersTraceAndFail)
{
    // The display name carries the version in capitals even when the sub name is lower case, so
    // v520 gives MillPlus V520. An unsupported name leaves the bare MillPlus and no cycles.
    const struct {
        const wchar_t* sub_name;
        bool ok;
        const wchar_t* display_name;
        std::size_t cycles;
    } rows[] = {
        {L"V510", true, L"MillPlus V510", 17},
        {L"v520", true, L"MillPlus V520", 21},
        {L"V600", true, L"MillPlus V600", 21},
        {L"V610", true, L"MillPlus V610", 21},
        {L"v600 ", false, L"MillPlus", 0},
        {L"600", false, L"MillPlus", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sub_name);
        const initialised out = initialise_with(millplus_settings(row.sub_name));
        EXPECT_EQ(out.result, row.ok);
        EXPECT_EQ(out.controller->display_name(), row.display_name);
        // The base qualifier is needed because millplus has a nested scope that is also named
        // cycles, which hides the inherited list. V510 has 17 entries, the 21 of the later
        // versions less the four for two and four holes.
        EXPECT_EQ(out.controller->base::cycles.size(), row.cycles);
        // The message quotes the sub name exactly as given, so the trailing blank of the fourth
        // failing form stays visible between the quotes. A supported version must leave no output
        // at all.
        EXPECT_EQ(out.trace, row.ok ? L"" : L"Unsupported millplus version '" + std::wstring(row.sub_name) + L"'\n");
        // The steps before the version hold either way.
        EXPECT_EQ(out.controller->work_offsets.size(), 7u);
        // The default offset is 1, which is the value of G54 in the list, and 1 to 400 is the
        // range used when the settings bring none.
        EXPECT_EQ(out.controller->default_work_offset, variant(1));
        EXPECT_EQ(out.controller->variable_prefix, L"");
        EXPECT_EQ(out.controller->variable_ranges, (std::vector<probing::cnc_definition::variable_range>{{1, 400}}));
    }
}

// A false result from initialise does not make the registry drop the definition: the caller gets a
// millplus without cycles, so code that uses it has to cope with an empty list.
TEST(MillPlusInitialise, TheRegistryKeepsAnUnsupportedDefinition)
{
    std::shared_ptr<probing::cnc_definition::base> controller;
    ProbingAppSettings settings = millplus_settings(L"V600");
    // This second control name leads to the same class, and the version still comes from the sub
    // name.
    settings.post.control_name = L"MillPlus_iT";
    ASSERT_TRUE(probing::create_cnc_definition(settings, controller));
    EXPECT_TRUE(std::dynamic_pointer_cast<millplus>(controller));
    EXPECT_EQ(controller->display_name(), L"MillPlus V600");
    EXPECT_EQ(controller->cycles.size(), 21u);
    // Each prototype must point back to the very controller the registry returned, not to a
    // temporary one used while creating it.
    for (const auto& cycle : controller->cycles)
        EXPECT_EQ(cycle->cnc_definition(), controller);

    // The variable still holds the V600 controller; the bare display name and the empty list below
    // show that it has been replaced and not merely left alone.
    ASSERT_TRUE(probing::create_cnc_definition(millplus_settings(L"V700"), controller));
    EXPECT_TRUE(std::dynamic_pointer_cast<millplus>(controller));
    EXPECT_EQ(controller->display_name(), L"MillPlus");
    EXPECT_TRUE(controller->cycles.empty());
}

TEST(MillPlusInitialise, SevenWorkOffsetsWithExternalTranslatedByTheGlobalTranslator)
{
    // Returns the option names in order and checks on the way that each option's value is its
    // index, so External is 0 and G59 is 6, and that no option brings linked values.
    const auto names = [](const initialised& out) {
        std::vector<std::wstring> texts;
        for (std::size_t i = 0; i < out.controller->work_offsets.size(); ++i) {
            const auto& option = out.controller->work_offsets[i];
            EXPECT_EQ(option.value, variant(static_cast<int>(i)));
            EXPECT_TRUE(option.linked_value_options.empty());
            texts.push_back(option.name);
        }
        return texts;
    };
    // The table is copied before the translator is deleted, because the last step needs it to give
    // later tests their texts back.
    const probing::text_table kept = probing::builtin_translations();
    // With no global translator the External entry gets an empty name, while G54 to G59 keep
    // theirs because they are not looked up as translated texts.
    probing::delete_global_translator();
    EXPECT_EQ(names(initialise_with(millplus_settings(L"V600"))),
              (std::vector<std::wstring>{L"", L"G54", L"G55", L"G56", L"G57", L"G58", L"G59"}));
    // The controller takes the translation during initialise, so the new table only shows in a
    // controller initialised after this line. It has a single entry, and the G names come out
    // unchanged.
    probing::ensure_global_translator().builtin_table = {{L"External", L"Extern"}};
    EXPECT_EQ(names(initialise_with(millplus_settings(L"V600"))),
              (std::vector<std::wstring>{L"Extern", L"G54", L"G55", L"G56", L"G57", L"G58", L"G59"}));
    probing::ensure_global_translator().builtin_table = kept;
}

TEST(MillPlusInitialise, RangesOfThePostAndTooltipCenter)
{
    ProbingAppSettings settings = millplus_settings(L"V600");
    // Ranges from the settings replace the default of 1 to 400; they are not added to it.
    settings.variable_ranges = {{10, 20}, {30, 40}};
    EXPECT_EQ(initialise_with(settings).controller->variable_ranges,
              (std::vector<probing::cnc_definition::variable_range>{{10, 20}, {30, 40}}));

    // Absent and "Yes" keep the flag off; any other text (read as 0) sets it.
    const std::pair<variant, bool> tooltip_rows[] = {{variant(), false}, {variant(1), false}, {variant(0), true}};
    for (const auto& [value, flag] : tooltip_rows) {
        settings.post.tooltip_center = value;
        EXPECT_EQ(initialise_with(settings).controller->shift_by_stylus_radius, flag) << value.to_wstring();
    }
}

TEST(MillPlusCycleTypes, KeysOfElevenNamesInThreeCategoriesCountFrom30001)
{
    const wchar_t* const names[] = {L"angle",           L"point",           L"corner_inside",    L"corner_outside",
                                    L"rectangle_inside", L"rectangle_outside", L"diameter_inside", L"diameter_outside",
                                    L"3_surface_points", L"measure_2_holes", L"measure_center_4_holes"};
    const wchar_t* const categories[] = {L"alignment", L"datum", L"inspection"};
    // The id is 30001 plus three times the name's index plus the category's index. For
    // corner_inside, index 2, and datum, index 1, that is 30001 + 6 + 1 = 30008. Inserting a name
    // or reordering either list would renumber the entries after it.
    int id = 30001;
    for (const wchar_t* name : names)
        for (const wchar_t* category : categories) {
            const std::wstring key = std::wstring(L"millplus_") + name + L"_" + category;
            EXPECT_EQ(millplus::cycle_type_id(key), id++) << key;
        }
    // Two literal anchors beside the computed loop: the second key overall, and the last one,
    // 30001 + 3 * 10 + 2 = 30033.
    EXPECT_EQ(millplus::cycle_type_id(L"millplus_angle_datum"), 30002);
    EXPECT_EQ(millplus::cycle_type_id(L"millplus_measure_center_4_holes_inspection"), 30033);
    // Unlike the version's sub name, a key is case-sensitive. A missing or unknown category, an
    // empty text and a trailing blank are refused with -1 as well.
    for (const wchar_t* other : {L"MILLPLUS_ANGLE_ALIGNMENT", L"millplus_Angle_alignment", L"millplus_angle",
                                 L"millplus_angle_detection", L"", L"millplus_angle_alignment "})
        EXPECT_EQ(millplus::cycle_type_id(other), -1) << other;
    EXPECT_EQ(millplus::cycle_type_key(L"corner_inside", CycleCategory::datum()), L"millplus_corner_inside_datum");
}

// What the catalogue promises for one prototype. The number is the id that belongs to the key, so
// the two have to be changed together.
struct prototype_row {
    const wchar_t* key;
    int number;
    const wchar_t* title;
    const wchar_t* picture;
    int icon;
    const wchar_t* strategy;
};

void expect_catalogue(const std::vector<std::shared_ptr<probing::probe_cycle>>& cycles,
                      const std::vector<prototype_row>& rows)
{
    // The size check ends this helper on a mismatch, which keeps the loop from indexing past the
    // shorter list.
    ASSERT_EQ(cycles.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].key);
        const probing::probe_cycle& cycle = *cycles[i];
        EXPECT_EQ(cycle.id, rows[i].key);
        EXPECT_EQ(cycle.number, rows[i].number);
        EXPECT_EQ(cycle.full_name(), rows[i].title);
        EXPECT_EQ(cycle.display_name(), rows[i].title);
        EXPECT_EQ(cycle.help_image, rows[i].picture);
        EXPECT_EQ(cycle.picture_id(), rows[i].icon);
        EXPECT_EQ(cycle.strategy().second, rows[i].strategy);
        EXPECT_TRUE(cycle.parameters.empty());  // a prototype is never built
    }
}

TEST(MillPlusCatalogue, EveryVersionOffersItsRowsInTableOrder)
{
    // These templates leave key and number blank because one G cycle appears under several
    // categories with the same title, picture, icon and strategy; the row helper fills in the two
    // that differ.
    const prototype_row g620{L"", 0, L"G620 Angle Measurement", L"IDB_TCH_MILLPLUS_G620", 1974, L"edge_one_axis"};
    const prototype_row g621{L"", 0, L"G621 Position measurement", L"IDB_TCH_MILLPLUS_G621", 1972, L"point_one_axis"};
    const prototype_row g622{L"", 0, L"G622 Corner Outside Measurement", L"IDB_TCH_MILLPLUS_G622", 2001, L"corner_od"};
    const prototype_row g623{L"", 0, L"G623 Corner Inside Measurement", L"IDB_TCH_MILLPLUS_G623", 1999, L"corner_id"};
    const prototype_row g626{L"", 0, L"G626 Outside Rectangle", L"IDB_TCH_MILLPLUS_G626", 2014, L"rectangle_od"};
    const prototype_row g627{L"", 0, L"G627 Inside Rectangle", L"IDB_TCH_MILLPLUS_G627", 2013, L"rectangle_id"};
    const prototype_row g628{L"", 0, L"G628 Circle Measurement Outside", L"IDB_TCH_MILLPLUS_G628", 2005, L"circle_od"};
    const prototype_row g629{L"", 0, L"G629 Circle Measurement Inside", L"IDB_TCH_MILLPLUS_G629", 2003, L"circle_id"};
    const prototype_row g631{L"", 0, L"G631 Obliqueness Measurement", L"IDB_TCH_MILLPLUS_G631", 6261,
                             L"select_3_points"};
    const prototype_row g633{L"", 0, L"G633 Angle Measurement Two Holes", L"IDB_TCH_MILLPLUS_G633", 2019,
                             L"circle_pair_id"};
    const prototype_row g634{L"", 0, L"G634 Measurement Center 4 Holes", L"IDB_TCH_MILLPLUS_G634", 1983,
                             L"intersection_4_circles_id"};
    // The template is taken by value, so filling in a key leaves it unchanged for its next
    // category.
    const auto row = [](prototype_row cycle, const wchar_t* key, int number) {
        cycle.key = key;
        cycle.number = number;
        return cycle;
    };
    // The table in order; the second value says whether V510 offers the row.
    const std::vector<std::pair<prototype_row, bool>> table = {
        {row(g620, L"millplus_angle_alignment", 30001), true},
        {row(g631, L"millplus_3_surface_points_alignment", 30025), true},
        {row(g633, L"millplus_measure_2_holes_alignment", 30028), false},
        {row(g621, L"millplus_point_datum", 30005), true},
        {row(g622, L"millplus_corner_outside_datum", 30011), true},
        {row(g623, L"millplus_corner_inside_datum", 30008), true},
        {row(g626, L"millplus_rectangle_outside_datum", 30017), true},
        {row(g627, L"millplus_rectangle_inside_datum", 30014), true},
        {row(g628, L"millplus_diameter_outside_datum", 30023), true},
        {row(g629, L"millplus_diameter_inside_datum", 30020), true},
        {row(g634, L"millplus_measure_center_4_holes_datum", 30032), false},
        {row(g620, L"millplus_angle_inspection", 30003), true},
        {row(g621, L"millplus_point_inspection", 30006), true},
        {row(g622, L"millplus_corner_outside_inspection", 30012), true},
        {row(g623, L"millplus_corner_inside_inspection", 30009), true},
        {row(g626, L"millplus_rectangle_outside_inspection", 30018), true},
        {row(g627, L"millplus_rectangle_inside_inspection", 30015), true},
        {row(g628, L"millplus_diameter_outside_inspection", 30024), true},
        {row(g629, L"millplus_diameter_inside_inspection", 30021), true},
        {row(g633, L"millplus_measure_2_holes_inspection", 30030), false},
        {row(g634, L"millplus_measure_center_4_holes_inspection", 30033), false},
    };
    for (const wchar_t* version : {L"V510", L"V520", L"V600", L"V610"}) {
        SCOPED_TRACE(version);
        std::vector<prototype_row> offered;
        // Filtering keeps the table's order, so a version that offers the right cycles in another
        // order still fails the comparison by index.
        for (const auto& [prototype, in_v510] : table)
            if (in_v510 || std::wstring(version) != L"V510")
                offered.push_back(prototype);
        const initialised out = initialise_with(millplus_settings(version));
        expect_catalogue(out.controller->base::cycles, offered);
    }
}

// A prototype only serves as a pattern, and the cycle a user edits comes from create_instance. The
// id and the strategy separate inside from outside forms, for instance corner_id from corner_od.
TEST(MillPlusCatalogue, CreateInstanceKeepsClassCategoryAndVariant)
{
    const initialised out = initialise_with(millplus_settings(L"V600"));
    for (const auto& prototype : out.controller->base::cycles) {
        SCOPED_TRACE(prototype->id);
        const auto copy = prototype->create_instance();
        ASSERT_TRUE(copy);
        const auto& made = *copy;
        const auto& original = *prototype;
        // Applied to references of a polymorphic class, typeid gives the dynamic type, so a copy
        // made as a plain base class would be caught here.
        EXPECT_EQ(typeid(made), typeid(original));
        EXPECT_EQ(copy->id, prototype->id);
        EXPECT_EQ(copy->category.key, prototype->category.key);
        EXPECT_EQ(copy->strategy(), prototype->strategy());
    }
}

}  // namespace millplus_controller_test

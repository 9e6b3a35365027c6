/*
 * Checks the lookup and naming helpers that the lathe cycles share: controller id to family
 * number, control version text to macro dialect, and name, category and orientation to titles, ids
 * and cycle numbers. The tests feed one another's formats: the ids that make_cycle_id joins are
 * the strings cycle_number_from_id must read back. Several helpers also have a form that reads the
 * package, the post settings or the mill-turn state, so tests set that state just before the call.
 * Expected values are written out as literals, which makes a changed number or spelling show up
 * here.
 */
#include "renishaw_lathe_fixture.h"

#include "probing/cnc_definition/fanuc.h"
#include "probing/extensions/renishaw_lathe/extension.h"
#include "probing/extensions/renishaw_lathe/identity.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <gtest/gtest.h>

#include <cwctype>

namespace renishaw_lathe_support_test {

using namespace renishaw_lathe_test;
namespace rl = probing::third_party::renishaw_lathe;

class RenishawLatheSupport : public RenishawLatheFixture {};

TEST_F(RenishawLatheSupport, FamiliesComeFromTheControllerIdInLowerCase)
{
    // The whole id has to match, whatever its case: "fanuc2" gives -1 although it begins with a
    // known id.
    const std::pair<const wchar_t*, int> rows[] = {
        {L"fanuc", 0}, {L"FANUC", 0}, {L"doosan", 3}, {L"Haas", 4},   {L"mazak", 5},     {L"okuma", 6},
        {L"SIEMENS", 7}, {L"hurco", -1}, {L"", -1},   {L"fanuc2", -1}, {L"heidenhain", -1}};
    for (const auto& [id, family] : rows)
        EXPECT_EQ(rl::controller_family_of_id(id), family) << id;

    rl::extension package;
    EXPECT_EQ(rl::controller_family(package), -1);  // no controller
    const auto controller = std::make_shared<probing::cnc_definition::fanuc>();
    // The object is still of the fanuc class; changing its id alone moves the family to 6, so the
    // id decides and not the C++ type.
    controller->id = L"Okuma";
    package.cnc_definition_ = controller;
    EXPECT_EQ(rl::controller_family(package), 6);
    // The values 1 and 2 lie between valid families 0 and 3, so a plain range check from 0 to 7
    // would fail here.
    for (const int family : {-1, 1, 2, 8, 255})
        EXPECT_FALSE(rl::is_supported_family(family)) << family;
}

TEST_F(RenishawLatheSupport, DialectsAreTheFiveExactVersionTextsReadOnEveryCall)
{
    const std::pair<const wchar_t*, int> rows[] = {{L"NGC", 0},      {L"VS_MILL", 1}, {L"V_MILL", 2},
                                                   {L"VS_LATHE", 3}, {L"V_LATHE", 4}, {L"ngc", 255},
                                                   {L"", 255},       {L"NGC ", 255},  {L"V_LATHE2", 255}};
    for (const auto& [text, dialect] : rows) {
        EXPECT_EQ(rl::macro_variable_dialect(text), dialect) << text;
        // The setting is rewritten on each pass, so a dialect cached at the first call would fail
        // from the second row on.
        settings().post.control_version = text;
        EXPECT_EQ(rl::macro_variable_dialect(), dialect) << text;
    }
}

TEST_F(RenishawLatheSupport, TitlesTranslateTheNameAndKeepTheProgramText)
{
    EXPECT_EQ(rl::make_program_title(L"Width Outside", L"O9612"), L"Width Outside (O9612)");
    // An empty program text keeps its brackets.
    EXPECT_EQ(rl::make_program_title(L"Width Outside", L""), L"Width Outside ()");
    // Orientation 1 takes the first number and 0 the second; 2, which has no orientation word,
    // falls back to the first. The mill-turn flag overrides this and joins both.
    EXPECT_EQ(rl::program_text(9612, 9812, 1, false), L"O9612");
    EXPECT_EQ(rl::program_text(9612, 9812, 0, false), L"O9812");
    EXPECT_EQ(rl::program_text(9612, 9812, 2, false), L"O9612");
    EXPECT_EQ(rl::program_text(9612, 9812, 0, true), L"O9612/O9812");
    EXPECT_EQ(rl::program_text(-1, -1, 1, false), L"O-1");
}

TEST_F(RenishawLatheSupport, DisplayNamesJoinCategoryWordOrientationAndName)
{
    const struct {
        CycleCategory category;
        bool mill_turn;
        const wchar_t* name;
    } rows[] = {
        {CycleCategory::lathe_datum(1), false, L"Work offset Vertical: Width Outside"},
        {CycleCategory::lathe_inspection(0), false, L"Measurement Horizontal: Width Outside"},
        {CycleCategory::lathe_alignment(2), false, L"Alignment: Width Outside"},
        {CycleCategory::lathe_datum(1), true, L"Work offset: Width Outside"},
        {CycleCategory::lathe_inspection(0), true, L"Measurement: Width Outside"},
        {CycleCategory::calibration(), false, L"Probe Calibration: Width Outside"},
    };
    // Each row goes through both overloads: one gets the mill-turn flag, the other reads it from
    // the state set in between.
    for (const auto& row : rows) {
        EXPECT_EQ(rl::make_display_name(L"Width Outside", row.category, row.mill_turn), row.name);
        set_mill_turn(row.mill_turn);
        EXPECT_EQ(rl::make_display_name(L"Width Outside", row.category), row.name);
    }
    // Without a translator the category word and the name come back empty, while "Vertical" stays
    // because it is not translated. This comes last, as the rows above need the translated words.
    probing::delete_global_translator();
    EXPECT_EQ(rl::make_display_name(L"Width Outside", CycleCategory::lathe_datum(1), false), L" Vertical: ");
    EXPECT_EQ(rl::make_program_title(L"Width Outside", L"O9612"), L" (O9612)");
}

TEST_F(RenishawLatheSupport, AlignmentCategoryCarriesTheOrientation)
{
    const CycleCategory vertical = CycleCategory::lathe_alignment(1);
    EXPECT_EQ(vertical.key, L"alignment");
    EXPECT_EQ(vertical.text, L"Workpiece Alignment");
    EXPECT_EQ(vertical.picture, 2027);
    EXPECT_EQ(vertical.orientation_text, L"Vertical");
    EXPECT_EQ(vertical.orientation, 1);
    EXPECT_EQ(CycleCategory::lathe_alignment(0).orientation_text, L"Horizontal");
    EXPECT_EQ(CycleCategory::lathe_alignment(2).orientation_text, L"");
}

TEST_F(RenishawLatheSupport, IdsKeepTheOrientationCapital)
{
    EXPECT_EQ(rl::make_cycle_id(L"web", CycleCategory::lathe_datum(1)), L"renishaw_lathe_web_datum_Vertical");
    // Orientation 2 adds no word, so the id ends in its underscore; such an id has no cycle
    // number.
    EXPECT_EQ(rl::make_cycle_id(L"web", CycleCategory::lathe_datum(2)), L"renishaw_lathe_web_datum_");
    EXPECT_EQ(rl::make_cycle_id(L"cx_multi_position_external", CycleCategory::lathe_inspection(0)),
              L"renishaw_lathe_cx_multi_position_external_inspection_Horizontal");
}

TEST_F(RenishawLatheSupport, NumbersCoverTheNinetySixKeysInAnyCase)
{
    // Each base is the number of the vertical alignment cycle, and each name takes six numbers
    // from there.
    const std::pair<const wchar_t*, int> bases[] = {
        {L"web", 20001},           {L"c_find_web", 20007},        {L"web_angle", 20013},
        {L"pocket", 20019},        {L"c_find_pocket", 20025},     {L"pocket_angle", 20031},
        {L"rectangle_outside", 20037}, {L"rectangle_inside", 20043}, {L"bore", 20049},
        {L"boss", 20055},          {L"bore_3_point", 20061},      {L"boss_3_point", 20067},
        {L"point", 20073},         {L"point_angle", 20079},       {L"caxis", 20085}};
    const wchar_t* const categories[] = {L"alignment", L"datum", L"inspection"};
    int keys = 0;
    for (const auto& [name, base] : bases)
        for (int c = 0; c < 3; ++c)
            for (const int orientation : {1, 0}) {
                std::wstring id = std::wstring(L"renishaw_lathe_") + name + L"_" + categories[c] + L"_" +
                                  (orientation == 1 ? L"Vertical" : L"Horizontal");
                // The category adds 0 to 2 and horizontal adds 3: web, inspection, horizontal is
                // 20001 + 2 + 3 = 20006, just below the next base 20007.
                const int number = base + c + (orientation == 0 ? 3 : 0);
                EXPECT_EQ(rl::cycle_number_from_id(id), number) << id;
                for (wchar_t& ch : id)
                    ch = static_cast<wchar_t>(std::towupper(ch));
                EXPECT_EQ(rl::cycle_number_from_id(id), number) << id;
                ++keys;
            }
    // These two names exist in horizontal form only, so they take three numbers each and the
    // vertical id yields -1.
    for (const auto& [name, base] : {std::pair{L"cx_multi_position_internal", 20097},
                                     std::pair{L"cx_multi_position_external", 20100}})
        for (int c = 0; c < 3; ++c) {
            const std::wstring stem = std::wstring(L"renishaw_lathe_") + name + L"_" + categories[c] + L"_";
            EXPECT_EQ(rl::cycle_number_from_id(stem + L"horizontal"), base + c);
            EXPECT_EQ(rl::cycle_number_from_id(stem + L"vertical"), -1);
            ++keys;
        }
    // 15 names x 3 categories x 2 orientations = 90, plus 2 x 3 = 6. The count guards the tables
    // above against a dropped row.
    EXPECT_EQ(keys, 96);
    EXPECT_EQ(rl::cycle_number_from_id(L"renishaw_lathe_web_datum_Vertical"), 20002);
    EXPECT_EQ(rl::cycle_number_from_id(L"renishaw_lathe_web_datum_"), -1);
    EXPECT_EQ(rl::cycle_number_from_id(L"renishaw_lathe_cx_multi_position_external_inspection_horizontal"), 20102);
    EXPECT_EQ(rl::cycle_number_from_id(L"renishaw_lathe_caxis_alignment_Horizontal"), 20088);
    // The right words after a different prefix are not enough.
    EXPECT_EQ(rl::cycle_number_from_id(L"renishaw_web_datum_vertical"), -1);
}

}  // namespace renishaw_lathe_support_test

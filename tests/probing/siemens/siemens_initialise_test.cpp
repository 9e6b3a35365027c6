/*
 * Runs `initialise` on Siemens controllers made from settings and compares the state it leaves
 * with the expected version index, work offsets, variable ranges and trace text. The version text
 * is turned into an index first, and that index decides which work offsets are built; an unknown
 * text stops the set-up before anything is stored. The settings must be in scope while
 * `initialise` runs, which the helper arranges for a new controller and the last test does by
 * hand. Tests that compare translated names use the fixture that loads the English texts, while
 * the others get by without it.
 */
#include "tests/probing/siemens/siemens_fixture.h"

#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace siemens_initialise_test {

using probing::translate;
using probing::cnc_definition::base;
using siemens_test::initialise_with;
using siemens_test::siemens;
using siemens_test::siemens_settings;
using utility::variant;

// The text has to match as a whole after lowering: `V4_5_SP2` gives 5, but a blank at either end,
// a missing `v` or an unlisted service pack gives -1. `v4_8` alone is unknown as well, since just
// its two service packs are listed.
TEST(SiemensVersions, IndexOfTheWholeTextWithAsciiLettersLowered)
{
    const std::vector<std::pair<std::wstring, int>> rows = {
        {L"v1_5", 0},     {L"v2_6", 1},     {L"v2_7", 2},      {L"v4_4", 3},     {L"v4_5", 4},
        {L"v4_5_sp2", 5}, {L"v4_6", 6},     {L"v4_7", 7},      {L"v4_8_sp1", 8}, {L"v4_8_sp2", 9},
        {L"V2_7", 2},     {L"V4_5_SP2", 5}, {L"v4_8", -1},     {L"4_7", -1},     {L"", -1},
        {L"v4_7 ", -1},   {L" v4_7", -1},   {L"v4_7_sp1", -1}, {L"v1", -1}};
    for (const auto& [text, index] : rows)
        EXPECT_EQ(siemens::software_versions(text), index) << text;
}

// Values 0, 1 to 4, 1000, 5 to 99 (and 9999 before the new generation).
std::vector<int> expected_values(bool old_generation)
{
    // 1000 stands between 4 and 5, so a value from 5 to 99 sits at its own number plus one. The
    // list has 101 entries, or 102 with the closing 9999.
    std::vector<int> values = {0, 1, 2, 3, 4, 1000};
    for (int value = 5; value <= 99; ++value)
        values.push_back(value);
    if (old_generation)
        values.push_back(9999);
    return values;
}

// Loads the translator, so that the expected names and those in the controller come from the same
// texts.
class SiemensInitialise : public siemens_test::EnglishTexts {};

// Covers both generations; among these rows the indexes 0 and 2 belong to the old one and 3, 7 and
// 9 to the new one.
TEST_F(SiemensInitialise, VersionsGiveTheirIndexAndWorkOffsets)
{
    const struct {
        const wchar_t* version;
        int index;
        bool old_generation;
    } rows[] = {
        {L"v4_7", 7, false}, {L"V2_7", 2, true}, {L"v1_5", 0, true}, {L"v4_4", 3, false}, {L"v4_8_sp2", 9, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        const auto out = initialise_with(siemens_settings(row.version));
        EXPECT_TRUE(out.result);
        // A supported version must not write any trace.
        EXPECT_EQ(out.trace, L"");
        EXPECT_EQ(out.controller->version_index, row.index);

        const auto& offsets = out.controller->work_offsets;
        const std::vector<int> values = expected_values(row.old_generation);
        // Fatal, because the loop and the fixed indexes below read `offsets` without a further
        // check.
        ASSERT_EQ(offsets.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(offsets[i].value, variant(values[i])) << i;
            EXPECT_TRUE(offsets[i].value.is_int()) << i;
            EXPECT_TRUE(offsets[i].linked_value_options.empty()) << i;
        }
        // The meaning of value 0 changes with the generation. In the old one it switches the
        // correction off, and the active work offset is chosen by 9999 at the end of the list.
        EXPECT_EQ(offsets[0].name, translate(row.old_generation ? L"No automatic ZO correction" : L"Active WO"));
        EXPECT_EQ(offsets[1].name, L"G54");
        EXPECT_EQ(offsets[4].name, L"G57");
        // Index 5 holds the value 1000, ahead of the run that begins with 5.
        EXPECT_EQ(offsets[5].name, translate(L"G500"));
        EXPECT_EQ(offsets[6].name, L"G505");
        EXPECT_EQ(offsets[100].name, L"G599");
        // Value 5 is at index 6 with the name G505, and value 99 at index 100 with G599.
        for (int value = 5; value <= 99; ++value)
            EXPECT_EQ(offsets[static_cast<std::size_t>(value) + 1].name, utility::format(L"G%d", value + 500));
        if (row.old_generation) {
            EXPECT_EQ(offsets.back().name, translate(L"Active WO"));
        }
    }
}

// Compares with literal texts. The test above calls `translate` on the expected side too, so it
// could not notice a text that is wrong on both sides.
TEST_F(SiemensInitialise, TranslatedTextsAreTheEnglishOnes)
{
    const auto out = initialise_with(siemens_settings(L"v4_7"));
    EXPECT_EQ(out.controller->work_offsets[0].name, L"Active WO");
    EXPECT_EQ(out.controller->work_offsets[5].name, L"G500");
    EXPECT_EQ(initialise_with(siemens_settings(L"v2_6")).controller->work_offsets[0].name,
              L"No automatic ZO correction");
}

TEST_F(SiemensInitialise, VariablesAndListsOfASupportedVersion)
{
    const auto out = initialise_with(siemens_settings(L"v4_7"));
    const siemens& controller = *out.controller;
    EXPECT_EQ(controller.default_work_offset, variant(0));
    EXPECT_TRUE(controller.default_work_offset.is_int());
    EXPECT_EQ(controller.variable_prefix, L"R");
    EXPECT_EQ(controller.variable_suffix, L"");
    // The range used when the settings name none.
    EXPECT_EQ(controller.variable_ranges, (std::vector<probing::cnc_definition::variable_range>{{30, 99}}));
    EXPECT_TRUE(controller.tool_setter_cycles.empty());
    EXPECT_EQ(controller.display_name(), L"Siemens");
    EXPECT_EQ(controller.id, L"siemens");
}

// A failed `initialise` must leave the controller as constructed, with nothing partly filled in.
TEST(SiemensInitialiseFailure, UnsupportedVersionsWriteOneTraceAndSetNothing)
{
    for (const wchar_t* version : {L"v4_8", L"4_7", L""}) {
        SCOPED_TRACE(version);
        ProbingAppSettings settings = siemens_settings(version);
        // On a supported version this value would turn `shift_by_stylus_radius` on and the range
        // below would be copied. Both staying unset shows that the settings were not applied.
        settings.post.tooltip_center = 0;
        settings.variable_ranges = {{100, 199}};
        const auto out = initialise_with(settings);
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.trace, L"Unsupported siemens software version '" + std::wstring(version) + L"'\n");
        const siemens& controller = *out.controller;
        EXPECT_EQ(controller.version_index, -1);
        EXPECT_FALSE(controller.shift_by_stylus_radius);
        EXPECT_TRUE(controller.work_offsets.empty());
        EXPECT_TRUE(controller.default_work_offset.is_null());
        EXPECT_EQ(controller.variable_prefix, L"");
        EXPECT_TRUE(controller.variable_ranges.empty());
        EXPECT_TRUE(controller.surface_cycles.empty());
        EXPECT_TRUE(controller.base::cycles.empty());
        EXPECT_TRUE(controller.calibration_cycles.empty());
        EXPECT_TRUE(controller.tool_setter_cycles.empty());
    }
}

// Creation through the registry reports success even though `initialise` fails, so a caller can
// receive a controller with index -1 and no cycles.
TEST(SiemensInitialiseFailure, TheRegistryStillKeepsTheController)
{
    std::shared_ptr<base> controller;
    // Cleared first, so that text written by an earlier test cannot satisfy the search below.
    win32::clear_debug_output();
    ASSERT_TRUE(probing::create_cnc_definition(siemens_settings(L"v4_8"), controller));
    const auto made = std::dynamic_pointer_cast<siemens>(controller);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->version_index, -1);
    EXPECT_NE(win32::debug_output().find(L"Unsupported siemens software version 'v4_8'\n"), std::wstring::npos);
    EXPECT_TRUE(controller->cycles.empty());
}

TEST(SiemensInitialiseSettings, TooltipCenterAndRanges)
{
    // A null setting counts like 0 and turns the shift on; 1 turns it off.
    const std::vector<std::pair<variant, bool>> tooltip = {{variant(), true}, {1, false}, {0, true}};
    for (const auto& [value, expected] : tooltip) {
        ProbingAppSettings settings = siemens_settings(L"v4_7");
        settings.post.tooltip_center = value;
        EXPECT_EQ(initialise_with(settings).controller->shift_by_stylus_radius, expected) << value.to_wstring();
    }
    ProbingAppSettings settings = siemens_settings(L"v2_7");
    // Given ranges replace the default of 30 to 99 and keep their order, here with 500 before 100.
    settings.variable_ranges = {{500, 550}, {100, 199}};
    EXPECT_EQ(initialise_with(settings).controller->variable_ranges,
              (std::vector<probing::cnc_definition::variable_range>{{500, 550}, {100, 199}}));
}

TEST(SiemensInitialiseSettings, ControlNamesBeginningWithSiemensInAnyCaseMakeIt)
{
    for (const wchar_t* name : {L"siemens", L"SIEMENS_840d", L"Siemens 828"}) {
        ProbingAppSettings settings = siemens_settings(L"v4_5");
        settings.post.control_name = name;
        std::shared_ptr<base> controller;
        ASSERT_TRUE(probing::create_cnc_definition(settings, controller)) << name;
        const auto made = std::dynamic_pointer_cast<siemens>(controller);
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->version_index, 4);
        EXPECT_EQ(made->work_offsets.size(), 101u);
    }
}

// `initialise` does not clear the list first: two runs at this version leave twice 101 entries.
TEST(SiemensInitialiseSettings, ASecondInitialiseAppendsTheWorkOffsetsAgain)
{
    auto out = initialise_with(siemens_settings(L"v4_7"));
    const ProbingAppSettings settings = siemens_settings(L"v4_7");
    // The helper's own scope covered the first run, so the second needs one here. `settings` is
    // declared before the scope and therefore outlives it.
    const probing::cnc_definition::settings_scope scope(settings);
    EXPECT_TRUE(out.controller->initialise());
    EXPECT_EQ(out.controller->work_offsets.size(), 202u);
}

}  // namespace siemens_initialise_test

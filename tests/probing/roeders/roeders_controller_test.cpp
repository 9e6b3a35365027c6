/*
 * Tests the controller from its settings to its catalogue of cycles. Initialisation turns the
 * sub-name into a version and, only if that is known, fills the lists with prototypes; prefix,
 * variable ranges and the stylus flag are set in either case. The later tests use such a
 * controller to match other settings, to reach it through the registry and to create a working
 * cycle from a prototype. The last one needs no initialisation, as the branch writers answer false
 * on a default controller too.
 */
#include "probing/cnc_definition/roeders.h"

#include "app/settings.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "tests/probing/initialise_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roeders_controller_test {

using probing::cnc_definition::Roeders;
namespace roeders = probing::cnc_definition::roeders;

// Fills in only the two names. The variable ranges stay empty and the tooltip centre stays absent,
// which the tests use as the default case.
ProbingAppSettings roeders_settings(const std::wstring& sub_name)
{
    ProbingAppSettings settings;
    settings.post.control_name = L"Roeders";
    settings.post.control_sub_name = sub_name;
    return settings;
}

using initialised = probing_test::initialised<Roeders>;

// Gives back the controller together with the result of the initialisation and the trace text it
// wrote, so that a failed run can be examined too.
initialised initialise_with(const ProbingAppSettings& settings)
{
    return probing_test::initialise_with<Roeders>(settings);
}

TEST(RoedersVersion, OnlyRms6InAnyLetterCaseIsKnown)
{
    // The whole text must match apart from letter case: a blank on either side is not trimmed, and
    // rms60 is not taken for rms6 with a suffix.
    const std::vector<std::pair<std::wstring, int>> rows = {
        {L"rms6", 6}, {L"RMS6", 6}, {L"RmS6", 6}, {L"rms6 ", -1}, {L" rms6", -1}, {L"rms5", -1},
        {L"rms", -1}, {L"", -1}, {L"rms60", -1}};
    for (const auto& [text, number] : rows)
        EXPECT_EQ(roeders::version_number(text), number) << text;
}

TEST(RoedersInitialise, SubNamesGiveVersionNameListsAndResult)
{
    // The two counts are the sizes of the surface list and the cycle list; an unsupported sub-name
    // leaves both at 0.
    const struct {
        const wchar_t* sub_name;
        bool ok;
        const wchar_t* display_name;
        const wchar_t* version;
        std::size_t surface;
        std::size_t cycles;
    } cases[] = {
        {L"RMS6", true, L"Roeders RMS6", L"rms6", 1, 17},
        {L"rms6", true, L"Roeders RMS6", L"rms6", 1, 17},
        {L"rms5", false, L"Roeders", L"", 0, 0},
        {L"rms6 ", false, L"Roeders", L"", 0, 0},
        {L"", false, L"Roeders", L"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub_name);
        const initialised out = initialise_with(roeders_settings(c.sub_name));
        const Roeders& controller = *out.controller;
        EXPECT_EQ(out.result, c.ok);
        // The name carries the version only when it is known; otherwise it is the bare controller
        // name.
        EXPECT_EQ(controller.display_name(), c.display_name);
        EXPECT_EQ(controller.version, c.version);
        EXPECT_EQ(controller.surface_cycles.size(), c.surface);
        EXPECT_EQ(controller.cycles.size(), c.cycles);
        EXPECT_TRUE(controller.calibration_cycles.empty() && controller.tool_setter_cycles.empty());
        EXPECT_TRUE(controller.work_offsets.empty());
        EXPECT_TRUE(controller.default_work_offset.is_null());
        // This holds for the unsupported rows too, as the prefix does not depend on the version.
        EXPECT_EQ(controller.variable_prefix, L"Q");
        // The message quotes the sub-name as it was given, so the trailing blank of "rms6 " stays
        // visible and an empty name shows as ''.
        EXPECT_EQ(out.trace, c.ok ? L"" : std::wstring(L"Unsupported Roeders version '") + c.sub_name + L"'\n");
    }
}

TEST(RoedersInitialise, VariableRangesAndTooltipCenter)
{
    ProbingAppSettings settings = roeders_settings(L"RMS6");
    EXPECT_EQ(initialise_with(settings).controller->variable_ranges,
              (std::vector<probing::cnc_definition::variable_range>{{3000, 3200}}));
    // Ranges from the settings replace the default of 3000 to 3200; they are not added to it.
    settings.variable_ranges = {{100, 199}, {500, 599}};
    EXPECT_EQ(initialise_with(settings).controller->variable_ranges,
              (std::vector<probing::cnc_definition::variable_range>{{100, 199}, {500, 599}}));
    // Absent or "Yes" (read as 1): no shift by the stylus radius; any other text (0): shift.
    const std::pair<utility::variant, bool> tooltip[] = {{{}, false}, {utility::variant(1), false},
                                                         {utility::variant(0), true}};
    for (const auto& [value, shift] : tooltip) {
        settings.post.tooltip_center = value;
        EXPECT_EQ(initialise_with(settings).controller->shift_by_stylus_radius, shift);
    }
    // An unsupported version still takes the prefix, the ranges and the flag.
    settings = roeders_settings(L"rms5");
    settings.post.tooltip_center = utility::variant(0);
    const initialised out = initialise_with(settings);
    EXPECT_TRUE(out.controller->shift_by_stylus_radius);
    // The settings were made anew and have no ranges, so the single range here is the default one.
    EXPECT_EQ(out.controller->variable_ranges.size(), 1u);
}

TEST(RoedersInitialise, TheCatalogueHoldsItsPrototypesInTableOrder)
{
    const initialised out = initialise_with(roeders_settings(L"RMS6"));
    ASSERT_EQ(out.controller->surface_cycles.size(), 1u);
    // The surface list has a prototype of its own, with the same id as the last entry of the cycle
    // list.
    EXPECT_EQ(out.controller->surface_cycles[0]->id, L"ROEDERS_POINT3D_inspection");
    EXPECT_EQ(out.controller->surface_cycles[0]->number, 45008);
    // The order is that of the catalogue and not of the numbers: four alignment cycles, four datum
    // cycles, then nine for inspection, 17 in all. Code that goes by position depends on it.
    const std::vector<std::pair<std::wstring, int>> expected = {
        {L"ROEDERS_SPOINT_alignment", 45001},    {L"ROEDERS_SLINE_alignment", 45004},
        {L"ROEDERS_SPLANE_alignment", 45010},    {L"ROEDERS_SCTDRILLS_alignment", 45025},
        {L"ROEDERS_SCINSIDE_datum", 45018},      {L"ROEDERS_SRAWBLOCK_datum", 45024},
        {L"ROEDERS_SCDRILL_datum", 45015},       {L"ROEDERS_SPIN_datum", 45036},
        {L"ROEDERS_SPOINT_inspection", 45002},   {L"ROEDERS_SCDRILL_inspection", 45014},
        {L"ROEDERS_SLINE_inspection", 45005},    {L"ROEDERS_SRAWBLOCK_inspection", 45023},
        {L"ROEDERS_SCTDRILLS_inspection", 45026}, {L"ROEDERS_SPIN_inspection", 45035},
        {L"ROEDERS_SCINSIDE_inspection", 45017}, {L"ROEDERS_SPLANE_inspection", 45011},
        {L"ROEDERS_POINT3D_inspection", 45008}};
    const auto& cycles = out.controller->cycles;
    // This must stop the test on a mismatch, because the loop below indexes both lists up to the
    // expected size.
    ASSERT_EQ(cycles.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cycles[i]->id, expected[i].first) << i;
        EXPECT_EQ(cycles[i]->number, expected[i].second) << i;
        EXPECT_TRUE(cycles[i]->parameters.empty()) << i;  // prototypes are never built
        // Compares addresses, not contents: prototypes of the same category must each hold their
        // own category object, so that a change to one cannot reach another.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(&cycles[i]->category, &cycles[j]->category);
    }
    // Two prototypes of one class are two objects.
    EXPECT_NE(cycles[16], out.controller->surface_cycles[0]);
}

TEST(RoedersMatch, ControlNameContainsRoedersAndSubNameLowerCasesToTheVersion)
{
    const std::shared_ptr<Roeders> controller = initialise_with(roeders_settings(L"RMS6")).controller;
    const struct {
        const wchar_t* name;
        const wchar_t* sub_name;
        // Both conditions must hold. The control name may have more text around it and any letter
        // case, but the sub-name has to equal the version in full once lower-cased, so "rms6 "
        // fails.
        bool matches;
    } cases[] = {{L"roeders_x", L"rms6", true}, {L"ROEDERS", L"RmS6", true}, {L"Roeders", L"rms7", false},
                 {L"Roeders", L"rms6 ", false}, {L"fanuc", L"rms6", false}, {L"roeders", L"", false}};
    for (const auto& c : cases) {
        ProbingAppSettings settings = roeders_settings(c.sub_name);
        settings.post.control_name = c.name;
        EXPECT_EQ(controller->matches_control_definition(settings), c.matches) << c.name << " " << c.sub_name;
    }
    // Unsupported: only an empty sub-name matches.
    const std::shared_ptr<Roeders> unsupported = initialise_with(roeders_settings(L"rms5")).controller;
    EXPECT_TRUE(unsupported->matches_control_definition(roeders_settings(L"")));
    EXPECT_FALSE(unsupported->matches_control_definition(roeders_settings(L"rms5")));
}

TEST(RoedersRegistry, AControlNameBeginningWithRoedersGivesTheControllerAndItsOwnedPrototypes)
{
    ProbingAppSettings settings = roeders_settings(L"RMS6");
    settings.post.control_name = L"Roeders_5axis";
    std::shared_ptr<probing::cnc_definition::base> controller;
    // The controller comes back through the base pointer. It must stop here on failure, since the
    // lines below use the result.
    ASSERT_TRUE(probing::create_cnc_definition(settings, controller));
    const auto roeders_controller = std::dynamic_pointer_cast<Roeders>(controller);
    ASSERT_TRUE(roeders_controller);
    EXPECT_EQ(roeders_controller->display_name(), L"Roeders RMS6");
    // Each prototype must lead back to the controller that the registry has handed out, not to
    // some other instance.
    for (const auto& prototype : roeders_controller->cycles)
        EXPECT_EQ(prototype->cnc_definition(), controller);
    // A working cycle from the catalogue: built parameters, the prototype's identity.
    std::shared_ptr<probing::probe_cycle> cycle;
    // The key is all lower case while the prototype's id begins with ROEDERS_SPLANE, so this
    // search ignores case, unlike cycle_type_id().
    probing::create_cycle(controller, cycle, L"", L"roeders_splane_inspection", 0);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->number, 45011);
    EXPECT_EQ(cycle->category.text, L"Workpiece Inspection");
    // The prototypes hold no parameters, so the 13 here show that create_cycle() has built them on
    // the new cycle.
    EXPECT_EQ(cycle->parameters.size(), 13u);
}

TEST(RoedersBranches, TheUnsupportedWritersWriteNothingAndAnswerFalse)
{
    Roeders controller;
    probing::probe_nci_writer writer;
    // Text mode is on and records are off, so output would end up in nc_text. The empty text at
    // the end therefore shows that none of the four calls wrote NC code.
    writer.text_mode = true;
    writer.record_mode = false;
    const probing::cycle::validation_block block;
    EXPECT_FALSE(controller.output_probe_triggered_branch(writer, 1, 1, block, L"a", L"b"));
    EXPECT_FALSE(controller.output_tool_tolerance_branch(writer, 1, 1, block, L"a", L"b"));
    EXPECT_FALSE(controller.output_goto_option_branch(writer, 1, 1, block));
    EXPECT_FALSE(controller.output_work_offset_shift(writer, true, utility::variant(54), {}));
    EXPECT_EQ(writer.nc_text, L"");
}

}  // namespace roeders_controller_test

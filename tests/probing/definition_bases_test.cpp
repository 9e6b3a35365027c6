/*
 * Pins what the controller and extension base classes do before a concrete class adds anything,
 * mostly through the test doubles. A fresh controller is empty, its name match is a substring
 * search, its label writers write nothing, and the extension hands out its own cycle lists.
 * Display names are put together from the controller's name and the extension's own. The tests
 * build the objects directly and do not go through the registry.
 */
#include "doubles/definition_doubles.h"
#include "tests/probing/settings_for.h"

#include "app/settings.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/renishaw/extension.h"

#include <gtest/gtest.h>

namespace definition_bases_test {

using namespace probing;
using probing::testing::test_controller;
using probing::testing::test_extension;

TEST(DefinitionBases, ControllerStartsAtTheInitialValues)
{
    const test_controller c(L"");
    EXPECT_EQ(c.id, L"");
    EXPECT_EQ(c.display_name(), L"");
    EXPECT_FALSE(c.shift_by_stylus_radius);
    EXPECT_TRUE(c.work_offsets.empty());
    // Null means that no default has been chosen, which differs from an offset of 0.
    EXPECT_TRUE(c.default_work_offset.is_null());
    EXPECT_TRUE(c.surface_cycles.empty() && c.cycles.empty() && c.calibration_cycles.empty() &&
                c.tool_setter_cycles.empty() && c.extensions.empty());
    EXPECT_EQ(c.variable_prefix, L"");
    EXPECT_EQ(c.variable_suffix, L"");
    EXPECT_TRUE(c.variable_ranges.empty());
}

TEST(DefinitionBases, BaseMatchLooksForTheLowerCasedIdAnywhereInTheControlName)
{
    // The search goes one way: the id is looked for in the control name, so a short name does not
    // match a longer id that begins with it. Both sides are lower-cased, as the rows with capitals
    // in the id or in the name match alike.
    const struct {
        const wchar_t* id;
        const wchar_t* control_name;
        bool expected;
    } rows[] = {
        {L"fanuc", L"FANUC_RENISHAW", true}, {L"fanuc_renishaw", L"fanuc", false}, {L"Brother", L"brother", true},
        {L"fanuc", L"my fanuc", true},       {L"", L"", true},                     {L"", L"anything", true},
        {L"haas", L"", false},               {L"haas", L"has", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(test_controller(row.id).matches_control_definition(settings_for(row.control_name)), row.expected)
            << row.id << " in " << row.control_name;
}

TEST(DefinitionBases, BaseCustomLogsAreEmptyForBothClasses)
{
    EXPECT_TRUE(test_controller().default_custom_logs().empty());
    EXPECT_TRUE(test_extension(L"x").default_custom_logs().empty());
}

TEST(DefinitionBases, BaseLabelWritersAnswerFalseAndWriteNothing)
{
    test_controller c;
    probe_nci_writer writer;
    writer.text_mode = true;
    // Both values are set beforehand so that the checks below can tell that the line start was not
    // used up and no text was added.
    writer.at_line_start = true;
    EXPECT_FALSE(c.output_operation_label(7, 1, writer));
    EXPECT_FALSE(c.output_operation_end_label(writer));
    EXPECT_EQ(writer.nc_text, L"");
    EXPECT_TRUE(writer.at_line_start);
}

TEST(DefinitionBases, ExtensionListsAndDisplayNameCopy)
{
    test_extension e(L"maker", L"Maker");
    EXPECT_EQ(e.id(), L"maker");
    EXPECT_EQ(e.cnc_definition(), nullptr);
    std::wstring shown = e.display_name();
    shown += L" changed";
    EXPECT_EQ(e.name, L"Maker");
    EXPECT_EQ(e.display_name(), L"Maker");
    // Addresses are compared because the accessors must return the members themselves. A prototype
    // added through a returned list then lands in the extension and not in a copy.
    EXPECT_EQ(&e.cycles(), &e.cycles_);
    EXPECT_EQ(&e.surface_cycles(), &e.surface_cycles_);
    EXPECT_EQ(&e.calibration_cycles(), &e.calibration_cycles_);
    EXPECT_EQ(&e.tool_setter_cycles(), &e.tool_setter_cycles_);
}

TEST(DefinitionBases, RenishawDisplayNameLeadsWithTheControllersName)
{
    auto controller = std::make_shared<test_controller>();
    controller->display_name_ = L"Fanuc";
    third_party::renishaw::extension renishaw;
    EXPECT_EQ(renishaw.display_name(), L"Renishaw");
    // The shown name is joined on request: the controller's name, a blank, then the extension's
    // name. Without a controller the extension's name stands alone, and the stored name is the
    // same before and after.
    renishaw.cnc_definition_ = controller;
    EXPECT_EQ(renishaw.display_name(), L"Fanuc Renishaw");
    EXPECT_EQ(renishaw.name, L"Renishaw");
}

}  // namespace definition_bases_test

/*
 * Checks two things the module hands to its host: the ribbon markup that m_open inserts, and the
 * captions held in the module's string table. The first test calls the command and compares the
 * one recorded insertion with the expected text. The second reads the string resources directly
 * and runs no command.
 */
#include "app/app_fixture.h"
#include "commands/exports.h"

#include <torvane/ribbon.h>

namespace ribbon_test {

// Adjacent literals join into one string with nothing between them, so the blanks that lead each
// piece are part of the expected text.
const wchar_t* const expected_ribbon =
    L"<?xml version=\"1.0\" encoding=\"utf - 8\"?><Ribbon>  <Tabs>    <Tab Label=\"Torvane Probing\" KeyTip=\"Z\" >"
    L"      <Groups>        <Group FTCommand=\"TorvaneProbing.RibbonGroupProbing\" KeyTip=\"ZT\" "
    L"LauncherFTCommand=\"TorvaneProbing.RibbonGroupProbingLauncher\" LauncherKeyTip=\"ZZ\" >          <Elements>"
    L"            <Button FTCommand=\"TorvaneProbing.m_main\" KeyTip=\"X\" LargeMode=\"Always\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_main_surface\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_main_calibration\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_main_tool_setter\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_main_custom_log\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_main_measurement_report\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_main_xml_configuration\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_open_about_section\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_open_probing_settings\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"            <Button FTCommand=\"TorvaneProbing.m_main_custom_cycle_builder\" KeyTip=\"X\" LargeMode=\"Default\" />"
    L"          </Elements>        </Group>      </Groups>    </Tab>  </Tabs></Ribbon>";

using RibbonTest = AppFixture;

TEST_F(RibbonTest, OpenInsertsTheRibbonXmlAndRestoresTheResourceHandle)
{
    EXPECT_EQ(m_open(), 0);
    // The assert ends the test here if nothing was inserted, since the next line indexes the list.
    ASSERT_EQ(host::ribbon_insertions().size(), 1u);
    EXPECT_EQ(host::ribbon_insertions()[0], expected_ribbon);
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);  // the previous handle is back
}

TEST_F(RibbonTest, StringTableHoldsSixteenCaptionBlocks)
{
    // Offset and caption within one block. Offset 4 is absent because no string may exist there,
    // which is checked separately for each block.
    const std::pair<UINT, const wchar_t*> captions[] = {
        {1, L"Cycle Probing"},     {2, L"Surface Probing"},
        {3, L"XML Configuration"}, {5, L"Torvane Probing"},
        {6, L"About"},             {7, L"Probe Setup"},
        {8, L"Custom Probing Cycle Builder"},
        {9, L"Custom Probing Output"},
        {10, L"Probing Inspect"},  {11, L"Tool Setting/Breakage"},
        {12, L"Probing Settings"}};
    // Blocks start 100 ids apart and repeat the same captions: block 15 with offset 12 is id 20000
    // + 1500 + 12 = 21512.
    for (UINT block = 0; block < 16; ++block) {
        for (const auto& [offset, caption] : captions) {
            wchar_t text[64] = {};
            ASSERT_GT(LoadStringW(module, 20000 + 100 * block + offset, text, 64), 0) << block << " " << offset;
            EXPECT_STREQ(text, caption);
        }
        wchar_t none[8] = {};
        // LoadStringW returns 0 when the id has no string, so 0 is the pass here.
        EXPECT_EQ(LoadStringW(module, 20004 + 100 * block, none, 8), 0);
    }
}

}  // namespace ribbon_test

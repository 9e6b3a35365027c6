/*
 * Builds the ribbon XML by joining strings around a fixed button table, so a new button needs a
 * new row and no change to the loop. The blanks mark nesting depth, two per level, although no
 * line breaks are written.
 */
#include "commands/ribbon.h"

#include <array>

namespace {

struct ribbon_button {
    const wchar_t* command;
    const wchar_t* large_mode;
};

// Rows appear in the ribbon XML in this order. The size must match the row count: a larger size
// would leave null pointers that the loop then appends.
constexpr std::array<ribbon_button, 10> buttons = {{
    {L"m_main", L"Always"},
    {L"m_main_surface", L"Default"},
    {L"m_main_calibration", L"Default"},
    {L"m_main_tool_setter", L"Default"},
    {L"m_main_custom_log", L"Default"},
    {L"m_main_measurement_report", L"Default"},
    {L"m_main_xml_configuration", L"Default"},
    {L"m_open_about_section", L"Default"},
    {L"m_open_probing_settings", L"Default"},
    {L"m_main_custom_cycle_builder", L"Default"},
}};

// Command names are the library name, a point and the export name.
constexpr const wchar_t* command_prefix = L"TorvaneProbing.";

std::wstring blanks(int count) { return std::wstring(static_cast<std::size_t>(count), L' '); }

}  // namespace

std::wstring ribbon_xml()
{
    std::wstring xml = L"<?xml version=\"1.0\" encoding=\"utf - 8\"?>";
    xml += L"<Ribbon>";
    xml += blanks(2) + L"<Tabs>";
    xml += blanks(4) + L"<Tab Label=\"Torvane Probing\" KeyTip=\"Z\" >";
    xml += blanks(6) + L"<Groups>";
    xml += blanks(8) + L"<Group FTCommand=\"" + command_prefix + L"RibbonGroupProbing\" KeyTip=\"ZT\" LauncherFTCommand=\"" +
           command_prefix + L"RibbonGroupProbingLauncher\" LauncherKeyTip=\"ZZ\" >";
    xml += blanks(10) + L"<Elements>";
    // The first row gives the command TorvaneProbing.m_main with large mode Always. Texts are
    // inserted unescaped, so a row must not hold quotes, ampersands or angle brackets.
    for (const ribbon_button& button : buttons)
        xml += blanks(12) + L"<Button FTCommand=\"" + command_prefix + button.command + L"\" KeyTip=\"X\" LargeMode=\"" +
               button.large_mode + L"\" />";
    xml += blanks(10) + L"</Elements>";
    xml += blanks(8) + L"</Group>";
    xml += blanks(6) + L"</Groups>";
    xml += blanks(4) + L"</Tab>";
    xml += blanks(2) + L"</Tabs>";
    xml += L"</Ribbon>";
    return xml;
}

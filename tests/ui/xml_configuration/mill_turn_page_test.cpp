// The Mill-Turn Settings page: its two lists of rows, added, edited and removed through the
// modal and the rows' buttons, the values it refuses, what it stores and what OK writes.
#include "xml_panel_fixture.h"

#include <win32_standin.h>

namespace xml_panel_test {
namespace {

using MillTurnPage = XmlPanelTest;
using row_list = std::vector<std::pair<std::wstring, std::wstring>>;

int top_in_page(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect.top;
}

TEST_F(MillTurnPage, EmptySettingsShowTheTwoHeadersWithoutRows)
{
    int axis_top = -1, tool_top = -1;
    EXPECT_EQ(run_mill_turn("", {[&] {
                  XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                  EXPECT_TRUE(page.IsWindowVisible());
                  EXPECT_TRUE(page.m_axis_rows.empty());
                  EXPECT_TRUE(page.m_tool_rows.empty());
                  EXPECT_EQ(text_of(page.m_axis_header), L"Add Axis Combination");
                  EXPECT_EQ(text_of(page.m_tool_header), L"Add Tool Calibration");
                  axis_top = top_in_page(page.m_axis_header);
                  tool_top = top_in_page(page.m_tool_header);
                  EXPECT_EQ(top_in_page(page.m_axis_add), axis_top);
                  press(panel().m_cancel_button);
              }}),
              0);
    EXPECT_EQ(axis_top, 12);
    EXPECT_EQ(tool_top, axis_top + 20 + 36 + 4);
}

// Two combinations and a tool added, one edited, another removed, a refused tool number: OK
// writes the page's entries into "Probing.config".
TEST_F(MillTurnPage, AddEditRemoveAndOkWriteTheListsIntoTheConfig)
{
    std::vector<win32::message_box_call> refused;
    row_list axis_rows, tool_rows;
    EXPECT_EQ(run_mill_turn("", {
                  [&] {
                      XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                      enter_values(page.m_axis_add, L"Main", L"54");
                  },
                  [&] { enter_values(mill_turn_page().m_axis_add, L"Sub", L"55"); },
                  [&] { enter_values(mill_turn_page().m_tool_add, L"T5", L"2"); },
                  [&] {
                      refused = win32::message_boxes();
                      UpdateValuesModal& modal = mill_turn_page().m_values_modal;
                      EXPECT_TRUE(modal.IsWindowVisible());
                      EXPECT_EQ(text_of(modal.m_name_edit), L"T5") << "the texts stay as typed";
                      drv::type(modal.m_name_edit, L"5");
                      press(modal.m_ok_button);
                  },
                  [&] { enter_values(mill_turn_page().m_axis_rows[0]->edit_button, L"Main", L"56"); },
                  [&] { press(mill_turn_page().m_axis_rows[1]->remove_button); },
                  [&] {
                      axis_rows = row_texts(mill_turn_page().m_axis_rows);
                      tool_rows = row_texts(mill_turn_page().m_tool_rows);
                      press(panel().m_ok_button);
                  },
              }),
              0);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, L"Invalid Input");
    EXPECT_EQ(refused[0].caption, L"Invalid");
    EXPECT_EQ(refused[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(axis_rows, (row_list{{L"Main", L"56"}}));
    EXPECT_EQ(tool_rows, (row_list{{L"5", L"2"}}));
    EXPECT_EQ(panel_traces().back(), L"---> Ok\n");
    const std::string config = read_file(config_path);
    EXPECT_NE(config.find("#\t\t<ToolCalibration>\r\n"
                          "#\t\t\t<Tool>\r\n"
                          "#\t\t\t\t<ToolNumber>5</ToolNumber>\r\n"
                          "#\t\t\t\t<Calibration>2</Calibration>\r\n"
                          "#\t\t\t</Tool>\r\n"
                          "#\t\t</ToolCalibration>\r\n"
                          "#\t\t<AxisCombination>\r\n"
                          "#\t\t\t<Combination>\r\n"
                          "#\t\t\t\t<Name>Main</Name>\r\n"
                          "#\t\t\t\t<WorkOffset>56</WorkOffset>\r\n"
                          "#\t\t\t</Combination>\r\n"
                          "#\t\t</AxisCombination>\r\n"),
              std::string::npos)
        << config;
}

TEST_F(MillTurnPage, TextsAreKeptAsTypedAndTheFirstOfADuplicateIsStored)
{
    row_list rows;
    EXPECT_EQ(run_mill_turn("", {[&] { enter_values(mill_turn_page().m_axis_add, L"Main", L" 54 "); },
                                 [&] { enter_values(mill_turn_page().m_axis_add, L"Main", L"57"); },
                                 [&] {
                                     rows = row_texts(mill_turn_page().m_axis_rows);
                                     press(panel().m_cancel_button);
                                 }}),
              0);
    EXPECT_EQ(rows, (row_list{{L"Main", L" 54 "}, {L"Main", L"57"}}));
    EXPECT_EQ(settings().axis_combinations, (std::map<std::wstring, std::int32_t>{{L"Main", 54}}));
    EXPECT_TRUE(win32::message_boxes().empty());
}

// A whole number written with a point and only zeros after it is that number.
TEST_F(MillTurnPage, AWholeNumberTypedWithAPointIsThatNumber)
{
    row_list rows;
    EXPECT_EQ(run_mill_turn("", {[&] { enter_values(mill_turn_page().m_axis_add, L"Main", L"54.0"); },
                                 [&] { enter_values(mill_turn_page().m_tool_add, L"5.0", L"1."); },
                                 [&] {
                                     rows = row_texts(mill_turn_page().m_axis_rows);
                                     press(panel().m_cancel_button);
                                 }}),
              0);
    EXPECT_EQ(rows, (row_list{{L"Main", L"54.0"}}));
    EXPECT_EQ(settings().axis_combinations, (std::map<std::wstring, std::int32_t>{{L"Main", 54}}));
    EXPECT_EQ(settings().tool_calibrations, (std::map<std::int32_t, std::int32_t>{{5, 1}}));
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(MillTurnPage, RemovingTheMiddleRowRenumbersTheRest)
{
    const std::string tools = "#<ToolCalibration><Tool><ToolNumber>1</ToolNumber><Calibration>11</Calibration></Tool>"
                              "<Tool><ToolNumber>2</ToolNumber><Calibration>12</Calibration></Tool>"
                              "<Tool><ToolNumber>3</ToolNumber><Calibration>13</Calibration></Tool>"
                              "</ToolCalibration>\r\n";
    row_list rows;
    std::vector<int> numbers;
    EXPECT_EQ(run_mill_turn(tools, {[&] { drv::click(mill_turn_page().m_tool_rows[1]->remove_button); },
                                    [&] {
                                        rows = row_texts(mill_turn_page().m_tool_rows);
                                        for (const auto& row : mill_turn_page().m_tool_rows)
                                            numbers.push_back(row->remove_button.notify_lparam);
                                        press(panel().m_cancel_button);
                                    }}),
              0);
    EXPECT_EQ(rows, (row_list{{L"1", L"11"}, {L"3", L"13"}}));
    EXPECT_EQ(numbers, (std::vector<int>{0, 1}));
    EXPECT_EQ(settings().tool_calibrations, (std::map<std::int32_t, std::int32_t>{{1, 11}, {3, 13}}));
}

// Entries the post could not keep: each shows the modal again with "Invalid Input".
TEST_F(MillTurnPage, RefusesEntriesThePostCannotKeep)
{
    const struct {
        bool tool;
        const wchar_t* name;
        const wchar_t* value;
    } cases[] = {
        {false, L"Main", L"x"}, {false, L"  ", L"54"}, {false, L"Main", L"99999999999"},
        {true, L"T5", L"1"},    {true, L"5", L"one"},  {true, L"5", L""},
        // Texts that only start with a number: the extended offset G54.1 is no G54.
        {false, L"Main", L"54.1"}, {false, L"Main", L"54abc"}, {false, L"Main", L"0x10"}, {false, L"Main", L"5 4"},
        {true, L"5.5", L"1"},      {true, L"5", L"2abc"},      {true, L"0x5", L"1"},      {true, L"5", L"1 2"},
    };
    std::vector<std::size_t> boxes;
    std::vector<bool> shown;
    std::vector<std::function<void()>> steps;
    for (const auto& c : cases) {
        steps.push_back([&] {
            win32::clear_message_boxes();
            XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
            enter_values(c.tool ? page.m_tool_add : page.m_axis_add, c.name, c.value);
        });
        steps.push_back([&] {
            boxes.push_back(win32::message_boxes().size());
            shown.push_back(mill_turn_page().m_values_modal.IsWindowVisible() != FALSE);
            press(mill_turn_page().m_values_modal.m_cancel_button);
        });
    }
    steps.push_back([] { press(panel().m_cancel_button); });
    EXPECT_EQ(run_mill_turn("", steps), 0);
    EXPECT_EQ(boxes, std::vector<std::size_t>(std::size(cases), 1u));
    EXPECT_EQ(shown, std::vector<bool>(std::size(cases), true));
    EXPECT_TRUE(settings().axis_combinations.empty());
    EXPECT_TRUE(settings().tool_calibrations.empty());
}

// Signed numbers are numbers; an entry stored without its number (or with one that is none) is
// listed as it stands and written back by OK beside the entries added.
TEST_F(MillTurnPage, SignedNumbersAndEntriesWithoutTheirNumberAreKept)
{
    const std::string stored = "#<AxisCombination><Combination><Name>Main spindle</Name></Combination>"
                               "<Combination><Name>Back</Name><WorkOffset>-1</WorkOffset></Combination>"
                               "<Combination><Name>Sub spindle</Name><WorkOffset>55</WorkOffset></Combination>"
                               "</AxisCombination>\r\n"
                               "#<ToolCalibration><Tool><ToolNumber>5</ToolNumber></Tool>"
                               "<Tool><ToolNumber>-1</ToolNumber><Calibration>3</Calibration></Tool>"
                               "</ToolCalibration>\r\n";
    row_list axis_rows, tool_rows;
    EXPECT_EQ(run_mill_turn(stored, {[&] { enter_values(mill_turn_page().m_axis_add, L"Third", L"-2"); },
                                     [&] { enter_values(mill_turn_page().m_tool_add, L"-3", L"-4"); },
                                     [&] {
                                         axis_rows = row_texts(mill_turn_page().m_axis_rows);
                                         tool_rows = row_texts(mill_turn_page().m_tool_rows);
                                         press(panel().m_ok_button);
                                     }}),
              0);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(axis_rows, (row_list{{L"Back", L"-1"}, {L"Sub spindle", L"55"}, {L"Main spindle", L""}, {L"Third", L"-2"}}));
    EXPECT_EQ(tool_rows, (row_list{{L"-1", L"3"}, {L"5", L""}, {L"-3", L"-4"}}));
    EXPECT_EQ(settings().axis_combinations,
              (std::map<std::wstring, std::int32_t>{{L"Back", -1}, {L"Sub spindle", 55}, {L"Third", -2}}));
    EXPECT_EQ(settings().tool_calibrations, (std::map<std::int32_t, std::int32_t>{{-3, -4}, {-1, 3}}));
    const std::string config = read_file(config_path);
    for (const char* kept : {"<Name>Main spindle</Name>", "<Name>Back</Name>\r\n#\t\t\t\t<WorkOffset>-1</WorkOffset>",
                             "<Name>Third</Name>\r\n#\t\t\t\t<WorkOffset>-2</WorkOffset>",
                             "<ToolNumber>5</ToolNumber>", "<ToolNumber>-3</ToolNumber>\r\n#\t\t\t\t<Calibration>-4</Calibration>"})
        EXPECT_NE(config.find(kept), std::string::npos) << kept << "\n" << config;
}

TEST_F(MillTurnPage, RowLabelsPassTheTranslator)
{
    const std::string combination = "#<AxisCombination><Combination><Name>Name Empty</Name><WorkOffset>54"
                                    "</WorkOffset></Combination></AxisCombination>\r\n"
                                    "#<ToolCalibration><Tool><ToolNumber>7</ToolNumber><Calibration>3</Calibration>"
                                    "</Tool><Tool><ToolNumber>8</ToolNumber><Calibration>4</Calibration></Tool>"
                                    "</ToolCalibration>\r\n";
    row_list rows;
    std::vector<std::wstring> captions;
    EXPECT_EQ(run_mill_turn(combination, {[&] { enter_values(mill_turn_page().m_axis_add, L"Sub", L"55"); },
                                          [&] {
                                              XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                                              rows = row_texts(page.m_axis_rows);
                                              const MillTurnRow& axis = *page.m_axis_rows[0];
                                              const MillTurnRow& tool = *page.m_tool_rows[0];
                                              captions = {text_of(axis.first_caption), text_of(axis.second_caption),
                                                          text_of(tool.first_caption), text_of(tool.second_caption)};
                                              host::ui::set_function_panel_size(400, 600);
                                              ui::snapshot(panel(), "xml_panel_mill_turn");
                                              press(panel().m_cancel_button);
                                          }}),
              0);
    EXPECT_EQ(rows, (row_list{{L"Name empty", L"54"}, {L"Sub", L"55"}}));
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Name", L"Work Offset", L"Tool Number", L"Calibration"}));
}

}  // namespace
}  // namespace xml_panel_test

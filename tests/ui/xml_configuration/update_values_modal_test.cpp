// The name-and-value modal of the mill-turn page: its checks, its answer, the texts it keeps
// and its layout.
#include "xml_panel_fixture.h"

#include <win32_standin.h>

namespace xml_panel_test {
namespace {

using ValuesModal = XmlPanelTest;

CRect modal_rect_in_parent(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

TEST_F(ValuesModal, AnEmptyNameIsReportedFirstThenAnEmptyValue)
{
    std::vector<win32::message_box_call> boxes;
    std::vector<bool> name_focused, value_focused, page_enabled;
    EXPECT_EQ(run_mill_turn("", {[&] {
                  XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                  UpdateValuesModal& modal = page.m_values_modal;
                  press(page.m_axis_add);
                  EXPECT_EQ(text_of(modal), L"Create Axis Combination");
                  page_enabled.push_back(page.IsWindowEnabled() != FALSE);
                  press(modal.m_ok_button);
                  name_focused.push_back(::GetFocus() == modal.m_name_edit.m_hWnd);
                  drv::type(modal.m_name_edit, L"Main");
                  press(modal.m_ok_button);
                  value_focused.push_back(::GetFocus() == modal.m_value_edit.m_hWnd);
                  page_enabled.push_back(page.IsWindowEnabled() != FALSE);
                  EXPECT_TRUE(modal.IsWindowVisible());
                  boxes = win32::message_boxes();
                  drv::type(modal.m_value_edit, L"54");
                  press(modal.m_ok_button);
                  EXPECT_FALSE(modal.IsWindowVisible());
                  page_enabled.push_back(page.IsWindowEnabled() != FALSE);
              },
              [&] {
                  EXPECT_EQ(row_texts(mill_turn_page().m_axis_rows),
                            (std::vector<std::pair<std::wstring, std::wstring>>{{L"Main", L"54"}}));
                  press(panel().m_cancel_button);
              }}),
              0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"Name empty");
    EXPECT_EQ(boxes[0].caption, L"Invalid name");
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(boxes[1].text, L"Value Empty");
    EXPECT_EQ(boxes[1].caption, L"Invalid value");
    EXPECT_EQ(name_focused, std::vector<bool>{true});
    EXPECT_EQ(value_focused, std::vector<bool>{true});
    EXPECT_EQ(page_enabled, (std::vector<bool>{false, false, true}));
}

// The settings file keeps each text on one line: Enter typed into the name or the value (the
// edits take it as a line break) is refused with a box and the modal stays open on that edit.
TEST_F(ValuesModal, ALineBreakInTheNameOrTheValueIsRefused)
{
    const struct {
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* text;
        const wchar_t* caption;
        bool name_focused;
    } cases[] = {
        {L"Main\rspindle", L"54", L"The name must be one line", L"Invalid name", true},
        {L"Main spindle\r", L"54", L"The name must be one line", L"Invalid name", true},
        {L"Main spindle", L"5\r4", L"The value must be one line", L"Invalid value", false},
        {L"Main spindle", L"54\r", L"The value must be one line", L"Invalid value", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        std::vector<win32::message_box_call> boxes;
        bool open = false, focused = false;
        EXPECT_EQ(run_mill_turn("", {[&] {
                      XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                      UpdateValuesModal& modal = page.m_values_modal;
                      press(page.m_axis_add);
                      drv::type(modal.m_name_edit, c.name);
                      drv::type(modal.m_value_edit, c.value);
                      win32::clear_message_boxes();
                      press(modal.m_ok_button);
                      boxes = win32::message_boxes();
                      open = modal.IsWindowVisible() != FALSE;
                      focused = ::GetFocus() == (c.name_focused ? modal.m_name_edit : modal.m_value_edit).m_hWnd;
                      press(modal.m_cancel_button);
                      EXPECT_TRUE(page.m_axis_rows.empty());
                      press(panel().m_cancel_button);
                  }}),
                  0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
        EXPECT_TRUE(open);
        EXPECT_TRUE(focused);
    }
}

TEST_F(ValuesModal, OneBlankIsANameToTheModalAndSilentModeShowsNoBox)
{
    std::vector<std::wstring> boxes_after_blank;
    int answer_index = 0;
    bool open_while_silent = false;
    EXPECT_EQ(run_mill_turn("", {[&] {
                  XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                  UpdateValuesModal& modal = page.m_values_modal;
                  press(page.m_tool_add);
                  drv::type(modal.m_name_edit, L" ");
                  drv::type(modal.m_value_edit, L"3");
                  press(modal.m_ok_button);
                  for (const auto& box : win32::message_boxes())
                      boxes_after_blank.push_back(box.text);
                  answer_index = modal.m_answer_index;
              },
              [&] {
                  // The page refused the tool number " " and showed the modal again.
                  UpdateValuesModal& modal = mill_turn_page().m_values_modal;
                  EXPECT_TRUE(modal.IsWindowVisible());
                  EXPECT_FALSE(mill_turn_page().IsWindowEnabled());
                  win32::clear_message_boxes();
                  probing_app()->silent = true;
                  drv::type(modal.m_name_edit, L"");
                  press(modal.m_ok_button);
                  open_while_silent = modal.IsWindowVisible() != FALSE;
                  press(modal.m_cancel_button);
                  EXPECT_TRUE(mill_turn_page().IsWindowEnabled());
                  press(panel().m_cancel_button);
              }}),
              0);
    EXPECT_EQ(boxes_after_blank, std::vector<std::wstring>{L"Invalid Input"})
        << "the modal accepts one blank; the page refuses it as a tool number";
    EXPECT_EQ(answer_index, -1);
    EXPECT_TRUE(open_while_silent);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(ValuesModal, AnEntryOpensWithItsTextsAndANullEntryKeepsTheEditsTexts)
{
    const std::string combinations = "#<AxisCombination><Combination><Name>A</Name><WorkOffset>1</WorkOffset>"
                                     "</Combination><Combination><Name>B</Name><WorkOffset>2</WorkOffset>"
                                     "</Combination></AxisCombination>\r\n";
    std::vector<std::wstring> shown;
    EXPECT_EQ(run_mill_turn(combinations, {[&] {
                  XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                  UpdateValuesModal& modal = page.m_values_modal;
                  press(page.m_axis_rows[1]->edit_button);
                  shown = {text_of(modal), text_of(modal.m_name_edit), text_of(modal.m_value_edit)};
                  EXPECT_EQ(modal.m_answer_index, 1);
                  EXPECT_EQ(modal.m_answer_code, 32973);
                  press(modal.m_cancel_button);
                  modal.Open(L"Kept", Json::Value(), -1, 32977);
                  EXPECT_EQ(text_of(modal.m_name_edit), L"B");
                  EXPECT_EQ(text_of(modal.m_value_edit), L"2");
                  modal.OnCancel();
                  press(page.m_axis_rows[1]->edit_button);
                  press(modal.m_ok_button);
              },
              [&] {
                  EXPECT_EQ(row_texts(mill_turn_page().m_axis_rows),
                            (std::vector<std::pair<std::wstring, std::wstring>>{{L"A", L"1"}, {L"B", L"2"}}))
                      << "OK without changes replaces the entry at its index";
                  press(panel().m_cancel_button);
              }}),
              0);
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Edit Axis Combination", L"B", L"2"}));
}

TEST_F(ValuesModal, LaysItsControlsOutFromTheClientAreaAndKeepsAMinimumSize)
{
    std::vector<CRect> places;
    MINMAXINFO limits{};
    CRect client;
    EXPECT_EQ(run_mill_turn("", {[&] {
                  XML_MillTurn_AdditionalSettingsDialog& page = mill_turn_page();
                  UpdateValuesModal& modal = page.m_values_modal;
                  press(page.m_axis_add);
                  drv::resize(modal, 500, 300);
                  modal.GetClientRect(&client);
                  for (const CWnd* window : std::initializer_list<const CWnd*>{
                           &modal.m_name_caption, &modal.m_name_edit, &modal.m_value_caption, &modal.m_value_edit,
                           &modal.m_ok_button, &modal.m_cancel_button})
                      places.push_back(modal_rect_in_parent(*window));
                  modal.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
                  drv::type(modal.m_name_edit, L"Main spindle");
                  drv::type(modal.m_value_edit, L"54");
                  ui::snapshot(modal, "update_values_modal");
                  press(modal.m_cancel_button);
                  press(panel().m_cancel_button);
              }}),
              0);
    const int w = client.Width(), h = client.Height();
    const int field = w - 8 - 4 - 8 - 200;
    EXPECT_EQ(places, (std::vector<CRect>{CRect(8, 12, 208, 32), CRect(210, 12, 210 + field, 32), CRect(8, 52, 208, 72),
                                          CRect(210, 52, 210 + field, 72),
                                          CRect(w - 8 - 96 - 4, h - 44, w - 8 - 48 - 4, h - 8),
                                          CRect(w - 8 - 48, h - 44, w - 8, h - 8)}));
    EXPECT_EQ(limits.ptMinTrackSize.x, 316);
    EXPECT_EQ(limits.ptMinTrackSize.y, 240);
}

}  // namespace
}  // namespace xml_panel_test

// The XML configuration panel through its export: its pages, OK, Cancel and Apply writing the
// post, a failed write keeping it open, the tab change, help, and the wheel.
#include "xml_panel_fixture.h"

#include <win32_standin.h>
#include <window_facts.h>

namespace xml_panel_test {
namespace {

using XmlPanel = XmlPanelTest;

// The catalogue has no make "31i": the "Post" page opens on its first make, Heidenhain, whose
// switches it shows; none is written, the user having set none.
const std::string heidenhain_switch_lines = "#\t\t</post>\r\n";

// The section as the writer leaves it for the fixture's post: the post's elements as they
// stood, the user's changes (`changed`) appended after them, and the deviation switch the user
// set last; the formats stay in their place unless `changed` holds them.
std::string format_lines(const std::string& coord)
{
    return "#\t\t<OutputFormat>\r\n"
           "#\t\t\t<Integer>+1 0</Integer>\r\n"
           "#\t\t\t<Real>s1.3</Real>\r\n"
           "#\t\t\t<Coord>" + coord + "</Coord>\r\n"
           "#\t\t\t<Angle>+3.39</Angle>\r\n"
           "#\t\t\t<Vector>+1.8l</Vector>\r\n"
           "#\t\t</OutputFormat>\r\n";
}

std::string written_section(const std::string& changed, bool formats_changed)
{
    return "#<torvane_probing version=\"2.1\">\r\n"
           "#\t<settings>\r\n"
           "#\t\t<post>\r\n"
           "#\t\t\t<ControlName>Fanuc_31i</ControlName>\r\n" +
           heidenhain_switch_lines + (formats_changed ? "" : format_lines("+1.4t")) +
           "#\t\t<RestartIdRange>\r\n"
           "#\t\t\t<min>5000</min>\r\n"
           "#\t\t\t<max>5999</max>\r\n"
           "#\t\t</RestartIdRange>\r\n"
           "#\t\t<VariableRange>\r\n"
           "#\t\t\t<min>100</min>\r\n"
           "#\t\t\t<max>199</max>\r\n"
           "#\t\t</VariableRange>\r\n" +
           changed +
           "#\t\t<UseDeviationDataFormat>No</UseDeviationDataFormat>\r\n"
           "#\t</settings>\r\n"
           "#</torvane_probing>\r\n";
}

const std::string probe_on_lines = "#\t\t<ProbeOn>\r\n"
                                   "#\t\t\t<Output>\r\n"
                                   "#\t\t\t\t<SubString>M19</SubString>\r\n"
                                   "#\t\t\t\t<SubString>G4 F1</SubString>\r\n"
                                   "#\t\t\t</Output>\r\n"
                                   "#\t\t</ProbeOn>\r\n";

// Counts the post's writes, passing each on to the real writer.
int xml_panel_post_writes = 0;
probing::post_file_writer xml_panel_real_writer = nullptr;
bool counting_writer(const std::wstring& path, const std::string& bytes)
{
    ++xml_panel_post_writes;
    return xml_panel_real_writer(path, bytes);
}
void count_post_writes()
{
    xml_panel_post_writes = 0;
    xml_panel_real_writer = probing::write_post_file;
    probing::write_post_file = counting_writer;
}

TEST_F(XmlPanel, OkWritesTheUsersChangesIntoThePostsSection)
{
    count_post_writes();
    std::vector<std::wstring> tab_titles;
    std::vector<std::pair<int, int>> counts;
    std::wstring manual_entry_title;
    EXPECT_EQ(run_export({
                  [&] {
                      XMLPanelDialog& shown = panel();
                      tab_titles = ui::facts::tab_texts(shown.m_tab.m_hWnd);
                      drv::select_tab(shown.m_tab, L"Additional Settings");
                      XMLTabAdditionalSettingsDialog& page = additional_page();
                      for (int i = 0; i < 5; ++i)
                          counts.emplace_back(std::stoi(text_of(page.m_format_digits[i])),
                                              std::stoi(text_of(page.m_format_decimals[i])));
                      drv::choose(page.m_probe_on_combo, L"Yes");
                      press(page.m_probe_on_add);
                      manual_entry_title = text_of(page.m_manual_entry);
                      drv::type(page.m_manual_entry.edit, L"M19\r\nG4 F1");
                      press(page.m_manual_entry.ok_button);
                  },
                  [&] {
                      XMLTabAdditionalSettingsDialog& page = additional_page();
                      EXPECT_FALSE(page.m_manual_entry.IsWindowVisible());
                      EXPECT_EQ(text_of(page.m_probe_on_text), L"M19\r\nG4 F1");
                      drv::type(page.m_format_decimals[2], L"3");
                      drv::leave(page.m_format_decimals[2]);
                      drv::choose(page.m_deviation_combo, L"False");
                      press(panel().m_ok_button);
                  },
              }),
              0);
    EXPECT_EQ(tab_titles, (std::vector<std::wstring>{L"Post", L"Additional Settings"}));
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{1, 0}, {1, 3}, {1, 4}, {3, 3}, {1, 8}}));
    EXPECT_EQ(manual_entry_title, L"Probe On Output");
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n",
                                                         L"---> Update default options\n", L"---> Ok\n"}));
    EXPECT_EQ(xml_panel_post_writes, 1);
    EXPECT_EQ(read_file(post_path()), post_head + written_section(probe_on_lines + format_lines("+1.3t"), true) + post_tail);
    EXPECT_EQ(read_file(backups() / "machine_original.txt"), post_text);
    EXPECT_TRUE(std::filesystem::is_regular_file(backups() / "machine_backup_17_12_2026.txt"));
    EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"XML Configuration"});
    EXPECT_EQ(host::ui::function_panel_destroys(), 1);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(XmlPanel, EnterInAFieldMovesTheFocusAndWritesNothing)
{
    count_post_writes();
    HWND field = nullptr, before = nullptr, after = nullptr;
    EXPECT_EQ(run_export({[&] {
                              drv::select_tab(panel().m_tab, 1);
                              XMLTabAdditionalSettingsDialog& page = additional_page();
                              field = page.m_restart_min.m_hWnd;
                              drv::type(page.m_restart_min, L"6000");
                              before = ::GetFocus();
                              drv::key(VK_RETURN);
                              after = ::GetFocus();
                          },
                          [&] {
                              EXPECT_TRUE(panel().IsWindowVisible()) << "the panel stays open";
                              press(panel().m_cancel_button);
                          }}),
              0);
    EXPECT_EQ(before, field);
    EXPECT_NE(after, field);
    EXPECT_EQ(xml_panel_post_writes, 0);
    EXPECT_EQ(read_file(post_path()), post_text);
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n",
                                                         L"---> Update default options\n", L"---> Cancel\n"}));
}

// The second Apply finds the post holding what the record holds: it writes nothing.
TEST_F(XmlPanel, ApplyTwiceThenCancelWritesOnceAndKeepsTheRecordsChange)
{
    count_post_writes();
    std::string after_apply;
    EXPECT_EQ(run_export({[&] {
                  drv::select_tab(panel().m_tab, 1);
                  drv::choose(additional_page().m_deviation_combo, L"False");
                  press(panel().m_apply_button);
                  after_apply = read_file(post_path());
                  press(panel().m_apply_button);
                  drv::choose(additional_page().m_probe_off_combo, L"Yes");
                  press(panel().m_cancel_button);
              }}),
              0);
    EXPECT_EQ(xml_panel_post_writes, 1);
    EXPECT_EQ(after_apply, post_head + written_section("", false) + post_tail);
    EXPECT_EQ(read_file(post_path()), after_apply) << "Cancel writes nothing";
    EXPECT_TRUE(settings().has_probe_off) << "the record keeps the change until the next read";
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n",
                                                         L"---> Update default options\n", L"---> Cancel\n"}));
}

// A failed write shows the writer's box, leaves the post as it was and keeps the panel open;
// OK once the fault is gone writes and closes.
TEST_F(XmlPanel, AFailedWriteKeepsThePanelOpen)
{
    const std::wstring not_written = L"The probing section could not be written to the post processor file";
    const struct {
        const char* name;
        std::function<void(XmlPanelTest&)> arrange, mend;
        std::wstring box;
    } cases[] = {
        {"the write fails",
         [](XmlPanelTest&) { probing::write_post_file = [](const std::wstring&, const std::string&) { return false; }; },
         [](XmlPanelTest& t) { probing::write_post_file = t.saved_writer; }, not_written},
        {"no backup",
         [](XmlPanelTest& t) { std::filesystem::create_directories(t.backups() / "machine_original.txt"); },
         [](XmlPanelTest& t) { std::filesystem::remove_all(t.backups() / "machine_original.txt"); }, not_written},
        {"the post removed", [](XmlPanelTest& t) { std::filesystem::remove(t.post_path()); },
         [](XmlPanelTest& t) { std::ofstream(t.post_path(), std::ios::binary) << t.post_text; }, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(post_path(), std::ios::binary) << post_text;
        std::filesystem::remove_all(shared_folder() / "backups");
        win32::clear_debug_output();
        win32::clear_message_boxes();
        const std::wstring box = c.box.empty() ? L"The post processor file " + post_path().wstring() +
                                                     L" cannot be read: it does not exist"
                                               : c.box;
        bool still_open = false;
        std::vector<std::wstring> traces_before_mend;
        EXPECT_EQ(run_export({[&] {
                                  drv::select_tab(panel().m_tab, 1);
                                  drv::choose(additional_page().m_deviation_combo, L"False");
                                  c.arrange(*this);
                                  press(panel().m_ok_button);
                              },
                              [&] {
                                  still_open = panel().IsWindowVisible();
                                  traces_before_mend = panel_traces();
                                  if (std::filesystem::exists(post_path())) {
                                      EXPECT_EQ(read_file(post_path()), post_text);
                                  }
                                  c.mend(*this);
                                  press(panel().m_ok_button);
                              }}),
                  0);
        EXPECT_TRUE(still_open);
        EXPECT_EQ(traces_before_mend, std::vector<std::wstring>{L"---> Update default options\n"});
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text, box);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
        EXPECT_TRUE(win32::message_boxes()[0].main_window_enabled);
        EXPECT_EQ(panel_traces().back(), L"---> Ok\n");
        EXPECT_EQ(read_file(post_path()), post_head + written_section("", false) + post_tail);
    }
}

TEST_F(XmlPanel, ATabChangeTracesAndHelpOpensTheTopicOfTheTab)
{
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    std::vector<std::wstring> traces;
    EXPECT_EQ(run_export({[&] {
                  press(panel().m_help_button);
                  drv::select_tab(panel().m_tab, 1);
                  EXPECT_TRUE(additional_page().IsWindowVisible());
                  EXPECT_FALSE(panel().m_pages[0]->IsWindowVisible());
              },
              [&] {
                  traces = panel_traces();
                  press(panel().m_help_button);
                  press(panel().m_cancel_button);
              }}),
              0);
    EXPECT_EQ(traces, std::vector<std::wstring>{L"---> Update default options\n"});
    const std::wstring documentation = install_folder().wstring() + L"/documentation/XML Configuration/";
    ASSERT_EQ(win32::shell_calls().size(), 2u);
    EXPECT_EQ(win32::shell_calls()[0].parameters, L"\"" + documentation + L"section_using_xml_editor_header.html\"");
    EXPECT_EQ(win32::shell_calls()[1].parameters,
              L"\"" + documentation + L"section_additional_settings_header.html\"");
}

TEST_F(XmlPanel, MillTurnModeHasAThirdTabWithItsOwnHelpTopic)
{
    use_mill_turn_machine(post_head + section_lines() + post_tail);
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    std::vector<std::wstring> tab_titles;
    EXPECT_EQ(run_export({[&] {
                  tab_titles = ui::facts::tab_texts(panel().m_tab.m_hWnd);
                  drv::select_tab(panel().m_tab, 2);
                  press(panel().m_help_button);
                  press(panel().m_cancel_button);
              }}),
              0);
    EXPECT_EQ(tab_titles, (std::vector<std::wstring>{L"Post", L"Additional Settings", L"Mill-Turn Settings"}));
    ASSERT_EQ(win32::shell_calls().size(), 1u);
    EXPECT_EQ(win32::shell_calls()[0].parameters,
              L"\"" + install_folder().wstring() + L"/documentation/Mill-Turn/section_setup_header.html\"");
}

TEST_F(XmlPanel, TheWheelStopsAtBothEndsOfThePage)
{
    std::vector<int> offsets;
    int expected_end = -1;
    EXPECT_EQ(run_export({[&] {
                  host::ui::set_function_panel_size(400, 500);
                  drv::select_tab(panel().m_tab, 1);
                  XMLTabAdditionalSettingsDialog& page = additional_page();
                  CScrollBar& bar = panel().m_vscroll;
                  ASSERT_TRUE(bar.IsWindowVisible());
                  const POINT over_page = [&] {
                      POINT p{2, 2};
                      ::ClientToScreen(page.m_hWnd, &p);
                      return p;
                  }();
                  ui::wheel(over_page, 120);
                  ui::pump();
                  offsets.push_back(page.vertical_scroll);
                  for (int i = 0; i < 20; ++i) {
                      ui::wheel(over_page, -120);
                      ui::pump();
                  }
                  offsets.push_back(page.vertical_scroll);
                  SCROLLINFO info{};
                  info.cbSize = sizeof(info);
                  info.fMask = SIF_ALL;
                  bar.GetScrollInfo(&info);
                  expected_end = info.nMax - static_cast<int>(info.nPage);
                  offsets.push_back(bar.GetScrollPos());
                  press(panel().m_cancel_button);
              }}),
              0);
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_EQ(offsets[0], 0) << "away from the user at the top";
    EXPECT_EQ(offsets[1], expected_end) << "towards the user at the end";
    EXPECT_EQ(offsets[2], offsets[1]);
}

TEST_F(XmlPanel, ARefusedFunctionPanelShowsNothing)
{
    host::ui::set_function_panel_fails(true);
    EXPECT_EQ(m_main_xml_configuration(), 0);
    EXPECT_TRUE(host::events::waits().empty());
    EXPECT_EQ(host::ui::function_panel_destroys(), 0);
    EXPECT_TRUE(panel_traces().empty());
}

}  // namespace
}  // namespace xml_panel_test

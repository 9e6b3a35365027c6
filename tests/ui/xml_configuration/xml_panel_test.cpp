// The XML configuration panel through its export: its pages, OK, Cancel and Apply writing the
// post, a failed write keeping it open, the tab change, help, and the wheel.
#include "xml_panel_fixture.h"

#include "app/folders.h"

#include <window_facts.h>

#include <win32_standin.h>

namespace xml_panel_test {
namespace {

using XmlPanel = XmlPanelTest;

TEST_F(XmlPanel, ScratchRun)
{
    std::vector<std::wstring> tab_titles;
    EXPECT_EQ(run_export({
                  [&] {
                      XMLPanelDialog& shown = panel();
                      tab_titles = ui::facts::tab_texts(shown.m_tab.m_hWnd);
                      drv::select_tab(shown.m_tab, 1);
                      XMLTabAdditionalSettingsDialog& page = additional_page();
                      drv::choose(page.m_probe_on_combo, L"Yes");
                      press(page.m_probe_on_add);
                      drv::type(page.m_manual_entry.edit, L"M19\r\nG4 F1");
                      press(page.m_manual_entry.ok_button);
                  },
                  [&] {
                      XMLTabAdditionalSettingsDialog& page = additional_page();
                      drv::type(page.m_format_decimals[2], L"3");
                      drv::leave(page.m_format_decimals[2]);
                      drv::choose(page.m_deviation_combo, L"False");
                      press(panel().m_ok_button);
                  },
              }),
              0);
    EXPECT_EQ(tab_titles, (std::vector<std::wstring>{L"Post", L"Additional Settings"}));
    std::cout << std::string(win32::debug_output().begin(), win32::debug_output().end()) << "\n-----\n" << read_file(post_path()) << std::endl;
}

}  // namespace
}  // namespace xml_panel_test

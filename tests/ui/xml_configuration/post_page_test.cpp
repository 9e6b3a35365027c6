// The "Post" page through the export: its starting values, the selection cascade into the
// settings record and the post, the custom extension rows and the modal, and the gate that keeps
// a control name that names no controller out of the post.
#include "post_page_fixture.h"

#include "probing/registry.h"

namespace post_page_test {

using xml_panel_test::PostPageTest;
using xml_panel_test::post_head;
using xml_panel_test::post_tail;
namespace drv = ui::driver;

class PostPage : public PostPageTest {
protected:
    void put_three_extensions()
    {
        put_definition(false, false, "probe_a", definition("probe_a", "Probe A", "extension"));
        put_definition(false, false, "probe_b", definition("probe_b", "Probe B", "extension"));
        put_definition(true, false, "shop_ext", definition("shop_ext", "Shop Extension", "extension"));
    }
};

TEST_F(PostPage, OpensOnTheStoredHeidenhainAndWritesTheUsersRenishawLatheChoice)
{
    put_three_extensions();
    use_post("<ControlName>Heidenhain</ControlName><ControlSubname>TNC640</ControlSubname>"
             "<ControlVersion>2018</ControlVersion><ControlLanguage>Deutsch</ControlLanguage>");
    std::vector<std::wstring> start;
    std::vector<int> start_fields;
    std::wstring post_name;
    std::vector<std::wstring> offered, rows_after_add, rows_after_remove;
    std::vector<bool> highlighted;
    const auto drawn_highlighted = [](const CWnd& window) {
        const auto& painted = ui::paint_list(window.m_hWnd);
        return std::any_of(painted.begin(), painted.end(), [](const ui::draw_call& call) {
            return call.op == "FillRect" && call.colour == GetSysColor(COLOR_HIGHLIGHT);
        });
    };
    EXPECT_EQ(run_export({[&] {
                  XMLTabDialog& page = post_page();
                  start = {selected_text(page.m_make_combo), selected_text(page.m_sub_control_combo),
                           selected_text(page.m_version_combo), selected_text(page.m_language_combo)};
                  start_fields = shown_fields();
                  post_name = text_of(page.m_current_post_value);
                  ui::snapshot(panel(), "xml_post_page_heidenhain");
                  drv::choose(page.m_make_combo, L"Renishaw");
                  drv::choose(page.m_control_combo, L"Mazak");
                  drv::choose(page.m_sub_control_combo, L"Lathe");
                  drv::choose(page.m_machine_type_combo, L"Integrex");
                  drv::choose(page.m_language_combo, L"Svenska");
                  press(page.m_add_extension_button);
                  offered = items_of(page.m_add_extension_modal.m_options_combo);
                  ui::snapshot(page.m_add_extension_modal, "add_custom_extension_modal");
                  drv::choose(page.m_add_extension_modal.m_options_combo, L"Probe A");
                  press(page.m_add_extension_modal.m_ok_button);
                  press(page.m_add_extension_button);
                  drv::choose(page.m_add_extension_modal.m_options_combo, L"Probe B");
                  press(page.m_add_extension_modal.m_ok_button);
                  rows_after_add = row_names();
                  ui::snapshot(panel(), "xml_post_page_renishaw_lathe");
                  // The picture painted what was pending: a list without the focus shows its
                  // choice plain.
                  for (CComboBox* combo : {&page.m_make_combo, &page.m_control_combo, &page.m_sub_control_combo,
                                           &page.m_machine_type_combo, &page.m_language_combo})
                      highlighted.push_back(combo->m_hWnd != GetFocus() && drawn_highlighted(*combo));
                  press(page.m_extension_rows.at(0)->remove_button);
                  rows_after_remove = row_names();
                  press(panel().m_ok_button);
              }}),
              0);
    EXPECT_EQ(start, (std::vector<std::wstring>{L"Heidenhain", L"TNC640", L"2018", L"Deutsch"}));
    EXPECT_EQ(start_fields, (std::vector<int>{1519, 1521, 1523, 1527, 1547, 1555, 1549, 1551, 1652}));
    EXPECT_EQ(post_name, L"MACHINE");
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Probe A", L"Probe B", L"Shop Extension"}));
    EXPECT_EQ(rows_after_add, (std::vector<std::wstring>{L"Probe A", L"Probe B"}));
    EXPECT_EQ(rows_after_remove, (std::vector<std::wstring>{L"Probe B"}));
    EXPECT_EQ(highlighted, std::vector<bool>(5, false));
    const PostSettings& post = settings().post;
    EXPECT_EQ(post.control_name, L"Mazak_Renishaw");
    EXPECT_EQ(post.control_sub_name, L"Lathe");
    EXPECT_EQ(post.machine_type, L"Integrex");
    EXPECT_EQ(post.control_language, L"sv");
    EXPECT_EQ(settings().custom_extensions, (std::vector<std::wstring>{L"probe_b"}));
    EXPECT_EQ(read_file(post_path()), post_head +
                                          "#<torvane_probing version=\"2.1\">\r\n"
                                          "#\t<settings>\r\n"
                                          "#\t\t<post>\r\n"
                                          "#\t\t\t<ControlName>Mazak_Renishaw</ControlName>\r\n"
                                          "#\t\t\t<ControlSubname>Lathe</ControlSubname>\r\n"
                                          "#\t\t\t<MachineType>Integrex</MachineType>\r\n"
                                          "#\t\t\t<ControlLanguage>Svenska</ControlLanguage>\r\n"
                                          // The make's switches shown, none chosen: none written.
                                          "#\t\t</post>\r\n"
                                          "#\t\t<OutputFormat>\r\n"
                                          "#\t\t\t<Integer>+1.0</Integer>\r\n"
                                          "#\t\t\t<Real>+0.4</Real>\r\n"
                                          "#\t\t\t<Coord>+0.4</Coord>\r\n"
                                          "#\t\t\t<Angle>+0.4</Angle>\r\n"
                                          "#\t\t\t<Vector>+0.8</Vector>\r\n"
                                          "#\t\t</OutputFormat>\r\n"
                                          "#\t\t<CustomExtensions>\r\n"
                                          "#\t\t\t<Extension>probe_b</Extension>\r\n"
                                          "#\t\t</CustomExtensions>\r\n"
                                          "#\t</settings>\r\n"
                                          "#</torvane_probing>\r\n" +
                                          post_tail);
}

}  // namespace post_page_test

// The XML configuration panel on a post whose probing section names `control` (sub control,
// version and language given), with user and delivered custom definitions in the fixture's
// shared and installation folders, and the "Post" page's controls read back as the user sees them.
#pragma once

#include "xml_panel_fixture.h"

#include "ui/xml_configuration/xml_tab_dialog.h"

#include <win32_standin.h>

namespace xml_panel_test {

class PostPageTest : public XmlPanelTest {
public:
    // The post's section with `post_inside` in its post element and `settings_extra` after it.
    static std::string post_section(const std::string& post_inside, const std::string& settings_extra = "")
    {
        return "#<torvane_probing version=\"2.1\">\r\n"
               "#<settings>\r\n"
               "#<post>" + post_inside + "</post>\r\n" + settings_extra +
               "#<OutputFormat><Integer>+1.0</Integer><Real>+0.4</Real><Coord>+0.4</Coord>"
               "<Angle>+0.4</Angle><Vector>+0.8</Vector></OutputFormat>\r\n"
               "#</settings>\r\n#</torvane_probing>\r\n";
    }
    void use_post(const std::string& post_inside, const std::string& settings_extra = "")
    {
        post_text = post_head + post_section(post_inside, settings_extra) + post_tail;
        use_machine_with_post(post_text);
    }

    // A definition file `text` in a user (or delivered) folder of controls (or extensions).
    void put_definition(bool delivered, bool control, const std::string& folder_name, const std::string& text)
    {
        const std::filesystem::path root =
            (delivered ? install_folder() / "content" : shared_folder()) / "custom_cycles" /
            (control ? "custom_controls" : "custom_extensions") / folder_name;
        std::filesystem::create_directories(root);
        std::ofstream(root / (control ? "control_config.json" : "extension_config.json"), std::ios::binary) << text;
    }
    static std::string definition(const std::string& id, const std::string& name, const char* type = "control")
    {
        return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "type": ")" + type + R"("})";
    }

    static XMLTabDialog& post_page() { return dynamic_cast<XMLTabDialog&>(*panel().m_pages.at(0)); }

    static std::vector<std::wstring> items_of(const CComboBox& combo)
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            std::wstring text;
            combo.GetLBText(i, text);
            items.push_back(text);
        }
        return items;
    }
    // The ids of the page's visible combos and the simulation edit, in creation order.
    static std::vector<int> shown_fields()
    {
        std::vector<int> ids;
        XMLTabDialog& page = post_page();
        for (CWnd* field : std::initializer_list<CWnd*>{
                 &page.m_make_combo, &page.m_control_combo, &page.m_sub_control_combo, &page.m_machine_type_combo,
                 &page.m_version_combo, &page.m_macro_version_combo, &page.m_language_combo, &page.m_tool_call_combo,
                 &page.m_tooltip_center_combo, &page.m_pre_position_combo, &page.m_plane_relative_combo,
                 &page.m_label_numbers_combo, &page.m_dprnt_combo, &page.m_simulation_edit})
            if (field->IsWindowVisible())
                ids.push_back(field->GetDlgCtrlID());
        return ids;
    }
    static std::vector<std::wstring> row_names()
    {
        std::vector<std::wstring> names;
        for (const auto& row : post_page().m_extension_rows)
            names.push_back(text_of(row->name_label));
        return names;
    }
    static std::vector<std::wstring> message_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : win32::message_boxes())
            texts.push_back(box.text);
        return texts;
    }
};

}  // namespace xml_panel_test

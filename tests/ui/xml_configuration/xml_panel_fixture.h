// A host whose machine group's post has a probing section with signed and flagged formats, a
// restart range and one variable range, the application object and an empty function panel,
// for the XML configuration panel and its pages driven through the export.
#pragma once

#include "app/app_fixture.h"
#include "app/dialog_metrics.h"
#include "commands/exports.h"
#include "app/resource_switch.h"
#include "app/translator.h"
#include "probing/post/section_replacement.h"
#include "ui/xml_configuration/xml_mill_turn_settings_dialog.h"
#include "ui/xml_configuration/xml_panel_dialog.h"
#include "ui/xml_configuration/xml_tab_additional_settings_dialog.h"
#include "ui/function_panel_driving.h"

#include <torvane/event.h>
#include <ui_driver.h>
#include <ui_snapshot.h>

#include <functional>
#include <string>
#include <vector>

namespace xml_panel_test {

namespace drv = ui::driver;

// The post's lines before, inside and after the section (CR LF each).
inline const std::string post_head = "%\r\nO1000 (XML)\r\n";
inline const std::string post_tail = "M30\r\n";
inline std::string section_lines(const std::string& extra = "")
{
    return "#<torvane_probing version=\"2.1\">\r\n"
           "#<settings>\r\n"
           "#<post><ControlName>Fanuc_31i</ControlName></post>\r\n"
           "#<OutputFormat><Integer>+1 0</Integer><Real>s1.3</Real><Coord>+1.4t</Coord>"
           "<Angle>+3.39</Angle><Vector>+1.8l</Vector></OutputFormat>\r\n"
           "#<RestartIdRange><min>5000</min><max>5999</max></RestartIdRange>\r\n"
           "#<VariableRange><min>100</min><max>199</max></VariableRange>\r\n" +
           extra + "#</settings>\r\n#</torvane_probing>\r\n";
}

class XmlPanelTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        reset_window_layers();
        reset_preferences();
        post_text = post_head + section_lines() + post_tail;
        use_machine_with_post(post_text);
        dialog_metrics().set_dpi(96);
        win32::clear_debug_output();
        win32::clear_message_boxes();
    }
    void TearDown() override
    {
        probing::write_post_file = saved_writer;
        destroy_application();
        reset_window_layers();
        dialog_metrics().set_dpi(96);
        AppFixture::TearDown();
    }

public:
    std::filesystem::path post_path() const { return folder / "machine.pst"; }
    std::filesystem::path backups() const { return shared_folder() / "backups" / "machine" / "2026"; }

    // A mill-turn machine group whose settings come from "Probing.config" holding `config_text`.
    std::filesystem::path use_mill_turn_machine(const std::string& config_text)
    {
        const auto machine_folder = folder / "machines";
        std::filesystem::create_directories(machine_folder);
        std::ofstream(machine_folder / "Probing.config", std::ios::binary) << config_text;
        host::clear_groups();
        host::machine_group_config group;
        group.name = L"MT";
        group.machine_type = host::machine_lathe;
        group.product_number = 4;
        group.machine_definition_path = (machine_folder / "lathe.mmd").wstring();
        group.post_file = L"MTMachine Group uses Extensions";
        host::set_active_group(host::add_machine_group(group));
        return machine_folder / "Probing.config";
    }

    // The export with the steps as the host's idle steps (after the gate has read the post).
    int run_export(const std::vector<std::function<void()>>& steps)
    {
        for (const auto& step : steps)
            drv::host.idle.then(step);
        return m_main_xml_configuration();
    }

    // The export on a mill-turn machine whose "Probing.config" holds the fixture's section with
    // `extra` lines, on the "Mill-Turn Settings" tab, with the steps after it.
    int run_mill_turn(const std::string& extra, std::vector<std::function<void()>> steps)
    {
        config_path = use_mill_turn_machine(post_head + section_lines(extra) + post_tail);
        steps.insert(steps.begin(), [] { drv::select_tab(panel().m_tab, L"Mill-Turn Settings"); });
        return run_export(steps);
    }
    // Adds or edits an entry through the modal: the button that opens it, then the two texts
    // typed and OK.
    static void enter_values(CWnd& opener, const std::wstring& name, const std::wstring& value)
    {
        press(opener);
        UpdateValuesModal& modal = mill_turn_page().m_values_modal;
        drv::type(modal.m_name_edit, name);
        drv::type(modal.m_value_edit, value);
        press(modal.m_ok_button);
    }
    // The texts of each row of a list: name and value.
    static std::vector<std::pair<std::wstring, std::wstring>> row_texts(
        const std::vector<std::unique_ptr<MillTurnRow>>& rows)
    {
        std::vector<std::pair<std::wstring, std::wstring>> texts;
        for (const auto& row : rows)
            texts.emplace_back(text_of(row->first_value), text_of(row->second_value));
        return texts;
    }

    static XMLPanelDialog& panel() { return function_panel_child<XMLPanelDialog>("no XML configuration panel"); }
    static XMLTabAdditionalSettingsDialog& additional_page()
    {
        return dynamic_cast<XMLTabAdditionalSettingsDialog&>(*panel().m_pages.at(1));
    }
    static XML_MillTurn_AdditionalSettingsDialog& mill_turn_page()
    {
        return dynamic_cast<XML_MillTurn_AdditionalSettingsDialog&>(*panel().m_pages.at(2));
    }
    static ProbingAppSettings& settings() { return probing_app()->settings; }

    // The trace lines the panel wrote ("---> ..."), in order.
    static std::vector<std::wstring> panel_traces() { return wait_trace_lines(); }
    static std::wstring text_of(HWND window)
    {
        wchar_t text[1024] = {};
        ::GetWindowTextW(window, text, 1024);
        return text;
    }
    static std::wstring text_of(const CWnd& window) { return text_of(window.m_hWnd); }
    static std::wstring selected_text(const CComboBox& combo)
    {
        std::wstring text;
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }
    static void press(CWnd& button)
    {
        drv::click(button);
        ui::pump();
    }
    std::string post_text;
    std::filesystem::path config_path;
    probing::post_file_writer saved_writer = probing::write_post_file;
};

}  // namespace xml_panel_test

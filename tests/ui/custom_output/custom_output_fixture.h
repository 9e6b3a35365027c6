// A host whose machine post holds a probing section with custom outputs, the application
// object and an empty function panel, for the windows of the custom output editor. The panel
// runs through the export, its steps as the host's idle steps.
#pragma once

#include "app/app_fixture.h"
#include "app/dialog_metrics.h"
#include "commands/exports.h"
#include "ui/custom_output/custom_log_modal.h"
#include "ui/custom_output/custom_log_panel.h"
#include "ui/custom_output/custom_log_tab.h"
#include "ui/custom_output/custom_logs_tab.h"
#include "ui/custom_output/new_custom_log_modal.h"
#include "ui/function_panel_driving.h"

#include <torvane/event.h>
#include <ui_driver.h>
#include <win32_standin.h>

#include <functional>
#include <string>
#include <vector>

namespace custom_output_fixture {

namespace drv = ui::driver;

// A post (CR LF lines, as the writer writes them) whose probing section names a Heidenhain TNC640, with `logs` inside <Custom_Log>.
inline std::string heidenhain_post(const std::string& logs)
{
    return "# Post\r\n"
           "#<torvane_probing version=\"2.1\">\r\n"
           "#  <settings>\r\n"
           "#    <post>\r\n"
           "#      <controlname>heidenhain</controlname>\r\n"
           "#      <controlsubname>TNC640</controlsubname>\r\n"
           "#      <controlversion>2018</controlversion>\r\n"
           "#    </post>\r\n"
           "#  </settings>\r\n" +
           (logs.empty() ? std::string() : "#  <Custom_Log>\r\n" + logs + "#  </Custom_Log>\r\n") +
           "#</torvane_probing>\r\n"
           "fprmt\r\n";
}

// Two outputs: one limited to a cycle id and the category "detection", one plain.
inline const std::string two_logs =
    "#    <Log id=\"Bore\" cycle_id=\"TCH_421\" category=\"WorkpieceDetection,WorkpieceInspection\" "
    "toolpathstrategy=\"Circular_ID,PCD_ID\"><Output><SubString>; BORE {result.diameter}</SubString></Output></Log>\r\n"
    "#    <Log id=\"Plain\" use_sequence_number=\"no\"><Output><SubString>; DONE</SubString></Output></Log>\r\n";

class CustomOutputTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        reset_window_layers();
        reset_preferences();
        use_machine_with_post(heidenhain_post(two_logs));
        dialog_metrics().set_dpi(96);
        win32::clear_debug_output();
    }
    void TearDown() override
    {
        destroy_application();
        reset_window_layers();
        dialog_metrics().set_dpi(96);
        AppFixture::TearDown();
    }

    std::filesystem::path post_file() const { return folder / "machine.pst"; }

    // The export with the steps as the host's idle steps; its answer.
    static int run_export(const std::vector<std::function<void()>>& steps)
    {
        // A refused action fails the test with the driver's reason.
        for (const auto& step : steps)
            drv::host.idle.then([step] {
                try {
                    step();
                } catch (const std::exception& error) {
                    ADD_FAILURE() << error.what();
                    throw;
                }
            });
        return m_main_custom_log();
    }

    static CustomLogPanel& panel() { return function_panel_child<CustomLogPanel>("no custom output panel"); }
    static CustomLogsTab& list_page() { return dynamic_cast<CustomLogsTab&>(*panel().pages.at(0)); }
    static CustomLogModal& modal() { return list_page().modal; }
    static CustomLogTab& settings_page() { return dynamic_cast<CustomLogTab&>(*modal().pages.at(0)); }
    static NewCustomLogModal& new_dialog() { return list_page().new_output; }

    // The trace lines the panel wrote ("---> ..."), in order.
    static std::vector<std::wstring> panel_traces() { return wait_trace_lines(); }
    static std::vector<std::wstring> row_ids()
    {
        std::vector<std::wstring> ids;
        for (const auto& row : list_page().rows)
            ids.push_back(std::wstring(row->values[0].GetWindowTextW()));
        return ids;
    }
    static std::vector<std::wstring> working_ids()
    {
        std::vector<std::wstring> ids;
        for (const auto& log : probing_app()->custom_logs)
            ids.push_back(log.id);
        return ids;
    }
    // "New" in the new-output dialog, then its OK: the modal on a default record.
    static void start_new_output()
    {
        drv::click(list_page().add_button);
        drv::click(new_dialog().ok_button);
        ui::pump();
    }
    // The focus on OK, then the click, as a user tabbing to it.
    static void press_ok()
    {
        panel().ok_button.SetFocus();
        drv::click(panel().ok_button);
    }
    // The section's lines from "<Custom_Log>" to "</Custom_Log>".
    std::string custom_log_lines() const
    {
        const std::string text = read_file(post_file());
        const auto from = text.find("#\t<Custom_Log>");
        const auto to = text.find("</Custom_Log>");
        if (from == std::string::npos || to == std::string::npos)
            return text;
        return text.substr(from, text.find('\n', to) + 1 - from);
    }
};

}  // namespace custom_output_fixture

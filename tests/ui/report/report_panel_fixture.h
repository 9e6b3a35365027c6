// The measurement report panel run through its export on the document of ReportFixture, with
// the user's steps as the host's idle steps.
#pragma once

#include "report/report_fixture.h"
#include "ui/function_panel_driving.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "commands/exports.h"
#include "report/result_file.h"
#include "report/result_sets.h"
#include "ui/report/load_measurement_results.h"
#include "ui/report/measurement_data_tab.h"
#include "ui/report/measurement_report_panel.h"

#include <afx_standin.h>
#include <torvane/event.h>
#include <ui_driver.h>

#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

namespace report_drv = ui::driver;

class ReportPanelTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        reset_window_layers();
        afx::reset_file_dialogs();
        dialog_metrics().set_dpi(96);
        win32::clear_debug_output();
    }
    void TearDown() override
    {
        probing::measurement_results::read_result_file_bytes = saved_input;
        reset_window_layers();
        afx::reset_file_dialogs();
        ReportFixture::TearDown();
    }

    // The panel in the function panel; throws when there is none.
    static MeasurementReportPanel& panel() { return function_panel_child<MeasurementReportPanel>("no measurement report panel"); }
    static MeasurementDataTab& data_page() { return dynamic_cast<MeasurementDataTab&>(*panel().pages.at(0)); }
    static LoadMeasurementResults& load_dialog() { return data_page().load_dialog; }

    // Runs the export with the steps as idle steps.
    static void run_export(const std::vector<std::function<void()>>& steps)
    {
        for (const auto& step : steps)
            report_drv::host.idle.then(step);
        EXPECT_EQ(m_main_measurement_report(), 0);
    }

    // A set read from a file of these lines, named and stored under its GUID and listed; its GUID text.
    std::wstring store_set(const std::string& name, const std::string& lines)
    {
        auto loaded = probing::measurement_results::read_result_file(write_file(name + ".txt", lines), L"txt");
        EXPECT_TRUE(loaded);
        if (!loaded)
            return {};
        loaded->set["header"]["name"] = name;
        probing::measurement_results::write_result_set(loaded->set);
        std::vector<std::wstring> keys;
        probing::measurement_results::load_result_set_keys(keys);
        keys.push_back(utility::guid_to_string(loaded->guid));
        probing::measurement_results::store_result_set_keys(keys);
        return keys.back();
    }

    // Each row's name, date and count texts.
    static std::vector<std::vector<std::wstring>> row_texts()
    {
        std::vector<std::vector<std::wstring>> rows;
        for (const auto& row : data_page().rows)
            rows.push_back({row->name_value.GetWindowTextW(), row->date_value.GetWindowTextW(),
                            row->count_value.GetWindowTextW()});
        return rows;
    }
    static std::vector<std::wstring> panel_traces() { return wait_trace_lines(); }
    probing::measurement_results::result_file_input saved_input = probing::measurement_results::read_result_file_bytes;

    static std::vector<std::wstring> box_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : win32::message_boxes())
            texts.push_back(box.caption + L": " + box.text);
        return texts;
    }
};

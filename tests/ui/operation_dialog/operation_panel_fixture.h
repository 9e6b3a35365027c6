// A stand-in mill document for the operation panel: a post with its probing section and a
// control definition naming three misc integers (the first with an info text, a translation key) and two misc
// reals; two lollipop probes with main holders; a holder library of those two holders as the
// machine group's tool library; a new cycle-probing operation with one picked point cycle,
// made current. The panel runs in the host's function panel, driven from the wait's idle steps.
#pragma once

#include "operations/operation_manager_fixture.h"
#include "doubles/picked_geometry.h"
#include "ui/operation_dialog/misc_value_tab_dialog.h"
#include "ui/operation_dialog/panel_dialog.h"
#include "ui/operation_dialog/tool_tab_dialog.h"
#include "ui/function_panel_driving.h"

#include "app/dialog_metrics.h"
#include "app/resource_switch.h"

#include <torvane/event.h>
#include <torvane/machine_groups.h>
#include <torvane/script.h>
#include <torvane/selection.h>
#include <ui_driver.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace drv = ui::driver;

class OperationPanelTest : public ManagerFixture {
public:
    // The misc values of the post's default mill control, in its XML form.
    static std::string post_with_misc_values()
    {
        return post_with_section("2.1", "double_control") +
               "[CTRL_TEXT_XML_BEGIN]\n"
               "<mp_xml_post_text>\n"
               " <control><control_label>ctrl_mill|default</control_label>\n"
               "  <misc_integers>"
               "<misc_1><text>Probe number</text><value>5</value><info>SelectMeasZ</info></misc_1>"
               "<misc_2><text>Retries</text><value>2</value></misc_2>"
               "<misc_3><text>Output mode</text><value>1</value></misc_3>"
               "</misc_integers>\n"
               "  <misc_reals>"
               "<misc_1><text>Safety height</text><value>1</value><metric_value>25</metric_value></misc_1>"
               "<misc_2><text>Feed factor</text><value>0.5</value></misc_2>"
               "</misc_reals>\n"
               " </control>\n"
               "</mp_xml_post_text>\n"
               "[CTRL_TEXT_XML_END]\n";
    }

protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        reset_window_layers();
        reset_preferences();
        probing::preferences::automatic_plane_selection = true;
        dialog_metrics().set_dpi(96);
        afx::set_main_window(host::ui::main_window());
        std::ofstream(folder / "machine.pst", std::ios::binary) << post_with_misc_values();
        ASSERT_TRUE(acquire_application(false));
        write_holder_library();
        host::set_text(Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(machine_id)->tool_library, library_path().wstring());
        add_probe(first_probe, 11, L"Probe A", 6, first_holder, L"Shank SK40", 38, 44.45);
        add_probe(second_probe, 12, L"Probe B", 4, second_holder, L"Extension 100", 100, 20);
        ASSERT_TRUE(manager().create_operation(0));
        operation = app().current_probing_operation();
        ASSERT_NE(operation, nullptr);
        operation->insert_cycle(probing::testing::double_control::make_cycle(L"double_point"));
        int plane_id = -1, wcs_id = -1;
        operation->set_geometry(probing::testing::picked_point(1, 2, 3), plane_id, wcs_id);
        win32::clear_debug_output();
        win32::clear_message_boxes();
        host::selection::reset();
    }
    void TearDown() override
    {
        operation.reset();
        reset_window_layers();
        reset_preferences();
        dialog_metrics().set_dpi(96);
        ManagerFixture::TearDown();
    }

    std::filesystem::path library_path() const { return folder / "holders.json"; }

    void write_holder_library() const
    {
        std::ofstream(library_path(), std::ios::binary)
            << "{\"holder_library\": 1, \"holders\": ["
               "{\"id\": \"" + utility_text(first_holder) + "\", \"name\": \"Shank SK40\", \"length\": 38, "
               "\"segments\": [[32, 44.45]]},"
               "{\"id\": \"" + utility_text(second_holder) + "\", \"name\": \"Extension 100\", \"length\": 100, "
               "\"segments\": [[20, 20]]}]}";
    }

    static std::string utility_text(const Hvn::Tool::TlID& id)
    {
        const std::wstring text = id.ToString();
        return std::string(text.begin(), text.end());
    }

    // A mill tool of `type` in an assembly of the machine group; a main holder when `holder`
    // is not empty.
    void add_probe(const Hvn::Tool::TlID& id, int number, const std::wstring& name, double diameter,
                   const Hvn::Tool::TlID& holder = {}, const std::wstring& holder_name = L"", double length = 0,
                   double holder_diameter = 0, int type = 18) const
    {
        auto assembly = std::make_shared<Hvn::Tool::TlAssembly>();
        assembly->SetID(id);
        assembly->SetName(name);
        assembly->SetMachineGroup(machine_id);
        auto mill = std::make_shared<Hvn::Tool::TlToolMill>();
        mill->SetID(id);
        mill->SetName(name);
        mill->SetToolNumber(number);
        mill->SetToolStation(number + 100);
        mill->diameter_offset = number + 20;
        mill->length_offset = number + 10;
        mill->overall_diameter = diameter;
        mill->corner_radius = diameter / 2;
        mill->tool_type = type;
        mill->op_params = {500, 2000};  // a feed and a plunge rate the post takes
        assembly->SetMillTool(mill);
        if (holder != Hvn::Tool::TlID::EmptyID) {
            auto main = std::make_shared<Hvn::Tool::TlHolder>();
            main->SetID(holder);
            main->SetName(holder_name);
            main->length = length;
            main->segments = {{holder_diameter, holder_diameter}};
            assembly->SetMainHolder(main);
        }
        ASSERT_TRUE(Hvn::Tool::GetTlMgr()->Add(assembly, false));
    }

    // The panel in the function panel; throws when there is none.
    static PanelDialog& panel() { return function_panel_child<PanelDialog>("no operation panel"); }
    static ToolTabDialog& tool_page() { return dynamic_cast<ToolTabDialog&>(*panel().pages.at(0)); }
    static MiscValueTabDialog& misc_page() { return dynamic_cast<MiscValueTabDialog&>(*panel().pages.at(2)); }

    // Runs the panel with the steps as the host's idle steps; the run's result.
    static bool run_panel(const std::vector<std::function<void()>>& steps, const std::wstring& title = L"Cycle Probing")
    {
        for (const auto& step : steps)
            drv::host.idle.then(step);
        resource_handle_switch resources;
        return run_operation_panel(title);
    }

    // The panel's trace lines ("---> ..."), in order.
    static std::vector<std::wstring> panel_traces() { return wait_trace_lines(); }

    // The wake codes waiting in the thread queue, in order; they are posted again, so the wait
    // still reads them.
    static std::vector<long> queued_wakes()
    {
        std::vector<long> codes;
        MSG message{};
        while (::PeekMessageW(&message, reinterpret_cast<HWND>(-1), wake_message, wake_message, PM_REMOVE))
            codes.push_back(static_cast<long>(message.wParam));
        for (const long code : codes)
            ::PostThreadMessageW(::GetCurrentThreadId(), wake_message, static_cast<WPARAM>(code), 0);
        return codes;
    }

    // Clicks OK (or Cancel) and returns the wake codes it posted.
    static std::vector<long> click_and_take_wakes(CWnd& button)
    {
        drv::click(button);
        return queued_wakes();
    }

    static RECT rect_in_parent(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        window.GetParent()->ScreenToClient(&rect);
        return rect;
    }

    static std::wstring row_text(const CListCtrl& list, int row, int column) { return list.GetItemText(row, column); }

    const Hvn::Tool::TlID first_probe{std::wstring(L"{00000011-0000-0000-0000-000000000001}")};
    const Hvn::Tool::TlID second_probe{std::wstring(L"{00000012-0000-0000-0000-000000000001}")};
    const Hvn::Tool::TlID first_holder{std::wstring(L"{0000000A-0000-0000-0000-000000000001}")};
    const Hvn::Tool::TlID second_holder{std::wstring(L"{0000000B-0000-0000-0000-000000000001}")};
    std::shared_ptr<probing::operation> operation;
};

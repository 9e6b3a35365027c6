/*
 * Binds the host's named entry points to the commands behind them. Apart from those that just
 * answer 0, the functions run under the export guard, so an exception becomes a trace line and a
 * fixed return value. Small helpers hold the shared bodies for editing, regenerating, creating and
 * tool windows, and the export's name is passed along for the trace.
 */
#include "commands/exports.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "commands/commands.h"
#include "commands/export_guard.h"
#include "commands/new_operation_commands.h"
#include "commands/ribbon.h"
#include "commands/settings_commands.h"
#include "commands/tool_window_commands.h"

#include <torvane/ribbon.h>

namespace {

int constant_answer() { return 0; }

// The 0 says nothing about the outcome: a cancelled dialog or an operation that did not load
// answers the same.
int edit_operation(const char* name)
{
    return guarded_export(name, 0, [] {
        edit_current_operation();
        return 0;
    });
}

// 3 stands for both kinds of failure, a regeneration that answers false and one that throws.
int regenerate_operation(const char* name)
{
    return guarded_export(name, 3, [] { return regenerate_current_operation() ? 0 : 3; });
}

int new_operation(const char* name, int kind)
{
    return guarded_export(name, 0, [kind] {
        run_main_command(kind);
        return 0;
    });
}

// The launcher runs inside the command frame without taking settings from an operation. Its own
// answer is dropped, so the host gets 0 even when the frame's gate refuses.
int tool_window(const char* name, bool (*launcher)())
{
    return guarded_export(name, 0, [launcher] {
        run_command(false, launcher);
        return 0;
    });
}

}  // namespace

// A host version from 2800 to 2899 is echoed and anything else is answered with 2800: 2850 gives
// 2850, 2900 gives 2800. An exception gives 0.
unsigned m_version(unsigned host_version)
{
    return static_cast<unsigned>(guarded_export("m_version", 0, [host_version] {
        return static_cast<int>(host_version >= 2800 && host_version < 2900 ? host_version : 2800);
    }));
}

int m_open()
{
    return guarded_export("m_open", 0, [] {
        // Has to stay a named local: it lives until the lambda returns and so spans the building
        // and inserting of the ribbon.
        resource_handle_switch resources;
        InsertThirdPartyRibbonTabs(ribbon_xml().c_str());
        return 0;
    });
}

int RibbonGroupProbingLauncher()
{
    return guarded_export("RibbonGroupProbingLauncher", 0, [] {
        resource_handle_switch resources;
        return 0;
    });
}

int RibbonGroupProbing() { return constant_answer(); }
int is_multi_threadable() { return constant_answer(); }
int is_no_tool() { return constant_answer(); }
int m_geom_calibration() { return constant_answer(); }
int m_geom_surface() { return constant_answer(); }
int m_geom_tool_setter() { return constant_answer(); }
int m_tool_probing() { return constant_answer(); }

// These five share one body, since the operation is taken from the host's current one and not from
// the export called. The name just tells them apart in the trace.
int m_param() { return edit_operation("m_param"); }
int m_param_calibration() { return edit_operation("m_param_calibration"); }
int m_param_surface() { return edit_operation("m_param_surface"); }
int m_param_tool_setter() { return edit_operation("m_param_tool_setter"); }
int m_geom() { return edit_operation("m_geom"); }

int m_regen() { return regenerate_operation("m_regen"); }
int m_regen_calibration() { return regenerate_operation("m_regen_calibration"); }
int m_regen_surface() { return regenerate_operation("m_regen_surface"); }
int m_regen_tool_setter() { return regenerate_operation("m_regen_tool_setter"); }

int m_open_probing_settings() { return tool_window("m_open_probing_settings", open_probing_settings); }

int m_open_about_section()
{
    // Acquires the application directly instead of through run_command, so no busy flag is set and
    // the operation list is not refreshed afterwards.
    return guarded_export("m_open_about_section", 0, [] {
        if (acquire_application(false))
            probing_app()->open_about();
        return 0;
    });
}

int m_main_surface() { return new_operation("m_main_surface", 1); }
int m_main_calibration() { return new_operation("m_main_calibration", 2); }
int m_main_tool_setter() { return new_operation("m_main_tool_setter", 3); }

int m_main_xml_configuration() { return tool_window("m_main_xml_configuration", open_xml_configuration); }
int m_main_custom_log() { return tool_window("m_main_custom_log", open_custom_output); }
int m_main_measurement_report() { return tool_window("m_main_measurement_report", open_measurement_report); }
int m_main_custom_cycle_builder() { return tool_window("m_main_custom_cycle_builder", open_custom_cycle_builder); }

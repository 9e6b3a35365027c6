#include "app/settings.h"

void PostSettings::reset()
{
    control_name.clear();
    control_sub_name.clear();
    machine_type.clear();
    control_version.clear();
    control_language.clear();
    macro_version.clear();
    tool_call_type = 0;
    use_plane_relative = false;
    use_label_numbers = false;
    dprint_on_probe_commands = false;
    pre_position = 0;
    tooltip_center.set_null();
    has_tool_call_type = false;
    has_use_plane_relative = false;
    has_use_label_numbers = false;
    has_dprint_on_probe_commands = false;
    has_tooltip_center = false;
    has_simulation = false;
    has_pre_position = false;
}

void OutputFormats::reset() { *this = OutputFormats(); }

ProbingAppSettings::ProbingAppSettings() { reset(); }

void ProbingAppSettings::reset()
{
    files.clear();
    post.reset();
    simulation_value = 0;
    formats.reset();
    restart_id_min = 1999000;
    restart_id_max = 1999999;
    has_probe_on = false;
    has_probe_off = false;
    has_restart_id_range = false;
    has_variable_range = false;
    use_deviation_data_format = true;
    probe_on.clear();
    probe_off.clear();
    custom_extensions.clear();
    version = 0;
    tool_calibrations.clear();
    axis_combinations.clear();
}

void ProbingAppSettings::assign(const ProbingAppSettings& other) { *this = other; }

#include "app/settings.h"

void PostSettings::reset() { *this = PostSettings(); }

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
    restart_id_range_refusal.clear();
    restart_id_range_text.clear();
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

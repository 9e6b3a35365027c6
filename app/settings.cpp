#include "app/settings.h"

void PostSettings::reset()
{
    control_name.clear();
    control_sub_name.clear();
    control_version.clear();
    tool_call_type = 0;
}

ProbingAppSettings::ProbingAppSettings() { reset(); }

void ProbingAppSettings::reset()
{
    files.clear();
    post.reset();
    restart_id_min = 1999000;
    restart_id_max = 1999999;
    custom_extensions.clear();
    version = 0;
}

void ProbingAppSettings::assign(const ProbingAppSettings& other) { *this = other; }

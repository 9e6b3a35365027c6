// A settings record naming a control (and its sub control), as the registry is given it.
#pragma once

#include "app/settings.h"

#include <string>

inline ProbingAppSettings settings_for(const std::wstring& control_name, const std::wstring& sub_name = L"")
{
    ProbingAppSettings settings;
    settings.post.control_name = control_name;
    settings.post.control_sub_name = sub_name;
    return settings;
}

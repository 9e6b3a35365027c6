// A controller initialised with settings in scope: its answer and the trace lines it wrote.
#pragma once

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"

#include <win32_standin.h>

#include <memory>
#include <string>

namespace probing_test {

template <class Controller>
struct initialised {
    std::shared_ptr<Controller> controller = std::make_shared<Controller>();
    bool result = false;
    std::wstring trace;
};

template <class Controller>
initialised<Controller> initialise_with(const ProbingAppSettings& settings)
{
    initialised<Controller> out;
    const probing::cnc_definition::settings_scope scope(settings);
    win32::clear_debug_output();
    out.result = out.controller->initialise();
    out.trace = win32::debug_output();
    return out;
}

}  // namespace probing_test

#include "ui/menus/cycle_kind_lists.h"

#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"

namespace probing {

const cycle_list& cycles_of_kind(cnc_definition::base& controller, int kind)
{
    switch (kind) {
    case 1: return controller.surface_cycles;
    case 2: return controller.calibration_cycles;
    case 3: return controller.tool_setter_cycles;
    default: return controller.cycles;
    }
}

const cycle_list& cycles_of_kind(probing_extension::base& extension, int kind)
{
    switch (kind) {
    case 1: return extension.surface_cycles();
    case 2: return extension.calibration_cycles();
    case 3: return extension.tool_setter_cycles();
    default: return extension.cycles();
    }
}

const wchar_t* not_supported_key(int kind)
{
    switch (kind) {
    case 1: return L"Surface probing not supported for this control";
    case 2: return L"Calibration cycles not supported for this control";
    case 3: return L"Tool setter cycles not supported for this control";
    default: return nullptr;
    }
}

}  // namespace probing

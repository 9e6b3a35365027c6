// The conditions of the probe-triggered branch.
#include "probing/cnc_definition/siemens.h"

namespace probing::cnc_definition {

std::wstring siemens::probe_triggered_condition(int probe_number)
{
    return L"$AC_MEA[" + std::to_wstring(probe_number) + L"] <> 0";
}

std::wstring siemens::probe_not_triggered_condition(int probe_number)
{
    return L"$AC_MEA[" + std::to_wstring(probe_number) + L"] == 0";
}

}  // namespace probing::cnc_definition

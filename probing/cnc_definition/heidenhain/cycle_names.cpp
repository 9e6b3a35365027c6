#include "probing/cnc_definition/heidenhain/cycle_names.h"

#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

void name_cycle(probe_cycle& cycle, int number, const std::wstring& title, bool iso_dialect,
                const std::wstring& full_title)
{
    const std::wstring digits = std::to_wstring(number);
    const std::wstring prefix = iso_dialect ? L"G" + digits + L" " : L"TCH PROBE " + digits + L" ";
    cycle.number = number;
    cycle.id = L"TCH_PROBE_" + digits;
    cycle.display_name_ = prefix + title;
    cycle.full_name_ = prefix + (iso_dialect || full_title.empty() ? title : full_title);
}

}  // namespace probing::heidenhain_detail

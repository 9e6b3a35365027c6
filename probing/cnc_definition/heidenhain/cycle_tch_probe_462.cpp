#include "probing/cnc_definition/heidenhain/cycle_tch_probe_462.h"

#include "probing/cnc_definition/heidenhain/cycle_names.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_462::Cycle_TCH_PROBE_462(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::name_cycle(*this, cycle_number, L"CALIBRATE TS RADIUS INSIDE", iso_dialect);
    category = CycleCategory::tool_calibration();
}

bool heidenhain::Cycle_TCH_PROBE_462::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_462::create_instance() const
{
    return make_cycle_tch_probe_462(parameter_count, iso_dialect);
}

}  // namespace probing::cnc_definition

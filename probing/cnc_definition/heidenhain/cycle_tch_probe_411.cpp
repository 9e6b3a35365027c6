#include "probing/cnc_definition/heidenhain/cycle_tch_probe_411.h"

#include "probing/cnc_definition/heidenhain/cycle_names.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_411::Cycle_TCH_PROBE_411(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::name_cycle(*this, cycle_number, L"DATUM OUTSIDE RECTANGLE", iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_411::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_411::create_instance() const
{
    return make_cycle_tch_probe_411(parameter_count, iso_dialect);
}

}  // namespace probing::cnc_definition

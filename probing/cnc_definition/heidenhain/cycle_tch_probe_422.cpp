#include "probing/cnc_definition/heidenhain/cycle_tch_probe_422.h"

#include "probing/cnc_definition/heidenhain/cycle_names.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_422::Cycle_TCH_PROBE_422(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::name_cycle(*this, cycle_number, L"MEAS. CIRCLE OUTSIDE", iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_422::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_422::create_instance() const
{
    return make_cycle_tch_probe_422(parameter_count, iso_dialect);
}

}  // namespace probing::cnc_definition

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_413.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_413::Cycle_TCH_PROBE_413(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM OUTSIDE CIRCLE", &CycleCategory::datum,
                                       {measure_type::circle_od, L"circle_od"}, 2005, L"generic_413_DATUM_OUTSIDE_CIRCLE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_413::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    circle = heidenhain_detail::build_circle_datum_cycle(*this, parameter_count);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_413::create_instance() const
{
    return make_cycle_tch_probe_413(parameter_count, iso_dialect);
}

void heidenhain::Cycle_TCH_PROBE_413::on_parameters_updated() { heidenhain_detail::circle_datum_update(*this, circle); }

void heidenhain::Cycle_TCH_PROBE_413::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::circle_datum_input(*this, circle, id);
}

void heidenhain::Cycle_TCH_PROBE_413::on_geometry_updated(bool) { heidenhain_detail::circle_datum_pick(*this, circle); }

void heidenhain::Cycle_TCH_PROBE_413::on_meas_top_geometry_updated(bool picked)
{
    heidenhain_detail::follow_top_point(*this, circle.top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_413::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::circle_datum_touches(*this, circle, path, true);
}

bool heidenhain::Cycle_TCH_PROBE_413::on_prepare_output()
{
    heidenhain_detail::shift_circle_datum(*this, circle);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_413::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_412.h"

#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_412::Cycle_TCH_PROBE_412(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM INSIDE CIRCLE", &CycleCategory::datum,
                                       {measure_type::circle_id, L"circle_id"}, 2003, L"generic_412_DATUM_INSIDE_CIRCLE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_412::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    circle = heidenhain_detail::build_circle_datum_cycle(*this, parameter_count);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_412::create_instance() const
{
    return make_cycle_tch_probe_412(parameter_count, iso_dialect);
}

void heidenhain::Cycle_TCH_PROBE_412::on_parameters_updated() { heidenhain_detail::circle_datum_update(*this, circle); }

void heidenhain::Cycle_TCH_PROBE_412::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::circle_datum_input(*this, circle, id);
}

void heidenhain::Cycle_TCH_PROBE_412::on_geometry_updated(bool) { heidenhain_detail::circle_datum_pick(*this, circle); }

void heidenhain::Cycle_TCH_PROBE_412::on_meas_top_geometry_updated(bool picked)
{
    heidenhain_detail::follow_top_point(*this, circle.top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_412::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::circle_datum_touches(*this, circle, path, false);
}

bool heidenhain::Cycle_TCH_PROBE_412::on_prepare_output()
{
    heidenhain_detail::shift_circle_datum(*this, circle);
    const auto& m = circle.circle;
    heidenhain_detail::fit_safety_distance(m.setup_clearance,
                                           heidenhain_detail::touch_safety_distance(*this, m.setup_clearance),
                                           m.diameter->value.to_double() * 0.5);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_412::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_421.h"

#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_421::Cycle_TCH_PROBE_421(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEASURE HOLE", &CycleCategory::inspection,
                                       {measure_type::circle_id, L"circle_id"}, 2007, L"generic_421_MEASURE_HOLE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_421::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    circle = heidenhain_detail::build_circle_cycle(*this, parameter_count, &make_parameter_q275, &make_parameter_q276,
                                                   275, 276);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_421::create_instance() const
{
    return make_cycle_tch_probe_421(parameter_count, iso_dialect);
}

void heidenhain::Cycle_TCH_PROBE_421::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, circle.tool);
}

void heidenhain::Cycle_TCH_PROBE_421::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, circle.tool);
}

void heidenhain::Cycle_TCH_PROBE_421::on_parameters_updated()
{
    heidenhain_detail::parameters_to_circle(*this, circle);
}

void heidenhain::Cycle_TCH_PROBE_421::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::circle_input(*this, circle, id);
}

void heidenhain::Cycle_TCH_PROBE_421::on_geometry_updated(bool)
{
    heidenhain_detail::circle_to_parameters(*this, circle);
}

bool heidenhain::Cycle_TCH_PROBE_421::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::circle_touches(*this, circle, path, false);
}

bool heidenhain::Cycle_TCH_PROBE_421::on_prepare_output()
{
    set_tool_parameter_from_selection(validation, circle.tool, probing::tool_call_style());
    heidenhain_detail::shift_circle_center(*this, circle);
    heidenhain_detail::fit_safety_distance(circle.setup_clearance,
                                           heidenhain_detail::touch_safety_distance(*this, circle.setup_clearance),
                                           circle.diameter->value.to_double() * 0.5);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_421::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer, heidenhain_detail::circle_result_expressions());
}

}  // namespace probing::cnc_definition

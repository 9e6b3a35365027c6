#include "probing/cnc_definition/heidenhain/cycle_tch_probe_424.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_424::Cycle_TCH_PROBE_424(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEAS. RECTAN. OUTSIDE", &CycleCategory::inspection,
                                       {measure_type::rectangle_od, L"rectangle_od"}, 2014,
                                       L"generic_424_MEASURE_RECTANGLE_OUTSIDE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_424::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    rectangle = heidenhain_detail::build_rectangle_cycle(*this, parameter_count);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_424::create_instance() const
{
    return make_cycle_tch_probe_424(parameter_count, iso_dialect);
}

void heidenhain::Cycle_TCH_PROBE_424::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, rectangle.tool);
}

void heidenhain::Cycle_TCH_PROBE_424::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, rectangle.tool);
}

void heidenhain::Cycle_TCH_PROBE_424::on_parameters_updated() { heidenhain_detail::rectangle_follow(*this, rectangle); }

void heidenhain::Cycle_TCH_PROBE_424::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::rectangle_input(*this, rectangle, id);
}

void heidenhain::Cycle_TCH_PROBE_424::on_geometry_updated(bool) { heidenhain_detail::rectangle_pick(*this, rectangle); }

bool heidenhain::Cycle_TCH_PROBE_424::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::rectangle_touches(*this, rectangle, path, true);
}

bool heidenhain::Cycle_TCH_PROBE_424::on_prepare_output()
{
    heidenhain_detail::prepare_rectangle_output(*this, rectangle);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_424::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer, heidenhain_detail::rectangle_result_expressions());
}

}  // namespace probing::cnc_definition

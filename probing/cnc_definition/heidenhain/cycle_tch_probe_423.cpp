#include "probing/cnc_definition/heidenhain/cycle_tch_probe_423.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_423::Cycle_TCH_PROBE_423(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEAS. RECTAN. INSIDE", &CycleCategory::inspection,
                                       {measure_type::rectangle_id, L"rectangle_id"}, 2013,
                                       L"generic_423_MEASURE_RECTANGLE_INSIDE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_423::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    rectangle = heidenhain_detail::build_rectangle_cycle(*this, parameter_count);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_423::create_instance() const
{
    return make_cycle_tch_probe_423(parameter_count, iso_dialect);
}

void heidenhain::Cycle_TCH_PROBE_423::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, rectangle.tool);
}

void heidenhain::Cycle_TCH_PROBE_423::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, rectangle.tool);
}

void heidenhain::Cycle_TCH_PROBE_423::on_parameters_updated() { heidenhain_detail::rectangle_follow(*this, rectangle); }

void heidenhain::Cycle_TCH_PROBE_423::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::rectangle_input(*this, rectangle, id);
}

void heidenhain::Cycle_TCH_PROBE_423::on_geometry_updated(bool) { heidenhain_detail::rectangle_pick(*this, rectangle); }

bool heidenhain::Cycle_TCH_PROBE_423::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::rectangle_touches(*this, rectangle, path, false);
}

bool heidenhain::Cycle_TCH_PROBE_423::on_prepare_output()
{
    heidenhain_detail::prepare_rectangle_output(*this, rectangle);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_423::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer, heidenhain_detail::rectangle_result_expressions());
}

}  // namespace probing::cnc_definition

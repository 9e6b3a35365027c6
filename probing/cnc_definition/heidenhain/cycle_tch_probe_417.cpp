#include "probing/cnc_definition/heidenhain/cycle_tch_probe_417.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_417::Cycle_TCH_PROBE_417(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM IN TS AXIS", &CycleCategory::datum,
                                       {measure_type::point_tool_axis, L"point_tool_axis"}, 2023,
                                       L"generic_417_PRESET_IN_TS_AXIS"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_417::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x_text"},
                                        {264, &make_parameter_q264, L"generic_point_y_text"},
                                        {294, &make_parameter_q294, L"generic_measuring_height_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {305, &make_parameter_q305, L"generic_no_in_table_text"},
                                        {333, &make_parameter_q333, L"generic_datum_setpoint_text"},
                                        {303, &make_parameter_q303, L"generic_meas_value_transfer_text"}});
    point = heidenhain_detail::bind_point_members(*this, 294);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_417::create_instance() const
{
    return make_cycle_tch_probe_417(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_417::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_417>(*this); }

void heidenhain::Cycle_TCH_PROBE_417::on_parameters_updated() { heidenhain_detail::point_follow_update(*this, point); }

void heidenhain::Cycle_TCH_PROBE_417::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::point_follow_input(*this, point, id);
}

void heidenhain::Cycle_TCH_PROBE_417::on_geometry_updated(bool) { heidenhain_detail::point_pick(*this, point); }

bool heidenhain::Cycle_TCH_PROBE_417::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::touch_along_probe_axis(*this, point, path);
}

bool heidenhain::Cycle_TCH_PROBE_417::on_prepare_output()
{
    heidenhain_detail::shift_point(*this, point);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_417::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

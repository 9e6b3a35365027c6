#include "probing/cnc_definition/heidenhain/cycle_tch_probe_410.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_410::Cycle_TCH_PROBE_410(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM INSIDE RECTANGLE", &CycleCategory::datum,
                                       {measure_type::rectangle_id, L"rectangle_id"}, 2013,
                                       L"generic_410_DATUM_INSIDE_RECTANGLE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_410::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    heidenhain_detail::append_cut_list(
        *this, parameter_count,
        heidenhain_detail::joined({{321, &make_parameter_q321, L"generic_center_x_text"},
                                   {322, &make_parameter_q322, L"generic_center_y_text"},
                                   {323, &make_parameter_q323, L"generic_width_text"},
                                   {324, &make_parameter_q324, L"generic_height_text"},
                                   {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                   {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                   {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                   {301, &make_parameter_q301, L"generic_do_retract_text"}},
                                  heidenhain_detail::datum_output_entries()));
    rectangle = heidenhain_detail::bind_rectangle_members(*this);
    uses_top_geometry = static_cast<bool>(rectangle.datum.top.probe_in_tool_axis);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_410::create_instance() const
{
    return make_cycle_tch_probe_410(parameter_count, iso_dialect);
}

void heidenhain::Cycle_TCH_PROBE_410::on_parameters_updated()
{
    heidenhain_detail::rectangle_follow_update(*this, rectangle);
}

void heidenhain::Cycle_TCH_PROBE_410::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::rectangle_follow_input(*this, rectangle, id);
}

void heidenhain::Cycle_TCH_PROBE_410::on_geometry_updated(bool)
{
    heidenhain_detail::rectangle_pick(*this, rectangle);
}

void heidenhain::Cycle_TCH_PROBE_410::on_meas_top_geometry_updated(bool picked)
{
    heidenhain_detail::follow_top_point(*this, rectangle.datum.top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_410::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::rectangle_touches(*this, rectangle, path, false);
}

bool heidenhain::Cycle_TCH_PROBE_410::on_prepare_output()
{
    heidenhain_detail::shift_datum(*this, rectangle.datum);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_410::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

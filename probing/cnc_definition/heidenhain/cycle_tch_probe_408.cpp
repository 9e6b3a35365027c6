/*
 * Ties the Q parameters of a slot to a picked shape and an optional top point, with most of the
 * work done by shared ridge helpers. build_parameters fills the list and binds the ridge members,
 * and the hooks pass that one struct on. Parameter changes go to the geometry, picks come back to
 * the parameters, and the toolpath and the output shift read the same members, so binding has to
 * come first.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_408.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_408::Cycle_TCH_PROBE_408(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"SLOT CENTER REF PT", &CycleCategory::datum,
                                       {measure_type::ridge_id, L"ridge_id"}, 1985, L"generic_408_SLOT_CENTER_REF"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_408::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    // The eleven rows of this cycle come first and the shared top-point rows follow them.
    heidenhain_detail::append_cut_list(
        *this, parameter_count,
        heidenhain_detail::joined({{321, &make_parameter_q321, L"generic_point_x_text"},
                                   {322, &make_parameter_q322, L"generic_point_y_text"},
                                   {311, &make_parameter_q311_slot_width, L"generic_width_text"},
                                   {272, &make_parameter_q272, L"generic_measuring_axis_xy_text"},
                                   {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                   {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                   {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                   {301, &make_parameter_q301, L"generic_do_retract_text"},
                                   {305, &make_parameter_q305, L"generic_no_in_table_text"},
                                   {405, &make_parameter_q405, L"generic_datum_setpoint_text"},
                                   {303, &make_parameter_q303, L"generic_meas_value_transfer_text"}},
                                  heidenhain_detail::top_point_entries()));
    ridge = heidenhain_detail::bind_ridge_members(*this);
    // True when a top-point parameter was bound. It must come after bind_ridge_members, since the
    // pointer tested here is filled by that call.
    uses_top_geometry = static_cast<bool>(ridge.datum.top.probe_in_tool_axis);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_408::create_instance() const
{
    return make_cycle_tch_probe_408(parameter_count, iso_dialect);
}

void heidenhain::Cycle_TCH_PROBE_408::on_parameters_updated()
{
    heidenhain_detail::ridge_follow_update(*this, ridge);
}

void heidenhain::Cycle_TCH_PROBE_408::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::ridge_follow_input(*this, ridge, id);
}

void heidenhain::Cycle_TCH_PROBE_408::on_geometry_updated(bool new_pick)
{
    // new_pick is passed on so that the helper can tell a fresh pick from a change to the shape
    // already held.
    heidenhain_detail::ridge_pick(*this, ridge, new_pick);
}

void heidenhain::Cycle_TCH_PROBE_408::on_meas_top_geometry_updated(bool picked)
{
    // The top point is picked separately from the slot, so just the top members are handed over.
    heidenhain_detail::follow_top_point(*this, ridge.datum.top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_408::on_generate_toolpath(toolpath& path)
{
    // Q301 = 0 becomes true and any other value false.
    return heidenhain_detail::ridge_touches(*this, ridge, path, ridge.rise_between->value.to_int() == 0, false);
}

bool heidenhain::Cycle_TCH_PROBE_408::on_prepare_output()
{
    heidenhain_detail::shift_datum(*this, ridge.datum);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_408::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

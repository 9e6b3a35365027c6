/*
 * Calibrates the length of a touch probe by touching one point along one axis, and writes the
 * cycle block without a list of results. build_parameters creates the parameters and binds them in
 * point, which the edit, pick, path and output methods then share. The length preset Q434 isn't
 * kept as a member but looked up when needed; it takes the height of a new pick and is shifted
 * with the point on output.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_461.h"

#include "probing/cnc_definition/heidenhain/calibration_bodies.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_461::Cycle_TCH_PROBE_461(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"CALIBRATE TS LENGTH", &CycleCategory::tool_calibration,
                                       {measure_type::point_one_axis, L"point_one_axis"}, 1993,
                                       L"generic_461_CALIBRATE_TS_LENGTH"},
                                      iso_dialect);
    help_image = L"generic_calibration_length_display_image";
}

bool heidenhain::Cycle_TCH_PROBE_461::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    heidenhain_detail::prepare_calibration(*this);
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x1_text", L""},
                                        {264, &make_parameter_q264, L"generic_point_y1_text", L""},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text", L""},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text", L""},
                                        {272, &make_parameter_q272_xyz, L"generic_measuring_axis_text", L""},
                                        {267, &make_parameter_q267, L"generic_measuring_direction_text", L""},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text", L""},
                                        {434, &make_parameter_q434, L"generic_preset_for_length_text", L""}});
    // Q434 is the only parameter of the list above that is in neither group. The second group is a
    // subset of the first, so a parameter added to the list has to be considered for both.
    heidenhain_detail::mark_auxiliary(*this, {263, 264, 261, 320, 272, 267, 260}, {320, 272, 267});
    // Q261 is named here because it is the parameter that serves as the point's height, which
    // on_geometry_updated later copies into the length preset.
    point = heidenhain_detail::bind_point_members(*this, 261);
    // The handle can be empty, so it is tested before use. In Q272 the value 3 stands for the
    // touch probe axis, along which a length is measured.
    if (point.measuring_axis)
        point.measuring_axis->set_value(3);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_461::create_instance() const
{
    return make_cycle_tch_probe_461(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_461::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_461>(*this); }

// The empty body replaces the base class behaviour, so selecting a tool changes nothing in this
// cycle; on_validation_changed is silenced in the same way.
void heidenhain::Cycle_TCH_PROBE_461::on_tool_list_tool_selected(int) {}

void heidenhain::Cycle_TCH_PROBE_461::on_validation_changed(int, int) {}

void heidenhain::Cycle_TCH_PROBE_461::on_parameters_updated() { heidenhain_detail::point_follow_update(*this, point); }

void heidenhain::Cycle_TCH_PROBE_461::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::point_follow_input(*this, point, id);
}

void heidenhain::Cycle_TCH_PROBE_461::on_geometry_updated(bool new_pick)
{
    // Has to come first, because the preset below is copied from the height this call takes from
    // the geometry.
    heidenhain_detail::point_pick(*this, point);
    // Only a new pick sets the preset. Later changes to the geometry leave Q434 alone, so a value
    // typed in by the user survives them.
    if (!new_pick)
        return;
    // The lookup gives an empty handle if the list has no Q434, and the step is then skipped. A
    // point picked at height 25.4 makes the preset 25.4.
    if (const cycle::parameter_ptr length_preset = heidenhain_detail::bind(*this, 434))
        length_preset->set_value(point.height->value);
}

bool heidenhain::Cycle_TCH_PROBE_461::on_generate_toolpath(toolpath& path)
{
    return heidenhain_detail::touch_in_one_axis(*this, point, path);
}

bool heidenhain::Cycle_TCH_PROBE_461::on_prepare_output()
{
    // Moves only what is bound in point; Q434 isn't among those members and needs its own shift
    // below, or preset and touched surface would no longer agree.
    heidenhain_detail::shift_point(*this, point);
    // The preset for the length is the height of the picked surface: it moves with the point.
    if (const cycle::parameter_ptr length_preset = heidenhain_detail::bind(*this, 434))
        heidenhain_detail::add_output_shift(*this, {{length_preset, 2}});
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_461::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

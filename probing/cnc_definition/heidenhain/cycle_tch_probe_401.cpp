#include "probing/cnc_definition/heidenhain/cycle_tch_probe_401.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/geometry/circle_pair.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_401::Cycle_TCH_PROBE_401(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"ROT OF 2 HOLES", &CycleCategory::alignment,
                                       {measure_type::circle_pair_id, L"circle_pair_id"}, 2019,
                                       L"generic_401_ROT_OF_2_HOLES"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_401::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{268, &make_parameter_q268, L"generic_center_x1_text"},
                                        {269, &make_parameter_q269, L"generic_center_y1_text"},
                                        {270, &make_parameter_q270, L"generic_center_x2_text"},
                                        {271, &make_parameter_q271, L"generic_center_y2_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {307, &make_parameter_q307, L"generic_preset_basic_rotation_text"},
                                        {305, &make_parameter_q305, L"generic_no_in_table_text"},
                                        {402, &make_parameter_q402, L"generic_alignment_text"},
                                        {337, &make_parameter_q337, L"generic_set_to_zero_text"}});
    using heidenhain_detail::bind;
    q268 = bind(*this, 268);
    q269 = bind(*this, 269);
    q270 = bind(*this, 270);
    q271 = bind(*this, 271);
    q261 = bind(*this, 261);
    q260 = bind(*this, 260);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_401::create_instance() const
{
    return make_cycle_tch_probe_401(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_401::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_401>(*this); }

void heidenhain::Cycle_TCH_PROBE_401::on_parameters_updated()
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    pair->circle_1.center.set_x(q268->value);
    pair->circle_1.center.set_y(q269->value);
    pair->circle_2.center.set_x(q270->value);
    pair->circle_2.center.set_y(q271->value);
    pair->circle_1.center.set_z(q261->value);
    pair->circle_2.center.set_z(q261->value);
}

void heidenhain::Cycle_TCH_PROBE_401::on_parameter_input(int id, const std::wstring&)
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    switch (id) {
    case 261:
        pair->circle_1.center.set_z(q261->value);
        pair->circle_2.center.set_z(q261->value);
        break;
    case 268: pair->circle_1.center.set_x(q268->value); break;
    case 269: pair->circle_1.center.set_y(q269->value); break;
    case 270: pair->circle_2.center.set_x(q270->value); break;
    case 271: pair->circle_2.center.set_y(q271->value); break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_401::on_geometry_updated(bool)
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    q268->set_value(pair->circle_1.center_x());
    q269->set_value(pair->circle_1.center_y());
    q270->set_value(pair->circle_2.center_x());
    q271->set_value(pair->circle_2.center_y());
    const double z1 = pair->circle_1.center_z();
    const double z2 = pair->circle_2.center_z();
    const double z = z1 < z2 ? z1 : z2;
    heidenhain_detail::move_heights(q261, q260, z);
    pair->circle_1.center.set_z(z);
    pair->circle_2.center.set_z(z);
}

bool heidenhain::Cycle_TCH_PROBE_401::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above(q261, q260))
        return false;
    double diameter_1 = 4 * operation_tool.effective_radius();
    double diameter_2 = diameter_1;
    if (const auto pair = geometry::as_circle_pair(geometry_)) {
        diameter_1 = pair->circle_1.diameter();
        diameter_2 = pair->circle_2.diameter();
    }
    const std::vector<double> angles = {0, 180, 90, 270};
    const double height = q261->value.to_double();
    const double clearance = q260->value.to_double();
    return path.measure_circle({q268->value.to_double(), q269->value.to_double(), height}, diameter_1, angles,
                               diameter_1 * 0.499, clearance, true, false, true, false) &&
           path.measure_circle({q270->value.to_double(), q271->value.to_double(), height}, diameter_2, angles,
                               diameter_2 * 0.499, clearance, true, false, true, false);
}

bool heidenhain::Cycle_TCH_PROBE_401::on_prepare_output()
{
    heidenhain_detail::add_output_shift(*this, {{q268, 0}, {q270, 0}, {q269, 1}, {q271, 1}, {q261, 2}, {q260, 2}});
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_401::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_402.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle_pair.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_402::Cycle_TCH_PROBE_402(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"ROT OF 2 STUDS", &CycleCategory::alignment,
                                       {measure_type::circle_pair_od, L"circle_pair_od"}, 2020,
                                       L"generic_402_ROT_OF_2_STUDS"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_402::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{268, &make_parameter_q268, L"generic_center_x1_text"},
                                        {269, &make_parameter_q269, L"generic_center_y1_text"},
                                        {313, &make_parameter_q313, L"generic_diameter_text"},
                                        {261, &make_parameter_q261_height_1, L"generic_measuring_height_text"},
                                        {270, &make_parameter_q270, L"generic_center_x2_text"},
                                        {271, &make_parameter_q271, L"generic_center_y2_text"},
                                        {314, &make_parameter_q314, L"generic_diameter_text"},
                                        {315, &make_parameter_q315, L"generic_measuring_height_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {301, &make_parameter_q301, L"generic_do_retract_text"},
                                        {307, &make_parameter_q307, L"generic_preset_basic_rotation_text"},
                                        {305, &make_parameter_q305, L"generic_no_in_table_text"},
                                        {402, &make_parameter_q402, L"generic_alignment_text"},
                                        {337, &make_parameter_q337, L"generic_set_to_zero_text"}});
    using heidenhain_detail::bind;
    q268 = bind(*this, 268);
    q269 = bind(*this, 269);
    q313 = bind(*this, 313);
    q261 = bind(*this, 261);
    q270 = bind(*this, 270);
    q271 = bind(*this, 271);
    q314 = bind(*this, 314);
    q315 = bind(*this, 315);
    q320 = bind(*this, 320);
    q260 = bind(*this, 260);
    q301 = bind(*this, 301);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_402::create_instance() const
{
    return make_cycle_tch_probe_402(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_402::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_402>(*this); }

void heidenhain::Cycle_TCH_PROBE_402::on_parameters_updated()
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    pair->circle_1.center.set_x(q268->value);
    pair->circle_1.center.set_y(q269->value);
    pair->circle_1.center.set_z(q261->value);
    pair->circle_1.set_diameter(q313->value);
    pair->circle_2.center.set_x(q270->value);
    pair->circle_2.center.set_y(q271->value);
    pair->circle_2.center.set_z(q315->value);
    pair->circle_2.set_diameter(q314->value);
}

void heidenhain::Cycle_TCH_PROBE_402::on_parameter_input(int id, const std::wstring&)
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    switch (id) {
    case 261: pair->circle_1.center.set_z(q261->value); break;
    case 268: pair->circle_1.center.set_x(q268->value); break;
    case 269: pair->circle_1.center.set_y(q269->value); break;
    case 270: pair->circle_2.center.set_x(q270->value); break;
    case 271: pair->circle_2.center.set_y(q271->value); break;
    case 313: pair->circle_1.set_diameter(q313->value); break;
    case 314: pair->circle_2.set_diameter(q314->value); break;
    case 315: pair->circle_2.center.set_z(q315->value); break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_402::on_geometry_updated(bool)
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    q268->set_value(pair->circle_1.center_x());
    q269->set_value(pair->circle_1.center_y());
    q313->set_value(pair->circle_1.diameter());
    q270->set_value(pair->circle_2.center_x());
    q271->set_value(pair->circle_2.center_y());
    q314->set_value(pair->circle_2.diameter());
    const utility::variant offset_1 = q260->value - q261->value;
    const utility::variant offset_2 = q260->value - q315->value;
    q261->set_value(pair->circle_1.center_z());
    q315->set_value(pair->circle_2.center_z());
    const utility::variant above_1 = q261->value + offset_1;
    const utility::variant above_2 = q315->value + offset_2;
    q260->set_value(above_1 > above_2 ? above_1 : above_2);
}

bool heidenhain::Cycle_TCH_PROBE_402::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above(q261, q260) || !heidenhain_detail::clearance_above(q315, q260))
        return false;
    const std::vector<double> angles = {0, 90, 180, 270};
    const double safety = heidenhain_detail::safety_distance(*this, q320);
    const double clearance = q260->value.to_double();
    const bool keep_down = q301->value.to_int() == 0;
    cycle::note_size_not_above_zero(q313);
    cycle::note_size_not_above_zero(q314);
    return path.measure_circle({q268->value.to_double(), q269->value.to_double(), q261->value.to_double()},
                               q313->value.to_double(), angles, safety, clearance, keep_down, true, false, true) &&
           path.measure_circle({q270->value.to_double(), q271->value.to_double(), q315->value.to_double()},
                               q314->value.to_double(), angles, safety, clearance, keep_down, true, false, true);
}

bool heidenhain::Cycle_TCH_PROBE_402::on_prepare_output()
{
    heidenhain_detail::add_output_shift(
        *this, {{q268, 0}, {q270, 0}, {q269, 1}, {q271, 1}, {q261, 2}, {q315, 2}, {q260, 2}});
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_402::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

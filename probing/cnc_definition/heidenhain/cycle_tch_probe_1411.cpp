#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1411.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle_pair.h"
#include "probing/output/toolpath.h"

#include <vector>

namespace probing::cnc_definition {

namespace {

struct clearance_switches {
    bool stay_low;
    bool before;  // of the first circle; the second takes the two swapped
    bool after;
};

}  // namespace

heidenhain::Cycle_TCH_PROBE_1411::Cycle_TCH_PROBE_1411(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"PROBING TWO CIRCLES", &CycleCategory::alignment,
                                       {measure_type::circle_pair_id, L"circle_pair_id"}, 6260,
                                       L"generic_1411_PROBING_TWO_CIRCLES"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_1411::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    heidenhain_detail::build_two_position_list(*this, parameter_count, true,
                                               {{1100, &make_parameter_q1100, L"generic_center_x1_text"},
                                                {1101, &make_parameter_q1101, L"generic_center_y1_text"},
                                                {1102, &make_parameter_q1102, L"generic_center_z1_text"},
                                                {1116, &make_parameter_q1116, L"generic_diameter_text"},
                                                {1103, &make_parameter_q1103, L"generic_center_x2_text"},
                                                {1104, &make_parameter_q1104, L"generic_center_y2_text"},
                                                {1105, &make_parameter_q1105, L"generic_center_z2_text"},
                                                {1117, &make_parameter_q1117, L"generic_diameter_text"},
                                                {1115, &make_parameter_q1115, L"generic_geometry_type_text"},
                                                {423, &make_parameter_q423_probe_points,
                                                 L"generic_measurement_points_text"},
                                                {325, &make_parameter_q325, L"generic_starting_angle_text"},
                                                {1119, &make_parameter_q1119, L"generic_incremental_angle_text"}},
                                               *this);
    using heidenhain_detail::bind;
    centers = heidenhain_detail::bind_position_pair(*this);
    first_diameter = bind(*this, 1116);
    second_diameter = bind(*this, 1117);
    geometry_type = bind(*this, 1115);
    touch_count = bind(*this, 423);
    start_angle = bind(*this, 325);
    angular_length = bind(*this, 1119);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_1411::create_instance() const
{
    return make_cycle_tch_probe_1411(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_1411::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_1411>(*this); }

void heidenhain::Cycle_TCH_PROBE_1411::on_parameters_updated()
{
    if (const auto pair = geometry::as_circle_pair(geometry_))
        heidenhain_detail::positions_to_points(centers, pair->circle_1.center, pair->circle_2.center);
}

void heidenhain::Cycle_TCH_PROBE_1411::on_parameter_input(int id, const std::wstring&)
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    if (id == 1116)
        pair->circle_1.set_diameter(first_diameter->value);
    else if (id == 1117)
        pair->circle_2.set_diameter(second_diameter->value);
    else
        heidenhain_detail::position_input(centers, pair->circle_1.center, pair->circle_2.center, id);
}

void heidenhain::Cycle_TCH_PROBE_1411::on_geometry_updated(bool)
{
    const auto pair = geometry::as_circle_pair(geometry_);
    if (!pair)
        return;
    heidenhain_detail::points_to_positions(centers, pair->circle_1.center, pair->circle_2.center);
    first_diameter->set_value(pair->circle_1.diameter());
    second_diameter->set_value(pair->circle_2.diameter());
}

bool heidenhain::Cycle_TCH_PROBE_1411::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above_positions(centers, clearance_height))
        return false;
    const int n = touch_count->value.to_int();
    if (n < 1)
        return false;
    std::vector<double> angles;
    for (int i = 0; i < n; ++i)
        angles.push_back(start_angle->value.to_double() + i * angular_length->value.to_double() / n);

    const auto pair = geometry::as_circle_pair(geometry_);
    const double default_diameter = 4 * operation_tool.effective_radius();
    const double diameter_1 = pair ? pair->circle_1.diameter() : default_diameter;
    const double diameter_2 = pair ? pair->circle_2.diameter() : default_diameter;
    // The rows follow the picked circles' diameters.
    if (pair) {
        cycle::note_size_not_above_zero(first_diameter);
        cycle::note_size_not_above_zero(second_diameter);
    }

    bool stud_1 = false;
    bool stud_2 = false;
    switch (geometry_type->value.to_int()) {
    case 0: break;
    case 1: stud_1 = stud_2 = true; break;
    case 2: stud_2 = true; break;
    case 3: stud_1 = true; break;
    default: return false;
    }
    clearance_switches switches{};
    switch (clearance_mode->value.to_int()) {
    case -1: switches = {true, false, false}; break;
    case 0: switches = {true, true, false}; break;
    case 1: switches = {true, true, true}; break;
    case 2: switches = {false, true, true}; break;
    default: return false;
    }
    const auto safety = [&](bool stud, double diameter) {
        return stud ? setup_clearance->value.to_double() : 0.499 * diameter;
    };
    const auto& c = centers;
    const double clearance = clearance_height->value.to_double();
    if (!path.measure_circle_hole_pattern(
            {c.first_x->value.to_double(), c.first_y->value.to_double(), c.first_z->value.to_double()}, diameter_1,
            angles, safety(stud_1, diameter_1), clearance, switches.stay_low, stud_1, false, false, switches.before,
            switches.after))
        return false;
    return path.measure_circle_hole_pattern(
        {c.second_x->value.to_double(), c.second_y->value.to_double(), c.second_z->value.to_double()}, diameter_2,
        angles, safety(stud_2, diameter_2), clearance, switches.stay_low, stud_2, false, false, switches.after,
        switches.before);
}

bool heidenhain::Cycle_TCH_PROBE_1411::on_prepare_output()
{
    heidenhain_detail::shift_positions(*this, centers, clearance_height);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_1411::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer,
                                                      heidenhain_detail::position_pair_expressions(true));
}

}  // namespace probing::cnc_definition

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1410.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/output/toolpath_refusal.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace probing::heidenhain_detail {

position_pair bind_position_pair(const probe_cycle& cycle)
{
    return {bind(cycle, 1100), bind(cycle, 1101), bind(cycle, 1102),
            bind(cycle, 1103), bind(cycle, 1104), bind(cycle, 1105)};
}

void points_to_positions(const position_pair& m, const geometry::point& first, const geometry::point& second)
{
    m.first_x->set_value(first.x());
    m.first_y->set_value(first.y());
    m.first_z->set_value(first.z());
    m.second_x->set_value(second.x());
    m.second_y->set_value(second.y());
    m.second_z->set_value(second.z());
}

void positions_to_points(const position_pair& m, geometry::point& first, geometry::point& second)
{
    for (const int id : {1100, 1101, 1102, 1103, 1104, 1105})
        position_input(m, first, second, id);
}

void position_input(const position_pair& m, geometry::point& first, geometry::point& second, int id)
{
    switch (id) {
    case 1100: first.set_x(m.first_x->value); break;
    case 1101: first.set_y(m.first_y->value); break;
    case 1102: first.set_z(m.first_z->value); break;
    case 1103: second.set_x(m.second_x->value); break;
    case 1104: second.set_y(m.second_y->value); break;
    case 1105: second.set_z(m.second_z->value); break;
    default: break;
    }
}

bool clearance_above_positions(const position_pair& m, const cycle::parameter_ptr& clearance_height)
{
    const double clearance = clearance_height->value.to_double();
    for (const cycle::parameter_ptr& z : {m.first_z, m.second_z})
        if (!(clearance - z->value.to_double() > 1e-9)) {
            note_clearance_refusal(*z, *clearance_height);
            return false;
        }
    return true;
}

void shift_positions(const probe_cycle& cycle, const position_pair& m, const cycle::parameter_ptr& clearance_height)
{
    add_output_shift(cycle, {{m.first_x, 0}, {m.first_y, 1}, {m.first_z, 2}, {m.second_x, 0}, {m.second_y, 1},
                             {m.second_z, 2}, {clearance_height, 2}});
}

std::vector<std::shared_ptr<measurement_result>> position_pair_results(bool with_diameters)
{
    using cnc_definition::heidenhain;
    std::vector<std::shared_ptr<measurement_result>> results = {
        heidenhain::make_result_position_1_principal(),   heidenhain::make_result_position_1_secondary(),
        heidenhain::make_result_position_1_tool(),        heidenhain::make_result_position_2_principal(),
        heidenhain::make_result_position_2_secondary(),   heidenhain::make_result_position_2_tool(),
        heidenhain::make_result_angle_of_rotation_IPCS(), heidenhain::make_result_angle_of_rotation_rotary_table()};
    if (with_diameters) {
        results.push_back(make_measurement_result(42, L"diameter_1", L"Measured first diameter", true));
        results.push_back(make_measurement_result(43, L"diameter_2", L"Measured second diameter", true));
    }
    for (auto& result : {heidenhain::make_result_position_1_principal_error(),
                         heidenhain::make_result_position_1_secondary_error(),
                         heidenhain::make_result_position_1_tool_error(),
                         heidenhain::make_result_position_2_principal_error(),
                         heidenhain::make_result_position_2_secondary_error(),
                         heidenhain::make_result_position_2_tool_error(), heidenhain::make_result_angle_deviation_IPCS(),
                         heidenhain::make_result_angle_deviation_rotary_table()})
        results.push_back(result);
    if (with_diameters) {
        results.push_back(make_measurement_result(58, L"diameter_1_error", L"Measurement error of the first diameter", true));
        results.push_back(make_measurement_result(59, L"diameter_2_error", L"Measurement error of the second diameter", true));
    }
    results.push_back(heidenhain::make_result_workpiece_status());
    return results;
}

const result_expressions& position_pair_expressions(bool with_diameters)
{
    static const result_expressions edge = {
        {33, L"Q950"}, {34, L"Q951"}, {35, L"Q952"}, {36, L"Q953"}, {37, L"Q954"}, {38, L"Q955"},
        {47, L"Q964"}, {48, L"Q965"}, {49, L"Q980"}, {50, L"Q981"}, {51, L"Q982"}, {52, L"Q983"},
        {53, L"Q984"}, {54, L"Q985"}, {60, L"Q994"}, {61, L"Q995"}, {62, L"Q183"}};
    static const result_expressions circles = [] {
        result_expressions table = edge;
        table.insert({{42, L"Q966"}, {43, L"Q967"}, {58, L"Q996"}, {59, L"Q997"}});
        return table;
    }();
    return with_diameters ? circles : edge;
}

std::vector<list_entry> position_setting_entries()
{
    using cnc_definition::heidenhain;
    return {{320, &heidenhain::make_parameter_q320, L"generic_safety_distance_text"},
            {260, &heidenhain::make_parameter_q260, L"generic_clearance_height_text"},
            {1125, &heidenhain::make_parameter_q1125, L"generic_travel_type_text"},
            {309, &heidenhain::make_parameter_q309_error_reaction, L"generic_pmg_stop_text"},
            {1126, &heidenhain::make_parameter_q1126, L"generic_align_rotary_axis_text"},
            {1120, &heidenhain::make_parameter_q1120, L"generic_meas_value_transfer_text"},
            {1121, &heidenhain::make_parameter_q1121, L"generic_confirm_rotation_text"}};
}

void build_two_position_list(probe_cycle& cycle, std::uint64_t parameter_count, bool with_diameters,
                             std::vector<list_entry> own, two_position_settings& settings)
{
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    cycle.measurement_results = position_pair_results(with_diameters);
    append_cut_list(cycle, parameter_count, joined(std::move(own), position_setting_entries()));
    settings.clearance_height = bind(cycle, 260);
    settings.setup_clearance = bind(cycle, 320);
    settings.clearance_mode = bind(cycle, 1125);
    settings.error_reaction = bind(cycle, 309);
    settings.align_rotary_axis = bind(cycle, 1126);
    settings.transfer_position = bind(cycle, 1120);
    settings.confirm_rotation = bind(cycle, 1121);
}

}  // namespace probing::heidenhain_detail

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_1410::Cycle_TCH_PROBE_1410(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"PROBING ON EDGE", &CycleCategory::alignment,
                                       {measure_type::edge_one_axis, L"edge_one_axis"}, 6259,
                                       L"generic_1410_PROBING_ON_EDGE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_1410::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    heidenhain_detail::build_two_position_list(*this, parameter_count, false,
                                               {{1100, &make_parameter_q1100, L"generic_point_x1_text"},
                                                {1101, &make_parameter_q1101, L"generic_point_y1_text"},
                                                {1102, &make_parameter_q1102, L"generic_point_z1_text"},
                                                {1103, &make_parameter_q1103, L"generic_point_x2_text"},
                                                {1104, &make_parameter_q1104, L"generic_point_y2_text"},
                                                {1105, &make_parameter_q1105, L"generic_point_z2_text"},
                                                {372, &make_parameter_q372, L"generic_measuring_axis_text"}},
                                               *this);
    using heidenhain_detail::bind;
    positions = heidenhain_detail::bind_position_pair(*this);
    probing_direction = bind(*this, 372);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_1410::create_instance() const
{
    return make_cycle_tch_probe_1410(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_1410::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_1410>(*this); }

void heidenhain::Cycle_TCH_PROBE_1410::on_parameters_updated()
{
    if (const auto line = geometry::as_line(geometry_))
        heidenhain_detail::positions_to_points(positions, line->start_point(), line->end_point());
}

void heidenhain::Cycle_TCH_PROBE_1410::on_parameter_input(int id, const std::wstring&)
{
    if (const auto line = geometry::as_line(geometry_))
        heidenhain_detail::position_input(positions, line->start_point(), line->end_point(), id);
}

void heidenhain::Cycle_TCH_PROBE_1410::on_geometry_updated(bool new_pick)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    if (new_pick) {
        const bool along_y = std::fabs(line->start_y() - line->end_y()) > std::fabs(line->start_x() - line->end_x());
        if (along_y ? line->start_y() > line->end_y() : line->start_x() > line->end_x())
            line->flipped = true;
    }
    heidenhain_detail::points_to_positions(positions, line->start_point(), line->end_point());
}

bool heidenhain::Cycle_TCH_PROBE_1410::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above_positions(positions, clearance_height))
        return false;
    const int direction = probing_direction->value.to_int();
    const int axis = std::abs(direction) == 1 ? 0 : std::abs(direction) == 2 ? 1 : 2;
    const bool positive = direction == 1 || direction == 2 || direction == 3;
    bool stay_low = true;
    bool clearance_at_ends = true;
    switch (clearance_mode->value.to_int()) {
    case -1: clearance_at_ends = false; break;
    case 0:
    case 1: break;
    case 2: stay_low = false; break;
    default: return false;
    }
    const auto& m = positions;
    utility::vector_3d first{m.first_x->value.to_double(), m.first_y->value.to_double(), m.first_z->value.to_double()};
    utility::vector_3d second{m.second_x->value.to_double(), m.second_y->value.to_double(),
                              m.second_z->value.to_double()};
    if (!positive)
        std::swap(first, second);
    return path.measure_edge_with_options(first, second, axis, positive,
                                          heidenhain_detail::safety_distance(*this, setup_clearance),
                                          clearance_height->value.to_double(), stay_low, false, false,
                                          clearance_at_ends, clearance_at_ends);
}

bool heidenhain::Cycle_TCH_PROBE_1410::on_prepare_output()
{
    heidenhain_detail::shift_positions(*this, positions, clearance_height);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_1410::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer,
                                                      heidenhain_detail::position_pair_expressions(false));
}

}  // namespace probing::cnc_definition

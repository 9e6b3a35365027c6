#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1420.h"

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1410.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_1420::Cycle_TCH_PROBE_1420(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"PROBING IN PLANE", &CycleCategory::alignment,
                                       {measure_type::plane_3_points, L"plane_3_points"}, 6261,
                                       L"generic_1420_PROBING_IN_PLANE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_1420::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::inline_result;
    heidenhain_detail::start_measuring_cycle(
        *this, false,
        {make_result_position_1_principal(),
         make_result_position_1_secondary(),
         make_result_position_1_tool(),
         make_result_position_2_principal(),
         make_result_position_2_secondary(),
         make_result_position_2_tool(),
         inline_result(39, L"position_3_principal", L"Measured position 3 in the principal axes"),
         inline_result(40, L"position_3_secondary", L"Measured position 3 in the secondary axes"),
         inline_result(41, L"position_3_tool", L"Measured position 3 in the tool axes"),
         inline_result(44, L"spatial_angle_SPA", L"Measured spatial angle SPA in the WP-CS"),
         inline_result(45, L"spatial_angle_SPB", L"Measured spatial angle SPB in the WP-CS"),
         inline_result(46, L"spatial_angle_SPC", L"Measured spatial angle SPC in the WP-CS"),
         make_result_position_1_principal_error(),
         make_result_position_1_secondary_error(),
         make_result_position_1_tool_error(),
         make_result_position_2_principal_error(),
         make_result_position_2_secondary_error(),
         make_result_position_2_tool_error(),
         inline_result(55, L"position_3_principal_error", L"Measurement error 3 of the principal axes"),
         inline_result(56, L"position_3_secondary_error", L"Measurement error 3 of the secondary axes"),
         inline_result(57, L"position_3_tool_error", L"Measurement error 3 of the tool axes"),
         make_result_workpiece_status()},
        false);
    heidenhain_detail::append_cut_list(
        *this, parameter_count,
        heidenhain_detail::joined({{1100, &make_parameter_q1100, L"generic_point_x1_text"},
                                   {1101, &make_parameter_q1101, L"generic_point_y1_text"},
                                   {1102, &make_parameter_q1102, L"generic_point_z1_text"},
                                   {1103, &make_parameter_q1103, L"generic_point_x2_text"},
                                   {1104, &make_parameter_q1104, L"generic_point_y2_text"},
                                   {1105, &make_parameter_q1105, L"generic_point_z2_text"},
                                   {1106, &make_parameter_q1106, L"generic_point_x3_text"},
                                   {1107, &make_parameter_q1107, L"generic_point_y3_text"},
                                   {1108, &make_parameter_q1108, L"generic_point_z3_text"},
                                   {372, &make_parameter_q372, L"generic_measuring_axis_text"}},
                                  heidenhain_detail::position_setting_entries()));
    plane = heidenhain_detail::bind_plane_members(*this, {1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108});
    direction = heidenhain_detail::bind(*this, 372);
    setup_clearance = heidenhain_detail::bind(*this, 320);
    clearance_mode = heidenhain_detail::bind(*this, 1125);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_1420::create_instance() const
{
    return make_cycle_tch_probe_1420(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_1420::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_1420>(*this); }

void heidenhain::Cycle_TCH_PROBE_1420::on_parameters_updated() { heidenhain_detail::parameters_to_plane(*this, plane); }

void heidenhain::Cycle_TCH_PROBE_1420::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::plane_input(*this, plane, id);
}

void heidenhain::Cycle_TCH_PROBE_1420::on_geometry_updated(bool)
{
    heidenhain_detail::plane_to_parameters(*this, plane);
}

// The sign of Q372 orders the points (third first when negative) but not the touch direction.
bool heidenhain::Cycle_TCH_PROBE_1420::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clear_above_points(plane))
        return false;
    const int axis = direction->value.to_int();
    const int mode = clearance_mode->value.to_int();
    if (mode < -1 || mode > 2)
        return false;
    const bool ends = mode >= 0;
    const bool between = mode >= 1;
    const utility::vector_3d along = axis == 1 || axis == -1   ? utility::vector_3d{1, 0, 0}
                                     : axis == 2 || axis == -2 ? utility::vector_3d{0, 1, 0}
                                                               : utility::vector_3d{0, 0, -1};
    const bool forward = axis == 1 || axis == 2 || axis == 3;
    const auto& c = plane.coordinates;
    const double distance = heidenhain_detail::safety_distance(*this, setup_clearance);
    const double clearance = plane.clearance_height->value.to_double();
    for (int touch = 0; touch < 3; ++touch) {
        const std::size_t p = 3 * static_cast<std::size_t>(forward ? touch : 2 - touch);
        utility::vector_3d touch_direction = along;
        if (!path.measure_point_with_options(
                {c[p]->value.to_double(), c[p + 1]->value.to_double(), c[p + 2]->value.to_double()}, touch_direction,
                distance, clearance, touch == 0 ? ends : between, touch == 2 ? ends : between))
            return false;
    }
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_1420::on_prepare_output()
{
    heidenhain_detail::shift_plane_points(*this, plane);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_1420::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(
        *this, writer,
        {{33, L"Q950"}, {34, L"Q951"}, {35, L"Q952"}, {36, L"Q953"}, {37, L"Q954"}, {38, L"Q955"},
         {39, L"Q956"}, {40, L"Q957"}, {41, L"Q958"}, {44, L"Q961"}, {45, L"Q962"}, {46, L"Q963"},
         {49, L"Q980"}, {50, L"Q981"}, {51, L"Q982"}, {52, L"Q983"}, {53, L"Q984"}, {54, L"Q985"},
         {55, L"Q986"}, {56, L"Q987"}, {57, L"Q988"}, {62, L"Q183"}});
}

}  // namespace probing::cnc_definition

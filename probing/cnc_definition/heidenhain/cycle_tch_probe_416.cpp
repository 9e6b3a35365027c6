#include "probing/cnc_definition/heidenhain/cycle_tch_probe_416.h"

#include "probing/cnc_definition/heidenhain/hole_pattern_bodies.h"
#include "probing/geometry/bolt_hole.h"

#include <cmath>
#include <numbers>

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_416::Cycle_TCH_PROBE_416(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM CIRCLE CENTER", &CycleCategory::datum,
                                       {measure_type::bolt_hole_3_circles_id, L"bolt_hole_3_circles_id"}, 1981,
                                       L"generic_416_DATUM_CIRCLE_CENTER"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_416::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    const std::vector<heidenhain_detail::list_entry> own = {
        {273, &make_parameter_q273, L"generic_center_x_text"},
        {274, &make_parameter_q274, L"generic_center_y_text"},
        {262, &make_parameter_q262, L"generic_diameter_text"},
        {291, &make_parameter_q291, L"generic_angle_1st_text"},
        {292, &make_parameter_q292, L"generic_angle_2nd_text"},
        {293, &make_parameter_q293, L"generic_angle_3rd_text"},
        {261, &make_parameter_q261, L"generic_measuring_height_text"},
        {260, &make_parameter_q260, L"generic_clearance_height_text"}};
    heidenhain_detail::append_cut_list(
        *this, parameter_count,
        heidenhain_detail::joined(heidenhain_detail::joined(own, heidenhain_detail::datum_output_entries()),
                                  {{320, &make_parameter_q320, L"generic_setup_clearance_text"}}));
    datum = heidenhain_detail::bind_datum_members(*this, 273, 274);
    circle_diameter = heidenhain_detail::bind(*this, 262);
    angle_1 = heidenhain_detail::bind(*this, 291);
    angle_2 = heidenhain_detail::bind(*this, 292);
    angle_3 = heidenhain_detail::bind(*this, 293);
    uses_top_geometry = static_cast<bool>(datum.top.probe_in_tool_axis);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_416::create_instance() const
{
    return make_cycle_tch_probe_416(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_416::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_416>(*this); }

void heidenhain::Cycle_TCH_PROBE_416::on_parameters_updated()
{
    if (const auto holes = geometry::as_bolt_hole(geometry_)) {
        holes->center.set_x(datum.center_x->value);
        holes->center.set_y(datum.center_y->value);
        holes->center.set_z(datum.measuring_height->value);
        holes->diameter_relative = circle_diameter->value.to_double() - holes->diameter_actual;
        holes->circle_1_angle_relative = angle_1->value.to_double() - holes->circle_1_angle_actual;
        holes->circle_2_angle_relative = angle_2->value.to_double() - holes->circle_2_angle_actual;
        holes->circle_3_angle_relative = angle_3->value.to_double() - holes->circle_3_angle_actual;
    }
    heidenhain_detail::top_point_follow_update(*this, datum.top);
}

void heidenhain::Cycle_TCH_PROBE_416::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::top_point_follow_input(*this, datum.top, id);
    const auto holes = geometry::as_bolt_hole(geometry_);
    if (!holes)
        return;
    switch (id) {
    case 261: holes->center.set_z(datum.measuring_height->value); break;
    case 262: holes->diameter_relative = circle_diameter->value.to_double() - holes->diameter_actual; break;
    case 273: holes->center.set_x(datum.center_x->value); break;
    case 274: holes->center.set_y(datum.center_y->value); break;
    case 291: holes->circle_1_angle_relative = angle_1->value.to_double() - holes->circle_1_angle_actual; break;
    case 292: holes->circle_2_angle_relative = angle_2->value.to_double() - holes->circle_2_angle_actual; break;
    case 293: holes->circle_3_angle_relative = angle_3->value.to_double() - holes->circle_3_angle_actual; break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_416::on_geometry_updated(bool)
{
    const auto holes = geometry::as_bolt_hole(geometry_);
    if (!holes)
        return;
    datum.center_x->set_value(holes->center.x());
    datum.center_y->set_value(holes->center.y());
    heidenhain_detail::move_heights(datum.measuring_height, datum.clearance_height, holes->center.z());
    circle_diameter->set_value(holes->diameter_actual + holes->diameter_relative);
    angle_1->set_value(holes->circle_1_angle_actual + holes->circle_1_angle_relative);
    angle_2->set_value(holes->circle_2_angle_actual + holes->circle_2_angle_relative);
    angle_3->set_value(holes->circle_3_angle_actual + holes->circle_3_angle_relative);
}

void heidenhain::Cycle_TCH_PROBE_416::on_meas_top_geometry_updated(bool picked)
{
    heidenhain_detail::follow_top_point(*this, datum.top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_416::on_generate_toolpath(toolpath& path)
{
    const double x = datum.center_x->value.to_double();
    const double y = datum.center_y->value.to_double();
    const double z = datum.measuring_height->value.to_double();
    const double radius = circle_diameter->value.to_double() * 0.5;
    std::vector<utility::vector_3d> centers;
    for (const cycle::parameter_ptr& angle : {angle_1, angle_2, angle_3}) {
        const double a = angle->value.to_double() * std::numbers::pi / 180.0;
        centers.push_back({x + radius * std::cos(a), y + radius * std::sin(a), z});
    }
    std::vector<double> diameters;
    if (const auto holes = geometry::as_bolt_hole(geometry_))
        diameters = {holes->circle_1.diameter(), holes->circle_2.diameter(), holes->circle_3.diameter()};
    return heidenhain_detail::touch_holes(*this, centers, diameters, datum.measuring_height, datum.clearance_height,
                                          datum.top, path);
}

bool heidenhain::Cycle_TCH_PROBE_416::on_prepare_output()
{
    heidenhain_detail::shift_datum(*this, datum);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_416::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

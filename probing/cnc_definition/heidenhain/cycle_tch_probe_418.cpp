#include "probing/cnc_definition/heidenhain/cycle_tch_probe_418.h"

#include "probing/cnc_definition/heidenhain/hole_pattern_bodies.h"
#include "probing/geometry/circle_centers_intersection.h"

namespace probing::cnc_definition {

namespace {

// The holes in the order of their centre members.
std::array<geometry::circle*, 4> holes_of(geometry::circle_centers_intersection& feature)
{
    return {&feature.circle_1, &feature.circle_2, &feature.circle_3, &feature.circle_4};
}

// The ids of the centre members, in their order.
constexpr int center_ids[] = {268, 269, 270, 271, 316, 317, 318, 319};

// The index into the centre members of an entered id; -1 for another id.
int center_index(int id)
{
    for (int i = 0; i < 8; ++i)
        if (center_ids[i] == id)
            return i;
    return -1;
}

}  // namespace

heidenhain::Cycle_TCH_PROBE_418::Cycle_TCH_PROBE_418(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM FROM 4 HOLES", &CycleCategory::datum,
                                       {measure_type::intersection_4_circles_id, L"intersection_4_circles_id"}, 1983,
                                       L"generic_418_DATUM_FROM_4_HOLES"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_418::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    const std::vector<heidenhain_detail::list_entry> own = {
        {268, &make_parameter_q268, L"generic_center_x1_text"},
        {269, &make_parameter_q269, L"generic_center_y1_text"},
        {270, &make_parameter_q270, L"generic_center_x2_text"},
        {271, &make_parameter_q271, L"generic_center_y2_text"},
        {316, &make_parameter_q316, L"generic_center_x3_text"},
        {317, &make_parameter_q317, L"generic_center_y3_text"},
        {318, &make_parameter_q318, L"generic_center_x4_text"},
        {319, &make_parameter_q319, L"generic_center_y4_text"},
        {261, &make_parameter_q261, L"generic_measuring_height_text"},
        {260, &make_parameter_q260, L"generic_clearance_height_text"}};
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       heidenhain_detail::joined(own, heidenhain_detail::datum_output_entries()));
    for (int i = 0; i < 8; ++i)
        hole_centers[i] = heidenhain_detail::bind(*this, center_ids[i]);
    measuring_height = heidenhain_detail::bind(*this, 261);
    clearance_height = heidenhain_detail::bind(*this, 260);
    top = heidenhain_detail::bind_top_point_members(*this);
    uses_top_geometry = static_cast<bool>(top.probe_in_tool_axis);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_418::create_instance() const
{
    return make_cycle_tch_probe_418(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_418::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_418>(*this); }

void heidenhain::Cycle_TCH_PROBE_418::on_parameters_updated()
{
    if (const auto feature = geometry::as_circle_centers_intersection(geometry_)) {
        const auto holes = holes_of(*feature);
        for (int k = 0; k < 4; ++k) {
            holes[k]->center.set_x(hole_centers[2 * k]->value);
            holes[k]->center.set_y(hole_centers[2 * k + 1]->value);
        }
        feature->intersection.set_z(measuring_height->value);
    }
    heidenhain_detail::top_point_follow_update(*this, top);
}

void heidenhain::Cycle_TCH_PROBE_418::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::top_point_follow_input(*this, top, id);
    const auto feature = geometry::as_circle_centers_intersection(geometry_);
    if (!feature)
        return;
    if (id == 261) {
        feature->intersection.set_z(measuring_height->value);
        return;
    }
    const int i = center_index(id);
    if (i < 0)
        return;
    geometry::point& center = holes_of(*feature)[i / 2]->center;
    if (i % 2 == 0)
        center.set_x(hole_centers[i]->value);
    else
        center.set_y(hole_centers[i]->value);
}

void heidenhain::Cycle_TCH_PROBE_418::on_geometry_updated(bool)
{
    const auto feature = geometry::as_circle_centers_intersection(geometry_);
    if (!feature)
        return;
    const auto holes = holes_of(*feature);
    for (int k = 0; k < 4; ++k) {
        hole_centers[2 * k]->set_value(holes[k]->center_x());
        hole_centers[2 * k + 1]->set_value(holes[k]->center_y());
    }
    heidenhain_detail::move_heights(measuring_height, clearance_height, feature->intersection.z());
}

void heidenhain::Cycle_TCH_PROBE_418::on_meas_top_geometry_updated(bool picked)
{
    heidenhain_detail::follow_top_point(*this, top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_418::on_generate_toolpath(toolpath& path)
{
    const double z = measuring_height->value.to_double();
    std::vector<utility::vector_3d> centers;
    for (int k = 0; k < 4; ++k)
        centers.push_back({hole_centers[2 * k]->value.to_double(), hole_centers[2 * k + 1]->value.to_double(), z});
    std::vector<double> diameters;
    if (const auto feature = geometry::as_circle_centers_intersection(geometry_))
        for (const geometry::circle* hole : holes_of(*feature))
            diameters.push_back(hole->diameter());
    return heidenhain_detail::touch_holes(*this, centers, diameters, measuring_height, clearance_height, top, path);
}

bool heidenhain::Cycle_TCH_PROBE_418::on_prepare_output()
{
    heidenhain_detail::add_output_shift(*this, {{hole_centers[0], 0}, {hole_centers[1], 1}, {hole_centers[2], 0},
                                                {hole_centers[3], 1}, {hole_centers[4], 0}, {hole_centers[5], 1},
                                                {hole_centers[6], 0}, {hole_centers[7], 1}, {measuring_height, 2},
                                                {clearance_height, 2}});
    heidenhain_detail::shift_top_point(*this, top);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_418::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

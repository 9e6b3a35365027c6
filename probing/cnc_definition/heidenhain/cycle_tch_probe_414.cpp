/*
 * Finds an outside corner from two touches on each of two edges, the first running along X and the
 * second along Y, and keeps a picked corner and the parameters in step. build_parameters comes
 * first, as it binds the members that the other methods dereference. Parameter changes write the
 * corner, and geometry updates write the parameters back. The toolpath works from the parameters
 * alone: it intersects the two edge lines, turns the touches into distances from that corner, and
 * adds the top point last.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_414.h"

#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/corner.h"
#include "probing/output/toolpath.h"
#include "utility/debug_log.h"
#include "utility/geometry_functions.h"

#include <cmath>

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_414::Cycle_TCH_PROBE_414(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM OUTSIDE CORNER", &CycleCategory::datum,
                                       {measure_type::corner_od, L"corner_od"}, 2001,
                                       L"generic_414_DATUM_OUTSIDE_CORNER"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_414::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::bind;
    uses_plane = true;
    output_after_coordinates = true;
    const std::vector<heidenhain_detail::list_entry> own = {
        {263, &make_parameter_q263, L"generic_point_x1_text"},
        {264, &make_parameter_q264, L"generic_point_y1_text"},
        {326, &make_parameter_q326, L"generic_corner_spacing_x1_text"},
        {296, &make_parameter_q296, L"generic_point_x2_text"},
        {297, &make_parameter_q297, L"generic_point_y2_text"},
        {327, &make_parameter_q327, L"generic_corner_spacing_y1_text"},
        {261, &make_parameter_q261, L"generic_measuring_height_text"},
        {320, &make_parameter_q320, L"generic_safety_distance_text"},
        {260, &make_parameter_q260, L"generic_clearance_height_text"},
        {301, &make_parameter_q301, L"generic_do_retract_text"},
        {304, &make_parameter_q304, L"generic_preset_basic_rotation_text"}};
    // The output rows shared with 415 follow the eleven rows of this cycle.
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       heidenhain_detail::joined(own, heidenhain_detail::datum_output_entries()));
    first_edge_x = bind(*this, 263);
    first_edge_y = bind(*this, 264);
    first_spacing = bind(*this, 326);
    second_edge_x = bind(*this, 296);
    second_edge_y = bind(*this, 297);
    second_spacing = bind(*this, 327);
    measuring_height = bind(*this, 261);
    setup_clearance = bind(*this, 320);
    clearance_height = bind(*this, 260);
    rise_between = bind(*this, 301);
    top = heidenhain_detail::bind_top_point_members(*this);
    // The pointer is empty when no top-point parameter was bound, so this has to follow
    // bind_top_point_members.
    uses_top_geometry = static_cast<bool>(top.probe_in_tool_axis);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_414::create_instance() const
{
    return make_cycle_tch_probe_414(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_414::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_414>(*this); }

void heidenhain::Cycle_TCH_PROBE_414::on_parameters_updated()
{
    if (const auto corner = geometry::as_corner(geometry_)) {
        geometry::line& first = corner->x_edge();
        geometry::line& second = corner->y_edge();
        first.set_start_x(first_edge_x->value);
        // The first edge runs along X, so its Y is also the Y of the corner; in the same way the X
        // of the second edge, Q296, is the X of the corner.
        corner->intersection.set_y(first_edge_y->value);
        first.set_end_x(first_edge_x->value + first_spacing->value);
        corner->intersection.set_x(second_edge_x->value);
        second.set_start_y(second_edge_y->value);
        second.set_end_y(second_edge_y->value + second_spacing->value);
        corner->intersection.set_z(measuring_height->value);
    }
    // Runs even without a corner, because the top point is geometry of its own.
    heidenhain_detail::top_point_follow_update(*this, top);
}

void heidenhain::Cycle_TCH_PROBE_414::on_parameter_input(int id, const std::wstring&)
{
    // Has to come before the corner test, or the early return would skip top-point input while no
    // corner is picked.
    heidenhain_detail::top_point_follow_input(*this, top, id);
    const auto corner = geometry::as_corner(geometry_);
    if (!corner)
        return;
    geometry::line& first = corner->x_edge();
    geometry::line& second = corner->y_edge();
    switch (id) {
    case 261: corner->intersection.set_z(measuring_height->value); break;
    case 263: first.set_start_x(first_edge_x->value); break;
    case 264: corner->intersection.set_y(first_edge_y->value); break;
    case 296: corner->intersection.set_x(second_edge_x->value); break;
    case 297: second.set_start_y(second_edge_y->value); break;
    // The far end is the start plus the spacing: Q263 = 10 and Q326 = 20 put it at 30.
    case 326: first.set_end_x(first_edge_x->value + first_spacing->value); break;
    case 327: second.set_end_y(second_edge_y->value + second_spacing->value); break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_414::on_geometry_updated(bool)
{
    const auto corner = geometry::as_corner(geometry_);
    if (!corner)
        return;
    const geometry::line& first = corner->x_edge();
    const geometry::line& second = corner->y_edge();
    first_edge_x->set_value(first.start_x());
    // The corner supplies the coordinate that each edge holds constant: Y for the first edge, X
    // for the second.
    first_edge_y->set_value(corner->y());
    first_spacing->set_value(std::fabs(first.end_x() - first.start_x()));
    second_edge_x->set_value(corner->x());
    second_edge_y->set_value(second.start_y());
    second_spacing->set_value(std::fabs(second.end_y() - second.start_y()));
    heidenhain_detail::move_heights(measuring_height, clearance_height, corner->z());
}

void heidenhain::Cycle_TCH_PROBE_414::on_meas_top_geometry_updated(bool picked)
{
    heidenhain_detail::follow_top_point(*this, top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_414::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above(measuring_height, clearance_height))
        return false;
    const double safety = heidenhain_detail::safety_distance(*this, setup_clearance);
    const double h = measuring_height->value.to_double();
    const double spacing_1 = first_spacing->value.to_double();
    const double spacing_2 = second_spacing->value.to_double();
    // All four points get the same height, so both lines lie in one plane and can meet.
    const utility::vector_3d p1{first_edge_x->value.to_double(), first_edge_y->value.to_double(), h};
    const utility::vector_3d p2 = p1 + utility::vector_3d{spacing_1, 0, 0};
    const utility::vector_3d p3{second_edge_x->value.to_double(), second_edge_y->value.to_double(), h};
    const utility::vector_3d p4 = p3 + utility::vector_3d{0, spacing_2, 0};
    utility::vector_3d corner;
    // Q263/Q264 = 10/0 with Q326 = 20, and Q296/Q297 = 0/15 with Q327 = 25, give lines that cross
    // at 0/0.
    if (!utility::intersect_lines(p1, p2, p3, p4, corner)) {
        utility::write_log(L"Cycle_TCH_PROBE_414::on_generate_toolpath() - No intersection\n");
        // A spacing of 0 leaves its edge no direction: its row names the refusal.
        cycle::note_size_not_above_zero(first_spacing);
        cycle::note_size_not_above_zero(second_spacing);
        return false;
    }
    // The corner has the X of p3 and the Y of p1, so comparing the two first touches tells on
    // which side of the corner each edge lies. In the example X 10 against 0 gives 0 degrees, and
    // Y 15 against 0 gives 90.
    const double first_angle = p1.x() < p3.x() ? 180 : 0;
    const double second_angle = p3.y() < p1.y() ? -90 : 90;
    // Distances run along each edge from the corner: the example gives 10 and 30 on the first
    // edge, 15 and 40 on the second.
    const double d1 = std::fabs(p1.x() - corner.x());
    const double d2 = std::fabs(p3.y() - corner.y());
    // A failure here returns before the top point is touched.
    if (!path.measure_corner(corner, first_angle, second_angle, {d1, d1 + spacing_1}, {d2, d2 + spacing_2}, safety,
                             clearance_height->value.to_double(), rise_between->value.to_int() == 0, true, false))
        return false;
    return heidenhain_detail::touch_top_point(top, safety, clearance_height, path);
}

bool heidenhain::Cycle_TCH_PROBE_414::on_prepare_output()
{
    // Positions take the shift of their axis: 0 for X values, 1 for Y values, 2 for heights. The
    // spacings Q326 and Q327 are left out because a difference does not change when both points
    // move.
    heidenhain_detail::add_output_shift(*this, {{first_edge_x, 0}, {second_edge_x, 0}, {first_edge_y, 1},
                                                {second_edge_y, 1}, {measuring_height, 2}, {clearance_height, 2}});
    heidenhain_detail::shift_top_point(*this, top);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_414::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

/*
 * Locates an inside corner from a start point, two spacings and a corner number that says which
 * way the edges run. The start point is not the corner itself: the corner lies one set-up
 * clearance away in X and in Y, on the side given by sign_x and sign_y. corner_number_of turns a
 * picked corner into its number, and the other methods go back from number to shape, so these
 * mappings must agree. build_parameters must run first, since it binds the members used
 * throughout.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_415.h"

#include "app/application.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/corner.h"
#include "probing/output/toolpath.h"

#include <cmath>

namespace probing::cnc_definition {

namespace {

// The signs of the corner number: +1 in X for 2 and 3, in Y for 3 and 4, else -1.
double sign_x(const cycle::parameter_ptr& corner_number)
{
    // A number outside 1 to 4 falls through to -1, the same as corner 1; sign_y does so too.
    const int corner = corner_number->value.to_int();
    return corner == 2 || corner == 3 ? 1.0 : -1.0;
}

double sign_y(const cycle::parameter_ptr& corner_number)
{
    const int corner = corner_number->value.to_int();
    return corner == 3 || corner == 4 ? 1.0 : -1.0;
}

// The corner number from the ways the edges leave the corner.
int corner_number_of(const geometry::corner& corner)
{
    // The tests are strict, so an edge end level with the corner counts as left or down. For a
    // corner at 0/0, an X edge ending at 30 and a Y edge ending at -20 give 4, whose signs, -1 and
    // +1, are opposite to the edge directions.
    const bool right = corner.x_edge().end_x() > corner.x();
    const bool up = corner.y_edge().end_y() > corner.y();
    if (right)
        return up ? 1 : 4;
    return up ? 2 : 3;
}

}  // namespace

heidenhain::Cycle_TCH_PROBE_415::Cycle_TCH_PROBE_415(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"DATUM INSIDE CORNER", &CycleCategory::datum,
                                       {measure_type::corner_id, L"corner_id"}, 1999,
                                       L"generic_415_DATUM_INSIDE_CORNER"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_415::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::bind;
    uses_plane = true;
    output_after_coordinates = true;
    const std::vector<heidenhain_detail::list_entry> own = {
        {263, &make_parameter_q263, L"generic_point_x1_text"},
        {264, &make_parameter_q264, L"generic_point_y1_text"},
        {326, &make_parameter_q326, L"generic_corner_spacing_x1_text"},
        {327, &make_parameter_q327, L"generic_corner_spacing_y1_text"},
        {308, &make_parameter_q308, L"generic_corner_corners_text"},
        {261, &make_parameter_q261, L"generic_measuring_height_text"},
        {320, &make_parameter_q320, L"generic_safety_distance_text"},
        {260, &make_parameter_q260, L"generic_clearance_height_text"},
        {301, &make_parameter_q301, L"generic_do_retract_text"},
        {304, &make_parameter_q304, L"generic_preset_basic_rotation_text"}};
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       heidenhain_detail::joined(own, heidenhain_detail::datum_output_entries()));
    // The centre members hold the start point in this cycle: Q263 goes into center_x and Q264 into
    // center_y.
    start = heidenhain_detail::bind_datum_members(*this, 263, 264);
    spacing_x = bind(*this, 326);
    spacing_y = bind(*this, 327);
    corner_number = bind(*this, 308);
    setup_clearance = bind(*this, 320);
    rise_between = bind(*this, 301);
    uses_top_geometry = static_cast<bool>(start.top.probe_in_tool_axis);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_415::create_instance() const
{
    return make_cycle_tch_probe_415(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_415::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_415>(*this); }

void heidenhain::Cycle_TCH_PROBE_415::on_parameters_updated()
{
    if (const auto corner = geometry::as_corner(geometry_)) {
        const double sx = sign_x(corner_number);
        const double sy = sign_y(corner_number);
        const double clearance = setup_clearance->value.to_double();
        geometry::line& first = corner->x_edge();
        geometry::line& second = corner->y_edge();
        // Number 3 with the start at 50/40 and a clearance of 5 gives a corner at 55/45.
        corner->intersection.set_x(start.center_x->value.to_double() + sx * clearance);
        corner->intersection.set_y(start.center_y->value.to_double() + sy * clearance);
        corner->intersection.set_z(start.measuring_height->value);
        first.set_start_x(start.center_x->value);
        second.set_start_y(start.center_y->value);
        // The start must be set before this, because the end is reckoned from it, against the sign
        // and so away from the corner: start 50, spacing 20 and sign +1 end at 30.
        first.set_end_x(first.start_x() - sx * spacing_x->value.to_double());
        second.set_end_y(second.start_y() - sy * spacing_y->value.to_double());
    }
    heidenhain_detail::top_point_follow_update(*this, start.top);
}

void heidenhain::Cycle_TCH_PROBE_415::on_parameter_input(int id, const std::wstring&)
{
    // Called before the corner test so that top-point input is handled without a picked corner.
    heidenhain_detail::top_point_follow_input(*this, start.top, id);
    const auto corner = geometry::as_corner(geometry_);
    if (!corner)
        return;
    const double sx = sign_x(corner_number);
    const double sy = sign_y(corner_number);
    const double clearance = setup_clearance->value.to_double();
    geometry::line& first = corner->x_edge();
    geometry::line& second = corner->y_edge();
    switch (id) {
    case 261: corner->intersection.set_z(start.measuring_height->value); break;
    case 263:
        // An entered start point takes the corner along, one clearance further on.
        corner->intersection.set_x(start.center_x->value.to_double() + sx * clearance);
        first.set_start_x(start.center_x->value);
        break;
    case 264:
        corner->intersection.set_y(start.center_y->value.to_double() + sy * clearance);
        second.set_start_y(start.center_y->value);
        break;
    case 308:
    case 320:
        // Here the corner stays put and the start points move: with the corner at X 55 and number
        // 3, a clearance of 8 puts the start at 47.
        first.set_start_x(corner->x() - sx * clearance);
        second.set_start_y(corner->y() - sy * clearance);
        break;
    case 326: first.set_end_x(first.start_x() - sx * spacing_x->value.to_double()); break;
    case 327: second.set_end_y(second.start_y() - sy * spacing_y->value.to_double()); break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_415::on_geometry_updated(bool new_pick)
{
    const auto corner = geometry::as_corner(geometry_);
    if (!corner)
        return;
    // The number is derived from the shape on a new pick alone; later geometry updates leave the
    // current number as it is.
    if (new_pick)
        corner_number->set_value(corner_number_of(*corner));
    const geometry::line& first = corner->x_edge();
    const geometry::line& second = corner->y_edge();
    start.center_x->set_value(first.start_x());
    start.center_y->set_value(second.start_y());
    spacing_x->set_value(std::fabs(first.end_x() - first.start_x()));
    spacing_y->set_value(std::fabs(second.end_y() - second.start_y()));
    heidenhain_detail::move_heights(start.measuring_height, start.clearance_height, corner->z());
}

void heidenhain::Cycle_TCH_PROBE_415::on_meas_top_geometry_updated(bool picked)
{
    heidenhain_detail::follow_top_point(*this, start.top, picked);
}

bool heidenhain::Cycle_TCH_PROBE_415::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above(start.measuring_height, start.clearance_height))
        return false;
    // The probe radius is left out here.
    const double clearance = setup_clearance->value.to_double();
    double safety = clearance;
    // Without an application object the safety distance stays the bare set-up clearance.
    if (const ProbingApplication* app = probing_app())
        safety += app->settings.simulation_value;
    heidenhain_detail::noted_safety_distance(setup_clearance, safety);
    // The same step from start to corner as in on_parameters_updated, taken from the parameters,
    // so no picked corner is needed.
    const utility::vector_3d corner{start.center_x->value.to_double() + sign_x(corner_number) * clearance,
                                    start.center_y->value.to_double() + sign_y(corner_number) * clearance,
                                    start.measuring_height->value.to_double()};
    const int number = corner_number->value.to_int();
    // The angles point from the corner along the edges, against the signs: number 3 has +1 in both
    // axes and gives 180 and -90.
    const double first_angle = number == 2 || number == 3 ? 180 : 0;
    const double second_angle = number == 3 || number == 4 ? -90 : 90;
    // The first touch on each edge lies one clearance from the corner and the second one spacing
    // further: clearance 5 and spacing 20 give 5 and 25. These distances use clearance, not
    // safety, so simulation_value does not change them.
    if (!path.measure_corner(corner, first_angle, second_angle, {clearance, clearance + spacing_x->value.to_double()},
                             {clearance, clearance + spacing_y->value.to_double()}, safety,
                             start.clearance_height->value.to_double(), rise_between->value.to_int() == 0, false,
                             false))
        return false;
    return heidenhain_detail::touch_top_point(start.top, safety, start.clearance_height, path);
}

bool heidenhain::Cycle_TCH_PROBE_415::on_prepare_output()
{
    // The spacings, the set-up clearance and the corner number are relative to the start point, so
    // they are not part of the shifted members.
    heidenhain_detail::shift_datum(*this, start);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_415::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition

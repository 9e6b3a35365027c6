/*
 * Measures a plane by touching three points straight down the tool axis, and outputs its angles
 * and the three measured heights. build_parameters has to run first, because the other methods
 * read the nine coordinates and the clearance height through the handles it binds in plane. Edited
 * parameters are carried to the picked points, and changed points are carried back with the
 * clearance height adjusted to them. Path generation and the output shift both work on these same
 * parameters.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_431.h"

#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/plane_points.h"
#include "probing/output/toolpath.h"

#include <algorithm>

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_431::Cycle_TCH_PROBE_431(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEASURE PLANE", &CycleCategory::inspection,
                                       {measure_type::plane_3_points, L"plane_3_points"}, 1970,
                                       L"generic_431_MEASURE_PLAN"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_431::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::inline_result;
    // The ids 22 to 29 are the keys that on_output_after_coordinates pairs with Q variables, so an
    // id changed here has to be changed there too.
    heidenhain_detail::start_measuring_cycle(
        *this, false,
        {inline_result(22, L"projection_angle_a", L"Projection angle (A axis)"),
         inline_result(23, L"projection_angle_b", L"Projection angle (B axis)"),
         inline_result(24, L"spatial_angle_a", L"Spatial angle A"),
         inline_result(25, L"spatial_angle_b", L"Spatial angle B"),
         inline_result(26, L"spatial_angle_c", L"Spatial angle C"),
         inline_result(27, L"meas_coordinate_1", L"1. Measured value in touch probe axis"),
         inline_result(28, L"meas_coordinate_2", L"2. Measured value in touch probe axis"),
         inline_result(29, L"meas_coordinate_3", L"3. Measured value in touch probe axis")},
        true);
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x1_text"},
                                        {264, &make_parameter_q264, L"generic_point_y1_text"},
                                        {294, &make_parameter_q294, L"generic_point_z1_text"},
                                        {265, &make_parameter_q265, L"generic_point_x2_text"},
                                        {266, &make_parameter_q266, L"generic_point_y2_text"},
                                        {295, &make_parameter_q295, L"generic_point_z2_text"},
                                        {296, &make_parameter_q296, L"generic_point_x3_text"},
                                        {297, &make_parameter_q297, L"generic_point_y3_text"},
                                        {298, &make_parameter_q298, L"generic_point_z3_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {281, &make_parameter_q281, L"generic_meas_log_text"}});
    // The order of this list is the index order of plane.coordinates: X, Y, Z for each point, with
    // the heights at 2, 5 and 8. The Q numbers don't run in that order, since the X and Y of the
    // first two points are 263 to 266 but their Z are 294 and 295. Sorting the list would mix up
    // the axes in the methods below.
    plane = heidenhain_detail::bind_plane_members(*this, {263, 264, 294, 265, 266, 295, 296, 297, 298});
    setup_clearance = heidenhain_detail::bind(*this, 320);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_431::create_instance() const
{
    // Only the count and the dialect are handed over, so values entered in this cycle don't reach
    // the new one. copy_instance runs the copy constructor on the whole object instead.
    return make_cycle_tch_probe_431(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_431::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_431>(*this); }

// Carries the whole plane over at once, while on_parameter_input passes on the id of the one
// parameter that was edited.
void heidenhain::Cycle_TCH_PROBE_431::on_parameters_updated() { heidenhain_detail::parameters_to_plane(*this, plane); }

void heidenhain::Cycle_TCH_PROBE_431::on_parameter_input(int id, const std::wstring&)
{
    heidenhain_detail::plane_input(*this, plane, id);
}

// The clearance height rises with the point that rose most and keeps at least its old
// distance above every point.
void heidenhain::Cycle_TCH_PROBE_431::on_geometry_updated(bool)
{
    // With any other kind of geometry, or none, the parameters keep their values.
    if (!geometry::as_plane_points(geometry_))
        return;
    const auto& c = plane.coordinates;
    const double clearance = plane.clearance_height->value.to_double();
    // These have to be taken before plane_to_parameters overwrites the heights, as the old
    // distances can't be worked out afterwards.
    const double distances[] = {clearance - c[2]->value.to_double(), clearance - c[5]->value.to_double(),
                                clearance - c[8]->value.to_double()};
    heidenhain_detail::plane_to_parameters(*this, plane);
    // Each candidate is the old clearance plus the change of one point. With heights 0, 5, 10 and
    // clearance 50 the distances are 50, 45, 40; new heights 0, 25, 12 give 50, 70, 52, so the
    // clearance becomes 70. If all points sink by 10, it sinks by 10 as well.
    plane.clearance_height->set_value(std::max({c[2]->value.to_double() + distances[0],
                                                c[5]->value.to_double() + distances[1],
                                                c[8]->value.to_double() + distances[2]}));
}

bool heidenhain::Cycle_TCH_PROBE_431::on_generate_toolpath(toolpath& path)
{
    // Tested once for all points before the loop, so a refusal leaves the path without a move from
    // this method.
    if (!heidenhain_detail::clear_above_points(plane))
        return false;
    const auto& c = plane.coordinates;
    const double distance = heidenhain_detail::safety_distance(*this, setup_clearance);
    // p is the index of a point's X coordinate and takes the values 0, 3 and 6; at p = 3 the
    // target is read from Q265, Q266 and Q295.
    for (std::size_t p = 0; p < 9; p += 3) {
        // The touch direction is minus Z for all three points, however the plane is tilted.
        utility::vector_3d down{0, 0, -1};
        if (!path.measure_point({c[p]->value.to_double(), c[p + 1]->value.to_double(), c[p + 2]->value.to_double()},
                                down, distance, plane.clearance_height->value.to_double()))
            return false;
    }
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_431::on_prepare_output()
{
    heidenhain_detail::shift_plane_points(*this, plane);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_431::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // The Q numbers jump from 159 to 170 while the ids run on, so no fixed offset links the two
    // and each pair has to be listed.
    return heidenhain_detail::write_block_and_results(*this, writer,
                                                      {{22, L"Q158"},
                                                       {23, L"Q159"},
                                                       {24, L"Q170"},
                                                       {25, L"Q171"},
                                                       {26, L"Q172"},
                                                       {27, L"Q173"},
                                                       {28, L"Q174"},
                                                       {29, L"Q175"}});
}

}  // namespace probing::cnc_definition

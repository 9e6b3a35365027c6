/*
 * Measures two holes and the angle wanted between them, each hole being touched from inside. The
 * two centres come from a picked circle pair through picked_points and live on as parameters,
 * while the hole diameters are not parameters and are read from the pair when the path is built.
 * The written text carries both centres and the target angle but no diameters. build_parameters
 * has to run before any method that reads the points.
 */
#include "probing/cnc_definition/roeders/cycle_probe_sctdrills.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle_pair.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

Roeders::Cycle_PROBE_SCTDRILLS::Cycle_PROBE_SCTDRILLS(const CycleCategory& category)
    : point_cycle(category, {L"SCTDRILLS", {measure_type::circle_pair_id, L"circle_pair_id"}, L"SCTDRILLS", 2019})
{
}

std::shared_ptr<Roeders::Cycle_PROBE_SCTDRILLS> Roeders::make_cycle_probe_sctdrills(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SCTDRILLS>(category);
}

bool Roeders::Cycle_PROBE_SCTDRILLS::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    std::tie(x2, y2, z2) = roeders::make_point_parameters(2);
    target_angle = roeders::make_parameter_target_angle(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    parameters.insert(parameters.end(), {x1, y1, z1, x2, y2, z2, target_angle, clearance_height});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SCTDRILLS::create_instance() const
{
    return make_cycle_probe_sctdrills(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SCTDRILLS::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SCTDRILLS>(*this); }

// Ties the first triple to circle_1 and the second to circle_2, by address, so the pair must stay
// alive while the result is in use. A geometry of another kind gives an empty list.
std::vector<roeders::point_cycle::picked_point> Roeders::Cycle_PROBE_SCTDRILLS::picked_points()
{
    if (const auto pair = geometry::as_circle_pair(geometry_))
        return {{{x1, y1, z1}, &pair->circle_1.center}, {{x2, y2, z2}, &pair->circle_2.center}};
    return {};
}

bool Roeders::Cycle_PROBE_SCTDRILLS::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(z1, clearance_height))
        return false;
    const auto pair = geometry::as_circle_pair(geometry_);
    // Stands in for a hole diameter when there is no circle pair: four probe radii, so a probe
    // radius of 3 gives a hole of 12, twice the width of the probe.
    const double fallback = 4 * roeders::probe_radius(*this);
    const double diameters[] = {pair ? pair->circle_1.diameter() : fallback, pair ? pair->circle_2.diameter() : fallback};
    // The order here must match that of the diameters, since one index picks from both. The
    // approach offset is counted from the wall: for a diameter of 10 it is 4.99 of the radius 5,
    // which leaves 0.01 to the centre. If the first hole fails, the second is not tried.
    const roeders::coordinates centers[] = {{x1, y1, z1}, {x2, y2, z2}};
    // Inside each hole, 0.001 of its diameter from the centre; the two X touches first.
    for (int hole = 0; hole < 2; ++hole)
        if (!path.measure_circle(roeders::position(centers[hole]), diameters[hole], {0.0, 180.0, 90.0, 270.0},
                                 0.499 * diameters[hole], roeders::value(clearance_height), true, false, true, false))
            return false;
    return true;
}

bool Roeders::Cycle_PROBE_SCTDRILLS::on_prepare_output()
{
    // Both holes shift by axis, 0 for X, 1 for Y and 2 for Z, with the clearance height following
    // Z. The target angle is not a coordinate and is left out.
    heidenhain_detail::add_output_shift(
        *this, {{x1, 0}, {x2, 0}, {y1, 1}, {y2, 1}, {z1, 2}, {z2, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SCTDRILLS::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const utility::vector_3d first = roeders::position({x1, y1, z1});
    // The offsets of the target and its angle, each closed by ";".
    const auto closed = [](roeders::argument word) {
        word.push_back({L";"});
        return word;
    };
    // The cycle is positioned over the first hole at clearance level. TX and TY are written as a
    // constant zero, while the angle comes from its parameter. The touch lists are numbered 1 and
    // 2 in the same order as the path visits the holes.
    roeders::write_cycle_text(writer, *this, first.x(), first.y(), roeders::clearance_level(*this, clearance_height),
                              {closed(roeders::dashed_word(L"TX=", 0.0, roeders::coordinate_format,
                                                           written_role::displacement_x)),
                               closed(roeders::dashed_word(L"TY=", 0.0, roeders::coordinate_format,
                                                           written_role::displacement_y)),
                               closed(roeders::dashed_word(L"Ang=", roeders::value(target_angle),
                                                           roeders::coordinate_format, written_role::angle)),
                               roeders::touch_list(1, first, roeders::point_style::dashed),
                               roeders::touch_list(2, roeders::position({x2, y2, z2}), roeders::point_style::dashed)},
                              L"// Probe Two Holos");
    return true;
}

}  // namespace probing::cnc_definition

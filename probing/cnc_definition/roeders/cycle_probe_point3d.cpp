/*
 * Measures one point by moving the probe from a start point straight to a target in space.
 * build_parameters has to run first, because the methods that handle points read the parameter
 * pointers it fills. A picked line supplies both points through picked_points, follow_pick derives
 * the offset from them, and on_parameter_input goes the other way, moving the line's start when
 * the offset is edited. The path and the written program take their points from the parameters,
 * not from the line.
 */
#include "probing/cnc_definition/roeders/cycle_probe_point3d.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

Roeders::Cycle_PROBE_POINT3D::Cycle_PROBE_POINT3D(const CycleCategory& category)
    : point_cycle(category, {L"POINT3D", {measure_type::point_3d, L"point_3d"}, L"SPOINT", 1972})
{
}

std::shared_ptr<Roeders::Cycle_PROBE_POINT3D> Roeders::make_cycle_probe_point3d(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_POINT3D>(category);
}

bool Roeders::Cycle_PROBE_POINT3D::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    std::tie(x2, y2, z2) = roeders::make_point_parameters(2);
    clearance_height = roeders::make_parameter_clearance_height(L"");
    positioning_offset = roeders::make_parameter_positioning_offset(L"");
    parameters.insert(parameters.end(), {x1, y1, z1, x2, y2, z2, clearance_height, positioning_offset});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_POINT3D::create_instance() const
{
    return make_cycle_probe_point3d(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_POINT3D::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_POINT3D>(*this); }

// Pairs each parameter triple with the address of a point inside the line, so the result must not
// outlive the geometry. Without a line the list is empty.
std::vector<roeders::point_cycle::picked_point> Roeders::Cycle_PROBE_POINT3D::picked_points()
{
    if (const auto line = geometry::as_line(geometry_))
        return {{{x1, y1, z1}, &line->start_point()}, {{x2, y2, z2}, &line->end_point()}};
    return {};
}

void Roeders::Cycle_PROBE_POINT3D::follow_pick(bool)
{
    // The offset is the straight distance between the two points: a start of (0, 0, 0) and a
    // target of (3, 4, 0) give 5.
    positioning_offset->set_value(utility::length(roeders::position({x2, y2, z2}) - roeders::position({x1, y1, z1})));
}

void Roeders::Cycle_PROBE_POINT3D::on_parameter_input(int id, const std::wstring& key)
{
    const auto line = geometry::as_line(geometry_);
    if (line && id == positioning_offset->id) {
        // The start point moves along the line to the offset's distance from the target.
        const utility::vector_3d target = roeders::position({x2, y2, z2});
        // The unit vector from target to start, scaled by the offset, is added to the target. With
        // the target at (10, 0, 0), the start at (0, 0, 0) and an offset of 4, the new start is
        // (6, 0, 0). The result goes into the line, not into x1, y1 and z1, and the base class
        // handler is skipped.
        const utility::vector_3d start =
            target + utility::normalized(roeders::position({x1, y1, z1}) - target) * roeders::value(positioning_offset);
        geometry::point& point = line->start_point();
        point.set_x(start.x());
        point.set_y(start.y());
        point.set_z(start.z());
        return;
    }
    point_cycle::on_parameter_input(id, key);
}

bool Roeders::Cycle_PROBE_POINT3D::on_generate_toolpath(toolpath& path)
{
    return path.measure_point_to_point(roeders::position({x1, y1, z1}), roeders::position({x2, y2, z2}),
                                       roeders::value(clearance_height), roeders::probe_radius(*this));
}

bool Roeders::Cycle_PROBE_POINT3D::on_prepare_output()
{
    // The number beside each parameter is its axis: 0 for X, 1 for Y, 2 for Z. The clearance
    // height moves with Z; the positioning offset is a distance between points, so a shift leaves
    // it alone.
    heidenhain_detail::add_output_shift(*this,
                                        {{x1, 0}, {x2, 0}, {y1, 1}, {y2, 1}, {z1, 2}, {z2, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_POINT3D::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const utility::vector_3d start = roeders::position({x1, y1, z1});
    const utility::vector_3d target = roeders::position({x2, y2, z2});
    const utility::vector_3d direction = utility::normalized(target - start);
    const double height = roeders::value(clearance_height);
    // "X70.000Y20.000Z0.000": the three coordinates of a vector joined, a position or (with
    // `direction`) a direction, whose words are displacements along their axes.
    const auto joined = [](const wchar_t* letters, const utility::vector_3d& v, bool direction) {
        // Inside this lambda `direction` is the bool argument, not the vector of the same name
        // outside. The table is indexed by axis, so its order must stay X, Y, Z.
        static const written_role along[] = {written_role::displacement_x, written_role::displacement_y,
                                             written_role::displacement_z};
        roeders::argument word;
        for (int axis = 0; axis < 3; ++axis)
            word.push_back({std::wstring(1, letters[axis]), v[axis], roeders::coordinate_format,
                            direction ? along[axis] : written_role::none});
        return word;
    };
    // The order matters: first above the start at clearance height, then down to the start with X
    // and Y unchanged, then the measuring command. For a start of (0, 0, 10) and a target of (0,
    // 0, 4), the command gets K as -1 and D as 6.
    roeders::write_rapid_positioning(writer, start.x(), start.y(), height, {});
    roeders::write_rapid_positioning(writer, start.x(), start.y(), start.z(), {});
    roeders::write_command(writer, *this,
                           {joined(L"XYZ", start, false), joined(L"IJK", direction, true),
                            {{L"D", utility::length(target - start), roeders::coordinate_format, written_role::value}}},
                           L"// POINT3D");
    // X and Y are passed empty, so this call hands over just the height for the retract.
    roeders::write_rapid_positioning(writer, {}, {}, height, {});
    return true;
}

}  // namespace probing::cnc_definition

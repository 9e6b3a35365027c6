// A probe toolpath: the probe tool, two feedrates and one section of moves per cycle, with
// the builder operations that turn measuring tasks into moves.
//
// Builder conventions: every measuring move first runs its checks (each failing one writes its
// trace line, the later ones still run) and adds nothing when one failed; moves always go into
// the last section; angles are degrees; positions are stylus-ball centres in the section's
// plane, a touch holding its target point and unit direction instead.
#pragma once

#include "cam/probing_cam_tool.h"
#include "probing/output/toolpath_entity.h"
#include "utility/vector_3d.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Json {
class Value;
}
namespace probing::geometry {
class line;
}

class toolpath {
public:
    struct section {
        std::int32_t section_id = 0;
        std::int32_t plane_id = -1;  // negative: no plane; the section is not drawn
        std::int32_t wcs_id = -1;
        bool is_active = false;
        probing_cam_tool tool;
        std::vector<std::shared_ptr<probing::toolpath_entity::base>> entities;

        void add_entity(std::shared_ptr<probing::toolpath_entity::base> entity);
        // "entities" is null for a section without entities.
        void to_json(Json::Value& object) const;
        // Temporary graphics of the moves in the preference colours; nothing for fewer than two
        // entities or without a plane.
        void draw() const;
    };

    // (position, state) pairs recorded by the "with points" moves, as the geometries keep them.
    using positions = std::vector<std::pair<utility::vector_3d, std::int32_t>>;

    probing_cam_tool tool;
    double feedrate = -2.0;
    double meas_feedrate = -2.0;
    std::vector<section> sections;

    // "feedrate", "meas_feedrate" and "sections" ([] without sections); the tool is not written.
    void to_json(Json::Value& object) const;
    // The display point of the first section's first entity; (0, 0, 0) without a section, with
    // fewer than two entities in the first or when the first has no plane.
    utility::vector_3d first_display_point() const;

    // False, keeping the tool, for a record without a host tool.
    bool set_tool(const probing_cam_tool& probe_tool);
    // A value not above 1e-9 gives the document's default: 1000 (feed) or 250 (measuring)
    // per minute in millimetres, the same in inches otherwise.
    void set_feedrate(double value);
    void set_measurement_feedrate(double value);

    bool add_rapid(const utility::vector_3d& position);
    bool add_linear(const utility::vector_3d& position);
    bool add_circular(const utility::vector_3d& position, const utility::vector_3d& center, bool ccw);
    bool add_measurement(const utility::vector_3d& position, const utility::vector_3d& direction);

    // Single touches; the direction comes back normalised once the checks passed.
    bool measure_point(const utility::vector_3d& point, utility::vector_3d& direction, double safety_distance,
                       double clearance_height);
    bool measure_point_with_points(const utility::vector_3d& point, utility::vector_3d& direction,
                                   double safety_distance, double clearance_height, bool feed_instead_of_touch,
                                   bool without_approach_records, positions& recorded);
    bool measure_point_with_options(const utility::vector_3d& point, utility::vector_3d& direction,
                                    double safety_distance, double clearance_height, bool approach_from_clearance,
                                    bool feed_retract);
    // Feeds along the contour's line ends; no touch.
    bool measure_point_along_contour(const utility::vector_3d& point, utility::vector_3d& direction,
                                     double safety_distance, double clearance_height,
                                     std::vector<probing::geometry::line> contour, bool return_to_start);

    // Edges: axis 0 X, 1 Y, 2 Z; another axis answers false without moves.
    bool measure_edge(const utility::vector_3d& first, const utility::vector_3d& second, int axis,
                      bool positive_direction, double safety_distance, double clearance_height, bool keep_down,
                      bool through_center, bool axial_transition);
    bool measure_edge_with_options(const utility::vector_3d& first, const utility::vector_3d& second, int axis,
                                   bool positive_direction, double safety_distance, double clearance_height,
                                   bool keep_down, bool through_center, bool axial_transition,
                                   bool start_at_clearance, bool end_at_clearance);
    // A feed from the start towards the target that stops `stop_distance` short of it.
    bool measure_point_to_point(const utility::vector_3d& start, const utility::vector_3d& target,
                                double clearance_height, double stop_distance);

    // Ridges (webs from outside, grooves from inside) about a centre line at an angle.
    bool measure_ridge(const utility::vector_3d& center, double angle, double width, double stagger,
                       double safety_distance, double clearance_height, bool keep_down, bool outside,
                       bool from_center);
    bool measure_ridge_rotary(const utility::vector_3d& center, const utility::vector_3d& rotation_center,
                              double angle, double width, double stagger, double angular_offset,
                              double clearance_height, bool keep_down, bool outside, bool from_center,
                              double radial_allowance);
    bool measure_ridge_groove(const utility::vector_3d& center, double angle, double width, double stagger,
                              double safety_distance, double clearance_height, bool keep_down, bool outside,
                              bool from_center, bool one_side_only);
    bool measure_ridge_with_points(const utility::vector_3d& center, double angle, double width, double stagger,
                                   double safety_distance, double clearance_height, bool keep_down, bool outside,
                                   bool from_center, bool fed_touch, positions& recorded, bool reversed_stagger);

    // Corners: touches set off from the corner along both walls (angles of the walls).
    bool measure_corner(const utility::vector_3d& corner, double first_angle, double second_angle,
                        const std::vector<double>& primary_offsets, const std::vector<double>& secondary_offsets,
                        double safety_distance, double clearance_height, bool keep_down, bool outside,
                        bool corner_start);
    bool measure_corner_by_offsets(const utility::vector_3d& corner, double first_angle, double second_angle,
                                   const std::vector<double>& primary_offsets,
                                   const std::vector<double>& secondary_offsets, double safety_distance,
                                   double clearance_height, bool keep_down, bool outside, bool corner_start,
                                   bool unused, bool second_primary_enabled, bool second_secondary_enabled);

    // Rectangles. Sides: 0 +X, 1 +Y, 2 -X, 3 -Y; a side value outside 0 to 3 in an order ends
    // the call with false after the moves of the earlier sides.
    using side_order = std::array<int, 4>;
    bool measure_rectangle(const utility::vector_3d& center, const side_order& order, double width, double height,
                           double safety_distance, double clearance_height, bool keep_down, bool outside);
    bool measure_rectangle_at_angle(const utility::vector_3d& center, const side_order& order, double width,
                                    double height, double unused, double angle, double safety_distance,
                                    double clearance_height, bool keep_down, bool outside);
    bool measure_rectangle_5_point(const utility::vector_3d& center, const side_order& order, double width,
                                   double height, int doubled_position, double x_offset, double y_offset,
                                   double spacing, bool x_offset_enabled, bool y_offset_enabled,
                                   bool spacing_enabled, double safety_distance, double clearance_height,
                                   bool keep_down, bool outside);
    bool measure_rectangle_with_options(const utility::vector_3d& center, int unused_1, int unused_2, double width,
                                        double height, double safety_distance, double clearance_height,
                                        bool keep_down, bool outside);
    bool measure_rectangle_from_corner(const utility::vector_3d& center, int unused_1, int unused_2, double width,
                                       double height, double safety_distance, double clearance_height,
                                       bool keep_down, bool outside, double corner_distance);

    // Circles: bores (inside) and bosses (outside) touched at angles about the centre.
    bool measure_circle(const utility::vector_3d& center, double diameter, const std::vector<double>& angles,
                        double safety_distance, double clearance_height, bool keep_down, bool outside,
                        bool through_center, bool circular_transition);
    bool measure_circle_by_angles(const utility::vector_3d& center, double diameter,
                                  const std::vector<double>& angles, double safety_distance,
                                  double clearance_height, bool keep_down);
    bool measure_circle_with_points(const utility::vector_3d& center, double diameter,
                                    const std::vector<double>& angles, double safety_distance,
                                    double clearance_height, bool keep_down, bool outside, bool through_center,
                                    bool circular_transition, bool fed_touch, positions& recorded);
    bool measure_circle_hole_pattern(const utility::vector_3d& center, double diameter,
                                     const std::vector<double>& angles, double safety_distance,
                                     double clearance_height, bool keep_down, bool outside, bool through_center,
                                     bool unused, bool start_at_clearance, bool end_at_clearance);
};

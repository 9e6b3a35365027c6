// The base of every measured-feature geometry: its kind, the host entity it was picked from
// and the operations every geometry class shares.
//
// Every dimension the host supplies is held twice: the actual value, which `update` re-reads,
// and a relative value, the user's correction; the effective value is their sum, and setters
// change only the relative value.
#pragma once

#include "cam/entity_ref.h"
#include "probing/geometry/kind.h"
#include "utility/coordinate_system.h"
#include "utility/vector_2d.h"
#include "utility/vector_3d.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace probing {
class json_text_writer;
}

namespace probing::geometry {

// (entity id, face tag) pairs, ordered by id, then tag.
using entity_ref_set = std::set<std::pair<int, int>>;
// Detection points as callers see them: actual position and the caller's state.
using detection_positions = std::vector<std::pair<utility::vector_3d, std::int32_t>>;

class base {
public:
    // The given kind and no entity.
    explicit base(std::int32_t kind);

    // cam_id > 0.
    virtual bool is_valid() const;
    // Inserts (cam_id, cam_tag) when cam_id >= 0; composites add their parts.
    virtual void collect_entity_refs(entity_ref_set& refs) const;
    // The frame's rotation angles about X, Y and Z in degrees as {"a", "b", "c"}; no origin.
    virtual Json::Value& vector_to_json(Json::Value& out, const utility::coordinate_system& frame) const;
    // The frame of the angles "a", "b", "c" (missing: 0), origin zero.
    virtual utility::coordinate_system vector_from_json(const Json::Value& value) const;
    // "type", "cam_id" and "cam_tag"; classes add their own keys after calling this.
    virtual Json::Value& to_json(Json::Value& out) const;
    // The object to_json makes, written as compact_json_text writes it; the base writes the
    // value to_json makes.
    virtual void write_json(json_text_writer& out) const;
    // "cam_tag" and "cam_id" (missing: -1), the reference rebuilt through the host lookup.
    virtual void from_json(const Json::Value& value);
    // Re-reads the actual values from the host entity; the base does nothing.
    virtual void update();
    virtual std::wstring display_text() const;
    // Re-expresses the geometry in the frame; the base does nothing and returns true.
    virtual bool fit_to_frame(const utility::coordinate_system& frame);
    // The identity unless the class keeps a frame.
    virtual utility::coordinate_system local_frame() const;
    // How the host plane search relates the plane to the feature (0 to 6); the base gives 3.
    virtual std::int32_t kind_code() const;
    virtual utility::vector_2d center_2d() const;
    // Sets the three points (all zero in the base); returns 0.
    virtual std::int64_t reference_points(utility::vector_3d& centre, utility::vector_3d& low,
                                          utility::vector_3d& high) const;
    // Copies the user's offsets from a geometry of the same class; others are ignored.
    virtual void copy_from(const std::shared_ptr<base>& other);
    // Copies only the depth correction from a geometry of the same class.
    virtual void copy_depth_from(const std::shared_ptr<base>& other);
    // A new object of the same class with every member copied.
    virtual std::shared_ptr<base> clone() const;
    // A copy that shares nothing with the geometry: the clone, whose member geometries are copies
    // of their own where the clone shares them.
    virtual std::shared_ptr<base> exact_copy() const;
    virtual ~base() = default;

    // Finds or creates the host plane the feature is probed in and returns its id.
    //  - quiet: decide without asking the user (no matrix chooser, no plane list);
    //  - plane_id: the plane to start from; 0 or less derives one from the feature;
    //  - match_existing: only look for a matching plane, with the WCS as fall-back;
    //  - ignore_kind: use plane code 0 in place of kind_code;
    //  - refit: fit the geometry to the resulting plane when it is not plane_id.
    std::int32_t resolve_plane(bool quiet, std::int32_t plane_id, bool match_existing, bool ignore_kind, bool refit);

    std::int32_t kind;
    probing::cam::CamEntityRef entity;
};

// Frames for a probing direction d, built from N = from_z_axis(d, identity), origin zero:
// x = -N.z, y = -N.x, z = N.y.
utility::coordinate_system direction_frame_x(const utility::vector_3d& direction);
// x = N.x, y = -N.z, z = N.y.
utility::coordinate_system direction_frame_y(const utility::vector_3d& direction);

}  // namespace probing::geometry

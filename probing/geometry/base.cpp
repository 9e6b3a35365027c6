/*
 * Supplies the fallback behaviour of a feature geometry wherever its class overrides nothing. The
 * state it works on is the kind and the entity reference, which decides validity, goes into
 * reference sets and travels through JSON. The text writer goes through the virtual to_json and
 * exact_copy through the virtual clone, so overriding those two also changes the operations built
 * on them. Two free functions turn a probing direction into a frame.
 */
#include "probing/geometry/base.h"

#include "probing/geometry/json_fields.h"
#include "probing/geometry/kind.h"
#include "probing/json_text.h"

#include <string>
#include <vector>

namespace probing::geometry {

base::base(std::int32_t kind) : kind(kind) {}

bool base::is_valid() const { return entity.cam_id > 0; }

// Id 0 is collected here although is_valid rejects it; only negative ids are left out.
void base::collect_entity_refs(entity_ref_set& refs) const
{
    if (entity.cam_id >= 0)
        refs.insert({entity.cam_id, entity.cam_tag});
}

Json::Value& base::vector_to_json(Json::Value& out, const utility::coordinate_system& frame) const
{
    return frame_angles_json(out, frame);
}

utility::coordinate_system base::vector_from_json(const Json::Value& value) const
{
    return utility::coordinate_system::from_rotation_angles(
        {read_real(value, "a"), read_real(value, "b"), read_real(value, "c")});
}

Json::Value& base::to_json(Json::Value& out) const
{
    out["type"] = stored_kind_name(kind);
    out["cam_id"] = entity.cam_id;
    out["cam_tag"] = entity.cam_tag;
    return out;
}

void base::write_json(json_text_writer& out) const
{
    Json::Value object(Json::objectValue);
    to_json(object);
    out.tree(object);
}

// The stored "type" is not read: kind keeps its constructor value, so the caller must create the
// right class before loading.
void base::from_json(const Json::Value& value)
{
    member_cursor members(value);
    entity = read_entity(members);
}

void base::update() {}

std::wstring base::display_text() const { return {}; }

bool base::fit_to_frame(const utility::coordinate_system&) { return true; }

utility::coordinate_system base::local_frame() const { return {}; }

std::int32_t base::kind_code() const { return 3; }

utility::vector_2d base::center_2d() const { return {}; }

std::int64_t base::reference_points(utility::vector_3d& centre, utility::vector_3d& low,
                                    utility::vector_3d& high) const
{
    centre = low = high = utility::vector_3d();
    return 0;
}

void base::copy_from(const std::shared_ptr<base>&) {}

void base::copy_depth_from(const std::shared_ptr<base>&) {}

// Copies just the base part, so a derived class has to override this to keep its own members.
std::shared_ptr<base> base::clone() const { return std::make_shared<base>(*this); }

std::shared_ptr<base> base::exact_copy() const { return clone(); }

namespace {

utility::coordinate_system direction_base(const utility::vector_3d& direction)
{
    return utility::coordinate_system::from_z_axis(direction, utility::coordinate_system());
}

}  // namespace

// Right-handed whenever N is: (-N.z) x (-N.x) = N.z x N.x = N.y, the z axis returned.
utility::coordinate_system direction_frame_x(const utility::vector_3d& direction)
{
    const utility::coordinate_system n = direction_base(direction);
    return {n.z_axis() * -1.0, n.x_axis() * -1.0, n.y_axis(), utility::vector_3d()};
}

utility::coordinate_system direction_frame_y(const utility::vector_3d& direction)
{
    const utility::coordinate_system n = direction_base(direction);
    return {n.x_axis(), n.z_axis() * -1.0, n.y_axis(), utility::vector_3d()};
}

}  // namespace probing::geometry

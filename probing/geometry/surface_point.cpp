#include "probing/geometry/surface_point.h"

#include "cam/entity_readers.h"
#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"

#include <torvane/surfaces.h>

namespace probing::geometry {
namespace {

std::int32_t kind_of_type(std::int32_t type)
{
    switch (type) {
    case host::entity_point: return probing::cam::kind_point;
    case host::entity_line: return probing::cam::kind_line;
    case host::entity_arc: return probing::cam::kind_arc;
    case host::entity_surface: return probing::cam::kind_surface;
    default: return probing::cam::kind_invalid;
    }
}

// The kind of (id, tag); a face must pass the host's face test before it is converted.
std::int32_t resolved_kind(std::int32_t id, std::int32_t tag)
{
    if (id < 0)
        return probing::cam::kind_invalid;
    if (tag >= 0) {
        const DB_LIST_ENT* solid = probing::cam::FindEntityEntry(id);
        if (solid == nullptr || !ps_tag_is_face(solid->e.u.solid.body_tag + tag))
            return probing::cam::kind_invalid;
    }
    const probing::cam::ResolvedEntity entity(id, tag);
    return entity.get() != nullptr ? kind_of_type(entity.get()->h.type) : probing::cam::kind_invalid;
}

}  // namespace

surface_point::surface_point() : base(surface_point_geometry) {}

surface_point::surface_point(const probing::cam::CamEntityRef& ref) : base(surface_point_geometry), surface_uv(ref.u, ref.v)
{
    entity = ref;
    update();
}

Json::Value& surface_point::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value plane(Json::objectValue);
    out["axis"] = axis;
    out["axis_direction"] = axis_direction;
    out["x_position"] = position.x();
    out["y_position"] = position.y();
    out["z_position"] = position.z();
    out["x_direction"] = direction.x();
    out["y_direction"] = direction.y();
    out["z_direction"] = direction.z();
    out["surface_u"] = surface_uv.x();
    out["surface_v"] = surface_uv.y();
    out["plane"] = vector_to_json(plane, frame);
    if (correction.x() != 0.0 || correction.y() != 0.0 || correction.z() != 0.0) {
        out["x_correction"] = correction.x();
        out["y_correction"] = correction.y();
        out["z_correction"] = correction.z();
    }
    return out;
}

void surface_point::from_json(const Json::Value& value)
{
    const std::int32_t tag = read_integer(value, "cam_tag", -1);
    const std::int32_t id = read_integer(value, "cam_id", -1);
    axis = read_integer(value, "axis", 3);
    axis_direction = read_integer(value, "axis_direction", 1);
    position = {read_real(value, "x_position"), read_real(value, "y_position"), read_real(value, "z_position")};
    direction = {read_real(value, "x_direction"), read_real(value, "y_direction"), read_real(value, "z_direction")};
    surface_uv = {read_real(value, "surface_u"), read_real(value, "surface_v")};
    correction = {read_real(value, "x_correction"), read_real(value, "y_correction"), read_real(value, "z_correction")};
    frame = vector_from_json(read_part(value, "plane"));
    entity = probing::cam::CamEntityRef();
    entity.kind = resolved_kind(id, tag);
    if (entity.kind != probing::cam::kind_invalid) {
        entity.cam_id = id;
        entity.cam_tag = tag;
    }
    entity.u = surface_uv.x();
    entity.v = surface_uv.y();
}

void surface_point::update()
{
    if (entity.cam_id > 0 && entity.kind == probing::cam::kind_surface) {
        const probing::cam::CamSurfacePoint evaluated(entity);
        position = evaluated.position + correction;
        direction = evaluated.normal;
        fitted_axes = utility::coordinate_system();
    }
    if (axis == 1)
        frame = direction_frame_x(direction);
    else if (axis == 2)
        frame = direction_frame_y(direction);
    else
        frame = utility::coordinate_system::from_z_axis(direction, utility::coordinate_system());
    frame.origin() = utility::vector_3d();
}

std::wstring surface_point::display_text() const
{
    return L"P1:(X:" + display_number(position.x()) + L" Y:" + display_number(position.y()) + L" Z:" +
           display_number(position.z()) + L")";
}

bool surface_point::fit_to_frame(const utility::coordinate_system& target)
{
    position = target.to_local(position);
    const utility::coordinate_system axes(target.x_axis(), target.y_axis(), target.z_axis(), utility::vector_3d());
    direction = axes.to_local(direction);
    fitted_axes = axes;
    return true;
}

void surface_point::correct(const utility::vector_3d& change)
{
    position = position + change;
    correction = correction + fitted_axes.transposed().to_local(change);
}

std::int32_t surface_point::kind_code() const { return axis == 1 || axis == 2 ? 3 : 1; }

std::shared_ptr<base> surface_point::clone() const { return std::make_shared<surface_point>(*this); }

std::shared_ptr<surface_point> as_surface_point(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<surface_point>(geometry);
}

}  // namespace probing::geometry

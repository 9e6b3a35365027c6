#include "probing/geometry/rectangle_members.h"

#include "probing/geometry/json_fields.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/rectangle_at_angle.h"

namespace probing::geometry {

template <class leaf>
void rectangle_members<leaf>::extent_to_json(Json::Value& out) const
{
    Json::Value frame(Json::objectValue);
    out["center"] = json_object_of(center);
    out["plane"] = vector_to_json(frame, plane);
    out["width_actual"] = width_actual;
    out["width_relative"] = width_relative;
    out["height_actual"] = height_actual;
    out["height_relative"] = height_relative;
}

template <class leaf>
void rectangle_members<leaf>::extent_from_json(const Json::Value& value)
{
    center.from_json(read_part(value, "center"));
    plane = vector_from_json(read_part(value, "plane"));
    width_actual = read_real(value, "width_actual");
    width_relative = read_real(value, "width_relative");
    height_actual = read_real(value, "height_actual");
    height_relative = read_real(value, "height_relative");
}

template void rectangle_members<rectangle>::extent_to_json(Json::Value&) const;
template void rectangle_members<rectangle>::extent_from_json(const Json::Value&);
template void rectangle_members<rectangle_at_angle>::extent_to_json(Json::Value&) const;
template void rectangle_members<rectangle_at_angle>::extent_from_json(const Json::Value&);

}  // namespace probing::geometry

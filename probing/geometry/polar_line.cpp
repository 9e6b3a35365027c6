#include "probing/geometry/polar_line.h"

#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"

namespace probing::geometry {

polar_line::polar_line() : base(polar_line_geometry) {}

Json::Value& polar_line::to_json(Json::Value& out) const
{
    base::to_json(out);
    out["point1"] = json_object_of(point1);
    out["dist_actual"] = dist_actual;
    out["dist_relative"] = dist_relative;
    out["angle_actual"] = angle_actual;
    out["angle_relative"] = angle_relative;
    return out;
}

void polar_line::from_json(const Json::Value& value)
{
    base::from_json(value);
    point1.from_json(read_part(value, "point1"));
    dist_actual = read_real(value, "dist_actual");
    dist_relative = read_real(value, "dist_relative");
    angle_actual = read_real(value, "angle_actual");
    angle_relative = read_real(value, "angle_relative");
}

void polar_line::update() { point1.update(); }

std::wstring polar_line::display_text() const
{
    return L"P1:(" + point1.display_text() + L") A:" + display_number(direction()) + L")";
}

bool polar_line::fit_to_frame(const utility::coordinate_system& frame)
{
    point1.fit_to_frame(frame);
    return true;
}

std::int32_t polar_line::kind_code() const { return 0; }

void polar_line::copy_from(const std::shared_ptr<base>&) {}

void polar_line::copy_depth_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_polar_line(other))
        point1.relative.z_ref() = source->point1.relative.z();
}

std::shared_ptr<base> polar_line::clone() const { return std::make_shared<polar_line>(*this); }

std::shared_ptr<polar_line> as_polar_line(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<polar_line>(geometry);
}

}  // namespace probing::geometry

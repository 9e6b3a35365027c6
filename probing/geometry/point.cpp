#include "probing/geometry/point.h"

#include "cam/entity_readers.h"
#include "probing/geometry/detection_json.h"
#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"
#include "probing/json_text.h"

namespace probing::geometry {
namespace {

bool reads_host_point(const base& geometry)
{
    return geometry.entity.cam_id > 0 && geometry.entity.kind == probing::cam::kind_point;
}

// The members in jsoncpp's order (json_fields.h).
template <class Members>
void write_members(const point& p, Members& out)
{
    out.real("angle", p.angle);
    out.entity(p.entity);
    out.detection(p.detection);
    out.kind(p.kind);
    out.real("x_axis_actual", p.actual.x());
    out.real("x_axis_relative", p.relative.x());
    out.real("y_axis_actual", p.actual.y());
    out.real("y_axis_relative", p.relative.y());
    out.real("z_axis_actual", p.actual.z());
    out.real("z_axis_relative", p.relative.z());
}

}  // namespace

point::point() : base(point_geometry) {}

point::point(const probing::cam::CamEntityRef& ref) : base(point_geometry)
{
    entity = ref;
    update();
    relative = utility::vector_3d();
}

point::point(const point& other)
    : base(other), actual(other.actual), relative(other.relative), detection(other.detection)
{
}

point& point::operator=(const point& other)
{
    if (this != &other) {
        base::operator=(other);
        actual = other.actual;
        relative = other.relative;
        detection = other.detection;
    }
    return *this;
}

point::~point() = default;

double point::x() const { return actual.x() + relative.x(); }
double point::y() const { return actual.y() + relative.y(); }
double point::z() const { return actual.z() + relative.z(); }

void point::set_x(const utility::variant& value) { relative.x_ref() = value.to_double() - actual.x(); }
void point::set_y(const utility::variant& value) { relative.y_ref() = value.to_double() - actual.y(); }
void point::set_z(const utility::variant& value) { relative.z_ref() = value.to_double() - actual.z(); }

void point::set_actual(const utility::vector_3d& position) { actual = position; }

detection_positions point::detection_points() const { return positions_of(detection); }

void point::set_detection_points(const detection_positions& points) { detection = detection_list(points); }

Json::Value& point::to_json(Json::Value& out) const
{
    value_members members(out);
    write_members(*this, members);
    return out;
}

void point::write_json(json_text_writer& out) const
{
    out.begin_object();
    text_members members(out);
    write_members(*this, members);
    out.end_object();
}

// The members in their stored order (json_fields.h).
void point::from_json(const Json::Value& value)
{
    member_cursor members(value);
    angle = read_real(members, "angle");
    entity = read_entity(members);
    append_detection_from_json(read_part(members, "detection"), detection);
    actual.x_ref() = read_real(members, "x_axis_actual");
    relative.x_ref() = read_real(members, "x_axis_relative");
    actual.y_ref() = read_real(members, "y_axis_actual");
    relative.y_ref() = read_real(members, "y_axis_relative");
    actual.z_ref() = read_real(members, "z_axis_actual");
    relative.z_ref() = read_real(members, "z_axis_relative");
}

void point::update()
{
    if (reads_host_point(*this))
        actual = probing::cam::CamPoint(entity).position;
}

std::wstring point::display_text() const
{
    return L"X:" + display_number(x()) + L" Y:" + display_number(y()) + L" Z:" + display_number(z());
}

bool point::fit_to_frame(const utility::coordinate_system& frame)
{
    if (reads_host_point(*this))
        actual = frame.to_local(probing::cam::CamPoint(entity).position);
    return true;
}

std::int32_t point::kind_code() const { return 0; }

std::int64_t point::reference_points(utility::vector_3d& centre, utility::vector_3d& low,
                                     utility::vector_3d& high) const
{
    centre = position();
    low = high = utility::vector_3d();
    return 0;
}

void point::copy_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_point(other))
        relative.z_ref() = source->relative.z();
}

void point::copy_depth_from(const std::shared_ptr<base>& other) { copy_from(other); }

std::shared_ptr<base> point::clone() const
{
    auto copy = std::make_shared<point>(*this);
    copy->angle = angle;
    return copy;
}

detection_positions positions_of(const std::vector<detection_point>& list)
{
    detection_positions positions;
    for (const detection_point& entry : list)
        positions.emplace_back(entry.position.actual, entry.state);
    return positions;
}

std::vector<detection_point> detection_list(const detection_positions& positions)
{
    std::vector<detection_point> list;
    for (const auto& [position, state] : positions) {
        detection_point entry;
        entry.position.actual = position;
        entry.state = state;
        list.push_back(entry);
    }
    return list;
}

Json::Value detection_to_json(const std::vector<detection_point>& list)
{
    if (list.empty())
        return Json::Value(Json::nullValue);
    Json::Value array(Json::arrayValue);
    for (const detection_point& entry : list) {
        Json::Value item(Json::objectValue);
        item["point"] = json_object_of(entry.position);
        item["state"] = entry.state;
        array.append(item);
    }
    return array;
}

void append_detection_from_json(const Json::Value& value, std::vector<detection_point>& list)
{
    if (!value.isArray() && !value.isObject())
        return;
    for (const Json::Value& item : value) {
        member_cursor members(item);
        detection_point entry;
        entry.position.from_json(read_part(members, "point"));
        entry.state = read_integer(members, "state", 0);
        list.push_back(entry);
    }
}

std::shared_ptr<point> make_point() { return std::make_shared<point>(); }

std::shared_ptr<point> as_point(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<point>(geometry);
}

}  // namespace probing::geometry

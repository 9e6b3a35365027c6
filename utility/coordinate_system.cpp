#include "utility/coordinate_system.h"

#include <cmath>
#include <numbers>

namespace utility {

namespace coordinate_system_local {

constexpr double tolerance = 1e-9;
constexpr double pi = std::numbers::pi;
constexpr double degrees_per_radian = 57.29577951308232;

bool near_unit_or_zero(double value) {
    return std::fabs(value + 1.0) < tolerance || std::fabs(value) < tolerance || std::fabs(value - 1.0) < tolerance;
}

// Row i of R(b)·M where the rows of M are m0, m1, m2.
vector_3d combine(const vector_3d& row, const vector_3d& m0, const vector_3d& m1, const vector_3d& m2) {
    return m0 * row.x() + m1 * row.y() + m2 * row.z();
}

}  // namespace coordinate_system_local

vector_3d coordinate_system::to_local(const vector_3d& point) const {
    vector_3d d = point - origin_;
    return {d.dot(x_axis_), d.dot(y_axis_), d.dot(z_axis_)};
}

coordinate_system coordinate_system::axes_to_world(const coordinate_system& b) const {
    return {coordinate_system_local::combine(b.x_axis_, x_axis_, y_axis_, z_axis_), coordinate_system_local::combine(b.y_axis_, x_axis_, y_axis_, z_axis_),
            coordinate_system_local::combine(b.z_axis_, x_axis_, y_axis_, z_axis_), vector_3d()};
}

coordinate_system coordinate_system::multiply(const coordinate_system& a, const coordinate_system& b) {
    auto in_a = [&a](const vector_3d& axis) {
        return vector_3d(a.x_axis_.dot(axis), a.y_axis_.dot(axis), a.z_axis_.dot(axis));
    };
    return {in_a(b.x_axis_), in_a(b.y_axis_), in_a(b.z_axis_), vector_3d()};
}

coordinate_system coordinate_system::transposed() const {
    return {{x_axis_.x(), y_axis_.x(), z_axis_.x()},
            {x_axis_.y(), y_axis_.y(), z_axis_.y()},
            {x_axis_.z(), y_axis_.z(), z_axis_.z()},
            vector_3d()};
}

bool coordinate_system::has_axis_aligned_z() const {
    return coordinate_system_local::near_unit_or_zero(z_axis_.x()) && coordinate_system_local::near_unit_or_zero(z_axis_.y()) && coordinate_system_local::near_unit_or_zero(z_axis_.z());
}

coordinate_system coordinate_system::rotated(const vector_3d& axis, double angle) const {
    return {rotate_about_axis(x_axis_, axis, angle), rotate_about_axis(y_axis_, axis, angle),
            rotate_about_axis(z_axis_, axis, angle), vector_3d()};
}

coordinate_system coordinate_system::from_rotation_angles(const vector_3d& degrees) {
    return coordinate_system()
        .rotated({1.0, 0.0, 0.0}, degrees.x() * coordinate_system_local::pi / 180.0)
        .rotated({0.0, 1.0, 0.0}, degrees.y() * coordinate_system_local::pi / 180.0)
        .rotated({0.0, 0.0, 1.0}, degrees.z() * coordinate_system_local::pi / 180.0);
}

vector_3d coordinate_system::rotation_angles() const {
    coordinate_system m = *this;
    double ax = 0.0, ay = 0.0, az = 0.0;
    if (m.x_axis_.x() != 0.0 || m.x_axis_.y() != 0.0) az = std::atan2(m.x_axis_.y(), m.x_axis_.x());
    m = m.rotated({0.0, 0.0, 1.0}, -az);
    ay = -std::atan2(m.x_axis_.z(), m.x_axis_.x());
    if (ay < coordinate_system_local::pi / 2.0) ay += coordinate_system_local::pi;
    if (ay > coordinate_system_local::pi / 2.0) ay -= coordinate_system_local::pi;
    m = m.rotated({0.0, 1.0, 0.0}, -ay);
    ax = -std::atan2(m.z_axis_.y(), m.z_axis_.z());
    vector_3d angles = vector_3d(ax, ay, az) * coordinate_system_local::degrees_per_radian;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(angles[i]) < coordinate_system_local::tolerance) angles[i] = 0.0;
    return angles;
}

coordinate_system coordinate_system::from_z_axis(const vector_3d& z, const coordinate_system& reference) {
    double angle = std::acos(z.dot(reference.z_axis_)) * coordinate_system_local::degrees_per_radian;
    if (angle < coordinate_system_local::tolerance) return reference;
    if (std::fabs(180.0 - angle) < coordinate_system_local::tolerance)
        return {reference.x_axis_ * -1.0, reference.y_axis_, reference.z_axis_ * -1.0, vector_3d()};
    vector_3d x = normalized(cross(reference.z_axis_, z));
    vector_3d y = normalized(cross(z, x));
    return {x, y, z, vector_3d()};
}

}  // namespace utility

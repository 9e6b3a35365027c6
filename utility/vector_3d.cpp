/*
 * Arithmetic, tolerant comparison and geometry on three doubles. Normalizing runs through one
 * path: the member forwards to the free function, which divides by length, the root of
 * squared_length. angle_between does not normalize its arguments, while rotate_about_axis cancels
 * the axis length itself.
 */
#include "utility/vector_3d.h"

#include <cmath>

namespace utility {

namespace vector_3d_local {
constexpr double tolerance = 1e-9;
}  // namespace vector_3d_local

vector_3d vector_3d::operator+(const vector_3d& o) const { return {x_ + o.x_, y_ + o.y_, z_ + o.z_}; }
vector_3d vector_3d::operator+(double s) const { return {x_ + s, y_ + s, z_ + s}; }
vector_3d vector_3d::operator-(const vector_3d& o) const { return {x_ - o.x_, y_ - o.y_, z_ - o.z_}; }
vector_3d vector_3d::operator-(double s) const { return {x_ - s, y_ - s, z_ - s}; }
vector_3d vector_3d::operator*(const vector_3d& o) const { return {x_ * o.x_, y_ * o.y_, z_ * o.z_}; }
vector_3d vector_3d::operator*(double s) const { return {x_ * s, y_ * s, z_ * s}; }
vector_3d vector_3d::operator/(const vector_3d& o) const { return {x_ / o.x_, y_ / o.y_, z_ / o.z_}; }
vector_3d vector_3d::operator/(double s) const { return {x_ / s, y_ / s, z_ / s}; }

bool vector_3d::operator==(const vector_3d& o) const {
    return std::fabs(x_ - o.x_) < vector_3d_local::tolerance && std::fabs(y_ - o.y_) < vector_3d_local::tolerance && std::fabs(z_ - o.z_) < vector_3d_local::tolerance;
}

bool vector_3d::operator!=(const vector_3d& o) const {
    return std::fabs(x_ - o.x_) > vector_3d_local::tolerance || std::fabs(y_ - o.y_) > vector_3d_local::tolerance || std::fabs(z_ - o.z_) > vector_3d_local::tolerance;
}

double vector_3d::operator[](int index) const { return index == 0 ? x_ : index == 1 ? y_ : z_; }
double& vector_3d::operator[](int index) { return index == 0 ? x_ : index == 1 ? y_ : z_; }

double vector_3d::squared_length() const { return x_ * x_ + y_ * y_ + z_ * z_; }
double vector_3d::dot(const vector_3d& o) const { return x_ * o.x_ + y_ * o.y_ + z_ * o.z_; }
// The qualification is needed: inside the class the bare name finds this member, which takes no
// argument.
vector_3d vector_3d::normalized() const { return utility::normalized(*this); }

double length(const vector_3d& v) { return std::sqrt(v.squared_length()); }

// The order of the arguments sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping
// them gives (0, 0, -1).
vector_3d cross(const vector_3d& a, const vector_3d& b) {
    return {a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(), a.x() * b.y() - a.y() * b.x()};
}

vector_3d normalized(const vector_3d& v) {
    double len = length(v);
    // The negated comparison also holds for a NaN length, so such a vector comes back unchanged,
    // like one too short to divide.
    if (!(len > vector_3d_local::tolerance)) return v;
    vector_3d unit = v / len;
    // Runs after the division, so the threshold is relative to the vector's length: (1e-7, 0,
    // 1000) has x at 1e-10 here and becomes (0, 0, 1).
    for (int i = 0; i < 3; ++i)
        if (std::fabs(unit[i]) < vector_3d_local::tolerance) unit[i] = 0.0;
    return unit;
}

double angle_between(const vector_3d& a, const vector_3d& b) { return std::acos(a.dot(b)); }

vector_3d rotate_about_axis(const vector_3d& p, const vector_3d& axis, double angle) {
    double u = axis.x(), v = axis.y(), w = axis.z();
    double g = u * u + v * v + w * w;
    // A zero axis has to leave here, since every matrix entry below is divided by g.
    if (angle == 0.0 || g == 0.0) return p;
    double h = std::sqrt(g), c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    // g is the squared axis length and h the length. The sine terms carry h so that each numerator
    // scales with the square of the axis, which the division by g cancels. With axis (0, 0, 2) and
    // a quarter turn, g is 4 and h is 2, so m[1][0] is 2 * 2 / 4 = 1 and (1, 0, 0) turns to (0, 1,
    // 0), up to rounding.
    double m[3][3] = {
        {((v * v + w * w) * c + u * u) / g, (u * v * t - h * w * s) / g, (u * w * t + h * v * s) / g},
        {(u * v * t + h * w * s) / g, ((u * u + w * w) * c + v * v) / g, (v * w * t - h * u * s) / g},
        {(u * w * t - h * v * s) / g, (v * w * t + h * u * s) / g, ((u * u + v * v) * c + w * w) / g},
    };
    return {m[0][0] * p.x() + m[0][1] * p.y() + m[0][2] * p.z(), m[1][0] * p.x() + m[1][1] * p.y() + m[1][2] * p.z(),
            m[2][0] * p.x() + m[2][1] * p.y() + m[2][2] * p.z()};
}

}  // namespace utility

/*
 * Component-wise arithmetic, tolerant comparison, indexing and plane rotation for a pair of
 * doubles. The arithmetic operators and the rotation build a new vector and leave their operands
 * as they were. Divisors are not tested, so a zero divisor gives infinity or NaN by the
 * floating-point rules.
 */
#include "utility/vector_2d.h"

#include <cmath>

namespace utility {

namespace vector_2d_local {
constexpr double tolerance = 1e-9;
}  // namespace vector_2d_local

vector_2d vector_2d::operator+(const vector_2d& o) const { return {x_ + o.x_, y_ + o.y_}; }
vector_2d vector_2d::operator+(double s) const { return {x_ + s, y_ + s}; }
vector_2d vector_2d::operator-(const vector_2d& o) const { return {x_ - o.x_, y_ - o.y_}; }
vector_2d vector_2d::operator-(double s) const { return {x_ - s, y_ - s}; }
vector_2d vector_2d::operator*(const vector_2d& o) const { return {x_ * o.x_, y_ * o.y_}; }
vector_2d vector_2d::operator*(double s) const { return {x_ * s, y_ * s}; }
vector_2d vector_2d::operator/(const vector_2d& o) const { return {x_ / o.x_, y_ / o.y_}; }
vector_2d vector_2d::operator/(double s) const { return {x_ / s, y_ / s}; }

bool vector_2d::operator==(const vector_2d& o) const {
    return std::fabs(x_ - o.x_) < vector_2d_local::tolerance && std::fabs(y_ - o.y_) < vector_2d_local::tolerance;
}

// Written out with its own test because it is not the negation of ==: a NaN component makes both
// operators false.
bool vector_2d::operator!=(const vector_2d& o) const {
    return std::fabs(x_ - o.x_) > vector_2d_local::tolerance || std::fabs(y_ - o.y_) > vector_2d_local::tolerance;
}

double vector_2d::operator[](int index) const { return index == 0 ? x_ : y_; }
double& vector_2d::operator[](int index) { return index == 0 ? x_ : y_; }

vector_2d vector_2d::rotated(double angle) const {
    // The exact test returns the components bit for bit, with no trigonometry.
    if (angle == 0.0) return *this;
    double c = std::cos(angle), s = std::sin(angle);
    return {x_ * c - y_ * s, x_ * s + y_ * c};
}

}  // namespace utility

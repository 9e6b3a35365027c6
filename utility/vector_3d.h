// Three-component vector of doubles and the functions on it. Angles are radians.
#pragma once

namespace utility {

// Comparisons use the absolute tolerance 1e-9 per component.
class vector_3d {
public:
    vector_3d() = default;
    vector_3d(double x, double y, double z) : x_(x), y_(y), z_(z) {}

    vector_3d operator+(const vector_3d& other) const;
    vector_3d operator+(double s) const;
    vector_3d operator-(const vector_3d& other) const;
    vector_3d operator-(double s) const;
    vector_3d operator*(const vector_3d& other) const;
    vector_3d operator*(double s) const;
    vector_3d operator/(const vector_3d& other) const;
    vector_3d operator/(double s) const;
    // True when every component differs by less than 1e-9.
    bool operator==(const vector_3d& other) const;
    // True when any component differs by more than 1e-9.
    bool operator!=(const vector_3d& other) const;
    // 0 x, 1 y, 2 z; other indexes are a caller error.
    double operator[](int index) const;
    double& operator[](int index);

    double x() const { return x_; }
    double& x_ref() { return x_; }
    double y() const { return y_; }
    double& y_ref() { return y_; }
    double z() const { return z_; }
    double& z_ref() { return z_; }

    double squared_length() const;
    double dot(const vector_3d& other) const;
    vector_3d normalized() const;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};

double length(const vector_3d& v);
vector_3d cross(const vector_3d& a, const vector_3d& b);
// Unit vector with components below 1e-9 set to 0; unchanged when the length is 1e-9 or less.
vector_3d normalized(const vector_3d& v);
// acos(a·b); a and b are expected to be unit vectors.
double angle_between(const vector_3d& a, const vector_3d& b);
// Right-handed rotation of v about the axis (any length); unchanged for a zero angle or axis.
vector_3d rotate_about_axis(const vector_3d& v, const vector_3d& axis, double angle);

}  // namespace utility

// Three axes and an origin. R(S) below is the 3x3 matrix whose rows are the axes of S.
#pragma once

#include "utility/vector_3d.h"

namespace utility {

class coordinate_system {
public:
    // The world system.
    coordinate_system() = default;
    coordinate_system(const vector_3d& x_axis, const vector_3d& y_axis, const vector_3d& z_axis,
                      const vector_3d& origin)
        : x_axis_(x_axis), y_axis_(y_axis), z_axis_(z_axis), origin_(origin) {}

    vector_3d& x_axis() { return x_axis_; }
    const vector_3d& x_axis() const { return x_axis_; }
    vector_3d& y_axis() { return y_axis_; }
    const vector_3d& y_axis() const { return y_axis_; }
    vector_3d& z_axis() { return z_axis_; }
    const vector_3d& z_axis() const { return z_axis_; }
    vector_3d& origin() { return origin_; }
    const vector_3d& origin() const { return origin_; }

    // The point in this system's coordinates.
    vector_3d to_local(const vector_3d& point) const;
    // R(b)·R(this), origin 0: the axes of b, given in this system, in world coordinates.
    coordinate_system axes_to_world(const coordinate_system& b) const;
    // R(b)·R(a)ᵀ, origin 0: the axes of b in a's coordinates.
    static coordinate_system multiply(const coordinate_system& a, const coordinate_system& b);
    // R(this)ᵀ, origin 0.
    coordinate_system transposed() const;
    // Each component of the z axis lies within 1e-9 of -1, 0 or +1.
    bool has_axis_aligned_z() const;
    // The three axes rotated about `axis` by `angle` radians; origin 0.
    coordinate_system rotated(const vector_3d& axis, double angle) const;

    // The world system rotated about world X, then Y, then Z by the angles (degrees).
    static coordinate_system from_rotation_angles(const vector_3d& degrees);
    // The X, Y, Z angles (degrees) that from_rotation_angles turns back into these axes.
    vector_3d rotation_angles() const;
    // A system with the z axis `z` (kept as given), built against `reference`: the reference
    // itself when z is its z axis, the reference flipped about its y axis when z is opposite.
    static coordinate_system from_z_axis(const vector_3d& z, const coordinate_system& reference);

private:
    vector_3d x_axis_{1.0, 0.0, 0.0};
    vector_3d y_axis_{0.0, 1.0, 0.0};
    vector_3d z_axis_{0.0, 0.0, 1.0};
    vector_3d origin_;
};

}  // namespace utility

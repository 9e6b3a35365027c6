// The host's 3-D point and its 3×3 matrix of rows.
#pragma once

namespace host {
// Tolerance of the stand-in's equality of points and matrices, per component.
constexpr double point_tolerance = 1e-9;
}  // namespace host

// A point or vector of three doubles; a plain record (value-initialise it: `P3D p{}`).
struct P3D {
    double x;
    double y;
    double z;

    double operator[](int index) const { return index == 0 ? x : index == 1 ? y : z; }
    double& operator[](int index) { return index == 0 ? x : index == 1 ? y : z; }

    // Equal when every component differs by at most `tolerance`.
    bool IsEqual(const P3D& other, double tolerance) const;
    // Parallel (or opposite) when the cross product is shorter than 1e-9.
    bool v_parallel_3D(const P3D& other) const;
};

// Three rows; for a plane or a view they are its x, y and z axes in world coordinates, so
// that M·p turns a world point into the frame and Mᵀ·p turns it back.
class Matrix33 {
public:
    // The identity.
    Matrix33();
    Matrix33(const P3D& row0, const P3D& row1, const P3D& row2);

    const P3D& operator[](int row) const { return rows_[row]; }
    P3D& operator[](int row) { return rows_[row]; }

    // Equal when every element differs by at most host::point_tolerance.
    bool operator==(const Matrix33& other) const;
    bool operator!=(const Matrix33& other) const { return !(*this == other); }

    // M·p and Mᵀ·p.
    P3D times(const P3D& p) const;
    P3D transposed_times(const P3D& p) const;

private:
    P3D rows_[3];
};

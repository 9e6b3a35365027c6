/*
 * Compares points and matrices within tolerances and applies a matrix to a point, directly or
 * transposed.
 */
#include <torvane/p3d.h>

#include <cmath>

bool P3D::IsEqual(const P3D& other, double tolerance) const
{
    return std::abs(x - other.x) <= tolerance && std::abs(y - other.y) <= tolerance &&
           std::abs(z - other.z) <= tolerance;
}

bool P3D::v_parallel_3D(const P3D& other) const
{
    const double cx = y * other.z - z * other.y;
    const double cy = z * other.x - x * other.z;
    const double cz = x * other.y - y * other.x;
    // Tests the length of the cross product, so opposite directions count as parallel, and so does
    // a zero vector.
    return std::sqrt(cx * cx + cy * cy + cz * cz) < 1e-9;
}

Matrix33::Matrix33() : rows_{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}

Matrix33::Matrix33(const P3D& row0, const P3D& row1, const P3D& row2) : rows_{row0, row1, row2} {}

bool Matrix33::operator==(const Matrix33& other) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::abs(rows_[r][c] - other.rows_[r][c]) > host::point_tolerance)
                return false;
    return true;
}

P3D Matrix33::times(const P3D& p) const
{
    P3D result{};
    for (int r = 0; r < 3; ++r)
        result[r] = rows_[r].x * p.x + rows_[r].y * p.y + rows_[r].z * p.z;
    return result;
}

// Undoes times when the rows are orthonormal, taking view coordinates back to world.
P3D Matrix33::transposed_times(const P3D& p) const
{
    P3D result{};
    for (int c = 0; c < 3; ++c)
        result[c] = rows_[0][c] * p.x + rows_[1][c] * p.y + rows_[2][c] * p.z;
    return result;
}

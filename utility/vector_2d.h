// Two-component vector of doubles. Comparisons use the absolute tolerance 1e-9.
#pragma once

namespace utility {

class vector_2d {
public:
    vector_2d() = default;
    vector_2d(double x, double y) : x_(x), y_(y) {}

    vector_2d operator+(const vector_2d& other) const;
    vector_2d operator+(double s) const;
    vector_2d operator-(const vector_2d& other) const;
    vector_2d operator-(double s) const;
    vector_2d operator*(const vector_2d& other) const;
    vector_2d operator*(double s) const;
    vector_2d operator/(const vector_2d& other) const;
    vector_2d operator/(double s) const;
    // True when both components differ by less than 1e-9.
    bool operator==(const vector_2d& other) const;
    // True when a component differs by more than 1e-9.
    bool operator!=(const vector_2d& other) const;
    // 0 x, 1 y; other indexes are a caller error.
    double operator[](int index) const;
    double& operator[](int index);

    double x() const { return x_; }
    double& x_ref() { return x_; }
    double y() const { return y_; }
    double& y_ref() { return y_; }

    // Rotated counter-clockwise by `angle` radians; the same vector for exactly 0.
    vector_2d rotated(double angle) const;

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

}  // namespace utility

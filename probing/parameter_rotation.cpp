#include "probing/parameter_rotation.h"

#include "probing/angle_units.h"
#include "utility/vector_2d.h"

#include <cmath>
#include <functional>

namespace utility {

vector_3d direction_at_angle(double radians) {
    const vector_2d direction = vector_2d(1.0, 0.0).rotated(radians);
    return vector_3d(direction.x(), direction.y(), 0.0);
}

}  // namespace utility

namespace probing {

double normalize_angle(double degrees) {
    while (degrees <= -180.0)
        degrees += 360.0;
    while (degrees > 180.0)
        degrees -= 360.0;
    return degrees;
}

double angle_difference(double from, double to) {
    if (std::fabs(to - from) <= 180.0)
        return to - from;
    if (from > to)
        return to + 360.0 - from;
    return (to - 360.0) - from;
}

}  // namespace probing

namespace probing::cycle {

namespace {

// Calls `turn` with true per counter-clockwise and false per clockwise quarter turn.
void quarter_turns(double degrees, const std::function<void(bool counter_clockwise)>& turn) {
    while (degrees > 45.0) {
        turn(true);
        degrees -= 90.0;
    }
    while (degrees < -45.0) {
        turn(false);
        degrees += 90.0;
    }
}

}  // namespace

int quarter_turn_count(double degrees) {
    int count = 0;
    quarter_turns(degrees, [&](bool) { ++count; });
    return count;
}

utility::vector_3d axis_direction_vector(int axis, int direction) {
    const utility::vector_3d unit = axis == 1   ? utility::vector_3d(1.0, 0.0, 0.0)
                                    : axis == 2 ? utility::vector_3d(0.0, 1.0, 0.0)
                                                : utility::vector_3d(0.0, 0.0, 1.0);
    return unit * (direction == -1 ? -1.0 : 1.0);
}

bool swap_parameter_values(const parameter_ptr& a, const parameter_ptr& b) {
    if (!a || !b)
        return false;
    const utility::variant a_value = a->value;
    a->set_value(b->value);
    b->set_value(a_value);
    return true;
}

bool rotate_xy_parameters(const parameter_ptr& x, const parameter_ptr& y, double degrees) {
    if (!x || !y)
        return false;
    const utility::vector_2d turned =
        utility::vector_2d(x->value.to_double(), y->value.to_double()).rotated(degrees * radians_per_degree);
    x->set_value(turned.x());
    y->set_value(turned.y());
    return true;
}

bool rotate_axis_parameter(const parameter_ptr& axis, double degrees) {
    if (!axis)
        return false;
    quarter_turns(degrees, [&](bool) {
        const int current = axis->value.to_int();
        if (current == 1)
            axis->set_value(2);
        else if (current == 2)
            axis->set_value(1);
    });
    return true;
}

bool rotate_axis_direction_parameters(const parameter_ptr& axis, const parameter_ptr& direction, double degrees) {
    if (!axis || !direction)
        return false;
    quarter_turns(degrees, [&](bool counter_clockwise) {
        const int current = axis->value.to_int();
        if (current != 1 && current != 2)
            return;
        // Counter-clockwise, Y turns into -X; clockwise, X turns into -Y.
        const bool reverse = counter_clockwise ? current == 2 : current == 1;
        axis->set_value(current == 1 ? 2 : 1);
        if (reverse)
            direction->set_value(direction->value.to_int() == 1 ? -1 : 1);
    });
    return true;
}

bool rotate_corner_parameter(const parameter_ptr& corner, double degrees) {
    if (!corner)
        return false;
    quarter_turns(degrees, [&](bool counter_clockwise) {
        const int current = corner->value.to_int();
        if (current < 1 || current > 4)
            return;
        const int step = counter_clockwise ? 1 : 3;
        corner->set_value((current - 1 + step) % 4 + 1);
    });
    return true;
}

}  // namespace probing::cycle

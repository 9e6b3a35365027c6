// Shared pieces of the measuring moves: the traced checks and the work position through
// which every move of one call is appended.
#pragma once

#include "probing/angle_units.h"
#include "probing/output/toolpath.h"

#include <initializer_list>

namespace probing::touch_steps {

constexpr double tolerance = 1e-9;
using probing::radians_per_degree;

struct check {
    bool failed;
    const wchar_t* reason;
};

// Writes "toolpath::<family>() - <reason>\n" for every failed check, in order; true when none failed.
bool checks_pass(const wchar_t* family, std::initializer_list<check> checks);

// The checks that open most lists: sections, both feedrates and the safety distance.
check no_sections(const toolpath& path);
check no_feedrate(const toolpath& path);
check no_measurement_feedrate(const toolpath& path);
check no_safety_distance(double safety_distance);

// (cos, sin, 0) of an angle in degrees.
utility::vector_3d direction_at(double degrees);
// The vector turned by +90 degrees about Z.
utility::vector_3d quarter_turn(const utility::vector_3d& v);

// The work position P: each step overwrites some coordinates and appends one move at P.
class work_position {
public:
    explicit work_position(toolpath& path, const utility::vector_3d& start = {}) : path_(path), p(start) {}

    void rapid() { path_.add_rapid(p); }
    void feed() { path_.add_linear(p); }
    // Touch with P at the target.
    void touch(const utility::vector_3d& target, const utility::vector_3d& direction)
    {
        p = target;
        path_.add_measurement(p, direction);
    }
    void arc(const utility::vector_3d& center, bool ccw) { path_.add_circular(p, center, ccw); }
    void set_xy(const utility::vector_3d& q)
    {
        p.x_ref() = q.x();
        p.y_ref() = q.y();
    }
    void set_z(double z) { p.z_ref() = z; }
    // Appends (P, state) when a list is given.
    void record(toolpath::positions* recorded, int state) const
    {
        if (recorded)
            recorded->emplace_back(p, state);
    }

private:
    toolpath& path_;

public:
    utility::vector_3d p;
};

}  // namespace probing::touch_steps

// One move of a probe toolpath. Positions are stylus-ball centres in the section's plane,
// except that a touch holds its target point and its unit direction.
#pragma once

#include "utility/vector_3d.h"

#include <cstdint>

namespace Json {
class Value;
}

namespace probing::toolpath_entity {

class base {
public:
    base(std::int32_t type, const utility::vector_3d& position) : type(type), position(position) {}
    virtual ~base() = default;

    // The probe at the end of the move for stylus radius r; tip 1 lowers it by r along Z.
    virtual utility::vector_3d display_point(double radius, double tip) const;
    // The end of the stylus tip: r below the probe position, whatever tip says.
    virtual utility::vector_3d tip_point(double radius, double tip) const;
    // Fills the object with "type" and "position".
    virtual void to_json(Json::Value& object) const;

    std::int32_t type;
    utility::vector_3d position;
};

class rapid : public base {
public:
    explicit rapid(const utility::vector_3d& position) : base(1, position) {}
};

class linear : public base {
public:
    linear(const utility::vector_3d& position, double feedrate) : base(2, position), feedrate(feedrate) {}
    void to_json(Json::Value& object) const override;

    double feedrate;
};

class circular : public base {
public:
    circular(const utility::vector_3d& position, const utility::vector_3d& center, bool ccw, double feedrate)
        : base(3, position), center(center), ccw(ccw), feedrate(feedrate)
    {
    }
    void to_json(Json::Value& object) const override;

    utility::vector_3d center;
    bool ccw;
    double feedrate;
};

// A touch: the stylus centre at contact lies one radius before the target, against the direction.
class measurement : public base {
public:
    measurement(const utility::vector_3d& position, const utility::vector_3d& direction, double feedrate)
        : base(4, position), direction(direction), feedrate(feedrate)
    {
    }
    utility::vector_3d display_point(double radius, double tip) const override;
    utility::vector_3d tip_point(double radius, double tip) const override;
    void to_json(Json::Value& object) const override;

    utility::vector_3d direction;
    double feedrate;
};

}  // namespace probing::toolpath_entity

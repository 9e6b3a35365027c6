// The frame a cycle posts in, from the post's state: the plane's offset added to each position,
// then the plane's turn about the tool axis, then the axis factors (x' = fx (x cos a - y sin a),
// y' = fy (x sin a + y cos a), z' = fz z). Every cycle moves its positions, measuring axes and
// directions, angles, sizes, datum setpoints and tolerance bands through one frame, so that two
// descriptions of one frame (both factors -1 and the half turn) post one NC.
#pragma once

#include "probing/cycle/parameter.h"
#include "utility/vector_2d.h"
#include "utility/vector_3d.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

namespace probing {

// A measuring axis (1 X, 2 Y, 3 Z) and its direction (1 positive, -1 negative).
struct axis_and_direction {
    int axis = 0;
    int direction = 1;
};

class post_frame {
public:
    post_frame() = default;
    post_frame(double degrees, const utility::vector_3d& offset, const std::array<double, 3>& factors);

    double degrees() const { return degrees_; }
    const utility::vector_3d& offset() const { return offset_; }
    const std::array<double, 3>& factors() const { return factors_; }

    // The plane turns or one of its axes is reversed; false for a frame that changes nothing but
    // the offset (both factors -1 with the half turn among them).
    bool turns() const;
    // The plane's X and Y lie on the machine's axes: a whole number of quarter turns.
    bool keeps_axes() const;
    // The plane's X lies on the machine's Y: an odd number of quarter turns.
    bool swaps_axes() const;
    // The frame is a turn of the plane and nothing more: the X and Y factors alike 1 or -1 (both
    // -1 being the half turn) and the Z factor 1.
    bool is_turn() const;
    // The turn of the plane in degrees, as the post gave it; with both factors -1 the half turn
    // added, in (-180, 180]. For a frame that is a turn.
    double turn() const;
    // The same frame with each factor's scale left out (a factor 2 taken as 1, -2 as -1), as a
    // mill cycle posts it; its name stays the frame the post gave.
    post_frame unscaled() const;

    // A position of the plane (offset already added) or a displacement (a datum setpoint, a
    // direction) in the frame.
    utility::vector_2d vector(const utility::vector_2d& v) const;
    // A height (offset already added) times the Z factor.
    double height(double z) const;
    // A recorded position of the plane into the frame: the offset added, then vector and height.
    utility::vector_3d position(const utility::vector_3d& p) const;
    // The direction at `degrees` in the plane, in the frame, in (-180, 180].
    double angle(double degrees) const;
    // The measuring axis and direction in the frame; nothing for an X or Y axis the frame takes
    // off the machine's axes. Any other axis value is Z.
    std::optional<axis_and_direction> axis(axis_and_direction measured) const;
    // The same by the turn's nearest whole quarter turns, for a cycle that posts an axis the
    // frame takes off the machine's axes on the axis nearest to it (with the alignment box).
    axis_and_direction nearest_axis(axis_and_direction measured) const;
    // The corner (1 lower left, 2 lower right, 3 upper right, 4 upper left) in the frame; other
    // values stay.
    int corner(int corner) const;

    // What the post gave, as a box names it, each number as given: "the plane's turn of 30
    // degrees", "the axis factor X -1", "the plane's turn of 90 degrees and the axis factors X -1
    // and Y 2".
    std::wstring name() const;
    // The name is of more than one thing ("the axis factors X -1 and Y -1"), for its verb.
    bool name_is_plural() const;
    // The plane's offset as the post gave it, each number as given: "the plane's shift of (0, 0,
    // 30)"; empty for none.
    std::wstring shift_name() const;
    // All the post gave, the shift first, then the turn and the factors (name) where either is
    // given: "the plane's shift of (10, 0, 0) and the plane's turn of 90 degrees"; empty for a
    // frame that moves nothing. With its verb: " takes" or " take".
    std::wstring given_name() const;
    const wchar_t* given_verb() const;
    // The axes whose factor is 0 or below collapsing_factor in size, which takes every position
    // along them to one place within the posted precision: "X", "X and Z"; empty for none.
    std::wstring collapsed_axes() const;
    // A factor below this in size takes a metre of travel within a thousandth of a millimetre: the
    // part it scales posts as a point.
    static constexpr double collapsing_factor = 1e-6;

private:
    double degrees_ = 0.0;
    utility::vector_3d offset_;
    std::array<double, 3> factors_{1.0, 1.0, 1.0};
    std::array<double, 3> given_factors_{1.0, 1.0, 1.0};
};

}  // namespace probing

// The frame's moves on a cycle's parameter handles, each assigning through parameter::set_value
// and skipping an empty handle; a value refused there refuses the cycle's post, named
// (refused_value_watch).
namespace probing::cycle {

// The plane's offset added to the parameters of each axis, when its length is above 0.
void shift(const post_frame& frame, std::initializer_list<parameter_ptr> x, std::initializer_list<parameter_ptr> y,
           std::initializer_list<parameter_ptr> z);
// The offset added to the point (x, y) and to the heights, then the point placed.
void move_point(const post_frame& frame, const parameter_ptr& x, const parameter_ptr& y,
                std::initializer_list<parameter_ptr> heights);
// The point (x, y) into the frame: turned, then times the factors.
void place(const post_frame& frame, const parameter_ptr& x, const parameter_ptr& y);
// The height times the Z factor.
void scale_height(const post_frame& frame, const parameter_ptr& z);
// The direction angle into the frame.
void turn_angle(const post_frame& frame, const parameter_ptr& angle);
// The axis (1 X, 2 Y, 3 Z) and direction into the frame; false, changing nothing, for an X or
// Y axis the frame takes off the machine's axes. A tolerance band (`upper`, `lower`) on the
// deviation along the axis goes with it: where the axis now points against the one measured,
// the deviation changes its sign and the band is reversed (reverse_band).
bool turn_axis_direction(const post_frame& frame, const parameter_ptr& axis, const parameter_ptr& direction,
                         const parameter_ptr& upper = nullptr, const parameter_ptr& lower = nullptr);
// The same by the frame's nearest whole quarter turns (post_frame::nearest_axis).
void round_axis_direction(const post_frame& frame, const parameter_ptr& axis, const parameter_ptr& direction);
// The axis (1 X, 2 Y) of a width or size into the frame; false, changing nothing, off the
// machine's axes.
bool turn_axis(const post_frame& frame, const parameter_ptr& axis);
// The same by the frame's nearest whole quarter turns.
void round_axis(const post_frame& frame, const parameter_ptr& axis);
void turn_corner(const post_frame& frame, const parameter_ptr& corner);
// A setpoint along the measured axis (1 X, 2 Y, any other Z) into the frame: along the axis the
// frame takes it to, its sign changed where that axis points against it, times that axis'
// factor. Before the axis itself is turned; nothing off the machine's axes.
void turn_along_axis(const post_frame& frame, int axis, const parameter_ptr& setpoint);
// A pair of datum setpoints along X and Y (either switched off counting as 0) into the frame as
// one displacement; afterwards a setpoint is switched on where its value is not 0, or where
// both were on.
void turn_setpoints(const post_frame& frame, const parameter_ptr& x, const parameter_ptr& y);
// Two sizes along X and Y trade places, each with its switch, where the frame swaps the axes.
void turn_sizes(const post_frame& frame, const parameter_ptr& along_x, const parameter_ptr& along_y);
// A tolerance band on a deviation along an axis the frame reversed: the upper limit becomes the
// negated lower one and the other way round.
void reverse_band(const parameter_ptr& upper, const parameter_ptr& lower);

}  // namespace probing::cycle

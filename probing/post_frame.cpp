/*
 * Converts positions, angles, axes, corners and setpoints measured in the plane into the frame the
 * NC is posted in. The class does the arithmetic on plain values, and the functions in
 * probing::cycle read a parameter's value, pass it through the frame and write the result back.
 * The order is offset, then turn, then factors, so shift() has to come before place() and
 * scale_height(). The calculations use factors_, while the texts use given_factors_, which
 * unscaled() leaves alone. Axes and corners work in whole quarter turns.
 */
#include "probing/post_frame.h"

#include "probing/angle_units.h"
#include "probing/cycle_values.h"
#include "probing/parameter_rotation.h"
#include "utility/number_format.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace probing {

namespace post_frame_local {

// Any direction other than 1 comes back as 1, so a 0 does too.
int reversed_direction(int direction)
{
    return direction == 1 ? -1 : 1;
}

// The turn's nearest whole quarter turns, counter-clockwise positive: one for each 90 while
// the angle is above 45, or one clockwise for each 90 while it is below -45.
int quarter_turns(double degrees)
{
    // 45 gives 0, 46 gives 1, 135 gives 1 and 180 gives 2; -180 gives -2. The count is not reduced
    // to one revolution (450 gives 5), so callers take its parity, a remainder or that many steps.
    int count = 0;
    for (; degrees > 45.0; degrees -= 90.0)
        ++count;
    for (; degrees < -45.0; degrees += 90.0)
        --count;
    return count;
}

}  // namespace post_frame_local

// The factors are stored twice because unscaled() changes one set and the texts need the other.
post_frame::post_frame(double degrees, const utility::vector_3d& offset, const std::array<double, 3>& factors)
    : degrees_(degrees), offset_(offset), factors_(factors), given_factors_(factors)
{
}

post_frame post_frame::unscaled() const
{
    post_frame frame = *this;
    // A factor of 2 becomes 1 and -0.5 becomes -1, but 0 stays 0, so axis() still refuses an axis
    // that has collapsed.
    for (double& factor : frame.factors_)
        factor = factor > 0.0 ? 1.0 : factor < 0.0 ? -1.0 : factor;
    return frame;
}

bool post_frame::turns() const
{
    // Exactly one reversed axis is a mirror image, which no turn can undo, so the angle need not
    // be looked at. Two reversed axes equal a half turn: with 180 degrees given, the sum of 360
    // normalizes to 0 and the frame does not turn.
    if ((factors_[0] < 0.0) != (factors_[1] < 0.0))
        return true;
    const double degrees = factors_[0] < 0.0 ? degrees_ + 180.0 : degrees_;
    return std::fabs(normalize_angle(degrees)) > 1e-9;
}

bool post_frame::keeps_axes() const
{
    return cycle::is_quarter_turn(degrees_);
}

bool post_frame::swaps_axes() const
{
    // Compared with 0 rather than 1 because the remainder of a negative odd count is -1. A turn of
    // 60 degrees counts as one quarter here, so a caller that needs exact axes has to ask
    // keeps_axes() as well.
    return post_frame_local::quarter_turns(degrees_) % 2 != 0;
}

bool post_frame::is_turn() const
{
    return factors_[0] == factors_[1] && std::fabs(factors_[0]) == 1.0 && factors_[2] == 1.0;
}

double post_frame::turn() const
{
    // Testing the X factor is enough, since is_turn() requires both to be alike. Without the
    // reversal the angle is returned as given, not normalized.
    return factors_[0] < 0.0 ? normalize_angle(degrees_ + 180.0) : degrees_;
}

utility::vector_2d post_frame::vector(const utility::vector_2d& v) const
{
    // The turn has to come before the factors: (1, 0) turned by 90 with factors -1 and 1 gives (0,
    // 1), while the other order would give (0, -1). An angle within 1e-9 of zero skips the
    // rotation, so such coordinates pick up no rounding.
    const utility::vector_2d turned = std::fabs(degrees_) > 1e-9 ? v.rotated(degrees_ * radians_per_degree) : v;
    return {turned.x() * factors_[0], turned.y() * factors_[1]};
}

double post_frame::height(double z) const
{
    return z * factors_[2];
}

utility::vector_3d post_frame::position(const utility::vector_3d& p) const
{
    // The offset is measured along the plane's own axes, so it turns with the point: the origin
    // with offset (10, 0, 0) and a turn of 90 lands at (0, 10, 0).
    const utility::vector_3d shifted = utility::length(offset_) > 0.0 ? p + offset_ : p;
    const utility::vector_2d placed = vector({shifted.x(), shifted.y()});
    return {placed.x(), placed.y(), height(shifted.z())};
}

double post_frame::angle(double degrees) const
{
    // Only the signs of the factors count, applied after the turn as in vector(). A direction of
    // 30 with a turn of 90 is 120, and a reversed X makes that 180 - 120 = 60.
    double a = std::fabs(degrees_) > 1e-9 ? degrees + degrees_ : degrees;
    const bool x_reversed = factors_[0] < 0.0;
    const bool y_reversed = factors_[1] < 0.0;
    if (x_reversed && y_reversed)
        a += 180.0;
    else if (y_reversed)
        a = -a;
    else if (x_reversed)
        a = 180.0 - a;
    return normalize_angle(a);
}

std::optional<axis_and_direction> post_frame::axis(axis_and_direction measured) const
{
    // Z is the axis of the turn, so it passes at any angle.
    if ((measured.axis == 1 || measured.axis == 2) && !keeps_axes())
        return std::nullopt;
    const axis_and_direction posted = nearest_axis(measured);
    const bool in_plane = posted.axis == 1 || posted.axis == 2;
    // The factor is looked up by the axis posted, not the one measured: X under a quarter turn
    // arrives on Y and depends on the Y factor. With a factor of 0 there is no travel left to
    // measure along.
    if (factors_[in_plane ? posted.axis - 1 : 2] == 0.0)
        return std::nullopt;
    return posted;
}

axis_and_direction post_frame::nearest_axis(axis_and_direction measured) const
{
    axis_and_direction posted = measured;
    const bool in_plane = measured.axis == 1 || measured.axis == 2;
    if (in_plane) {
        // Counter-clockwise X turns into Y and Y into -X; clockwise X into -Y and Y into X.
        const int turns = post_frame_local::quarter_turns(degrees_);
        // The sign is decided by the axis being left, so it has to be tested before the axis
        // changes. For X positive and two counter-clockwise turns, the first step gives Y positive
        // and the second X negative.
        for (int i = 0; i < std::abs(turns); ++i) {
            if (posted.axis == (turns > 0 ? 2 : 1))
                posted.direction = post_frame_local::reversed_direction(posted.direction);
            posted.axis = posted.axis == 1 ? 2 : 1;
        }
    }
    if (factors_[in_plane ? posted.axis - 1 : 2] < 0.0)
        posted.direction = post_frame_local::reversed_direction(posted.direction);
    return posted;
}

// The added 4 keeps the remainder from going negative: corner 1 turned by -90 gives -1, then 3,
// which is corner 4. Turned by +90 it becomes corner 2.
int post_frame::corner(int corner) const
{
    if (corner < 1 || corner > 4)
        return corner;
    // Corners 0 to 3 from the lower left counter-clockwise, one step for each quarter turn.
    int turned = ((corner - 1 + post_frame_local::quarter_turns(degrees_)) % 4 + 4) % 4;
    // X mirrored, left and right trade (0 with 1, 2 with 3); Y mirrored, lower and upper (0 with
    // 3, 1 with 2).
    const bool x_reversed = factors_[0] < 0.0;
    const bool y_reversed = factors_[1] < 0.0;
    // Mirroring follows the turn, as in vector(). Corner 1 under a quarter turn is at index 1, and
    // a reversed X takes it back to index 0, corner 1. With both reversed the corner moves to the
    // diagonally opposite one.
    if (x_reversed && y_reversed)
        turned = (turned + 2) % 4;
    else if (x_reversed)
        turned ^= 1;
    else if (y_reversed)
        turned = 3 - turned;
    return turned + 1;
}

std::wstring post_frame::name() const
{
    std::vector<std::wstring> named;
    for (std::size_t i = 0; i < given_factors_.size(); ++i)
        if (given_factors_[i] != 1.0)
            named.push_back(std::wstring(1, L"XYZ"[i]) + L" " + utility::shortest_number(given_factors_[i]));
    const std::wstring turn = L"the plane's turn of " + utility::shortest_number(degrees_) + L" degrees";
    // Without factors the turn is named even when it is 0 degrees, so given_name() checks
    // turns_or_scales() before it asks for this text.
    if (named.empty())
        return turn;
    std::wstring factors = named.size() == 1 ? L"the axis factor " : L"the axis factors ";
    for (std::size_t i = 0; i < named.size(); ++i)
        factors += (i == 0 ? L"" : i + 1 == named.size() ? L" and " : L", ") + named[i];
    return std::fabs(degrees_) > 1e-9 ? turn + L" and " + factors : factors;
}

bool post_frame::name_is_plural() const
{
    // The turn counts as one thing and each factor other than 1 as another, matching what name()
    // lists: 90 degrees with X -1 makes two.
    int named = std::fabs(degrees_) > 1e-9 ? 1 : 0;
    for (const double factor : given_factors_)
        named += factor != 1.0 ? 1 : 0;
    return named > 1;
}

std::wstring post_frame::shift_name() const
{
    // Written as a negated comparison so that a length that is not a number also counts as no
    // shift; shift() tests the same way.
    if (!(utility::length(offset_) > 0.0))
        return {};
    return L"the plane's shift of (" + utility::shortest_number(offset_.x()) + L", " +
           utility::shortest_number(offset_.y()) + L", " + utility::shortest_number(offset_.z()) + L")";
}

namespace post_frame_local {

// Shared by given_name() and given_verb(), so the verb is chosen by the same test as the text it
// follows.
bool turns_or_scales(const post_frame& frame, const std::array<double, 3>& given)
{
    return std::fabs(frame.degrees()) > 1e-9 || given != std::array<double, 3>{1.0, 1.0, 1.0};
}

}  // namespace post_frame_local

std::wstring post_frame::given_name() const
{
    const std::wstring shift = shift_name();
    if (!post_frame_local::turns_or_scales(*this, given_factors_))
        return shift;
    return shift.empty() ? name() : shift + L" and " + name();
}

const wchar_t* post_frame::given_verb() const
{
    const bool other = post_frame_local::turns_or_scales(*this, given_factors_);
    // A shift is one thing by itself, so anything joined to it makes the plural. Without a shift,
    // the turn and factors are counted.
    const bool plural = !shift_name().empty() ? other : name_is_plural();
    return plural ? L" take" : L" takes";
}

std::wstring post_frame::collapsed_axes() const
{
    std::vector<wchar_t> named;
    // Reads the given factors, so the answer is the same for an unscaled() frame. Negative factors
    // count by size, and one of exactly 1e-6 is not listed.
    for (std::size_t i = 0; i < given_factors_.size(); ++i)
        if (std::fabs(given_factors_[i]) < collapsing_factor)
            named.push_back(L"XYZ"[i]);
    std::wstring axes;
    for (std::size_t i = 0; i < named.size(); ++i)
        axes += (i == 0 ? L"" : i + 1 == named.size() ? L" and " : L", ") + std::wstring(1, named[i]);
    return axes;
}

}  // namespace probing

namespace probing::cycle {

void shift(const post_frame& frame, std::initializer_list<parameter_ptr> x, std::initializer_list<parameter_ptr> y,
           std::initializer_list<parameter_ptr> z)
{
    const utility::vector_3d& offset = frame.offset();
    if (!(utility::length(offset) > 0.0))
        return;
    // Copying an initializer_list copies no handles; the pairs refer to the caller's lists, which
    // last until the call returns.
    const std::pair<std::initializer_list<parameter_ptr>, double> axes[] = {
        {x, offset.x()}, {y, offset.y()}, {z, offset.z()}};
    for (const auto& [list, amount] : axes)
        for (const parameter_ptr& p : list)
            if (p)
                set(p, p->value + utility::variant(amount));
}

void move_point(const post_frame& frame, const parameter_ptr& x, const parameter_ptr& y,
                std::initializer_list<parameter_ptr> heights)
{
    // Shifting first lets the offset turn with the point: (5, 0) with offset (10, 0, 0) and a turn
    // of 90 ends at (0, 15). The heights get only the offset here, and the Z factor is left to
    // scale_height().
    shift(frame, {x}, {y}, heights);
    place(frame, x, y);
}

void place(const post_frame& frame, const parameter_ptr& x, const parameter_ptr& y)
{
    const auto& f = frame.factors();
    // Each result depends on both coordinates, so a point with one handle missing is left alone.
    if (!x || !y || (std::fabs(frame.degrees()) <= 1e-9 && f[0] == 1.0 && f[1] == 1.0))
        return;
    const utility::vector_2d placed = frame.vector({x->value.to_double(), y->value.to_double()});
    x->set_value(placed.x());
    y->set_value(placed.y());
}

void scale_height(const post_frame& frame, const parameter_ptr& z)
{
    // Belongs after the offset: -5 shifted by 30 and scaled by 2 gives 50, whereas scaling first
    // would give 20.
    if (z && frame.factors()[2] != 1.0)
        z->set_value(frame.height(z->value.to_double()));
}

void turn_angle(const post_frame& frame, const parameter_ptr& angle)
{
    // An angle in a frame that does not turn is left as typed; otherwise normalizing would rewrite
    // 270 as -90.
    if (angle && frame.turns())
        angle->set_value(frame.angle(angle->value.to_double()));
}

bool turn_axis_direction(const post_frame& frame, const parameter_ptr& axis, const parameter_ptr& direction,
                         const parameter_ptr& upper, const parameter_ptr& lower)
{
    // With no axis or direction there is nothing to refuse, so the answer is true.
    if (!axis || !direction)
        return true;
    const axis_and_direction measured{axis->value.to_int(), direction->value.to_int()};
    const std::optional<axis_and_direction> posted = frame.axis(measured);
    if (!posted)
        return false;
    if (posted->axis != measured.axis)
        axis->set_value(posted->axis);
    // A change of axis alone keeps the band: X positive under 90 degrees becomes Y positive. Under
    // 180 degrees it becomes X negative, and limits of 0.2 and -0.1 become 0.1 and -0.2.
    if (posted->direction != measured.direction) {
        direction->set_value(posted->direction);
        reverse_band(upper, lower);
    }
    return true;
}

void round_axis_direction(const post_frame& frame, const parameter_ptr& axis, const parameter_ptr& direction)
{
    if (!axis || !direction)
        return;
    const axis_and_direction measured{axis->value.to_int(), direction->value.to_int()};
    // Nothing is refused here, not even an axis whose factor is 0: at 30 degrees X stays X, and at
    // 60 it becomes Y.
    const axis_and_direction posted = frame.nearest_axis(measured);
    if (posted.axis != measured.axis)
        axis->set_value(posted.axis);
    if (posted.direction != measured.direction)
        direction->set_value(posted.direction);
}

void round_axis(const post_frame& frame, const parameter_ptr& axis)
{
    if (!axis)
        return;
    const int measured = axis->value.to_int();
    // A width has no direction, so the signs of the factors play no part.
    if ((measured == 1 || measured == 2) && frame.swaps_axes())
        axis->set_value(measured == 1 ? 2 : 1);
}

bool turn_axis(const post_frame& frame, const parameter_ptr& axis)
{
    if (!axis)
        return true;
    const int measured = axis->value.to_int();
    if (measured != 1 && measured != 2)
        return true;
    // Has to precede swaps_axes(), which rounds and would give an answer for 60 degrees too.
    if (!frame.keeps_axes())
        return false;
    if (frame.swaps_axes())
        axis->set_value(measured == 1 ? 2 : 1);
    return true;
}

void turn_corner(const post_frame& frame, const parameter_ptr& corner)
{
    if (!corner || !frame.turns())
        return;
    const int measured = corner->value.to_int();
    if (const int posted = frame.corner(measured); posted != measured)
        corner->set_value(posted);
}

void turn_along_axis(const post_frame& frame, int axis, const parameter_ptr& setpoint)
{
    if (!setpoint || setpoint->value.is_null())
        return;
    const bool in_plane = axis == 1 || axis == 2;
    // Asked with direction 1, so the direction that comes back serves as the sign of the setpoint.
    const std::optional<axis_and_direction> posted = frame.axis({in_plane ? axis : 3, 1});
    if (!posted)
        return;
    // The sign of the factor is already in the direction, so only its size is used. With an X
    // factor of -2 and no turn, a setpoint of 5 becomes 5 * -1 * 2 = -10; the signed factor would
    // cancel the reversal.
    const double factor = std::fabs(frame.factors()[in_plane ? posted->axis - 1 : 2]);
    if (posted->direction == 1 && factor == 1.0)
        return;
    setpoint->set_value(setpoint->value.to_double() * posted->direction * factor);
}

void turn_setpoints(const post_frame& frame, const parameter_ptr& x, const parameter_ptr& y)
{
    if (!x || !y || !frame.turns())
        return;
    // Read before the loop changes any switch.
    const bool both = is_active(*x) && is_active(*y);
    const utility::variant sx = active_value(x);
    const utility::variant sy = active_value(y);
    if (sx.is_null() && sy.is_null())
        return;
    const utility::vector_2d turned =
        frame.vector({sx.is_null() ? 0.0 : sx.to_double(), sy.is_null() ? 0.0 : sy.to_double()});
    const std::pair<const parameter_ptr&, double> axes[] = {{x, turned.x()}, {y, turned.y()}};
    for (const auto& [setpoint, value] : axes) {
        // With X at 5, Y off and a turn of 90, X comes out as rounding noise and is switched off,
        // while Y is switched on with 5.
        const bool on = both || std::fabs(value) > 1e-9;
        if (setpoint->optional)
            setpoint->enabled = on;
        // An optional setpoint that goes off keeps its old number, while one that cannot be
        // switched off has to be given the 0.
        if (on || !setpoint->optional)
            setpoint->set_value(std::fabs(value) > 1e-9 ? value : 0.0);
    }
}

void turn_sizes(const post_frame& frame, const parameter_ptr& along_x, const parameter_ptr& along_y)
{
    // The switches trade only when swap_parameter_values() returns true, so each stays with its
    // size.
    if (frame.swaps_axes() && swap_parameter_values(along_x, along_y))
        std::swap(along_x->enabled, along_y->enabled);
}

void reverse_band(const parameter_ptr& upper, const parameter_ptr& lower)
{
    if (!upper || !lower)
        return;
    // Both limits are read before either is written; otherwise the second would be computed from
    // the new upper limit.
    const utility::variant up = upper->value;
    const utility::variant low = lower->value;
    upper->set_value(utility::variant(-low.to_double()));
    lower->set_value(utility::variant(-up.to_double()));
}

}  // namespace probing::cycle

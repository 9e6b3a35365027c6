/*
 * Turns one measurement entry and the nominal geometry of its cycle into an annotation: display
 * texts, a tolerance state and, under "geo", the shape to draw. `annotate_result` picks a family
 * function by geometry kind and strategy; that function reads the entry's deviations, fills `geo`
 * and returns state and texts, which are then written into the attributes. Apart from circles and
 * circle pairs, the families refresh the geometry object in place, so the caller's object is
 * changed. A value the machine did not give is carried as NaN: it shows as the missing-value text,
 * shifts nothing in the drawing and becomes null where it is stored as a number.
 */
#include "report/result_annotations.h"

#include "report/tolerance_state.h"

#include "probing/geometry/base.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/line.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/rectangle_at_angle.h"
#include "probing/geometry/ridge.h"
#include "probing/geometry/surface_point.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/number_format.h"
#include "utility/text.h"
#include "utility/vector_3d.h"

#include <algorithm>
#include <cmath>

namespace probing::measurement_results {

using utility::vector_3d;

namespace {

// Past this size a fixed text would run to hundreds of digits: such a value is written with
// an exponent, its mantissa with four decimals at most.
constexpr double annotation_fixed_limit = 1e12;

std::wstring annotation_exponent_text(double value)
{
    // "%.4e" writes an "e" for every finite value, and both callers have ruled out the others, so
    // the search finds it. 1.5e12 becomes "1.5000e+12" and then "1.5e+12". For 2e12 a dot left at
    // the end of the trimmed mantissa is dropped as well.
    std::wstring text = utility::format(L"%.4e", value);
    const std::size_t e = text.find(L'e');
    std::wstring mantissa = utility::trim_trailing_zeros(text.substr(0, e));
    if (!mantissa.empty() && mantissa.back() == L'.') mantissa.pop_back();
    return mantissa + text.substr(e);
}

}  // namespace

std::wstring fixed_text(double value, int decimals)
{
    // The finite test goes first: infinity would otherwise pass the size test and reach the
    // exponent text. From 1e12 on, `decimals` has no effect.
    if (!std::isfinite(value)) return missing_value_text;
    if (std::fabs(value) >= annotation_fixed_limit) return annotation_exponent_text(value);
    return utility::format_number(value, decimals);
}

std::wstring short_text(double value)
{
    if (!std::isfinite(value)) return missing_value_text;
    if (std::fabs(value) >= annotation_fixed_limit) return annotation_exponent_text(value);
    // "%f" writes six decimals, so 0.25 goes from "0.250000" to "0.25", and a value below half a
    // millionth shows no digits of its own.
    return utility::trim_trailing_zeros(utility::format(L"%f", value));
}

namespace {

std::wstring f4(double v) { return fixed_text(v, 4); }
std::wstring f3(double v) { return fixed_text(v, 3); }
std::wstring s(double v) { return short_text(v); }

// A measured value: NaN when the machine gave none, so that its texts show no number.
double real(const Json::Value& entry, const char* key) { return measured_real(entry, key); }
// A measured value as a shift of the drawn geometry: a missing one moves nothing.
double annotation_shift(double v) { return std::isfinite(v) ? v : 0.0; }
int integer(const Json::Value& entry, const char* key) { return utility::json_int(entry, key); }

// The entry's band and the state of the family's compared values.
tolerance_state state_of(const Json::Value& entry, int kind, int strategy, int direction, double x,
                         std::optional<double> y = std::nullopt)
{
    // A kind, strategy and direction without a rule give the default state, and the entry's band
    // is not read.
    const auto rule = rule_for(kind, strategy, direction);
    if (!rule) return tolerance_state{};
    return classify(*rule, x, y, utility::json_real(entry, "upper_tolerance"),
                    utility::json_real(entry, "lower_tolerance"));
}

vector_3d unit(const vector_3d& v) { return utility::normalized(v); }

vector_3d axis_vector(const utility::coordinate_system& frame, int axis)
{
    // Axes count from 1. A number other than 1 or 2 gives Z here, while the text functions test
    // `is_axis` first and leave such an axis out.
    return axis == 1 ? frame.x_axis() : axis == 2 ? frame.y_axis() : frame.z_axis();
}

const wchar_t* axis_letter(int axis) { return axis == 1 ? L"X" : axis == 2 ? L"Y" : L"Z"; }
bool is_axis(int axis) { return axis >= 1 && axis <= 3; }

Json::Value point_json(const vector_3d& p)
{
    Json::Value out(Json::objectValue);
    out["x"] = p.x();
    out["y"] = p.y();
    out["z"] = p.z();
    return out;
}

vector_3d position_of(const geometry::point& p) { return {p.x(), p.y(), p.z()}; }

void set_position(geometry::point& p, const vector_3d& v)
{
    p.set_x(v.x());
    p.set_y(v.y());
    p.set_z(v.z());
}

Json::Value line_json(const vector_3d& start, const vector_3d& end)
{
    Json::Value out(Json::objectValue);
    out["p1"] = point_json(start);
    out["p2"] = point_json(end);
    return out;
}

Json::Value line_json(const geometry::line& l)
{
    return line_json(position_of(l.start_point()), position_of(l.end_point()));
}

// The keys every family writes; the texts and numbers it leaves are empty and 0.
struct texts {
    std::wstring coordinate, coordinate_extended, measured, measured_extended, deviation;
    // Written only when a family sets it; otherwise a "deviation_extended" already among the
    // attributes stays. The other keys are overwritten even when their text is empty.
    std::optional<std::wstring> deviation_extended;
    double measured_value = 0.0, nominal_value = 0.0;
};

void write_texts(Json::Value& attributes, const texts& t)
{
    attributes["coordinate"] = utility::to_utf8(t.coordinate);
    attributes["coordinate_extended"] = utility::to_utf8(t.coordinate_extended);
    attributes["measured"] = utility::to_utf8(t.measured);
    attributes["measured_extended"] = utility::to_utf8(t.measured_extended);
    attributes["deviation"] = utility::to_utf8(t.deviation);
    if (t.deviation_extended) attributes["deviation_extended"] = utility::to_utf8(*t.deviation_extended);
    attributes["measured_value"] = t.measured_value;
    attributes["nominal_value"] = t.nominal_value;
}

std::wstring xyz(const vector_3d& p, std::wstring_view prefix = L"")
{
    return std::wstring(prefix) + L"X: " + f4(p.x()) + L" Y: " + f4(p.y()) + L" Z: " + f4(p.z());
}

// What a family function hands back. The drawn shape does not travel here: it goes straight into
// the `geo` object passed in.
struct family_result {
    tolerance_state state;
    texts text;
};

// "coordinate", "measured" and "deviation" of a value along axis a ("Y: 20"); empty for
// another axis.
void axis_texts(texts& t, const vector_3d& nominal, int a, double d)
{
    // The test also keeps the index `a - 1` within the vector. For axis 2 with a nominal Y of 20
    // and a deviation of 0.05, the measured text shows 20.05 behind "Y: ".
    if (!is_axis(a)) return;
    const std::wstring letter = std::wstring(axis_letter(a)) + L": ";
    t.coordinate = letter + f4(nominal[a - 1]);
    t.measured = letter + f4(nominal[a - 1] + d);
    t.deviation = letter + f4(d);
}

family_result point_one_axis(const Json::Value& entry, Json::Value& geo, geometry::point& point,
                             const annotation_context& c)
{
    const double d = real(entry, "deviation");
    const int a = integer(entry, "axis");
    family_result r{state_of(entry, 1, 2, integer(entry, "direction"), d), {}};
    // The nominal must be copied before the point is refreshed, shifted and fitted: the texts are
    // built from this copy, and afterwards the point holds the measured place instead.
    const vector_3d n = position_of(point);
    point.update();
    // The direction comes from the plane frame, so the shift is added before the fit re-expresses
    // the point in the top frame.
    set_position(point, position_of(point) + unit(axis_vector(c.plane_frame, a)) * annotation_shift(d));
    point.fit_to_frame(c.top_frame);
    geo["x"] = point.x();
    geo["y"] = point.y();
    geo["z"] = point.z();
    r.text.coordinate_extended = xyz(n);
    r.text.measured_extended = r.text.coordinate_extended;
    axis_texts(r.text, n, a, d);
    if (is_axis(a)) {
        vector_3d m = n;
        // Uses `d` itself, not `annotation_shift(d)`: with no measured value this axis shows the
        // missing-value text, although the drawn point stays at its nominal place.
        m[a - 1] = n[a - 1] + d;
        r.text.measured_extended = xyz(m);
    }
    r.text.deviation_extended = r.text.deviation;
    return r;
}

family_result point_at_angle(const Json::Value& entry, Json::Value& geo, geometry::point& point,
                             const annotation_context& c)
{
    const double dx = real(entry, "coordinate_deviation_x"), dy = real(entry, "coordinate_deviation_y");
    // Two values are classified here, one per plane axis, and the direction is passed as 0 because
    // the entry's own is not used.
    family_result r{state_of(entry, 1, 3, 0, dx, dy), {}};
    const vector_3d n = position_of(point);
    point.update();
    set_position(point, position_of(point) + unit(c.plane_frame.x_axis()) * annotation_shift(dx) +
                            unit(c.plane_frame.y_axis()) * annotation_shift(dy));
    point.fit_to_frame(c.top_frame);
    geo["x"] = point.x();
    geo["y"] = point.y();
    geo["z"] = point.z();
    r.text.coordinate_extended = xyz(n);
    r.text.coordinate = L"X: " + f4(n.x()) + L" Y: " + f4(n.y());
    r.text.measured = L"X: " + f4(n.x() + dx) + L" Y: " + f4(n.y() + dy);
    // This strategy has no deviation in Z, so the extended measured text repeats the nominal Z.
    r.text.measured_extended = r.text.measured + L" Z: " + f4(n.z());
    r.text.deviation = L"X: " + f4(dx) + L" Y: " + f4(dy);
    r.text.deviation_extended = r.text.deviation;
    return r;
}

family_result point_3d(Json::Value& entry, Json::Value& geo, geometry::line& line, const annotation_context& c)
{
    line.update();
    // Both points are copied before the fit, so the texts, the lengths and the drawn line below
    // all use the coordinates the refresh left.
    const vector_3d q = position_of(line.start_point()), e = position_of(line.end_point());
    line.fit_to_frame(c.top_frame);
    vector_3d d{real(entry, "coordinate_deviation_x"), real(entry, "coordinate_deviation_y"),
                real(entry, "coordinate_deviation_z")};
    // In the other data format the entry holds measured coordinates. They are turned into
    // deviations from the end point here, ahead of everything that adds `d` to the nominal.
    if (!c.deviation_format)
        d = {deviation_from(d.x(), e.x()), deviation_from(d.y(), e.y()), deviation_from(d.z(), e.z())};
    const vector_3d m = e + d;
    const double l = utility::length(d);
    // The sign is -1 when the measured point lies farther from the start point than the nominal
    // end does, else 1. With the start at Z 10 and the end at Z 0, a deviation of -0.1 gives 10 <
    // 10.1 and so -1; +0.1 gives 1. Equal distances, or a missing component, give 1.
    const int sign = utility::length(q - e) < utility::length(q - m) ? -1 : 1;
    family_result r{state_of(entry, 2, 27, sign, l), {}};
    r.text.coordinate = L"X: " + f3(e.x()) + L" Y: " + f3(e.y()) + L" Z: " + f3(e.z());
    r.text.coordinate_extended = xyz(e);
    r.text.measured = L"X: " + f3(m.x()) + L" Y: " + f3(m.y()) + L" Z: " + f3(m.z());
    r.text.measured_extended = xyz(m);
    r.text.deviation = L"X: " + s(d.x()) + L" Y: " + s(d.y()) + L" z: " + s(d.z());
    r.text.deviation_extended = L"L: " + s(l) + L" X: " + s(d.x()) + L" Y: " + f4(d.y()) + L" Z: " + f4(d.z());
    r.text.measured_value = l;
    geo["line"] = line_json(e, e + vector_3d{annotation_shift(d.x()), annotation_shift(d.y()), annotation_shift(d.z())});
    // The one family that writes to the entry itself: the stored deviation and direction are
    // replaced by the length and sign worked out here. If a component is missing the length is
    // NaN, and `annotate_result` turns it into null.
    entry["deviation"] = l;
    entry["direction"] = static_cast<double>(sign);
    return r;
}

family_result plane_3_points(const Json::Value& entry, Json::Value& geo, geometry::plane_points& plane,
                             const annotation_context& c)
{
    const double d = real(entry, "deviation");
    family_result r{state_of(entry, 12, 21, 0, d), {}};
    plane.update();
    // The points move against the axis: axis 3 with a deviation of 0.2 shifts all three by 0.2
    // along the plane frame's negative Z. Moving them by the same vector keeps the plane's tilt.
    const vector_3d shift = unit(axis_vector(c.plane_frame, integer(entry, "axis"))) * -annotation_shift(d);
    const vector_3d p1 = vector_3d{plane.point_1_x(), plane.point_1_y(), plane.point_1_z()} + shift;
    const vector_3d p2 = vector_3d{plane.point_2_x(), plane.point_2_y(), plane.point_2_z()} + shift;
    const vector_3d p3 = vector_3d{plane.point_3_x(), plane.point_3_y(), plane.point_3_z()} + shift;
    plane.set_point_1_x(p1.x()), plane.set_point_1_y(p1.y()), plane.set_point_1_z(p1.z());
    plane.set_point_2_x(p2.x()), plane.set_point_2_y(p2.y()), plane.set_point_2_z(p2.z());
    plane.set_point_3_x(p3.x()), plane.set_point_3_y(p3.y()), plane.set_point_3_z(p3.z());
    plane.fit_to_frame(c.top_frame);
    geo["p1"] = point_json({plane.point_1_x(), plane.point_1_y(), plane.point_1_z()});
    geo["p2"] = point_json({plane.point_2_x(), plane.point_2_y(), plane.point_2_z()});
    geo["p3"] = point_json({plane.point_3_x(), plane.point_3_y(), plane.point_3_z()});
    // Only the deviation has a text in this family; the coordinate and measured texts are written
    // empty.
    r.text.deviation = s(d);
    return r;
}

family_result surface_point(const Json::Value& entry, Json::Value& geo, geometry::surface_point& point,
                            const annotation_context& c)
{
    const double d = real(entry, "deviation");
    const int a = integer(entry, "axis");
    family_result r{state_of(entry, 13, 23, integer(entry, "direction"), d), {}};
    // Copied before the refresh, as the texts need the nominal; further down the point is
    // overwritten with its shifted place.
    const vector_3d n{point.x(), point.y(), point.z()};
    axis_texts(r.text, n, a, d);
    r.text.coordinate_extended = r.text.coordinate;
    r.text.measured_extended = r.text.measured;
    r.text.deviation_extended = r.text.deviation;
    point.update();
    const vector_3d normal = unit(point.normal());
    const utility::coordinate_system frame = point.local_frame();
    // The factor is pi / 180: the plane frame's Z rotation is turned from degrees into radians, so
    // 90 becomes about 1.5708.
    const double gamma = c.plane_frame.rotation_angles().z() * 0.017453292519943295;
    const vector_3d u = utility::rotate_about_axis(frame.x_axis(), normal, gamma);
    const vector_3d w = utility::rotate_about_axis(frame.y_axis(), normal, gamma);
    // Axes 1 and 2 are the point's own X and Y turned about the normal by the plane's rotation;
    // any other axis is the normal itself. As with the three-point plane, the shift runs against
    // the chosen direction.
    const vector_3d shift = unit(a == 1 ? u : a == 2 ? w : normal) * -annotation_shift(d);
    const vector_3d moved = vector_3d{point.x(), point.y(), point.z()} + shift;
    point.set_x(moved.x());
    point.set_y(moved.y());
    point.set_z(moved.z());
    point.fit_to_frame(c.top_frame);
    geo["x"] = point.x();
    geo["y"] = point.y();
    geo["z"] = point.z();
    return r;
}

std::wstring short_xyz(const vector_3d& p)
{
    return L" X: " + s(p.x()) + L" Y: " + s(p.y()) + L" Z: " + s(p.z());
}

family_result edge(const Json::Value& entry, Json::Value& geo, geometry::line& line, const annotation_context& c)
{
    const double d = real(entry, "deviation");
    const int a = integer(entry, "axis");
    family_result r{state_of(entry, 2, 4, 0, d), {}};
    const vector_3d shift = unit(axis_vector(c.plane_frame, a)) * annotation_shift(d);
    line.update();
    const vector_3d start = position_of(line.start_point()), end = position_of(line.end_point());
    // The shift goes only into the drawn copy. The line object keeps its nominal ends, from which
    // the midpoint for the texts is taken next.
    geo["line"] = line_json(start + shift, end + shift);
    const vector_3d mid = (start + end) * 0.5;
    vector_3d measured = mid;
    // The texts describe the edge by its midpoint. Ends at X 0 and X 10 with axis 2 and a
    // deviation of 0.1 give a nominal of (5, 0, 0) and a measured (5, 0.1, 0).
    if (is_axis(a)) measured[a - 1] = mid[a - 1] + d;
    r.text.coordinate = short_xyz(mid);
    r.text.measured = short_xyz(measured);
    r.text.deviation = s(d);
    return r;
}

family_result ridge(const Json::Value& entry, Json::Value& geo, geometry::ridge& ridge, const annotation_context& c)
{
    const double d = real(entry, "deviation");
    ridge.update();
    const double w = ridge.width();
    // The refresh leaves the centre line in the ridge's own frame, centred on the origin: its
    // midpoint is read in the top frame, as the rectangle's centre is.
    ridge.fit_to_frame(c.top_frame);
    const double cx = ridge.center_x(), cy = ridge.center_y();
    family_result r{state_of(entry, 4, c.strategy, 0, d), {}};
    // Strategies 7 and 8 measure across a turned ridge: they use the lines that need no axis and
    // report both centre coordinates, where the others report one.
    const bool at_angle = c.strategy == 7 || c.strategy == 8;
    const int a = integer(entry, "axis");
    const double moved = annotation_shift(d);
    // The side lines take the missing-safe `moved`, so an unmeasured ridge is drawn at its nominal
    // width. The axis is passed counted from 0.
    const auto side_1 = at_angle ? ridge.measured_line_1_at_angle(moved, w) : ridge.measured_line_1(moved, w, a - 1);
    const auto side_2 = at_angle ? ridge.measured_line_2_at_angle(moved, w) : ridge.measured_line_2(moved, w, a - 1);
    geo["line_1"] = line_json(side_1);
    geo["line_2"] = line_json(side_2);
    r.text.coordinate = L"W: " + f4(w);
    r.text.measured = L"W: " + f4(w + d);
    r.text.deviation = L"W: " + f4(d);
    r.text.coordinate_extended = r.text.coordinate;
    r.text.measured_extended = r.text.measured;
    // This must stay ahead of the branches below, which append through the optional and need it to
    // hold a text.
    r.text.deviation_extended = r.text.deviation;
    if (at_angle) {
        const double dx = real(entry, "coordinate_deviation_x"), dy = real(entry, "coordinate_deviation_y");
        *r.text.deviation_extended += L" X: " + f4(dx) + L" Y: " + f4(dy);
        r.text.coordinate_extended += L" X: " + f4(cx) + L" Y: " + f4(cy);
        r.text.measured_extended += L" X: " + f4(cx + dx) + L" Y: " + f4(cy + dy);
    } else if (a == 1 || a == 2) {
        // The deviation of the centre, separate from that of the width: width 30 with 0.1 and
        // centre X 5 with 0.02 read as W 30.1 and X 5.02.
        const double cd = real(entry, "coordinate_deviation");
        const std::wstring letter = a == 1 ? L" X: " : L" Y: ";
        const double centre = a == 1 ? cx : cy;
        r.text.coordinate_extended += letter + f4(centre);
        r.text.measured_extended += letter + f4(centre + cd);
        *r.text.deviation_extended += letter + f4(cd);
    }
    r.text.nominal_value = w;
    // "width" carries the centre's Z in the top frame, as it does for rectangles; the ridge's
    // nominal width goes out as "nominal_value".
    geo["width"] = ridge.center_z();
    geo["axis"] = integer(entry, "data_1");
    geo["direction"] = integer(entry, "data_2");
    return r;
}

family_result corner(const Json::Value& entry, Json::Value& geo, geometry::corner& corner,
                     const annotation_context& c)
{
    const double dx = real(entry, "deviation_x"), dy = real(entry, "deviation_y");
    const int k = integer(entry, "corner");
    family_result r{state_of(entry, 5, c.strategy, 0, dx, dy), {}};
    const utility::coordinate_system& frame = c.plane_frame;
    const double pi = 3.14159265358979323846;
    // Half a turn about Z reverses an axis, so deviations are drawn relative to the chosen corner.
    // Corner 1 keeps both directions, 2 reverses X, 3 reverses both and 4 reverses Y: at corner 3,
    // deviations of 0.1 and 0.2 move the lines by -0.1 in X and -0.2 in Y of the plane frame.
    const vector_3d u = (k == 2 || k == 3) ? utility::rotate_about_axis(frame.x_axis(), frame.z_axis(), pi) : frame.x_axis();
    const vector_3d w = (k == 3 || k == 4) ? utility::rotate_about_axis(frame.y_axis(), frame.z_axis(), pi) : frame.y_axis();
    const vector_3d offset = unit(u) * annotation_shift(dx) + unit(w) * annotation_shift(dy);
    corner.update();
    // The refresh leaves the lines in the corner's own frame (X along its X edge): the drawn
    // lines are taken in the top frame, as the other families' measured lines are.
    corner.fit_to_frame(c.top_frame);
    const geometry::line& first = corner.x_edge();
    const geometry::line& second = corner.y_edge();
    geo["line_1"] = line_json(position_of(first.start_point()) + offset, position_of(first.end_point()) + offset);
    geo["line_2"] = line_json(position_of(second.start_point()) + offset, position_of(second.end_point()) + offset);
    // A second fit, now to the plane frame, for the corner position in the texts. It must follow
    // the writing of the two lines, which are wanted in the top frame.
    corner.fit_to_frame(frame);
    const double px = corner.x(), py = corner.y();
    r.text.coordinate = L"X: " + f4(px) + L" Y: " + f4(py);
    r.text.coordinate_extended = r.text.coordinate;
    r.text.measured = L"X: " + f4(px + dx) + L" Y: " + f4(py + dy);
    r.text.measured_extended = r.text.measured;
    r.text.deviation = L"X: " + s(dx) + L" Y: " + s(dy);
    r.text.deviation_extended = L" X: " + s(dx) + L" Y: " + s(dy);
    return r;
}

template <class Rectangle>
void write_sides(Json::Value& geo, const Rectangle& rectangle, double w, double h)
{
    geometry::line l1, l2, l3, l4;
    // The outline is computed for the size passed in, so the rectangle can be drawn at its
    // measured size while the object keeps its nominal one.
    rectangle.outline_lines(rectangle.actual_height(), w, h, l1, l2, l3, l4);
    geo["line_1"] = line_json(l1);
    geo["line_2"] = line_json(l2);
    geo["line_3"] = line_json(l3);
    geo["line_4"] = line_json(l4);
}

template <class Rectangle>
family_result rectangle(const Json::Value& entry, Json::Value& geo, Rectangle& rectangle, const annotation_context& c,
                        int kind)
{
    rectangle.update();
    const double w = rectangle.width(), h = rectangle.height();
    rectangle.fit_to_frame(c.top_frame);
    const double dw = real(entry, "deviation_x"), dh = real(entry, "deviation_y");
    family_result r{state_of(entry, kind, c.strategy, 0, dw, dh), {}};
    // Only the size changes in the drawing: a width of 40 with a deviation of 0.1 is drawn 40.1
    // wide about the same centre. The centre's own deviation appears in the texts alone.
    write_sides(geo, rectangle, w + annotation_shift(dw), h + annotation_shift(dh));
    const vector_3d centre = position_of(rectangle.center);
    // Kind 6 also reports the centre. Kind 7 gives the size only, leaves the extended coordinate
    // and measured texts empty and does not set the extended deviation.
    if (kind == 6) {
        const double cdx = real(entry, "coordinate_deviation_x"), cdy = real(entry, "coordinate_deviation_y");
        r.text.coordinate = L"W: " + f4(w) + L" H: " + f4(h);
        r.text.coordinate_extended = r.text.coordinate + L" X: " + f4(centre.x()) + L" Y: " + f4(centre.y());
        r.text.measured = L"W: " + f4(w + dw) + L" H: " + f4(h + dh);
        r.text.measured_extended =
            r.text.measured + L" X: " + f4(centre.x() + cdx) + L" Y: " + f4(centre.y() + cdy);
        r.text.deviation = L"W: " + s(dw) + L" H: " + s(dh);
        r.text.deviation_extended = r.text.deviation + L" X: " + f4(cdx) + L" Y: " + f4(cdy);
    } else {
        r.text.coordinate = L" W: " + s(w) + L" H: " + s(h);
        r.text.measured = L" W: " + s(w + dw) + L" H: " + s(h + dh);
        r.text.deviation = L" X: " + s(dw) + L" Y: " + s(dh);
    }
    // One number has to stand for two sides, so the larger is taken: 40 by 25 gives 40.
    r.text.nominal_value = std::max(w, h);
    geo["width"] = centre.z();
    geo["axis"] = integer(entry, "data_1");
    geo["direction"] = integer(entry, "data_2");
    return r;
}

family_result circle(const Json::Value& entry, Json::Value& geo, const geometry::circle& circle,
                     const annotation_context& c)
{
    const double diameter = circle.diameter();
    const vector_3d centre{circle.center_x(), circle.center_y(), circle.center_z()};
    double d = real(entry, "deviation");
    double cdx = real(entry, "coordinate_deviation_x"), cdy = real(entry, "coordinate_deviation_y");
    // Measured values become deviations before the state is classified and before the texts add
    // them back to the nominal. A stored diameter of 20.05 on a nominal of 20 gives 0.05, and the
    // measured text shows 20.05 again.
    if (!c.deviation_format) {
        d = deviation_from(d, diameter);
        cdx = deviation_from(cdx, centre.x());
        cdy = deviation_from(cdy, centre.y());
    }
    family_result r{state_of(entry, 8, c.strategy, 0, d), {}};
    r.text.coordinate = L"D: " + f4(diameter);
    r.text.coordinate_extended = r.text.coordinate + L" X: " + f4(centre.x()) + L" Y: " + f4(centre.y());
    r.text.measured = L"D: " + f4(diameter + d);
    r.text.measured_extended = r.text.measured + L" X: " + f4(centre.x() + cdx) + L" Y: " + f4(centre.y() + cdy);
    r.text.deviation = L"D: " + f4(d);
    r.text.deviation_extended = r.text.deviation + L" X: " + f4(cdx) + L" Y: " + f4(cdy);
    r.text.measured_value = diameter + d;
    r.text.nominal_value = diameter;
    // The drawn circle is the nominal one; the measured size appears in the texts and in
    // "measured_value".
    geo["x"] = centre.x();
    geo["y"] = centre.y();
    geo["z"] = centre.z();
    geo["diameter"] = diameter;
    return r;
}

Json::Value circle_json(const geometry::circle& circle)
{
    Json::Value out = point_json({circle.center_x(), circle.center_y(), circle.center_z()});
    out["diameter"] = circle.diameter();
    return out;
}

family_result circle_pair(const Json::Value& entry, Json::Value& geo, const geometry::circle_pair& pair,
                          const annotation_context& c)
{
    const double d = real(entry, "deviation");
    family_result r{state_of(entry, 10, c.strategy, 0, d), {}};
    r.text.deviation = s(d);
    // Both circles are drawn at their nominal place and size; the deviation between them is given
    // only as text.
    geo["c1"] = circle_json(pair.circle_1);
    geo["c2"] = circle_json(pair.circle_2);
    return r;
}

// Replaces every non-finite number under `value` by null; the count of them.
int null_non_finite(Json::Value& value)
{
    // JSON has no number for NaN or infinity. Objects and arrays are walked to any depth: {"a":
    // NaN, "b": [1, infinity]} becomes {"a": null, "b": [1, null]} with a count of 2.
    if (value.isDouble() && !std::isfinite(value.asDouble())) {
        value = Json::Value();
        return 1;
    }
    int count = 0;
    if (value.isObject() || value.isArray())
        for (auto& member : value) count += null_non_finite(member);
    return count;
}

}  // namespace

bool is_annotated(int kind, int strategy)
{
    // Must agree with the branches in `annotate_result`. The last branch there takes whatever
    // passes this test and has no branch of its own, so a kind added here needs one there too.
    switch (kind) {
    case 1: return strategy == 2 || strategy == 3;
    case 2: return strategy == 27 || strategy == 4;
    case 4: case 5: case 6: case 7: case 8: case 10: return true;
    case 12: return strategy == 21;
    case 13: return strategy == 23;
    default: return false;
    }
}

bool annotate_result(Json::Value& entry, Json::Value& attributes, const std::shared_ptr<geometry::base>& geometry,
                     const annotation_context& c, int* non_finite)
{
    // The kind is read only after the null test. A false at this point leaves the entry, the
    // attributes and the geometry untouched.
    if (!geometry || !is_annotated(geometry->kind, c.strategy)) return false;
    if (!attributes.isObject()) attributes = Json::Value(Json::objectValue);
    Json::Value geo(Json::objectValue);
    geo["type"] = geometry->kind;
    geo["strategy"] = c.strategy;
    geo["icon"] = c.icon;
    geo["plane"] = c.plane;
    const int kind = geometry->kind;
    std::optional<family_result> r;
    if (kind == 1 && c.strategy == 2) {
        if (auto p = geometry::as_point(geometry)) r = point_one_axis(entry, geo, *p, c);
    } else if (kind == 1) {
        if (auto p = geometry::as_point(geometry)) r = point_at_angle(entry, geo, *p, c);
    } else if (kind == 2 && c.strategy == 27) {
        if (auto l = geometry::as_line(geometry)) r = point_3d(entry, geo, *l, c);
    } else if (kind == 2) {
        if (auto l = geometry::as_line(geometry)) r = edge(entry, geo, *l, c);
    } else if (kind == 4) {
        if (auto g = geometry::as_ridge(geometry)) r = ridge(entry, geo, *g, c);
    } else if (kind == 5) {
        if (auto g = geometry::as_corner(geometry)) r = corner(entry, geo, *g, c);
    } else if (kind == 6) {
        if (auto g = geometry::as_rectangle(geometry)) r = rectangle(entry, geo, *g, c, 6);
    } else if (kind == 7) {
        if (auto g = geometry::as_rectangle_at_angle(geometry)) r = rectangle(entry, geo, *g, c, 7);
    } else if (kind == 8) {
        if (auto g = geometry::as_circle(geometry)) r = circle(entry, geo, *g, c);
    } else if (kind == 10) {
        if (auto g = geometry::as_circle_pair(geometry)) r = circle_pair(entry, geo, *g, c);
    } else if (kind == 12) {
        if (auto g = geometry::as_plane_points(geometry)) r = plane_3_points(entry, geo, *g, c);
    } else if (auto g = geometry::as_surface_point(geometry)) {
        r = surface_point(entry, geo, *g, c);
    }
    // Empty when the geometry's class does not match its kind. No annotation key has been written
    // by then and the entry is unchanged, though `attributes` may have been turned into an empty
    // object.
    if (!r) return false;
    write_state(attributes, r->state);
    attributes["op_number"] = c.op_number;
    attributes["op_number_string"] = utility::format_two_digits(c.op_number, c.cut_id);
    attributes["name"] = c.name;
    write_texts(attributes, r->text);
    attributes["has_visual_display"] = true;
    attributes["geo"] = geo;
    // Runs after the texts and `geo` are in place, so one walk covers them along with attributes
    // that were there before.
    int count = null_non_finite(attributes);
    // The three-coordinate point also writes its length into the entry, outside the attributes, so
    // it is checked separately. Its direction is 1 or -1 and needs no check.
    if (kind == 2 && c.strategy == 27) count += null_non_finite(entry["deviation"]);
    // Added to, not set, so a caller can pass one counter for many entries; null means no count is
    // wanted.
    if (non_finite) *non_finite += count;
    return true;
}

}  // namespace probing::measurement_results

/*
 * Turns picked lines and arcs into one chain of straight segments. make_contour builds the
 * elements, update walks them in pick order and turns each so that it begins near the end of the
 * one before, and start_at_chain then puts the starting point on the first segment. The segments
 * are copies of the elements' values, so a later fit_to_frame on the elements does not reach them
 * until update runs again. Direction is kept in the flipped flag, which update sets on the line
 * elements themselves but, for arcs, only on the pieces cut from them.
 */
#include "probing/geometry/contour.h"

#include "probing/geometry/json_fields.h"
#include "probing/json_text.h"

#include <algorithm>
#include <optional>

namespace probing::geometry {
namespace {

point point_at(const utility::vector_3d& position)
{
    point result;
    result.actual = position;
    return result;
}

line segment(const utility::vector_3d& from, const utility::vector_3d& to) { return line(point_at(from), point_at(to)); }

// Whether an element running start to end keeps its direction in the chain.
bool keeps_direction(const std::vector<line>& chain, const std::optional<point>& anchor, const point& start,
                     const point& end)
{
    // The first element has no predecessor, so it is turned toward the anchor, the start of the
    // second element. A line from (0,0) to (10,0) with the anchor at (10,0) keeps its direction,
    // as its end is at distance 0 and its start at 10. A lone element has no anchor and is kept as
    // picked.
    if (chain.empty())
        return !anchor || is_closer(*anchor, end, start);
    // The comparison is strict, so an element whose start and end are equally far from the chain's
    // end counts as turned.
    return is_closer(chain.back().end_point(), start, end);
}

// The members in jsoncpp's order (json_fields.h).
template <class Members>
void write_members(const contour& c, Members& out)
{
    out.entity(c.entity);
    out.members("geometry", c.elements);
    out.frame("plane", c.frame);
    out.part("starting_point", c.starting_point);
    out.kind(c.kind);
}

}  // namespace

std::vector<line> arc_to_lines(const circle& arc)
{
    std::vector<line> result;
    const double sweep = arc.sweep_angle();
    if (sweep == 0.0)
        return result;
    utility::vector_3d previous = arc.start_point();
    // The step takes the sign of the sweep, so clockwise and counter-clockwise arcs share one
    // loop.
    const double step = sweep > 0 ? 22.5 : -22.5;
    // The loop stops short of the full sweep and the last segment goes to the exact end point. A
    // sweep of 60 gives points at 22.5 and 45 and so three segments; a sweep of 45 stops after
    // 22.5 and gives two, without an empty one at the end.
    for (double d = step; sweep > 0 ? d < sweep : d > sweep; d += step) {
        const utility::vector_3d next = arc.point_at_angle(d);
        result.push_back(segment(previous, next));
        previous = next;
    }
    result.push_back(segment(previous, arc.end_point()));
    return result;
}

double point_distance(const point& a, const point& b) { return utility::length(a.position() - b.position()); }

bool is_closer(const point& r, const point& a, const point& b) { return point_distance(r, a) < point_distance(r, b); }

contour::contour() : base(contour_geometry) {}

bool contour::is_valid() const
{
    // all_of is true for an empty list, so emptiness has to be ruled out separately.
    return !elements.empty() &&
           std::all_of(elements.begin(), elements.end(), [](const auto& element) { return element->is_valid(); });
}

void contour::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    starting_point.collect_entity_refs(refs);
    for (const auto& element : elements)
        element->collect_entity_refs(refs);
}

Json::Value& contour::to_json(Json::Value& out) const
{
    value_members members(out);
    write_members(*this, members);
    return out;
}

void contour::write_json(json_text_writer& out) const
{
    out.begin_object();
    text_members members(out);
    write_members(*this, members);
    out.end_object();
}

// The members in their stored order (json_fields.h).
void contour::from_json(const Json::Value& value)
{
    member_cursor members(value);
    entity = read_entity(members);
    // Elements are appended to those already held, so reading into a used contour lengthens it.
    append_members_from_json(read_part(members, "geometry"), elements);
    frame = vector_from_json(read_part(members, "plane"));
    starting_point.from_json(read_part(members, "starting_point"));
    // The chain of the stored elements as their values lie: a contour read where its host
    // entities are not (a test copy's replay) walks what was stored.
    update();
}

void contour::update()
{
    // Works on the elements' present values; it does not call their own update.
    std::optional<point> anchor;
    if (elements.size() >= 2) {
        if (const auto arc = as_circle(elements[1]))
            anchor = point_at(arc->start_point());
        else if (const auto edge = as_line(elements[1]))
            anchor = edge->start_point();
        else
            anchor = point();
    }
    // Rebuilt from nothing on each call. keeps_direction also relies on the chain being empty to
    // recognise the first element.
    segments.clear();
    segments.reserve(elements.size());
    for (const auto& element : elements) {
        if (const auto arc = as_circle(element)) {
            std::vector<line> pieces = arc_to_lines(*arc);
            if (!keeps_direction(segments, anchor, point_at(arc->start_point()), point_at(arc->end_point()))) {
                // Both steps are needed: reversing gives the pieces their new order, and flipping
                // makes each one run the other way.
                std::reverse(pieces.begin(), pieces.end());
                for (line& piece : pieces)
                    piece.flipped = true;
            }
            segments.insert(segments.end(), pieces.begin(), pieces.end());
        } else if (const auto edge = as_line(element)) {
            // The flag is set on the shared element before it is copied into the chain, so the
            // segment carries it too. Since clone shares its elements, a line flipped here is
            // flipped for the clones as well.
            if (!keeps_direction(segments, anchor, edge->start_point(), edge->end_point()))
                edge->flipped = true;
            segments.push_back(*edge);
        }
    }
}

void contour::start_at_chain()
{
    // Effective position is actual plus relative, so this difference lands it on the chain: actual
    // x 4 and chain x 10 give relative x 6.
    if (!segments.empty())
        starting_point.relative = segments.front().start_point().position() - starting_point.actual;
}

std::wstring contour::display_text() const { return L"P1:(" + starting_point.display_text() + L")"; }

bool contour::fit_to_frame(const utility::coordinate_system& target)
{
    for (const auto& element : elements)
        element->fit_to_frame(target);
    return true;
}

std::int32_t contour::kind_code() const { return 0; }

void contour::copy_from(const std::shared_ptr<base>& other)
{
    // A contour not yet picked has no depth to hand on: its starting point is a default one.
    if (const auto source = as_contour(other); source && !source->elements.empty())
        starting_point.relative.z_ref() = source->starting_point.relative.z();
}

void contour::copy_depth_from(const std::shared_ptr<base>& other) { copy_from(other); }

std::shared_ptr<base> contour::clone() const { return std::make_shared<contour>(*this); }

std::shared_ptr<base> contour::exact_copy() const
{
    auto copy = std::make_shared<contour>(*this);
    // The copy constructor copied only the pointers. Each element is replaced by its own copy, so
    // that changes to one contour do not reach the other.
    for (auto& element : copy->elements)
        if (element)
            element = element->exact_copy();
    return copy;
}

std::shared_ptr<contour> make_contour(pick_queue& picks)
{
    auto result = std::make_shared<contour>();
    for (const probing::cam::CamEntityRef& pick : picks) {
        if (pick.kind == probing::cam::kind_line)
            result->elements.push_back(std::make_shared<line>(pick));
        else if (pick.kind == probing::cam::kind_arc)
            result->elements.push_back(std::make_shared<circle>(pick));
    }
    picks.clear();
    // The order matters: start_at_chain reads the segments that update builds and does nothing
    // while there are none.
    result->update();
    result->start_at_chain();
    return result;
}

std::shared_ptr<contour> as_contour(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<contour>(geometry);
}

}  // namespace probing::geometry

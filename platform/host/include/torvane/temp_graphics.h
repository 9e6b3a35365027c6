// The host's temporary graphics: lines, arcs and arrows drawn over the document until removed,
// with the stand-in's recorder of what is shown.
//
// Stand-in layouts (the host's records are its own; these are what the add-in fills):
// - a line record holds its two end points in world coordinates;
// - an arc record holds its start and end points, its centre, radius, start angle and sweep
//   (radians, a positive sweep runs counter-clockwise) in the coordinates of its view, and the
//   view number;
// - an attribute record holds a real field, a packed 32-bit field and a third int field.
// Ids start at 1 after a reset and are never given twice; -1 means none. While the refuse
// switch is set, adding a line, arc or arrow gives -1 and records nothing. Setting attributes
// or a colour, updating or removing with an id that names no shown item changes nothing and
// counts as a stray call.
#pragma once

#include <torvane/p3d.h>

#include <cstdint>
#include <optional>
#include <vector>

struct GrTempLine {
    P3D p1;
    P3D p2;
};

struct GrTempArc {
    P3D p1;  // start
    P3D p2;  // end
    P3D center;
    double radius;
    double start_angle;
    double sweep;
    int view;
};

struct GrTempAttribs {
    double real;
    std::uint32_t packed;
    std::int32_t extra;
};

int GrTempAddLine(const GrTempLine& line);
int GrTempAddArc(const GrTempArc& arc);
// An arrow at the point along the direction; the flags and the mark character are recorded.
int GrTempAddArrow(const P3D& point, const P3D& direction, bool flag_1, double size, int style, bool flag_2,
                   bool flag_3, char mark);
// Moves a shown arrow; false when the id names no arrow.
bool GrTempUpdateArrow(int id, const P3D& point, const P3D& direction, bool flag_1, double size, int style,
                       bool flag_2, bool flag_3, char mark);
bool GrTempRemove(int id, bool flag);
void GrTempRemoveAll();
bool GrTempSetAttribs(int id, const GrTempAttribs& attribs);
bool GrTempSetColor(int id, int colour);
void RepaintGraphics(bool flag);

namespace host::temp_graphics {

enum class kind { line, arc, arrow };

struct item {
    int id = -1;
    temp_graphics::kind kind = kind::line;
    // Line: both ends; arc: start, end, centre; arrow: its point.
    std::vector<P3D> points;
    int view = -1;  // arcs only
    double radius = 0, start_angle = 0, sweep = 0;  // arcs only
    P3D direction{};                                // arrows only
    double size = 0;
    int style = 0;
    std::optional<int> colour;
    std::optional<GrTempAttribs> attribs;
};

// The shown items, oldest first.
const std::vector<item>& items();
int repaints();
int stray_calls();
void set_refuse(bool refuse);
// No items, no counts, ids from 1, refusing off; reset_document does this as well.
void reset();

}  // namespace host::temp_graphics

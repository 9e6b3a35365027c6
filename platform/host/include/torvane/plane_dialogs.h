// The host's plane dialogs, scripted (script.h). Each records its call and takes the next
// queued answer of its kind; with none queued it gives the neutral answer in brackets.
//
//   kind "plane_list"           SelectPlaneFromList: `number` is the chosen id; not accepted
//                               gives -1. [the preselected id] The call records the offered
//                               ids and the preselected id.
//   kind "matrix"               ChooseMatrix::SelectDialog: `values` are the chosen rows, nine
//                               numbers row by row; not accepted, or not nine values, leaves the
//                               matrix as it was. [the matrix unchanged, accepted] The call
//                               records the nine numbers of the matrix offered, then the origin.
//   kind "plane_from_geometry"  PlaneByGeometry::SelectGeometry: `values` are nine numbers of the
//                               rows and three of the world origin (origin 0 when left out); not
//                               accepted, or another count, cancels. [cancel] The call records
//                               the plane type as its preselection.
#pragma once

#include <torvane/planes.h>

#include <set>

// The id the user chooses among `ids`, or a negative value when the user cancels.
long SelectPlaneFromList(const std::set<long>& ids, long preselected, void* parent, int, int);

struct ChooseMatrix {
    // Lets the user choose a matrix starting from `matrix`; true when accepted.
    static bool SelectDialog(Matrix33& matrix, const P3D& origin, void* parent);
};

struct PlaneByGeometry {
    // Lets the user define `plane` (its rows and world origin) from picked geometry; true when
    // the user did, false (plane unchanged) when cancelled.
    static bool SelectGeometry(Plane& plane, int plane_type, void* parent);
};

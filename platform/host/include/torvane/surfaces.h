// Evaluating and projecting onto surfaces, and the faces and edges of solids as temporary
// entities.
#pragma once

#include <torvane/records.h>

#include <cstdint>

// Evaluates the surface at (u, v): points[0] the surface point, points[1] the derivative
// along u and points[2] the derivative along v. 0 on success; negative outside the bounds
// (within host::point_tolerance), for an unknown kind, or while the test switch fails it.
int eval_surf(const surf_type* surface, int count, double u, double v, P3D points[3], bool, bool);

// Where the line through `point` along the z axis of `view` (its matrix's third row) crosses
// the surface; for view -1 the nearest surface point. Of two crossings of a cylinder, the one
// nearest (in space) to the surface point at the start parameters. The parameters found need
// not lie within the bounds (a cylinder's angle is given from umin on, within one turn). False,
// leaving the results alone, when the surface is not reached.
bool project_pt_onto_surf(const surf_type* surface, int view, bool, const P3D& point, const double start[2],
                          double parameters[2], P3D& result);

// The host's face test: true when a listed solid has a face of absolute tag `tag` (the body tag
// plus the face's tag); false for an edge tag.
bool ps_tag_is_face(std::int32_t tag);

// Appends temporary entities for the solid face or edge of absolute tag `tag` (the body tag plus
// the face's or edge's tag) to the entity list: one surface entity for a face, one line or arc
// entity for an edge, with the solid's colour, level and attributes. Returns the count and, in
// `entries`, a malloc'ed array of the new entries (null for none); the caller deletes them with
// DeleteEntity and frees the array. 0 for a tag no solid has.
int ps_tag_to_tv_ents(std::int32_t tag, DB_LIST_ENT*** entries);

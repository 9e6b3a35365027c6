// Points on a regular grid of a surface's parameters, stored as host points with their normals
// drawn as temporary lines.
#pragma once

#include "cam/entity_ref.h"

#include <torvane/records.h>

#include <deque>

namespace probing::cam {

// nu × nv points (none when either count is 0), spaced over the fractions cu, cv of the
// parameter ranges and placed in the free part of the ranges at the fractions pu, pv. Each point
// the surface evaluates at (and, with `check`, that projects back onto it) is stored with the
// "measuring" colour, its reference appended to `points`, and its normal line (3.0 long in
// metric documents, else 0.15) in the "transitioning" colour appended to `line_ids`.
void MakeSurfacePointGrid(const surf_type& surface, std::deque<CamEntityRef>& points, std::deque<int>& line_ids,
                          int nu, int nv, double cu, double cv, double pu, double pv, bool check);

}  // namespace probing::cam

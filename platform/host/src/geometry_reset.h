// Resets of the geometry parts, called together by host::reset_geometry.
#pragma once

namespace host {
void reset_views();
void reset_levels();
void reset_surface_switches();
void reset_main_attributes();
}  // namespace host

// Where the probe is drawn and written for a stylus-centre position.
#pragma once

#include "utility/vector_3d.h"

namespace probing::cam {

// The point lowered by the stylus radius along Z when `tip` is set, else the point itself.
utility::vector_3d ProbePosition(const utility::vector_3d& point, double stylus_radius, bool tip);

// 1 while the application's controller shifts positions by the stylus radius, else 0 (also
// without an application or controller).
double application_tip_value();

}  // namespace probing::cam

// Coordinates taken from the host's geometry and given back to it.
#pragma once

#include "utility/vector_3d.h"

namespace probing::cam {

class CamVector3D : public utility::vector_3d {
public:
    using utility::vector_3d::vector_3d;
    CamVector3D() = default;
    CamVector3D(const utility::vector_3d& v) : utility::vector_3d(v) {}
};

}  // namespace probing::cam

#include "probing/output/probe_position.h"

#include "app/application.h"
#include "probing/cnc_definition/base.h"

namespace probing::cam {

utility::vector_3d ProbePosition(const utility::vector_3d& point, double stylus_radius, bool tip)
{
    return tip ? utility::vector_3d(point.x(), point.y(), point.z() - stylus_radius) : point;
}

double application_tip_value()
{
    const ProbingApplication* app = probing_app();
    return app && app->controller && app->controller->shift_by_stylus_radius ? 1.0 : 0.0;
}

}  // namespace probing::cam

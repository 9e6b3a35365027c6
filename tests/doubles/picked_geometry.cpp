/*
 * Inserts a zeroed point record with the given position into the host and wraps the entity id the
 * host gave it in a geometry that refers to that entity.
 */
#include "doubles/picked_geometry.h"

#include "cam/entity_ref.h"

#include <torvane/geometry_standin.h>
#include <torvane/records.h>

#include <cstring>

namespace probing::testing {

std::shared_ptr<geometry::point> picked_point(double x, double y, double z)
{
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.type = host::entity_point;
    record.u.pt.position = P3D{x, y, z};
    const int entity_id = host::insert_entity(record)->e.h.id;
    return std::make_shared<geometry::point>(cam::CamEntityRef(entity_id, -1));
}

}  // namespace probing::testing

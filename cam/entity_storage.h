// Storing points, lines and full circles as host entities, and deleting referenced entities.
#pragma once

#include "cam/entity_ref.h"
#include "utility/vector_3d.h"

#include <torvane/records.h>

#include <deque>

namespace probing::cam {

// Each returns true when the host stored the entity and gives its list entry in `entry`.
// A point with the host's main attributes.
bool StorePoint(double x, double y, double z, DB_LIST_ENT*& entry, unsigned char color, std::int32_t level);
bool StorePointWithAttributes(double x, double y, double z, DB_LIST_ENT*& entry, const attributes& attrib,
                              unsigned char color, std::int32_t level);
// A full circle (start angle 0, sweep 2π) in view 5 with the main attributes.
bool StoreCircle(const utility::vector_3d& centre, float radius, DB_LIST_ENT*& entry, unsigned char color,
                 std::int32_t level);
// A full circle in the view of the plane with that id (-1 when there is none).
bool StoreCircleInPlane(const utility::vector_3d& centre, float radius, long plane_id, DB_LIST_ENT*& entry,
                        const attributes& attrib, unsigned char color, std::int32_t level);
bool StoreLine(const utility::vector_3d& start, const utility::vector_3d& end, DB_LIST_ENT*& entry,
               const attributes& attrib, unsigned char color, std::int32_t level);
// A line with the main attributes on the main level.
bool StoreLineOnMainLevel(const utility::vector_3d& start, const utility::vector_3d& end, DB_LIST_ENT*& entry,
                          unsigned char color);

// The same, building a reference to the stored entity. False when storing failed (the
// reference is left untouched) or the new reference is not of the kind stored.
bool StorePointRef(double x, double y, double z, CamEntityRef& ref, const attributes& attrib, unsigned char color,
                   std::int32_t level);
bool StoreCircleRef(const utility::vector_3d& centre, float radius, long plane_id, CamEntityRef& ref,
                    const attributes& attrib, unsigned char color, std::int32_t level);
bool StoreLineRef(const utility::vector_3d& start, const utility::vector_3d& end, CamEntityRef& ref,
                  const attributes& attrib, unsigned char color, std::int32_t level);

// Deletes the first host entity with each reference's id, front to back; a face reference
// deletes its whole solid. Ids without an entity are passed over.
void DeleteReferencedEntities(const std::deque<CamEntityRef>& refs);

}  // namespace probing::cam

/*
 * Builds host records for points, lines and full circles and stores them through one shared call,
 * so success and the new list entry are reported the same way for each shape. The reference
 * variants store first, then look the new entity up by its id to learn its kind. Deletion goes
 * from a reference's id to its list entry, through the functions that keep the look-up index in
 * step.
 */
#include "cam/entity_storage.h"

#include <torvane/entities.h>
#include <torvane/main_attributes.h>
#include <torvane/planes.h>

#include <cstring>
#include <numbers>

namespace probing::cam {
namespace {

// Clears the whole record, so a field the caller does not set reaches the host as zero. The type
// goes in after the clearing, which would otherwise wipe it.
ent blank(std::int32_t type)
{
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.type = type;
    return record;
}

bool store(ent& record, DB_LIST_ENT*& entry, const attributes& attrib, unsigned char color, std::int32_t level)
{
    bool ok = false;
    store_ent(&record, 0, color, level, attrib, &ok, true);
    // The record began zeroed, so the eptr read here is what the host wrote back. On failure the
    // caller's pointer keeps its old value.
    if (ok)
        entry = record.h.eptr;
    return ok;
}

bool store_circle(const utility::vector_3d& centre, float radius, int view, DB_LIST_ENT*& entry,
                  const attributes& attrib, unsigned char color, std::int32_t level)
{
    ent record = blank(host::entity_arc);
    record.u.arc.centre = P3D{centre.x(), centre.y(), centre.z()};
    record.u.arc.radius = static_cast<double>(radius);
    record.u.arc.start_angle = 0.0;
    // Radians, unlike the degrees of CamArc: 2π is one full turn.
    record.u.arc.sweep = 2 * std::numbers::pi;
    record.u.arc.view = view;
    return store(record, entry, attrib, color, level);
}

// A reference to the entity just stored, when it has the expected kind.
bool make_ref(const DB_LIST_ENT* entry, std::int32_t kind, CamEntityRef& ref)
{
    // Tag -1 asks for the whole entity. The constructor derives the kind from the listed entity's
    // type, so a stored arc gives kind_arc. `ref` is overwritten, u and v back to 0, even when the
    // kinds differ.
    ref = CamEntityRef(entry->e.h.id, -1);
    return ref.kind == kind;
}

}  // namespace

bool StorePoint(double x, double y, double z, DB_LIST_ENT*& entry, unsigned char color, std::int32_t level)
{
    return StorePointWithAttributes(x, y, z, entry, main_attrib, color, level);
}

bool StorePointWithAttributes(double x, double y, double z, DB_LIST_ENT*& entry, const attributes& attrib,
                              unsigned char color, std::int32_t level)
{
    ent record = blank(host::entity_point);
    record.u.pt.position = P3D{x, y, z};
    return store(record, entry, attrib, color, level);
}

bool StoreCircle(const utility::vector_3d& centre, float radius, DB_LIST_ENT*& entry, unsigned char color,
                 std::int32_t level)
{
    return store_circle(centre, radius, 5, entry, main_attrib, color, level);
}

bool StoreCircleInPlane(const utility::vector_3d& centre, float radius, long plane_id, DB_LIST_ENT*& entry,
                        const attributes& attrib, unsigned char color, std::int32_t level)
{
    const Plane* plane = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(plane_id);
    return store_circle(centre, radius, plane != nullptr ? plane->GetViewNo() : -1, entry, attrib, color, level);
}

bool StoreLine(const utility::vector_3d& start, const utility::vector_3d& end, DB_LIST_ENT*& entry,
               const attributes& attrib, unsigned char color, std::int32_t level)
{
    ent record = blank(host::entity_line);
    record.u.ln.start = P3D{start[0], start[1], start[2]};
    record.u.ln.end = P3D{end[0], end[1], end[2]};
    return store(record, entry, attrib, color, level);
}

bool StoreLineOnMainLevel(const utility::vector_3d& start, const utility::vector_3d& end, DB_LIST_ENT*& entry,
                          unsigned char color)
{
    return StoreLine(start, end, entry, main_attrib, color, main_level);
}

bool StorePointRef(double x, double y, double z, CamEntityRef& ref, const attributes& attrib, unsigned char color,
                   std::int32_t level)
{
    DB_LIST_ENT* entry = nullptr;
    // The && matters: make_ref dereferences the entry, which is still null when storing failed.
    return StorePointWithAttributes(x, y, z, entry, attrib, color, level) && make_ref(entry, kind_point, ref);
}

bool StoreCircleRef(const utility::vector_3d& centre, float radius, long plane_id, CamEntityRef& ref,
                    const attributes& attrib, unsigned char color, std::int32_t level)
{
    DB_LIST_ENT* entry = nullptr;
    return StoreCircleInPlane(centre, radius, plane_id, entry, attrib, color, level) && make_ref(entry, kind_arc, ref);
}

bool StoreLineRef(const utility::vector_3d& start, const utility::vector_3d& end, CamEntityRef& ref,
                  const attributes& attrib, unsigned char color, std::int32_t level)
{
    DB_LIST_ENT* entry = nullptr;
    return StoreLine(start, end, entry, attrib, color, level) && make_ref(entry, kind_line, ref);
}

void DeleteReferencedEntities(const std::deque<CamEntityRef>& refs)
{
    // Each look-up follows the deletions before it, so no entry already deleted is used. Two faces
    // of solid 40 are two references with id 40: the first deletes the solid, the second finds
    // nothing unless another entry has that id.
    for (const CamEntityRef& ref : refs)
        if (DB_LIST_ENT* entry = FindEntityEntry(ref.cam_id))
            DeleteEntityEntry(entry, true, false, true, false, true);
}

}  // namespace probing::cam

/*
 * Rebuilds the point records of a mill-turn companion from its probing operation.
 * regenerate_companion reads the link, settles which companion belongs to the operation, builds
 * the toolpath and passes it to WriteCompanionToolpath. That function deletes the old records,
 * turns the entities of each section into points in plane coordinates, moves each point to world
 * coordinates and stores it as one associated record. The probing and companion ids tie the steps
 * together, and host records are looked up by id when needed.
 */
#include "operations/companion.h"

#include "cam/entity_ref.h"
#include "cam/host_planes.h"
#include "cam/operation_groups.h"
#include "operations/operation_link.h"
#include "operations/probing_operation.h"
#include "probing/output/probe_position.h"
#include "probing/output/toolpath.h"
#include "utility/coordinate_system.h"
#include "utility/geometry_functions.h"

#include <torvane/entities.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <json/value.h>

#include <cstring>
#include <memory>
#include <vector>

namespace probing::cam {

namespace {

namespace te = probing::toolpath_entity;
using utility::vector_3d;

// One point of the companion's toolpath, in the section plane's coordinates.
struct companion_point {
    // Tip position, still local to the section plane; to_world converts it just before storing.
    vector_3d position;
    bool feed;
    // Rapid points carry -1.0 here with feed false; the other points carry their entity's
    // feedrate.
    double feedrate;
};

// The points of a section's moves for stylus radius r.
std::vector<companion_point> section_points(const toolpath::section& section, double r, bool tip)
{
    const double tip_value = tip ? 1.0 : 0.0;
    // Lowers a position by the stylus radius along the plane's z: with r = 3, a linear move to z
    // 10 gives a point at z 7.
    const vector_3d down(0, 0, -r);
    std::vector<companion_point> points;
    const te::base* previous = nullptr;
    for (const auto& entity : section.entities) {
        switch (entity->type) {
        case 1:
            points.push_back({entity->tip_point(r, tip_value), false, -1.0});
            break;
        case 2:
            points.push_back({entity->position + down, true, static_cast<const te::linear&>(*entity).feedrate});
            break;
        case 3: {
            const auto& arc = static_cast<const te::circular&>(*entity);
            // An arc entity holds no start of its own, so it begins at the tip point of the entity
            // before it.
            const vector_3d start = previous ? previous->tip_point(r, tip_value) : vector_3d();
            const vector_3d centre = ProbePosition(arc.center, r, tip);
            for (const vector_3d& point :
                 utility::arc_points(start, arc.position + down, centre, !arc.ccw, arc.ccw ? 1.0 : -1.0))
                points.push_back({point, true, arc.feedrate});
            break;
        }
        case 4:
            points.push_back(
                {entity->tip_point(r, tip_value), true, static_cast<const te::measurement&>(*entity).feedrate});
            break;
        default:
            break;
        }
        // Updated for skipped types too, so that an arc starts from its direct predecessor. The
        // pointer is borrowed from the section, which must stay unchanged during the loop.
        previous = entity.get();
    }
    return points;
}

vector_3d to_world(const utility::coordinate_system& plane, const vector_3d& p)
{
    // Each coordinate weighs its plane axis: with unrotated axes and origin (10, 0, 0), the point
    // (2, 0, 5) becomes (12, 0, 5).
    return plane.x_axis() * p.x() + plane.y_axis() * p.y() + plane.z_axis() * p.z() + plane.origin();
}

// Builds one record that refers to both operations: the companion owns it, while the id, type and
// sub type come from the probing entity. The byte offsets are the host's record layout, and bytes
// not set here stay zero.
void store_point(int probing_id, int companion_id, const ::operation& companion, const vector_3d& world,
                 const companion_point& point)
{
    ent source;
    std::memset(&source, 0, sizeof source);
    Hvn::Tool::TpPartOpList::DatabaseRetrieve(probing_id, &source, false, true);
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.type = host::entity_associated;
    record.h.owner = companion_id;
    unsigned char* data = record.u.bytes;
    host::set_field<std::int32_t>(data, 0, companion_id);
    host::set_field<std::int32_t>(data, 4, source.h.id);
    host::set_field<std::int32_t>(data, 12, source.h.type);
    host::set_field<std::int32_t>(data, 16, source.h.sub_type);
    std::memcpy(data + 24, reinterpret_cast<const unsigned char*>(&source) + 32, 8);
    std::memcpy(data + 32, reinterpret_cast<const unsigned char*>(&companion) + 4280, 8);
    host::set_field<std::int16_t>(data, 40, 1);
    host::set_field<double>(data, 64, world.x());
    host::set_field<double>(data, 72, world.y());
    host::set_field<double>(data, 80, world.z());
    host::set_field<double>(data, 128, point.feed ? 1.0 : 0.0);
    host::set_field<double>(data, 288, point.feedrate);
    DB_LIST_ENT* entry = nullptr;
    bool ok = false;
    store_ent_assoc(&record, &entry, 2, &ok);
}

}  // namespace

void WriteCompanionToolpath(int probing_id, int companion_id, toolpath path)
{
    if (FindHostOperation(companion_id) == nullptr)
        return;
    // Comes after the existence check and before the first store, so that a regeneration replaces
    // the old points and does not add to them.
    DeleteOperationRecords(companion_id);
    const bool tip = application_tip_value() != 0.0;
    for (const toolpath::section& section : path.sections) {
        const utility::coordinate_system plane = GetPlaneCoordinateSystem(section.plane_id);
        for (const companion_point& point : section_points(section, section.tool.effective_radius(), tip)) {
            // Looked up again for each point, so no pointer is held across a store. If the
            // companion has gone, the remaining points are dropped.
            const ::operation* companion = FindHostOperation(companion_id);
            if (companion == nullptr)
                return;
            store_point(probing_id, companion_id, *companion, to_world(plane, point.position), point);
        }
    }
}

}  // namespace probing::cam

namespace probing {

bool operation::regenerate_companion()
{
    const Json::Value link = cam::ReadOperationLinkJson(id);
    if (link.isNull())
        return false;
    // The companion the link names must name this operation back: a record the host copied
    // from another operation carries that one's link, and its companion stays that one's. A
    // companion gone, or another's, is made anew for this operation.
    int companion_id = cam::OperationLinkId(link, "dummy_id");
    // For example, operation 15 copied from 12 still has a link with probing_id 12; 12 differs
    // from 15, so 15 gets its own companion.
    if (cam::OperationLinkId(link, "probing_id") != id || !cam::IsCompanionOf(companion_id, id))
        companion_id = CreateCycleProbingOperation(companion_of{id});
    toolpath path;
    // When the build fails, the companion keeps the records it already has.
    if (build_toolpath(path))
        cam::WriteCompanionToolpath(id, companion_id, path);
    // The id can be -1, since creation gives that outside mill-turn, so the record is checked
    // before it is synchronised.
    if (cam::FindHostOperation(companion_id) != nullptr)
        SyncCompanionOperation(companion_id, get_mill_turn_values().work_type);
    return false;
}

}  // namespace probing

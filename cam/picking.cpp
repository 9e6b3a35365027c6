/*
 * Runs the interactive picks as loops over host events. SelectSurfaces adds one surface or solid
 * face per call to the caller's queue, and PickSurfacePoints projects cursor, window and position
 * events onto those surfaces to collect points as u and v. A reference's tag ties the functions
 * together: below 0 it means the whole entity, otherwise a face's offset from the body tag of its
 * solid. ClearSelectionMarks reads the same tags to take the highlighting off again.
 */
#include "cam/picking.h"

#include "app/translator.h"
#include "cam/entity_readers.h"
#include "cam/entity_storage.h"
#include "cam/host_planes.h"
#include "utility/format.h"

#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/main_attributes.h>
#include <torvane/planes.h>
#include <torvane/selection.h>
#include <torvane/temp_graphics.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace probing::cam {
namespace {

constexpr int select_mask = 8714;
constexpr int pick_mask = 827;
constexpr int key_escape = 27;
constexpr int key_enter = 13;

// Clears the selection bit 4 of a listed entity and writes it back.
void clear_mark(DB_LIST_ENT* entry)
{
    ent record;
    get_ent_from_eptr(entry, &record);
    sel_bit_turn_off(&record, 4);
    write_ent_sel(&record, entry);
}

// The entity's first reference in the queue that `matches` accepts.
template <class Match>
std::deque<CamEntityRef>::iterator find_ref(std::deque<CamEntityRef>& queue, std::int32_t id, Match matches)
{
    return std::find_if(queue.begin(), queue.end(),
                        [&](const CamEntityRef& ref) { return ref.cam_id == id && matches(ref.cam_tag); });
}

// Ends the selection on Escape, a wake event or a failed get_event. The caller's queue is emptied,
// so picks of earlier calls are lost as well.
void cancel_selection(std::deque<CamEntityRef>& queue, TvEvent& event)
{
    queue.clear();
    CleanEvent(&event);
    clearprompt();
    UnselectAllEntities();
}

// `surface` points into the queue given to project, so that queue must stay unchanged while a hit
// is in use; PickSurfacePoints holds it as const.
struct surface_hit {
    const CamEntityRef* surface;
    CamVector3D point;
    CamVector3D normal;
    double u, v;
};

// The first surface of the queue that the point projects onto in the view.
std::optional<surface_hit> project(const std::deque<CamEntityRef>& surfaces, const P3D& point, int view)
{
    // Queue order decides, not depth: where two surfaces overlap in the view, the one earlier in
    // the queue takes the point.
    for (const CamEntityRef& ref : surfaces) {
        surf_type surface;
        surface_hit hit{&ref, {}, {}, 0, 0};
        bool flipped = false;
        if (ReadSurface(ref.cam_id, ref.cam_tag, surface) &&
            ProjectOntoSurface(surface, from_host_point(point), view, hit.point, hit.normal, hit.u, hit.v, flipped))
            return hit;
    }
    return std::nullopt;
}

// Keeps the surface's identity and the u and v of the hit; the world point and normal are not
// carried over.
CamEntityRef surface_point(const surface_hit& hit)
{
    CamEntityRef ref;
    ref.cam_id = hit.surface->cam_id;
    ref.cam_tag = hit.surface->cam_tag;
    ref.kind = kind_surface;
    ref.u = hit.u;
    ref.v = hit.v;
    return ref;
}

// The returned id has to be kept, since PickSurfacePoints removes the arrow by it when the pick
// ends.
int add_fixed_arrow(const surface_hit& hit)
{
    return GrTempAddArrow(to_host_point(hit.point), to_host_point(hit.normal), false, 0.05, 1, true, false, ' ');
}

int view_of_construction_plane(TorvanePlanes& planes)
{
    const Plane* plane = planes.GetPlanePtrByID(planes.GetActive(construction_plane_type));
    return plane ? plane->GetViewNo() : -1;
}

// The tool plane follows only after the host accepted the construction plane, so a refusal leaves
// both as they were.
void make_active(TorvanePlanes& planes, long plane_id)
{
    if (planes.SetActivePlane(construction_plane_type, plane_id))
        planes.SetActivePlane(tool_plane_type, plane_id);
}

// The graphics view turns by 0.1 about its axis 2 on a plane of its own, made by the first pick
// and turned on by the later ones: the plane the view showed (Top, the tool plane, the work
// coordinate system the operations post from) stays as it is.
constexpr const wchar_t* view_plane_name = L"SurfacePoint view";

void turn_graphics_view(TorvanePlanes& planes)
{
    const Plane* shown = planes.GetPlanePtrByID(planes.GetActive(graphics_view_type));
    if (shown == nullptr)
        return;
    Plane turned;
    turned.SetMatrix33(shown->GetMatrix33());
    turned.SetOriginPoint(shown->GetOriginInWorldCoordinates(), true);
    turned.SetName(view_plane_name);
    turned.Rotate(2, 0.1);
    // The name tells whether the view already shows the pick's own plane. If so, the copy takes
    // that plane's id and overwrites it, so repeated picks add 0.1 each time on one plane instead
    // of leaving a new plane behind every time.
    if (shown->GetName() == view_plane_name) {
        turned.SetID(shown->GetLongID());
        planes.Update(turned, nullptr, false);
    } else if (const Plane* added = planes.Add(turned, false)) {
        planes.SetActivePlane(graphics_view_type, added->GetLongID());
    }
}

}  // namespace

void UnselectAllEntities()
{
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
        UnselectEntity(entry);
}

CamEntityRef& PushEntityRef(std::deque<CamEntityRef>& queue, std::int32_t entity_id)
{
    // Tag -1 stands for the whole entity; ClearSelectionMarks calls UnselectEntity for exactly
    // this value.
    return queue.emplace_back(entity_id, -1);
}

// Returns true after adding one reference, so several surfaces take several calls with the same
// queue. Enter also gives true but adds nothing. Picking something already queued removes it and
// the loop waits for the next event.
bool SelectSurfaces(std::deque<CamEntityRef>& queue)
{
    const std::wstring text = translate(L"SelectSurfaces");
    TvEvent event;
    for (;;) {
        // The number is that of the next pick: with two references queued the prompt ends in "#3".
        const std::wstring prompt =
            queue.empty() ? text : utility::format(L"%s: #%d", text, static_cast<int>(queue.size() + 1));
        bool usable = false;
        const int result = get_event(prompt.c_str(), &event, select_mask, 256, 1, &usable, nullptr);
        if (result != 0 || event.type == event_wake || (event.type == event_key && event.key == key_escape)) {
            cancel_selection(queue, event);
            return false;
        }
        // Enter on an empty queue is not accepted; it falls through to the next test, and the loop
        // goes on waiting.
        if (event.type == event_key && event.key == key_enter && !queue.empty()) {
            CleanEvent(&event);
            return true;
        }
        if (!usable || event.eptr == nullptr || (event.type != event_entity && event.type != event_solid_face))
            continue;
        const std::int32_t id = event.eptr->e.h.id;
        if (event.type == event_solid_face) {
            // Face tags are kept relative to the body: event tag 1207 on body tag 1200 is stored
            // as 7.
            const std::int32_t tag = static_cast<std::int32_t>(event.tag) - event.eptr->e.u.solid.body_tag;
            // A negative tag matches too, so picking a face of a solid queued as a whole takes the
            // whole solid out of the queue.
            const auto queued = find_ref(queue, id, [tag](std::int32_t t) { return t < 0 || t == tag; });
            if (queued != queue.end()) {
                queue.erase(queued);
                event.HighlightTag(false);
                continue;
            }
            queue.emplace_back(id, tag);
            event.HighlightTag(true);
            CleanEvent(&event);
            return true;
        }
        // Matches whole-entity references only; single faces queued from the same entity stay.
        const auto queued = find_ref(queue, id, [](std::int32_t t) { return t < 0; });
        if (queued != queue.end()) {
            queue.erase(queued);
            clear_mark(event.eptr);
            continue;
        }
        PushEntityRef(queue, id);
        CleanEvent(&event);
        return true;
    }
}

void ClearSelectionMarks(const std::deque<CamEntityRef>& queue)
{
    const EntityLookupScope lookups;
    for (const CamEntityRef& ref : queue) {
        DB_LIST_ENT* entry = FindEntityEntry(ref.cam_id);
        if (entry == nullptr)
            continue;
        if (ref.cam_tag <= 0) {
            clear_mark(entry);
            if (ref.cam_tag == -1)
                UnselectEntity(entry);
            continue;
        }
        // HighlightTag works on an event, so one is built for the face. The stored offset is added
        // to the body tag again: 7 on body tag 1200 gives 1207.
        TvEvent face;
        face.type = event_solid_face;
        face.eptr = entry;
        face.face_kind = 4;
        face.tag = ref.cam_tag + entry->e.u.solid.body_tag;
        face.HighlightTag(false);
    }
}

bool PickSurfacePoints(const std::deque<CamEntityRef>& surfaces, std::deque<CamEntityRef>& points)
{
    const std::wstring prompt = translate(L"SelectSurfacePoints");
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    // Both planes are remembered because make_active replaces them during the pick.
    const long construction_plane = planes.GetActive(construction_plane_type);
    const long tool_plane = planes.GetActive(tool_plane_type);
    long temporary_plane = 0;
    bool plane_made = false;
    int view = -1;
    int preview = -1;
    CamVector3D preview_point, preview_normal;
    std::optional<surface_hit> candidate;
    std::vector<int> arrows;
    TvEvent event;

    for (bool done = false; !done;) {
        bool usable = false;
        // A nonzero result ends the pick but keeps the points gathered so far; only Escape
        // discards them.
        if (get_event(prompt.c_str(), &event, pick_mask, 1, 0, &usable, nullptr) != 0) {
            CleanEvent(&event);
            FreeEvent(&event);
            break;
        }
        switch (event.type) {
        case event_cursor_move: {
            // Entered again whenever the user has turned the view, because `view`, which the
            // projections use, must be read anew from the realigned plane.
            if (!IsPlaneAlignedWithView(temporary_plane)) {
                if (!plane_made) {
                    // Set before the host answers, so a refused plane is not asked for again at
                    // every cursor move.
                    plane_made = true;
                    const Plane* added = planes.Add(Plane(), false);
                    if (added && added->GetLongID() != 0)
                        temporary_plane = added->GetLongID();
                    SetPlaneOrigin(temporary_plane, utility::vector_3d());
                    RenamePlane(temporary_plane, L"SurfacePoint");
                }
                // Only the pick's own plane follows the view, never a plane operations post from.
                AlignPlaneWithView(temporary_plane);
                make_active(planes, temporary_plane);
                view = view_of_construction_plane(planes);
            }
            POINT cursor{};
            GetCursorPos(&cursor);
            P3D uu, world;
            scrn_to_uu(P3D{double(cursor.x), double(cursor.y), 0}, uu);
            // `candidate` changes only on a hit, so the preview arrow stays at the last surface
            // point while the cursor is off the surfaces.
            if (map_cursor_to_3d(uu, view, constr_depth, false, world))
                if (const auto hit = project(surfaces, world, view))
                    candidate = hit;
            break;
        }
        case event_window_selection:
            for (DB_LIST_ENT* entry : event.entries) {
                if (entry->e.h.type != host::entity_point)
                    continue;
                // Existing point entities are projected and become surface points; those that miss
                // every surface are skipped.
                if (const auto hit = project(surfaces, entry->e.u.pt.position, view)) {
                    points.push_back(surface_point(*hit));
                    arrows.push_back(add_fixed_arrow(*hit));
                    candidate = hit;
                }
            }
            break;
        case event_position:
            if (const auto hit = project(surfaces, event.position, view)) {
                DB_LIST_ENT* stored = nullptr;
                // A position pick stores a new point entity at the projected place, whereas a
                // window pick uses points already in the drawing.
                StorePoint(hit->point.x(), hit->point.y(), hit->point.z(), stored, main_color, main_level);
                points.push_back(surface_point(*hit));
                arrows.push_back(add_fixed_arrow(*hit));
                candidate = hit;
            }
            break;
        case event_key:
            if (event.key == key_escape) {
                points.clear();
                done = true;
            } else if (event.key == key_enter) {
                done = true;
            }
            break;
        default:
            break;
        }
        // Redraws only when the point or normal has changed. The arrow is made once, while
        // `preview` is -1, and then moved under the same id.
        if (candidate && (preview == -1 || !(candidate->point == preview_point) ||
                          !(candidate->normal == preview_normal))) {
            preview_point = candidate->point;
            preview_normal = candidate->normal;
            const P3D at = to_host_point(preview_point), along = to_host_point(preview_normal);
            if (preview == -1)
                preview = GrTempAddArrow(at, along, false, 0.06, 2, true, false, ' ');
            else
                GrTempUpdateArrow(preview, at, along, false, 0.06, 2, true, false, ' ');
            RepaintGraphics(false);
        }
        CleanEvent(&event);
        FreeEvent(&event);
    }

    if (preview != -1)
        GrTempRemove(preview, false);
    for (int arrow : arrows)
        GrTempRemove(arrow, false);
    clearprompt();
    CleanEvent(&event);
    // Runs after every pick, cancelled ones included. It touches only the graphics view, so the
    // two planes restored next are unaffected.
    turn_graphics_view(planes);
    // The former planes become active again before the temporary one is deleted, so the plane
    // being removed is no longer the active construction or tool plane.
    planes.SetActivePlane(construction_plane_type, construction_plane);
    planes.SetActivePlane(tool_plane_type, tool_plane);
    if (temporary_plane != 0)
        DeletePlane(temporary_plane);
    return !points.empty();
}

}  // namespace probing::cam

// A toolpath section as temporary host graphics.
#include "app/preferences.h"
#include "cam/temp_drawing.h"
#include "probing/output/probe_position.h"
#include "probing/output/toolpath.h"

// Joins neighbouring entities: each is drawn from the display point of the one before to its own,
// so the first entity only supplies the start.
void toolpath::section::draw() const
{
    if (entities.size() < 2 || plane_id < 0)
        return;
    namespace colours = probing::preferences;
    const double r = tool.effective_radius();
    const double tip = probing::cam::application_tip_value();
    const bool lowered = tip != 0.0;
    utility::vector_3d from = entities.front()->display_point(r, tip);
    bool after_touch = false;
    for (auto it = entities.begin() + 1; it != entities.end(); ++it) {
        const probing::toolpath_entity::base& entity = **it;
        const utility::vector_3d to = entity.display_point(r, tip);
        utility::vector_3d start = from;
        utility::vector_3d end = to;
        switch (entity.type) {
        case 1:
        case 2:
            // A line that directly follows a touch gets the measuring colour, so the move away
            // from the touch looks like part of it. An inactive section overrides both colours.
            probing::cam::DrawTempLine(plane_id, start, end,
                                       !is_active    ? colours::inactive
                                       : after_touch ? colours::measuring
                                                     : colours::transitioning);
            break;
        case 3: {
            // The cast relies on type 3 being set by the circular constructor alone; type is a
            // public field, so it must not be changed afterwards.
            const auto& arc = static_cast<const probing::toolpath_entity::circular&>(entity);
            // The centre goes through the same conversion as the arc's end points, which keeps the
            // three consistent.
            utility::vector_3d center = probing::cam::ProbePosition(arc.center, r, lowered);
            probing::cam::DrawTempArc(plane_id, start, end, center, arc.ccw,
                                      is_active ? colours::transitioning : colours::inactive);
            break;
        }
        case 4:
            probing::cam::DrawTempLine(plane_id, start, end, is_active ? colours::measuring : colours::inactive);
            break;
        default:
            break;
        }
        // Advances even for a type that draws nothing, so the next move still starts at the right
        // place.
        from = to;
        after_touch = entity.type == 4;
    }
}

/*
 * Runs one interactive pick on a page: events come from the host, the caller's handler turns them
 * into references, and its outcome decides whether the loop goes on. The loop owns the queue and
 * the event; the handler borrows both for one call. Every break leads to the same closing steps,
 * where the prompt and the guard are reset.
 */
#include "ui/operation_dialog/pick_loop.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/entity_storage.h"
#include "cam/picking.h"
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include <torvane/event.h>
#include <torvane/main_attributes.h>

namespace pick_loop {
namespace {

constexpr int key_escape = 27;
constexpr int key_enter = 13;
constexpr long wake_end_pick = 3;

bool ends_loop(const TvEvent& event)
{
    return (event.type == event_key && (event.key == key_escape || event.key == key_enter)) ||
           (event.type == event_wake && event.value == wake_end_pick);
}

bool mill_turn()
{
    const ProbingApplication* app = probing_app();
    return app != nullptr && app->mill_turn;
}

}  // namespace

std::wstring prompt(const wchar_t* key) { return probing::translate(key) + L" - Esc"; }

bool run(CycleParameterTabDialog& page, wait& shape, bool ends_in_mill_turn, const handler& on_pick,
         const std::function<void(queue& picks)>& at_end)
{
    if (page.pick_in_progress)
        return true;
    page.pick_in_progress = true;
    queue picks;
    TvEvent event;
    for (;;) {
        bool picked = false;
        // The shape is read anew for each event, so a prompt, mask or filter changed by the
        // handler applies to the next wait. The return value is tested first, so the event of a
        // failed wait is not examined.
        if (get_event(shape.prompt.c_str(), &event, shape.mask, shape.filter, 1, &picked, nullptr) != 0 ||
            ends_loop(event))
            break;
        const outcome result = picked ? on_pick(event, picks) : outcome::ignored;
        if (result == outcome::finished)
            break;
        if (result == outcome::committed) {
            after_commit(page);
            if (ends_in_mill_turn && mill_turn())
                break;
        }
        CleanEvent(&event);
    }
    if (at_end)
        at_end(picks);
    // The event that broke the loop skipped the cleaning inside it and is cleaned here, after
    // at_end has run.
    CleanEvent(&event);
    clearprompt();
    page.pick_in_progress = false;
    page.HighlightCurrentGeometry();
    return true;
}

probing::cam::CamEntityRef store_point(double x, double y, double z)
{
    DB_LIST_ENT* entry = nullptr;
    if (!probing::cam::StorePoint(x, y, z, entry, main_color, main_level) || entry == nullptr)
        return {};
    return {entry->e.h.id, -1};
}

// Call it once per event, as each call for a position stores another point. The result holds ids,
// not pointers, so it stays usable after the event is cleaned.
probing::cam::CamEntityRef read_pick(const TvEvent& event)
{
    switch (event.type) {
    case event_position: return store_point(event.position.x, event.position.y, event.position.z);
    case event_entity:
        return event.eptr != nullptr ? probing::cam::CamEntityRef(event.eptr->e.h.id, -1)
                                     : probing::cam::CamEntityRef();
    case event_solid_pick:
        if (event.eptr == nullptr)
            return {};
        // With a body tag of 1000, a picked tag of 1007 gives 7.
        return {event.eptr->e.h.id, static_cast<std::int32_t>(event.tag - event.eptr->e.u.solid.body_tag)};
    default: return {};
    }
}

void after_commit(CycleParameterTabDialog& page)
{
    probing::cam::UnselectAllEntities();
    page.HighlightCurrentGeometry();
}

}  // namespace pick_loop

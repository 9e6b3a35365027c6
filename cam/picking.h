// The host pick loops: selecting surfaces, picking points on them, and clearing the marks a
// selection leaves.
#pragma once

#include "cam/entity_ref.h"

#include <cstdint>
#include <deque>

namespace probing::cam {

// Adds at most one surface or solid face to the queue; picking one that is queued takes it out
// again and the loop goes on. True when one was added, or on Enter with a non-empty queue;
// false when the user cancelled (the queue is then emptied and every entity unselected).
bool SelectSurfaces(std::deque<CamEntityRef>& queue);

// Clears the selection of every listed entity.
void UnselectAllEntities();

// Appends a reference (entity id, -1) and returns it.
CamEntityRef& PushEntityRef(std::deque<CamEntityRef>& queue, std::int32_t entity_id);

// Removes the selection marks and face highlights of the referenced entities; the queue stays.
void ClearSelectionMarks(const std::deque<CamEntityRef>& queue);

// Picks points on the surfaces of `surfaces` (first in queue order wins) into `points` as
// surface points (kind 4 with u and v), until Enter, Esc (which empties `points`) or the end of
// events. True when `points` is not empty afterwards.
bool PickSurfacePoints(const std::deque<CamEntityRef>& surfaces, std::deque<CamEntityRef>& points);

}  // namespace probing::cam

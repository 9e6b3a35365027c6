// The mill-turn companion's toolpath: the probing operation's toolpath written point by point
// as associated toolpath records of the companion operation.
#pragma once

class toolpath;

namespace probing::cam {

// Replaces the companion's toolpath records by one record per point of the toolpath (tip
// points, arcs as points a degree apart, world coordinates through each section's plane).
// Nothing happens without a companion record.
void WriteCompanionToolpath(int probing_id, int companion_id, toolpath path);

}  // namespace probing::cam

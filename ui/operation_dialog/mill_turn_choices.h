// The suppress-probe and spindle-and-turret choices of a probing operation, as the Cycle page
// and the cycle editor's Preview page write them.
#pragma once

namespace probing {
class operation;
struct mill_turn_values;
}

// Item 0 ("Yes") suppresses the probe, item 1 ("No") does not; the operation marked modified.
void store_suppress_probe(probing::operation& operation, int item);
// Items 0 to 3 set (spindle, turret) to (0, 1), (1, 1), (0, 0), (1, 0); the operation marked
// modified.
void store_spindle_turret(probing::operation& operation, int item);
// The item of the operation's spindle and turret; -1 for another pair.
int spindle_turret_item(const probing::mill_turn_values& values);

// New host records bound to the add-in: probing operations (type 16) and their mill-turn
// companions (type 19).
#pragma once

#include "cam/host_operation_records.h"

namespace probing::cam {

// A record of the type with the host's defaults (operation_manager code 11), the add-in areas
// and entry fields cleared, the add-in file name and title written, stored (code 2) and copied
// into cur_op. A probing record is also selected and carries the new mark. The new id, or -1
// when the store failed.
int CreateProbingHostOperation();
int CreateCompanionHostOperation();

}  // namespace probing::cam

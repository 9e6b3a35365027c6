#include "cam/machine_group.h"

namespace probing::cam {

const host::machine_group* current_machine_group() { return host::current_machine_group(); }

}  // namespace probing::cam

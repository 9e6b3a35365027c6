#include "cam/operation_data.h"

namespace cam::Operation {

// No operation data is stored in the host yet.
std::vector<char> get_probing_data() { return {}; }

}  // namespace cam::Operation

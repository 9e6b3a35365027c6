// The cycles of a command kind (0 cycle probing, 1 surface, 2 calibration, 3 tool setter) of a
// controller or an extension, and the message for a kind that has none.
#pragma once

#include <memory>
#include <vector>

namespace probing {

class probe_cycle;
namespace cnc_definition {
class base;
}
namespace probing_extension {
class base;
}

using cycle_list = std::vector<std::shared_ptr<probe_cycle>>;

const cycle_list& cycles_of_kind(cnc_definition::base& controller, int kind);
const cycle_list& cycles_of_kind(probing_extension::base& extension, int kind);
// The key of "... not supported for this control"; null for kind 0.
const wchar_t* not_supported_key(int kind);

}  // namespace probing

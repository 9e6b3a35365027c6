// How a Siemens cycle reaches its controller.
#pragma once

#include "probing/cnc_definition/siemens.h"

#include <memory>
#include <vector>

namespace probing {
class probe_cycle;
}

namespace probing::siemens_detail {

// The definition as a Siemens controller; none for another controller or none at all.
std::shared_ptr<cnc_definition::siemens> siemens_controller(const std::shared_ptr<cnc_definition::base>& definition);
// The cycle's controller, the same way.
std::shared_ptr<cnc_definition::siemens> siemens_controller(const probe_cycle& cycle);

// What a cycle reads of its controller; -1, no work offsets and the integer 0 without one.
int version_index(const std::shared_ptr<cnc_definition::siemens>& controller);
std::vector<cycle::parameter_option> work_offsets(const std::shared_ptr<cnc_definition::siemens>& controller);
utility::variant default_work_offset(const std::shared_ptr<cnc_definition::siemens>& controller);

}  // namespace probing::siemens_detail

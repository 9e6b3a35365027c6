/*
 * Narrows a controller definition to the Siemens type and reads from it with fallbacks. The casts
 * give an empty pointer when the type does not fit, and the readers accept one, so their results
 * can be chained without a null check.
 */
#include "probing/cnc_definition/siemens/controller_access.h"

#include "probing/probe_cycle.h"

namespace probing::siemens_detail {

std::shared_ptr<cnc_definition::siemens> siemens_controller(const std::shared_ptr<cnc_definition::base>& definition)
{
    return std::dynamic_pointer_cast<cnc_definition::siemens>(definition);
}

std::shared_ptr<cnc_definition::siemens> siemens_controller(const probe_cycle& cycle)
{
    return siemens_controller(cycle.cnc_definition());
}

int version_index(const std::shared_ptr<cnc_definition::siemens>& controller)
{
    // With -1, a test such as `version_index > 2` is false.
    return controller ? controller->version_index : -1;
}

std::vector<cycle::parameter_option> work_offsets(const std::shared_ptr<cnc_definition::siemens>& controller)
{
    return controller ? controller->work_offsets : std::vector<cycle::parameter_option>();
}

utility::variant default_work_offset(const std::shared_ptr<cnc_definition::siemens>& controller)
{
    return controller ? controller->default_work_offset : utility::variant(0);
}

}  // namespace probing::siemens_detail

// The choice lists of the Renishaw lathe parameters and the work-offset choices by family;
// each call returns new objects.
#pragma once

#include "probing/option_lists.h"

#include <memory>

namespace probing::cnc_definition {
class base;
}
namespace probing::probing_extension {
class base;
}

namespace probing::third_party::renishaw_lathe {

// 0 "No", 1 "Increment the feature number only", 2 "Increment the component number, and
// reset the feature number".
cycle::option_list make_print_data_options();
// 1000 to 6000: the turning tool X and Z wear columns, then the milling tool diameter and
// length geometry and wear columns.
cycle::option_list make_tool_offset_column_options();

// Siemens family: "G54" to "G59" (1 to 6), the translated "G500" (0), then "G505" to "G599"
// (5 to 99). Otherwise a copy of the controller's own list; empty without a controller.
cycle::option_list make_work_offset_options(const std::shared_ptr<cnc_definition::base>& controller,
                                            const std::shared_ptr<probing_extension::base>& extension);
// Integer 1 for the siemens family, else the controller's own default; null without one.
utility::variant default_work_offset(const std::shared_ptr<cnc_definition::base>& controller,
                                     const std::shared_ptr<probing_extension::base>& extension);

}  // namespace probing::third_party::renishaw_lathe

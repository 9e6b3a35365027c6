// Lookups of user-defined controls and extensions in the custom definition folders.
//
// The definition index is not read yet: both lookups find nothing, leave the output empty
// and attach nothing.
#pragma once

#include <memory>
#include <string>

namespace probing::cnc_definition {
class base;
}

namespace probing::cnc_definition::custom_cycles {

// Puts the user-defined control with the id `name` into `output`; false when there is none.
bool load_custom_control(std::shared_ptr<base>& output, const std::wstring& name);
// Attaches the user-defined extension with the id to the controller; false when there is none.
bool load_custom_extension(base& controller, const std::shared_ptr<base>& controller_ptr, const std::wstring& id);

}  // namespace probing::cnc_definition::custom_cycles

// Lookups of user-defined and delivered controls and extensions by id: the user's folder
// first, then the delivered one; a user folder of the id hides the delivered one even
// without its definition file. No exception leaves them: a file-system error is a trace
// line and a false answer.
#pragma once

#include <memory>
#include <string>

namespace probing::cnc_definition {
class base;
}

namespace probing::cnc_definition::custom_cycles {

// Puts the control whose folder name is exactly `name` into `output` (neither initialised
// nor wired); false, leaving `output` alone, when there is none or its file is missing.
bool load_custom_control(std::shared_ptr<base>& output, const std::wstring& name);
// Attaches the extension whose folder name is exactly `id` to the controller; false when
// there is none or its file is missing.
bool load_custom_extension(base& controller, const std::shared_ptr<base>& controller_ptr, const std::wstring& id);

}  // namespace probing::cnc_definition::custom_cycles

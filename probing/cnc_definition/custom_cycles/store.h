// Lookups of user-defined and delivered controls and extensions by id: the user's folder
// first, then the delivered one; a user folder of the id hides the delivered one even
// without its definition file. No exception leaves them: a file-system error is a trace
// line and a false answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

// Whether the controller could be made again from `extension_ids` with nothing different:
// its user-defined control and each of its user-defined extensions (one per id, in order)
// still found in the folder it was read from, with a definition file of the same bytes and
// without a problem to report. False when an id has no extension, or on a file-system error.
bool definitions_unchanged(const base& controller, const std::vector<std::wstring>& extension_ids);

}  // namespace probing::cnc_definition::custom_cycles

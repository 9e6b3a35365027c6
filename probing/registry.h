// Turns keys into objects: the controller and its extensions from the settings, working
// cycles from prototypes, and both from the documents of user-defined definitions.
//
// A controller owns its prototypes and extensions; the registry gives each prototype and
// extension a weak back reference to the controller (and each prototype of an extension one
// to its extension). A working cycle keeps its controller and extension alive.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct ProbingAppSettings;

namespace Json {
class Value;
}
namespace probing {
class probe_cycle;
}
namespace probing::cnc_definition {
class base;
}
namespace probing::probing_extension {
class base;
}

namespace probing {

using controller_factory = std::shared_ptr<cnc_definition::base> (*)();
// Adds a controller key tried after the built-in ones, by the same begins-with rule (the test
// variant of the library adds its test-double controller).
void register_controller(const std::wstring& key, controller_factory make);

// The keys of the built-in controllers, in the order a control name is tried against them.
std::vector<std::wstring> builtin_controller_keys();

// Makes the controller named by the settings' control name into `output` (emptied first),
// initialises it with `settings` in scope, and attaches the built-in extension and the
// settings' custom extensions. False, after one message box, when nothing has that name. A
// controller whose initialise refused stays in the output and the answer is true.
bool create_cnc_definition(const ProbingAppSettings& settings, std::shared_ptr<cnc_definition::base>& output);

// The names of the built-in extensions, in create_extension's order.
std::vector<std::wstring> builtin_extension_keys();
// The built-in extension of the exact name ("renishaw", "blum", "marposs_lathe", "dmg_mori",
// "renishaw_lathe"), attached when its initialise accepts.
void create_extension(const std::shared_ptr<cnc_definition::base>& controller, const std::wstring& name);

// A user-defined extension made from its document ("id" and "name" read as UTF-8).
void attach_extension_from_json(const std::shared_ptr<cnc_definition::base>& controller, Json::Value document);

// Points the extension at the controller and initialises it; when it accepts, appends it and
// points its prototypes at both. Answers what initialise answered.
bool attach_extension(const std::shared_ptr<cnc_definition::base>& controller,
                      const std::shared_ptr<probing_extension::base>& extension);

// Points every prototype of the controller's own four lists at it.
void set_prototype_owners(const std::shared_ptr<cnc_definition::base>& controller);

// A working cycle of the prototype with the cycle id (case ignored): the controller's own
// (`definition_id` empty) or the first extension's whose id equals `definition_id` (case
// ignored). The result is also put into `output`; empty when no cycle was made.
std::shared_ptr<probe_cycle> create_cycle(const std::shared_ptr<cnc_definition::base>& controller,
                                          std::shared_ptr<probe_cycle>& output, const std::wstring& definition_id,
                                          const std::wstring& cycle_id, int kind);

// Why create_cycle made no cycle of the id: the control (by its name) or the named extension
// has no such cycle, the control has no such extension, or the cycle's own initialise refused.
std::wstring missing_cycle_reason(const std::shared_ptr<cnc_definition::base>& controller,
                                  const std::wstring& definition_id, const std::wstring& cycle_id);

// The same for a user-defined cycle, whose prototype id is "<definition id>_<cycle id>_<type>"
// in lower case.
std::shared_ptr<probe_cycle> cycle_from_json(const std::shared_ptr<cnc_definition::base>& controller,
                                             std::shared_ptr<probe_cycle>& output, const Json::Value& definition,
                                             const Json::Value& cycle, int kind);

// A control document makes its control into `output`; an extension document attaches its
// extension, alone, to the built-in controller its "corresponding_control" begins with (not
// initialised), else to the definition `output` already holds.
void cnc_definition_from_json(const Json::Value& definition, std::shared_ptr<cnc_definition::base>& output);

}  // namespace probing

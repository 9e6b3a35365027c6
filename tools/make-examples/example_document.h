// What every example document shares: loading its base document, adding probing operations
// through the add-in, and saving it with the paths inside the examples folder made relative.
#pragma once

#include "app/variant.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace probing {
class operation;
}

namespace make_examples {

// Loads `base` (relative to `folder`), lets `add_operations` build the operations, and saves
// the document as `output` in `folder`; throws when the add-in refuses the machine group.
void make_document(const std::filesystem::path& folder, const char* base, const char* output,
                   const std::function<void()>& add_operations);

// A new probing operation of the current machine group, current in the application.
std::shared_ptr<probing::operation> create_operation();

// Gives the operation the base documents' probe and saves it (which regenerates it).
void save_operation(probing::operation& op);

struct parameter_entry {
    const wchar_t* key;
    utility::variant value;
};

// A controller cycle inserted into an operation and picked on host entities, then edited as a
// user would.
struct cycle_recipe {
    const wchar_t* cycle_id;
    int entity;
    bool circle;                                    // picked as a circle, else as a line
    const wchar_t* result = nullptr;                // a result switched on
    std::vector<parameter_entry> parameters = {};  // values typed after the pick
    int second_entity = 0;                          // with `entity`, the two sides of a ridge
    std::vector<const wchar_t*> switched_on = {};   // optional parameters switched on
    std::vector<std::pair<int, int>> actions = {};  // tolerance validation (condition, action)
};

// Inserts the controller's cycle and picks its entities, as the operation dialog does.
void add_cycle(probing::operation& op, const cycle_recipe& recipe);

// make_document with one probing operation of the cycles, in order.
void make_operation_document(const std::filesystem::path& folder, const char* base, const char* output,
                             const std::vector<cycle_recipe>& cycles);

}  // namespace make_examples

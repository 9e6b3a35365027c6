// What every example document shares: loading its base document, adding probing operations
// through the add-in, and saving it with the paths inside the examples folder made relative.
#pragma once

#include "app/variant.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace probing {
class operation;
}
namespace probing::geometry {
class base;
}

namespace make_examples {

// Loads `base` (relative to `folder`), lets `add_operations` build the operations, and saves
// the document as `output` in `folder`; throws when the add-in refuses the machine group.
void make_document(const std::filesystem::path& folder, const char* base, const char* output,
                   const std::function<void()>& add_operations);

// A new probing operation of the current machine group, current in the application.
std::shared_ptr<probing::operation> create_operation();

// A value typed into the cycle's parameter of that key.
struct typed_value {
    const wchar_t* key;
    utility::variant value;
};

// Inserts the current controller's cycle of that id and picks the geometry for it, as the
// operation dialog does; then types the values and switches the result on when one is named.
// Throws when the controller has no such cycle or the cycle refuses a value or the result.
void add_cycle(probing::operation& op, const wchar_t* cycle_id, std::shared_ptr<probing::geometry::base> geometry,
               const std::vector<typed_value>& values, const wchar_t* result = nullptr);

// Gives the operation the base documents' probe and saves it (which regenerates it).
void save_operation(probing::operation& op);

}  // namespace make_examples

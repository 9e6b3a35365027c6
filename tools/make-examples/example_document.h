// What every example document shares: loading its base document, adding probing operations
// through the add-in, and saving it with the paths inside the examples folder made relative.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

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

}  // namespace make_examples

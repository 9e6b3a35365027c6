// The controller families of the Marposs macros and the numbers of the Marposs cycle keys.
#pragma once

#include <string>

namespace probing::probing_extension {
class base;
}

namespace probing::third_party::marposs {

// By the owning controller's id, lower-cased and compared whole: "fanuc" 0, "haas" 1,
// "mazak" 2, "okuma" 3; -1 for any other id and without a controller.
int controller_family(const probing_extension::base& extension);

// The stored number of a Marposs cycle key (exact, case-sensitive); -1 for a key the table
// lacks. A key listed twice keeps its first number.
int cycle_number_from_id(const std::wstring& key);

}  // namespace probing::third_party::marposs

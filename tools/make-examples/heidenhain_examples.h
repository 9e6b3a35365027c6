// The Heidenhain examples: documents on the Heidenhain TNC640 post whose cycles are picked on
// the host entities of examples/sources/heidenhain.base.json.
#pragma once

#include "app/variant.h"

#include <filesystem>
#include <vector>

namespace probing {
class operation;
}

namespace make_examples {

struct parameter_entry {
    const wchar_t* key;
    utility::variant value;
};

// How the cycle's entity is picked.
enum class picked { line, circle, point };

struct cycle_recipe {
    const wchar_t* cycle_id;
    int entity;
    picked as;
    const wchar_t* result = nullptr;          // a result switched on
    std::vector<parameter_entry> parameters = {};  // values typed after the pick
};

// Inserts the controller's cycle and picks its entity, as the operation dialog does; throws
// when the controller lacks the cycle or a value is refused.
void add_cycle(probing::operation& op, const cycle_recipe& recipe);

// Writes heidenhain_rotation.json, heidenhain_datum.json and heidenhain_measuring.json.
void make_heidenhain_examples(const std::filesystem::path& folder);

}  // namespace make_examples

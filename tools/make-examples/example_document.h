// What every example document shares: loading its base document, adding probing operations
// through the add-in, and saving it with the paths inside the examples folder made relative.
#pragma once

#include "utility/variant.h"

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
// The same with every machine group of `base` on `post` (relative to the base's folder).
void make_document_on_post(const std::filesystem::path& folder, const char* base, const char* post,
                           const char* output, const std::function<void()>& add_operations);
// The rest of make_document on the document already loaded.
void add_to_loaded(const std::filesystem::path& folder, const char* output, const std::function<void()>& add_operations);

// A new probing operation of the current machine group, current in the application, of the
// command kind the ribbon's commands give: 0 cycle probing, 1 surface probing, 2 calibration,
// 3 tool setting.
std::shared_ptr<probing::operation> create_operation(int kind = 0);

// Gives the operation the base documents' probe and saves it (which regenerates it).
void save_operation(probing::operation& op);

struct parameter_entry {
    const wchar_t* key;
    utility::variant value;
};

// How a host entity is picked; a ridge takes `entity` and `second_entity` as its sides;
// `entities` gives the cycle's own geometry (by its strategy) from `entity` and `more_entities`
// in pick order; `surface` the point at (`u`, `v`) of a surface entity; `none` picks nothing.
enum class pick { line, circle, point, ridge, entities, surface, none };

struct cycle_recipe {
    const wchar_t* cycle_id;
    int entity;
    pick as;
    const wchar_t* result = nullptr;                // a result switched on
    std::vector<parameter_entry> parameters = {};  // values typed after the pick
    int second_entity = 0;
    std::vector<const wchar_t*> switched_on = {};   // optional parameters switched on first
    std::vector<std::pair<int, int>> actions = {};  // tolerance validation (condition, action)
    std::vector<int> more_entities = {};
    std::vector<std::pair<int, int>> goto_ids = {};  // tolerance validation (condition, target id)
    const wchar_t* definition_id = L"";              // an extension's cycle, else the controller's
    double u = 0.0;
    double v = 0.0;
    const wchar_t* tool = nullptr;                          // the tool-list tool (assembly id)
    std::vector<std::pair<int, int>> detection_actions = {};  // probe detection (condition, action)
    std::vector<std::pair<int, int>> breakage_actions = {};   // tool breakage (condition, action)
    std::vector<const wchar_t*> custom_logs = {};              // custom output ids the cycle enables
};

// Inserts the controller's cycle and picks its entity, as the operation dialog does; throws
// when the controller lacks the cycle or the cycle refuses a value or result.
void add_cycle(probing::operation& op, const cycle_recipe& recipe);

// A document of `base` with one operation of these cycles.
void make_example(const std::filesystem::path& folder, const char* base, const char* output,
                  const std::vector<cycle_recipe>& cycles);

// The cycles of one operation of a command kind.
struct operation_recipe {
    int kind;
    std::vector<cycle_recipe> cycles;
};
// A document of `base` with these operations in their order.
void make_example(const std::filesystem::path& folder, const char* base, const char* output,
                  const std::vector<operation_recipe>& operations);

}  // namespace make_examples

// What every Blum cycle and the Blum macro output share: the controller kind, the macro
// version, the cycle keys and numbers, and the package's own result makers.
#pragma once

#include "probing/cycle_category.h"
#include "probing/measurement_result.h"

#include <memory>
#include <string>

namespace probing::probing_extension {
class base;
}

namespace probing::third_party::blum {

// The owning controller's id, lower-cased and compared whole: 0 brother, 1 fanuc, 2 haas,
// 3 mitsubishi, 4 okuma; -1 for any other and without a controller.
int controller_kind(const probing_extension::base& extension);
// 2008 when the settings' macro version is exactly "2008", else 0; read on every call.
int macro_version();
// "blum_" + stem + "_" + the category's key.
std::wstring cycle_type_key(const std::wstring& stem, const CycleCategory& category);
// The number of a key (exact, case-sensitive); -1 for a key not in the table.
int cycle_type_id(const std::wstring& key);

std::shared_ptr<measurement_result> make_result_center_y_deviation();  // 8
std::shared_ptr<measurement_result> make_result_diameter_setpoint();   // 12
std::shared_ptr<measurement_result> make_result_diameter_actual();     // 13
std::shared_ptr<measurement_result> make_result_diameter_deviation();  // 14

}  // namespace probing::third_party::blum

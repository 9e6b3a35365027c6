// What every Renishaw lathe cycle and lathe macro writer branches on: the controller family
// and the macro-variable dialect; and the texts a cycle is listed and titled under.
#pragma once

#include "probing/cycle_category.h"

#include <cstdint>
#include <string>

namespace probing::probing_extension {
class base;
}

namespace probing::third_party::renishaw_lathe {

// Controller families.
inline constexpr int family_fanuc = 0;
inline constexpr int family_doosan = 3;
inline constexpr int family_haas = 4;
inline constexpr int family_mazak = 5;
inline constexpr int family_okuma = 6;
inline constexpr int family_siemens = 7;
inline constexpr int family_unsupported = -1;

// Macro-variable dialects.
inline constexpr std::uint8_t dialect_ngc = 0;
inline constexpr std::uint8_t dialect_vs_mill = 1;
inline constexpr std::uint8_t dialect_v_mill = 2;
inline constexpr std::uint8_t dialect_vs_lathe = 3;
inline constexpr std::uint8_t dialect_v_lathe = 4;
inline constexpr std::uint8_t dialect_other = 255;

// The family of a controller id compared in lower case: "fanuc" 0, "doosan" 3, "haas" 4,
// "mazak" 5, "okuma" 6, "siemens" 7, any other -1.
int controller_family_of_id(const std::wstring& controller_id);
// The family of the extension's controller; -1 without one.
int controller_family(const probing_extension::base& extension);
// One of the six families above.
bool is_supported_family(int family);

// "NGC" 0, "VS_MILL" 1, "V_MILL" 2, "VS_LATHE" 3, "V_LATHE" 4 (exact, with case), else 255.
std::uint8_t macro_variable_dialect(const std::wstring& control_version);
// The dialect of the settings' control version, read on every call.
std::uint8_t macro_variable_dialect();

// The translated name, " (", the program text, ")".
std::wstring make_program_title(const std::wstring& name, const std::wstring& program);
// In mill-turn mode "O%d" of both numbers joined by "/", the vertical first; otherwise
// "O%d" of the horizontal number for orientation 0 and of the vertical one for any other.
std::wstring program_text(int vertical, int horizontal, int orientation, bool mill_turn);

// The category word ("Alignment", "Work offset", "Measurement" or the category's text,
// translated), " Vertical" or " Horizontal" unless in mill-turn mode, ": " and the
// translated name.
std::wstring make_display_name(const std::wstring& name, const CycleCategory& category, bool mill_turn);
// The same in the application's current mode.
std::wstring make_display_name(const std::wstring& name, const CycleCategory& category);

// The application's mill-turn flag; false without an application object.
bool mill_turn_mode();

}  // namespace probing::third_party::renishaw_lathe

// Keys, numbers, names and categories of the Renishaw cycles.
#pragma once

#include "probing/cycle_category.h"
#include "probing/measure_type.h"

#include <string>

namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw {

// "renishaw_" + stem + "_" + the category's key.
std::wstring cycle_type_key(const std::wstring& stem, const CycleCategory& category);
// The stored number of a key, 20001 to 20070 (exact, case-sensitive); -1 for any other key.
int cycle_type_id(const std::wstring& key);

// "setting" "Tool Setting" and "breakage" "Tool Breakage", picture 2029, no orientation.
CycleCategory tool_setting_category();
CycleCategory tool_breakage_category();

// The translated name, " (", the program text, ")".
std::wstring display_name_with_program(const std::wstring& name, const std::wstring& program_text);
// The same with the program text "O<number>".
std::wstring display_name_with_program(const std::wstring& name, int program);
// "O<number>".
std::wstring program_text(int program);
// The full name by the category: "Alignment:", "Work offset:", "Measurement:" and a blank,
// else the category's text and ": ", before the translated name.
std::wstring category_prefixed_name(const std::wstring& name, const CycleCategory& category);

// What a Renishaw cycle's constructor sets on the base.
struct cycle_identity {
    std::wstring stem;
    std::wstring title;
    std::wstring full_name_text;  // the title where empty
    int picture = -1;
    std::wstring image;
    std::wstring description;
    measure_type strategy = measure_type::undefined;
};
// Category, key, number, title, full name, picture, help image and text, strategy.
void set_cycle_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity);
// "_outside" or "_inside".
std::wstring side_suffix(bool outside);
// The cycle's category is the one of the given maker (keys compared exactly).
bool is_category(const probe_cycle& cycle, const CycleCategory& category);

}  // namespace probing::third_party::renishaw

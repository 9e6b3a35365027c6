// The KineticControl cycle identities: keys, cycle-type ids, the construction every cycle
// shares and the prototypes of the controller's catalogue.
#pragma once

#include "probing/measure_type.h"
#include "probing/probe_cycle.h"

#include <memory>
#include <string>
#include <vector>

struct CycleCategory;

namespace probing::cnc_definition::kinetic_control {

// "kinetic_control_" + feature + "_" + the category's key.
std::wstring cycle_type_key(const std::wstring& feature, const CycleCategory& category);
// The id (25001 to 25040) of a key of the table, compared exactly; -1 for any other key.
int cycle_type_id(const std::wstring& key);
// The global translator's text; empty without a translator.
std::wstring translated_text(const std::wstring& text);

// What a constructor gives its cycle.
struct identity {
    const wchar_t* feature;
    const wchar_t* display_text;
    int icon_id;
    const wchar_t* image_key;
    const wchar_t* description_key;
};
// Category, key, number, display text, icon, full name, picture and description.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values);

// The prototypes of one half of the catalogue, in order, each with a category of its own.
std::vector<std::shared_ptr<probe_cycle>> catalogue_half(const CycleCategory& category);

}  // namespace probing::cnc_definition::kinetic_control

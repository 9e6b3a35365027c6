// What a user-defined control or extension makes of its definition: its cycles by category
// and the folder its cycles find their pictures in.
#pragma once

#include "probing/cnc_definition/custom_cycles/definition_folders.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
}

namespace probing::cnc_definition::custom_cycles {

// Copies of the non-null elements of "cycles" whose "type" is exactly the category's text:
// 0 "alignment", 1 "datum", 2 "inspection", another number the empty text.
Json::Value cycles_of_category(int category, const Json::Value& definition);

// The active alignment, then datum, then inspection cycles, each made by custom_cycle::create
// with the id and the definition's "settings"; a cycle it refuses is skipped. "active" is
// true, or a non-zero number. The cycles share their objects with `definition` (non-null) and
// name the definition file of `kind` in the application's definition folder (record it first);
// a member of the wrong type outside the cycles refuses every one (definition_member_refusal).
std::vector<std::shared_ptr<probe_cycle>> make_active_cycles(definition_kind kind, const std::wstring& id,
                                                             const std::shared_ptr<const Json::Value>& definition);

// Records the definition folder in the application object: `source_folder` when given, else
// the user's folder of the id (empty without a shared folder or for an id that builds no
// path). Nothing without an application object.
void record_definition_folder(definition_kind kind, const std::wstring& id, const std::wstring& source_folder);

}  // namespace probing::cnc_definition::custom_cycles

// The document's axis-combination entities (association type 26), named like the axis
// combinations of the post's probing settings.
#pragma once

#include <torvane/records.h>

#include <string>

namespace probing::cam {

// The name field of an entity record read as an axis-combination record.
std::wstring axis_combination_name(const ent& entity);
// Whether the entity is an axis-combination entity that carries exactly `name`.
bool is_axis_combination(const ent& entity, const std::wstring& name);

}  // namespace probing::cam

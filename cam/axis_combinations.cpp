/*
 * Recognises axis-combination entities; the association is tested first, so the name is read as an
 * axis record only when it is one.
 */
#include "cam/axis_combinations.h"

#include <torvane/record_fields.h>

namespace probing::cam {

std::wstring axis_combination_name(const ent& entity) { return host::get_text(entity.u.axis.name); }

bool is_axis_combination(const ent& entity, const std::wstring& name)
{
    return entity.h.association == host::association_axis_combination && axis_combination_name(entity) == name;
}

}  // namespace probing::cam

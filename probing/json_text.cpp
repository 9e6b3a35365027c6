/*
 * Walks a value tree depth first and stops at the first real outside the bound; other scalars,
 * null and empty containers pass.
 */
#include "probing/json_text.h"

#include "probing/stored_real_bound.h"

#include <json/value.h>

namespace probing {

bool holds_only_sane_reals(const Json::Value& value)
{
    if (value.type() == Json::realValue)
        return is_sane_stored_real(value.asDouble());
    if (value.isArray() || value.isObject())
        for (const Json::Value& member : value)
            if (!holds_only_sane_reals(member))
                return false;
    return true;
}

}  // namespace probing

/*
 * Composes the key that cycle_number_from_id looks up exactly, so the order of its parts must
 * match that table.
 */
#include "probing/extensions/marposs/cycle_id.h"

#include "utility/text.h"

namespace probing::third_party::marposs {

std::wstring make_cycle_id(const std::wstring& name, const CycleCategory& category)
{
    return L"marposs_lathe_" + name + L"_" + category.key + L"_" + utility::to_lower(category.orientation_text);
}

}  // namespace probing::third_party::marposs

/*
 * Turns the controller, its sub-name and its version into small integers for the rest of the
 * package to branch on. The kind is reached through a chain: a cycle leads to its extension, the
 * extension to its controller, and the controller's id, lower-cased, to a table. Every lookup
 * answers an unmatched text with a plain value instead of failing: -1 for kind and dialect, 0 for
 * version.
 */
#include "probing/extensions/renishaw/controller_codes.h"

#include "app/settings.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "utility/text.h"

#include <map>

namespace probing::third_party::renishaw {

namespace {

int controller_kind_of_id(const std::wstring& lowered_id)
{
    // Built once, on the first call. The keys are lower-case, so an id must be lowered before it
    // gets here: "Haas" as it stands would give -1, "haas" gives 5.
    static const std::map<std::wstring, int> kinds = {
        {L"brother", 0}, {L"fanuc", 1}, {L"milltronics", 2}, {L"giddingslewis", 3}, {L"hurco", 4},
        {L"haas", 5},    {L"mazak", 6}, {L"okuma", 7},       {L"doosan", 8},        {L"matsuura", 9}};
    const auto found = kinds.find(lowered_id);
    return found == kinds.end() ? -1 : found->second;
}

}  // namespace

int controller_kind(const probing_extension::base& extension)
{
    const auto controller = extension.cnc_definition();
    return controller ? controller_kind_of_id(utility::to_lower(controller->id)) : -1;
}

int controller_kind(const std::shared_ptr<probing_extension::base>& extension)
{
    return extension ? controller_kind(*extension) : -1;
}

int controller_kind(const probe_cycle& cycle)
{
    return controller_kind(cycle.extension());
}

int subcontrol_dialect(const std::wstring& control_sub_name)
{
    const wchar_t* const names[] = {L"NGC", L"VS_MILL", L"V_MILL", L"VS_LATHE", L"V_LATHE"};
    for (int dialect = 0; dialect < 5; ++dialect)
        if (control_sub_name == names[dialect])
            return dialect;
    return -1;
}

int control_version_code(const std::wstring& control_version)
{
    // Four years share one code: "2020" gives 2018, while "2022" falls through to 0.
    for (const wchar_t* year : {L"2018", L"2019", L"2020", L"2021"})
        if (control_version == year)
            return 2018;
    return 0;
}

int subcontrol_dialect()
{
    return subcontrol_dialect(cnc_definition::posting_settings().post.control_sub_name);
}

int control_version_code()
{
    return control_version_code(cnc_definition::posting_settings().post.control_version);
}

}  // namespace probing::third_party::renishaw

/*
 * Answers the questions the lathe cycles and writers share: which controller family and variable
 * dialect apply, and how programs and cycles are named. Family and dialect come back as plain
 * numbers that the writers switch on. The overloads without an explicit dialect text or mode read
 * the running application and pass its value to the full versions.
 */
#include "probing/extensions/renishaw_lathe/support.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/probing_extension/base.h"
#include "utility/format.h"

#include <cwctype>
#include <map>

namespace probing::third_party::renishaw_lathe {

// The id is lowered first, so "Fanuc" and "FANUC" both match; the map keys must therefore stay in
// lower case.
int controller_family_of_id(const std::wstring& controller_id)
{
    static const std::map<std::wstring, int> families = {
        {L"fanuc", family_fanuc}, {L"doosan", family_doosan}, {L"haas", family_haas},
        {L"mazak", family_mazak}, {L"okuma", family_okuma},   {L"siemens", family_siemens}};
    std::wstring key = controller_id;
    for (wchar_t& c : key)
        c = static_cast<wchar_t>(std::towlower(c));
    const auto found = families.find(key);
    return found == families.end() ? family_unsupported : found->second;
}

int controller_family(const probing_extension::base& extension)
{
    const auto controller = extension.cnc_definition();
    return controller ? controller_family_of_id(controller->id) : family_unsupported;
}

bool is_supported_family(int family)
{
    // Relies on the family constants from doosan to siemens being consecutive; a new constant
    // between them would count as supported.
    return family == family_fanuc || (family >= family_doosan && family <= family_siemens);
}

std::uint8_t macro_variable_dialect(const std::wstring& control_version)
{
    // The position in this table is the returned dialect number, so the order must match the
    // dialect constants. The comparison is case-sensitive.
    static const wchar_t* const names[] = {L"NGC", L"VS_MILL", L"V_MILL", L"VS_LATHE", L"V_LATHE"};
    for (std::uint8_t i = 0; i < std::size(names); ++i)
        if (control_version == names[i])
            return i;
    return dialect_other;
}

std::uint8_t macro_variable_dialect()
{
    const ProbingApplication* app = probing_app();
    return macro_variable_dialect(app ? app->settings.post.control_version : std::wstring());
}

std::wstring make_program_title(const std::wstring& name, const std::wstring& program)
{
    return translate(name) + L" (" + program + L")";
}

// With vertical 8001 and horizontal 9001, mill-turn gives "O8001/O9001"; otherwise orientation 0
// gives "O9001" and any other value "O8001".
std::wstring program_text(int vertical, int horizontal, int orientation, bool mill_turn)
{
    if (mill_turn)
        return utility::format(L"O%d", vertical) + L"/" + utility::format(L"O%d", horizontal);
    return utility::format(L"O%d", orientation == 0 ? horizontal : vertical);
}

std::wstring make_display_name(const std::wstring& name, const CycleCategory& category, bool mill_turn)
{
    std::wstring orientation;
    // Mill-turn names carry no orientation, and neither does an orientation other than 0 or 1.
    if (!mill_turn && category.orientation == 1)
        orientation = L" Vertical";
    else if (!mill_turn && category.orientation == 0)
        orientation = L" Horizontal";
    std::wstring word;
    // These three keys have fixed words that replace the category's own text.
    if (category.key == L"alignment")
        word = translate(L"Alignment");
    else if (category.key == L"datum")
        word = translate(L"Work offset");
    else if (category.key == L"inspection")
        word = translate(L"Measurement");
    else
        word = translate(category.text);
    return word + orientation + L": " + translate(name);
}

std::wstring make_display_name(const std::wstring& name, const CycleCategory& category)
{
    // The mode is read at each call, so a stored name does not follow a later change.
    return make_display_name(name, category, mill_turn_mode());
}

bool mill_turn_mode()
{
    const ProbingApplication* app = probing_app();
    return app && app->mill_turn;
}

}  // namespace probing::third_party::renishaw_lathe

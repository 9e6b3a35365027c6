/*
 * Sets up the extended tool cycle, whose title text matches that of tool_setter_diameter but whose
 * program depends on the category. Tool setting gives 9857 and tool breakage 9858, so one class
 * serves both jobs, and a copy must keep the category to keep its number.
 */
#include "probing/third_party/renishaw/cycles/tool_setter_diameter_extended.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

tool_setter_diameter_extended::tool_setter_diameter_extended(const CycleCategory& category)
{
    set_cycle_identity(
        *this, category,
        {L"tool_extended", L"Automatic length and diameter", L"", 2005, L"", L"", measure_type::undefined});
    app_type = 3;
}

std::wstring tool_setter_diameter_extended::display_name() const
{
    const int kind = controller_kind(*this);
    // Stays -1 when the cycle is in neither category, and that value goes on to
    // display_name_with_program.
    int program = -1;
    if (is_category(*this, tool_setting_category()))
        program = program_number_9857(kind);
    else if (is_category(*this, tool_breakage_category()))
        program = program_number_9858(kind);
    return display_name_with_program(display_name_, program);
}

bool tool_setter_diameter_extended::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> tool_setter_diameter_extended::create_instance() const
{
    return std::make_shared<tool_setter_diameter_extended>(category);
}

}  // namespace probing::third_party::renishaw::cycles

/*
 * Sets up the tool length and diameter cycle and titles it with program 9857 for the controller
 * kind. The strategy is undefined, so code that sorts cycles by strategy cannot recognise this one
 * by it.
 */
#include "probing/third_party/renishaw/cycles/tool_setter_diameter.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

tool_setter_diameter::tool_setter_diameter(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"tool", L"Automatic length and diameter", L"", 2005, L"", L"", measure_type::undefined});
    // Set after the identity, so this value stands whatever set_cycle_identity does.
    app_type = 3;
}

std::wstring tool_setter_diameter::display_name() const
{
    return display_name_with_program(display_name_, program_number_9857(controller_kind(*this)));
}

bool tool_setter_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> tool_setter_diameter::create_instance() const
{
    return std::make_shared<tool_setter_diameter>(category);
}

}  // namespace probing::third_party::renishaw::cycles

/*
 * Builds the four width cycles, inside or outside and straight or angled, from one identity
 * function. The two flags meet in the strategy, and later calls read them back from
 * strategy_.first: is_angled gives the angle and create_instance the side. The strategies table
 * and those two tests must therefore change together.
 */
#include "probing/third_party/renishaw/cycles/measure_width.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

namespace {

cycle_identity width_identity(bool outside, bool angled)
{
    const std::wstring side = outside ? L"Outside" : L"Inside";
    const std::wstring angled_title = angled ? L"Angled " : L"";
    const std::wstring program = angled ? L"O9822" : L"O9812";
    // Both tables are indexed [angled][outside], false being 0 and true 1. Angled and outside
    // gives 2034 and ridge_od_at_angle, with program O9822 and the title Angled Width Outside.
    const int pictures[2][2] = {{2024, 2025}, {2032, 2034}};
    const measure_type strategies[2][2] = {{measure_type::ridge_id, measure_type::ridge_od},
                                           {measure_type::ridge_id_at_angle, measure_type::ridge_od_at_angle}};
    return {std::wstring(angled ? L"angled_" : L"") + L"width" + side_suffix(outside),
            angled_title + L"Width " + side,
            L"",
            pictures[angled][outside],
            L"IDB_TCH_" + program + side_suffix(outside) + L"_display_image",
            L"Cycle " + angled_title + L"Width " + side + L" (" + program + L")",
            strategies[angled][outside]};
}

}  // namespace

measure_width::measure_width(const CycleCategory& category, bool outside, bool angled)
{
    set_cycle_identity(*this, category, width_identity(outside, angled));
}

std::wstring measure_width::display_name() const
{
    const int kind = controller_kind(*this);
    // Detection is tested first, so a detection cycle gets 9810 whether or not it is angled.
    const int program = is_category(*this, CycleCategory::detection())
                            ? program_number_9810(kind)
                            : program_number(kind, is_angled() ? family_angled_width : family_width);
    return display_name_with_program(display_name_, program);
}

bool measure_width::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_width::create_instance() const
{
    const measure_type strategy = strategy_.first;
    // Outside means neither of the two inside strategies, so any other strategy, even one that is
    // not a ridge, counts as outside.
    const bool outside = strategy != measure_type::ridge_id && strategy != measure_type::ridge_id_at_angle;
    return std::make_shared<measure_width>(category, outside, is_angled());
}

bool measure_width::is_angled() const
{
    return strategy_.first == measure_type::ridge_id_at_angle || strategy_.first == measure_type::ridge_od_at_angle;
}

}  // namespace probing::third_party::renishaw::cycles

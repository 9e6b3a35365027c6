/*
 * Works out the variant, the program number and the display name or identity of a cycle. Program
 * numbers depend on the controller kind, so callers pass a function that is asked for the number
 * instead of the number itself.
 */
#include "probing/extensions/renishaw/cycles/identity_rules.h"

#include "utility/format.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

bool is_outside(const probe_cycle& cycle, measure_type inside_strategy)
{
    return cycle.strategy().first != inside_strategy;
}

int detection_or(const probe_cycle& cycle, program_of_kind program)
{
    const int kind = controller_kind(cycle);
    // The detection category overrides the cycle's choice, and the function passed in is then not
    // called.
    return is_category(cycle, CycleCategory::detection()) ? program_number_9810(kind) : program(kind);
}

std::wstring calibration_display_name(const probe_cycle& cycle, program_of_kind program, const wchar_t* pattern,
                                      int mode)
{
    const int kind = controller_kind(cycle);
    // The K word is added after the pattern has been filled, so the pattern needs a place for the
    // program number only.
    return display_name_with_program(cycle.display_name_,
                                     utility::format(pattern, program(kind)) + calibration_k_word(kind, mode));
}

cycle_identity stylus_calibration_identity(const std::wstring& stem, const std::wstring& name_text,
                                           const std::wstring& description, bool outside)
{
    // Both variants share the description; the stem suffix, the name ending, the number, the
    // picture and the measure type differ and have to stay matched within each branch.
    if (outside)
        return {stem + side_suffix(true),
                name_text + L"outside",
                L"",
                2005,
                L"IDB_TCH_O9814_outside_display_image",
                description,
                measure_type::circle_od};
    return {
        stem + side_suffix(false), name_text + L"inside", L"", 2003, L"IDB_TCH_O9814_inside_display_image", description,
        measure_type::circle_id};
}

}  // namespace probing::third_party::renishaw::cycles

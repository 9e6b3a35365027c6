#include "probing/third_party/marposs/diameter_cycle.h"

#include "probing/cycle_values.h"
#include "probing/probe_cycle.h"
#include "probing/third_party/marposs/macro_writer.h"

namespace probing::third_party::marposs {

cycle_identity diameter_identity(int variant, bool outside)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    const std::wstring word = outside ? L"boss" : L"bore";
    const std::wstring Side = outside ? L"Outside" : L"Inside";
    cycle_identity identity;
    identity.picture = outside ? 2005 : 2003;
    identity.strategy = outside ? measure_type::circle_od : measure_type::circle_id;
    std::wstring help;
    switch (variant) {
    case 1:
        identity.stem = word + L"_x";
        identity.name = L"Diameter X " + Side + L" 2-points";
        help = L"generic_lathe_diameter_2_points_" + side + L"_x_horizontal";
        break;
    case 2:
        identity.stem = word + L"_y";
        identity.name = L"Diameter Y " + Side + L" 2-points";
        help = L"generic_lathe_diameter_2_points_" + side + L"_y_horizontal";
        break;
    default:
        identity.stem = word + L"_xy";
        identity.name = L"Diameter X and Y " + Side + L" 4-points";
        help = word + L"_horizontal_display";
        break;
    }
    identity.help_image = help + L"_image";
    identity.help_text = help + L"_text";
    return identity;
}

int diameter_program_number(const probe_cycle& cycle, int variant)
{
    const int family = family_of(cycle);
    if (cycle.category.orientation != 0 || family < 0 || family > 3)
        return -1;
    switch (variant) {
    case 1: return 9216;
    case 2: return 9217;
    default: return -1;
    }
}

std::wstring diameter_display_name(const probe_cycle& cycle)
{
    const std::wstring programs =
        cycle.cycle_variant == 3
            ? program_text(diameter_program_number(cycle, 1)) + L" & " + program_text(diameter_program_number(cycle, 2))
            : program_text(diameter_program_number(cycle, cycle.cycle_variant));
    return make_program_title(cycle.display_name_, programs);
}

bool feature_position(const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                      const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& mode,
                      utility::vector_3d* position)
{
    if (position)
        *position = {cycle::real(x), cycle::real(y), cycle::real(meas_height)};
    return mode && cycle::integer(mode) != 0;
}

}  // namespace probing::third_party::marposs

/*
 * Builds work-offset choices from two reusable parts, the common ones and the G54.1 block, and
 * hands the finished list with a default variable range to set_up, which puts them into the
 * controller.
 */
#include "probing/cnc_definition/fanuc_style.h"

#include "app/translator.h"
#include "utility/format.h"

#include <iterator>

namespace probing::cnc_definition::fanuc_detail {

std::vector<cycle::parameter_option> common_work_offsets()
{
    std::vector<cycle::parameter_option> options;
    options.push_back({-1, translate(L"Automatic"), {}});
    options.push_back({0, translate(L"External"), {}});
    // g - 53 maps G54 to 1 and G59 to 6, which leaves 7 free for the first extended offset.
    for (int g = 54; g <= 59; ++g)
        options.push_back({g - 53, utility::format(L"G%d", g), {}});
    return options;
}

void append_g54_1_offsets(std::vector<cycle::parameter_option>& options, int first_number)
{
    // With first_number 7, P01 becomes 7 and P300 becomes 306.
    for (int p = 1; p <= 300; ++p)
        options.push_back({first_number + p - 1, utility::format(L"G54.1 P%02d", p), {}});
}

std::vector<cycle::parameter_option> work_offset_options()
{
    std::vector<cycle::parameter_option> options = common_work_offsets();
    append_g54_1_offsets(options, 7);
    return options;
}

bool set_up(base& controller, std::vector<cycle::parameter_option> offsets, variable_range default_range)
{
    controller.set_stylus_radius_flag(true);
    // The choices go behind those already present, so a second call would list them twice.
    controller.work_offsets.insert(controller.work_offsets.end(), std::make_move_iterator(offsets.begin()),
                                   std::make_move_iterator(offsets.end()));
    controller.default_work_offset = 1;
    controller.variable_prefix = L"#";
    controller.set_variable_ranges({default_range});
    return true;
}

bool initialise_fanuc_style(base& controller)
{
    return set_up(controller, work_offset_options(), {600, 699});
}

}  // namespace probing::cnc_definition::fanuc_detail

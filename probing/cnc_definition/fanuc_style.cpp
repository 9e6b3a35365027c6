#include "probing/cnc_definition/fanuc_style.h"

#include "app/format.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"

namespace probing::cnc_definition::fanuc_detail {

std::vector<cycle::parameter_option> work_offset_options()
{
    std::vector<cycle::parameter_option> options;
    options.reserve(308);
    options.push_back({-1, translate(L"Automatic"), {}});
    options.push_back({0, translate(L"External"), {}});
    for (int g = 54; g <= 59; ++g)
        options.push_back({g - 53, utility::format(L"G%d", g), {}});
    for (int p = 1; p <= 300; ++p)
        options.push_back({p + 6, utility::format(L"G54.1 P%02d", p), {}});
    return options;
}

bool initialise_fanuc_style(base& controller)
{
    controller.set_stylus_radius_flag(true);
    controller.work_offsets = work_offset_options();
    controller.default_work_offset = 1;
    controller.variable_prefix = L"#";
    controller.set_variable_ranges({{600, 699}});
    return true;
}

}  // namespace probing::cnc_definition::fanuc_detail

#include "probing/third_party/marposs/cycles/point.h"

#include "probing/third_party/marposs/cycle_identity.h"
#include "probing/third_party/marposs/macro_writer.h"

namespace probing::third_party::marposs::cycles {

namespace {

cycle_identity point_identity(const CycleCategory& category, int variant)
{
    const auto with = [](const wchar_t* stem, const wchar_t* axis, const std::wstring& help) {
        return cycle_identity{stem,          std::wstring(L"SINGLE TOUCH IN ") + axis, L"", 1972, help + L"_image",
                              help + L"_text", measure_type::point_one_axis};
    };
    if (category.orientation != 0)
        return with(L"point", L"Z", L"generic_lathe_groove_one_point");
    switch (variant) {
    case 1: return with(L"point_x", L"X", L"generic_lathe_point_x_horizontal");
    case 2: return with(L"point_y", L"Y", L"generic_lathe_point_y_horizontal");
    default: return with(L"point_z", L"Z", L"generic_lathe_z_horizontal");
    }
}

}  // namespace

point::point(CycleCategory category, int variant)
{
    cycle_variant = variant;
    set_cycle_identity(*this, category, point_identity(category, variant));
}

std::wstring point::display_name() const
{
    return make_program_title(display_name_, program_text(program_number()));
}

bool point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> point::create_instance() const
{
    return std::make_shared<point>(category, cycle_variant);
}

int point::program_number() const
{
    const int orientation = category.orientation;
    const bool horizontal = orientation == 0 && cycle_variant >= 0 && cycle_variant <= 2;
    if (orientation != 1 && !horizontal)
        return -1;
    switch (family_of(*this)) {
    case 0:
    case 2: return orientation == 1 ? 9104 : 9102;
    case 1:
    case 3:
        if (orientation == 1 || cycle_variant == 0)
            return 9214;
        return cycle_variant == 1 ? 9212 : 9213;
    default: return -1;
    }
}

}  // namespace probing::third_party::marposs::cycles

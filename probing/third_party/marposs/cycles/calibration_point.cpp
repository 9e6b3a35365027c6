#include "probing/third_party/marposs/cycles/calibration_point.h"

#include "probing/third_party/marposs/cycle_identity.h"
#include "probing/third_party/marposs/macro_writer.h"

namespace probing::third_party::marposs::cycles {

calibration_point::calibration_point(CycleCategory category)
{
    const bool horizontal = category.orientation == 0;
    set_cycle_identity(*this, category,
                       {L"point", L"Calibrating the Z axis", L"", 1972,
                        horizontal ? L"generic_lathe_z_horizontal_image" : L"",
                        horizontal ? L"generic_lathe_z_horizontal_text" : L"", measure_type::point_one_axis});
}

std::wstring calibration_point::display_name() const
{
    return make_program_title(display_name_, program_text(program_number()));
}

bool calibration_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> calibration_point::create_instance() const
{
    return std::make_shared<calibration_point>(category);
}

int calibration_point::program_number() const
{
    switch (family_of(*this)) {
    case 0:
    case 2: return 9101;
    case 1:
    case 3: return 9202;
    default: return -1;
    }
}

}  // namespace probing::third_party::marposs::cycles

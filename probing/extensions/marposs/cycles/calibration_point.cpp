/*
 * Calibrates the probe with one touch, using the shared point geometry and point output around its
 * own program number. The parameters are built into roles first, and the output then writes the
 * approach and call, the retract and the result assignments in that order.
 */
#include "probing/extensions/marposs/cycles/calibration_point.h"

#include "probing/cycle_values.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/marposs/cycle_identity.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "probing/extensions/marposs/point_output.h"

namespace probing::third_party::marposs::cycles {

calibration_point::calibration_point(CycleCategory category)
{
    // Only the horizontal form has help keys; the others pass empty ones.
    const bool horizontal = category.orientation == 0;
    set_cycle_identity(*this, category,
                       {L"point", L"Calibrating the Z axis", L"", 1972,
                        horizontal ? L"generic_lathe_z_horizontal_image" : L"",
                        horizontal ? L"generic_lathe_z_horizontal_text" : L"", measure_type::point_one_axis});
}

bool calibration_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Starting from empty roles and an empty list keeps a rebuild from adding the geometry twice.
    roles = {};
    parameters.clear();
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    results_shown = true;
    measurement_results = make_point_results();
    // The measuring axis stays Z (hidden); the direction only turns the toolpath's touch.
    if (category.orientation == 0 || category.orientation == 1)
        make_point_geometry(*this, roles);
    return true;
}

std::shared_ptr<probe_cycle> calibration_point::create_instance() const
{
    return std::make_shared<calibration_point>(category);
}

std::shared_ptr<probe_cycle> calibration_point::copy_instance() const { return std::make_shared<calibration_point>(*this); }

void calibration_point::on_tool_list_tool_selected(int) {}

bool calibration_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    LatheMacroOutput ctx(&writer, family_of(*this), macro_variable_dialect(), category);
    // The last flag is false here, where the measuring point cycle passes true.
    write_point_approach_and_call(ctx, *this, roles, program_number(), probe_on, false);
    // The macro call is still open at this point and must be ended before the retract writes its
    // own moves.
    writer.end_line();
    write_point_retract(ctx, *this, roles, probe_off);
    // The results are assigned after the retract and are told the measuring axis as a number.
    write_result_assignments(ctx, measurement_results, value(cycle::integer(roles.meas_axis_3d)));
    return true;
}

int calibration_point::program_number() const
{
    // Family 3 shares its program with family 1 here, whereas the groove calibration groups it
    // with families 0 and 2.
    switch (family_of(*this)) {
    case 0:
    case 2: return 9101;
    case 1:
    case 3: return 9202;
    default: return -1;
    }
}

}  // namespace probing::third_party::marposs::cycles

#include "tools/make-examples/siemens_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_siemens_examples(const std::filesystem::path& folder)
{
    // Entities of the base document.
    constexpr int top_point = 1;  // a point on the top face
    constexpr int ring_arc = 2;   // a calibration ring of diameter 25
    constexpr int bore_arc = 3;   // a bore of diameter 30, measured at -12
    constexpr int back_edge = 4;  // the back edge of the block, along X at -6
    // What a user types after each pick: the clearance height above the part, the measurement
    // path and, for the datum point, work offset G54 and the measured coordinate as a result.
    const parameter_entry meas_path{L"meas_path", utility::variant(5.0)};
    const char* const base = "sources/siemens.base.json";
    make_example(folder, base, "siemens_point.json",
                 {{L"siemens_978_point_datum",
                   top_point,
                   pick::point,
                   L"coordinate_actual",
                   {{L"clearance_height", utility::variant(20.0)}, meas_path, {L"work_offset", utility::variant(1)}}}});
    // The bore twice: as the datum of G54, then inspected for its diameter between -0.05 and
    // 0.05 off the nominal, the program stopping when the bore is too large.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const cycle_recipe hole_datum{.cycle_id = L"siemens_977_circle_inside_datum",
                                  .entity = bore_arc,
                                  .as = pick::circle,
                                  .result = L"diameter_actual",
                                  .parameters = {clearance_height, meas_path, {L"work_offset", utility::variant(1)}}};
    const cycle_recipe hole_inspection{.cycle_id = L"siemens_977_circle_inside_inspection",
                                       .entity = bore_arc,
                                       .as = pick::circle,
                                       .parameters = {clearance_height,
                                                      meas_path,
                                                      {L"upper_tolerance", utility::variant(0.05)},
                                                      {L"lower_tolerance", utility::variant(-0.05)}},
                                       .actions = {{0, 1}}};
    make_example(folder, base, "siemens_hole.json", {hole_datum, hole_inspection});
    // The back edge aligns the rotation of G54: measured across it, from behind, at its height.
    make_example(folder, base, "siemens_angle.json",
                 {{L"siemens_998_angle_alignment",
                   back_edge,
                   pick::line,
                   L"angle_actual",
                   {clearance_height, meas_path, {L"work_offset", utility::variant(1)}}}});
    make_example(folder, base, "siemens_calibration.json",
                 {{L"siemens_976_radius_in_ring_calibration", ring_arc, pick::circle, nullptr, {meas_path}}});
}

}  // namespace make_examples

#include "tools/make-examples/renishaw_examples.h"

#include "tools/make-examples/example_document.h"

#include <torvane/script.h>

namespace make_examples {

namespace {

// Entities of the base documents.
constexpr int datum_point = 2;  // a point on the top face at (60, 15, -5)
constexpr int bore_arc = 3;     // a bore of diameter 20 at (90, 30, -10)

// Entities of examples/sources/renishaw_features.base.json.
constexpr int web_side = 1;          // and 2: a web along Y between x = 110 and 130, top at -5
constexpr int pocket_side = 3;       // to 6: a pocket of 40 by 20 about (40, 70), floor at -8
constexpr int boss_side = 7;         // to 10: a boss of 40 by 30 about (170, 25), foot at -4
constexpr int segment_arc = 11;      // a half boss of diameter 30 about (60, 110, -6)
constexpr int corner_edge = 12;      // and 13: the lower left corner of a block at (150, 60, -3)
constexpr int pitch_centre = 14;     // the centre (100, 140, -5) of the pitch circle
constexpr int start_hole = 15;       // a bore of diameter 10 at (130, 140, -5)

// Entities of examples/sources/renishaw_alignment.base.json.
constexpr int wall_along_y = 1;    // the part's wall at x = 0 from y = 10 to 90, at -5
constexpr int wall_along_x = 2;    // its wall at y = 0 from x = 10 to 90, at -5
constexpr int two_point_line = 3;  // from (120, 10, -4) to (122, 70, -4)
constexpr int rotary_line = 4;     // along X on the rotary table, from (150, 30, -10) to (250, 30, -12)

// Entities of examples/sources/renishaw_surface.base.json.
constexpr int top_face = 1;       // a plane surface at z = 0 over (0..120, 0..80)
constexpr int chamfer_line = 2;   // from (100, 40, -6) on a chamfer up to (106, 40, 0)
constexpr int wall_line = 3;      // and 4: a chain at -3 from (20, 70) to (60, 70), on to (60, 90)

// Entities of examples/sources/renishaw_calibration.base.json.
constexpr int reference_point = 1;  // a point on the reference surface at (60, 15, 0)
constexpr int ring_arc = 2;         // a ring gauge of diameter 25 at (150, 50, -2)

// The face mill 50 of the base documents' tool library (tool 1, offsets 1).
const wchar_t* const face_mill_tool = L"{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405164}";

void make_surface_and_calibration_examples(const std::filesystem::path& folder)
{
    // Surface probing: a point picked on the top face, touched downwards (the face's pick gives
    // the positive sense, the user turns it), its actual Z ticked. Cycle probing: a point on the
    // chamfer touched from its line's upper end, and a chain followed at -3 with a Y lead-in
    // whose probe-triggered outcome stops the machine.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(10.0)};
    const std::vector<operation_recipe> surface = {
        {1,
         {{.cycle_id = L"renishaw_surface_point_inspection",
           .entity = top_face,
           .as = pick::surface,
           .result = L"coordinate_actual",
           .parameters = {clearance_height,
                          {L"safety_distance", utility::variant(4.0)},
                          {L"meas_direction", utility::variant(-1)}},
           .definition_id = L"renishaw",
           .u = 40.0,
           .v = 20.0}}},
        {0,
         {{.cycle_id = L"renishaw_angled_surface_point_inspection",
           .entity = chamfer_line,
           .as = pick::line,
           .parameters = {clearance_height},
           .definition_id = L"renishaw"},
          {.cycle_id = L"renishaw_contour_detection",
           .entity = wall_line,
           .as = pick::entities,
           .parameters = {clearance_height,
                          {L"lead_in_axis", utility::variant(2)},
                          {L"lead_indirection", utility::variant(1)},
                          {L"lead_in_distance", utility::variant(5.0)}},
           .more_entities = {wall_line + 1},
           .definition_id = L"renishaw",
           .detection_actions = {{3, 1}}}}},
    };
    make_example(folder, "sources/renishaw_surface.base.json", "renishaw_surface.json", surface);

    // Calibration: the probe's length on the reference point, the stylus offsets in the ring
    // with the X radius ticked. Tool setting: the face mill's length and diameter with a
    // tolerance, then its breakage check, whose outside-tolerance outcome stops the machine.
    const std::vector<operation_recipe> calibration = {
        {2,
         {{.cycle_id = L"renishaw_point_calibration",
           .entity = reference_point,
           .as = pick::point,
           .parameters = {clearance_height},
           .definition_id = L"renishaw"},
          {.cycle_id = L"renishaw_diameter_offset_inside_calibration",
           .entity = ring_arc,
           .as = pick::circle,
           .result = L"calibration_x_actual",
           .parameters = {clearance_height},
           .definition_id = L"renishaw"}}},
        {3,
         {{.cycle_id = L"renishaw_tool_extended_setting",
           .entity = 0,
           .as = pick::none,
           .parameters = {{L"tool_setter_options_extended", utility::variant(3)},
                          {L"tolerance", utility::variant(0.1)}},
           .switched_on = {L"tool_length_offset_number"},
           .definition_id = L"renishaw",
           .tool = face_mill_tool}}},
        {3,
         {{.cycle_id = L"renishaw_tool_extended_breakage",
           .entity = 0,
           .as = pick::none,
           .parameters = {{L"tolerance", utility::variant(0.2)}},
           .switched_on = {L"tool_length_offset_number"},
           .definition_id = L"renishaw",
           .tool = face_mill_tool,
           .breakage_actions = {{7, 1}}}}},
    };
    make_example(folder, "sources/renishaw_calibration.base.json", "renishaw_calibration.json", calibration);
}

}  // namespace

void make_renishaw_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part, for the point a
    // safety distance (its work offset stays at the default G54), for the bore its re-machining
    // zone; the bore's Scrap jumps back to operation 1, its ReMachining to the program end.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(10.0)};
    const cycle_recipe point_datum{.cycle_id = L"renishaw_point_datum",
                                   .entity = datum_point,
                                   .as = pick::point,
                                   .parameters = {clearance_height, {L"safety_distance", utility::variant(4.0)}},
                                   .definition_id = L"renishaw"};
    const cycle_recipe bore_inspection{.cycle_id = L"renishaw_diameter_inside_inspection",
                                       .entity = bore_arc,
                                       .as = pick::circle,
                                       .result = L"diameter_actual",
                                       .parameters = {clearance_height,
                                                      {L"tool_tolerance_zone_value", utility::variant(0.05)}},
                                       .actions = {{0, 3}, {1, 4}},
                                       .goto_ids = {{0, 1}},
                                       .definition_id = L"renishaw"};
    make_example(folder, "sources/probing_mill.base.json", "probing_mill.json", {point_datum, bore_inspection});
    make_example(folder, "sources/probing_mill_turn.base.json", "probing_mill_turn.json", {point_datum});

    // The mill-turn machine whose probing settings list "Main spindle" (54), a combination no
    // entity of the document carries: a new Point One Axis on the datum point, the picker's row
    // chosen (entity 0, work offset 0), the clearance height typed, OK.
    make_document(folder, "sources/mill_turn_axis_combination.base.json", "mill_turn_axis_combination.json", [] {
        constexpr int page_tabs = 1272, geometry_tree = 1971, combinations = 8051, picker_ok = 1;
        constexpr int clearance_height_input = 11006, ok_button = 4;
        for (const host::user_step& step :
             {host::user_step{.kind = "menu_choice", .text = L"Point One Axis (O9811)", .path = {L"Workpiece Inspection"}},
              host::user_step{.kind = "tab", .control = page_tabs, .text = L"Cycle"},
              host::user_step{.kind = "right_click", .control = geometry_tree},
              host::user_step{.kind = "menu_choice", .text = L"Select points"},
              host::user_step{.kind = "click_cell", .control = combinations, .row = 0, .column = 0},
              host::user_step{.kind = "click", .control = picker_ok},
              host::user_step{.kind = "pick_entity", .entity = datum_point},
              host::user_step{.kind = "type", .control = clearance_height_input, .text = L"20"},
              host::user_step{.kind = "click", .control = ok_button}})
            host::queue_user_step(step);
    });

    // One cycle of each feature class, picked as the dialog picks them: the web's datum with a
    // safety distance, the pocket's datum going down at its centre, the boss checked by five
    // points, the half boss checked at both ends and the middle of its arc, the corner's datum
    // (the default work offset G54) with spacings along its 40 mm edges, and the bolt circle of four bores with a
    // dimension tolerance whose Scrap stops the machine.
    const parameter_entry safety_distance{L"safety_distance", utility::variant(4.0)};
    const std::vector<cycle_recipe> features = {
        {.cycle_id = L"renishaw_width_outside_datum",
         .entity = web_side,
         .as = pick::entities,
         .parameters = {clearance_height, safety_distance},
         .more_entities = {web_side + 1},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_rectangle_inside_datum",
         .entity = pocket_side,
         .as = pick::entities,
         .parameters = {clearance_height},
         .more_entities = {pocket_side + 1, pocket_side + 2, pocket_side + 3},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_rectangle_5_point_outside_inspection",
         .entity = boss_side,
         .as = pick::entities,
         .parameters = {clearance_height},
         .more_entities = {boss_side + 1, boss_side + 2, boss_side + 3},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_circle_segment_outside_inspection",
         .entity = segment_arc,
         .as = pick::entities,
         .parameters = {clearance_height, safety_distance},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_corner_outside_datum",
         .entity = corner_edge,
         .as = pick::entities,
         .parameters = {clearance_height,
                        safety_distance,
                        {L"x_axis_offset", utility::variant(30.0)},
                        {L"y_axis_offset", utility::variant(30.0)}},
         .more_entities = {corner_edge + 1},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_pcd_inside_inspection",
         .entity = pitch_centre,
         .as = pick::entities,
         .result = L"pcd_actual",
         .parameters = {clearance_height,
                        {L"n_features", utility::variant(4)},
                        {L"dimension_tolerance", utility::variant(0.05)}},
         .switched_on = {L"dimension_tolerance"},
         .actions = {{0, 1}},
         .more_entities = {start_hole},
         .definition_id = L"renishaw"},
    };
    make_example(folder, "sources/renishaw_features.base.json", "renishaw_features.json", features);

    // The alignment cycles: the wall along Y aligns the C axis of G54 (the defaults), the wall
    // along X is checked by the K form, the two points compare their X and Y incrementally
    // with the wall before, and the 4th axis is measured along X with the B axis turned to 90
    // degrees first.
    const std::vector<cycle_recipe> alignment = {
        {.cycle_id = L"renishaw_angle_alignment",
         .entity = wall_along_y,
         .as = pick::line,
         .parameters = {clearance_height, safety_distance},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_angle_PK_inspection",
         .entity = wall_along_x,
         .as = pick::line,
         .parameters = {clearance_height, safety_distance},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_two_points_inspection",
         .entity = two_point_line,
         .as = pick::line,
         .parameters = {clearance_height, safety_distance, {L"feature_to_feature_mode", utility::variant(1)}},
         .definition_id = L"renishaw"},
        {.cycle_id = L"renishaw_4th_axis_x_alignment",
         .entity = rotary_line,
         .as = pick::line,
         .parameters = {clearance_height, safety_distance, {L"rotary_axis_position", utility::variant(90.0)}},
         .switched_on = {L"rotary_axis_position"},
         .definition_id = L"renishaw"},
    };
    make_example(folder, "sources/renishaw_alignment.base.json", "renishaw_alignment.json", alignment);
    make_surface_and_calibration_examples(folder);
}

}  // namespace make_examples

// Every row of the cycle maps: the old id gives the current id, the number of keys and the
// positions of some keys (read off the old positions 1 … 25 numbered by value).
#include "legacy/legacy_cycle_maps.h"

#include "legacy_test_support.h"

#include <functional>
#include <sstream>

namespace {

using legacy_test::json;
using legacy_test::numbered_parameters;

struct map_row {
    const char* old_id;
    const char* new_id;
    unsigned keys;
    const char* positions;  // "key=position …" of some keys
};

using map_function = std::function<bool(std::string&, const Json::Value&, Json::Value&)>;

void check_rows(const map_function& map, const std::vector<map_row>& rows)
{
    for (const map_row& r : rows) {
        std::string cycle_id = r.old_id;
        Json::Value new_data(Json::objectValue);
        ASSERT_TRUE(map(cycle_id, numbered_parameters(25), new_data)) << r.old_id;
        EXPECT_EQ(new_data["id"].asString(), r.new_id) << r.old_id;
        EXPECT_EQ(new_data["parameters"].size(), r.keys) << r.old_id;
        std::istringstream words(r.positions);
        for (std::string word; words >> word;) {
            const std::string key = word.substr(0, word.find('='));
            const int position = std::stoi(word.substr(word.find('=') + 1));
            EXPECT_EQ(new_data["parameters"][key]["value"], position) << r.old_id << " " << key;
        }
    }
}

// Ids the map does not know write nothing.
void check_unknown(const map_function& map, std::initializer_list<const char*> ids)
{
    for (const char* id : ids) {
        std::string cycle_id = id;
        Json::Value new_data = json(R"({"kept": 1})");
        EXPECT_FALSE(map(cycle_id, numbered_parameters(25), new_data)) << id;
        EXPECT_EQ(new_data, json(R"({"kept": 1})")) << id;
    }
}

TEST(LegacyHeidenhainMap, EveryCycleNameGivesItsIdAndQParameters)
{
    std::string extension;
    const map_function map = [&extension](std::string& id, const Json::Value& old_data, Json::Value& new_data) {
        return legacy::convert_legacy_heidenhain_cycle(extension, id, old_data, new_data);
    };
    check_rows(map, {
        {"TCH PROBE 400", "TCH_PROBE_400", 12, "Q263=1 Q301=10 Q305=12"},
        {"TCH PROBE 401", "TCH_PROBE_401", 10, "Q268=1 Q402=9 Q337=10"},
        {"TCH PROBE 402", "TCH_PROBE_402", 15, "Q313=3 Q337=15"},
        {"TCH PROBE 403", "TCH_PROBE_403", 15, "Q312=11 Q380=15"},
        {"TCH PROBE 404", "TCH_PROBE_404", 2, "Q307=1 Q305=2"},
        {"TCH PROBE 405", "TCH_PROBE_405", 10, "Q321=1 Q247=5 Q337=10"},
        {"TCH PROBE 408", "TCH_PROBE_408", 16, "Q311=3 Q405=10 Q333=16"},
        {"TCH PROBE 409", "TCH_PROBE_409", 15, "Q305=8 Q333=15"},
        {"TCH PROBE 410", "TCH_PROBE_410", 17, "Q323=3 Q324=4 Q333=17"},
        {"TCH PROBE 411", "TCH_PROBE_411", 17, "Q323=3 Q333=17"},
        {"TCH PROBE 412", "TCH_PROBE_412", 20, "Q262=3 Q305=10 Q423=19 Q365=20"},
        {"TCH PROBE 413", "TCH_PROBE_413", 20, "Q262=3 Q365=20"},
        {"TCH PROBE 414", "TCH_PROBE_414", 20, "Q326=3 Q296=4 Q304=11 Q333=20"},
        {"TCH PROBE 415", "TCH_PROBE_415", 19, "Q308=5 Q333=19"},
        {"TCH PROBE 416", "TCH_PROBE_416", 18, "Q273=1 Q291=4 Q320=18"},
        {"TCH PROBE 417", "TCH_PROBE_417", 8, "Q294=3 Q303=8"},
        {"TCH PROBE 418", "TCH_PROBE_418", 19, "Q316=5 Q319=8 Q333=19"},
        {"TCH PROBE 419", "TCH_PROBE_419", 10, "Q272=6 Q303=10"},
        {"TCH PROBE 420", "TCH_PROBE_420", 11, "Q301=10 Q281=11"},
        {"TCH PROBE 421", "TCH_PROBE_421", 20, "Q275=10 Q276=11 Q531=20"},
        {"TCH PROBE 422", "TCH_PROBE_422", 20, "Q277=10 Q278=11 Q498=19"},
        {"TCH PROBE 423", "TCH_PROBE_423", 17, "Q282=3 Q287=12 Q330=17"},
        {"TCH PROBE 424", "TCH_PROBE_424", 17, "Q284=9 Q330=17"},
        {"TCH PROBE 425", "TCH_PROBE_425", 14, "Q328=1 Q310=3 Q301=14"},
        {"TCH PROBE 426", "TCH_PROBE_426", 14, "Q311=9 Q330=14"},
        {"TCH PROBE 427", "TCH_PROBE_427", 14, "Q267=6 Q281=8 Q531=14"},
        {"TCH PROBE 430", "TCH_PROBE_430", 15, "Q293=6 Q288=9 Q330=15"},
        {"TCH PROBE 431", "TCH_PROBE_431", 12, "Q294=3 Q295=6 Q298=9 Q281=12"},
        {"TCH PROBE 480", "TCH_PROBE_480", 1, "Q260=1"},
        {"CYCLE 393 DMG", "dmg_mori_cycl_def_393", 7, "Q390=1 Q355=5 Q344=7"},
    });
    check_unknown(map, {"TCH PROBE 406", "TCH PROBE 407", "TCH PROBE 428", "TCH PROBE 429", "tch probe 400",
                        "TCH PROBE  400", "TCH_PROBE_400", "CYCLE 393", "TCH PROBE 393"});
}

TEST(LegacyHeidenhainMap, OnlyTheDmgMoriCycleSetsTheExtension)
{
    for (const auto& [old_id, extension] : {std::pair{"CYCLE 393 DMG", "DMG_Mori"}, std::pair{"TCH PROBE 412", ""},
                                             std::pair{"TCH PROBE 406", ""}}) {
        std::string id = old_id, written;
        Json::Value new_data;
        legacy::convert_legacy_heidenhain_cycle(written, id, numbered_parameters(3), new_data);
        EXPECT_EQ(written, extension) << old_id;
    }
}

TEST(LegacyHeidenhainMap, ShortListsTraceInKeyOrderAndResultsAreTranslated)
{
    win32::clear_debug_output();
    std::string extension, id = "TCH PROBE 420";
    Json::Value old_data = numbered_parameters(9);
    old_data["CycleResults"] = json(R"([{"Name": "Sollwert: Breite", "Variable": "Q151"},
                                        {"Name": "Actual: Center X-Axis", "Variable": "Q152"},
                                        {"Name": "Nominal: Corner X-Axis", "Variable": "Q153"}])");
    Json::Value new_data;
    ASSERT_TRUE(legacy::convert_legacy_heidenhain_cycle(extension, id, old_data, new_data));
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 11 - Q281\n"
                                               L"Unable to load cycle parameter 10 - Q301\n");
    EXPECT_EQ(new_data["meas_result"]["variables"], json(R"({"width_setpoint": "Q151", "x_axis_actual": "Q152"})"));
}

TEST(LegacyOkumaMap, EveryCycleNameGivesAnOkumaCycle)
{
    const map_function map = legacy::convert_legacy_okuma_cycle;
    check_rows(map, {
        {"Workalign_InsideWidth", "okuma_angle_alignment", 12, "probe_overtravel=10 work_offset=11 angle_setpoint=12"},
        {"Workoffset_InsideWidth", "okuma_width_inside_datum", 10, "meas_axis_2d=3 meas_axis_setpoint=10"},
        {"Workoffset_OutsideWidth", "okuma_width_outside_datum", 10, "width=4 work_offset=9"},
        {"Workoffset_InsideRectangle", "okuma_rectangle_inside_datum", 11, "probe_overtravel=8 work_offset=10 x_axis_setpoint=11 y_axis_setpoint=12"},
        {"Workoffset_OutsideRectangle", "okuma_rectangle_outside_datum", 11, "height=4 work_offset=10"},
        {"Workoffset_InsideDiameter", "okuma_diameter_inside_datum", 10, "diameter=3 work_offset=8 y_axis_setpoint=10"},
        {"Workoffset_OutsideDiameter", "okuma_diameter_outside_datum", 10, "x_axis_setpoint=9"},
        {"Workoffset_PointOneAxis", "okuma_point_datum", 10, "meas_axis_3d=3 meas_axis_setpoint=10"},
        {"Inspection_InsideWidth", "okuma_width_inside_inspection", 11, "permissible_center_error=9 ignore_excessive_error=11"},
        {"Inspection_OutsideWidth", "okuma_width_outside_inspection", 11, "permissible_distance_error=10"},
        {"Inspection_InsideRectangle", "okuma_rectangle_inside_inspection", 11, "permissible_center_error=10 ignore_excessive_error=12"},
        {"Inspection_OutsideRectangle", "okuma_rectangle_outside_inspection", 11, "permissible_distance_error=11"},
        {"Inspection_InsideDiameter", "okuma_diameter_inside_inspection", 10, "permissible_center_error=8 permissible_distance_error=9 ignore_excessive_error=10"},
        {"Inspection_OutsideDiameter", "okuma_diameter_outside_inspection", 10, "permissible_distance_error=9"},
        {"Inspection_PointOneAxis", "okuma_point_inspection", 10, "permissible_error=9 ignore_excessive_error=10"},
    });
    check_unknown(map, {"workoffset_insidewidth", "Workoffset_InsideWidth ", "Cycle_1000"});

    win32::clear_debug_output();
    std::string id = "Workoffset_InsideRectangle";
    Json::Value old_data = numbered_parameters(9);
    old_data["CycleResults"] = json(R"([{"Name": "Aktuell: Winkel", "Variable": "V1"}, {"Name": "Actual: Angle", "Variable": "V2"}])");
    Json::Value new_data;
    ASSERT_TRUE(legacy::convert_legacy_okuma_cycle(id, old_data, new_data));
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 10 - work_offset\n"
                                               L"Unable to load cycle parameter 11 - x_axis_setpoint\n"
                                               L"Unable to load cycle parameter 12 - y_axis_setpoint\n");
    EXPECT_EQ(new_data["meas_result"]["variables"], json(R"({"angle_actual": "V2"})")) << "German labels stay German";
}

TEST(LegacySiemensMap, EveryOldIdGivesASiemensCycle)
{
    const map_function map = legacy::convert_legacy_siemens_cycle;
    check_rows(map, {
        {"Cycle001", "siemens_998_angle_alignment", 18, "correction_target=13 angle_tolerance=15 number_of_measurements_at_location=19"},
        {"WorkAlign_CYCLE998_Plane", "siemens_998_plane_alignment", 18, "meas_height=6 clearance_height=8 positioning=19"},
        {"Cycle002", "siemens_977_width_inside_datum", 15, "groove_width=3 protection_zone=8 number_of_measurements_at_location=15"},
        {"Cycle003", "siemens_977_width_outside_datum", 14, "rib_width=3 work_offset=8"},
        {"Cycle004", "siemens_977_rectangle_inside_datum", 15, "pocket_height=4 contact_angle=10"},
        {"Cycle005", "siemens_977_rectangle_outside_datum", 14, "work_offset=8 contact_angle=9"},
        {"Cycle006", "siemens_977_circle_inside_datum", 14, "hole_diameter=3 protection_zone=7"},
        {"Cycle007", "siemens_977_circle_outside_datum", 13, "work_offset=7 number_of_measurements_at_location=13"},
        {"WorkOffset_CYCLE979_Hole", "siemens_979_circle_segment_inside_datum", 15, "increment_angle=8 work_offset=11"},
        {"WorkOffset_CYCLE979_Spigot", "siemens_979_circle_segment_outside_datum", 15, "number_of_measurements_points=9"},
        {"Cycle008", "siemens_978_point_datum", 13, "meas_axis_3d=3 work_offset=8"},
        {"WorkAlign_CYCLE961_RightAngled_ID_Corner", "siemens_961_corner_inside_datum", 17, "corner=6 x_axis_setpoint=14"},
        {"WorkAlign_CYCLE961_RightAngled_OD_Corner", "siemens_961_corner_outside_datum", 17, "y_axis_setpoint=15 probe_number=16"},
        {"WorkAlign_CYCLE961_Points_ID_Corner", "siemens_961_corner_4_points_inside_datum", 20, "edge_angle=7 corner=9 work_offset=15"},
        {"WorkAlign_CYCLE961_Points_OD_Corner", "siemens_961_corner_4_points_outside_datum", 20, "opening_angle=8 number_of_measurements_at_location=20"},
        {"Cycle009", "siemens_998_angle_inspection", 17, "angle_setpoint=12 positioning=17"},
        {"Inspect_CYCLE998_Plane", "siemens_998_plane_inspection", 16, "clearance_height=8 safe_area=13 positioning=17"},
        {"Cycle010", "siemens_977_width_inside_inspection", 20, "upper_tolerance=11 correction_tool_inverted=17"},
        {"Cycle011", "siemens_977_width_outside_inspection", 19, "start_angle=8 number_of_measurements_at_location=19"},
        {"Cycle012", "siemens_977_rectangle_inside_inspection", 20, "contact_angle=9 correction_tool_name=13"},
        {"Cycle013", "siemens_977_rectangle_outside_inspection", 19, "contact_angle=8 probe_number=17"},
        {"Cycle014", "siemens_977_circle_inside_inspection", 19, "protection_zone=7 lower_tolerance=11"},
        {"Cycle015", "siemens_977_circle_outside_inspection", 18, "upper_tolerance=9 number_of_measurements_at_location=18"},
        {"Inspect_CYCLE979_Hole", "siemens_979_circle_segment_inside_inspection", 20, "use_dimensional_tolerance_for_tool_offset=11 probe_number=19 number_of_measurements_at_location=20"},
        {"Inspect_CYCLE979_Spigot", "siemens_979_circle_segment_outside_inspection", 21, "spindle_reversal_align=20 number_of_measurements_at_location=21"},
        {"Cycle016", "siemens_978_point_inspection", 18, "safe_area=8 correction_tool_type=14"},
        {"Inspect_CYCLE961_RightAngled_ID_Corner", "siemens_961_corner_inside_inspection", 13, "safe_area=11 probe_number=16 number_of_measurements_at_location=17"},
        {"Inspect_CYCLE961_RightAngled_OD_Corner", "siemens_961_corner_outside_inspection", 13, "safe_area=11 probe_number=16"},
        {"Inspect_CYCLE961_Points_ID_Corner", "siemens_961_corner_4_points_inside_inspection", 16, "safe_area=14 probe_number=19 number_of_measurements_at_location=20"},
        {"Inspect_CYCLE961_Points_OD_Corner", "siemens_961_corner_4_points_outside_inspection", 16, "safe_area=14 probe_number=19"},
    });
    check_unknown(map, {"cycle001", "CYCLE998", "Cycle017", "Cycle_1000"});

    win32::clear_debug_output();
    std::string id = "Cycle002";
    Json::Value old_data = numbered_parameters(12);
    old_data["CycleResults"] = json(R"j([{"Name": "Abweichung: Breite", "Variable": "R1"},
        {"Name": "Actual: Corner X-Axis (Machine coordinate system)", "Variable": "R2"}])j");
    Json::Value new_data;
    ASSERT_TRUE(legacy::convert_legacy_siemens_cycle(id, old_data, new_data));
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 15 - number_of_measurements_at_location\n"
                                               L"Unable to load cycle parameter 13 - probe_number\n"
                                               L"Unable to load cycle parameter 14 - spindle_reversal_align\n");
    EXPECT_EQ(new_data["meas_result"]["variables"], json(R"({"width_deviation": "R1", "mcs_corner_x_actual": "R2"})"));
}

TEST(LegacyBlumMap, EveryOldIdGivesABlumCycle)
{
    const map_function map = legacy::convert_legacy_blum_cycle;
    check_rows(map, {
        {"Cycle1000", "blum_angle_alignment", 10, "x_axis_1st=1 work_offset=10"},
        {"Cycle001", "blum_point_datum", 9, "meas_axis_3d=3 datum_setpoint=9"},
        {"Cycle002", "blum_corner_datum", 13, "z_axis_corner=3 datum_setpoint_z=13"},
        {"Cycle022", "blum_corner_3d_datum", 13, "corner=6 datum_setpoint_x=11"},
        {"Cycle003", "blum_width_inside_datum", 10, "width=4 datum_setpoint_y=10"},
        {"Cycle004", "blum_width_outside_datum", 10, "meas_axis_2d=3 work_offset=8"},
        {"Cycle005", "blum_diameter_inside_datum", 9, "clearance_height=6 work_offset=8"},
        {"Cycle1080", "blum_circle_segment_inside_datum", 11, "meas_height=7 clearance_height=9"},
        {"Cycle006", "blum_diameter_outside_datum", 9, "work_offset=8 datum_setpoint_y=10"},
        {"Cycle1100", "blum_circle_segment_outside_datum", 12, "safety_distance=8 datum_setpoint_y=12"},
        {"Cycle007", "blum_point_inspection", 10, "clearance_height=7 tool_adjust_offset_number=10 print_data=12"},
        {"Cycle008", "blum_corner_inspection", 11, "clearance_height=9 corner_tolerance=14 print_data=15"},
        {"Cycle023", "blum_corner_3d_inspection", 11, "corner=6 corner_tolerance=14"},
        {"Cycle009", "blum_width_inside_inspection", 11, "tool_adjust_offset_number=11 print_data=14"},
        {"Cycle010", "blum_width_outside_inspection", 11, "tolerance_type=12 measurement_tolerance=13"},
        {"Cycle011", "blum_diameter_inside_inspection", 10, "clearance_height=6 tool_adjust_offset_number=11"},
        {"Cycle2080", "blum_circle_segment_inside_inspection", 12, "clearance_height=9 tool_adjust_offset_number=13 print_data=16"},
        {"Cycle012", "blum_diameter_outside_inspection", 10, "print_data=14"},
        {"Cycle2100", "blum_circle_segment_outside_inspection", 13, "safety_distance=8 tool_adjust_offset_number=13"},
    });
    check_unknown(map, {"cycle1000", "Cycle013", "Cycle_1000"});
}

TEST(LegacyBlumMap, TheTwoDimensionalCornersRenumberTheCornerAndNoResultsAreTaken)
{
    struct row {
        const char* old_id;
        const char* corner;  // the old "Value" at position 6
        const char* converted;
    };
    const row rows[] = {
        {"Cycle002", "9", "1"}, {"Cycle008", "12", "4"}, {"Cycle002", "10.7", "2"}, {"Cycle008", "null", "-8"},
        {"Cycle022", "9", "9"}, {"Cycle023", "9.5", "9.5"},
    };
    for (const row& r : rows) {
        Json::Value old_data = numbered_parameters(15);
        old_data["CycleParameters"][5]["Value"] = json(r.corner);
        old_data["CycleResults"] = json(R"([{"Name": "Actual: Angle", "Variable": "#100"}])");
        std::string id = r.old_id;
        Json::Value new_data;
        ASSERT_TRUE(legacy::convert_legacy_blum_cycle(id, old_data, new_data));
        const Json::Value& corner = new_data["parameters"]["corner"]["value"];
        EXPECT_EQ(corner, json(r.converted)) << r.old_id << " " << r.corner;
        EXPECT_EQ(corner.isInt(), json(r.converted).isInt()) << r.old_id << " " << r.corner;
        EXPECT_FALSE(new_data.isMember("meas_result")) << r.old_id;
    }
    win32::clear_debug_output();
    std::string id = "Cycle008";
    Json::Value new_data;
    ASSERT_TRUE(legacy::convert_legacy_blum_cycle(id, numbered_parameters(5), new_data));
    EXPECT_FALSE(new_data["parameters"].isMember("corner"));
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 9 - clearance_height\n"
                                               L"Unable to load cycle parameter 6 - corner\n"
                                               L"Unable to load cycle parameter 14 - corner_tolerance\n"
                                               L"Unable to load cycle parameter 7 - meas_height\n"
                                               L"Unable to load cycle parameter 15 - print_data\n"
                                               L"Unable to load cycle parameter 8 - safety_distance\n");
}

TEST(LegacyRenishawMap, EveryOldIdGivesARenishawCycleUnderEveryControl)
{
    const map_function map = [](std::string& id, const Json::Value& old_data, Json::Value& new_data) {
        return legacy::convert_legacy_renishaw_cycle("Fanuc_Renishaw", id, old_data, new_data);
    };
    check_rows(map, {
        {"Cycle_1000", "renishaw_angle_alignment", 12, "work_offset=10 rotary_axis_name=12"},
        {"Cycle_1010", "renishaw_4th_axis_x_alignment", 10, "y_axis=1 rotary_axis_position=5 probe_overtravel=10"},
        {"Cycle_1020", "renishaw_4th_axis_y_alignment", 10, "x_axis=1 y_axis_2nd=3"},
        {"Cycle_1030", "renishaw_width_inside_datum", 9, "width=4 probe_overtravel=9"},
        {"Cycle_1040", "renishaw_width_outside_datum", 9, "work_offset=8"},
        {"Cycle_1050", "renishaw_rectangle_inside_datum", 9, "height=4 work_offset=8"},
        {"Cycle_1060", "renishaw_rectangle_outside_datum", 9, "width=3"},
        {"Cycle_1070", "renishaw_diameter_inside_datum", 8, "work_offset=7 probe_overtravel=8"},
        {"Cycle_1080", "renishaw_circle_segment_inside_datum", 11, "angle_3rd=6 work_offset=10"},
        {"Cycle_1090", "renishaw_diameter_outside_datum", 8, "diameter=3"},
        {"Cycle_1100", "renishaw_circle_segment_outside_datum", 11, "angle_1st=4 probe_overtravel=11"},
        {"Cycle_1110", "renishaw_corner_inside_datum", 10, "x_axis=1 y_axis=2 corner=5 work_offset=9"},
        {"Cycle_1120", "renishaw_corner_outside_datum", 10, "x_axis_offset=3 probe_overtravel=10"},
        {"Cycle_1130", "renishaw_point_datum", 9, "meas_direction=4 work_offset=8"},
        {"Cycle_2000", "renishaw_angle_inspection", 12, "probe_overtravel=10 angle_tolerance=11 print_data=12"},
        {"Cycle_2010", "renishaw_4th_axis_x_inspection", 11, "clearance_height=8 probe_overtravel=10 angular_position_tolerance=11"},
        {"Cycle_2020", "renishaw_4th_axis_y_inspection", 11, "print_data=12"},
        {"Cycle_2030", "renishaw_width_inside_inspection", 14, "probe_overtravel=9 width_tolerance=10 print_data=15"},
        {"Cycle_2040", "renishaw_width_outside_inspection", 14, "width_upper_tolerance=12 tool_tolerance_zone=14"},
        {"Cycle_2050", "renishaw_rectangle_inside_inspection", 16, "width_tolerance=10 height_tolerance=10 width_upper_tolerance=12 height_upper_tolerance=12 print_data=15"},
        {"Cycle_2060", "renishaw_rectangle_outside_inspection", 16, "center_tolerance=11 tool_adjust_offset_number=13"},
        {"Cycle_2070", "renishaw_diameter_inside_inspection", 13, "safety_distance=5 probe_overtravel=8 dimension_tolerance=10 tool_tolerance_zone=14 print_data=15"},
        {"Cycle_2080", "renishaw_circle_segment_inside_inspection", 16, "probe_overtravel=11 dimension_tolerance=12 print_data=17"},
        {"Cycle_2090", "renishaw_diameter_outside_inspection", 13, "safety_distance=5 diameter_upper_tolerance=12 print_data=15"},
        {"Cycle_2100", "renishaw_circle_segment_outside_inspection", 16, "tool_tolerance_zone=16"},
        {"Cycle_2110", "renishaw_corner_inside_inspection", 13, "x_axis=1 y_axis=2 angle_tolerance=11 upper_tolerance=13 print_data=14"},
        {"Cycle_2120", "renishaw_corner_outside_inspection", 13, "center_tolerance=12"},
        {"Cycle_2130", "renishaw_point_inspection", 14, "probe_overtravel=9 upper_tolerance=12 print_data=15"},
    });
    check_unknown(map, {"cycle_1000", "Cycle_1000 ", "Cycle_1140", "Cycle1000"});

    // The control name changes nothing; values are not converted; labels are not translated.
    Json::Value old_data = numbered_parameters(11);
    old_data["CycleParameters"][9]["Value"] = 101;
    old_data["CycleResults"] = json(R"([{"Name": "Sollwert: Winkel", "Variable": "#1"}, {"Name": "Nominal: Angle", "Variable": "#2"}])");
    Json::Value fanuc, haas;
    std::string id = "Cycle_1000";
    ASSERT_TRUE(legacy::convert_legacy_renishaw_cycle("Fanuc_Renishaw", id, old_data, fanuc));
    id = "Cycle_1000";
    ASSERT_TRUE(legacy::convert_legacy_renishaw_cycle("Haas_Renishaw", id, old_data, haas));
    EXPECT_EQ(fanuc, haas);
    EXPECT_EQ(fanuc["parameters"]["work_offset"]["value"], 101);
    EXPECT_EQ(fanuc["meas_result"]["variables"], json(R"({"angle_setpoint": "#2"})"));
}

TEST(LegacyMakinoMap, EveryOldIdGivesAMakinoCycle)
{
    const map_function map = legacy::convert_legacy_makino_cycle;
    check_rows(map, {
        {"Cycle_1000", "makino_angle_alignment", 10, "clearance_height=9 work_offset=11"},
        {"Cycle_1010", "makino_4th_axis_x_alignment", 7, "y_axis=1 clearance_height=6 work_offset=8"},
        {"Cycle_1020", "makino_4th_axis_y_alignment", 7, "y_axis_2nd=3 work_offset=8"},
        {"Cycle_1030", "makino_width_inside_datum", 8, "meas_axis_2d=3 work_offset=8"},
        {"Cycle_1040", "makino_width_outside_datum", 8, "width=4"},
        {"Cycle_1050", "makino_rectangle_inside_datum", 8, "height=4 work_offset=8"},
        {"Cycle_1060", "makino_rectangle_outside_datum", 8, "width=3"},
        {"Cycle_1070", "makino_diameter_inside_datum", 7, "diameter=3 work_offset=7"},
        {"Cycle_1090", "makino_diameter_outside_datum", 7, "safety_distance=5"},
        {"Cycle_1080", "makino_circle_segment_inside_datum", 10, "angle_2nd=5 work_offset=10"},
        {"Cycle_1100", "makino_circle_segment_outside_datum", 10, "angle_1st=4"},
        {"Cycle_1130", "makino_point_datum", 8, "meas_axis_3d=3 work_offset=8"},
        {"Cycle_2000", "makino_angle_inspection", 11, "upper_tolerance=10 lower_tolerance=11"},
        {"Cycle_2030", "makino_width_inside_inspection", 9, "upper_tolerance=8 lower_tolerance=9"},
        {"Cycle_2040", "makino_width_outside_inspection", 9, "width=4"},
        {"Cycle_2050", "makino_rectangle_inside_inspection", 9, "height=4 lower_tolerance=9"},
        {"Cycle_2060", "makino_rectangle_outside_inspection", 9, "upper_tolerance=8"},
        {"Cycle_2070", "makino_diameter_inside_inspection", 8, "upper_tolerance=7 lower_tolerance=8"},
        {"Cycle_2090", "makino_diameter_outside_inspection", 8, "diameter=3"},
        {"Cycle_2080", "makino_circle_segment_inside_inspection", 11, "angle_3rd=6 lower_tolerance=11"},
        {"Cycle_2100", "makino_circle_segment_outside_inspection", 11, "upper_tolerance=10"},
        {"Cycle_2130", "makino_point_inspection", 9, "meas_direction=4 lower_tolerance=9"},
    });
    check_unknown(map, {"cycle_1000", "Cycle_1000 ", "Cycle_1110", "Cycle_2010"});

    win32::clear_debug_output();
    std::string id = "Cycle_2130";
    Json::Value old_data = numbered_parameters(7);
    old_data["CycleResults"] = json(R"([{"Name": "Actual: Angle", "Variable": "#1"}, {"Name": "Actual: Angle", "Variable": "#2"}])");
    Json::Value new_data;
    ASSERT_TRUE(legacy::convert_legacy_makino_cycle(id, old_data, new_data));
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 9 - lower_tolerance\n"
                                               L"Unable to load cycle parameter 8 - upper_tolerance\n");
    EXPECT_EQ(new_data["meas_result"]["variables"], json(R"({"angle_actual": "#2"})"));
}

}  // namespace

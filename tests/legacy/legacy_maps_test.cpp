// Every row of the cycle maps: the old id gives the current id, the number of keys and the
// positions of some keys (read off the old positions 1 … 25 numbered by value).
#include "legacy/legacy_cycle_maps.h"

#include "legacy_map_rows.h"
#include "legacy_test_support.h"

#include <functional>
#include <sstream>

namespace legacy_maps_test {

using legacy_test::json;
using legacy_test::map_row;
using legacy_test::numbered_parameters;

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
            EXPECT_EQ(new_data["parameters"][key]["value"].asDouble(), position) << r.old_id << " " << key;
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
    check_rows(map, legacy_test::heidenhain_rows);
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
    check_rows(map, legacy_test::okuma_rows);
    check_unknown(map, {"workoffset_insidewidth", "Workoffset_InsideWidth ", "Cycle_1000"});

    win32::clear_debug_output();
    std::string id = "Workoffset_InsideRectangle";
    Json::Value old_data = numbered_parameters(9);
    old_data["CycleResults"] = json(R"([{"Name": "Aktuell: Winkel", "Variable": "V1"}, {"Name": "Actual: Angle", "Variable": "V2"}])");
    Json::Value new_data;
    ASSERT_TRUE(legacy::convert_legacy_okuma_cycle(id, old_data, new_data));
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 11 - meas_axis_setpoint\n"
                                               L"Unable to load cycle parameter 12 - meas_axis_setpoint\n"
                                               L"Unable to load cycle parameter 10 - work_offset\n");
    EXPECT_EQ(new_data["meas_result"]["variables"], json(R"({"angle_actual": "V2"})")) << "German labels stay German";
}

TEST(LegacySiemensMap, EveryOldIdGivesASiemensCycle)
{
    const map_function map = legacy::convert_legacy_siemens_cycle;
    check_rows(map, legacy_test::siemens_rows);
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
    check_rows(map, legacy_test::blum_rows);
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
                                               L"Unable to load cycle parameter 7 - meas_height\n"
                                               L"Unable to load cycle parameter 14 - position_tolerance\n"
                                               L"Unable to load cycle parameter 15 - print_data\n"
                                               L"Unable to load cycle parameter 8 - safety_distance\n");
}

TEST(LegacyRenishawMap, EveryOldIdGivesARenishawCycleUnderEveryControl)
{
    const map_function map = [](std::string& id, const Json::Value& old_data, Json::Value& new_data) {
        return legacy::convert_legacy_renishaw_cycle("Fanuc_Renishaw", id, old_data, new_data);
    };
    check_rows(map, legacy_test::renishaw_rows);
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
    check_rows(map, legacy_test::makino_rows);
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

// Two old positions the current cycle takes as one parameter give it their one value, one
// switched off giving way to the other; two switched-on values apart refuse the cycle, naming the
// data file, both values and positions and the key.
TEST(LegacyOkumaMap, TheRectangleSetpointsMeetInTheOneCurrentSetpoint)
{
    const auto converted = [](const char* x, const char* y) {
        Json::Value old = json(R"({"1": {"CycleHeader": {"ControlName": "Okuma_Renishaw",
                                                           "CycleID": "Workoffset_OutsideRectangle"}}})");
        old["1"]["CycleParameters"] = numbered_parameters(12)["CycleParameters"];
        old["1"]["CycleParameters"][10] = json(x);
        old["1"]["CycleParameters"][11] = json(y);
        Json::Value current;
        EXPECT_TRUE(legacy::convert_legacy_operation(old, current));
        return current["1"];
    };
    const auto apart = [](const std::string& x, const std::string& y) {
        return "the old data file 1 holds the values " + x + " and " + y +
               " at positions 11 and 12 of 'Workoffset_OutsideRectangle', which this cycle takes as its one "
               "parameter 'meas_axis_setpoint'";
    };
    // The one setpoint sets both axes: a switched-off one would take the other's value.
    const auto off = [](const std::string& value, int position, int other) {
        return "the old data file 1 holds the value " + value + " at position " + std::to_string(position) +
               " of 'Workoffset_OutsideRectangle' switched off, which this cycle takes with position " +
               std::to_string(other) + " as its one parameter 'meas_axis_setpoint' and cannot leave unset";
    };
    struct row {
        const char* x;  // the old entries at positions 11 and 12
        const char* y;
        const char* taken;  // the one setpoint and its old position
        int position;
        std::string refusal;  // empty when it converts
    };
    const row rows[] = {
        {R"({"Value": 5})", R"({"Value": 5.0})", R"({"value": 5, "enabled": true})", 11, ""},
        {R"({"Value": 5})", R"({"Value": 7})", R"({"value": 5, "enabled": true})", 11, apart("5", "7")},
        {R"({"Value": 0.1})", R"({"Value": 0.2})", R"({"value": 0.1, "enabled": true})", 11, apart("0.1", "0.2")},
        {R"({"Value": 5})", R"({"Value": 7, "Active": false})", R"({"value": 5, "enabled": true})", 11, off("7", 12, 11)},
        {R"({"Value": 5})", R"({"Value": 5, "Active": false})", R"({"value": 5, "enabled": true})", 11, off("5", 12, 11)},
        {R"({"Value": 7, "Active": false})", R"({"Value": 5})", R"({"value": 7, "enabled": false})", 11, off("7", 11, 12)},
        {R"({"Value": 5, "Active": false})", R"({"Value": 7, "Active": false})", R"({"value": 5, "enabled": false})",
         11, off("5", 11, 12)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.x) + " " + r.y);
        const Json::Value cycle = converted(r.x, r.y);
        EXPECT_EQ(cycle["parameters"]["meas_axis_setpoint"], json(r.taken));
        EXPECT_EQ(cycle["converted_from"]["positions"]["meas_axis_setpoint"], r.position);
        EXPECT_EQ(cycle["converted_from"]["file"], "1");
        EXPECT_EQ(cycle["converted_from"]["cycle"], "Workoffset_OutsideRectangle");
        if (r.refusal.empty())
            EXPECT_FALSE(cycle["converted_from"].isMember("refusal"));
        else
            EXPECT_EQ(cycle["converted_from"]["refusal"], r.refusal);
    }
}

// An old Makino datum's work offset switches the current datum's setpoints on at 0; a work
// offset switched off, or none, leaves them as they are.
TEST(LegacyMakinoMap, AnOldDatumsWorkOffsetSwitchesItsSetpointsOn)
{
    struct row {
        const char* old_id;
        Json::ArrayIndex work_offset;  // its old position, from 0
        std::vector<std::string> keys;
    };
    const Json::Value on = json(R"({"value": 0.0, "enabled": true})");
    for (const row& r : {row{"Cycle_1070", 6, {"datum_setpoint_x", "datum_setpoint_y"}},
                         row{"Cycle_1030", 7, {"datum_setpoint"}}, row{"Cycle_1130", 7, {"datum_setpoint"}}}) {
        const std::string& old_id = r.old_id;
        const std::vector<std::string>& keys = r.keys;
        std::string id = old_id;
        Json::Value given;
        ASSERT_TRUE(legacy::convert_legacy_makino_cycle(id, numbered_parameters(8), given));
        for (const std::string& key : keys)
            EXPECT_EQ(given["parameters"][key], on) << old_id << " " << key;
        Json::Value old_data = numbered_parameters(8);
        old_data["CycleParameters"][r.work_offset]["Active"] = false;
        Json::Value off;
        id = old_id;
        ASSERT_TRUE(legacy::convert_legacy_makino_cycle(id, old_data, off));
        for (const std::string& key : keys)
            EXPECT_FALSE(off["parameters"].isMember(key)) << old_id << " " << key;
    }
    std::string id = "Cycle_1070";
    Json::Value without;
    ASSERT_TRUE(legacy::convert_legacy_makino_cycle(id, numbered_parameters(6), without));
    EXPECT_FALSE(without["parameters"].isMember("datum_setpoint_x"));
    id = "Cycle_1000";
    Json::Value alignment;
    ASSERT_TRUE(legacy::convert_legacy_makino_cycle(id, numbered_parameters(11), alignment));
    EXPECT_EQ(alignment["parameters"].size(), 10u) << "an alignment sets its offset itself";
}

}  // namespace legacy_maps_test

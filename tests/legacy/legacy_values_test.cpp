/*
 * Checks the conversion of old cycle data from its smallest piece upwards: one parameter value,
 * one result label, then the two steps that fill "parameters" and "meas_result". Old data is
 * written as JSON text, parsed by the shared helper and converted, and the outcome is mostly
 * compared as compact JSON text. Two kinds of bad input are told apart: a missing parameter leaves
 * a trace and the step goes on, while a member of an unusable JSON type throws. The traces are
 * read from the debug output, which the step tests share.
 */
#include "legacy/legacy_values.h"

#include "legacy_test_support.h"

#include <json/writer.h>

namespace legacy_values_test {

using legacy_test::json;

// JsonCpp keeps object members sorted by key, so the expected texts list them in byte order,
// whatever order the converter set them in.
std::string compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// Without "Active" a parameter counts as enabled; with it JsonCpp's asBool decides, so null and 0
// give false while 3 and 0.5 give true. A missing "Value" is still written, as null.
TEST(LegacyParameterValue, ValueIsCopiedAndActiveTakesTheLibrarysBooleanReading)
{
    struct row {
        const char* old_entry;
        const char* new_entry;
    };
    const row rows[] = {
        {R"({"Value": 2.5})", R"({"enabled":true,"value":2.5})"},
        {R"({"Active": false})", R"({"enabled":false,"value":null})"},
        {R"({"Value": "G54", "Active": true})", R"({"enabled":true,"value":"G54"})"},
        {R"({"Value": [1, 2], "Active": 0})", R"({"enabled":false,"value":[1,2]})"},
        {R"({"Value": 1, "Active": 3})", R"({"enabled":true,"value":1})"},
        {R"({"Value": 1, "Active": null})", R"({"enabled":false,"value":1})"},
        {R"({"Value": 1, "Active": 0.5})", R"({"enabled":true,"value":1})"},
        {R"({"Value": 1, "Other": 7})", R"({"enabled":true,"value":1})"},
    };
    for (const row& r : rows) {
        Json::Value converted;
        legacy::convert_legacy_parameter_value(json(r.old_entry), converted);
        EXPECT_EQ(compact(converted), r.new_entry) << r.old_entry;
    }
    // The target is already filled here, which shows that the two members are set in place and no
    // fresh object is assigned.
    Json::Value kept = json(R"({"auto": true})");
    legacy::convert_legacy_parameter_value(json(R"({"Value": 4})"), kept);
    EXPECT_EQ(compact(kept), R"({"auto":true,"enabled":true,"value":4})") << "other members stay";
}

// JsonCpp turns only null, numbers and booleans into a boolean; strings, arrays and objects throw,
// even when empty.
TEST(LegacyParameterValue, AnActiveWithoutBooleanReadingRaisesTheLibrarysError)
{
    for (const char* entry : {R"({"Active": "yes"})", R"({"Active": []})", R"({"Active": {}})"}) {
        Json::Value converted;
        EXPECT_THROW(legacy::convert_legacy_parameter_value(json(entry), converted), Json::Exception) << entry;
    }
}

// The lookup compares whole labels byte for byte. "Abweichung: Zentrum X-Achse" is translated, but
// "Abweichung: X-Achse zentrieren", worded like the other two groups, is not in the table and
// comes back as it was.
TEST(LegacyResultLabel, TheThirtySevenGermanLabelsBecomeEnglishAndOthersPassUnchanged)
{
    struct row {
        const char* label;
        const char* english;
    };
    // In the translated labels ö is the single byte F6. The escape ends there because the
    // following h is no hexadecimal digit.
    const row rows[] = {
        {"Sollwert: Gemessene Koordinate", "Nominal: Measured coordinate"},
        {"Sollwert: X-Achse zentrieren", "Nominal: Center X-Axis"},
        {"Sollwert: Y-Achse zentrieren", "Nominal: Center Y-Axis"},
        {"Sollwert: Eck-X-Achse", "Nominal: Corner X-Axis"},
        {"Sollwert: Eck-Y-Achse", "Nominal: Corner Y-Axis"},
        {"Sollwert: Breite", "Nominal: Width"},
        {"Sollwert: H\xF6he", "Nominal: Height"},
        {"Sollwert: Durchmesser", "Nominal: Diameter"},
        {"Sollwert: Winkel", "Nominal: Angle"},
        {"Sollwert: Winkel X", "Nominal: Angle X"},
        {"Sollwert: Winkel Y", "Nominal: Angle Y"},
        {"Aktuell: Gemessene Koordinate", "Actual: Measured coordinate"},
        {"Aktuell: X-Achse zentrieren", "Actual: Center X-Axis"},
        {"Aktuell: Y-Achse zentrieren", "Actual: Center Y-Axis"},
        {"Aktuell: Eck-X-Achse", "Actual: Corner X-Axis"},
        {"Aktuell: Eck-Y-Achse", "Actual: Corner Y-Axis"},
        {"Aktuell: Breite", "Actual: Width"},
        {"Aktuell: H\xF6he", "Actual: Height"},
        {"Aktuell: Durchmesser", "Actual: Diameter"},
        {"Aktuell: Winkel", "Actual: Angle"},
        {"Aktuell: Winkel X", "Actual: Angle X"},
        {"Aktuell: Winkel Y", "Actual: Angle Y"},
        {"Abweichung: Gemessene Koordinate", "Deviation: Measured coordinate"},
        {"Abweichung: Zentrum X-Achse", "Deviation: Center X-Axis"},
        {"Abweichung: Y-Achse zentrieren", "Deviation: Center Y-Axis"},
        {"Abweichung: Eck-X-Achse", "Deviation: Corner X-Axis"},
        {"Abweichung: Eck-Y-Achse", "Deviation: Corner Y-Axis"},
        {"Abweichung: Breite", "Deviation: Width"},
        {"Abweichung: H\xF6he", "Deviation: Height"},
        {"Abweichung: Durchmesser", "Deviation: Diameter"},
        {"Abweichung: Angle X", "Deviation: Angle X"},
        {"Abweichung: Angle Y", "Deviation: Angle Y"},
        {"Vertrauensbereich", "Safe area"},
        {"D-Nummer oder WO-Nummer", "D number or WO number"},
        {"Nummer des Messzyklus", "Measuring cycle number"},
        {"Messversion", "Measuring version"},
        {"Werkzeugname", "Toolname"},
        // Passed through: English labels, other case, the UTF-8 form of ö, blanks around.
        {"Nominal: Width", "Nominal: Width"},
        {"Unknown", "Unknown"},
        {"sollwert: breite", "sollwert: breite"},
        {"Aktuell: H\xC3\xB6he", "Aktuell: H\xC3\xB6he"},
        {" Sollwert: Breite", " Sollwert: Breite"},
        {"Abweichung: X-Achse zentrieren", "Abweichung: X-Achse zentrieren"},
    };
    for (const row& r : rows)
        EXPECT_EQ(legacy::english_result_label(r.label), r.english) << r.label;
}

class LegacySteps : public ::testing::Test {
protected:
    // The traces are collected from the whole debug output and compared exactly, so lines left by
    // an earlier test would make these fail.
    void SetUp() override { win32::clear_debug_output(); }
};

TEST_F(LegacySteps, TheParameterStepTakesKeysInByteOrderAndTracesEachMissingOrNullPosition)
{
    // Positions 2 and 4 are absent from the old list (null and beyond its end).
    Json::Value old_data = json(R"({"CycleParameters": [{"Value": 1}, null, {"Value": 3, "Active": false}]})");
    // The stale member must be gone afterwards: the step starts "parameters" afresh and does not
    // merge into it.
    Json::Value new_data = json(R"({"parameters": {"stale": 1}})");
    // The words take positions 1 to 5, and "-" uses up position 4 without naming a key. So Q263
    // reads element 1, Q10 element 3, Q260 the null at 2, and q1 looks for a fifth element that
    // the list lacks.
    legacy::convert_legacy_parameters(legacy::positions_in_order("Q263 Q260 Q10 - q1"), old_data, new_data);
    EXPECT_EQ(compact(new_data["parameters"]),
              R"({"Q10":{"enabled":false,"value":3},"Q263":{"enabled":true,"value":1}})");
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 2 - Q260\n"
                                               L"Unable to load cycle parameter 5 - q1\n");
}

// The bar lets two keys share a position: b has 1, a and c both have 2. The traces follow the keys
// (a, b, c), not the positions.
TEST_F(LegacySteps, NoOldParametersLeaveParametersNullWithOneTracePerKey)
{
    Json::Value new_data = json(R"({"parameters": {"stale": 1}})");
    legacy::convert_legacy_parameters(legacy::positions_in_order("b a|c"), json("{}"), new_data);
    // This comes before the null check because operator[] on a non-const value would itself add a
    // missing member as null.
    EXPECT_TRUE(new_data.isMember("parameters"));
    EXPECT_TRUE(new_data["parameters"].isNull());
    EXPECT_EQ(legacy_test::parameter_traces(), L"Unable to load cycle parameter 2 - a\n"
                                               L"Unable to load cycle parameter 1 - b\n"
                                               L"Unable to load cycle parameter 2 - c\n");
}

// A result's "Name", translated first if asked for, is looked up in the table, and its "Variable"
// is stored as text under the key found. A missing name counts as "Unknown", a missing variable as
// an empty text, and a label outside the table is dropped.
TEST_F(LegacySteps, TheResultStepMatchesLabelsTheLaterElementWinning)
{
    const legacy::label_key table[] = {{"Nominal: Width", "width_setpoint"}, {"Unknown", "unnamed"}};
    struct row {
        const char* old_data;
        bool translate;
        const char* variables;  // null: no "meas_result"
    };
    // An empty "CycleResults" still creates "variables", as null, whereas an absent one creates
    // nothing. The elements may also sit in an object instead of an array.
    const row rows[] = {
        {R"({"CycleResults": [{"Name": "Sollwert: Breite", "Variable": "Q1"}]})", true, R"({"width_setpoint":"Q1"})"},
        {R"({"CycleResults": [{"Name": "Sollwert: Breite", "Variable": "Q1"}]})", false, "null"},
        {R"({"CycleResults": [{"Name": "Nominal: Width", "Variable": "Q1"}, {"Name": "Nominal: Width", "Variable": "Q2"}]})",
         false, R"({"width_setpoint":"Q2"})"},
        {R"({"CycleResults": [{"Variable": 7}, {"Name": "Nominal: Width"}]})", false,
         R"({"unnamed":"7","width_setpoint":""})"},
        {R"({"CycleResults": {"a": {"Name": "Nominal: Width", "Variable": true}}})", false,
         R"({"width_setpoint":"true"})"},
        {R"({"CycleResults": []})", false, "null"},
        {R"({})", false, nullptr},
    };
    for (const row& r : rows) {
        Json::Value new_data(Json::objectValue);
        legacy::convert_legacy_results(table, r.translate, json(r.old_data), new_data);
        if (r.variables == nullptr) {
            EXPECT_FALSE(new_data.isMember("meas_result")) << r.old_data;
        } else {
            ASSERT_TRUE(new_data["meas_result"].isMember("variables")) << r.old_data;
            EXPECT_EQ(compact(new_data["meas_result"]["variables"]), r.variables) << r.old_data;
        }
    }
    Json::Value new_data;
    // An array has no string reading in JsonCpp, so a name of that type ends the step with an
    // exception and is not treated as missing.
    EXPECT_THROW(legacy::convert_legacy_results(table, false, json(R"({"CycleResults": [{"Name": []}]})"), new_data),
                 Json::Exception);
}

}  // namespace legacy_values_test

/*
 * Checks the conversion of old cycle JSON into the current form, JSON in and JSON out, with no
 * operation record involved. Most tests walk a table: each row is built into an old document,
 * converted into a fresh value, and compared with the expected members. A false result does not
 * mean an empty output, so several tests go on to read what was written beside or before the
 * failure. Refusals come back as a text, whereas old values of the wrong type leave the converter
 * as a JsonCpp exception.
 */
#include "legacy/legacy_conversion.h"

#include "legacy_test_support.h"

#include <torvane/tool_library.h>

#include <json/writer.h>

namespace legacy_conversion_test {

using legacy_test::json;

// Narrows the id's text one character at a time, which keeps the value only of characters that fit
// a char. Taking the text from the library spares the test a copy of it.
std::string utility_tool_text()
{
    std::string text;
    for (const wchar_t c : Hvn::Tool::TlID::EmptyID.ToString())
        text.push_back(static_cast<char>(c));
    return text;
}

// One old cycle under "1" with the header members given.
Json::Value old_operation(const std::string& header, const std::string& rest = "")
{
    // `rest` is bare member text without a leading comma: header {} and rest "FunctionObjects": {}
    // give {"1": {"CycleHeader": {}, "FunctionObjects": {}}}.
    return json(R"({"1": {"CycleHeader": )" + header + (rest.empty() ? "" : ", " + rest) + "}}");
}

TEST(LegacyConversion, TheOldControlGivesControllerExtensionAndResult)
{
    // One old control and cycle id with what they must give. Controller and extension are stated
    // for the failing rows too, since they are written even when no cycle is found.
    struct row {
        const char* control;
        const char* cycle_id;
        bool converted;
        const char* controller;
        const char* extension;
        const char* new_id;  // null: no "id" written
    };
    // The old control name holds controller and extension in one: "Fanuc_Blum" gives Fanuc with
    // Blum, but "Okuma_Renishaw" gives Okuma with no extension. The control also decides the new
    // id, as Cycle_1070 becomes a renishaw_ or a makino_ cycle. Names are matched exactly:
    // "heidenhain" in lower case and "Fanuc" without a suffix convert nothing, yet are copied as
    // the controller.
    const row rows[] = {
        {"Heidenhain", "TCH PROBE 412", true, "Heidenhain", "", "TCH_PROBE_412"},
        {"Heidenhain", "CYCLE 393 DMG", true, "Heidenhain", "DMG_Mori", "dmg_mori_cycl_def_393"},
        {"Siemens", "Cycle006", true, "Siemens", "", "siemens_977_circle_inside_datum"},
        {"Fanuc_Blum", "Cycle001", true, "Fanuc", "Blum", "blum_point_datum"},
        {"Fanuc_Renishaw", "Cycle_1070", true, "Fanuc", "Renishaw", "renishaw_diameter_inside_datum"},
        {"Mazak_Renishaw", "Cycle_1070", true, "Mazak", "Renishaw", "renishaw_diameter_inside_datum"},
        {"Haas_Renishaw", "Cycle_1070", true, "Haas", "Renishaw", "renishaw_diameter_inside_datum"},
        {"Brother_Renishaw", "Cycle_1070", true, "Brother", "Renishaw", "renishaw_diameter_inside_datum"},
        {"Doosan_Renishaw", "Cycle_1070", true, "Doosan", "Renishaw", "renishaw_diameter_inside_datum"},
        {"Matsuura_Renishaw", "Cycle_1070", true, "Matsuura", "Renishaw", "renishaw_diameter_inside_datum"},
        {"Makino", "Cycle_1070", true, "Makino", "", "makino_diameter_inside_datum"},
        {"Okuma_Renishaw", "Workoffset_InsideDiameter", true, "Okuma", "", "okuma_diameter_inside_datum"},
        {"Toshiba", "Cycle_1070", false, "Toshiba", "", nullptr},
        {"Roeders", "Cycle_1070", false, "Roeders", "", nullptr},
        {"heidenhain", "TCH PROBE 412", false, "heidenhain", "", nullptr},
        {"Fanuc", "Cycle_1070", false, "Fanuc", "", nullptr},
        {"Heidenhain", "Cycle_1070", false, "Heidenhain", "", nullptr},
    };
    for (const row& r : rows) {
        const Json::Value old = old_operation(std::string(R"({"ControlName": ")") + r.control +
                                              R"(", "CycleID": ")" + r.cycle_id + R"(", "ControlSubname": "TNC640"})");
        // A fresh output for each row, so that no member of the row before can satisfy a check.
        Json::Value current;
        EXPECT_EQ(legacy::convert_legacy_operation(old, current), r.converted) << r.control << " " << r.cycle_id;
        const Json::Value& cycle = current["1"];
        // asString gives "" for a null member as well, so these three checks do not tell an empty
        // text from a missing member.
        EXPECT_EQ(cycle["cnc_definition"].asString(), r.controller) << r.control;
        EXPECT_EQ(cycle["extension"].asString(), r.extension) << r.control;
        EXPECT_EQ(cycle["subcontrol"].asString(), "TNC640") << r.control;
        // The header has no "ControlVersion"; the member is still written, as an empty text.
        EXPECT_EQ(cycle["control_version"], "") << r.control;
        // Reading a missing member of a const value gives null, so a row without a new id matches
        // only if "id" was not written or is null.
        EXPECT_EQ(cycle["id"], r.new_id ? Json::Value(r.new_id) : Json::Value()) << r.control << " " << r.cycle_id;
    }
}

TEST(LegacyConversion, ToshibaFailsBeforeTheSharedPartsAndOtherUnknownControlsAfterThem)
{
    // Both controls get the same plane and functions, so the difference in the results comes from
    // the control name alone.
    const std::string rest = R"("GeometryObjects": {"PlaneID": 4}, "FunctionObjects": {})";
    Json::Value toshiba, roeders;
    EXPECT_FALSE(legacy::convert_legacy_operation(old_operation(R"({"ControlName": "Toshiba"})", rest), toshiba));
    EXPECT_FALSE(legacy::convert_legacy_operation(old_operation(R"({"ControlName": "Roeders"})", rest), roeders));
    // JsonCpp lists member names sorted, hence the alphabetical order here. The exact list also
    // proves that neither "plane_id" nor "validation" was written.
    EXPECT_EQ(toshiba["1"].getMemberNames(),
              (std::vector<std::string>{"app_type", "cnc_definition", "control_version", "converted_from", "extension",
                                        "strategy", "subcontrol"}));
    EXPECT_EQ(roeders["1"]["plane_id"], 4);
    // An empty "FunctionObjects" is enough to write the validation entries with their default
    // action.
    EXPECT_EQ(roeders["1"]["validation"]["Scrap"]["action"], "Continue");
}

TEST(LegacyConversion, StrategyAndApplicationTypeFromTheHeader)
{
    struct row {
        const char* header;
        const char* strategy;
        const char* app_type;
    };
    // A strategy number with no name, such as 25, 99 or -1, gives "undefined", as does a missing
    // one. A real is cut, not rounded: 13.9 is 13, "circle_id". A missing "AppType" gives
    // "cycle_probing", while 2, -1 and true all give "surface_probing", so it is tested for being
    // other than zero and not for one value.
    const row rows[] = {
        {R"({})", "undefined", "cycle_probing"},
        {R"({"CycleStrategy": 1})", "point_tool_axis", "cycle_probing"},
        {R"({"CycleStrategy": 4})", "edge_one_axis", "cycle_probing"},
        {R"({"CycleStrategy": 8})", "ridge_od_at_angle", "cycle_probing"},
        {R"({"CycleStrategy": 12})", "rectangle_od", "cycle_probing"},
        {R"({"CycleStrategy": 13})", "circle_id", "cycle_probing"},
        {R"({"CycleStrategy": 14})", "circle_od", "cycle_probing"},
        {R"({"CycleStrategy": 15})", "bolt_hole_3_circles_id", "cycle_probing"},
        {R"({"CycleStrategy": 16})", "intersection_4_circles_id", "cycle_probing"},
        {R"({"CycleStrategy": 17})", "circle_pair_id", "cycle_probing"},
        {R"({"CycleStrategy": 18})", "circle_pair_od", "cycle_probing"},
        {R"({"CycleStrategy": 19})", "plane_3_points", "cycle_probing"},
        {R"({"CycleStrategy": 20})", "corner_id", "cycle_probing"},
        {R"({"CycleStrategy": 21})", "corner_od", "cycle_probing"},
        {R"({"CycleStrategy": 22})", "surface_point", "cycle_probing"},
        {R"({"CycleStrategy": 23})", "pcd_id", "cycle_probing"},
        {R"({"CycleStrategy": 24})", "pcd_od", "cycle_probing"},
        {R"({"CycleStrategy": 25})", "undefined", "cycle_probing"},
        {R"({"CycleStrategy": 99})", "undefined", "cycle_probing"},
        {R"({"CycleStrategy": -1})", "undefined", "cycle_probing"},
        {R"({"CycleStrategy": 13.9, "AppType": 2})", "circle_id", "surface_probing"},
        {R"({"AppType": -1})", "undefined", "surface_probing"},
        {R"({"AppType": true})", "undefined", "surface_probing"},
    };
    for (const row& r : rows) {
        Json::Value current;
        // The result is not looked at: these headers name no control or cycle, and the strategy
        // and application type are written all the same.
        legacy::convert_legacy_operation(old_operation(r.header), current);
        EXPECT_EQ(current["1"]["strategy"].asString(), r.strategy) << r.header;
        EXPECT_EQ(current["1"]["app_type"].asString(), r.app_type) << r.header;
    }
}

// The old form has no switch for its actions: any that does not continue switches the validation on.
TEST(LegacyConversion, ValidationEntriesTakeTheActionTableAndJumpTargets)
{
    // The old functions and the whole validation object they must give, both as JSON text.
    struct row {
        const char* functions;
        const char* validation;
    };
    // The action numbers run 0 Continue, 1 Stop, 2 GotoGroup, 3 GotoOperation, 4 GotoEnd, 5
    // ManualEntry; 6 and -1 give UnknownAction. A missing type counts as 0 and a missing label as
    // -1. A label is kept even where the action ignores it, as 7 beside Continue in the last row.
    // "expanded" appears as soon as one of the three actions is not Continue, and UnknownAction
    // counts as such.
    const row rows[] = {
        {R"({})", R"({"ReMachining": {"action": "Continue", "goto_id": -1}, "Scrap": {"action": "Continue", "goto_id": -1},
                      "WithinTolerance": {"action": "Continue", "goto_id": -1}})"},
        {R"({"ValidateScrapType": 1, "ValidateScrapLabel": 7, "ValidateRemachiningType": 2, "ValidateWithinType": 3})",
         R"({"ReMachining": {"action": "GotoGroup", "goto_id": -1}, "Scrap": {"action": "Stop", "goto_id": 7},
             "WithinTolerance": {"action": "GotoOperation", "goto_id": -1}, "expanded": true})"},
        {R"({"ValidateScrapType": 4, "ValidateRemachiningType": 5, "ValidateRemachiningLabel": 2, "ValidateWithinType": 6})",
         R"({"ReMachining": {"action": "ManualEntry", "goto_id": 2}, "Scrap": {"action": "GotoEnd", "goto_id": -1},
             "WithinTolerance": {"action": "UnknownAction", "goto_id": -1}, "expanded": true})"},
        {R"({"ValidateScrapType": -1, "ValidateWithinLabel": 0})",
         R"({"ReMachining": {"action": "Continue", "goto_id": -1}, "Scrap": {"action": "UnknownAction", "goto_id": -1},
             "WithinTolerance": {"action": "Continue", "goto_id": 0}, "expanded": true})"},
        {R"({"ValidateScrapType": 0, "ValidateScrapLabel": 7, "ValidateRemachiningType": 0, "ValidateWithinType": 0})",
         R"({"ReMachining": {"action": "Continue", "goto_id": -1}, "Scrap": {"action": "Continue", "goto_id": 7},
             "WithinTolerance": {"action": "Continue", "goto_id": -1}})"},
    };
    for (const row& r : rows) {
        Json::Value current;
        // Control and cycle are a pair that converts, so only the functions differ between the
        // rows.
        legacy::convert_legacy_operation(old_operation(R"({"ControlName": "Makino", "CycleID": "Cycle_1070"})",
                                                       std::string(R"("FunctionObjects": )") + r.functions),
                                         current);
        // Comparing the whole object also proves that "expanded" is absent where the row does not
        // list it.
        EXPECT_EQ(current["1"]["validation"], json(r.validation)) << r.functions;
        // Tool list and log ids depend on "AdjustSlot" and "CustomLogID", which none of these rows
        // has.
        EXPECT_FALSE(current["1"].isMember("tool_list")) << r.functions;
        EXPECT_FALSE(current["1"].isMember("custom_log_ids")) << r.functions;
    }
    Json::Value current;
    // With neither "FunctionObjects" nor "GeometryObjects" in the old cycle, their members are
    // left out instead of being filled with defaults.
    legacy::convert_legacy_operation(old_operation(R"({"ControlName": "Makino", "CycleID": "Cycle_1070"})"), current);
    EXPECT_FALSE(current["1"].isMember("validation"));
    EXPECT_FALSE(current["1"].isMember("plane_id"));
}

TEST(LegacyConversion, PlaneCustomOutputAndAToolSlotNoToolHas)
{
    Json::Value current;
    // The numbers are chosen for their type: the plane 3.7 is cut to 3, the version 5.0 is a real
    // and becomes the text "5.0", and the log id 5 becomes the text "5".
    ASSERT_TRUE(legacy::convert_legacy_operation(
        old_operation(R"({"ControlName": "Makino", "CycleID": "Cycle_1070", "ControlVersion": 5.0})",
                      R"("GeometryObjects": {"PlaneID": 3.7}, "FunctionObjects": {"AdjustSlot": 12, "CustomLogID": 5})"),
        current));
    const Json::Value& cycle = current["1"];
    EXPECT_EQ(cycle["plane_id"], 3);
    // Slot 12 has no tool, and the list then names the library's empty id instead of being left
    // out.
    EXPECT_EQ(cycle["tool_list"], json(R"({"expanded": false, "tool": ")" +
                                       utility_tool_text() + R"("})"));
    EXPECT_EQ(cycle["custom_log_ids"], json(R"([{"id": "5"}])"));
    EXPECT_EQ(cycle["control_version"], "5.0") << "a real as the library writes it";
}

TEST(LegacyConversion, MembersInByteOrderAndFailuresKept)
{
    // Members are compared as text, so "10" comes before "2". The unknown Cycle_9999 therefore
    // fails first, and the good cycle after it must still be converted.
    const Json::Value old = json(R"({
        "2": {"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"}},
        "10": {"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_9999"}}})");
    Json::Value current;
    EXPECT_FALSE(legacy::convert_legacy_operation(old, current));
    EXPECT_EQ(current.getMemberNames(), (std::vector<std::string>{"10", "2"}));
    EXPECT_EQ(current["2"]["id"], "makino_diameter_inside_datum");

    // A document without cycles succeeds and leaves the output null, not an empty object.
    for (const char* empty : {"{}", "null"}) {
        Json::Value none;
        EXPECT_TRUE(legacy::convert_legacy_operation(json(empty), none)) << empty;
        EXPECT_TRUE(none.isNull()) << empty;
    }
}

// An entry beside a good cycle that holds no cycle, or parameters that are not an array, is
// refused by name: never dropped, nor converted with every default.
TEST(LegacyConversion, AnEntryThatHoldsNoCycleOrParametersOfAnotherKindIsRefusedByName)
{
    // Each entry with its refusal text, which names the data file by its member name and quotes
    // the offending value as compact JSON. The entry itself is tested first, then its header, then
    // its parameters; only an array or, as shown after the loop, null will do for the parameters.
    const std::pair<const char*, const wchar_t*> rows[] = {
        {"5", L"the old data file 1 holds 5, not a cycle"},
        {"[]", L"the old data file 1 holds [], not a cycle"},
        {"null", L"the old data file 1 holds null, not a cycle"},
        {"{}", L"the old data file 1 holds no \"CycleHeader\", not a cycle"},
        {R"({"CycleParameters": []})", L"the old data file 1 holds no \"CycleHeader\", not a cycle"},
        {R"({"CycleHeader": "Makino"})", L"the old data file 1 holds the \"CycleHeader\" \"Makino\", not an object"},
        {R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"}, "CycleParameters": {"1": 5}})",
         L"the old data file 1 holds the \"CycleParameters\" {\"1\":5}, not an array"},
        {R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"}, "CycleParameters": "5"})",
         L"the old data file 1 holds the \"CycleParameters\" \"5\", not an array"},
        {R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"}, "CycleParameters": 5})",
         L"the old data file 1 holds the \"CycleParameters\" 5, not an array"},
    };
    for (const auto& [entry, reason] : rows) {
        // Names the entry in each failure message of this round.
        SCOPED_TRACE(entry);
        Json::Value current;
        std::wstring refusal;
        // The bad entry goes under "1" and a good cycle under "2": the call must return false and
        // give the reason, and still convert the second.
        EXPECT_FALSE(legacy::convert_legacy_operation(
            json(std::string(R"({"1": )") + entry +
                 R"(, "2": {"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"}}})"),
            current, &refusal));
        EXPECT_EQ(refusal, reason);
        EXPECT_EQ(current["2"]["id"], "makino_diameter_inside_datum");
    }
    // A cycle without parameters converts, as old data without them was written.
    Json::Value current;
    // Must still be empty after the call, as a successful conversion writes no refusal.
    std::wstring refusal;
    EXPECT_TRUE(legacy::convert_legacy_operation(
        json(R"({"1": {"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"}, "CycleParameters": null}})"),
        current, &refusal));
    EXPECT_EQ(refusal, L"");
}

TEST(LegacyConversion, OldValuesOfTheWrongTypeRaiseTheLibrarysError)
{
    // Each document has one value JsonCpp cannot convert: a text or a real beyond the int range
    // where a number is read, an array or an object where a text is read. The converter lets the
    // exception pass, so its caller has to catch it.
    for (const char* old : {R"({"1": {"CycleHeader": {"AppType": "0"}}})",
                            R"({"1": {"CycleHeader": {"ControlName": []}}})",
                            R"({"1": {"CycleHeader": {"CycleStrategy": 1e20}}})",
                            R"({"1": {"CycleHeader": {}, "FunctionObjects": {"AdjustSlot": "3"}}})",
                            R"({"1": {"CycleHeader": {}, "FunctionObjects": {"CustomLogID": {}}}})"}) {
        Json::Value current;
        EXPECT_THROW(legacy::convert_legacy_operation(json(old), current), Json::Exception) << old;
    }
}

}  // namespace legacy_conversion_test

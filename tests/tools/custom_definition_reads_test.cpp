// torvane-host post of a scratch copy of examples/shop_control_point.json over a user definition
// of its control that holds what the definition's form lets it hold: reals of a limit wider than
// 1e9 (or of none) at 2500000000, stored and as a default; a manual entry named by a number; a
// cycle switched on by the number 1; a variable range whose minimum lies above its maximum, from
// which the cycle, its result stored "#700", draws nothing. The probing operation is copied for
// the stored reals and the document posts in one run: every copy loads; a copy whose reals lie
// within the coordinates' range posts them, one that writes a real past it is refused by name.
#include "document_edits.h"
#include "host_run.h"
#include "shop_control_definition.h"
#include "stored_operations.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <string>

namespace custom_definition_reads_test {

const char* const example = "shop_control_point.json";
const int operation = 2;  // the probing operation; its Point Check is cut 1

class CustomDefinitionReads : public host_run::folder_test {};

TEST_F(CustomDefinitionReads, WhatTheDefinitionMayHoldLoadsAndPostsWithinTheRange)
{
    Json::Value document = document_edits::scratch_example(example, folder);
    shop_control_definition::write_user_definition(folder / "shared", [](Json::Value& definition) {
        Json::Value& cycle = definition["cycles"][0];
        cycle["params"].append(shop_control_definition::parameter_entry(20, "wide", "float", "B[{wide}]", 0.0));
        Json::Value limited =
            shop_control_definition::parameter_entry(21, "limited", "float", "U[{limited}]", 2500000000.0);
        limited["limit"]["min"] = -1e12;
        limited["limit"]["max"] = 1e12;
        cycle["params"].append(limited);
        cycle["manualEntries"][0]["name"] = 5;
        cycle["active"] = 1;
        definition["variable"]["min"] = 799;
        definition["variable"]["max"] = 700;
    });

    // The delivered operation (its result stored "#700", the reals their defaults: U past the
    // range), a copy with both reals stored at 2500000000 and one with both at the range's end.
    const Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(operation));
    const auto copy_at = [&](int copy, double value) {
        document_edits::copy_operation(document, operation, copy);
        Json::Value stored = data;
        for (const char* key : {"wide", "limited"})
            stored["1"]["parameters"][key]["value"] = value;
        stored_operations::replace(document, copy, stored_operations::written(stored) + "\n");
    };
    copy_at(3, 2500000000.0);
    copy_at(4, 99999.9999);
    document_edits::save(document, folder / example);

    const host_run::host_output result = host_run::post_document(folder / example, "", folder, folder / "shared");
    EXPECT_EQ(result.exit_code, 1);
    std::string refused;
    for (const int id : {operation, 3})
        refused += "Torvane Probing: The cycle 'Point Check' of the operation 'Measurement: Point Check' writes no NC: "
                   "it writes a value of 2500000000, past the coordinates' range of 99999.9999 either side of 0\n"
                   "torvane-host: the call mode 1, OP_Id " +
                   std::to_string(id) + ", Misc 1 writes no NC\n";
    EXPECT_EQ(result.err, refused);
    const std::string call = " G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 ";
    EXPECT_NE(result.out.find(call + "B99999.9999 U99999.9999 (POINT CHECK)\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("2500000000"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(" #700 = #135\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("Unable"), std::string::npos);
}

}  // namespace custom_definition_reads_test

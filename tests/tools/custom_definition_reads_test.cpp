// torvane-host post of a scratch copy of examples/shop_control_point.json over a user definition
// of its control that holds what the definition's form lets it hold: reals of a limit wider than
// 1e9 (or of none) at 2500000000, stored and as a default; a manual entry named by a number; a
// cycle switched on by the number 1; a variable range whose minimum lies above its maximum, from
// which the cycle, its result stored "#700", draws nothing. The probing operation is copied for
// the stored reals and the document posts in one run: every copy loads and posts.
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

TEST_F(CustomDefinitionReads, WhatTheDefinitionMayHoldLoadsAndPosts)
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

    // The delivered operation (its result stored "#700", the reals their defaults) and a copy with
    // both reals stored at 2500000000.
    const Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(operation));
    document_edits::copy_operation(document, operation, 3);
    Json::Value stored = data;
    for (const char* key : {"wide", "limited"})
        stored["1"]["parameters"][key]["value"] = 2500000000.0;
    stored_operations::replace(document, 3, stored_operations::written(stored) + "\n");
    document_edits::save(document, folder / example);

    const host_run::host_output result = host_run::post_document(folder / example, "", folder, folder / "shared");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    const std::string call = " G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 ";
    EXPECT_NE(result.out.find(call + "B0. U2500000000. (POINT CHECK)\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(call + "B2500000000. U2500000000. (POINT CHECK)\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(" #700 = #135\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("Unable"), std::string::npos);
}

}  // namespace custom_definition_reads_test

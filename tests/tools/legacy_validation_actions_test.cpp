// Old documents whose inspection cycles hold validation actions, through torvane-host post and
// `run … m_param --save`: the old form has no switch for them, so every action but Continue posts
// its branch, as the old program ran it, on every family whose old map carries them; the
// operation opened in its panel, OK'd and saved posts the same. A cycle whose three actions
// continue posts no branch, and a current cycle without a validation names the old actions in
// the box at load.
#include "host_run.h"
#include "legacy/legacy_conversion.h"
#include "legacy_documents.h"
#include "stored_operations.h"
#include "support/test_paths.h"
#include "window_run.h"

#include <gtest/gtest.h>

#include <json/value.h>
#include <json/writer.h>

#include <filesystem>
#include <string>
#include <vector>

namespace legacy_validation_actions_test {

namespace fs = std::filesystem;

// An old inspection cycle of a family, the bundled example whose machine runs its current cycle,
// and the branch its first cycle posts for Scrap = Stop, ReMachining = GotoEnd and
// WithinTolerance = Continue (empty: its current cycle has no validation).
struct family {
    const char* example;
    const char* control;
    const char* cycle;
    const char* parameters;  // the old positions' values, in order
    const char* branch;
    const char* jump;  // what the Scrap of GotoOperation to its own operation posts
};

const family families[] = {
    {"heidenhain_datum.json", "Heidenhain", "TCH PROBE 421", "50, 30, 20, 0, 60, -5, 2, 20, 1, 20.05, 19.95",
     "N3 FN 9: IF +Q182 EQU +1 GOTO LBL \"PRB_SCRAP_1_1\"\n"
     "N4 FN 9: IF +Q181 EQU +1 GOTO LBL \"PRB_REMACH_1_1\"\n"
     "N5 FN 9: IF +0 EQU +0 GOTO LBL \"PRB_WITHIN_1_1\"\n"
     "N6 ;Scrap\n"
     "N7 LBL \"PRB_SCRAP_1_1\"\n"
     "N8 M00\n"
     "N9 FN 9: IF +0 EQU +0 GOTO LBL \"PRB_CONTINUE_1_1\"\n"
     "N10 ;Re-machining\n"
     "N11 LBL \"PRB_REMACH_1_1\"\n"
     "N12 FN 9: IF +0 EQU +0 GOTO LBL \"PRB_PROGRAM_END\" ; End label\n"
     "N13 ;Within tolerance\n"
     "N14 LBL \"PRB_WITHIN_1_1\"\n"
     "N15 FN 9: IF +0 EQU +0 GOTO LBL \"PRB_CONTINUE_1_1\"\n"
     "N16 ;Continue\n"
     "N17 LBL \"PRB_CONTINUE_1_1\"\n",
     "FN 9: IF +0 EQU +0 GOTO LBL \"PRB_OP_LABEL_1\" ; Operation - 1\n"},
    {"renishaw_features.json", "Fanuc_Renishaw", "Cycle_2070", "50, 30, 20, -5, 2, 20, 0, 0, 0, 0.05",
     "N3 G65 P9814 D20. Z-8. R-2. H0.05\n"
     "N4 G65 P9810 Z20.\n"
     "N5 G65 P9833\n"
     "N6 IF [#143 GT 0.] GOTO 9002\n"
     "N7 IF [#143 LT 0.] GOTO 9003\n"
     "N8 GOTO 9004\n"
     "N9002 (SCRAP)\n"
     "N9 M00\n"
     "N10 GOTO 9005\n"
     "N9003 (RE-MACHINING)\n"
     "N11 GOTO 9999 (END LABEL)\n"
     "N9004 (WITHIN TOLERANCE)\n"
     "N12 GOTO 9005\n"
     "N9005 (CONTINUE)\n",
     " GOTO 9001 (OPERATION 2)\n"},
    {"blum_fanuc.json", "Fanuc_Blum", "Cycle009", "50, 30, 1, 20, -5, 2, 20, 0, 0, 0, 0, 1, 0.05",
     "N3 G65 P9700 A1. S20. X1. Z-8. R-2. T0.05 M3.\n"
     "N4 G65 P9703 Z20. M2.\n"
     "N5 M20\n"
     "N6 IF [#[#111+7]GT0.] GOTO 1999001\n"
     "N7 IF [#[#111+7]LT0.] GOTO 1999002\n"
     "N8 GOTO 1999003\n"
     "N1999001 (SCRAP)\n"
     "N9 M00\n"
     "N10 GOTO 1999004\n"
     "N1999002 (RE-MACHINING)\n"
     "N11 GOTO 1999999 (END LABEL)\n"
     "N1999003 (WITHIN TOLERANCE)\n"
     "N12 GOTO 1999004\n"
     "N1999004 (CONTINUE)\n",
     " GOTO 1999000 (OPERATION 1)\n"},
    {"siemens_hole.json", "Siemens", "Cycle014", "50, 30, 20, -5, 2, 20, 0, 0, 0, 0.05, -0.05",
     "N5 IF (_OVR[16] > 0.05) GOTO PRB_SCRAP_1_1\n"
     "N6 IF (_OVR[16] < -0.05) GOTO PRB_REMACH_1_1\n"
     "N7 GOTO PRB_WITHIN_1_1\n"
     "PRB_SCRAP_1_1: ; Scrap\n"
     "N8 M00\n"
     "N9 GOTO PRB_CONTINUE_1_1\n"
     "PRB_REMACH_1_1: ; Re-machining\n"
     "N10 GOTO PRB_PROGRAM_END ; End label\n"
     "PRB_WITHIN_1_1: ; Within tolerance\n"
     "N11 GOTO PRB_CONTINUE_1_1\n"
     "PRB_CONTINUE_1_1: ; Continue\n",
     " GOTO PRB_OP_LABEL_1 ; Operation - 1\n"},
    {"makino_bore_web.json", "Makino", "Cycle_2070", "50, 30, 20, -5, 2, 20, 0.05, -0.05",
     "N9 IF [[#122GT20.05]OR[#123GT20.05]] GOTO 1999001\n"
     "N10 IF [[#122LT19.95]OR[#123LT19.95]] GOTO 1999002\n"
     "N11 GOTO 1999003\n"
     "N1999001 (SCRAP)\n"
     "N12 M00\n"
     "N13 GOTO 1999004\n"
     "N1999002 (RE-MACHINING)\n"
     "N14 GOTO 1999999 (END LABEL)\n"
     "N1999003 (WITHIN TOLERANCE)\n"
     "N15 GOTO 1999004\n"
     "N1999004 (CONTINUE)\n",
     " GOTO 1999000 (OPERATION 1)\n"},
    {"okuma_osp.json", "Okuma_Renishaw", "Inspection_InsideDiameter", "50, 30, 20, -5, 2, 20, 1, 0.05, 0.05", "", ""},
};

std::string old_file(const family& f, int scrap, int remachining, int within, int label)
{
    std::string parameters;
    const std::string values = f.parameters;
    for (std::size_t start = 0; start < values.size();) {
        const std::size_t end = std::min(values.find(", ", start), values.size());
        parameters += (parameters.empty() ? "" : ", ") + std::string(R"({"Value": )") +
                      values.substr(start, end - start) + "}";
        start = end == values.size() ? end : end + 2;
    }
    return std::string(R"({"CycleHeader": {"ControlName": ")") + f.control + R"(", "CycleID": ")" + f.cycle +
           R"("}, "GeometryObjects": {"PlaneID": 1}, "CycleParameters": [)" + parameters +
           R"(], "FunctionObjects": {"ValidateScrapType": )" + std::to_string(scrap) +
           R"(, "ValidateScrapLabel": )" + std::to_string(label) + R"(, "ValidateRemachiningType": )" +
           std::to_string(remachining) + R"(, "ValidateWithinType": )" + std::to_string(within) + "}}";
}

// The converter's own action table, Continue first.
std::vector<int> old_actions()
{
    std::vector<int> actions;
    for (int action = 0; std::string(legacy::legacy_action_text(action)) != "UnknownAction"; ++action)
        actions.push_back(action);
    return actions;
}

class LegacyValidationActions : public host_run::folder_test {};

// Cut 1 holds the old Stop, GotoEnd and Continue; each later cut one action of the converter's
// table as its Scrap (jumping to its own operation), the others continuing. The old form posts
// what the same cycles post in the current form with their validation switched on where an
// action does not continue, the first cut's branch as pinned; the OK of the operation's panel
// saves them in the current form, which posts the same program again.
TEST_F(LegacyValidationActions, EveryOldActionPostsItsBranchBeforeAndAfterTheSave)
{
    const std::vector<int> actions = old_actions();
    ASSERT_EQ(actions.size(), 6u);
    for (const family& f : families) {
        SCOPED_TRACE(f.control);
        const fs::path root = folder / f.control;
        fs::create_directories(root / "twin");
        const int id = legacy_documents::first_probing_operation(f.example);
        std::vector<std::string> files = {old_file(f, 1, 4, 0, -1)};
        for (const int action : actions)
            files.push_back(old_file(f, action, 0, 0, id));
        // The current form: the converted cycles, each switched on where an action does not continue.
        Json::Value old(Json::objectValue);
        for (std::size_t i = 0; i < files.size(); ++i) {
            Json::Value file;
            ASSERT_TRUE(Json::Reader().parse(files[i], file));
            old[std::to_string(i + 1)] = file;
        }
        Json::Value current;
        ASSERT_TRUE(legacy::convert_legacy_operation(old, current));
        for (std::size_t i = 0; i < files.size(); ++i) {
            Json::Value& cycle = current[std::to_string(i + 1)];
            cycle["validation"]["expanded"] = i == 0 || actions[i - 1] != 0;
        }
        Json::StreamWriterBuilder compact;
        compact["indentation"] = "";

        const host_run::host_output posted =
            host_run::post_document(legacy_documents::old_form(f.example, files, root), "", root);
        const host_run::host_output twin = host_run::post_document(
            legacy_documents::current_form(f.example, Json::writeString(compact, current) + "\n", root / "twin"), "",
            root / "twin");
        EXPECT_EQ(posted.out, twin.out);
        EXPECT_EQ(twin.exit_code, 0) << twin.err;
        EXPECT_NE(posted.out.find(f.branch), std::string::npos) << posted.out;
        EXPECT_NE(posted.out.find(f.jump), std::string::npos) << posted.out;
        if (*f.branch == '\0') {
            const std::string operation = stored_operations::operation_name(
                host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" / f.example), id);
            EXPECT_EQ(posted.err.substr(0, posted.err.find(": the old data file")),
                      "Torvane Probing: Old values of the operation '" + operation + "' are not taken");
            EXPECT_NE(posted.err.find("the old data file 1 holds the action \"Stop\" for \"Scrap\" of "
                                      "'Inspection_InsideDiameter', which this cycle has no validation for; the old "
                                      "data file 1 holds the action \"GotoEnd\" for \"ReMachining\" of "
                                      "'Inspection_InsideDiameter', which this cycle has no validation for; the old "
                                      "data file 3 holds the action \"Stop\""),
                      std::string::npos)
                << posted.err;
        } else {
            EXPECT_EQ(posted.err, twin.err);
            EXPECT_EQ(posted.err.find("which this cycle has no validation for"), std::string::npos);
        }

        // Opened in its panel and OK'd, saved in the current form: the same program.
        Json::Value steps(Json::arrayValue);
        Json::Value ok(Json::objectValue);
        ok["kind"] = "click";
        ok["control"] = 4;
        steps.append(ok);
        const host_run::host_output ran =
            window_run::run(root, f.example, host_run::read_json(root / f.example), steps, "m_param", root / "shared",
                            "--operation " + std::to_string(id));
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        const Json::Value saved = host_run::read_json(root / "OUT.json");
        EXPECT_EQ(window_run::program(root, "OUT.json", f.example), posted.out);
        const Json::Value stored = stored_operations::parsed(stored_operations::texts(saved).at(id));
        EXPECT_EQ(stored["1"]["validation"]["ReMachining"]["action"], "GotoEnd");
        EXPECT_EQ(stored["1"]["validation"]["expanded"], true);
        EXPECT_EQ(stored["2"]["validation"]["expanded"], false) << "all three continue";
    }
}

}  // namespace legacy_validation_actions_test

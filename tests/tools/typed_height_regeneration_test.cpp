// torvane-host run of the operation panel on a scratch copy of a bundled example's base: a
// cycle measured at the lower end of a sloped line is picked, a measuring height and a position
// are typed and OK pressed; the later regenerations of the saved operation, the post's and the
// host's own (torvane-host regen), give back what was typed.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace typed_height_regeneration_test {

namespace fs = std::filesystem;

using script_steps::menu_choice;
using script_steps::on_control;

struct typed_case {
    const char* base;   // under examples/sources/
    const char* cycle;  // the cycle menu's item
    std::vector<std::pair<int, const char*>> typed;  // input control, text
    std::string program;  // the whole NC, or
    std::vector<std::string> lines;  // lines it must hold
    const char* operation;  // the probing operation's id
    std::string moves;  // its NCI records as torvane-host regen prints them
};

// The NCI header records of a probing operation, before its moves.
const std::string nci_header = "1011\n1013\n1014\n1016\n1017\n20010\n20011\n20012\n20013\n1002\n";

// A rapid over `at` ("X Y") at the clearance height 20.
std::string over(const std::string& at) { return "0 end " + at + " 20. feed -2.\n"; }
// One touch at `at` at the measuring height -7.5: its approach, touch and retract feeds.
std::string touch(const std::string& at)
{
    return "1 end " + at + " -7.5 feed 2000.\n1 end " + at + " -7.5 feed 500.\n1 end " + at + " -7.5 feed 2000.\n";
}

class TypedHeightRegeneration : public host_run::folder_test {
protected:
    // The base with the sloped line (150, 30, -10) to (250, 30, -12) as entity 99, the cycle
    // made on it through the panel, saved; the saved document's path.
    std::string made(const typed_case& c, host_run::host_output& ran) const
    {
        const fs::path place = folder / "run";
        fs::remove_all(place);
        fs::create_directories(place / "sources");
        fs::create_directories(place / "user" / "Mill" / "NCI");
        Json::Value document = document_edits::scratch_example(std::string("sources/") + c.base, place);
        document["host"]["user_folder"] = (place / "user").string() + "/";
        Json::Value line(Json::objectValue);
        line["type"] = "line";
        line["id"] = 99;
        line["level"] = 0;
        for (const auto& [key, z, x] : {std::tuple{"start", -10.0, 150.0}, std::tuple{"end", -12.0, 250.0}}) {
            line[key].append(x);
            line[key].append(30.0);
            line[key].append(z);
        }
        document["entities"].append(line);
        Json::Value script(Json::arrayValue);
        script.append(menu_choice(c.cycle));
        script.append(on_control("tab", 1272, "Cycle"));
        script.append(on_control("right_click", 1971));
        script.append(menu_choice("Select points"));
        Json::Value pick(Json::objectValue);
        pick["kind"] = "pick_entity";
        pick["entity"] = 99;
        script.append(pick);
        Json::Value escape(Json::objectValue);
        escape["kind"] = "pick_key";
        escape["key"] = 27;
        script.append(escape);
        for (const auto& [control, text] : c.typed)
            script.append(on_control("type", control, text));
        script.append(on_control("click", 4));
        document["script"] = script;
        const fs::path doc = place / "sources" / "typed.json";
        std::ofstream(doc, std::ios::binary) << document;
        const std::string saved = (place / "typed_height.json").string();
        ran = host("run '" + doc.string() + "' m_main --save '" + saved + "'");
        return saved;
    }

    host_run::host_output host(const std::string& arguments) const
    {
        return host_run::run_captured(
            "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" + std::string(torvane_test::bin_dir()) +
                "/torvane-host' " + arguments,
            folder);
    }
};

TEST_F(TypedHeightRegeneration, ATypedHeightAndPositionPostAsTypedOnEveryRegeneration)
{
    // The picked line is shortened to X160..240 at its ends' heights; the typed measuring height
    // -7.5 (the picked lower end is -12) and clearance height 20 stay, and so does a typed first X.
    const typed_case cases[] = {
        {"renishaw_alignment.base.json",
         "4th axis X measurement (O9818)",
         {{11001, "170"}, {11005, "-7.5"}, {11007, "20"}},
         "%\n(typed_height)\n" + host_run::face_mill +
             "T20 M6\nG0 X205. Y30. Z20.\n"
             "N1 G65 P9832\n"
             "N2 G65 P9810 X205. Y30. Z20. F2000.\n"
             "N3 G65 P9818 X70. Z-7.5 K2. S1.\n"
             "N4 G65 P9810 Z20.\n"
             "N5 G65 P9833\n"
             "M30\n%\n",
         {},
         "2",
         nci_header + over("205. 30.") + over("170. 30.") + touch("170. 30.") + over("170. 30.") + over("240. 30.") +
             touch("240. 30.") + over("240. 30.") + over("205. 30.")},
        {"heidenhain.base.json",
         "TCH PROBE 403 ROT IN C-AXIS",
         {{11000, "170"}, {11006, "-7.5"}, {11008, "20"}},
         "",
         {" Q263  =      +170. ;1ST POINT 1ST AXIS ~\n", " Q265  =      +240. ;2ND POINT 1ST AXIS ~\n",
          " Q261  =       -7.5 ;MEASURING HEIGHT ~\n", " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"},
         "1",
         nci_header + over("170. 33.") + over("170. 33.") + touch("170. 33.") + over("170. 33.") + over("240. 33.") +
             touch("240. 33.") + over("240. 33.")},
        {"makino.base.json",
         "4th axis X measurement",
         {{11001, "170"}, {11003, "-7.5"}, {11005, "20"}},
         "",
         {"N3 G1 Z-7.5 F2000.\n", "N4 G65 P9730 D5. H-7.5 X70. S0.\n", "N6 G0 Z20.\n"},
         "1",
         nci_header + over("170. 30.") + over("170. 30.") + touch("170. 30.") + over("170. 30.") + over("240. 30.") +
             touch("240. 30.") + over("240. 30.") + over("240. 30.")},
    };
    for (const typed_case& c : cases) {
        SCOPED_TRACE(c.cycle);
        host_run::host_output ran;
        const std::string saved = made(c, ran);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const host_run::host_output first = host("post '" + saved + "'");
        ASSERT_EQ(first.exit_code, 0) << first.err;
        if (!c.program.empty()) {
            EXPECT_EQ(first.out, c.program);
        }
        for (const std::string& line : c.lines)
            EXPECT_NE(first.out.find(line), std::string::npos) << line << first.out;
        // The host regenerates the saved operation outside a post too: its toolpath is at the
        // typed heights.
        const host_run::host_output regenerated = host("regen '" + saved + "' " + c.operation);
        EXPECT_EQ(regenerated.exit_code, 0) << regenerated.err;
        EXPECT_EQ(regenerated.err, "");
        EXPECT_EQ(regenerated.out, c.moves);
    }
}

}  // namespace typed_height_regeneration_test

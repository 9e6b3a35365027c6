// torvane-host regen and post on a scratch copy of the toolpath_cells posting example, with a
// user definition of toolpath_cells in the shared folder: the delivered one with one text of
// its cycle "Edge Find" changed. A text of a move that yields no number makes no move at all:
// one box names the definition, the cycle, the group, the move and the field with its text as
// typed, the operation does not regenerate and is posted without it, and both commands exit 1.
// An array value or an iterator text that yields no number leaves out what it always did, and
// the same box names it.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>

namespace toolpath_cells_texts_test {

namespace fs = std::filesystem;

using host_run::host_output;

const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
const fs::path delivered =
    fs::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls" / "toolpath_cells";

// The moves of the example (toolpath_cells_example_test.cpp): the approach, then the ring at -2
// and at -4.
std::string ring_pass(const std::string& z)
{
    return "0 end 40. 20. " + z + " feed -2.\n1 end 45. 20. " + z + " feed 500.\n3 end 40. 28. " + z +
           " centre 40. 20. " + z + " feed 2000.\n0 end 40. 20. " + z + " feed -2.\n";
}
const std::string records = "1011\n1013\n1014\n1016\n1017\n20010\n20011\n20012\n20013\n1002\n";
const std::string approach = "1 end 40. 20. 2.8764 feed 2000.\n";

// The example's program, and the program without its probing operation: the face milling only.
const std::string example_program = "%\n(toolpath_cells_toolpath)\n" + host_run::face_mill +
                                    "T20 M6\nG0 X40. Y20. Z-2.\nN1 G65 P9830 Z-2.124 F16. M1\nM30\n%\n";
const std::string without_probing = "%\n(toolpath_cells_toolpath)\n" + host_run::face_mill + "M30\n%\n";

Json::Value& cycle_of(Json::Value& definition) { return definition["cycles"][0]; }

Json::Value& group_of(Json::Value& definition, const std::string& name)
{
    for (Json::Value& group : cycle_of(definition)["toolpath"])
        if (group["name"] == name)
            return group;
    ADD_FAILURE() << "no group " << name;
    return definition;
}

Json::Value& move_of(Json::Value& definition, const std::string& group, int num_id)
{
    for (Json::Value& move : group_of(definition, group)["moves"])
        if (move["num_id"] == num_id)
            return move;
    ADD_FAILURE() << "no move " << num_id;
    return definition;
}

class ToolpathCellsTexts : public host_run::folder_test {
protected:
    void SetUp() override
    {
        folder_test::SetUp();
        fs::create_directories(folder / "document" / "posts");
        fs::copy_file(examples / "toolpath_cells_toolpath.json", document());
        fs::copy_file(examples / "posts" / "Toolpath Cells.pst", folder / "document" / "posts" / "Toolpath Cells.pst");
    }
    fs::path document() const { return folder / "document" / "toolpath_cells_toolpath.json"; }
    fs::path definition_file() const
    {
        return folder / "shared" / "custom_cycles" / "custom_controls" / "toolpath_cells" / "control_config.json";
    }
    // The shared folder holds the delivered definition changed by `change`.
    void write_definition(const std::function<void(Json::Value&)>& change) const
    {
        fs::create_directories(definition_file().parent_path());
        fs::copy_file(delivered / "custom_translations.json", definition_file().parent_path() / "custom_translations.json",
                      fs::copy_options::overwrite_existing);
        Json::Value definition;
        std::ifstream in(delivered / "control_config.json", std::ios::binary);
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr));
        change(definition);
        std::ofstream(definition_file(), std::ios::binary | std::ios::trunc) << definition.toStyledString();
    }
    host_output host(const std::string& command) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' " + command + " '" +
                                          document().string() + "'" + (command == "regen" ? " 2" : ""),
                                      folder);
    }
    std::string box(const std::string& reason) const
    {
        return "Torvane Probing: The custom definition file " + definition_file().string() + " cannot be used: " +
               reason + "\n";
    }
};

TEST_F(ToolpathCellsTexts, TheScratchCopyWithTheDeliveredDefinitionPostsAsTheExample)
{
    write_definition([](Json::Value&) {});
    const host_output regen = host("regen");
    EXPECT_EQ(regen.exit_code, 0) << regen.err;
    EXPECT_EQ(regen.out, records + approach + ring_pass("-2.") + ring_pass("-4."));
    const host_output post = host("post");
    EXPECT_EQ(post.exit_code, 0);
    EXPECT_EQ(post.err, "");
    EXPECT_EQ(post.out, example_program);
}

struct move_case {
    const char* group;
    int move;
    const char* object;
    const char* key;
    const char* text;
    const char* shown;  // the move and field as the box names them
};

// Each field of each move type, with a word, nothing, a number out of range, "nan", a
// closing bracket without its opening, an expression the evaluator refuses, or a text that only
// starts with a number ("1,5", "5 4", "45abc", an expression followed by more); every row through
// regen, one row of each move type also through post (the hook's own tests take every field with
// every text).
TEST_F(ToolpathCellsTexts, AMoveTextThatYieldsNoNumberMakesNoMoveAndIsNamedInOneBox)
{
    const move_case cases[] = {
        {"Approach", 1, "position", "x", "abc", "Position X \"abc\" of the move \"Above\" in the group \"Approach\""},
        {"Approach", 1, "position", "y", "", "Position Y \"\" of the move \"Above\" in the group \"Approach\""},
        {"Approach", 1, "position", "z", "1e400", "Position Z \"1e400\" of the move \"Above\" in the group \"Approach\""},
        {"Bore Ring", 1, "position", "x", "nan", "Position X \"nan\" of the move \"Centre\" in the group \"Bore Ring\""},
        {"Bore Ring", 1, "position", "y", "&{C1.y1}]",
         "Position Y \"&{C1.y1}]\" of the move \"Centre\" in the group \"Bore Ring\""},
        {"Bore Ring", 4, "position", "z", "[{probe_depth}*]",
         "Position Z \"[{probe_depth}*]\" of the move \"Centre\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "position", "x", "", "Position X \"\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "position", "y", "1e400", "Position Y \"1e400\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "position", "z", "nan", "Position Z \"nan\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "direction", "x", "(1)]",
         "Measuring Direction X \"(1)]\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "direction", "y", "abc",
         "Measuring Direction Y \"abc\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "direction", "z", "", "Measuring Direction Z \"\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "position", "x", "1e400", "Position X \"1e400\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "position", "y", "nan", "Position Y \"nan\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "position", "z", "[(1]", "Position Z \"[(1]\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "center", "x", "abc", "Center X \"abc\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "center", "y", "", "Center Y \"\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "center", "z", "1e400", "Center Z \"1e400\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "angle", "target", "nan", "Target Angle \"nan\" of the move \"Around\" in the group \"Bore Ring\""},
        // Texts that only start with a number, and an expression whose expansion does.
        {"Approach", 1, "position", "z", "1,5", "Position Z \"1,5\" of the move \"Above\" in the group \"Approach\""},
        {"Bore Ring", 2, "center", "x", "5 4", "Center X \"5 4\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "position", "y", "45abc", "Position Y \"45abc\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 3, "direction", "x", "1,5",
         "Measuring Direction X \"1,5\" of the move \"Wall\" in the group \"Bore Ring\""},
        {"Bore Ring", 2, "angle", "target", "45abc",
         "Target Angle \"45abc\" of the move \"Around\" in the group \"Bore Ring\""},
        {"Bore Ring", 1, "position", "z", "[{probe_depth}] 4",
         "Position Z \"[{probe_depth}] 4\" of the move \"Centre\" in the group \"Bore Ring\""},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const move_case& c = cases[row];
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.move) + " " + c.object + "." + c.key + " \"" + c.text +
                     "\"");
        write_definition([&](Json::Value& d) {
            Json::Value& move = move_of(d, c.group, c.move);
            if (std::string(c.object) == "direction") {
                move["auto_direction"] = false;
                move["direction"] = Json::Value(Json::objectValue);
                move["direction"]["x"] = "1";
                move["direction"]["y"] = "0";
                move["direction"]["z"] = "0";
            }
            move[c.object][c.key] = c.text;
        });
        const std::string named =
            box(std::string("its cycle \"Edge Find\" builds no toolpath, as ") + c.shown + " yields no number");
        const host_output regen = host("regen");
        EXPECT_EQ(regen.exit_code, 1);
        EXPECT_EQ(regen.out, "");
        EXPECT_EQ(regen.err, named + "torvane-host: operation 2 does not regenerate\n");
        if (row % 5 != 0)
            continue;
        const host_output post = host("post");
        EXPECT_EQ(post.exit_code, 1);
        EXPECT_EQ(post.err, named + "torvane-host: operation 2 does not regenerate; posted without it\n");
        // Neither a positioning move nor the cycle's call: the face milling alone.
        EXPECT_EQ(post.out, without_probing);
        EXPECT_EQ(post.out.find("G0 X0. Y0. Z0."), std::string::npos);
    }
}

// The array value left out runs one pass less; an iterator whose step or condition yields no
// number runs no pass. The approach and the cycle's call stay, and the box names the value.
TEST_F(ToolpathCellsTexts, AnArrayValueOrIteratorTextThatYieldsNoNumberIsLeftOutWithItsBox)
{
    const auto iterator = [](Json::Value& d, const char* step, const char* expression1) {
        Json::Value& ring = group_of(d, "Bore Ring");
        ring["loop_type"] = "iterator";
        ring["initialization"] = "-2";
        ring["condition"]["operator"] = ">=";
        ring["condition"]["expression1"] = expression1;
        ring["condition"]["expression2"] = "-4";
        ring["increment"]["operator"] = "-=";
        ring["increment"]["value"] = step;
    };
    write_definition([&](Json::Value& d) { iterator(d, "2", "[{probe_depth}]"); });
    ASSERT_EQ(host("regen").out, records + approach + ring_pass("-2.") + ring_pass("-4."))
        << "the ring as an iterator runs the example's two passes";

    const struct {
        const char* name;
        std::function<void(Json::Value&)> change;
        std::string moves;
        std::string reason;
    } cases[] = {
        {"a value with text after its number", [](Json::Value& d) { group_of(d, "Bore Ring")["values"][1]["value"] = "-4mm]"; },
         records + approach + ring_pass("-2."),
         "its cycle \"Edge Find\" leaves out the array value 2 of the group \"Bore Ring\", as its text \"-4mm]\" yields "
         "no number"},
        {"a value with a decimal comma", [](Json::Value& d) { group_of(d, "Bore Ring")["values"][1]["value"] = "-4,5"; },
         records + approach + ring_pass("-2."),
         "its cycle \"Edge Find\" leaves out the array value 2 of the group \"Bore Ring\", as its text \"-4,5\" yields "
         "no number"},
        {"a value with blanks around it", [](Json::Value& d) { group_of(d, "Bore Ring")["values"][1]["value"] = " -4 "; },
         records + approach + ring_pass("-2.") + ring_pass("-4."), ""},
        {"an array value", [](Json::Value& d) { group_of(d, "Bore Ring")["values"][1]["value"] = "abc"; },
         records + approach + ring_pass("-2."),
         "its cycle \"Edge Find\" leaves out the array value 2 of the group \"Bore Ring\", as its text \"abc\" yields no "
         "number"},
        {"an iterator's step", [&](Json::Value& d) { iterator(d, "two", "[{probe_depth}]"); }, records + approach,
         "its cycle \"Edge Find\" runs no pass of the group \"Bore Ring\", as its increment Value \"two\" yields no "
         "number"},
        {"an iterator's condition", [&](Json::Value& d) { iterator(d, "2", "{probe_depth}"); }, records + approach,
         "its cycle \"Edge Find\" ends the loop of the group \"Bore Ring\", as its First Expression \"{probe_depth}\" "
         "yields no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.reason);
        write_definition(c.change);
        const std::string named = c.reason.empty() ? "" : box(c.reason);
        const host_output regen = host("regen");
        EXPECT_EQ(regen.exit_code, 0);
        EXPECT_EQ(regen.out, c.moves);
        EXPECT_EQ(regen.err, named);
        const host_output post = host("post");
        EXPECT_EQ(post.exit_code, 0);
        EXPECT_EQ(post.err, named);
        // The positioning is the ring's first rapid, or with no ring the approach's end.
        EXPECT_EQ(post.out.find("G0 X0. Y0. Z0."), std::string::npos) << post.out;
        if (c.moves.find(ring_pass("-2.")) != std::string::npos) {
            EXPECT_EQ(post.out, example_program);
        }
    }
}

// A side of the group's condition (the bore's diameter above 10) that yields no number, or only
// starts with one ("1,5" is never 1, "16,5" never 16), is never read as a number: as a move's
// text, it stops the cycle's toolpath, one box names it, the operation does not regenerate and
// is posted without it, and both commands exit 1.
TEST_F(ToolpathCellsTexts, AConditionSideThatYieldsNoNumberMakesNoToolpathAndIsNamedInOneBox)
{
    const struct {
        const char* key;
        const char* text;
        const char* shown;
    } cases[] = {
        {"expression1", "1,5", "First Expression \"1,5\""},
        {"expression1", "16,5", "First Expression \"16,5\""},
        {"expression2", "10abc", "Second Expression \"10abc\""},
        {"expression2", "10mm", "Second Expression \"10mm\""},
        {"expression1", "[&{C1.diameter}] 4", "First Expression \"[&{C1.diameter}] 4\""},
        // A sign with no value after it, and a group the evaluator refuses.
        {"expression2", "5-", "Second Expression \"5-\""},
        {"expression2", "[-]", "Second Expression \"[-]\""},
        {"expression2", "[5*]", "Second Expression \"[5*]\""},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string(c.key) + " \"" + c.text + "\"");
        write_definition([&](Json::Value& d) { group_of(d, "Bore Ring")["conditions"][0][c.key] = c.text; });
        const std::string named = box(std::string("its cycle \"Edge Find\" builds no toolpath, as the ") + c.shown +
                                      " of the condition 2 of the group \"Bore Ring\" yields no number");
        const host_output regen = host("regen");
        EXPECT_EQ(regen.exit_code, 1);
        EXPECT_EQ(regen.out, "");
        EXPECT_EQ(regen.err, named + "torvane-host: operation 2 does not regenerate\n");
        if (row % 2 != 0)
            continue;
        const host_output post = host("post");
        EXPECT_EQ(post.exit_code, 1);
        EXPECT_EQ(post.err, named + "torvane-host: operation 2 does not regenerate; posted without it\n");
        EXPECT_EQ(post.out, without_probing);
    }
}

// A side of the group's condition is the number or expression it is, signs and brackets
// included, a sign inside a bracket group too: the bore's diameter 16 stays above "+10", "-5",
// "[0-5]", "[0-0.0001]", "[-30]", "[2*-15]", "[0+-30]", P1's z ("[&{P1.z1}]", -2.1236, written
// "-2.1236" before the side is read) and its negation ("[-&{P1.z1}]", 2.1236), and below
// "[+30]", so the ring is made and posted as in the example, or not made; P1's z against "[0-2]"
// and "-2" holds or fails by its own sign, as no side read as 0 or as 2.1236 would.
TEST_F(ToolpathCellsTexts, AConditionSideWithASignOrBelowZeroIsTheNumberItNames)
{
    const struct {
        const char* expression1;
        const char* equality;
        const char* expression2;
        bool holds;
    } cases[] = {
        {"[&{C1.diameter}]", ">", "10", true},  // the example's own
        {"[&{C1.diameter}]", ">", "+10", true},
        {"[&{C1.diameter}]", ">", "-5", true},
        {"[&{C1.diameter}]", ">", "[0-5]", true},
        {"[&{C1.diameter}]", ">", "[0-0.0001]", true},
        {"[&{C1.diameter}]", ">", "[&{P1.z1}]", true},
        {"[&{C1.diameter}]", ">", "(0-5)", true},
        {"[&{C1.diameter}]", ">", "[-30]", true},
        {"[&{C1.diameter}]", ">", "[+30]", false},
        {"[&{C1.diameter}]", ">", "[2*-15]", true},
        {"[&{C1.diameter}]", ">", "[0+-30]", true},
        {"[&{C1.diameter}]", ">", "[-&{P1.z1}]", true},
        {"[&{P1.z1}]", "<", "[0-2]", true},
        {"[&{P1.z1}]", "<", "-2", true},
        {"[&{P1.z1}]", ">", "-2", false},
        {"[&{P1.z1}]*-1", ">", "2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expression1) + " " + c.equality + " " + c.expression2);
        write_definition([&](Json::Value& d) {
            Json::Value& condition = group_of(d, "Bore Ring")["conditions"][0];
            condition["expression1"] = c.expression1;
            condition["equality"] = c.equality;
            condition["expression2"] = c.expression2;
        });
        const host_output regen = host("regen");
        EXPECT_EQ(regen.exit_code, 0);
        EXPECT_EQ(regen.err, "");
        EXPECT_EQ(regen.out, records + approach + (c.holds ? ring_pass("-2.") + ring_pass("-4.") : ""));
        const host_output post = host("post");
        EXPECT_EQ(post.exit_code, 0);
        EXPECT_EQ(post.err, "");
        if (c.holds) {
            EXPECT_EQ(post.out, example_program);
        } else {
            EXPECT_NE(post.out.find("G65 P9830"), std::string::npos) << post.out;
        }
    }
}

}  // namespace toolpath_cells_texts_test

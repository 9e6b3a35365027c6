// torvane-host run: a ribbon command on a document while the document's user steps are played
// on the probing settings panel, what it prints and saves, and how a step that cannot be played
// fails it.
#include "host_run.h"
#include "support/test_paths.h"

#include <json/json.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace run_command_test {

namespace fs = std::filesystem;

const fs::path source = torvane_test::source_dir();
// Built from `source` above, which has to stay declared first: namespace-scope constants of one
// file are initialised in the order they are written.
const fs::path example = source / "examples" / "heidenhain_rotation.json";

// The jsoncpp stream operator throws on malformed text, so a bad script literal or a broken saved
// file ends the test here rather than yielding a null value that later comparisons would
// misreport.
Json::Value parse(const std::string& text)
{
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

// Each test writes a document with `scripted`, plays a command on it with `run` or `host`, and
// then looks at the exit code, the two output streams and whether `saved()` came into being.
class RunCommand : public host_run::folder_test {
protected:
    // The Heidenhain example in the test's folder (its post by absolute path) with `script`.
    fs::path scripted(const std::string& script, const std::function<void(Json::Value&)>& change = {}) const
    {
        Json::Value document = parse(host_run::slurp(example));
        Json::Value& machine = document["groups"][0]["machine"];
        // A relative post path is meant from the example's own folder, and the copy lies
        // elsewhere, so it is joined to that folder before writing. A path that is already
        // absolute passes through the join unchanged.
        machine["post_file"] = (example.parent_path() / machine["post_file"].asString()).string();
        document["script"] = parse(script);
        // Called last, so a test's change wins over what was set above; the tests with plain.pst
        // replace the post path this way.
        if (change)
            change(document);
        // The name is the same on every call, so a second `scripted` in one test overwrites the
        // first document. Run a document before scripting the next; the last test also expects
        // this very name in an error text.
        const fs::path file = folder / "doc.json";
        // The unnamed stream is closed at the end of this statement, so the file is complete on
        // disk before a child process opens it.
        std::ofstream(file, std::ios::binary) << document.toStyledString();
        return file;
    }
    // torvane-host with the test's own shared folder.
    host_run::host_output host(const std::string& arguments) const
    {
        // The variable is set for this one command only, which makes the preferences land under
        // the test's folder, where a test can look for them. `arguments` goes to the shell as it
        // is, so callers quote their own paths.
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' " + arguments,
                                      folder);
    }
    host_run::host_output run(const fs::path& document, const std::string& command, const std::string& options = "") const
    {
        return host("run '" + document.string() + "' " + command + " " + options);
    }
    // Only names the path and creates nothing, so the file's existence tells whether a run saved.
    fs::path saved() const { return folder / "saved.json"; }
};

TEST_F(RunCommand, TheStepsActOnThePanelInOrderAndTheSavedDocumentPostsAsBefore)
{
    // The order matters: check box 6404 can be pressed only after the Language tab is chosen.
    // Without that step the same click is refused as being inside a hidden window, as a case of
    // the next test shows.
    const fs::path document = scripted(R"([
        {"kind": "click", "control": 6410},
        {"kind": "tab", "control": 1599, "text": "Language"},
        {"kind": "click", "control": 6404},
        {"kind": "right_click", "control": 6402, "point": [5, 5]},
        {"kind": "click", "control": 4}])");
    const fs::path out = folder / "heidenhain_rotation.json";  // the program is named after it
    const auto result = run(document, "m_open_probing_settings", "--save '" + out.string() + "'");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    // The export's answer, said for what it is.
    EXPECT_EQ(result.out, "m_open_probing_settings returned 0 to the host (every ribbon command returns 0)\n");
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(fs::exists(folder / "shared" / "preferences.json")) << "the colour button saves the preferences";

    // The saved file is read back for its `script` member: played steps are dropped from it, so
    // the posting below has none left to replay.
    const Json::Value written = parse(host_run::slurp(out));
    EXPECT_FALSE(written.isMember("script")) << "every step was taken";
    const auto posted = host("post '" + out.string() + "'");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    // The saved document's program must equal that of the untouched example, so working the panel
    // and saving may not alter what is posted.
    EXPECT_EQ(posted.out, host_run::post_example("heidenhain_rotation.json", "", folder).out);
}

TEST_F(RunCommand, AStepThatCannotActOrIsLeftUnusedFailsTheCommandAndNothingIsSaved)
{
    // Each message is the whole error output, and steps count from 1 in it. In the fourth case the
    // click on control 2 already ends the command, so step 2, the click on control 4, is the one
    // reported.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {R"([{"kind": "click", "control": 77}, {"kind": "click", "control": 4}])",
         "torvane-host: step 1 (click on control 77): no window has a control 77\n"},
        {R"([{"kind": "click", "control": 6404}])",
         "torvane-host: step 1 (click on control 6404): check boxes inside a hidden window cannot be pressed: "
         "Button 6404 (hidden: #32770 0)\n"},
        {R"([{"kind": "tab", "control": 1599, "text": "Cycle"}])",
         "torvane-host: step 1 (tab \"Cycle\" of control 1599): tab controls have no tab \"Cycle\": "
         "SysTabControl32 1599\n"},
        {R"([{"kind": "click", "control": 2}, {"kind": "click", "control": 4}])",
         "torvane-host: the command ended before step 2 (click on control 4)\n"},
        {R"([{"kind": "menu_choice", "text": "Datum"}, {"kind": "click", "control": 4}])",
         "torvane-host: the command opened no menu for step 1 (menu_choice \"Datum\")\n"},
        {R"([{"kind": "pick_key", "key": 27}, {"kind": "click", "control": 4}])",
         "torvane-host: no wait of the command took step 1 (pick_key 27)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto result = run(scripted(c.script), "m_open_probing_settings", "--save '" + saved().string() + "'");
        EXPECT_EQ(result.exit_code, 1);
        // Even where the command itself ran to its end, a leftover step suppresses the line with
        // its return value.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
        EXPECT_FALSE(fs::exists(saved()));
    }
}

// The cycle menu's entry mistyped: the run stops at that step, saying that the menu has no such
// entry and what it offers, not at a later step it never reached; nothing is saved.
TEST_F(RunCommand, AMenuChoiceTheMenuLacksIsNamedWithWhatTheMenuOffers)
{
    const fs::path document = scripted(R"([
        {"kind": "menu_choice", "text": "TCH PROBE 421 MEASURE HOLES"},
        {"kind": "tab", "control": 1272, "text": "Cycle"},
        {"kind": "click", "control": 4}])");
    const auto result = run(document, "m_main", "--save '" + saved().string() + "'");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    // The offer lists the top level of the menu only, marking each entry that opens a submenu, and
    // step 1 is named although two more steps follow.
    EXPECT_EQ(result.err, "torvane-host: step 1 (menu_choice \"TCH PROBE 421 MEASURE HOLES\"): the menu has no such "
                          "entry; it offers \"Workpiece Alignment\" (submenu), \"Workpiece Datum\" (submenu), "
                          "\"Workpiece Inspection\" (submenu)\n");
    EXPECT_FALSE(fs::exists(saved()));
}

TEST_F(RunCommand, WithoutAMenuChoiceTheMainCommandCreatesNothing)
{
    const fs::path document = scripted("[]");
    const fs::path untouched = folder / "untouched.json";
    // The baseline is the same document saved by another command, so both sides of the comparison
    // below went through the same saving and a difference can come only from `m_main`. The test
    // stops here if there is no baseline.
    ASSERT_EQ(run(document, "RibbonGroupProbing", "--save '" + untouched.string() + "'").exit_code, 0);
    const auto result = run(document, "m_main", "--save '" + saved().string() + "'");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, host_run::run_answer("m_main"));
    const Json::Value operations = parse(host_run::slurp(saved()))["operations"];
    EXPECT_EQ(operations, parse(host_run::slurp(untouched))["operations"]);
    // Comparing with the example as well catches a change in the number of operations that both
    // runs would share.
    EXPECT_EQ(operations.size(), parse(host_run::slurp(example))["operations"].size());
}

// The panel on a post without probing shows one box, with only an OK button. A box takes only
// one of its buttons, and every answer of the script must be taken by the box or dialog it is
// for: an answer that is no button of its box, or that nothing took, fails the run by name and
// nothing is saved; the answers used are not saved.
TEST_F(RunCommand, ABoxTakesOneOfItsButtonsAndAnAnswerNothingTookFailsTheRun)
{
    std::ofstream(folder / "plain.pst") << "# Post\nfprmt\n";
    const std::string box = "Torvane Probing: The selected post processor does not support probing\n";
    // Answers are matched by kind, not strictly by position: in the fifth case the box takes
    // answer 2 although an unused file_dialog answer stands before it, and only answer 1 is
    // reported. The last case gives the box no answer at all, and still only the plane_list one is
    // named.
    const struct {
        const char* answers;
        const char* failure;  // empty: the run succeeds
    } cases[] = {
        {R"([{"kind": "message_box", "number": 1}])", ""},
        {R"([{"kind": "message_box", "number": 2}])",
         "message box answer 1 of the script, 2 (Cancel), is no button of the box \"Torvane Probing: The selected post "
         "processor does not support probing\", whose buttons are OK (1)"},
        {R"([{"kind": "message_box", "number": 99}])",
         "message box answer 1 of the script, 99, is no button of the box \"Torvane Probing: The selected post "
         "processor does not support probing\", whose buttons are OK (1)"},
        {R"([{"kind": "message_box", "number": 1}, {"kind": "message_box", "number": 7}])",
         "no message box of the command took the script's answer 2 (message_box 7)"},
        {R"([{"kind": "file_dialog", "text": "results/none.txt"}, {"kind": "message_box", "number": 1}])",
         "no dialog of the command took the script's answer 1 (file_dialog \"results/none.txt\")"},
        {R"([{"kind": "message_box", "number": 1}, {"kind": "print_dialog", "accepted": false}])",
         "no dialog of the command took the script's answer 2 (print_dialog cancel)"},
        {R"([{"kind": "plane_list", "number": 8}])", "no dialog of the command took the script's answer 1 (plane_list 8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        // The first case succeeds and leaves a saved file, which would make the following cases
        // look as if they had saved too. Removing a file that is not there is no error.
        fs::remove(saved());
        const fs::path document = scripted(c.answers, [this](Json::Value& d) {
            d["groups"][0]["machine"]["post_file"] = (folder / "plain.pst").string();
        });
        const auto result = run(document, "m_open_probing_settings", "--save '" + saved().string() + "'");
        const std::string failure = c.failure;
        EXPECT_EQ(result.exit_code, failure.empty() ? 0 : 1);
        // The box's text goes to the error stream on success as well, so that stream is not empty
        // even when the exit code is 0.
        EXPECT_EQ(result.err, box + (failure.empty() ? "" : "torvane-host: " + failure + "\n"));
        EXPECT_EQ(fs::exists(saved()), failure.empty());
        if (failure.empty()) {
            EXPECT_FALSE(parse(host_run::slurp(saved())).isMember("script"));
        }
    }
}

// Under post and regen too a box takes only one of its buttons: the answer that is none fails the
// command with the line that names it.
TEST_F(RunCommand, UnderPostAndRegenABoxAnswerThatIsNoButtonFailsTheCommand)
{
    std::ofstream(folder / "plain.pst") << "# Post\nfprmt\n";
    const fs::path document = scripted(R"([{"kind": "message_box", "number": 7}])", [this](Json::Value& d) {
        d["groups"][0]["machine"]["post_file"] = (folder / "plain.pst").string();
    });
    const std::string box = "Torvane Probing: The selected post processor does not support probing\n";
    const std::string refused = "torvane-host: message box answer 1 of the script, 7 (No), is no button of the box "
                                "\"Torvane Probing: The selected post processor does not support probing\", whose "
                                "buttons are OK (1)\n";
    // Both commands read the same doc.json, so the script's answer must still be in it after the
    // first has failed.
    for (const std::string& command : {"post '" + document.string() + "'", "regen '" + document.string() + "' 1"}) {
        SCOPED_TRACE(command);
        const auto result = host(command);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.out, "");
        // Guards the subtraction below: with a shorter error text the unsigned difference would
        // wrap and `substr` would throw.
        ASSERT_GE(result.err.size(), refused.size());
        // Only the end and the beginning of the error text are fixed here, so lines between the
        // box and the refusal are allowed, unlike in the tests of `run`, which compare the whole
        // text.
        EXPECT_EQ(result.err.substr(result.err.size() - refused.size()), refused);
        EXPECT_EQ(result.err.substr(0, box.size()), box);
    }
}

TEST_F(RunCommand, ArgumentsAndCommandsOutsideTheRibbonAreUsageErrors)
{
    const fs::path document = scripted("[]");
    const std::string doc = "'" + document.string() + "'";
    // The first element is spelled as a `std::string` because the loop deduces one element type
    // for the whole list, and the others are already strings. The cases lack a document, lack a
    // command, have a word too many, give --save no value, or use --records, which `post` accepts.
    for (const std::string& arguments :
         {std::string("run"), "run " + doc, "run " + doc + " m_main extra", "run " + doc + " m_main --save",
          "run " + doc + " m_main --records"}) {
        const auto result = host(arguments);
        EXPECT_EQ(result.exit_code, 2) << arguments;
        EXPECT_EQ(result.err, "torvane-host: usage: torvane-host run DOC.json EXPORT [--operation ID] [--save OUT.json]\n")
            << arguments;
    }
    const auto outside = host("run " + doc + " m_version");
    EXPECT_EQ(outside.exit_code, 2);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // With the check of the ending below, it leaves the rest of the list of commands free to
    // change.
    EXPECT_EQ(outside.err.rfind("torvane-host: run: EXPORT must be a command of the add-in's ribbon (RibbonGroupProbing, "
                                "RibbonGroupProbingLauncher, m_main, ",
                                0),
              0u)
        << outside.err;
    EXPECT_NE(outside.err.find("), not 'm_version'\n"), std::string::npos);

    // The arguments are in order here and the document is what is refused, so the exit code is 1,
    // not 2. The place is given as a JSON path counting from 0, whereas messages about played
    // steps count from 1.
    const auto refused = run(scripted(R"([{"kind": "pick_entity", "entity": 999}])"), "m_main");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err, "torvane-host: " + (folder / "doc.json").string() + ": $.script[0].entity: no entity 999 is listed\n");
}

}  // namespace run_command_test

// A program gives each label number and each variable once, through torvane-host post of
// bundled examples with host copies of their probing operation and narrowed restart ranges: read
// back from the NC (without sequence numbers, so that only labels carry numbers, or with them,
// every block's N number), every label is defined once and every jump leads to a defined label,
// or the program is refused by name where it draws past its range or its sequence numbers meet
// its labels. Heidenhain's numbered labels never take LBL 0, a jump to a deleted operation is
// named as such, and no result is handed a variable a cycle names itself.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "probing/cnc_definition/base.h"
#include "probing/registry.h"
#include "tests/probing/settings_for.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace program_pools_test {

namespace fs = std::filesystem;
using host_run::host_output;

// A control's label syntax: a line that defines a label, and a jump, each with the number as
// its first group.
struct label_syntax {
    std::regex definition;
    std::regex jump;
};

const label_syntax fanuc{std::regex(R"(^ ?N(\d+) \()"), std::regex(R"(GOTO (\d+))")};
// With sequence numbers on the control reads every block's N number: a jump leads to the block
// of its number, which must be the only one.
const label_syntax fanuc_blocks{std::regex(R"(^ ?N(\d+)(?: |$))"), std::regex(R"(GOTO (\d+))")};
const label_syntax heidenhain{std::regex(R"(^ ?LBL (\d+)$)"), std::regex(R"(GOTO LBL (\d+))")};

// Under the sanitizers, where a host run costs several times as much, the sweeps post one case in
// this many (the sweep over every example reads one example in this many, too); the sweep over
// every control one in `wide_stride`.
#ifdef TORVANE_ADDRESS_SANITIZER
constexpr std::size_t sanitized_stride = 3;
constexpr std::size_t wide_stride = 7;
#else
constexpr std::size_t sanitized_stride = 1;
constexpr std::size_t wide_stride = 1;
#endif

// Every label defined more than once, and every jump to a label the program does not define.
std::vector<std::string> label_faults(const std::string& program, const label_syntax& syntax)
{
    std::map<std::string, int> defined;
    std::vector<std::string> jumps;
    std::size_t start = 0;
    for (std::size_t end; (end = program.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = program.substr(start, end - start);
        std::smatch found;
        if (std::regex_search(line, found, syntax.definition))
            ++defined[found[1]];
        if (std::regex_search(line, found, syntax.jump))
            jumps.push_back(found[1]);
    }
    std::vector<std::string> faults;
    for (const auto& [label, count] : defined)
        if (count > 1)
            faults.push_back(label + " defined " + std::to_string(count) + " times");
    for (const std::string& label : jumps)
        if (!defined.contains(label))
            faults.push_back("a jump to " + label + ", which no line defines");
    return faults;
}

class ProgramPools : public host_run::folder_test {
protected:
    // The example with `copies` host copies of its operation `id` after it, its post's restart
    // range set to `range` (and `settings` added to its probing section), posted.
    host_output post(const std::string& example, const std::string& post_file, int id, int copies,
                     const std::string& range, const std::string& post_settings = "",
                     const std::function<void(Json::Value&)>& change = {},
                     const std::string& options = "--no-sequence-numbers", const std::string& control = "")
    {
        const fs::path root = folder / (example + "-" + std::to_string(++posts_));
        fs::create_directories(root);
        Json::Value document = document_edits::scratch_example(example, root);
        if (change)
            change(document);
        int next = document.get("last_operation_id", 0).asInt() + 1;
        for (const Json::Value& entry : document["operations"])
            next = std::max(next, (entry.isMember("record") ? document_edits::record_field(entry, 0)
                                                            : entry.get("id", 0).asInt()) + 1);
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < copies; ++i)
            pairs.emplace_back(id, next + i);
        for (Json::Value& copy : document_edits::operation_copies(document, pairs))
            document["operations"].append(std::move(copy));
        document_edits::save(document, root / example);
        const fs::path post = root / "posts" / post_file;
        std::string text = host_run::slurp(post);
        const std::string stored = "<restartidrange><min>9000</min><max>9999</max></restartidrange>";
        const std::size_t at = text.find(stored);
        if (at != std::string::npos)
            text.replace(at, stored.size(), "<restartidrange>" + range + "</restartidrange>");
        else
            text.insert(text.find("</post>") + 7, "<restartidrange>" + range + "</restartidrange>");
        text.insert(text.find("<post>") + 6, post_settings);
        if (!control.empty())
            text = std::regex_replace(text, std::regex("<controlname>[^<]*</controlname>"),
                                      "<controlname>" + control + "</controlname>");
        std::ofstream(post, std::ios::binary) << text;
        return host_run::post_document(root / example, options, root);
    }

    // The mill's bore with its text parameter `key` typed as `typed`, its diameter result stored
    // on `diameter_variable` ("" as a pasted operation stores it), and `copies` host copies, posted.
    host_output post_bore_typed(const std::string& key, const std::string& typed,
                                const std::string& diameter_variable, int copies = 0)
    {
        return post("probing_mill.json", "Fanuc Renishaw.pst", 2, copies, "<min>9000</min><max>9999</max>", "",
                    [&](Json::Value& document) {
                        stored_operations::change(document, 2, [&](Json::Value& data) {
                            data["2"]["parameters"][key]["value"] = typed;
                            data["2"]["parameters"][key]["enabled"] = true;
                            data["2"]["meas_result"]["variables"]["diameter_actual"] = diameter_variable;
                        });
                    });
    }
    // The bore's If/Then variable typed as #600, the first of the range.
    host_output post_with_if_then_600(const std::string& diameter_variable)
    {
        return post_bore_typed("custom_if_then_variable", "#600", diameter_variable);
    }

private:
    int posts_ = 0;
};

// The mill's bore, whose Scrap jumps back to operation 1 and whose ReMachining ends the
// program, draws four labels a copy and operation 1 its restart label: 300 copies draw past the
// delivered range 9000 to 9999 (998 labels), and 2 copies past 500 to 510 (9 labels). The call
// that draws past it is named once, later ones are left out, and what posts holds each label
// once; a range that holds them all posts them all once.
TEST_F(ProgramPools, AProgramOfHostCopiesDefinesEachLabelOnceOrIsRefusedByName)
{
    const struct {
        int copies;  // ids 3, 4, ...
        const char* range;
        const char* bounds;
        int labels;  // the range's labels
        int drawn;   // what the program has drawn with the first call refused; 0: it posts
        int refused;  // the copy whose bore is refused first, by its id: it and every later one
    } rows[] = {
        {300, "<min>9000</min><max>9999</max>", "9000 to 9999", 998, 1001, 251},
        {2, "<min>500</min><max>510</max>", "500 to 510", 9, 13, 4},
        {1, "<min>500</min><max>510</max>", "500 to 510", 9, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.copies) + " copies, " + r.bounds);
        const host_output posted = post("probing_mill.json", "Fanuc Renishaw.pst", 2, r.copies, r.range);
        EXPECT_EQ(label_faults(posted.out, fanuc), std::vector<std::string>{});
        if (r.drawn == 0) {
            EXPECT_EQ(posted.exit_code, 0) << posted.err;
            EXPECT_EQ(posted.err, "");
            continue;
        }
        EXPECT_EQ(posted.exit_code, 1);
        std::string err = "Torvane Probing: The post's Restart ID Range " + std::string(r.bounds) +
                          " cannot be used: it gives " + std::to_string(r.labels) + " labels where the program draws " +
                          std::to_string(r.drawn) +
                          " with the cycle 'Diameter Inside 4-Points (O9814)' of the operation 'Work offset: Point One "
                          "Axis'\n";
        for (int id = r.refused; id <= r.copies + 2; ++id)
            err += "torvane-host: the call mode 1, OP_Id " + std::to_string(id) + ", Misc 2 writes no NC\n";
        EXPECT_EQ(posted.err, err);
    }
}

// The driver numbers the blocks it is asked to (record 9200) from 1, and a label block carries
// its own number: a restart range the sequence numbers reach gives a number twice, which the
// post names; off, or a range above them, each block number is once. 11 copies under 200 to 300
// take 228 sequence numbers; 2 copies under 500 to 510 draw past the range first.
TEST_F(ProgramPools, ARestartRangeTheSequenceNumbersReachIsRefusedByName)
{
    const struct {
        int copies;
        const char* range;
        bool sequence_numbers;
        const char* err;  // "": it posts
    } rows[] = {
        {0, "<min>1</min><max>100</max>", true,
         "torvane-host: the sequence number N1 is the number of the block 'N1 (RESTART LABEL - OPERATION 1)' as "
         "well: the sequence numbers run N1 to N19\n"},
        {0, "<min>1</min><max>100</max>", false, ""},
        {11, "<min>200</min><max>300</max>", true,
         "torvane-host: the sequence number N200 is the number of the block 'N200 (RESTART LABEL - OPERATION 1)' as "
         "well: the sequence numbers run N1 to N228\n"},
        {11, "<min>200</min><max>300</max>", false, ""},
        {11, "<min>9000</min><max>9999</max>", true, ""},
        {2, "<min>500</min><max>510</max>", true,
         "Torvane Probing: The post's Restart ID Range 500 to 510 cannot be used: it gives 9 labels where the program "
         "draws 13 with the cycle 'Diameter Inside 4-Points (O9814)' of the operation 'Work offset: Point One Axis'\n"
         "torvane-host: the call mode 1, OP_Id 4, Misc 2 writes no NC\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.copies) + " copies, " + r.range + (r.sequence_numbers ? ", numbered" : ""));
        const host_output posted = post("probing_mill.json", "Fanuc Renishaw.pst", 2, r.copies, r.range, "", {},
                                        r.sequence_numbers ? "" : "--no-sequence-numbers");
        EXPECT_EQ(posted.err, r.err);
        const std::vector<std::string> faults = label_faults(posted.out, fanuc_blocks);
        if (std::string(r.err).starts_with("torvane-host: the sequence number")) {
            EXPECT_EQ(posted.exit_code, 1);
            EXPECT_FALSE(faults.empty()) << posted.out;
            continue;
        }
        EXPECT_EQ(posted.exit_code, r.err[0] ? 1 : 0) << posted.err;
        EXPECT_EQ(faults, std::vector<std::string>{}) << posted.out;
    }
}

// Every controller key of the registry, each by a bundled example whose post names it (Siemens
// with label numbers, the custom control of shop_control_point.json beside them), or else the
// mill's Renishaw bore under that control: its first cycle with a branch jumping back to its
// operation on Scrap and to the program's end on ReMachining, with 2 host copies. A range the
// sequence numbers reach is named by the post where the labels are block numbers; without
// them, or under the delivered range or one large enough (500 to 540), the program defines each
// label once and jumps only to defined ones; under 500 to 510 it draws past the range and is
// refused by name.
TEST_F(ProgramPools, EveryControlGivesEachLabelOnceOrIsRefusedByName)
{
    // Okuma's labels are letters, MillPlus's names, Heidenhain's LBL numbers: none is a block number.
    const label_syntax okuma{std::regex(R"(^ ?(N[A-Z]\w*)(?: |$))"), std::regex(R"(GOTO (N[A-Z]\w*))")};
    const label_syntax millplus{std::regex(R"(^ ?(PRB_\w+)(?::| ;|$))"), std::regex(R"(GoTo (PRB_\w+))")};
    const label_syntax heidenhain_blocks{std::regex(R"(^ ?(?:N\d+ )?LBL (\d+)$)"), std::regex(R"(GOTO LBL (\d+))")};
    struct family {
        std::string example;
        std::string post_file;
        int id;
        std::string post_settings;
        std::string control;  // the post's control name changed to it; "": as bundled
        const label_syntax* syntax;
        bool branches;  // its cycle writes the branch's jumps
        bool drawn_past = true;  // 2 copies draw past 500 to 510
    };
    const std::string label_numbers = "<uselabelnumbers>Yes</uselabelnumbers>";
    std::vector<family> families = {
        {"blum_fanuc.json", "Fanuc_Blum.pst", 1, "", "", &fanuc_blocks, true},
        {"dmg_mori_fanuc.json", "Fanuc_DMG_Mori.pst", 1, "", "", &fanuc_blocks, true},
        {"makino_bore_web.json", "Makino.pst", 1, "", "", &fanuc_blocks, true},
        {"marposs_fanuc_lathe.json", "Fanuc Marposs.pst", 1, "", "", &fanuc_blocks, true},
        {"renishaw_lathe_fanuc.json", "Fanuc Renishaw Lathe.pst", 1, "", "", &fanuc_blocks, true},
        {"kinetic_control_web_point.json", "KineticControl.pst", 1, "", "", &fanuc_blocks, true},
        {"siemens_hole.json", "Siemens.pst", 1, label_numbers, "", &fanuc_blocks, true},
        {"shop_control_point.json", "Shop Control.pst", 2, "", "", &fanuc_blocks, true},
        // Okuma's cycles write no branch and MillPlus's labels take a number a cut: neither draws
        // past the range; Roeders's cycles write no labels at all.
        {"okuma_osp.json", "Okuma OSP.pst", 1, "", "", &okuma, false, false},
        {"millplus_pattern.json", "MillPlus V600.pst", 1, "", "", &millplus, true, false},
        {"roeders_rms6.json", "Roeders RMS6.pst", 1, "", "", &millplus, false, false},
        {"heidenhain_rotation.json", "Heidenhain TNC640.pst", 1, label_numbers, "", &heidenhain_blocks, true},
    };
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const auto control_of = [&](const family& each) {
        if (!each.control.empty())
            return lower(each.control);
        std::smatch found;
        const std::string text = host_run::slurp(fs::path(torvane_test::source_dir()) / "examples" / "posts" / each.post_file);
        return std::regex_search(text, found, std::regex("<controlname>([^<]*)</controlname>")) ? lower(found[1])
                                                                                                : std::string();
    };
    // A key no bundled example's control begins with: the mill's Renishaw bore under it, or
    // Blum's example where the control takes no Renishaw extension.
    std::size_t reached = 0;
    for (const std::wstring& wide : probing::builtin_controller_keys()) {
        const std::string key(wide.begin(), wide.end());
        bool named = false;
        for (const family& each : families)
            named = named || control_of(each).starts_with(key);
        if (!named) {
            std::shared_ptr<probing::cnc_definition::base> controller;
            ASSERT_TRUE(probing::create_cnc_definition(settings_for(wide), controller)) << key;
            probing::create_extension(controller, L"renishaw");
            if (!controller->extensions.empty())
                families.push_back({"probing_mill.json", "Fanuc Renishaw.pst", 2, "", key + "_renishaw", &fanuc_blocks, true});
            else
                families.push_back({"blum_fanuc.json", "Fanuc_Blum.pst", 1, "", key + "_blum", &fanuc_blocks, true});
        }
        ++reached;
    }
    const struct {
        const char* range;
        bool sequence_numbers;
        const char* refusal;  // the start of the error when the program is refused; "": it posts
    } rows[] = {
        {"<min>1</min><max>100</max>", true, "torvane-host: the sequence number N"},
        {"<min>1</min><max>100</max>", false, ""},
        {"<min>1999000</min><max>1999999</max>", true, ""},
        {"<min>500</min><max>540</max>", true, ""},
        {"<min>500</min><max>510</max>", false,
         "Torvane Probing: The post's Restart ID Range 500 to 510 cannot be used: it gives 9 labels where the "
         "program draws "},
    };
    // The first cut whose branch is on, else the first with a branch, switched on.
    const auto jumps = [](int id) {
        return [id](Json::Value& document) {
            stored_operations::change(document, id, [](Json::Value& data) {
                std::string branching;
                for (const std::string& cut : data.getMemberNames())
                    if (data[cut].isObject() && data[cut].isMember("validation") &&
                        (branching.empty() || data[cut]["validation"].get("expanded", false).asBool())) {
                        const bool on = data[cut]["validation"].get("expanded", false).asBool();
                        branching = cut;
                        if (on)
                            break;
                    }
                ASSERT_FALSE(branching.empty());
                Json::Value& validation = data[branching]["validation"];
                validation["Scrap"]["action"] = "GotoOperation";
                validation["Scrap"]["goto_id"] = 1;
                validation["ReMachining"]["action"] = "GotoEnd";
                validation["expanded"] = true;
            });
        };
    };
    std::size_t made = 0;
    for (const family& each : families)
        for (const auto& r : rows) {
            if (made++ % wide_stride != 0)
                continue;
            // Only block numbers meet the sequence numbers.
            const bool sequence_clash = std::string(r.refusal).starts_with("torvane-host");
            const std::string refusal =
                (sequence_clash ? each.syntax == &fanuc_blocks : each.drawn_past) ? r.refusal : "";
            SCOPED_TRACE(each.example + " " + each.control + ", " + r.range + (r.sequence_numbers ? ", numbered" : ""));
            const host_output posted = post(each.example, each.post_file, each.id, 2, r.range, each.post_settings,
                                            jumps(each.id), r.sequence_numbers ? "" : "--no-sequence-numbers",
                                            each.control);
            const std::vector<std::string> faults = label_faults(posted.out, *each.syntax);
            EXPECT_EQ(std::regex_search(posted.out, each.syntax->jump), each.branches) << posted.out;
            EXPECT_EQ(posted.exit_code, refusal.empty() ? 0 : 1) << posted.err;
            EXPECT_TRUE(refusal.empty() ? posted.err.find("torvane-host") == std::string::npos
                                        : posted.err.starts_with(refusal))
                << posted.err;
            // The post names the clash the control would read; the add-in's refusals leave none.
            EXPECT_EQ(faults.empty(), !refusal.starts_with("torvane-host")) << posted.out;
        }
    EXPECT_EQ(reached, probing::builtin_controller_keys().size());
}

// Heidenhain with label numbers: the 421 of heidenhain_rotation.json, its Scrap jumping back to
// its own operation and its ReMachining ending the program, under a range from 0: LBL 0 ends a
// subprogram on the control, so the labels start at 1; host copies past the range are refused
// as on the Fanuc control.
TEST_F(ProgramPools, HeidenhainsNumberedLabelsNeverTakeLabelZeroAndStayApart)
{
    const auto scrap_to_operation = [](Json::Value& document) {
        stored_operations::change(document, 1, [](Json::Value& data) {
            Json::Value& validation = data["2"]["validation"];
            validation["Scrap"]["action"] = "GotoOperation";
            validation["Scrap"]["goto_id"] = 1;
            validation["ReMachining"]["action"] = "GotoEnd";
            validation["expanded"] = true;
        });
    };
    const std::string numbers = "<uselabelnumbers>Yes</uselabelnumbers>";
    const host_output one = post("heidenhain_rotation.json", "Heidenhain TNC640.pst", 1, 0,
                                 "<min>0</min><max>100</max>", numbers, scrap_to_operation);
    EXPECT_EQ(one.exit_code, 0) << one.err;
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(label_faults(one.out, heidenhain), std::vector<std::string>{});
    EXPECT_NE(one.out.find("; RESTART LABEL - OPERATION 1\nLBL 1\n"), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("FN 9: IF +Q182 EQU +1 GOTO LBL 2\nFN 9: IF +Q181 EQU +1 GOTO LBL 3\n"
                           "FN 9: IF +0 EQU +0 GOTO LBL 4\n;Scrap\nLBL 2\n"
                           "FN 9: IF +0 EQU +0 GOTO LBL 1 ; Operation - 1\n;Re-machining\nLBL 3\n"
                           "FN 9: IF +0 EQU +0 GOTO LBL 100 ; End label\n;Within tolerance\nLBL 4\n"
                           "FN 9: IF +0 EQU +0 GOTO LBL 5\n;Continue\nLBL 5\n"),
              std::string::npos)
        << one.out;

    // Numbered, its blocks take N numbers and its labels LBL numbers: the two never meet.
    const host_output numbered = post("heidenhain_rotation.json", "Heidenhain TNC640.pst", 1, 0,
                                      "<min>0</min><max>100</max>", numbers, scrap_to_operation, "");
    EXPECT_EQ(numbered.exit_code, 0) << numbered.err;
    EXPECT_EQ(numbered.err, "");
    EXPECT_NE(numbered.out.find("; RESTART LABEL - OPERATION 1\nN2 LBL 1\n"), std::string::npos) << numbered.out;

    // 0 to 12 gives 10 labels: the operation and its first copy draw 9, the second copy is refused.
    const host_output copies = post("heidenhain_rotation.json", "Heidenhain TNC640.pst", 1, 2,
                                    "<min>0</min><max>12</max>", numbers, scrap_to_operation);
    EXPECT_EQ(copies.exit_code, 1);
    EXPECT_EQ(copies.err, "Torvane Probing: The post's Restart ID Range 0 to 12 cannot be used: it gives 10 labels "
                          "where the program draws 13 with the cycle 'TCH PROBE 421 MEASURE HOLE' of the operation 'TCH PROBE 400 "
                          "BASIC ROTATION'\n"
                          "torvane-host: the call mode 1, OP_Id 3, Misc 2 writes no NC\n");
    EXPECT_EQ(label_faults(copies.out, heidenhain), std::vector<std::string>{});
    EXPECT_EQ(copies.out.find("LBL 0\n"), std::string::npos) << copies.out;
}

// The mill's bore whose Scrap jumps to an operation the document no longer holds: the box names
// it as deleted (it has no place in the list to name) and the Scrap continues.
TEST_F(ProgramPools, AJumpToADeletedOperationIsNamedAsDeleted)
{
    const host_output posted =
        post("probing_mill.json", "Fanuc Renishaw.pst", 2, 0, "<min>9000</min><max>9999</max>", "",
             [](Json::Value& document) {
                 stored_operations::change(document, 2, [](Json::Value& data) {
                     ASSERT_EQ(data["2"]["validation"]["Scrap"]["action"], "GotoOperation");
                     data["2"]["validation"]["Scrap"]["goto_id"] = 77;
                 });
             });
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "Torvane Probing: A jump leads to the deleted operation 77, restart position ignored\n");
    EXPECT_EQ(posted.out.find("(OPERATION"), std::string::npos) << posted.out;
    EXPECT_EQ(label_faults(posted.out, fanuc), std::vector<std::string>{});
}

// The mill's bore with its If/Then variable typed as #600 (the first of the range), its
// diameter result stored without a variable as a pasted operation stores it: the pool hands the
// result the next one, so that the branch tests the user's variable and the result keeps its own.
TEST_F(ProgramPools, NoResultTakesAVariableACycleNamesItself)
{
    const host_output posted =
        post_with_if_then_600("");
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    EXPECT_NE(posted.out.find("(VAR diameter_actual = #601 \"Actual: Diameter\")\n"), std::string::npos) << posted.out;
    EXPECT_NE(posted.out.find("#601 = #138 (ACTUAL: DIAMETER)\nIF [#600 GT 0.05] GOTO 9001\n"), std::string::npos)
        << posted.out;
    EXPECT_EQ(posted.out.find("#600 = "), std::string::npos) << posted.out;
}

// The bore's "Custom Tool Number - Overwrite" typed as the word T#600, with a host copy: the
// word names #600, so the diameter result stored without a variable takes #601 and the macro
// keeps its tool number. Stored on #600 the result would change the tool number the next call
// reads: the program's end is refused by name.
TEST_F(ProgramPools, AVariableInsideATypedWordIsNoResultsVariable)
{
    const auto tool_word = [this](const std::string& diameter_variable) {
        return post_bore_typed("custom_tool_number", "T#600", diameter_variable, 1);
    };
    const host_output pooled = tool_word("");
    EXPECT_EQ(pooled.exit_code, 0) << pooled.err;
    EXPECT_EQ(pooled.err, "");
    EXPECT_NE(pooled.out.find("(VAR diameter_actual = #601 \"Actual: Diameter\")\n"), std::string::npos) << pooled.out;
    EXPECT_NE(pooled.out.find("G65 P9814 D20. T#600\nG65 P9810 Z10.\nG65 P9833\n#601 = #138 (ACTUAL: DIAMETER)\n"),
              std::string::npos)
        << pooled.out;
    EXPECT_EQ(pooled.out.find("#600 = "), std::string::npos) << pooled.out;

    const host_output stored = tool_word("#600");
    EXPECT_EQ(stored.exit_code, 1);
    EXPECT_EQ(stored.err, "Torvane Probing: The program cannot be run on the control: the result variable #600 is "
                          "assigned where the cycle 'Diameter Inside 4-Points (O9814)' of the operation 'Work offset: "
                          "Point One Axis' reads it in a parameter\n"
                          "torvane-host: the call mode 7, OP_Id 3, Misc 1 writes no NC\n");
}

// Each text parameter of each stored cycle of each probing operation of every bundled example
// (from its stored data, as the program holds it; one cycle of a kind a post), typed with the
// variable the pool hands a result first, bare and inside a word (T#600), every result of the
// operation left to the pool, with a host copy of it: posted, no result is declared on it or
// assigned to it (untyped, the first result takes it), or the parameter that takes a variable
// alone refuses the word by name.
TEST_F(ProgramPools, NoResultTakesAVariableTypedIntoAnyParameter)
{
    const std::string range = "<min>1999000</min><max>1999999</max>";
    // The parameter `key` of cut `cut` typed as `typed` ("": none typed), every result to the pool.
    const auto typed_into = [](const std::string& cut, const std::string& key, const std::string& typed) {
        return [cut, key, typed](Json::Value& data) {
            for (const std::string& each : data.getMemberNames())
                if (data[each].isObject() && data[each]["meas_result"]["variables"].isObject())
                    for (const std::string& result : data[each]["meas_result"]["variables"].getMemberNames())
                        data[each]["meas_result"]["variables"][result] = "";
            if (!typed.empty()) {
                data[cut]["parameters"][key]["value"] = typed;
                data[cut]["parameters"][key]["enabled"] = true;
            }
        };
    };
    std::set<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(fs::path(torvane_test::source_dir()) / "examples"))
        if (entry.path().extension() == ".json")
            examples.insert(entry.path());
    std::set<std::string> kinds;  // post, the cycle's parameter names, the parameter
    std::size_t made = 0;
    std::size_t read = 0;
    for (const fs::path& example : examples) {
        // Under the sanitizers, where reading an example's stored data costs most, a slice of them.
        if (read++ % sanitized_stride != 0)
            continue;
        const std::string stored = host_run::slurp(example);
        std::smatch post_file;
        if (!std::regex_search(stored, post_file, std::regex(R"re("post_file" : "posts/([^"]+)")re")))
            continue;
        const Json::Value document = stored_operations::parsed(stored);
        for (const auto& [id, text] : stored_operations::texts(document)) {
            const Json::Value data = stored_operations::parsed(text);
            std::vector<std::pair<std::string, std::string>> parameters;
            for (const std::string& cut : data.getMemberNames()) {
                if (!data[cut].isObject() || !data[cut]["parameters"].isObject())
                    continue;
                std::string names = post_file[1];
                for (const std::string& key : data[cut]["parameters"].getMemberNames())
                    names += " " + key;
                for (const std::string& key : data[cut]["parameters"].getMemberNames())
                    if (data[cut]["parameters"][key]["value"].isString() && kinds.insert(names + ": " + key).second)
                        parameters.emplace_back(cut, key);
            }
            if (parameters.empty())
                continue;
            const auto posted_with = [&, id = id](const std::function<void(Json::Value&)>& change) {
                return post(example.filename().string(), post_file[1], id, 1, range, "", [&](Json::Value& document) {
                    stored_operations::change(document, id, change);
                });
            };
            // Under the sanitizers an operation none of whose rows is posted is not posted at all.
            const std::size_t rows = 2 * parameters.size();
            if ((made + sanitized_stride - 1) / sanitized_stride == (made + rows + sanitized_stride - 1) / sanitized_stride) {
                made += rows;
                continue;
            }
            const host_output untyped = posted_with(typed_into("", "", ""));
            // An operation whose results declare no variable has none to hand out.
            std::smatch first;
            if (!std::regex_search(untyped.out, first, std::regex("\\(VAR \\w+ = (\\S+) ")))
                continue;
            const std::string variable = first[1];
            for (const auto& [cut, key] : parameters) {
                for (const std::string& typed : {variable, "T" + variable}) {
                    if (made++ % sanitized_stride != 0)
                        continue;
                    SCOPED_TRACE(example.filename().string() + " operation " + std::to_string(id) + " cut " + cut +
                                 " " + key + " = " + typed);
                    const host_output posted = posted_with(typed_into(cut, key, typed));
                    if (posted.exit_code != 0) {
                        EXPECT_NE(typed, variable) << posted.err;
                        EXPECT_NE(posted.err.find("writes no NC: the stored value \"" + typed + "\" of the parameter '" +
                                                  key + "' is not a variable of its control"),
                                  std::string::npos)
                            << posted.err;
                        continue;
                    }
                    EXPECT_EQ(posted.err, untyped.err);
                    EXPECT_EQ(posted.out.find(" = " + variable + " \""), std::string::npos) << posted.out;
                    EXPECT_FALSE(std::regex_search(posted.out, std::regex("(^|\\n)(N\\d+ )?" + variable + " ?=")))
                        << posted.out;
                }
            }
        }
    }
    // The kinds of text parameter the bundled examples hold, the no-result operations' among them.
    if (sanitized_stride == 1) {
        EXPECT_EQ(kinds.size(), 23u);
    }
}

// The program read back at its end: the bore's diameter result stored on the variable its
// If/Then branch tests, so that the branch would test the diameter for the deviation. The
// program's end is refused by name.
TEST_F(ProgramPools, AResultOnTheVariableItsBranchTestsRefusesTheProgram)
{
    const host_output posted =
        post_with_if_then_600("#600");
    EXPECT_EQ(posted.exit_code, 1);
    EXPECT_EQ(posted.err, "Torvane Probing: The program cannot be run on the control: the result variable #600 is "
                          "assigned where a branch tests it\n"
                          "torvane-host: the call mode 7, OP_Id 2, Misc 1 writes no NC\n");
    EXPECT_NE(posted.out.find("#600 = #138 (ACTUAL: DIAMETER)\nIF [#600 GT 0.05] GOTO 9001\n"), std::string::npos)
        << posted.out;
}

// A manual entry's lines are the user's: one that defines a label the program defines, or jumps
// to one it never defines, refuses the program's end by name, on each control's own syntax.
TEST_F(ProgramPools, AManualEntryThatBreaksTheLabelsRefusesTheProgram)
{
    const struct {
        const char* example;
        const char* post_file;
        const char* post_settings;
        const char* entry;  // the Scrap's lines
        const char* fault;
        int last_id;
    } rows[] = {
        {"probing_mill.json", "Fanuc Renishaw.pst", "", "N9003 (CONTINUE)", "the label 9003 is defined twice", 2},
        {"probing_mill.json", "Fanuc Renishaw.pst", "", "GOTO 1234",
         "a jump leads to the label 1234, which the program never defines", 2},
        {"heidenhain_rotation.json", "Heidenhain TNC640.pst", "<uselabelnumbers>Yes</uselabelnumbers>",
         "FN 9: IF +0 EQU +0 GOTO LBL 7", "a jump leads to the label LBL 7, which the program never defines", 1},
        {"heidenhain_rotation.json", "Heidenhain TNC640.pst", "", "LBL \"PRB_PROGRAM_END\"",
         "the label LBL \"PRB_PROGRAM_END\" is defined twice", 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entry);
        const host_output posted =
            post(r.example, r.post_file, r.last_id, 0, "<min>9000</min><max>9999</max>", r.post_settings,
                 [&r](Json::Value& document) {
                     stored_operations::change(document, r.last_id, [&r](Json::Value& data) {
                         Json::Value& validation = data["2"]["validation"];
                         validation["Scrap"]["action"] = "ManualEntry";
                         validation["Scrap"]["comment"] = r.entry;
                         validation["ReMachining"]["action"] = "GotoEnd";
                         validation["expanded"] = true;
                     });
                 });
        EXPECT_EQ(posted.exit_code, 1);
        EXPECT_EQ(posted.err, "Torvane Probing: The program cannot be run on the control: " + std::string(r.fault) +
                                  "\ntorvane-host: the call mode 7, OP_Id " + std::to_string(r.last_id) +
                                  ", Misc 1 writes no NC\n");
        EXPECT_NE(posted.out.find(std::string("\n") + r.entry + "\n"), std::string::npos) << posted.out;
    }
}

}  // namespace program_pools_test

// torvane-host run DOC m_param --operation ID --save, then post, on scratch copies of the bundled
// examples whose cycles their load refuses: a user's default that was not taken (the shared
// folder's defaults give the 412's Q320 a text, its stored data leaves Q320 out), a tool plane
// the document does not hold, a tolerance band stored reversed. Whatever the user types that
// does not mend it, the OK is refused by name with the row that mends it, and nothing is
// stored; the row typed, the OK stores what the post writes. The Siemens "Align edge" with its
// protection zone on is refused by the row its touches start from, on the edit path and the new.
#include "new_operations.h"
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

#include "document_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ok_load_refusals_test {

namespace fs = std::filesystem;
using script_steps::on_control;
using window_run::save_refused;

// Steps of a user on the operation panel: the cycle's tree item clicked, then these.
struct step {
    const char* kind;  // "type", "choose", "misc" (the Misc Values page's 1310 clicked)
    int control;
    const char* text;
};

class OkLoadRefusals : public host_run::folder_test {
protected:
    Json::Value steps_of(int tree_item, const std::vector<step>& typed) const
    {
        Json::Value steps(Json::arrayValue);
        script_steps::append_tree_click(steps, tree_item);
        for (const step& s : typed) {
            if (std::string(s.kind) == "type") {
                script_steps::append_typed(steps, s.control, s.text);
            } else if (std::string(s.kind) == "choose") {
                steps.append(on_control("choose", s.control, s.text));
            } else {
                steps.append(on_control("tab", 1272, "MiscValues"));
                steps.append(on_control("click", 1310));
            }
        }
        steps.append(on_control("click", 4));
        return steps;
    }
    // The OK after `steps` is refused with `box` (the lines after its first), and the saved
    // document holds what `document` held.
    void expect_refused(const char* example, const Json::Value& document, const Json::Value& steps,
                        const std::string& box, const std::string& before = "") const
    {
        const host_run::host_output ran = window_run::run(folder, example, document, steps, "m_param",
                                                          folder / "shared", "--operation 1");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, before + save_refused + box);
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
    }
    // The OK after `steps` stores, and the post writes each of `nc` without a word but `before`.
    void expect_posted(const char* example, const Json::Value& document, const Json::Value& steps,
                       const std::vector<std::string>& nc, const std::string& before = "") const
    {
        const host_run::host_output ran = window_run::run(folder, example, document, steps, "m_param",
                                                          folder / "shared", "--operation 1");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, before);
        const host_run::host_output posted =
            host_run::post_document(folder / "OUT.json", "", folder, folder / "shared");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, before);
        for (const std::string& text : nc)
            EXPECT_NE(posted.out.find(text), std::string::npos) << text << "\n" << posted.out;
    }
};

// examples/heidenhain_datum.json's 412 stored without Q320, the shared folder's defaults giving
// its Q320 the text "abc": the post refuses the cycle. A clearance typed below the measuring
// height or above it, or only the Misc Values page changed: the OK is refused by the default and
// its row, nothing stored (no Q320 0 where the document held none). Q320 typed: it stores, and
// the post writes what was typed. A new 412 from the cycle menu alike.
TEST_F(OkLoadRefusals, AUserDefaultNotTakenRefusesTheOkUntilItsRowIsTyped)
{
    Json::Value document = document_edits::scratch_example("heidenhain_datum.json", folder);
    document.removeMember("script");
    stored_operations::change(document, 1, [](Json::Value& data) {
        ASSERT_TRUE(data["1"]["parameters"].isMember("Q320"));
        data["1"]["parameters"].removeMember("Q320");
    });
    const fs::path defaults = folder / "shared" / "defaults" / "heidenhain.json";
    fs::create_directories(defaults.parent_path());
    std::ofstream(defaults, std::ios::binary)
        << R"({"cycles": {"TCH_PROBE_412": {"parameters": {"Q320": {"value": "abc", "saved_as_default": true}}}}})";
    const std::string reason = "the default value \"abc\" of the parameter 'Q320' is not a number";
    const std::string not_taken =
        "Torvane Probing: The cycle defaults of 'TCH_PROBE_412' in " + defaults.string() + " are not taken: " + reason + "\n";
    const std::string cycle = "TCH PROBE 412 DATUM INSIDE CIRCLE";
    document_edits::save(document, folder / "stored.json");
    const host_run::host_output stored = host_run::post_document(folder / "stored.json", "", folder, folder / "shared");
    EXPECT_EQ(stored.exit_code, 1);
    EXPECT_NE(stored.err.find("' writes no NC: " + reason + "\n"), std::string::npos) << stored.err;

    const int q260 = 11007, q320 = 11006;
    const std::string box = "The cycle '" + cycle + "' (cut 1) writes no NC: " + reason +
                            "; type \"Q320 ;SET-UP CLEARANCE\" anew.\n";
    for (const std::vector<step>& typed : std::vector<std::vector<step>>{
             {{"type", q260, "-30"}}, {{"type", q260, "25"}}, {{"misc", 1310, nullptr}}}) {
        SCOPED_TRACE(typed.front().text ? typed.front().text : "Misc Values");
        expect_refused("heidenhain_datum.json", document, steps_of(0, typed), box, not_taken);
    }
    // Typed, the row's value takes the refused default's place.
    expect_posted("heidenhain_datum.json", document, steps_of(0, {{"type", q320, "3"}, {"type", q260, "25"}}),
                  {" Q260  =       +25. ;CLEARANCE HEIGHT ~\n", " Q320  =        +3. ;SET-UP CLEARANCE ~\n"},
                  not_taken);
    // A new 412 from the cycle menu on an arc is refused alike until Q320 is typed.
    new_operations::add_features(document);
    const auto made = [&](bool q320_typed) {
        Json::Value steps = new_operations::picked(cycle.c_str(), "Select arcs", {921}, "Workpiece Datum");
        script_steps::append_typed(steps, q260, "20");
        if (q320_typed)
            script_steps::append_typed(steps, q320, "3");
        steps.append(on_control("click", 4));
        return window_run::run(folder, "heidenhain_datum.json", document, steps, "m_main", folder / "shared");
    };
    const host_run::host_output refused = made(false);
    ASSERT_EQ(refused.exit_code, 0) << refused.err;
    EXPECT_EQ(refused.err, not_taken + save_refused + box);
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));
    const host_run::host_output stored_new = made(true);
    ASSERT_EQ(stored_new.exit_code, 0) << stored_new.err;
    EXPECT_EQ(stored_new.err, not_taken);
    const host_run::host_output posted = host_run::post_document(folder / "OUT.json", "", folder, folder / "shared");
    EXPECT_NE(posted.out.find(" Q320  =        +3. ;SET-UP CLEARANCE ~\n"), std::string::npos) << posted.out;
}

// examples/heidenhain_result_annotations.json's operation 1: the 420 of cut 2 stored in the tool
// plane 99, which the document does not hold (with its Q260 stored as "abc", or alone), or with
// the work coordinate system 99, and the
// 421 of cut 1 stored with its band reversed (Q275 19.9 below Q276 20.1). Whatever is typed
// elsewhere, the OK is refused by the plane or the band, nothing stored; the band typed in
// order, the cycle's other checks run (a clearance below the measuring height refused by its
// row), and it stores and posts.
TEST_F(OkLoadRefusals, APlaneTheDocumentLacksOrABandStoredReversedRefusesTheOk)
{
    const char* example = "heidenhain_result_annotations.json";
    const Json::Value delivered = document_edits::scratch_example(example, folder);
    const auto changed = [&](const std::function<void(Json::Value&)>& change) {
        Json::Value document = delivered;
        document.removeMember("script");
        stored_operations::change(document, 1, change);
        return document;
    };
    const std::string line = "The cycle 'TCH PROBE 420 MEASURE ANGLE' (cut 2) writes no NC: its tool plane 99 is not "
                             "in the document; pick its feature or its tool plane.\n";
    {
        SCOPED_TRACE("plane 99 and Q260 \"abc\"");
        const Json::Value document = changed([](Json::Value& data) {
            data["2"]["plane_id"] = 99;
            data["2"]["parameters"]["Q260"]["value"] = "abc";
        });
        expect_refused(example, document, steps_of(1, {{"type", 11008, "25"}}), line);
    }
    {
        SCOPED_TRACE("plane 99");
        const Json::Value document = changed([](Json::Value& data) { data["2"]["plane_id"] = 99; });
        expect_refused(example, document, steps_of(1, {{"type", 11006, "-6"}}), line);
    }
    {
        SCOPED_TRACE("work coordinate system 99");
        const Json::Value document = changed([](Json::Value& data) { data["2"]["wcs_id"] = 99; });
        expect_refused(example, document, steps_of(1, {{"type", 11006, "-6"}}),
                       "The cycle 'TCH PROBE 420 MEASURE ANGLE' (cut 2) writes no NC: its work coordinate system 99 "
                       "is not in the document; pick its WCS.\n");
    }
    const Json::Value reversed = changed([](Json::Value& data) {
        data["1"]["parameters"]["Q275"]["value"] = 19.9;
        data["1"]["parameters"]["Q276"]["value"] = 20.1;
    });
    const std::string band = "the upper limit \"Q275 ;MAXIMUM DIMENSION\" 19.9 lies below the lower limit "
                             "\"Q276 ;MINIMUM DIMENSION\" 20.1";
    const std::string warned = "Torvane Probing: The tolerance band cannot be used: " + band + ".\n";
    const std::string refused = "The cycle 'TCH PROBE 421 MEASURE HOLE' (cut 1) writes no NC: its tolerance band is "
                                "reversed: " + band + "; type \"Q275 ;MAXIMUM DIMENSION\" anew.\n";
    for (const char* typed : {"-30", "25"}) {
        SCOPED_TRACE(std::string("band reversed, Q260 ") + typed);
        expect_refused(example, reversed, steps_of(0, {{"type", 11007, typed}}), refused, warned);
    }
    // Once the band is in order, the cycle's moves are checked as the post's load would check them.
    expect_refused(example, reversed, steps_of(0, {{"type", 11009, "20.2"}, {"type", 11007, "-30"}}),
                   "The cycle 'TCH PROBE 421 MEASURE HOLE' (cut 1) makes no toolpath: \"Q260 ;CLEARANCE HEIGHT\" -30 "
                   "is not above \"Q261 ;MEASURING HEIGHT\" -10.\n");
    expect_posted(example, reversed, steps_of(0, {{"type", 11009, "20.2"}}),
                  {" Q275  =      +20.2 ;MAXIMUM DIMENSION ~\n", " Q276  =      +20.1 ;MINIMUM DIMENSION ~\n"});
}

// The Siemens "Align edge" of examples/siemens_angle.json, and one new from the cycle menu: its
// protection zone chosen "Yes" with the distance from the starting position 0, the OK is refused
// by that row (a new one's clearance typed above its measuring height first); a distance typed,
// it stores and posts.
TEST_F(OkLoadRefusals, TheAlignEdgeWithItsProtectionZoneIsRefusedByTheRowItsTouchesStartFrom)
{
    const char* example = "siemens_angle.json";
    Json::Value document = document_edits::scratch_example(example, folder);
    document.removeMember("script");
    const int zone = 11009, distance = 11010;
    const std::string box = "The cycle 'Align edge' (cut 1) makes no toolpath: \"Distance from the starting "
                            "position\" 0 is not above 0.\n";
    expect_refused(example, document, steps_of(0, {{"choose", zone, "Yes"}}), box);
    expect_posted(example, document, steps_of(0, {{"choose", zone, "Yes"}, {"type", distance, "4"}}), {"\nN3 CYCLE998(1105,1,0,1,4.,"});

    new_operations::add_features(document);
    Json::Value steps = new_operations::picked("Align edge", "Select points", {901, 902}, "Workpiece Alignment");
    script_steps::append_typed(steps, 11008, "20");
    steps.append(on_control("choose", zone, "Yes"));
    steps.append(on_control("click", 4));
    const host_run::host_output ran = window_run::run(folder, example, document, steps, "m_main", folder / "shared");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, save_refused + box);
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));
}

}  // namespace ok_load_refusals_test

// torvane-host post on scratch copies of examples/renishaw_lathe_fanuc.json (Fanuc, the Renishaw
// lathe macros, the probe of radius 3 with the plunge rate 2000) reduced to one cycle of its
// operation 1, with the post state of a turned or mirrored plane, and of the mill Renishaw
// examples with other probe feeds.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace renishaw_lathe_frame_post_test {

namespace fs = std::filesystem;

const std::string lathe_example = "renishaw_lathe_fanuc.json";
// The name the host lists operation 1 (and its copies) under.
const std::string lathe_name = "Measurement Horizontal: Diameter Inside 4-points";

class RenishawLatheFramePost : public host_run::folder_test {
protected:
    // The example with the stored data of its operation 1 holding only the cut `cut`, changed by
    // `change`.
    Json::Value one_cycle(const std::string& cut,
                          const std::function<void(Json::Value& document, Json::Value& cycle)>& change) const
    {
        Json::Value document = document_edits::scratch_example(lathe_example, folder);
        const Json::Value data = stored_operations::parsed(stored_operations::texts(document)[1]);
        Json::Value kept(Json::objectValue);
        kept[cut] = data[cut];
        kept["1000"] = data["1000"];
        change(document, kept[cut]);
        stored_operations::replace(document, 1, stored_operations::written(kept) + "\n");
        return document;
    }

    // Operation 1 (the example's only one) posted with the post state `lines`.
    static void set_post_state(Json::Value& document, const std::vector<std::string>& lines)
    {
        Json::Value state(Json::arrayValue);
        for (const std::string& line : lines)
            state.append(line);
        document["operations"][0]["post_state"] = state;
    }

    host_run::host_output post(const Json::Value& document, const std::string& name = lathe_example) const
    {
        const fs::path file = folder / name;
        document_edits::save(document, file);
        return host_run::post_document(file, "--no-sequence-numbers", folder);
    }
};

// The C-axis cycle's face line, from (80, -5, -2) to (80, y2, -2), picked (entity 4) and stored.
void set_second_touch(Json::Value& document, Json::Value& cycle, double y2)
{
    for (Json::Value& entity : document["entities"])
        if (entity.get("id", 0).asInt() == 4)
            entity["end"][1] = y2;
    cycle["geometry"]["line_geometry"]["point_2"]["y_axis_actual"] = y2;
    cycle["parameters"]["y_axis_2nd"]["value"] = y2;
}

// One C-axis case: the post state of its operation and what it posts, or the reason it is
// refused for.
struct caxis_case {
    std::vector<std::string> state;
    std::string approach;  // the protected move's X, Y and Z words
    std::string call;      // the measuring call's Y and X words
    std::string refusal;
    double y2 = 15.0;  // the second touch's Y
    std::string clearance = "20.";  // the vertical approach's and retract's X word
};

// The touches (80, -5) and (80, 15) at the height h = -2, the probe radius r = 3 and the
// clearance c: turned by the plane by a whole half turn (x, y) -> (-x, -y) and then scaled by
// the axis factors, both as one frame, the call carries the distance w = |y1 - y2| between the
// touches and the level, the approach the touches' middle m = (y1 + y2) / 2 and x1. A turn off
// the half turns takes the touches off one X, and the Y factor 0 puts both on one point: such a
// cycle is refused by name and writes no NC. The Z factor takes the clearance and the height,
// the level r off the height on the face's free side. The host's rapid to the touches' middle in the
// plane's own frame comes first (at the probe's tip: vertically (x1, 5, c), horizontally
// (c + r, 5, h - r)); a refused cycle keeps only that line.
std::string caxis_block(bool vertical, const caxis_case& c)
{
    if (vertical)
        return "G0 X80. Y5. Z20.\nG65 P9632\nG65 P9610 X" + c.clearance + " " + c.approach +
               " F2000.\nG65 P9618 " + c.call + " S1.\nG65 P9610 X" + c.clearance + " F2000.\nG65 P9633\n";
    return "G0 X103. Y5. Z-5.\nG65 P9832\nG65 P9810 " + c.approach + " Z100. F2000.\nG65 P9818 " + c.call +
           " S1.\nG65 P9810 Z100. F2000.\nG65 P9833\n";
}

const std::string turn_refusal = "the plane's turn of %s degrees takes its two touches off one X position";
const std::string one_y = "its two touches lie at one Y position, so it measures over no distance";

std::string refused_turn(const std::string& degrees)
{
    std::string text = turn_refusal;
    return text.replace(text.find("%s"), 2, degrees);
}

TEST_F(RenishawLatheFramePost, TheCAxisCyclePostsItsTouchesTurnedAndScaledAsOneFrame)
{
    // Vertical: the approach X = c (20), Y = -m, Z = x1; the call Y = w, X = h - r = -5.
    const std::vector<caxis_case> vertical = {
        {{"11005: 0"}, "Y-5. Z80.", "Y20. X-5.", ""},
        {{"11005: 180"}, "Y5. Z-80.", "Y20. X-5.", ""},
        {{"11005: -180"}, "Y5. Z-80.", "Y20. X-5.", ""},
        {{"11005: 360"}, "Y-5. Z80.", "Y20. X-5.", ""},
        {{"11005: 90"}, "", "", refused_turn("90")},
        {{"11005: -90"}, "", "", refused_turn("-90")},
        {{"11005: 30"}, "", "", refused_turn("30")},
        {{"11005: 0", "11011: -1"}, "Y5. Z80.", "Y20. X-5.", ""},
        {{"11005: 0", "11011: 2"}, "Y-10. Z80.", "Y40. X-5.", ""},
        {{"11005: 0", "11010: -1"}, "Y-5. Z-80.", "Y20. X-5.", ""},
        {{"11005: 0", "11010: 2"}, "Y-5. Z160.", "Y20. X-5.", ""},
        // The height -2 and the clearance 20 doubled: the level -4 - r.
        {{"11005: 0", "11012: 2"}, "Y-5. Z80.", "Y20. X-7.", "", 15.0, "40."},
        // Mirrored: the height 2, the level 2 + r above it, the clearance -20.
        {{"11005: 0", "11012: -1"}, "Y-5. Z80.", "Y20. X5.", "", 15.0, "-20."},
        {{"11005: 180", "11011: -1"}, "Y-5. Z-80.", "Y20. X-5.", ""},
        {{"11005: 0", "11011: 0"}, "", "", "the axis factor Y 0 takes every position along Y to 0"},
        // An edge along Z picked: both touches at Y -5.
        {{"11005: 0"}, "", "", one_y, -5.0},
    };
    // Horizontal, with the clearance X 100: the approach X = x1, Y = m, Z = c; the call Y = w,
    // X = x1 - r, r into the material: past the turned or mirrored face, x1 + r.
    const std::vector<caxis_case> horizontal = {
        {{"11005: 0"}, "X80. Y5.", "Y20. X77.", ""},
        {{"11005: 180"}, "X-80. Y-5.", "Y20. X-77.", ""},
        {{"11005: 0", "11010: -1"}, "X-80. Y5.", "Y20. X-77.", ""},
        {{"11005: 0", "11010: -1", "11011: -1"}, "X-80. Y-5.", "Y20. X-77.", ""},
        {{"11003: -10 -20 0", "11010: -1"}, "X-90. Y25.", "Y20. X-87.", ""},
        {{"11005: 0", "11010: 2"}, "X160. Y5.", "Y20. X157.", ""},
        {{"11005: -90"}, "", "", refused_turn("-90")},
        {{"11005: 30"}, "", "", refused_turn("30")},
        {{"11005: 0", "11011: -1"}, "X80. Y-5.", "Y20. X77.", ""},
        {{"11005: 0", "11011: 2"}, "X80. Y10.", "Y40. X77.", ""},
        {{"11005: 0", "11011: 0"}, "", "", "the axis factor Y 0 takes every position along Y to 0"},
        {{"11005: 180"}, "", "", one_y, -5.0},
    };
    for (const bool is_vertical : {true, false}) {
        SCOPED_TRACE(is_vertical ? "vertical" : "horizontal");
        const std::vector<caxis_case>& cases = is_vertical ? vertical : horizontal;
        const std::string title = is_vertical ? "C-Axis Measurement (O9618)" : "C-Axis Measurement (O9818)";
        std::map<double, Json::Value> documents;  // by the second touch's Y
        for (const caxis_case& c : cases) {
            SCOPED_TRACE(c.state.front() + " " + c.state.back());
            Json::Value& document = documents[c.y2];
            if (document.isNull())
                document = one_cycle("4", [&](Json::Value& edited, Json::Value& cycle) {
                    set_second_touch(edited, cycle, c.y2);
                    if (!is_vertical) {
                        cycle["id"] = "renishaw_lathe_caxis_alignment_Horizontal";
                        cycle["parameters"]["clearance_height"]["value"] = 100.0;
                    }
                });
            set_post_state(document, c.state);
            const host_run::host_output result = post(document);
            if (c.refusal.empty()) {
                EXPECT_EQ(result.out, "%\n(renishaw_lathe_fanuc)\nT20 M6\n" + caxis_block(is_vertical, c) + "M30\n%\n");
                EXPECT_EQ(result.err, "");
                EXPECT_EQ(result.exit_code, 0);
                continue;
            }
            const std::string middle = c.y2 == 15.0 ? "5." : "-5.";
            EXPECT_EQ(result.out, "%\n(renishaw_lathe_fanuc)\nT20 M6\n" +
                                      (is_vertical ? "G0 X80. Y" + middle + " Z20.\n" : "G0 X103. Y" + middle + " Z-5.\n") +
                                      "M30\n%\n");
            EXPECT_EQ(result.err, "Torvane Probing: The cycle '" + title + "' of the operation '" + lathe_name +
                                      "' writes no NC: " + c.refusal +
                                      "\ntorvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n");
            EXPECT_EQ(result.exit_code, 1);
        }
    }
}

// The vertical C-axis cycle of the Fanuc example on the Siemens lathe control of
// examples/renishaw_lathe_siemens_hmi.json ("Y-Axis - HMI", positions at the probe's centre, so
// the host's rapid lies at c + r = 23), in place of that example's bores, on a face line drawn
// as entity 5: every block an RSP_ call, the protected moves listing X, Y, Z, an empty place and
// F, the measuring call its places p = h - r, w, an empty one, the overtravel (off), the work
// offset (1, the Siemens default), an empty one and the print data (0: empty). The same frame
// as on the Fanuc control moves the touches, vertically and horizontally (the level x1 - r
// mirrored with X); a factor that takes w past the coordinates' range refuses the cycle by name.
TEST_F(RenishawLatheFramePost, TheCAxisCycleOnTheSiemensHmiControlPostsItsTouchesInTheFrame)
{
    Json::Value document = document_edits::scratch_example("renishaw_lathe_siemens_hmi.json", folder);
    Json::Value cycle = stored_operations::parsed(
        stored_operations::texts(document_edits::scratch_example(lathe_example, folder))[1])["4"];
    cycle["cnc_definition"] = "siemens";
    Json::Value line = cycle["geometry"]["line_geometry"];
    line["cam_id"] = 5;
    line["point_2"]["y_axis_actual"] = 15.0;
    cycle["geometry"]["line_geometry"] = line;
    cycle["parameters"]["y_axis_2nd"]["value"] = 15.0;
    for (const Json::Value& entity : document["entities"])
        ASSERT_NE(entity.get("id", 0).asInt(), 5);
    document["entities"].append(document_edits::line_entity(5, 80, -5, 80, 15, -2));
    Json::Value data = stored_operations::parsed(stored_operations::texts(document)[1]);
    Json::Value kept(Json::objectValue);
    kept["1"] = cycle;
    kept["1000"] = data["1000"];
    stored_operations::replace(document, 1, stored_operations::written(kept) + "\n");

    const struct {
        std::vector<std::string> state;
        std::string approach;  // X, Y and Z of the protected move
        std::string call;      // the places of the measuring call
    } cases[] = {
        {{"11005: 0"}, "20.,-5.,80.", "-5.,20.,,,1,,"},
        {{"11005: 180"}, "20.,5.,-80.", "-5.,20.,,,1,,"},
        {{"11005: 0", "11011: 2"}, "20.,-10.,80.", "-5.,40.,,,1,,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.back());
        set_post_state(document, c.state);
        const host_run::host_output result = post(document, "renishaw_lathe_siemens_hmi.json");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.out, "%\n(renishaw_lathe_siemens_hmi)\nT20 M6\nG0 X80. Y5. Z23.\nRSP_9632\nRSP_9610(" +
                                  c.approach + ",,2000.,)\nRSP_9618(" + c.call +
                                  ")\nRSP_9610(20.,,,,2000.,)\nRSP_9633\nM30\n%\n");
    }
    set_post_state(document, {"11005: -90"});
    const host_run::host_output turned = post(document, "renishaw_lathe_siemens_hmi.json");
    EXPECT_EQ(turned.exit_code, 1);
    EXPECT_EQ(turned.err, "Torvane Probing: The cycle 'C-Axis Measurement (O9618)' of the operation '" + lathe_name +
                              "' writes no NC: " + refused_turn("-90") +
                              "\ntorvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n");
    EXPECT_EQ(turned.out, "%\n(renishaw_lathe_siemens_hmi)\nT20 M6\nG0 X80. Y5. Z23.\nM30\n%\n");

    // The factor 5001 takes the distance between the touches, a place of the list, to 100020,
    // past the coordinates' range, while every position stays inside it.
    set_post_state(document, {"11005: 0", "11011: 5001"});
    const host_run::host_output scaled = post(document, "renishaw_lathe_siemens_hmi.json");
    EXPECT_EQ(scaled.exit_code, 1);
    EXPECT_EQ(scaled.err, "Torvane Probing: The cycle 'C-Axis Measurement (O9618)' of the operation '" + lathe_name +
                              "' writes no NC: the axis factor Y 5001 takes a value to 100020, past the "
                              "coordinates' range of 99999.9999 either side of 0\ntorvane-host: the call mode 1, "
                              "OP_Id 1, Misc 1 writes no NC\n");
    EXPECT_EQ(scaled.out, "%\n(renishaw_lathe_siemens_hmi)\nT20 M6\nG0 X80. Y5. Z23.\nM30\n%\n");

    // Horizontal, with the clearance X 100: the level x1 - r into the material, past the
    // mirrored face x1 + r.
    kept["1"]["id"] = "renishaw_lathe_caxis_alignment_Horizontal";
    kept["1"]["parameters"]["clearance_height"]["value"] = 100.0;
    stored_operations::replace(document, 1, stored_operations::written(kept) + "\n");
    const struct {
        std::vector<std::string> state;
        std::string approach;  // X and Y of the protected move
        std::string level;     // the measuring call's first place
    } horizontal[] = {
        {{"11005: 0"}, "80.,5.", "77."},
        {{"11005: 0", "11010: -1"}, "-80.,5.", "-77."},
        {{"11003: -10 -20 0", "11010: -1"}, "-90.,25.", "-87."},
    };
    for (const auto& c : horizontal) {
        SCOPED_TRACE(c.state.front() + " " + c.state.back());
        set_post_state(document, c.state);
        const host_run::host_output result = post(document, "renishaw_lathe_siemens_hmi.json");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.out, "%\n(renishaw_lathe_siemens_hmi)\nT20 M6\nG0 X103. Y5. Z-2.\nRSP_9832\nRSP_9810(" +
                                  c.approach + ",100.,,2000.,)\nRSP_9818(" + c.level +
                                  ",20.,,,1,,)\nRSP_9810(,,100.,,2000.,)\nRSP_9833\nM30\n%\n");
    }
}

// The vertical datum boss of diameter 30 about (60, 10, -3) on G54 with the safety distance 2
// (cut 2) and the tool adjustment feedback switched on: the fraction of the deviation it holds
// (0 to 1) is the call's F word as it stands, after the level X = -3 - r and before R and S.
TEST_F(RenishawLatheFramePost, TheFeedbackPostsAsTheFractionItHolds)
{
    for (const auto& [value, word] : {std::pair{0.0, "F0."}, {0.5, "F0.5"}, {1.0, "F1."}}) {
        SCOPED_TRACE(word);
        const double fraction = value;
        const Json::Value document = one_cycle("2", [&](Json::Value&, Json::Value& cycle) {
            cycle["parameters"]["tool_adjustment_feedback"]["value"] = fraction;
            cycle["parameters"]["tool_adjustment_feedback"]["enabled"] = true;
        });
        const host_run::host_output result = post(document);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.out, "%\n(renishaw_lathe_fanuc)\nT20 M6\nG0 X60. Y10. Z20.\nG65 P9632\n"
                              "G65 P9610 X20. Y-10. Z60. F2000.\nG65 P9614 D30. X-6. " +
                                  std::string(word) +
                                  " R2. S1.\nG65 P9610 X20. F2000.\nG65 P9633\nG91 G10 L2 P1 X0.5\nG90\nM30\n%\n");
    }
}

// The horizontal datum point at (90, 20, -1) touched along X from the plus side (cut 5), its
// safety distance 2 (s = 2 + r = 5), with the clearance at the measuring height -1: no touch is
// drawn, so no rapid comes before it, and its output is still written: the approach to the
// start X = 90 + s at Z = C = -1, down to the level -1 - r = -4, the call with the point's X90.
// on G54, the retract to Z-1., probe off and the shift of G54 by the setpoint X0.5.
TEST_F(RenishawLatheFramePost, ThePointCycleWithTheClearanceAtTheMeasuringHeightStillPosts)
{
    const Json::Value document = one_cycle(
        "5", [](Json::Value&, Json::Value& cycle) { cycle["parameters"]["clearance_height"]["value"] = -1.0; });
    const host_run::host_output result = post(document);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "%\n(renishaw_lathe_fanuc)\nT20 M6\nG65 P9832\nG65 P9810 X95. Y20. Z-1. F2000.\n"
                          "G65 P9810 Z-4. F2000.\nG65 P9811 X90. S1.\nG65 P9810 Z-1. F2000.\nG65 P9833\n"
                          "G91 G10 L2 P1 X0.5\nG90\nM30\n%\n");
}

// The probe's plunge rate is the feed of every protected move the Renishaw cycles write, lathe
// and mill alike, and of the toolpath's feed moves. A feed no machine takes (below 0.0001, the
// smallest the real format writes above 0, or above 99999.9999, the largest the cycles' feed
// parameters take) refuses the operation by name, naming the probe and its feed as stored
// (99999.99994, not 100000): it does not
// regenerate for the post, and the program is the one without it. A feed inside the range posts
// as it stands, in the NC and in the toolpath.
TEST_F(RenishawLatheFramePost, AProbeFeedNoMachineTakesRefusesTheOperationsThatPostIt)
{
    struct example {
        std::string name;
        int operation;
        std::string operation_name;
        std::string without;  // the program without the probing operation
        std::vector<std::pair<double, std::string>> refused;
    };
    const std::vector<std::pair<double, std::string>> all_refused = {
        {0.0, "0"}, {-100.0, "-100"}, {1e300, "1e+300"}, {100000.0, "100000"}, {0.00005, "5e-05"},
        {99999.99994, "99999.99994"}};
    const std::vector<std::pair<double, std::string>> some_refused = {{0.0, "0"}, {-100.0, "-100"}, {1e300, "1e+300"}};
    const std::vector<example> examples = {
        {"renishaw_lathe_fanuc.json", 1, lathe_name, "%\n(renishaw_lathe_fanuc)\nM30\n%\n", all_refused},
        {"renishaw_features.json", 2, "Work offset: Width Outside",
         "%\n(renishaw_features)\n" + host_run::face_mill + "M30\n%\n", some_refused},
        {"probing_mill.json", 2, "Work offset: Point One Axis", "%\n(probing_mill)\n" + host_run::face_mill + "M30\n%\n",
         some_refused},
    };
    const auto with_feed = [&](const std::string& name, double feed) {
        Json::Value document = document_edits::scratch_example(name, folder);
        for (Json::Value& assembly : document["tools"]["assemblies"])
            if (assembly["mill_tool"]["type"].asInt() == 18)
                assembly["mill_tool"]["plunge_rate"] = feed;
        return document;
    };
    for (const example& e : examples) {
        SCOPED_TRACE(e.name);
        const std::string as_given = post(document_edits::scratch_example(e.name, folder), e.name).out;
        ASSERT_NE(as_given.find(" F2000.\n"), std::string::npos);
        for (const auto& [feed, text] : e.refused) {
            SCOPED_TRACE(text);
            const host_run::host_output result = post(with_feed(e.name, feed), e.name);
            EXPECT_EQ(result.exit_code, 1);
            EXPECT_EQ(result.err, "Torvane Probing: The operation '" + e.operation_name +
                                      "' posts nothing: its probe, tool 20, has the plunge rate " + text +
                                      ", outside 0.0001 to 99999.9999\ntorvane-host: operation " +
                                      std::to_string(e.operation) + " does not regenerate; posted without it\n");
            EXPECT_EQ(result.out, e.without);
        }
        for (const auto& [feed, word] : {std::pair{0.0001, "F0.0001"}, {99999.9999, "F99999.9999"}}) {
            SCOPED_TRACE(word);
            const host_run::host_output result = post(with_feed(e.name, feed), e.name);
            EXPECT_EQ(result.exit_code, 0);
            EXPECT_EQ(result.err, "");
            std::string expected = as_given;
            for (std::size_t at = expected.find("F2000."); at != std::string::npos; at = expected.find("F2000.", at))
                expected.replace(at, 6, word);
            EXPECT_EQ(result.out, expected);
        }
    }

    // The toolpath's feed moves take the same feed as the NC: the lathe operation's bore touches
    // (the measuring feed 500 between them) at the plunge rate 1500.
    const fs::path file = folder / lathe_example;
    document_edits::save(with_feed(lathe_example, 1500.0), file);
    const host_run::host_output moves =
        host_run::run_captured("'" + std::string(torvane_test::bin_dir()) + "/torvane-host' regen '" + file.string() + "' 1",
                               folder);
    EXPECT_EQ(moves.exit_code, 0);
    EXPECT_NE(moves.out.find("1 end 20. 10. -8. feed 1500.\n"), std::string::npos) << moves.out;
    EXPECT_EQ(moves.out.find("feed 2000."), std::string::npos);
    EXPECT_EQ(moves.out.find("feed 1000."), std::string::npos);
}

}  // namespace renishaw_lathe_frame_post_test

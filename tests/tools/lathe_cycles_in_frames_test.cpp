// torvane-host post of scratch copies of the bundled lathe examples (the Renishaw lathe package
// on Fanuc and on an Okuma control of the test's own, the Marposs package on Fanuc) with every
// Renishaw and Marposs lathe cycle, vertical and horizontal where it has both, in eight frames:
// the plane's turns 0, 90, 180, -90 and 30 degrees, and the axis factors -1 on X, on Y and on
// both. All eight frames of a case post in one host run (frame_posts). Each frame's NC is the
// frame 0 NC with the touches, axis words, angles, sizes and shifts the frame moves, worked out
// from the stored cycles: a point (x, y) turned by a as (x cos a - y sin a, x sin a + y cos a),
// then its X or Y times the factor; a measuring axis turned with it, its direction reversed
// where a factor reverses it; an angle a in the plane turned to a + turn, mirrored to 180 - a
// (X) or -a (Y); a datum setpoint along its axis; and, vertically, the plane's X posted as Z and
// its Y as -Y. The mirror of both axes posts the half turn's NC. A cycle the frame takes off the
// machine's axes (a point along X or Y, a width, a rectangle's sides, the C-axis touches, the
// groove) is refused by name and writes no NC; a circle posts at any turn, with the alignment
// box off the quarter turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "document_edits.h"
#include "frame_posts.h"
#include "host_run.h"
#include "stored_operations.h"

namespace lathe_cycles_in_frames_test {

namespace fs = std::filesystem;
using pieces = std::vector<std::pair<std::string, std::string>>;

// The order is fixed by the code that indexes this list: frame 0 is the unturned reference, frame
// f takes changes[f - 1], message::frame counts in this list, and expect_frames compares entry 7
// with entry 2. The strings under 11005 hold the plane's turn in degrees, those under 11010 and
// 11011 the factors on X and Y, as the parallel names below show. Adding, removing or moving an
// entry means reworking the changes and message frames of the cases that run through
// expect_frames.
const std::vector<frame_posts::frame> frames = {
    {"11005: 0"},
    {"11005: 90"},
    {"11005: 180"},
    {"11005: -90"},
    {"11005: 30"},
    {"11005: 0", "11010: -1"},
    {"11005: 0", "11011: -1"},
    {"11005: 0", "11010: -1", "11011: -1"},
};
// Runs parallel to frames and is indexed with the same f, so it needs a name at each index frames
// has. The names reach the trace of a failed comparison only and have no part in what is posted or
// expected.
const char* const frame_names[] = {"0", "90", "180", "-90", "30", "X -1", "Y -1", "X and Y -1"};

// A stored cycle of the example, as the case changes it.
struct cycle_edit {
    // The key of the cycle in the operation's parsed JSON, a text such as "4". A refusal of the
    // same cycle names it by the number 4 in message::cut, so the two have to agree.
    std::string cut;
    // Changing the class leaves the stored parameters in place: the new class posts from the
    // feature the old one described. That is how a horizontal bore about (20, 10) becomes a
    // vertical bore about the same centre.
    std::string id;  // the class it becomes; empty: its own
    // Parameter names with the numbers that replace their stored values. Whether the parameter is
    // switched on is left as stored; a value that takes part only when enabled has to be listed in
    // switched_on too.
    std::vector<std::pair<std::string, double>> values;
    // Names of parameters whose enabled flag is set to true. The edit has no counterpart for
    // switching one off.
    std::vector<std::string> switched_on;
    // Takes the whole cycle out of the operation. The other fields of such an edit are not looked
    // at, so a dropped cut is written with an empty id and empty lists.
    bool dropped = false;
    // On the Okuma control: no stored result variable (the example's are Fanuc's) and no
    // validation, so that the posts write none of the control's labels.
    bool okuma = false;
};

// A message of the run: the alignment box (cut 0) or a cycle's refusal, its copy by frame.
struct message {
    // Index into frames, and through it into the copies of the run: 4 is the turn of 30 degrees.
    // It has no meaning for the alignment box, whose text names no copy.
    int frame;
    // The refused cycle's number in its operation, or 0 for the alignment box. The zero also
    // decides the exit code: a case whose messages all have cut 0 is expected to end with 0.
    int cut;
    // The cycle's title with its macro number in brackets. The number depends on the orientation,
    // so the same touch is refused as "C-Axis Measurement (O9618)" when vertical and as "C-Axis
    // Measurement (O9818)" when horizontal.
    std::string title;
    // The sentence that explains the refusal, with the frame's own angle in it: the turn -90 is
    // written as "-90 degrees", not as 270.
    std::string reason;
};

// One run of expect_frames: the input in the first three members, the expected output in the last
// three. The last three have default initializers, so a test can build the case from example,
// okuma and edits and assign the long texts afterwards. It stays an aggregate, and the brace lists
// in the tests rely on the order of its members.
struct lathe_case {
    // File name of the bundled example. Two Renishaw examples differ by word order only:
    // renishaw_lathe_fanuc.json holds the diameters, points and C-axis touches,
    // renishaw_fanuc_lathe.json the widths and the rectangle.
    std::string example;
    // Selects the post of the machine. The flag of the same name in cycle_edit changes a cycle's
    // own definition instead, and the Okuma cases set both.
    bool okuma = false;  // on the test's Okuma Renishaw lathe post
    // Applied in the order given. An empty list posts the cycles as the example stores them.
    std::vector<cycle_edit> edits = {};
    // Numbered means the form that frame_posts::numbered gives a block: program labels appear as
    // L0, L1 and so on, and a result variable as #6.., so that the text can be compared between
    // frames whatever numbers a copy received.
    std::string base = {};             // frame 0's NC, numbered
    // Seven lists, one for each frame after frame 0, in the order of frames. A pair holds a piece
    // of the base and the text that stands in its place; an empty second text takes the piece out.
    // Where a line occurs twice in the base, the pair carries a neighbouring line with it to tell
    // the places apart: "G91 G10 L2 P1 X0.5" is written together with the "G65 P9633" or "G65
    // P9833" before it.
    std::vector<pieces> changes = {};  // what frames 1 to 7 change in it
    // In the order in which the run reports them: frame by frame, and by cut within a frame. The
    // texts are joined and compared as one string, so a swapped pair fails the test.
    std::vector<message> messages = {};
};

// Shared steps of the cases below. document_of turns a case into a scratch document under the
// test's folder, and expect_frames posts that document in the eight frames and checks NC, messages
// and exit code against the case. The refusal test at the end uses document_of alone and does its
// own posting, with two frames.
class LatheCyclesInFrames : public host_run::folder_test {
protected:
    // Copies the example into the test's folder, points it at the Okuma post if the case asks for
    // it, and rewrites the cycles in the text of operation 1. The bundled example is the source of
    // the copy; the edits are made in the returned document and the new post is written beside the
    // Fanuc one in the scratch folder.
    Json::Value document_of(const lathe_case& c) const
    {
        // The copy comes first because the Okuma branch reads a post from the posts directory that
        // lies in folder afterwards.
        Json::Value document = document_edits::scratch_example(c.example, folder);
        // The Okuma post is made from the Fanuc Renishaw post by exchanging its identifier, so
        // that the cycles meet an Okuma control without a second post having to be kept among the
        // examples.
        if (c.okuma) {
            // Opened as binary, like the output below, so that line ends and other bytes pass
            // through unchanged and the two posts differ in the identifier alone.
            std::ifstream fanuc(folder / "posts" / "Fanuc Renishaw Lathe.pst", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(fanuc)), std::istreambuf_iterator<char>());
            // 14 is the length of "fanuc_renishaw", and "okuma_renishaw" is as long, so nothing
            // after it moves. The first occurrence alone is exchanged. If the post no longer
            // contained the identifier, find would return npos and replace would throw
            // std::out_of_range, which fails the test at this point instead of posting through an
            // unchanged Fanuc post.
            text.replace(text.find("fanuc_renishaw"), 14, "okuma_renishaw");
            // The stream is a temporary: it is destroyed, and with that flushed and closed, at the
            // end of this statement. The post is therefore complete on disk before the host is
            // started.
            std::ofstream(folder / "posts" / "Okuma Renishaw Lathe.pst", std::ios::binary) << text;
            // The path is relative and uses the name written above; both have to change together.
            // The machine of the first group is the one redirected.
            document["groups"][0]["machine"]["post_file"] = "posts/Okuma Renishaw Lathe.pst";
        }
        // Index 1 picks the operation's text here, in the replace call below and in the
        // operation_name calls of the tests. The at() throws if the document has fewer than two
        // texts, so an example with another layout stops here.
        Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(1));
        // Works on the parsed copy in data; the document itself changes only when the text is
        // written back after the loop.
        for (const cycle_edit& e : c.edits) {
            // A dropped cycle has to leave the loop body at once. Going on would reach
            // data[e.cut], and jsoncpp creates a missing member on such an access, so the cycle
            // just removed would come back as an empty one.
            if (e.dropped) {
                data.removeMember(e.cut);
                continue;
            }
            // A reference, so the assignments below change data itself. The non-const operator[]
            // of jsoncpp adds a null member for an unknown key; a mistyped cut therefore adds a
            // cycle rather than raising an error, and shows up later as a difference in the NC.
            Json::Value& cycle = data[e.cut];
            // An empty id means that the stored class stays, as for cut 3 in the last test, which
            // only gets new angles.
            if (!e.id.empty()) cycle["id"] = e.id;
            // Writes the number under "value" and leaves the parameter's other members as they
            // are. A parameter name the cycle does not have is added by jsoncpp without complaint,
            // so the spelling has to match the stored one.
            for (const auto& [key, value] : e.values) cycle["parameters"][key]["value"] = value;
            // Done apart from the value: the vertical Marposs point needs its datum_setpoint both
            // set to 0.5 and switched on before the line "G91 G10 L2 P1 X0.5" is expected after
            // it.
            for (const std::string& key : e.switched_on) cycle["parameters"][key]["enabled"] = true;
            // Sets the control in the cycle's own definition, to go with the Okuma post chosen for
            // the machine, and takes out the two parts that would bring Fanuc variables or jump
            // labels into the expected text. This is why the Okuma bases hold no IF, GOTO or #6..
            // lines even for inspection cycles.
            if (e.okuma) {
                cycle["cnc_definition"] = "okuma";
                cycle["meas_result"].removeMember("variables");
                cycle.removeMember("validation");
            }
        }
        // Written back under the index it was read from, as one text closed by a newline. Without
        // this call the edits would be lost, since data is a separate value and not a view into
        // the document.
        stored_operations::replace(document, 1, stored_operations::written(data) + "\n");
        return document;
    }

    // Posts the case once and makes four kinds of check: frame 0 against the base, the other
    // frames against the base with their changes, the double mirror against the half turn, and the
    // messages with the exit code. The ASSERT lines return from this helper alone, not from the
    // test that called it; the tests call it as their last statement, so nothing runs on after a
    // failed assertion.
    void expect_frames(const lathe_case& c)
    {
        // Kept in a variable because it is needed twice: for the posting, and further down for the
        // operation's name in the refusals.
        const Json::Value document = document_of(c);
        // The result carries one block of NC per frame, the copies that the refusals name, and the
        // error output and exit code of the whole run. The latter two are therefore checked once,
        // after the loop over the frames.
        const frame_posts::framed_output out = frame_posts::post_in_frames(document, c.example, frames, folder);
        // Together with the next line this guards the indexing below: blocks[f] and changes[f - 1]
        // would read past the end of their vectors if the host returned fewer blocks or a case
        // listed fewer than seven changes. Both are fatal assertions for that reason.
        ASSERT_EQ(out.blocks.size(), frames.size());
        ASSERT_EQ(c.changes.size(), frames.size() - 1);
        // The base is checked by itself first. If this fails, the comparisons of the other frames
        // tend to fail with it, because their expected texts are made from the same base; the
        // cause is then to be looked for here.
        EXPECT_EQ(frame_posts::numbered(out.blocks[0]), c.base);
        // Starts at 1, as frame 0 is the base and has no list of changes. f - 1 leads from the
        // frame to its list: frame 4, the turn of 30 degrees, takes changes[3].
        for (std::size_t f = 1; f < frames.size(); ++f) {
            // Adds the frame's name to a failure message. Without it a difference would show two
            // long programs and no hint which of the seven frames produced them.
            SCOPED_TRACE(frame_names[f]);
            // The expected text is derived, not stored: the base with this frame's pieces
            // exchanged. Lines that no pair mentions are thereby required to stay exactly as in
            // frame 0, among them feeds, depths and the T and M lines.
            EXPECT_EQ(frame_posts::numbered(out.blocks[f]), frame_posts::substituted(c.base, c.changes[f - 1]));
        }
        // The mirror of both axes is the half turn.
        EXPECT_EQ(frame_posts::numbered(out.blocks[7]), frame_posts::numbered(out.blocks[2]));
        // The refusals name the operation, and the name is read from the document that was posted
        // rather than repeated in each test.
        const std::string operation = stored_operations::operation_name(document, 1);
        std::string err;
        // Builds the expected error output by joining the messages in the case's order. The
        // conditional evaluates one branch alone: for the alignment box out.copies is not touched,
        // so the frame -1 of box never serves as an index. For a refusal the first copy of the
        // message's frame is named.
        for (const message& m : c.messages)
            err += m.cut == 0 ? "Torvane Probing: Probe cycle movements were modified due to tool plane alignment.\n"
                              : frame_posts::refusal(m.title, operation, m.reason, out.copies[m.frame][0], m.cut);
        // Compared whole. A message too many, one missing or two in another order each fail the
        // test, and a case without messages demands an empty error output.
        EXPECT_EQ(out.err, err);
        // 1 if at least one cycle was refused, otherwise 0. The alignment box is a notice and
        // leaves the exit code at 0: a case with {box, box} expects 0, while one with two boxes
        // and a refusal expects 1. As the eight frames share a run, a refusal in one frame sets
        // the code for the run, although the other frames post their NC.
        EXPECT_EQ(out.exit_code, c.messages.size() > 0 && std::any_of(c.messages.begin(), c.messages.end(),
                                                                      [](const message& m) { return m.cut != 0; })
                                     ? 1
                                     : 0);
    }
};

// Stands for one alignment box in a list of messages and is repeated once for each cycle that
// raises it. The fields besides cut are fillers: with cut 0 neither frame, title nor reason is
// read.
const message box{-1, 0, "", ""};

// The Fanuc example as it stands: the horizontal inspection bore of diameter 20 about (20, 10); the vertical datum boss
// of diameter 30 about (60, 10) shifting G54 by the setpoint X 0.5; the horizontal three-point boss about (60, 50) at
// 0, 120 and -120 degrees, relative to the boss before it; the vertical C-axis touches at X 80 and Y -5 and 5; the
// horizontal datum point at (90, 20) touched along X from the plus side, shifting G54 by 0.5; the horizontal point at
// (100, 40) at the angle 30 along X from the plus side (A = 30 + 180).
TEST_F(LatheCyclesInFrames, TheDiameterPointAndCAxisCyclesOfTheRenishawLatheExample)
{
    // No edits and the Fanuc post of the example. The seven lists of changes and the messages are
    // assigned below.
    lathe_case c{"renishaw_lathe_fanuc.json", false, {}};
    // The vertical boss shows the mapping of the axes: its centre (60, 10) becomes Y-10. Z60., and
    // the X20. of that line is the clearance. The angled point starts 5 before its target: 100 + 5
    // cos 30 = 104.3301 and 40 + 5 sin 30 = 42.5, and its angle 210 is written as -150. The
    // three-point boss is related to the boss before it, so its P9834 line holds the difference of
    // the centres, 60 - 60 = 0 and 50 - 10 = 40. The C-axis touches at Y -5 and 5 give the width
    // 10 about Y 0.
    c.base =
        "T20 M6\n"
        "G0 X20. Y10. Z20.\n"
        "G65 P9832\n"
        "G65 P9810 X20. Y10. Z20. F2000.\n"
        "G65 P9810 Z-8. F2000.\n"
        "G65 P9814 D20. H0.05\n"
        "G65 P9810 Z20. F2000.\n"
        "G65 P9833\n"
        "IF [#143 GT 0.1] GOTO L0\n"
        "IF [#143 LT -0.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n"
        "G0 X60. Y10. Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y-10. Z60. F2000.\n"
        "G65 P9614 D30. X-6. R2. S1.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X60. Y50. Z20.\n"
        "G65 P9834\n"
        "G65 P9832\n"
        "G65 P9810 X60. Y50. Z20. F2000.\n"
        "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n"
        "G65 P9810 Z20. F2000.\n"
        "G65 P9833\n"
        "G65 P9834 X0. Y40.\n"
        "G0 X80. Y0. Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y0. Z80. F2000.\n"
        "G65 P9618 Y10. X-5. S1.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "G0 X95. Y20. Z20.\n"
        "G65 P9832\n"
        "G65 P9810 X95. Y20. Z20. F2000.\n"
        "G65 P9810 Z-4. F2000.\n"
        "G65 P9811 X90. S1.\n"
        "G65 P9810 Z20. F2000.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X104.3301 Y42.5 Z20.\n"
        "G65 P9832\n"
        "G65 P9810 X104.3301 Y42.5 Z20. F2000.\n"
        "G65 P9810 Z4. F2000.\n"
        "G65 P9821 A-150. D5.\n"
        "G65 P9810 Z20. F2000.\n"
        "G65 P9833\n";
    // The G0 moves keep their frame 0 coordinates in all seven lists; the probe calls alone turn.
    // At 90 the bore's (20, 10) becomes (-10, 20) and the angle 120 becomes 210, written -150. At
    // 30 it becomes (12.3205, 18.6603), and the shift 0.5 splits into X0.433 Y0.25. There cut 5 is
    // refused and cut 6 is not, so the pairs rewrite the text of cut 5 into that of cut 6 and take
    // out the rest. Mirrored in X, -150 becomes 330, written -30. Mirrored in Y, the C-axis call
    // stays, being symmetrical about Y 0.
    c.changes = {
        // 90
        {
            {"G65 P9810 X20. Y10. Z20. F2000.\n", "G65 P9810 X-10. Y20. Z20. F2000.\n"},
            {"G65 P9610 X20. Y-10. Z60. F2000.\n", "G65 P9610 X20. Y-60. Z-10. F2000.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9810 X60. Y50. Z20. F2000.\n"
             "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n",
             "G65 P9810 X-50. Y60. Z20. F2000.\n"
             "G65 P9823 A90. B-150. C-30. D30. Z-6. R2.\n"},
            {"G65 P9834 X0. Y40.\n", "G65 P9834 X-40. Y0.\n"},
            {"G65 P9632\n"
             "G65 P9610 X20. Y0. Z80. F2000.\n"
             "G65 P9618 Y10. X-5. S1.\n"
             "G65 P9610 X20. F2000.\n"
             "G65 P9633\n",
             ""},
            {"G65 P9810 X95. Y20. Z20. F2000.\n", "G65 P9810 X-20. Y95. Z20. F2000.\n"},
            {"G65 P9811 X90. S1.\n", "G65 P9811 Y90. S1.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9810 X104.3301 Y42.5 Z20. F2000.\n", "G65 P9810 X-42.5 Y104.3301 Z20. F2000.\n"},
            {"G65 P9821 A-150. D5.\n", "G65 P9821 A-60. D5.\n"},
        },
        // 180
        {
            {"G65 P9810 X20. Y10. Z20. F2000.\n", "G65 P9810 X-20. Y-10. Z20. F2000.\n"},
            {"G65 P9610 X20. Y-10. Z60. F2000.\n", "G65 P9610 X20. Y10. Z-60. F2000.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X60. Y50. Z20. F2000.\n"
             "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n",
             "G65 P9810 X-60. Y-50. Z20. F2000.\n"
             "G65 P9823 A180. B-60. C60. D30. Z-6. R2.\n"},
            {"G65 P9834 X0. Y40.\n", "G65 P9834 X0. Y-40.\n"},
            {"G65 P9610 X20. Y0. Z80. F2000.\n", "G65 P9610 X20. Y0. Z-80. F2000.\n"},
            {"G65 P9810 X95. Y20. Z20. F2000.\n", "G65 P9810 X-95. Y-20. Z20. F2000.\n"},
            {"G65 P9811 X90. S1.\n", "G65 P9811 X-90. S1.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X104.3301 Y42.5 Z20. F2000.\n", "G65 P9810 X-104.3301 Y-42.5 Z20. F2000.\n"},
            {"G65 P9821 A-150. D5.\n", "G65 P9821 A30. D5.\n"},
        },
        // -90
        {
            {"G65 P9810 X20. Y10. Z20. F2000.\n", "G65 P9810 X10. Y-20. Z20. F2000.\n"},
            {"G65 P9610 X20. Y-10. Z60. F2000.\n", "G65 P9610 X20. Y60. Z10. F2000.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9810 X60. Y50. Z20. F2000.\n"
             "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n",
             "G65 P9810 X50. Y-60. Z20. F2000.\n"
             "G65 P9823 A-90. B30. C150. D30. Z-6. R2.\n"},
            {"G65 P9834 X0. Y40.\n", "G65 P9834 X40. Y0.\n"},
            {"G65 P9632\n"
             "G65 P9610 X20. Y0. Z80. F2000.\n"
             "G65 P9618 Y10. X-5. S1.\n"
             "G65 P9610 X20. F2000.\n"
             "G65 P9633\n",
             ""},
            {"G65 P9810 X95. Y20. Z20. F2000.\n", "G65 P9810 X20. Y-95. Z20. F2000.\n"},
            {"G65 P9811 X90. S1.\n", "G65 P9811 Y-90. S1.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9810 X104.3301 Y42.5 Z20. F2000.\n", "G65 P9810 X42.5 Y-104.3301 Z20. F2000.\n"},
            {"G65 P9821 A-150. D5.\n", "G65 P9821 A120. D5.\n"},
        },
        // 30
        {
            {"G65 P9810 X20. Y10. Z20. F2000.\n", "G65 P9810 X12.3205 Y18.6603 Z20. F2000.\n"},
            {"G65 P9610 X20. Y-10. Z60. F2000.\n", "G65 P9610 X20. Y-38.6603 Z46.9615 F2000.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 X0.433 Y0.25\n"},
            {"G65 P9810 X60. Y50. Z20. F2000.\n"
             "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n",
             "G65 P9810 X26.9615 Y73.3013 Z20. F2000.\n"
             "G65 P9823 A30. B150. C-90. D30. Z-6. R2.\n"},
            {"G65 P9834 X0. Y40.\n", "G65 P9834 X-20. Y34.641\n"},
            {"G65 P9632\n"
             "G65 P9610 X20. Y0. Z80. F2000.\n"
             "G65 P9618 Y10. X-5. S1.\n"
             "G65 P9610 X20. F2000.\n"
             "G65 P9633\n",
             ""},
            {"G0 X95. Y20. Z20.\n",
             "G0 X95. Y20. Z20.\n"
             "G0 X104.3301 Y42.5 Z20.\n"},
            {"G65 P9810 X95. Y20. Z20. F2000.\n"
             "G65 P9810 Z-4. F2000.\n"
             "G65 P9811 X90. S1.\n",
             "G65 P9810 X69.1025 Y88.9711 Z20. F2000.\n"
             "G65 P9810 Z4. F2000.\n"
             "G65 P9821 A-120. D5.\n"},
            {"G91 G10 L2 P1 X0.5\n"
             "G90\n"
             "G0 X104.3301 Y42.5 Z20.\n"
             "G65 P9832\n"
             "G65 P9810 X104.3301 Y42.5 Z20. F2000.\n"
             "G65 P9810 Z4. F2000.\n"
             "G65 P9821 A-150. D5.\n"
             "G65 P9810 Z20. F2000.\n"
             "G65 P9833\n",
             ""},
        },
        // X -1
        {
            {"G65 P9810 X20. Y10. Z20. F2000.\n", "G65 P9810 X-20. Y10. Z20. F2000.\n"},
            {"G65 P9610 X20. Y-10. Z60. F2000.\n", "G65 P9610 X20. Y-10. Z-60. F2000.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X60. Y50. Z20. F2000.\n"
             "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n",
             "G65 P9810 X-60. Y50. Z20. F2000.\n"
             "G65 P9823 A180. B60. C-60. D30. Z-6. R2.\n"},
            {"G65 P9610 X20. Y0. Z80. F2000.\n", "G65 P9610 X20. Y0. Z-80. F2000.\n"},
            {"G65 P9810 X95. Y20. Z20. F2000.\n", "G65 P9810 X-95. Y20. Z20. F2000.\n"},
            {"G65 P9811 X90. S1.\n", "G65 P9811 X-90. S1.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X104.3301 Y42.5 Z20. F2000.\n", "G65 P9810 X-104.3301 Y42.5 Z20. F2000.\n"},
            {"G65 P9821 A-150. D5.\n", "G65 P9821 A-30. D5.\n"},
        },
        // Y -1
        {
            {"G65 P9810 X20. Y10. Z20. F2000.\n", "G65 P9810 X20. Y-10. Z20. F2000.\n"},
            {"G65 P9610 X20. Y-10. Z60. F2000.\n", "G65 P9610 X20. Y10. Z60. F2000.\n"},
            {"G65 P9810 X60. Y50. Z20. F2000.\n"
             "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n",
             "G65 P9810 X60. Y-50. Z20. F2000.\n"
             "G65 P9823 A0. B-120. C120. D30. Z-6. R2.\n"},
            {"G65 P9834 X0. Y40.\n", "G65 P9834 X0. Y-40.\n"},
            {"G65 P9810 X95. Y20. Z20. F2000.\n", "G65 P9810 X95. Y-20. Z20. F2000.\n"},
            {"G65 P9810 X104.3301 Y42.5 Z20. F2000.\n", "G65 P9810 X104.3301 Y-42.5 Z20. F2000.\n"},
            {"G65 P9821 A-150. D5.\n", "G65 P9821 A150. D5.\n"},
        },
        // X and Y -1
        {
            {"G65 P9810 X20. Y10. Z20. F2000.\n", "G65 P9810 X-20. Y-10. Z20. F2000.\n"},
            {"G65 P9610 X20. Y-10. Z60. F2000.\n", "G65 P9610 X20. Y10. Z-60. F2000.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X60. Y50. Z20. F2000.\n"
             "G65 P9823 A0. B120. C-120. D30. Z-6. R2.\n",
             "G65 P9810 X-60. Y-50. Z20. F2000.\n"
             "G65 P9823 A180. B-60. C60. D30. Z-6. R2.\n"},
            {"G65 P9834 X0. Y40.\n", "G65 P9834 X0. Y-40.\n"},
            {"G65 P9610 X20. Y0. Z80. F2000.\n", "G65 P9610 X20. Y0. Z-80. F2000.\n"},
            {"G65 P9810 X95. Y20. Z20. F2000.\n", "G65 P9810 X-95. Y-20. Z20. F2000.\n"},
            {"G65 P9811 X90. S1.\n", "G65 P9811 X-90. S1.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X104.3301 Y42.5 Z20. F2000.\n", "G65 P9810 X-104.3301 Y-42.5 Z20. F2000.\n"},
            {"G65 P9821 A-150. D5.\n", "G65 P9821 A30. D5.\n"},
        },
    };
    // The quarter turns bring one refusal each. At 30 degrees the entries follow the cuts: the
    // three circles 1 to 3 post with a box each, 4 and 5 are refused, and the angled point 6 posts
    // with a box. A refused cycle raises no box of its own. The half turn and the mirrors are
    // absent because they leave X positions on X and raise nothing.
    c.messages = {
        {1, 4, "C-Axis Measurement (O9618)", "the plane's turn of 90 degrees takes its two touches off one X position"},
        {3, 4, "C-Axis Measurement (O9618)",
         "the plane's turn of -90 degrees takes its two touches off one X position"},
        box,
        box,
        box,
        {4, 4, "C-Axis Measurement (O9618)", "the plane's turn of 30 degrees takes its two touches off one X position"},
        {4, 5, "Point One Axis (O9811)",
         "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
        box};
    // Expects exit code 1, as four of the eight messages are refusals.
    expect_frames(c);
}

// The cycles of the example in the other orientation, the three-point bore at 10, 130 and -110 degrees, the horizontal
// C-axis touches from the clearance X 100.
TEST_F(LatheCyclesInFrames, TheSameCyclesInTheOtherOrientation)
{
    // Cuts 1 to 6 keep their features and exchange the class for that of the other orientation;
    // cut 3 changes from a boss to a bore as well. Its angles no longer start at 0, so that the
    // three differ from those of the first test in every frame. The trailing two flags of each
    // edit are dropped and okuma.
    lathe_case c{"renishaw_lathe_fanuc.json",
                 false,
                 {{"1", "renishaw_lathe_bore_inspection_Vertical", {}, {}, false, false},
                  {"2", "renishaw_lathe_boss_datum_Horizontal", {}, {}, false, false},
                  {"3",
                   "renishaw_lathe_bore_3_point_inspection_Vertical",
                   {{"meas_angle_a", 10.0}, {"meas_angle_b", 130.0}, {"meas_angle_c", -110.0}},
                   {},
                   false,
                   false},
                  {"4", "renishaw_lathe_caxis_alignment_Horizontal", {{"clearance_height", 100.0}}, {}, false, false},
                  {"5", "renishaw_lathe_point_datum_Vertical", {}, {}, false, false},
                  {"6", "renishaw_lathe_point_angle_inspection_Vertical", {}, {}, false, false}}};
    // The macros show the orientation: the vertical calls are P96.., the horizontal ones P98..,
    // with the same last two digits for the same cycle, as P9614 and P9814 for a diameter. The
    // depth follows suit: it is an X word in a vertical call (X-6.) and a Z word in a horizontal
    // one (Z-6.). The three-point bore has R-2. where the boss of the first test has R2. The boss
    // in cut 2 is now horizontal and keeps its centre as X60. Y10.
    c.base =
        "T20 M6\n"
        "G0 X20. Y10. Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y-10. Z20. F2000.\n"
        "G65 P9610 X-8. F2000.\n"
        "G65 P9614 D20. H0.05\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "IF [#143 GT 0.1] GOTO L0\n"
        "IF [#143 LT -0.1] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n"
        "G0 X60. Y10. Z20.\n"
        "G65 P9832\n"
        "G65 P9810 X60. Y10. Z20. F2000.\n"
        "G65 P9814 D30. Z-6. R2. S1.\n"
        "G65 P9810 Z20. F2000.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X60. Y50. Z20.\n"
        "G65 P9632\n"
        "G65 P9634\n"
        "G65 P9610 X20. Y-50. Z60. F2000.\n"
        "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "G65 P9634 Z0. Y40.\n"
        "G0 X103. Y0. Z-5.\n"
        "G65 P9832\n"
        "G65 P9810 X80. Y0. Z100. F2000.\n"
        "G65 P9818 Y10. X77. S1.\n"
        "G65 P9810 Z100. F2000.\n"
        "G65 P9833\n"
        "G0 X95. Y20. Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y-20. Z95. F2000.\n"
        "G65 P9610 X-4. F2000.\n"
        "G65 P9611 Z90. S1.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X104.3301 Y42.5 Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n"
        "G65 P9610 X4. F2000.\n"
        "G65 P9621 A-150. D5.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n";
    // For a vertical cycle the point is turned in the plane first and then written as Z and -Y. At
    // 90 the centre (60, 50) becomes (-50, 60), which gives Y-60. Z-50., and the point's touch at
    // X 90 becomes plane Y 90, so Z90. turns into Y-90. At 30 the same centre becomes (26.9615,
    // 73.3013). The angles 10, 130 and -110 turn to 100, -140 and -20 at 90 degrees and mirror in
    // X to 170, 50 and -70. The half turn takes the C-axis call's X77. to X-77. with its position.
    c.changes = {
        // 90
        {
            {"G65 P9610 X20. Y-10. Z20. F2000.\n", "G65 P9610 X20. Y-20. Z-10. F2000.\n"},
            {"G65 P9810 X60. Y10. Z20. F2000.\n", "G65 P9810 X-10. Y60. Z20. F2000.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9610 X20. Y-50. Z60. F2000.\n"
             "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n",
             "G65 P9610 X20. Y-60. Z-50. F2000.\n"
             "G65 P9623 A100. B-140. C-20. D30. X-6. R-2.\n"},
            {"G65 P9634 Z0. Y40.\n", "G65 P9634 Z-40. Y0.\n"},
            {"G65 P9832\n"
             "G65 P9810 X80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X77. S1.\n"
             "G65 P9810 Z100. F2000.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9610 X20. Y-20. Z95. F2000.\n", "G65 P9610 X20. Y-95. Z-20. F2000.\n"},
            {"G65 P9611 Z90. S1.\n", "G65 P9611 Y-90. S1.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n", "G65 P9610 X20. Y-104.3301 Z-42.5 F2000.\n"},
            {"G65 P9621 A-150. D5.\n", "G65 P9621 A-60. D5.\n"},
        },
        // 180
        {
            {"G65 P9610 X20. Y-10. Z20. F2000.\n", "G65 P9610 X20. Y10. Z-20. F2000.\n"},
            {"G65 P9810 X60. Y10. Z20. F2000.\n", "G65 P9810 X-60. Y-10. Z20. F2000.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9610 X20. Y-50. Z60. F2000.\n"
             "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n",
             "G65 P9610 X20. Y50. Z-60. F2000.\n"
             "G65 P9623 A-170. B-50. C70. D30. X-6. R-2.\n"},
            {"G65 P9634 Z0. Y40.\n", "G65 P9634 Z0. Y-40.\n"},
            {"G65 P9810 X80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X77. S1.\n",
             "G65 P9810 X-80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X-77. S1.\n"},
            {"G65 P9610 X20. Y-20. Z95. F2000.\n", "G65 P9610 X20. Y20. Z-95. F2000.\n"},
            {"G65 P9611 Z90. S1.\n", "G65 P9611 Z-90. S1.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n", "G65 P9610 X20. Y42.5 Z-104.3301 F2000.\n"},
            {"G65 P9621 A-150. D5.\n", "G65 P9621 A30. D5.\n"},
        },
        // -90
        {
            {"G65 P9610 X20. Y-10. Z20. F2000.\n", "G65 P9610 X20. Y20. Z10. F2000.\n"},
            {"G65 P9810 X60. Y10. Z20. F2000.\n", "G65 P9810 X10. Y-60. Z20. F2000.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9610 X20. Y-50. Z60. F2000.\n"
             "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n",
             "G65 P9610 X20. Y60. Z50. F2000.\n"
             "G65 P9623 A-80. B40. C160. D30. X-6. R-2.\n"},
            {"G65 P9634 Z0. Y40.\n", "G65 P9634 Z40. Y0.\n"},
            {"G65 P9832\n"
             "G65 P9810 X80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X77. S1.\n"
             "G65 P9810 Z100. F2000.\n"
             "G65 P9833\n",
             ""},
            {"G65 P9610 X20. Y-20. Z95. F2000.\n", "G65 P9610 X20. Y95. Z20. F2000.\n"},
            {"G65 P9611 Z90. S1.\n", "G65 P9611 Y90. S1.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n", "G65 P9610 X20. Y104.3301 Z42.5 F2000.\n"},
            {"G65 P9621 A-150. D5.\n", "G65 P9621 A120. D5.\n"},
        },
        // 30
        {
            {"G65 P9610 X20. Y-10. Z20. F2000.\n", "G65 P9610 X20. Y-18.6603 Z12.3205 F2000.\n"},
            {"G65 P9810 X60. Y10. Z20. F2000.\n", "G65 P9810 X46.9615 Y38.6603 Z20. F2000.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 X0.433 Y0.25\n"},
            {"G65 P9610 X20. Y-50. Z60. F2000.\n"
             "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n",
             "G65 P9610 X20. Y-73.3013 Z26.9615 F2000.\n"
             "G65 P9623 A40. B160. C-80. D30. X-6. R-2.\n"},
            {"G65 P9634 Z0. Y40.\n", "G65 P9634 Z-20. Y34.641\n"},
            {"G65 P9832\n"
             "G65 P9810 X80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X77. S1.\n"
             "G65 P9810 Z100. F2000.\n"
             "G65 P9833\n",
             ""},
            {"G0 X95. Y20. Z20.\n",
             "G0 X95. Y20. Z20.\n"
             "G0 X104.3301 Y42.5 Z20.\n"},
            {"G65 P9610 X20. Y-20. Z95. F2000.\n"
             "G65 P9610 X-4. F2000.\n"
             "G65 P9611 Z90. S1.\n",
             "G65 P9610 X20. Y-88.9711 Z69.1025 F2000.\n"
             "G65 P9610 X4. F2000.\n"
             "G65 P9621 A-120. D5.\n"},
            {"G91 G10 L2 P1 X0.5\n"
             "G90\n"
             "G0 X104.3301 Y42.5 Z20.\n"
             "G65 P9632\n"
             "G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n"
             "G65 P9610 X4. F2000.\n"
             "G65 P9621 A-150. D5.\n"
             "G65 P9610 X20. F2000.\n"
             "G65 P9633\n",
             ""},
        },
        // X -1
        {
            {"G65 P9610 X20. Y-10. Z20. F2000.\n", "G65 P9610 X20. Y-10. Z-20. F2000.\n"},
            {"G65 P9810 X60. Y10. Z20. F2000.\n", "G65 P9810 X-60. Y10. Z20. F2000.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9610 X20. Y-50. Z60. F2000.\n"
             "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n",
             "G65 P9610 X20. Y-50. Z-60. F2000.\n"
             "G65 P9623 A170. B50. C-70. D30. X-6. R-2.\n"},
            {"G65 P9810 X80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X77. S1.\n",
             "G65 P9810 X-80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X-77. S1.\n"},
            {"G65 P9610 X20. Y-20. Z95. F2000.\n", "G65 P9610 X20. Y-20. Z-95. F2000.\n"},
            {"G65 P9611 Z90. S1.\n", "G65 P9611 Z-90. S1.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n", "G65 P9610 X20. Y-42.5 Z-104.3301 F2000.\n"},
            {"G65 P9621 A-150. D5.\n", "G65 P9621 A-30. D5.\n"},
        },
        // Y -1
        {
            {"G65 P9610 X20. Y-10. Z20. F2000.\n", "G65 P9610 X20. Y10. Z20. F2000.\n"},
            {"G65 P9810 X60. Y10. Z20. F2000.\n", "G65 P9810 X60. Y-10. Z20. F2000.\n"},
            {"G65 P9610 X20. Y-50. Z60. F2000.\n"
             "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n",
             "G65 P9610 X20. Y50. Z60. F2000.\n"
             "G65 P9623 A-10. B-130. C110. D30. X-6. R-2.\n"},
            {"G65 P9634 Z0. Y40.\n", "G65 P9634 Z0. Y-40.\n"},
            {"G65 P9610 X20. Y-20. Z95. F2000.\n", "G65 P9610 X20. Y20. Z95. F2000.\n"},
            {"G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n", "G65 P9610 X20. Y42.5 Z104.3301 F2000.\n"},
            {"G65 P9621 A-150. D5.\n", "G65 P9621 A150. D5.\n"},
        },
        // X and Y -1
        {
            {"G65 P9610 X20. Y-10. Z20. F2000.\n", "G65 P9610 X20. Y10. Z-20. F2000.\n"},
            {"G65 P9810 X60. Y10. Z20. F2000.\n", "G65 P9810 X-60. Y-10. Z20. F2000.\n"},
            {"G65 P9833\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9833\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9610 X20. Y-50. Z60. F2000.\n"
             "G65 P9623 A10. B130. C-110. D30. X-6. R-2.\n",
             "G65 P9610 X20. Y50. Z-60. F2000.\n"
             "G65 P9623 A-170. B-50. C70. D30. X-6. R-2.\n"},
            {"G65 P9634 Z0. Y40.\n", "G65 P9634 Z0. Y-40.\n"},
            {"G65 P9810 X80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X77. S1.\n",
             "G65 P9810 X-80. Y0. Z100. F2000.\n"
             "G65 P9818 Y10. X-77. S1.\n"},
            {"G65 P9610 X20. Y-20. Z95. F2000.\n", "G65 P9610 X20. Y20. Z-95. F2000.\n"},
            {"G65 P9611 Z90. S1.\n", "G65 P9611 Z-90. S1.\n"},
            {"G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9633\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9610 X20. Y-42.5 Z104.3301 F2000.\n", "G65 P9610 X20. Y42.5 Z-104.3301 F2000.\n"},
            {"G65 P9621 A-150. D5.\n", "G65 P9621 A30. D5.\n"},
        },
    };
    // The same sequence as for the first orientation, which shows that a refusal depends on the
    // turn and the measuring axis and not on the orientation. Only the macro numbers in the titles
    // are exchanged: O9818 for O9618 and O9611 for O9811.
    c.messages = {
        {1, 4, "C-Axis Measurement (O9818)", "the plane's turn of 90 degrees takes its two touches off one X position"},
        {3, 4, "C-Axis Measurement (O9818)",
         "the plane's turn of -90 degrees takes its two touches off one X position"},
        box,
        box,
        box,
        {4, 4, "C-Axis Measurement (O9818)", "the plane's turn of 30 degrees takes its two touches off one X position"},
        {4, 5, "Point One Axis (O9611)",
         "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
        box};
    // The two lists of messages are kept apart in the tests, so a change in the wording of a
    // reason has to be made in both.
    expect_frames(c);
}

// The Fanuc width example as it stands: the vertical datum web 20 along X about (50, 15), shifting G54 by 0.5; the
// horizontal inspection pocket 6 along Y about (15, 53); the horizontal datum rectangle 40 by 30 about (100, 40),
// shifting G55 by the setpoint X 1.
TEST_F(LatheCyclesInFrames, TheWidthAndRectangleCyclesOfTheRenishawLatheExample)
{
    // This is renishaw_fanuc_lathe.json, not the renishaw_lathe_fanuc.json of the tests above; the
    // cut numbers mean other cycles here.
    lathe_case c{"renishaw_fanuc_lathe.json", false, {}};
    // A width names its axis by the word that carries it: the vertical web has Z20., as plane X is
    // posted as Z, and the horizontal pocket has Y6. The rectangle is two P9812 calls from one
    // position, first the side along X, then the side along Y. The two shifts differ in the P
    // word, P1 for G54 and P2 for G55, so their lines need no neighbour to be told apart in the
    // changes.
    c.base =
        "T20 M6\n"
        "G0 X50. Y15. Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y-15. Z50. F2000.\n"
        "G65 P9612 Z20. X-5. R2. S1.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X15. Y53. Z20.\n"
        "G65 P9832\n"
        "G65 P9810 X15. Y53. Z20. F2000.\n"
        "G65 P9810 Z-7. F2000.\n"
        "G65 P9812 Y6.\n"
        "G65 P9810 Z20. F2000.\n"
        "G65 P9833\n"
        "IF [#143 GT 0.05] GOTO L0\n"
        "IF [#143 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: WIDTH)\n"
        "G0 X100. Y40. Z20.\n"
        "G65 P9832\n"
        "G65 P9810 X100. Y40. Z20. F2000.\n"
        "G65 P9812 X40. Z-6. R2. S2.\n"
        "G65 P9812 Y30. Z-6. R2. S2.\n"
        "G65 P9810 Z20. F2000.\n"
        "G65 P9833\n"
        "G91 G10 L2 P2 X1.\n"
        "G90\n";
    // A width has no sign, so at 180 degrees and in the mirrors the positions and shifts change
    // while Z20. and Y6. stay. A quarter turn moves it to the other axis: the web's Z20. becomes
    // Y20. and the pocket's Y6. becomes X6. The rectangle still measures X first, so its sides
    // change places and X40. then Y30. becomes X30. then Y40., about (-40, 100) at 90 degrees. At
    // 30 degrees the three cycles are cut out with their validation and shifts, and the T line and
    // the three G0 moves remain.
    c.changes = {
        // 90
        {
            {"G65 P9610 X20. Y-15. Z50. F2000.\n"
             "G65 P9612 Z20. X-5. R2. S1.\n",
             "G65 P9610 X20. Y-50. Z-15. F2000.\n"
             "G65 P9612 Y20. X-5. R2. S1.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9810 X15. Y53. Z20. F2000.\n", "G65 P9810 X-53. Y15. Z20. F2000.\n"},
            {"G65 P9812 Y6.\n", "G65 P9812 X6.\n"},
            {"G65 P9810 X100. Y40. Z20. F2000.\n"
             "G65 P9812 X40. Z-6. R2. S2.\n"
             "G65 P9812 Y30. Z-6. R2. S2.\n",
             "G65 P9810 X-40. Y100. Z20. F2000.\n"
             "G65 P9812 X30. Z-6. R2. S2.\n"
             "G65 P9812 Y40. Z-6. R2. S2.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 Y1.\n"},
        },
        // 180
        {
            {"G65 P9610 X20. Y-15. Z50. F2000.\n", "G65 P9610 X20. Y15. Z-50. F2000.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X15. Y53. Z20. F2000.\n", "G65 P9810 X-15. Y-53. Z20. F2000.\n"},
            {"G65 P9810 X100. Y40. Z20. F2000.\n", "G65 P9810 X-100. Y-40. Z20. F2000.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 X-1.\n"},
        },
        // -90
        {
            {"G65 P9610 X20. Y-15. Z50. F2000.\n"
             "G65 P9612 Z20. X-5. R2. S1.\n",
             "G65 P9610 X20. Y50. Z15. F2000.\n"
             "G65 P9612 Y20. X-5. R2. S1.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9810 X15. Y53. Z20. F2000.\n", "G65 P9810 X53. Y-15. Z20. F2000.\n"},
            {"G65 P9812 Y6.\n", "G65 P9812 X6.\n"},
            {"G65 P9810 X100. Y40. Z20. F2000.\n"
             "G65 P9812 X40. Z-6. R2. S2.\n"
             "G65 P9812 Y30. Z-6. R2. S2.\n",
             "G65 P9810 X40. Y-100. Z20. F2000.\n"
             "G65 P9812 X30. Z-6. R2. S2.\n"
             "G65 P9812 Y40. Z-6. R2. S2.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 Y-1.\n"},
        },
        // 30
        {
            {"G65 P9632\n"
             "G65 P9610 X20. Y-15. Z50. F2000.\n"
             "G65 P9612 Z20. X-5. R2. S1.\n"
             "G65 P9610 X20. F2000.\n"
             "G65 P9633\n"
             "G91 G10 L2 P1 X0.5\n"
             "G90\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X15. Y53. Z20. F2000.\n"
             "G65 P9810 Z-7. F2000.\n"
             "G65 P9812 Y6.\n"
             "G65 P9810 Z20. F2000.\n"
             "G65 P9833\n"
             "IF [#143 GT 0.05] GOTO L0\n"
             "IF [#143 LT -0.05] GOTO L1\n"
             "GOTO L2\n"
             "NL0 (SCRAP)\n"
             "M00\n"
             "GOTO L3\n"
             "NL1 (RE-MACHINING)\n"
             "GOTO 1999999 (END LABEL)\n"
             "NL2 (WITHIN TOLERANCE)\n"
             "GOTO L3\n"
             "NL3 (CONTINUE)\n"
             "#6.. = #138 (ACTUAL: WIDTH)\n",
             ""},
            {"G65 P9832\n"
             "G65 P9810 X100. Y40. Z20. F2000.\n"
             "G65 P9812 X40. Z-6. R2. S2.\n"
             "G65 P9812 Y30. Z-6. R2. S2.\n"
             "G65 P9810 Z20. F2000.\n"
             "G65 P9833\n"
             "G91 G10 L2 P2 X1.\n"
             "G90\n",
             ""},
        },
        // X -1
        {
            {"G65 P9610 X20. Y-15. Z50. F2000.\n", "G65 P9610 X20. Y-15. Z-50. F2000.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X15. Y53. Z20. F2000.\n", "G65 P9810 X-15. Y53. Z20. F2000.\n"},
            {"G65 P9810 X100. Y40. Z20. F2000.\n", "G65 P9810 X-100. Y40. Z20. F2000.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 X-1.\n"},
        },
        // Y -1
        {
            {"G65 P9610 X20. Y-15. Z50. F2000.\n", "G65 P9610 X20. Y15. Z50. F2000.\n"},
            {"G65 P9810 X15. Y53. Z20. F2000.\n", "G65 P9810 X15. Y-53. Z20. F2000.\n"},
            {"G65 P9810 X100. Y40. Z20. F2000.\n", "G65 P9810 X100. Y-40. Z20. F2000.\n"},
        },
        // X and Y -1
        {
            {"G65 P9610 X20. Y-15. Z50. F2000.\n", "G65 P9610 X20. Y15. Z-50. F2000.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9810 X15. Y53. Z20. F2000.\n", "G65 P9810 X-15. Y-53. Z20. F2000.\n"},
            {"G65 P9810 X100. Y40. Z20. F2000.\n", "G65 P9810 X-100. Y-40. Z20. F2000.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 X-1.\n"},
        },
    };
    // Nothing but the turn of 30 degrees brings a message, one refusal for each cut and no box,
    // because no cycle is left in that frame whose movements could be aligned. The quarter turns
    // post without a word, as a width along X or Y then lies along the other axis.
    c.messages = {
        {4, 1, "Width Outside (O9612)",
         "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
        {4, 2, "Width Inside (O9812)", "the plane's turn of 30 degrees takes its width along Y off the machine's axes"},
        {4, 3, "Rectangle Outside (O9812)", "the plane's turn of 30 degrees takes its sides off the machine's axes"}};
    // Exit code 1 is expected although seven of the eight frames post in full.
    expect_frames(c);
}

// The width example's features as the horizontal web at the angle 30 (its setpoint 0.5 along it), the vertical pocket
// at -60 and the vertical inside rectangle: an angle turns with the frame at any turn.
TEST_F(LatheCyclesInFrames, TheAngledWidthsAndTheInsideRectangle)
{
    // Cuts 1 and 2 get an angle instead of a fixed axis, so they can follow a turn of 30 degrees;
    // the rectangle of cut 3 has no angle and cannot.
    lathe_case c{"renishaw_fanuc_lathe.json",
                 false,
                 {{"1", "renishaw_lathe_web_angle_datum_Horizontal", {{"meas_angle", 30.0}}, {}, false, false},
                  {"2", "renishaw_lathe_pocket_angle_inspection_Vertical", {{"meas_angle", -60.0}}, {}, false, false},
                  {"3", "renishaw_lathe_rectangle_inside_datum_Vertical", {}, {}, false, false}}};
    // The setpoint of the web lies along its measuring direction, so 0.5 at 30 degrees is shifted
    // as 0.5 cos 30 = 0.433 in X and 0.5 sin 30 = 0.25 in Y. The angled widths have calls of their
    // own, P9822 and P9622, with the angle in A and the width in D, in place of the axis word of
    // P9812. The inside rectangle has R-2. where the outside one of the test before has R2.
    c.base =
        "T20 M6\n"
        "G0 X50. Y15. Z20.\n"
        "G65 P9832\n"
        "G65 P9810 X50. Y15. Z23. F2000.\n"
        "G65 P9822 A30. D20. Z-2. R5. S1.\n"
        "G65 P9810 Z23. F2000.\n"
        "G65 P9833\n"
        "G91 G10 L2 P1 X0.433 Y0.25\n"
        "G90\n"
        "G0 X15. Y53. Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y-53. Z15. F2000.\n"
        "G65 P9610 X-7. F2000.\n"
        "G65 P9622 A-60. D6.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "IF [#143 GT 0.05] GOTO L0\n"
        "IF [#143 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: WIDTH)\n"
        "G0 X100. Y40. Z20.\n"
        "G65 P9632\n"
        "G65 P9610 X20. Y-40. Z100. F2000.\n"
        "G65 P9612 Z40. X-6. R-2. S2.\n"
        "G65 P9612 Y30. X-6. R-2. S2.\n"
        "G65 P9610 X20. F2000.\n"
        "G65 P9633\n"
        "G91 G10 L2 P2 X1.\n"
        "G90\n";
    // The shift turns with the web's angle: at 90 degrees A30. becomes A120. and the shift X-0.25
    // Y0.433; at 30 degrees A60. and X0.25 Y0.433. The web's centre (50, 15) turned by 30 is
    // 43.3013 - 7.5 = 35.8013 and 25 + 12.9904 = 37.9904. The pocket's angle -60 turned by -90 is
    // -150, and mirrored in X it is 240, written -120. The rectangle is the one cycle missing at
    // 30 degrees. The half turn leaves the widths D20. and D6. and changes the angles, although
    // the measured line is the same.
    c.changes = {
        // 90
        {
            {"G65 P9810 X50. Y15. Z23. F2000.\n"
             "G65 P9822 A30. D20. Z-2. R5. S1.\n",
             "G65 P9810 X-15. Y50. Z23. F2000.\n"
             "G65 P9822 A120. D20. Z-2. R5. S1.\n"},
            {"G91 G10 L2 P1 X0.433 Y0.25\n", "G91 G10 L2 P1 X-0.25 Y0.433\n"},
            {"G65 P9610 X20. Y-53. Z15. F2000.\n", "G65 P9610 X20. Y-15. Z-53. F2000.\n"},
            {"G65 P9622 A-60. D6.\n", "G65 P9622 A30. D6.\n"},
            {"G65 P9610 X20. Y-40. Z100. F2000.\n"
             "G65 P9612 Z40. X-6. R-2. S2.\n"
             "G65 P9612 Y30. X-6. R-2. S2.\n",
             "G65 P9610 X20. Y-100. Z-40. F2000.\n"
             "G65 P9612 Z30. X-6. R-2. S2.\n"
             "G65 P9612 Y40. X-6. R-2. S2.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 Y1.\n"},
        },
        // 180
        {
            {"G65 P9810 X50. Y15. Z23. F2000.\n"
             "G65 P9822 A30. D20. Z-2. R5. S1.\n",
             "G65 P9810 X-50. Y-15. Z23. F2000.\n"
             "G65 P9822 A-150. D20. Z-2. R5. S1.\n"},
            {"G91 G10 L2 P1 X0.433 Y0.25\n", "G91 G10 L2 P1 X-0.433 Y-0.25\n"},
            {"G65 P9610 X20. Y-53. Z15. F2000.\n", "G65 P9610 X20. Y53. Z-15. F2000.\n"},
            {"G65 P9622 A-60. D6.\n", "G65 P9622 A120. D6.\n"},
            {"G65 P9610 X20. Y-40. Z100. F2000.\n", "G65 P9610 X20. Y40. Z-100. F2000.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 X-1.\n"},
        },
        // -90
        {
            {"G65 P9810 X50. Y15. Z23. F2000.\n"
             "G65 P9822 A30. D20. Z-2. R5. S1.\n",
             "G65 P9810 X15. Y-50. Z23. F2000.\n"
             "G65 P9822 A-60. D20. Z-2. R5. S1.\n"},
            {"G91 G10 L2 P1 X0.433 Y0.25\n", "G91 G10 L2 P1 X0.25 Y-0.433\n"},
            {"G65 P9610 X20. Y-53. Z15. F2000.\n", "G65 P9610 X20. Y15. Z53. F2000.\n"},
            {"G65 P9622 A-60. D6.\n", "G65 P9622 A-150. D6.\n"},
            {"G65 P9610 X20. Y-40. Z100. F2000.\n"
             "G65 P9612 Z40. X-6. R-2. S2.\n"
             "G65 P9612 Y30. X-6. R-2. S2.\n",
             "G65 P9610 X20. Y100. Z40. F2000.\n"
             "G65 P9612 Z30. X-6. R-2. S2.\n"
             "G65 P9612 Y40. X-6. R-2. S2.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 Y-1.\n"},
        },
        // 30
        {
            {"G65 P9810 X50. Y15. Z23. F2000.\n"
             "G65 P9822 A30. D20. Z-2. R5. S1.\n",
             "G65 P9810 X35.8013 Y37.9904 Z23. F2000.\n"
             "G65 P9822 A60. D20. Z-2. R5. S1.\n"},
            {"G91 G10 L2 P1 X0.433 Y0.25\n", "G91 G10 L2 P1 X0.25 Y0.433\n"},
            {"G65 P9610 X20. Y-53. Z15. F2000.\n", "G65 P9610 X20. Y-53.3993 Z-13.5096 F2000.\n"},
            {"G65 P9622 A-60. D6.\n", "G65 P9622 A-30. D6.\n"},
            {"G65 P9632\n"
             "G65 P9610 X20. Y-40. Z100. F2000.\n"
             "G65 P9612 Z40. X-6. R-2. S2.\n"
             "G65 P9612 Y30. X-6. R-2. S2.\n"
             "G65 P9610 X20. F2000.\n"
             "G65 P9633\n"
             "G91 G10 L2 P2 X1.\n"
             "G90\n",
             ""},
        },
        // X -1
        {
            {"G65 P9810 X50. Y15. Z23. F2000.\n"
             "G65 P9822 A30. D20. Z-2. R5. S1.\n",
             "G65 P9810 X-50. Y15. Z23. F2000.\n"
             "G65 P9822 A150. D20. Z-2. R5. S1.\n"},
            {"G91 G10 L2 P1 X0.433 Y0.25\n", "G91 G10 L2 P1 X-0.433 Y0.25\n"},
            {"G65 P9610 X20. Y-53. Z15. F2000.\n", "G65 P9610 X20. Y-53. Z-15. F2000.\n"},
            {"G65 P9622 A-60. D6.\n", "G65 P9622 A-120. D6.\n"},
            {"G65 P9610 X20. Y-40. Z100. F2000.\n", "G65 P9610 X20. Y-40. Z-100. F2000.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 X-1.\n"},
        },
        // Y -1
        {
            {"G65 P9810 X50. Y15. Z23. F2000.\n"
             "G65 P9822 A30. D20. Z-2. R5. S1.\n",
             "G65 P9810 X50. Y-15. Z23. F2000.\n"
             "G65 P9822 A-30. D20. Z-2. R5. S1.\n"},
            {"G91 G10 L2 P1 X0.433 Y0.25\n", "G91 G10 L2 P1 X0.433 Y-0.25\n"},
            {"G65 P9610 X20. Y-53. Z15. F2000.\n", "G65 P9610 X20. Y53. Z15. F2000.\n"},
            {"G65 P9622 A-60. D6.\n", "G65 P9622 A60. D6.\n"},
            {"G65 P9610 X20. Y-40. Z100. F2000.\n", "G65 P9610 X20. Y40. Z100. F2000.\n"},
        },
        // X and Y -1
        {
            {"G65 P9810 X50. Y15. Z23. F2000.\n"
             "G65 P9822 A30. D20. Z-2. R5. S1.\n",
             "G65 P9810 X-50. Y-15. Z23. F2000.\n"
             "G65 P9822 A-150. D20. Z-2. R5. S1.\n"},
            {"G91 G10 L2 P1 X0.433 Y0.25\n", "G91 G10 L2 P1 X-0.433 Y-0.25\n"},
            {"G65 P9610 X20. Y-53. Z15. F2000.\n", "G65 P9610 X20. Y53. Z-15. F2000.\n"},
            {"G65 P9622 A-60. D6.\n", "G65 P9622 A120. D6.\n"},
            {"G65 P9610 X20. Y-40. Z100. F2000.\n", "G65 P9610 X20. Y40. Z-100. F2000.\n"},
            {"G91 G10 L2 P2 X1.\n", "G91 G10 L2 P2 X-1.\n"},
        },
    };
    // All three belong to the turn of 30 degrees: a box for the web and one for the pocket, which
    // post at their turned angles, then the refusal of the rectangle. Had the cuts stood in
    // another order, the boxes would have to move with them.
    c.messages = {
        box,
        box,
        {4, 3, "Rectangle Inside (O9612)", "the plane's turn of 30 degrees takes its sides off the machine's axes"}};
    // One refusal among the three messages is enough for the expected exit code 1.
    expect_frames(c);
}

// On the Okuma control (C-axis find and multi-position cycles are its own): the width example's web and pocket found
// along the C axis.
TEST_F(LatheCyclesInFrames, TheCAxisFindAndMultiPositionCyclesOnAnOkumaControl)
{
    // The second member picks the Okuma post, and the last flag of the first two edits sets the
    // cycles to the same control. Cut 3 is dropped, so the base ends with the pocket.
    lathe_case c{"renishaw_fanuc_lathe.json",
                 true,
                 {{"1", "renishaw_lathe_c_find_web_datum_Horizontal", {}, {}, false, true},
                  {"2", "renishaw_lathe_c_find_pocket_inspection_Horizontal", {}, {}, false, true},
                  {"3", "", {}, {}, true, false}}};
    // On this control a macro is written as CALL O9832 with named words such as RENX= in place of
    // G65 P9832 with letters. The datum web is followed by no shift line and the inspection pocket
    // by neither labels nor a variable. The host's first move, X49.8568 Y15.9403, is not the
    // position of the call, X 50 and Y 15; the move stays as it is in all frames and the call
    // alone is turned.
    c.base =
        "T20 M6\n"
        "G0 X49.8568 Y15.9403 Z20.\n"
        "CALL O9832\n"
        "CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n"
        "CALL O9850 REND=20. RENZ=-5. RENR=0. RENS=1\n"
        "CALL O9810 RENZ=20. RENF=2000.\n"
        "CALL O9833\n"
        "G0 X15. Y53. Z20.\n"
        "CALL O9832\n"
        "CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n"
        "CALL O9810 RENZ=-7. RENF=2000.\n"
        "CALL O9850 REND=6.\n"
        "CALL O9810 RENZ=20. RENF=2000.\n"
        "CALL O9833\n";
    // Each frame that posts changes one line per cycle, the position. REND= gives the width
    // without an axis, so the call O9850 reads the same at 90 degrees as at 0, unlike the X and Y
    // width words of the Fanuc cases. At 30 degrees both cycles go completely, from O9832 to
    // O9833, and the two G0 moves remain.
    c.changes = {
        // 90
        {
            {"CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-15. RENY=50. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-53. RENY=15. RENZ=20. RENF=2000.\n"},
        },
        // 180
        {
            {"CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-50. RENY=-15. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-15. RENY=-53. RENZ=20. RENF=2000.\n"},
        },
        // -90
        {
            {"CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=15. RENY=-50. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=53. RENY=-15. RENZ=20. RENF=2000.\n"},
        },
        // 30
        {
            {"CALL O9832\n"
             "CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n"
             "CALL O9850 REND=20. RENZ=-5. RENR=0. RENS=1\n"
             "CALL O9810 RENZ=20. RENF=2000.\n"
             "CALL O9833\n",
             ""},
            {"CALL O9832\n"
             "CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n"
             "CALL O9810 RENZ=-7. RENF=2000.\n"
             "CALL O9850 REND=6.\n"
             "CALL O9810 RENZ=20. RENF=2000.\n"
             "CALL O9833\n",
             ""},
        },
        // X -1
        {
            {"CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-50. RENY=15. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-15. RENY=53. RENZ=20. RENF=2000.\n"},
        },
        // Y -1
        {
            {"CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=50. RENY=-15. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=15. RENY=-53. RENZ=20. RENF=2000.\n"},
        },
        // X and Y -1
        {
            {"CALL O9810 RENX=50. RENY=15. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-50. RENY=-15. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=15. RENY=53. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-15. RENY=-53. RENZ=20. RENF=2000.\n"},
        },
    };
    // Although the call itself names no axis, the refusal speaks of the width's stored axis, X for
    // the web and Y for the pocket. Both come from the turn of 30 degrees and no box accompanies
    // them.
    c.messages = {{4, 1, "C Find Width Outside (O9850)",
                   "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
                  {4, 2, "C Find Width Inside (O9850)",
                   "the plane's turn of 30 degrees takes its width along Y off the machine's axes"}};
    // Exit code 1 is expected because of the two refusals.
    expect_frames(c);
}

// The example's bore and boss measured at four positions each: the approach lies on the machine's +X of the turned
// centre, where the macro starts.
TEST_F(LatheCyclesInFrames, TheMultiPositionCyclesOnAnOkumaControl)
{
    // Cuts 1 and 2 become multi-position cycles; the other four cycles of the example are dropped
    // one by one, since a cycle that is not listed would stay in the operation and post.
    lathe_case c{"renishaw_lathe_fanuc.json",
                 true,
                 {{"1", "renishaw_lathe_cx_multi_position_internal_inspection_Horizontal", {}, {}, false, true},
                  {"2", "renishaw_lathe_cx_multi_position_external_inspection_Horizontal", {}, {}, false, true},
                  {"3", "", {}, {}, true, false},
                  {"4", "", {}, {}, true, false},
                  {"5", "", {}, {}, true, false},
                  {"6", "", {}, {}, true, false}}};
    // The positions are approach points and not centres: the bore's centre (20, 10) is approached
    // at X 27, 7 beside it, and the boss's centre (60, 10) at X 80, 20 beside it. The diameters
    // stand in RENX= of the O9845 call, 20 and 30, so that word is a size there and a coordinate
    // in the O9810 call. RENJ=4 is the number of positions.
    c.base =
        "T20 M6\n"
        "G0 X27. Y10. Z20.\n"
        "CALL O9832\n"
        "CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n"
        "CALL O9810 RENZ=-8. RENF=2000.\n"
        "CALL O9845 RENX=20. RENH=0.05 RENJ=4 RENR=0.\n"
        "CALL O9810 RENZ=20. RENF=2000.\n"
        "CALL O9833\n"
        "G0 X80. Y10. Z20.\n"
        "CALL O9832\n"
        "CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n"
        "CALL O9810 RENZ=-6. RENF=2000.\n"
        "CALL O9845 RENX=30. RENJ=4 RENR=2.\n"
        "CALL O9810 RENZ=20. RENF=2000.\n"
        "CALL O9833\n";
    // The centre is turned or mirrored first and the distance is then added along the machine's
    // +X, unturned. At 90 degrees the bore's centre is (-10, 20) and the approach -10 + 7 = -3, so
    // (-3, 20); turning the approach point itself would give (-10, 27). Mirrored in X the centre
    // is -20 and the approach -20 + 7 = -13, not -27. For the boss at 30 degrees it is 46.9615 +
    // 20 = 66.9615. The O9845 calls are the same in all frames.
    c.changes = {
        // 90
        {
            {"CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-3. RENY=20. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=10. RENY=60. RENZ=20. RENF=2000.\n"},
        },
        // 180
        {
            {"CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-13. RENY=-10. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-40. RENY=-10. RENZ=20. RENF=2000.\n"},
        },
        // -90
        {
            {"CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=17. RENY=-20. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=30. RENY=-60. RENZ=20. RENF=2000.\n"},
        },
        // 30
        {
            {"CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=19.3205 RENY=18.6603 RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=66.9615 RENY=38.6603 RENZ=20. RENF=2000.\n"},
        },
        // X -1
        {
            {"CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-13. RENY=10. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-40. RENY=10. RENZ=20. RENF=2000.\n"},
        },
        // Y -1
        {
            {"CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=27. RENY=-10. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=80. RENY=-10. RENZ=20. RENF=2000.\n"},
        },
        // X and Y -1
        {
            {"CALL O9810 RENX=27. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-13. RENY=-10. RENZ=20. RENF=2000.\n"},
            {"CALL O9810 RENX=80. RENY=10. RENZ=20. RENF=2000.\n",
             "CALL O9810 RENX=-40. RENY=-10. RENZ=20. RENF=2000.\n"},
        },
    };
    // One box for each of the two cycles at 30 degrees, and no refusal: a circle can be measured
    // from any turned centre. This is the one case here whose run has messages and still has to
    // end with exit code 0.
    c.messages = {box, box};
    // The number of boxes is checked through the joined error output, so a box shown once for both
    // cycles would fail.
    expect_frames(c);
}

// The Marposs example as it stands: the vertical datum web 20 along X about (50, 15), shifting G54 by 0.5; the
// horizontal inspection pocket 6 along Y about (15, 53); the horizontal bore of diameter 20 about (20, 80); the
// horizontal datum boss of diameter 30 about (60, 80), shifting G54 by the setpoint X 1; the horizontal point at (80,
// 20) along X from the plus side; the vertical groove calibration along X about (105, 15).
TEST_F(LatheCyclesInFrames, TheCyclesOfTheMarpossLatheExample)
{
    // The example is posted unchanged, on its own Marposs Fanuc post; its six cuts all take part.
    lathe_case c{"marposs_fanuc_lathe.json", false, {}};
    // The positioning calls P9209, P9011 and P9210 are the same in both orientations here; the
    // order of the axis words tells them apart, with the clearance 23 in X for a vertical cycle
    // and in Z for a horizontal one. The labels count on through the program, so the second
    // validation has L4 to L7. Its re-machining branch goes on to L7, whereas that of the pocket
    // jumps to the end label. The point's target word is X83., 3 on the approach side of 80. The
    // groove call starts at its lower edge, 105 - 5 = 100, with the width 10 in D.
    c.base =
        "T20 M6\n"
        "G0 X50. Y15. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X23. Y-15. Z50. F2000.\n"
        "G65 P9612 Z20. X-2. R5. W1.\n"
        "G65 P9011 X23. F2000.\n"
        "G65 P9210\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X15. Y53. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X15. Y53. Z23. F2000.\n"
        "G65 P9011 Z-4. F2000.\n"
        "G65 P9812 Y6.\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n"
        "IF [#143 GT 0.05] GOTO L0\n"
        "IF [#143 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: WIDTH)\n"
        "G0 X20. Y80. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X20. Y80. Z23. F2000.\n"
        "G65 P9011 Z-6. F2000.\n"
        "G65 P9216 D20. S3. U0.05\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n"
        "IF [#143 GT 0.1] GOTO L4\n"
        "IF [#143 LT -0.1] GOTO L5\n"
        "GOTO L6\n"
        "NL4 (SCRAP)\n"
        "M00\n"
        "GOTO L7\n"
        "NL5 (RE-MACHINING)\n"
        "GOTO L7\n"
        "NL6 (WITHIN TOLERANCE)\n"
        "GOTO L7\n"
        "NL7 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n"
        "G0 X60. Y80. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X60. Y80. Z23. F2000.\n"
        "G65 P9216 D30. S1. I-3. R-5. W1.\n"
        "G65 P9217 D30. I-3. R-5. W1.\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n"
        "G91 G10 L2 P1 X1.\n"
        "G90\n"
        "G0 X85. Y20. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X85. Y20. Z23. F2000.\n"
        "G65 P9011 Z-1. F2000.\n"
        "G65 P9102 X83. W1.\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n"
        "G0 X105. Y15. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X23. Y15. Z105. F2000.\n"
        "G65 P9011 X-3. Y15. Z105. F2000.\n"
        "G65 P9101 Z100. S1. D10.\n"
        "G65 P9011 X23. F2000.\n"
        "G65 P9210\n";
    // Mirrored in X or turned by 180, the groove's centre is -105 and its start Z-110., again the
    // lower edge, not the mirrored 100. At 30 degrees the web and the pocket are refused, which
    // makes the bore's validation the first one: its labels become L0 to L3, its limits 0.1
    // replace 0.05, and its branch reads GOTO L3 where the pocket had the end label. The pairs
    // therefore rewrite the earlier text into the bore's and take out the later one. The bore's
    // centre (20, 80) becomes 17.3205 - 40 = -22.6795 and 10 + 69.282 = 79.282.
    c.changes = {
        // 90
        {
            {"G65 P9011 X23. Y-15. Z50. F2000.\n"
             "G65 P9612 Z20. X-2. R5. W1.\n",
             "G65 P9011 X23. Y-50. Z-15. F2000.\n"
             "G65 P9612 Y20. X-2. R5. W1.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9011 X15. Y53. Z23. F2000.\n", "G65 P9011 X-53. Y15. Z23. F2000.\n"},
            {"G65 P9812 Y6.\n", "G65 P9812 X6.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-80. Y20. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-80. Y60. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 Y1.\n"},
            {"G65 P9011 X85. Y20. Z23. F2000.\n", "G65 P9011 X-20. Y85. Z23. F2000.\n"},
            {"G65 P9102 X83. W1.\n", "G65 P9102 Y83. W1.\n"},
            {"G65 P9209\n"
             "G65 P9011 X23. Y15. Z105. F2000.\n"
             "G65 P9011 X-3. Y15. Z105. F2000.\n"
             "G65 P9101 Z100. S1. D10.\n"
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n",
             ""},
        },
        // 180
        {
            {"G65 P9011 X23. Y-15. Z50. F2000.\n", "G65 P9011 X23. Y15. Z-50. F2000.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X15. Y53. Z23. F2000.\n", "G65 P9011 X-15. Y-53. Z23. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-20. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-60. Y-80. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X-1.\n"},
            {"G65 P9011 X85. Y20. Z23. F2000.\n", "G65 P9011 X-85. Y-20. Z23. F2000.\n"},
            {"G65 P9102 X83. W1.\n", "G65 P9102 X-83. W1.\n"},
            {"G65 P9011 X23. Y15. Z105. F2000.\n"
             "G65 P9011 X-3. Y15. Z105. F2000.\n"
             "G65 P9101 Z100. S1. D10.\n",
             "G65 P9011 X23. Y-15. Z-105. F2000.\n"
             "G65 P9011 X-3. Y-15. Z-105. F2000.\n"
             "G65 P9101 Z-110. S1. D10.\n"},
        },
        // -90
        {
            {"G65 P9011 X23. Y-15. Z50. F2000.\n"
             "G65 P9612 Z20. X-2. R5. W1.\n",
             "G65 P9011 X23. Y50. Z15. F2000.\n"
             "G65 P9612 Y20. X-2. R5. W1.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9011 X15. Y53. Z23. F2000.\n", "G65 P9011 X53. Y-15. Z23. F2000.\n"},
            {"G65 P9812 Y6.\n", "G65 P9812 X6.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X80. Y-20. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X80. Y-60. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 Y-1.\n"},
            {"G65 P9011 X85. Y20. Z23. F2000.\n", "G65 P9011 X20. Y-85. Z23. F2000.\n"},
            {"G65 P9102 X83. W1.\n", "G65 P9102 Y-83. W1.\n"},
            {"G65 P9209\n"
             "G65 P9011 X23. Y15. Z105. F2000.\n"
             "G65 P9011 X-3. Y15. Z105. F2000.\n"
             "G65 P9101 Z100. S1. D10.\n"
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n",
             ""},
        },
        // 30
        {
            {"G0 X50. Y15. Z20.\n",
             "G0 X50. Y15. Z20.\n"
             "G0 X15. Y53. Z20.\n"
             "G0 X20. Y80. Z20.\n"},
            {"G65 P9011 X23. Y-15. Z50. F2000.\n"
             "G65 P9612 Z20. X-2. R5. W1.\n"
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n"
             "G90\n"
             "G0 X15. Y53. Z20.\n"
             "G65 P9209\n"
             "G65 P9011 X15. Y53. Z23. F2000.\n"
             "G65 P9011 Z-4. F2000.\n"
             "G65 P9812 Y6.\n",
             "G65 P9011 X-22.6795 Y79.282 Z23. F2000.\n"
             "G65 P9011 Z-6. F2000.\n"
             "G65 P9216 D20. S3. U0.05\n"},
            {"IF [#143 GT 0.05] GOTO L0\n"
             "IF [#143 LT -0.05] GOTO L1\n",
             "IF [#143 GT 0.1] GOTO L0\n"
             "IF [#143 LT -0.1] GOTO L1\n"},
            {"GOTO 1999999 (END LABEL)\n", "GOTO L3\n"},
            {"#6.. = #138 (ACTUAL: WIDTH)\n"
             "G0 X20. Y80. Z20.\n"
             "G65 P9209\n"
             "G65 P9011 X20. Y80. Z23. F2000.\n"
             "G65 P9011 Z-6. F2000.\n"
             "G65 P9216 D20. S3. U0.05\n"
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "IF [#143 GT 0.1] GOTO L4\n"
             "IF [#143 LT -0.1] GOTO L5\n"
             "GOTO L6\n"
             "NL4 (SCRAP)\n"
             "M00\n"
             "GOTO L7\n"
             "NL5 (RE-MACHINING)\n"
             "GOTO L7\n"
             "NL6 (WITHIN TOLERANCE)\n"
             "GOTO L7\n"
             "NL7 (CONTINUE)\n",
             ""},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X11.9615 Y99.282 Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X0.866 Y0.5\n"},
            {"G65 P9209\n"
             "G65 P9011 X85. Y20. Z23. F2000.\n"
             "G65 P9011 Z-1. F2000.\n"
             "G65 P9102 X83. W1.\n"
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n",
             ""},
            {"G65 P9209\n"
             "G65 P9011 X23. Y15. Z105. F2000.\n"
             "G65 P9011 X-3. Y15. Z105. F2000.\n"
             "G65 P9101 Z100. S1. D10.\n"
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n",
             ""},
        },
        // X -1
        {
            {"G65 P9011 X23. Y-15. Z50. F2000.\n", "G65 P9011 X23. Y-15. Z-50. F2000.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X15. Y53. Z23. F2000.\n", "G65 P9011 X-15. Y53. Z23. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-20. Y80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-60. Y80. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X-1.\n"},
            {"G65 P9011 X85. Y20. Z23. F2000.\n", "G65 P9011 X-85. Y20. Z23. F2000.\n"},
            {"G65 P9102 X83. W1.\n", "G65 P9102 X-83. W1.\n"},
            {"G65 P9011 X23. Y15. Z105. F2000.\n"
             "G65 P9011 X-3. Y15. Z105. F2000.\n"
             "G65 P9101 Z100. S1. D10.\n",
             "G65 P9011 X23. Y15. Z-105. F2000.\n"
             "G65 P9011 X-3. Y15. Z-105. F2000.\n"
             "G65 P9101 Z-110. S1. D10.\n"},
        },
        // Y -1
        {
            {"G65 P9011 X23. Y-15. Z50. F2000.\n", "G65 P9011 X23. Y15. Z50. F2000.\n"},
            {"G65 P9011 X15. Y53. Z23. F2000.\n", "G65 P9011 X15. Y-53. Z23. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X20. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X60. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X85. Y20. Z23. F2000.\n", "G65 P9011 X85. Y-20. Z23. F2000.\n"},
            {"G65 P9011 X23. Y15. Z105. F2000.\n"
             "G65 P9011 X-3. Y15. Z105. F2000.\n",
             "G65 P9011 X23. Y-15. Z105. F2000.\n"
             "G65 P9011 X-3. Y-15. Z105. F2000.\n"},
        },
        // X and Y -1
        {
            {"G65 P9011 X23. Y-15. Z50. F2000.\n", "G65 P9011 X23. Y15. Z-50. F2000.\n"},
            {"G91 G10 L2 P1 X0.5\n", "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X15. Y53. Z23. F2000.\n", "G65 P9011 X-15. Y-53. Z23. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-20. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-60. Y-80. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X-1.\n"},
            {"G65 P9011 X85. Y20. Z23. F2000.\n", "G65 P9011 X-85. Y-20. Z23. F2000.\n"},
            {"G65 P9102 X83. W1.\n", "G65 P9102 X-83. W1.\n"},
            {"G65 P9011 X23. Y15. Z105. F2000.\n"
             "G65 P9011 X-3. Y15. Z105. F2000.\n"
             "G65 P9101 Z100. S1. D10.\n",
             "G65 P9011 X23. Y-15. Z-105. F2000.\n"
             "G65 P9011 X-3. Y-15. Z-105. F2000.\n"
             "G65 P9101 Z-110. S1. D10.\n"},
        },
    };
    // The groove is refused at the quarter turns already, since it needs the X axis itself; the
    // widths and the point are content with either axis and are refused at 30 degrees alone. Its
    // reason accordingly ends in "the machine's X axis" and theirs in "the machine's axes". At 30
    // degrees the order by cut is 1 and 2 refused, a box each for the bore and the boss, 5 and 6
    // refused.
    c.messages = {
        {1, 6, "Calibrating the Z axis Outside (O9101)",
         "the plane's turn of 90 degrees takes its groove along X off the machine's X axis"},
        {3, 6, "Calibrating the Z axis Outside (O9101)",
         "the plane's turn of -90 degrees takes its groove along X off the machine's X axis"},
        {4, 1, "Width Outside (O9612)",
         "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
        {4, 2, "Width Inside (O9812)", "the plane's turn of 30 degrees takes its width along Y off the machine's axes"},
        box,
        box,
        {4, 5, "SINGLE TOUCH IN X (O9102)",
         "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
        {4, 6, "Calibrating the Z axis Outside (O9101)",
         "the plane's turn of 30 degrees takes its groove along X off the machine's X axis"}};
    // The half turn and the mirrors give no message, so the groove is expected to post there with
    // its new lower edge.
    expect_frames(c);
}

// The Marposs example's features in the other orientation or variant: the vertical point with its setpoint 0.5 along X
// switched on, the horizontal point calibration.
TEST_F(LatheCyclesInFrames, TheMarpossCyclesInTheOtherOrientation)
{
    // Cut 5 is the one edit in the tests that uses switched_on. Cuts 3 and 4 exchange the variant
    // of the circle and not the orientation: the bore goes from one measuring call to two, the
    // boss from two to one.
    lathe_case c{
        "marposs_fanuc_lathe.json",
        false,
        {{"1", "marposs_lathe_web_datum_horizontal", {}, {}, false, false},
         {"2", "marposs_lathe_pocket_inspection_vertical", {}, {}, false, false},
         {"3", "marposs_lathe_bore_xy_inspection_horizontal", {}, {}, false, false},
         {"4", "marposs_lathe_boss_x_datum_horizontal", {}, {}, false, false},
         {"5", "marposs_lathe_point_datum_vertical", {{"datum_setpoint", 0.5}}, {"datum_setpoint"}, false, false},
         {"6", "marposs_lathe_point_calibration_horizontal", {}, {}, false, false}}};
    // The bore now has P9216 and P9217, one after the other at the same position, and the boss
    // P9216 alone. The vertical point uses P9104 with its target in Z, where the horizontal one of
    // the test before used P9102 with X. The shift X0.5 appears twice, after the web and after the
    // point; the retract before it is Z23. for the horizontal web and X23. for the vertical point,
    // and the changes use that to address one or the other. The calibration in cut 6 touches at
    // Z0. and has no word along the plane's axes.
    c.base =
        "T20 M6\n"
        "G0 X50. Y15. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X50. Y15. Z23. F2000.\n"
        "G65 P9812 X20. Z-2. R5. W1.\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X15. Y53. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X23. Y-53. Z15. F2000.\n"
        "G65 P9011 X-4. F2000.\n"
        "G65 P9612 Y6.\n"
        "G65 P9011 X23. F2000.\n"
        "G65 P9210\n"
        "IF [#143 GT 0.05] GOTO L0\n"
        "IF [#143 LT -0.05] GOTO L1\n"
        "GOTO L2\n"
        "NL0 (SCRAP)\n"
        "M00\n"
        "GOTO L3\n"
        "NL1 (RE-MACHINING)\n"
        "GOTO 1999999 (END LABEL)\n"
        "NL2 (WITHIN TOLERANCE)\n"
        "GOTO L3\n"
        "NL3 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: WIDTH)\n"
        "G0 X20. Y80. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X20. Y80. Z23. F2000.\n"
        "G65 P9011 Z-6. F2000.\n"
        "G65 P9216 D20. S3. U0.05\n"
        "G65 P9217 D20. U0.05\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n"
        "IF [#143 GT 0.1] GOTO L4\n"
        "IF [#143 LT -0.1] GOTO L5\n"
        "GOTO L6\n"
        "NL4 (SCRAP)\n"
        "M00\n"
        "GOTO L7\n"
        "NL5 (RE-MACHINING)\n"
        "GOTO L7\n"
        "NL6 (WITHIN TOLERANCE)\n"
        "GOTO L7\n"
        "NL7 (CONTINUE)\n"
        "#6.. = #138 (ACTUAL: DIAMETER)\n"
        "G0 X60. Y80. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X60. Y80. Z23. F2000.\n"
        "G65 P9216 D30. S1. I-3. R-5. W1.\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n"
        "G91 G10 L2 P1 X1.\n"
        "G90\n"
        "G0 X85. Y20. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X23. Y-20. Z85. F2000.\n"
        "G65 P9011 X-1. F2000.\n"
        "G65 P9104 Z83. W1.\n"
        "G65 P9011 X23. F2000.\n"
        "G65 P9210\n"
        "G91 G10 L2 P1 X0.5\n"
        "G90\n"
        "G0 X105. Y15. Z20.\n"
        "G65 P9209\n"
        "G65 P9011 X105. Y15. Z23. F2000.\n"
        "G65 P9011 Z2. F2000.\n"
        "G65 P9101 Z0.\n"
        "G65 P9011 Z23. F2000.\n"
        "G65 P9210\n";
    // The pocket is vertical, so a quarter turn takes its Y6. to Z6. The point's touch at 83 along
    // X becomes plane Y 83 at 90 degrees and is posted as Y-83.; at -90 degrees it is plane Y -83,
    // posted as Y83. At 30 degrees cuts 1, 2 and 5 are missing and the pairs move the bore into
    // the place of the web, with the labels counted from L0 again. The calibration posts in all
    // frames, with its position alone turned: (105, 15) at 30 degrees is 90.9327 - 7.5 = 83.4327
    // and 52.5 + 12.9904 = 65.4904.
    c.changes = {
        // 90
        {
            {"G65 P9011 X50. Y15. Z23. F2000.\n"
             "G65 P9812 X20. Z-2. R5. W1.\n",
             "G65 P9011 X-15. Y50. Z23. F2000.\n"
             "G65 P9812 Y20. Z-2. R5. W1.\n"},
            {"G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9011 X23. Y-53. Z15. F2000.\n", "G65 P9011 X23. Y-15. Z-53. F2000.\n"},
            {"G65 P9612 Y6.\n", "G65 P9612 Z6.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-80. Y20. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-80. Y60. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 Y1.\n"},
            {"G65 P9011 X23. Y-20. Z85. F2000.\n", "G65 P9011 X23. Y-85. Z-20. F2000.\n"},
            {"G65 P9104 Z83. W1.\n", "G65 P9104 Y-83. W1.\n"},
            {"G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 Y0.5\n"},
            {"G65 P9011 X105. Y15. Z23. F2000.\n", "G65 P9011 X-15. Y105. Z23. F2000.\n"},
        },
        // 180
        {
            {"G65 P9011 X50. Y15. Z23. F2000.\n", "G65 P9011 X-50. Y-15. Z23. F2000.\n"},
            {"G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X23. Y-53. Z15. F2000.\n", "G65 P9011 X23. Y53. Z-15. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-20. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-60. Y-80. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X-1.\n"},
            {"G65 P9011 X23. Y-20. Z85. F2000.\n", "G65 P9011 X23. Y20. Z-85. F2000.\n"},
            {"G65 P9104 Z83. W1.\n", "G65 P9104 Z-83. W1.\n"},
            {"G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X105. Y15. Z23. F2000.\n", "G65 P9011 X-105. Y-15. Z23. F2000.\n"},
        },
        // -90
        {
            {"G65 P9011 X50. Y15. Z23. F2000.\n"
             "G65 P9812 X20. Z-2. R5. W1.\n",
             "G65 P9011 X15. Y-50. Z23. F2000.\n"
             "G65 P9812 Y20. Z-2. R5. W1.\n"},
            {"G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9011 X23. Y-53. Z15. F2000.\n", "G65 P9011 X23. Y15. Z53. F2000.\n"},
            {"G65 P9612 Y6.\n", "G65 P9612 Z6.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X80. Y-20. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X80. Y-60. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 Y-1.\n"},
            {"G65 P9011 X23. Y-20. Z85. F2000.\n", "G65 P9011 X23. Y85. Z20. F2000.\n"},
            {"G65 P9104 Z83. W1.\n", "G65 P9104 Y83. W1.\n"},
            {"G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 Y-0.5\n"},
            {"G65 P9011 X105. Y15. Z23. F2000.\n", "G65 P9011 X15. Y-105. Z23. F2000.\n"},
        },
        // 30
        {
            {"G0 X50. Y15. Z20.\n",
             "G0 X50. Y15. Z20.\n"
             "G0 X15. Y53. Z20.\n"
             "G0 X20. Y80. Z20.\n"},
            {"G65 P9011 X50. Y15. Z23. F2000.\n"
             "G65 P9812 X20. Z-2. R5. W1.\n",
             "G65 P9011 X-22.6795 Y79.282 Z23. F2000.\n"
             "G65 P9011 Z-6. F2000.\n"
             "G65 P9216 D20. S3. U0.05\n"
             "G65 P9217 D20. U0.05\n"},
            {"G91 G10 L2 P1 X0.5\n"
             "G90\n"
             "G0 X15. Y53. Z20.\n"
             "G65 P9209\n"
             "G65 P9011 X23. Y-53. Z15. F2000.\n"
             "G65 P9011 X-4. F2000.\n"
             "G65 P9612 Y6.\n"
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "IF [#143 GT 0.05] GOTO L0\n"
             "IF [#143 LT -0.05] GOTO L1\n",
             "IF [#143 GT 0.1] GOTO L0\n"
             "IF [#143 LT -0.1] GOTO L1\n"},
            {"GOTO 1999999 (END LABEL)\n", "GOTO L3\n"},
            {"#6.. = #138 (ACTUAL: WIDTH)\n"
             "G0 X20. Y80. Z20.\n"
             "G65 P9209\n"
             "G65 P9011 X20. Y80. Z23. F2000.\n"
             "G65 P9011 Z-6. F2000.\n"
             "G65 P9216 D20. S3. U0.05\n"
             "G65 P9217 D20. U0.05\n"
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "IF [#143 GT 0.1] GOTO L4\n"
             "IF [#143 LT -0.1] GOTO L5\n"
             "GOTO L6\n"
             "NL4 (SCRAP)\n"
             "M00\n"
             "GOTO L7\n"
             "NL5 (RE-MACHINING)\n"
             "GOTO L7\n"
             "NL6 (WITHIN TOLERANCE)\n"
             "GOTO L7\n"
             "NL7 (CONTINUE)\n",
             ""},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X11.9615 Y99.282 Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X0.866 Y0.5\n"},
            {"G65 P9209\n"
             "G65 P9011 X23. Y-20. Z85. F2000.\n"
             "G65 P9011 X-1. F2000.\n"
             "G65 P9104 Z83. W1.\n"
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n"
             "G90\n",
             ""},
            {"G65 P9011 X105. Y15. Z23. F2000.\n", "G65 P9011 X83.4327 Y65.4904 Z23. F2000.\n"},
        },
        // X -1
        {
            {"G65 P9011 X50. Y15. Z23. F2000.\n", "G65 P9011 X-50. Y15. Z23. F2000.\n"},
            {"G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X23. Y-53. Z15. F2000.\n", "G65 P9011 X23. Y-53. Z-15. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-20. Y80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-60. Y80. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X-1.\n"},
            {"G65 P9011 X23. Y-20. Z85. F2000.\n", "G65 P9011 X23. Y-20. Z-85. F2000.\n"},
            {"G65 P9104 Z83. W1.\n", "G65 P9104 Z-83. W1.\n"},
            {"G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X105. Y15. Z23. F2000.\n", "G65 P9011 X-105. Y15. Z23. F2000.\n"},
        },
        // Y -1
        {
            {"G65 P9011 X50. Y15. Z23. F2000.\n", "G65 P9011 X50. Y-15. Z23. F2000.\n"},
            {"G65 P9011 X23. Y-53. Z15. F2000.\n", "G65 P9011 X23. Y53. Z15. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X20. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X60. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X23. Y-20. Z85. F2000.\n", "G65 P9011 X23. Y20. Z85. F2000.\n"},
            {"G65 P9011 X105. Y15. Z23. F2000.\n", "G65 P9011 X105. Y-15. Z23. F2000.\n"},
        },
        // X and Y -1
        {
            {"G65 P9011 X50. Y15. Z23. F2000.\n", "G65 P9011 X-50. Y-15. Z23. F2000.\n"},
            {"G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 Z23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X23. Y-53. Z15. F2000.\n", "G65 P9011 X23. Y53. Z-15. F2000.\n"},
            {"G65 P9011 X20. Y80. Z23. F2000.\n", "G65 P9011 X-20. Y-80. Z23. F2000.\n"},
            {"G65 P9011 X60. Y80. Z23. F2000.\n", "G65 P9011 X-60. Y-80. Z23. F2000.\n"},
            {"G91 G10 L2 P1 X1.\n", "G91 G10 L2 P1 X-1.\n"},
            {"G65 P9011 X23. Y-20. Z85. F2000.\n", "G65 P9011 X23. Y20. Z-85. F2000.\n"},
            {"G65 P9104 Z83. W1.\n", "G65 P9104 Z-83. W1.\n"},
            {"G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X0.5\n",
             "G65 P9011 X23. F2000.\n"
             "G65 P9210\n"
             "G91 G10 L2 P1 X-0.5\n"},
            {"G65 P9011 X105. Y15. Z23. F2000.\n", "G65 P9011 X-105. Y-15. Z23. F2000.\n"},
        },
    };
    // Five messages for six cuts, all at 30 degrees. The calibration has no entry: it touches
    // downwards at a turned position and is neither refused nor reported by a box. The quarter
    // turns are silent because this case has no groove cycle.
    c.messages = {
        {4, 1, "Width Outside (O9812)",
         "the plane's turn of 30 degrees takes its width along X off the machine's axes"},
        {4, 2, "Width Inside (O9612)", "the plane's turn of 30 degrees takes its width along Y off the machine's axes"},
        box,
        box,
        {4, 5, "SINGLE TOUCH IN Z (O9104)",
         "the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"}};
    // Exit code 1 is expected for the three refusals.
    expect_frames(c);
}

// The three-point boss with its touches at fewer than three places of its circle (0, 0 and 0; 0, 120 and 120; -180,
// 180 and 0) is refused by name: no circle can be fitted through one or two points. Only the host's moves are left.
TEST_F(LatheCyclesInFrames, ThreeTouchesAtFewerThanThreePlacesAreRefused)
{
    // Cuts 1 and 2, a bore and a boss in the example, are given this class; cut 3 has it already
    // and keeps its id empty. That is why the three refusals below share one title.
    const std::string three_points = "renishaw_lathe_boss_3_point_inspection_Horizontal";
    // The three sets cover different ways to fall short: one place named three times, two places
    // with one repeated, and -180 and 180, which are different numbers for the same place. The
    // last set shows that the angles have to be compared as directions on the circle and not as
    // plain values. Cuts 4 to 6 are dropped so that nothing else posts.
    lathe_case c{"renishaw_lathe_fanuc.json",
                 false,
                 {{"1", three_points, {{"meas_angle_a", 0.0}, {"meas_angle_b", 0.0}, {"meas_angle_c", 0.0}}, {}, false, false},
                  {"2", three_points, {{"meas_angle_a", 0.0}, {"meas_angle_b", 120.0}, {"meas_angle_c", 120.0}}, {}, false,
                   false},
                  {"3", "", {{"meas_angle_a", -180.0}, {"meas_angle_b", 180.0}, {"meas_angle_c", 0.0}}, {}, false, false},
                  {"4", "", {}, {}, true, false},
                  {"5", "", {}, {}, true, false},
                  {"6", "", {}, {}, true, false}}};
    // From here on the test does its own checks. It does not call expect_frames, so base, changes
    // and messages of the case stay empty.
    const Json::Value document = document_of(c);
    // Two frames are enough: the angles are at fault in the unturned plane already, and the turn
    // of 90 degrees shows that turning does not alter the verdict.
    const frame_posts::framed_output out =
        frame_posts::post_in_frames(document, c.example, {{"11005: 0"}, {"11005: 90"}}, folder);
    // Fatal, because the lines below index blocks 0 and 1.
    ASSERT_EQ(out.blocks.size(), 2u);
    // Compared as posted, without numbered: a program without validation and without a result has
    // no labels or variables to even out. What remains is the tool change and one G0 move per
    // cycle.
    EXPECT_EQ(out.blocks[0], "T20 M6\nG0 X20. Y10. Z20.\nG0 X60. Y10. Z20.\nG0 X60. Y50. Z20.\n");
    // The moves do not turn with the plane, so the two blocks are identical once the probe calls
    // are gone.
    EXPECT_EQ(out.blocks[1], out.blocks[0]);
    // Taken from the edited document, as in expect_frames, so the test does not depend on the name
    // the example gives its operation.
    const std::string operation = stored_operations::operation_name(document, 1);
    const std::string title = "Diameter Outside 3-points (O9823)";
    // Collects the six expected refusals, three cuts in each of two frames.
    std::string err;
    // Frame outside and cut inside, the order in which the run reports. The reasons quote the
    // stored angles in both frames: at 90 degrees the first one still reads 0, 0 and 0 and not 90,
    // 90 and 90. Between the two passes only the copy that is named changes.
    for (int f = 0; f < 2; ++f)
        err += frame_posts::refusal(title, operation,
                                    "its touches at the angles 0, 0 and 0 degrees lie at fewer than three points of "
                                    "the circle",
                                    out.copies[f][0], 1) +
               frame_posts::refusal(title, operation,
                                    "its touches at the angles 0, 120 and 120 degrees lie at fewer than three points "
                                    "of the circle",
                                    out.copies[f][0], 2) +
               frame_posts::refusal(title, operation,
                                    "its touches at the angles -180, 180 and 0 degrees lie at fewer than three "
                                    "points of the circle",
                                    out.copies[f][0], 3);
    // Whole text again, so an alignment box or a seventh message would fail here.
    EXPECT_EQ(out.err, err);
    // With no cycle posted, the run still writes its two blocks of moves and reports the refusals
    // through the exit code.
    EXPECT_EQ(out.exit_code, 1);
}

}  // namespace lathe_cycles_in_frames_test

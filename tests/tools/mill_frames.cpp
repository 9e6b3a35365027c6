/*
 * Builds a scratch document from a mill case's edits, posts it once in ten frames and compares the
 * NC blocks, the error text and the exit code with the case. The posted list is the eight single
 * frames followed by the two composed turns, and block indices, message frames and copies all
 * refer to positions in that list. A case supplies text only for frame 0 and six differences; the
 * other blocks are checked against blocks of the same run. Error text is compared as one string,
 * so the order of the messages matters.
 */
#include "mill_frames.h"

#include "document_edits.h"
#include "frame_posts.h"
#include "stored_operations.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <map>

namespace mill_frames {

namespace {

// The order is fixed by the index arithmetic in expect_frames: 1 to 5 are the turns with their own
// changes, 6 is compared with 2, and 7 takes the last change.
const std::vector<frame_posts::frame> frames = {
    {"11005: 0"},  {"11005: 90"}, {"11005: 180"}, {"11005: -90"},
    {"11005: 30"}, {"11005: 60"}, {"11005: 0", "11010: -1", "11011: -1"}, {"11005: 0", "11010: -1"},
};
const std::vector<frame_posts::frame> composed_turns = {
    {"11005: 180", "11010: -1", "11011: -1"},
    {"11005: 90", "11010: -1", "11011: -1"},
};
// Parallel to `frames`, used only to label failures; the composed turns have no entry here.
const char* const frame_names[] = {"0", "90", "180", "-90", "30", "60", "X and Y -1", "X -1"};

const char* const alignment_box = "Torvane Probing: Probe cycle movements were modified due to tool plane alignment.\n";

Json::Value document_of(const mill_case& c, const std::filesystem::path& folder)
{
    Json::Value document = document_edits::scratch_example(c.example, folder);
    std::map<int, Json::Value> data;
    for (const auto& [id, text] : stored_operations::texts(document))
        data[id] = stored_operations::parsed(text);
    // Edits gather in the parsed values and are written back once at the end, so several edits of
    // one operation add up. Here `operation` is a document id, and an unknown one throws; in a
    // message it is a position.
    for (const cycle_edit& e : c.edits) {
        Json::Value& stored = data.at(e.operation);
        // A dropped cut ignores the other fields of its edit.
        if (e.dropped) {
            stored.removeMember(e.cut);
            continue;
        }
        Json::Value& cycle = stored[e.cut];
        if (!e.id.empty())
            cycle["id"] = e.id;
        for (const auto& [key, value] : e.values)
            cycle["parameters"][key]["value"] = value;
        for (const std::string& key : e.switched_on)
            cycle["parameters"][key]["enabled"] = true;
        if (e.validated) {
            cycle["validation"]["expanded"] = true;
            cycle["validation"]["Scrap"]["action"] = "Stop";
        }
    }
    for (const auto& [id, stored] : data)
        stored_operations::replace(document, id, stored_operations::written(stored) + "\n");
    return document;
}

}  // namespace

message box()
{
    // The -1 is never used as an index, since cut 0 is handled before the operation is looked up.
    return {0, -1, 0};
}

message mirrored(int operation, int cut, const std::string& title)
{
    return {7, operation, cut, title,
            "the axis factor X -1 is no turn of its plane, and it posts only in a turned plane"};
}

void expect_frames(const mill_case& c, const std::filesystem::path& folder)
{
    const Json::Value document = document_of(c, folder);
    std::vector<int> operations;
    for (const auto& [id, text] : stored_operations::texts(document))
        operations.push_back(id);
    std::vector<frame_posts::frame> posted = frames;
    posted.insert(posted.end(), composed_turns.begin(), composed_turns.end());
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, c.example, posted, folder);
    ASSERT_EQ(out.blocks.size(), posted.size());
    std::vector<std::string> blocks;
    for (const std::string& block : out.blocks)
        blocks.push_back(frame_posts::numbered(block));
    EXPECT_EQ(blocks[0], c.base);
    if (c.shift_alone) {
        for (std::size_t f = 1; f < frames.size(); ++f)
            EXPECT_EQ(blocks[f], c.base) << frame_names[f];
    } else {
        // Guards the indexing below: frame 1 reads changes[0], frame 5 reads changes[4] and frame
        // 7 reads changes[5].
        ASSERT_EQ(c.changes.size(), 6u);
        for (std::size_t f = 1; f <= 5; ++f)
            EXPECT_EQ(blocks[f], frame_posts::substituted(c.base, c.changes[f - 1])) << frame_names[f];
        EXPECT_EQ(blocks[6], blocks[2]) << "both factors -1 post the half turn";
        EXPECT_EQ(blocks[7], frame_posts::substituted(c.base, c.changes[5])) << frame_names[7];
    }
    EXPECT_EQ(blocks[8], blocks[0]) << "180 and both factors -1 post frame 0";
    EXPECT_EQ(blocks[9], blocks[3]) << "90 and both factors -1 post -90";
    // The composed frames refuse what frames 0 and -90 refuse, naming the frame as the post gives
    // it (the alignment box comes only off the quarter turns).
    std::vector<message> messages = c.messages;
    // Copies are appended after the case's own messages, all of frame 8 before those of frame 9.
    for (const auto& [from, to] : {std::pair{0, 8}, std::pair{3, 9}})
        for (const message& m : c.messages)
            if (m.cut != 0 && m.frame == from) {
                messages.push_back(m);
                messages.back().frame = to;
                // The subject becomes plural, so "takes" turns into "take"; a reason with another
                // beginning stays as it is.
                for (const char* verb : {"take", "move"}) {
                    const std::string plain = std::string("the plane's turn of -90 degrees ") + verb + "s";
                    if (std::string& reason = messages.back().reason; reason.rfind(plain, 0) == 0)
                        reason.replace(0, plain.size(),
                                       std::string("the plane's turn of 90 degrees and the axis factors X -1 and Y -1 ") +
                                           verb);
                }
            }
    std::string err;
    bool refused = false;
    for (const message& m : messages) {
        if (m.cut == 0) {
            err += alignment_box;
            continue;
        }
        refused = true;
        // The name is looked up by the original operation's id, the number is that of its copy in
        // the frame.
        err += frame_posts::refusal(m.title, stored_operations::operation_name(document, operations.at(m.operation)),
                                    m.reason, out.copies.at(m.frame).at(m.operation), m.cut);
    }
    EXPECT_EQ(out.err, err);
    // Alignment boxes alone leave the exit code at 0.
    EXPECT_EQ(out.exit_code, refused ? 1 : 0);
}

}  // namespace mill_frames

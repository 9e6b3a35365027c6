// torvane-host post on scratch copies of the mill-turn example (examples/probing_mill_turn.json:
// the face milling, then probing operation 2 with the datum point cycle, posted through its
// companion record 3), changed at the level of the document: the probing operation copied as
// the host copies it (its record's bytes and its stored records under a new id, the link text
// still naming the original's companion), or its companion removed. Each probing operation
// posts through a companion of its own, which its regeneration makes when it has none.
#include "document_edits.h"
#include "host_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mill_turn_companions_test {

namespace fs = std::filesystem;
using host_run::face_mill;

// The datum point at (60, 15, -5) at the clearance `clearance` (safety distance 4, stylus
// radius 3): over the point at the clearance, down to -5 + 4 + 3, the touch along Z onto G54,
// back up. The tool change is written before the first probing operation only.
std::string point_datum(const std::string& clearance, int first_number)
{
    const auto n = [first_number](int k) { return "N" + std::to_string(first_number + k) + " "; };
    return "G0 X60. Y15. Z" + clearance + "\n" + n(0) + "G65 P9832\n" + n(1) + "G65 P9810 X60. Y15. Z" + clearance +
           " F2000.\n" + n(2) + "G65 P9810 Z2.\n" + n(3) + "G65 P9811 Z-5. S1.\n" + n(4) + "G65 P9810 Z" +
           clearance + "\n" + n(5) + "G65 P9833\n";
}

std::string program(const std::string& cycles)
{
    return "%\n(probing_mill_turn)\n" + face_mill + "T20 M6\n" + cycles + "M30\n%\n";
}

class MillTurnCompanions : public host_run::folder_test {
protected:
    host_run::host_output post(const Json::Value& document, const std::string& options = "") const
    {
        const fs::path file = folder / "probing_mill_turn.json";
        document_edits::save(document, file);
        return host_run::post_document(file, options, folder);
    }
};

TEST_F(MillTurnCompanions, EachProbingOperationPostsItsOwnCyclesThroughACompanionOfItsOwn)
{
    struct change {
        const char* name;
        std::function<void(Json::Value&)> edit;
        std::string cycles;
        // The companions the post calls with, in the order of their probing operations.
        std::vector<int> posted_ids;
    };
    const std::vector<change> changes = {
        {"the example as it is", [](Json::Value&) {}, point_datum("10.", 1), {3}},
        // A companion made anew takes an id of its own, 4: the removed one's stays used.
        {"its companion removed", [](Json::Value& document) { document_edits::remove_operation(document, 3); },
         point_datum("10.", 1), {4}},
        // The copy (4) is changed: its clearance is 17. It gets the companion 5; the original
        // keeps its companion 3 and its own clearance.
        {"copied and the copy changed",
         [](Json::Value& document) {
             document_edits::copy_operation(document, 2, 4);
             ASSERT_TRUE(document_edits::replace_stored_text(document, 4, "\"clearance_height\":{\"auto\":false,"
                                                                          "\"enabled\":true,\"value\":10.0}",
                                                             "\"clearance_height\":{\"auto\":false,\"enabled\":true,"
                                                             "\"value\":17.0}"));
         },
         point_datum("10.", 1) + point_datum("17.", 7), {3, 5}},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.name);
        Json::Value document = document_edits::scratch_example("probing_mill_turn.json", folder);
        c.edit(document);
        const host_run::host_output result = post(document);
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, program(c.cycles));
        const std::string records = post(document, "--records").out;
        for (const int id : c.posted_ids)
            EXPECT_NE(records.find("== mode 1, OP_Id " + std::to_string(id) + ", Misc 1 ==\n0\n6000 cycle_info_start"),
                      std::string::npos)
                << id;
    }
}

}  // namespace mill_turn_companions_test

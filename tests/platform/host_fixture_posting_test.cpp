// The document format's posting parts: readable NCI moves and the operations' post state lines.
#include "platform/host_folder_fixture.h"

#include <torvane/document.h>
#include <torvane/host_standin.h>
#include <torvane/nci.h>
#include <torvane/post_lines.h>

#include <json/json.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace host_fixture_posting_test {

// Posting data hangs on an operation, so load wraps the given JSON pieces in a document with
// operation 1 alone; saved and refusal are the two ways to look at the result.
class HostFixturePosting : public HostFolder {
protected:
    // Loads a document of one operation 1 (type 1) with the given NCI records and post state.
    void load(const std::string& records, const std::string& post_state = "[]")
    {
        // The temporary stream closes at the end of this statement, so the document is complete on
        // disk before it is loaded.
        std::ofstream(folder / "doc.json", std::ios::binary)
            << R"({"operations": [{"id": 1, "type": 1, "post_state": )" << post_state
            << R"(}], "nci": [{"operation": 1, "records": )" << records << "}]}";
        host::load_document(folder / "doc.json");
    }

    // Drops the file name by cutting after the first colon and blank: a message of the form file:
    // $.nci[0].records[0].end: reason becomes $.nci[0].records[0].end: reason. An accepted
    // document gives an empty string.
    std::string refusal(const std::string& records)
    {
        try {
            load(records);
        } catch (const host::document_error& error) {
            const std::string text = error.what();
            return text.substr(text.find(": ") + 2);
        }
        return "";
    }

    Json::Value saved()
    {
        host::save_document(folder / "saved.json");
        Json::Value value;
        std::ifstream(folder / "saved.json", std::ios::binary) >> value;
        return value;
    }
};

TEST_F(HostFixturePosting, ReadableMovesBecomeRecordsAndAreSavedReadably)
{
    const std::string moves = R"([{"code": 0, "end": [1, 2, 3]}, {"code": 1, "end": [4, 5, 6], "feed": 250},
                                  {"code": 3, "end": [7, 8, 9], "centre": [7, 5, 9], "feed": 100}])";
    load(moves);
    const std::vector<nci_bin>& records = host::nci_records(1);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].code, 0);
    EXPECT_EQ(records[0].op_id, 1);
    EXPECT_EQ(records[0].size, 6368);
    EXPECT_EQ(records[0].end[2], 3);
    EXPECT_EQ(records[0].params[0], -2);  // a rapid's feed
    EXPECT_EQ(records[1].params[0], 250);
    EXPECT_EQ(records[2].params[1], 5);   // centre y
    EXPECT_EQ(records[2].params[3], 100); // arc feed

    const Json::Value written = saved()["nci"][0]["records"];
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0]["code"].asInt(), 0);
    // The -2 in a rapid's record is not written as a feed; the reader refuses that key for code 0,
    // so a file with it could not be loaded again.
    EXPECT_FALSE(written[0].isMember("feed"));
    EXPECT_EQ(written[1]["feed"].asDouble(), 250);
    EXPECT_EQ(written[2]["centre"][1].asDouble(), 5);

    // A move the readable form cannot give back is saved as raw bytes.
    nci_bin header{};
    // Code 1016 is outside the readable move codes 0 to 3.
    header.code = 1016;
    host::set_nci_records(1, {header});
    EXPECT_TRUE(saved()["nci"][0]["records"][0].isString());
}

TEST_F(HostFixturePosting, MovesWithWrongKeysAreRefused)
{
    // The whole message is compared, path and reason. The rules shown: an arc needs a centre, a
    // straight feed move must not have one, a rapid takes no feed, and an end of three numbers is
    // required.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"code": 4, "end": [0, 0, 0]}])", "$.nci[0].records[0].code: expected a move code 0 to 3"},
        {R"([{"code": 2, "end": [0, 0, 0]}])", "$.nci[0].records[0].centre: missing required value"},
        {R"([{"code": 1, "end": [0, 0, 0], "centre": [0, 0, 0]}])", "$.nci[0].records[0].centre: unknown key"},
        {R"([{"code": 0, "end": [0, 0, 0], "feed": 5}])", "$.nci[0].records[0].feed: unknown key"},
        {R"([{"code": 0, "end": [0, 0]}])", "$.nci[0].records[0].end: expected three numbers"},
        {R"([{"code": 0}])", "$.nci[0].records[0].end: missing required value"},
    };
    for (const auto& [records, message] : cases)
        EXPECT_EQ(refusal(records), message) << records;
}

TEST_F(HostFixturePosting, PostStateLinesLoadSaveAndReset)
{
    load("[]", R"(["11005: 1", "11009: de"])");
    EXPECT_EQ(host::post_state_lines(1), (std::vector<std::string>{"11005: 1", "11009: de"}));
    const Json::Value written = saved()["operations"][0]["post_state"];
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].asString(), "11009: de");
    // An empty list clears the lines, and the key then disappears from the saved operation instead
    // of being written as an empty array.
    host::set_post_state_lines(1, {});
    EXPECT_TRUE(host::post_state_lines(1).empty());
    EXPECT_FALSE(saved()["operations"][0].isMember("post_state"));
    // The lines are empty by now; without a new one, the check after the reset would pass even if
    // the reset did nothing.
    host::set_post_state_lines(1, {"x"});
    host::reset();
    EXPECT_TRUE(host::post_state_lines(1).empty());
}

}  // namespace host_fixture_posting_test

// make-examples on scratch copies of the examples and the posting tests' documents: two runs
// write the same bytes, and those are the committed files, so an example that no longer
// matches the code that makes it fails the suite.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <map>
#include <string>

namespace make_examples_test {

namespace fs = std::filesystem;

// Every regular file under `root`, by its path relative to it, with its bytes.
std::map<std::string, std::string> files_under(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = host_run::slurp(entry.path());
    return files;
}

class MakeExamples : public host_run::folder_test {
protected:
    // make-examples into `run` (copies of examples/ and tests/tools/documents), its temp folder
    // `temp` (the system's when empty).
    host_run::host_output make_in(const fs::path& run, const fs::path& temp = {}) const
    {
        fs::copy(source / "examples", run / "examples", fs::copy_options::recursive);
        fs::copy(source / "tests" / "tools" / "documents", run / "documents", fs::copy_options::recursive);
        const host_run::host_output made = host_run::run_captured(
            (temp.empty() ? "" : "TMPDIR='" + temp.string() + "' ") + "'" + std::string(torvane_test::bin_dir()) +
                "/make-examples' '" + (run / "examples").string() + "' '" + (run / "documents").string() + "'",
            run);
        fs::remove(run / "out.txt");
        fs::remove(run / "err.txt");
        return made;
    }
    void make(const fs::path& run, const fs::path& temp = {}) const
    {
        const host_run::host_output made = make_in(run, temp);
        ASSERT_EQ(made.exit_code, 0) << made.err;
    }
    // The files written in `made` are the committed ones, byte for byte.
    void expect_committed(const fs::path& made) const
    {
        for (const auto& [part, committed] : {std::pair{"examples", source / "examples"},
                                              std::pair{"documents", source / "tests" / "tools" / "documents"}}) {
            const std::map<std::string, std::string> expected = files_under(committed);
            const std::map<std::string, std::string> written = files_under(made / part);
            ASSERT_FALSE(expected.empty());
            for (const auto& [name, bytes] : written) {
                const auto found = expected.find(name);
                EXPECT_TRUE(found != expected.end()) << part << "/" << name << " is not committed";
                if (found != expected.end()) {
                    EXPECT_TRUE(found->second == bytes) << part << "/" << name << " differs from the committed file";
                }
            }
            EXPECT_EQ(written.size(), expected.size()) << part;
        }
    }

    const fs::path source = torvane_test::source_dir();
};

// The second run lies in folders named with letters outside ASCII, its temp folder too: paths
// are UTF-8 whatever the locale.
TEST_F(MakeExamples, TwoRunsWriteTheCommittedFilesByteForByte)
{
    const fs::path temp = folder / "tmp \u00fc";
    fs::create_directories(temp);
    for (const auto& [run, run_temp] : {std::pair{"first", fs::path()}, std::pair{"second \u00fc", temp}}) {
        SCOPED_TRACE(run);
        const fs::path made = folder / run;
        fs::create_directories(made);
        make(made, run_temp);
        expect_committed(made);
    }
}

// A temp folder whose name is not UTF-8 ends with a message, not an abort.
TEST_F(MakeExamples, ATempFolderNotNamedInUtf8EndsWithAMessage)
{
    const fs::path not_utf8 = folder / "tmp \xfc";
    fs::create_directories(not_utf8);
    fs::create_directories(folder / "refused");
    const host_run::host_output refused = make_in(folder / "refused", not_utf8);
    EXPECT_EQ(refused.exit_code, 1);
    const std::string start = "make-examples: the path '" + not_utf8.string() + "/make-examples-";
    EXPECT_EQ(refused.err.substr(0, start.size()), start) << refused.err;
    EXPECT_NE(refused.err.find("/shared' is not UTF-8\n"), std::string::npos) << refused.err;
}

// Folders of examples whose name is not UTF-8 are refused by name before anything is written:
// the documents' relative paths would name other files.
TEST_F(MakeExamples, AnExamplesFolderNotNamedInUtf8IsRefusedByName)
{
    const fs::path run = folder / "run \xfc";
    fs::create_directories(run);
    const host_run::host_output refused = make_in(run);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "make-examples: the path '" + (run / "examples").string() + "' is not UTF-8\n");
    EXPECT_EQ(files_under(run / "examples"), files_under(source / "examples"));
}

TEST_F(MakeExamples, AStoredRecordHoldsNoMemoryAddress)
{
    // The operations' stored data records (associated, association 2, record kind 36 chunk or
    // 9 geometry at data byte 40): their data bytes 24 to 31, where the list entry of the
    // referenced entity would go, are zero.
    std::size_t records = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "examples")) {
        if (entry.path().extension() != ".json")
            continue;
        Json::Value document;
        if (!Json::Reader().parse(host_run::slurp(entry.path()), document) || !document.isObject())
            continue;
        std::size_t with_address = 0;
        for (const Json::Value& entity : document["entities"]) {
            if (!entity.isObject() || !entity["record"].isString())
                continue;
            const std::string bytes = host_run::base64_bytes(entity["record"].asString());
            ASSERT_EQ(bytes.size(), 12208u) << entry.path();
            const char kind = bytes[104 + 40];
            if (bytes.substr(0, 4) != std::string("\0\x40\0\0", 4) || bytes[44] != 2 || bytes[145] != 0 ||
                (kind != 36 && kind != 9))
                continue;
            ++records;
            with_address += bytes.substr(128, 8) != std::string(8, '\0') ? 1 : 0;
        }
        EXPECT_EQ(with_address, 0u) << entry.path();
    }
    EXPECT_GT(records, 100u);
}

}  // namespace make_examples_test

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
    // make-examples into `run` (copies of examples/ and tests/tools/documents).
    void make(const fs::path& run) const
    {
        fs::copy(source / "examples", run / "examples", fs::copy_options::recursive);
        fs::copy(source / "tests" / "tools" / "documents", run / "documents", fs::copy_options::recursive);
        const host_run::host_output made = host_run::run_captured(
            "'" + std::string(torvane_test::bin_dir()) + "/make-examples' '" + (run / "examples").string() + "' '" +
                (run / "documents").string() + "'",
            run);
        ASSERT_EQ(made.exit_code, 0) << made.err;
        fs::remove(run / "out.txt");
        fs::remove(run / "err.txt");
    }

    const fs::path source = torvane_test::source_dir();
};

TEST_F(MakeExamples, TwoRunsWriteTheCommittedFilesByteForByte)
{
    for (const char* run : {"first", "second"}) {
        SCOPED_TRACE(run);
        const fs::path made = folder / run;
        fs::create_directories(made);
        make(made);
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

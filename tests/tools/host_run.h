// Running commands and the built torvane-host from tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace host_run {

struct run_result {
    int exit_code;
    std::string out;
};

// Runs a shell command and reads its standard output; standard error goes wherever the
// command sends it.
run_result run(const std::string& command);

struct host_output {
    int exit_code;
    std::string out;
    std::string err;
};

// Runs a shell command with standard output and error sent to files in `folder` (out.txt and
// err.txt), in a shell of its own.
host_output run_alone(const std::string& command, const std::filesystem::path& folder);
// run_alone, but a torvane-host command in plain words (NAME=VALUE settings, the host of the build,
// its arguments, quoted with single quotes) is served by the test process's torvane-host batch
// of its add-in: it runs in its own fork of a host that loaded the add-in once, as alone.
host_output run_captured(const std::string& command, const std::filesystem::path& folder);

// What torvane-host run prints for a ribbon command that returned: "EXPORT returned 0 to the
// host ...".
std::string run_answer(const std::string& export_name);

// torvane-host post on the document file with the production add-in beside it, its output files
// in `folder`; `shared` the run's TORVANE_SHARED_DIRECTORY (none: the one the test runs with).
// With `written_log`: posted with the test variant of the add-in, which appends each piece of NC
// text it writes, with its format id, to that file (tools/test_variant/written_log.cpp).
host_output post_document(const std::filesystem::path& document, const std::string& options,
                          const std::filesystem::path& folder, const std::filesystem::path& shared = {},
                          const std::filesystem::path& written_log = {});
// post_document on examples/`name`.
host_output post_example(const std::string& name, const std::string& options, const std::filesystem::path& folder,
                         const std::filesystem::path& shared = {});

// The raw file of one call in --records output: the text after its "== ... ==" line, up to
// the next call.
std::string call_file(const std::string& records, const std::string& call);

// The face-milling operation of the examples' base documents, as the host posts it.
extern const std::string face_mill;

// The whole file; empty when it cannot be read.
std::string slurp(const std::filesystem::path& file);
// Every file and folder under `folder`, with each file's size and modification time.
std::set<std::string> file_tree(const std::filesystem::path& folder);
// The JSON document of the file (a saved document, an example); a failure fails the test.
Json::Value read_json(const std::filesystem::path& file);

// The bytes of a base64 text (as saved documents hold records and data store entries).
std::string base64_bytes(std::string_view text);
// The base64 text of the bytes.
std::string base64_text(const std::string& bytes);
// The text of a saved document's data store entry from its "bytes" (base64 of UTF-16LE; ASCII
// only: each unit's low byte).
std::string data_store_text(const std::string& base64);
// The "bytes" of a data store entry holding `text` (ASCII only): base64 of its UTF-16LE units.
std::string data_store_bytes(const std::string& text);
// The text with every braced GUID written as "{GUID}".
std::string masked_guids(const std::string& text);

// A folder of the test's own, made before the test and removed after it.
class folder_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path folder;
};

}  // namespace host_run

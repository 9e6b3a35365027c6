// torvane-host on paths whose bytes are not UTF-8: whichever path it takes, made absolute
// against the current folder, ends it with one line naming the path, before anything is read.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace torvane_host_paths_test {

namespace fs = std::filesystem;

const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "heidenhain_rotation.json";
// The single quotes are part of the string, so a build path with spaces stays one shell word when
// the tests append arguments to it.
const std::string host = "'" + std::string(torvane_test::bin_dir()) + "/torvane-host'";

class TorvaneHostPaths : public host_run::folder_test {
protected:
    // The example as `file`, its post named by absolute path; `change` edits its JSON text, so
    // that a text may hold bytes that are not UTF-8.
    void write_example(const fs::path& file, const std::string& script = "[]",
                       const std::pair<std::string, std::string>& change = {}) const
    {
        Json::Value document = host_run::read_json(example);
        Json::Value& machine = document["groups"][0]["machine"];
        // The example names its post relative to its own folder. The copy is written elsewhere, so
        // the name is joined to the example's folder before it is saved.
        machine["post_file"] = (example.parent_path() / machine["post_file"].asString()).string();
        // The script arrives as JSON text and is parsed into the document; the default "[]" gives
        // an empty script.
        std::istringstream(script) >> document["script"];
        std::string text = document.toStyledString();
        // An empty first string means no edit. Otherwise only its first occurrence in the whole
        // serialised document is replaced, and it must occur there: replace throws out_of_range
        // when find returns npos.
        if (!change.first.empty())
            text.replace(text.find(change.first), change.first.size(), change.second);
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a host command opens it.
        std::ofstream(file, std::ios::binary) << text;
    }
    host_run::host_output run(const std::string& command) const { return host_run::run_captured(command, folder); }
};

TEST_F(TorvaneHostPaths, EveryPathTheHostTakesIsRefusedByName)
{
    // The byte 0xff never occurs in valid UTF-8, while a Linux file name may hold any byte except
    // '/' and the null byte, so the folder can really be created.
    const fs::path bad = folder / "dir \xff";
    const fs::path document = bad / "doc.json", good = folder / "doc.json";
    // Writing this copy also creates the bad folder, which the case that changes into it relies
    // on. Both copies are complete documents, so a refusal comes from the path and not from a
    // missing file.
    write_example(document);
    write_example(good);
    const std::string not_utf8 = "' is not UTF-8\n";
    // Each case's err holds just the path expected in the message; the loop adds the text around
    // it. For "post doc.json" that is the absolute path, although the command names only the file.
    // The last case unsets TORVANE_SHARED_DIRECTORY so that the shared folder is taken from
    // XDG_DATA_HOME, with "torvane-probing" appended.
    const struct {
        const char* name;
        std::string command;
        std::string err;
    } cases[] = {
        {"post's document", host + " post '" + document.string() + "'", document.string()},
        {"regen's document", host + " regen '" + document.string() + "' 1", document.string()},
        {"run's document", host + " run '" + document.string() + "' m_main", document.string()},
        {"document's document", host + " document '" + document.string() + "'", document.string()},
        {"a document named in a folder that is not", "cd '" + bad.string() + "' && " + host + " post doc.json",
         document.string()},
        {"run's --save", host + " run '" + good.string() + "' m_main --save '" + (bad / "out.json").string() + "'",
         (bad / "out.json").string()},
        {"test-operation's file", host + " test-operation '" + (bad / "copy.json").string() + "'",
         (bad / "copy.json").string()},
        {"the add-in", host + " --addin '" + (bad / "libTorvaneProbing.so").string() + "' version 2800",
         (bad / "libTorvaneProbing.so").string()},
        {"the temp folder", "TMPDIR='" + bad.string() + "' " + host + " version 2800", bad.string()},
        {"the shared folder under XDG_DATA_HOME",
         "env -u TORVANE_SHARED_DIRECTORY XDG_DATA_HOME='" + bad.string() + "' " + host + " version 2800",
         (bad / "torvane-probing").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const host_run::host_output refused = run(c.command);
        EXPECT_EQ(refused.exit_code, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "torvane-host: the path '" + c.err + not_utf8);
    }
    // A refused command must leave nothing behind: neither the file named by --save nor the shared
    // folder may exist.
    EXPECT_FALSE(fs::exists(bad / "out.json"));
    EXPECT_FALSE(fs::exists(bad / "torvane-probing"));
}

// A path inside a document that is not UTF-8 refuses the document, which names the file and
// the path's first stray byte, before anything of it is used.
TEST_F(TorvaneHostPaths, APathInsideTheDocumentRefusesTheDocumentAtItsByte)
{
    const fs::path posted = folder / "posted.json", answered = folder / "answered.json";
    write_example(posted, "[]", {"Heidenhain TNC640.pst", "\xff.pst"});
    // The "@" stands in for the stray byte while the script goes through the JSON parser and
    // writer, and is swapped for 0xff in the finished text.
    write_example(answered, R"([{"kind": "file_dialog", "text": "results/@.txt"}])", {"@", "\xff"});
    // The expected offset is looked up in the file as written, because it depends on how the
    // document was serialised. It counts from 0: a stray byte that comes fifth in the file is
    // reported as byte 4.
    const auto at_byte = [](const fs::path& file) {
        return ": $: it is not UTF-8 (byte " + std::to_string(host_run::slurp(file).find('\xff')) + ")\n";
    };
    const struct {
        const char* name;
        std::string command;
        std::string err;
    } cases[] = {
        {"a post", host + " post '" + posted.string() + "'", posted.string() + at_byte(posted)},
        {"a file dialog's answer", host + " run '" + answered.string() + "' m_main_measurement_report",
         answered.string() + at_byte(answered)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const host_run::host_output refused = run(c.command);
        EXPECT_EQ(refused.exit_code, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "torvane-host: " + c.err);
    }
}

}  // namespace torvane_host_paths_test

// What torvane-host and the add-in write goes through the one writer or is checked: the report
// PDF is drawn into memory and written whole (a failed write keeps the old file and the box
// says printing failed; a link in its place is replaced), and every command whose standard
// output cannot take what it prints exits 1 with a line.
#include "host_run.h"
#include "support/test_paths.h"
#include "support/whole_file_temporaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace output_writes_test {

namespace fs = std::filesystem;
using host_run::host_output;
using host_run::slurp;

fs::path examples() { return fs::path(torvane_test::source_dir()) / "examples"; }
const std::string host = std::string(torvane_test::bin_dir()) + "/torvane-host";

std::string replaced_all(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class OutputWrites : public host_run::folder_test {
protected:
    // The report example with its files named by absolute paths, its PDF `pdf`.
    fs::path report_document() const
    {
        std::string text = slurp(examples() / "heidenhain_report.json");
        for (const char* place : {"posts/", "results/"})
            text = replaced_all(text, std::string("\"") + place, "\"" + (examples() / place).string() + "/");
        text = replaced_all(text, "\"report.pdf\"", "\"" + pdf().string() + "\"");
        const fs::path document = folder / "report.json";
        std::ofstream(document, std::ios::binary) << text;
        return document;
    }
    fs::path pdf() const { return folder / "pdf" / "report.pdf"; }

    host_output report(const std::string& prefix = "") const
    {
        return host_run::run_captured(prefix + "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          host + "' run '" + report_document().string() +
                                          "' m_main_measurement_report",
                                      folder);
    }
};

TEST_F(OutputWrites, AReportPdfThatCannotBeWrittenWholeKeepsTheOldFileAndSaysPrintingFailed)
{
    fs::create_directories(pdf().parent_path());
    const host_output first = report();
    ASSERT_EQ(first.exit_code, 0) << first.err;
    ASSERT_NE(first.err.find("Torvane: Printed successfully or saved to PDF.\n"), std::string::npos) << first.err;
    const std::string old = slurp(pdf());
    ASSERT_GT(old.size(), 4096u);
    ASSERT_EQ(old.rfind("%%EOF\n"), old.size() - 6);

    // 1 and 4 KiB (sh counts blocks of 512 bytes), less than the report.
    for (const char* blocks : {"2", "8"}) {
        SCOPED_TRACE(blocks);
        const host_output limited = report("trap '' XFSZ; ulimit -f " + std::string(blocks) + "; ");
        EXPECT_EQ(limited.exit_code, 1);
        EXPECT_EQ(limited.err.find("Torvane: Failed to print or save to PDF.\n"), 0u) << limited.err;
        EXPECT_EQ(slurp(pdf()), old);
        EXPECT_TRUE(torvane_test::whole_file_temporaries(pdf()).empty());
    }

    // A folder in the file's place is no file to print into; a dangling link is replaced.
    fs::remove(pdf());
    fs::create_directories(pdf() / "inside");
    const host_output into_folder = report();
    EXPECT_EQ(into_folder.exit_code, 1);
    EXPECT_EQ(into_folder.err.find("Torvane: Failed to print or save to PDF.\n"), 0u) << into_folder.err;
    EXPECT_TRUE(fs::is_directory(pdf() / "inside"));
    fs::remove_all(pdf());
    fs::create_directories(folder / "outside");
    fs::create_symlink(folder / "outside" / "report.pdf", pdf());
    const host_output through_link = report();
    EXPECT_EQ(through_link.exit_code, 0) << through_link.err;
    EXPECT_FALSE(fs::is_symlink(pdf()));
    EXPECT_EQ(slurp(pdf()).substr(0, 5), "%PDF-");
    EXPECT_TRUE(fs::is_empty(folder / "outside"));
}

// Each command's standard output on a full device, and under a file size limit of 0: the
// command says so and exits 1, where it exited 0 with its output lost.
TEST_F(OutputWrites, EveryCommandThatCannotWriteItsStandardOutputExitsOneWithALine)
{
    const std::string document = (examples() / "heidenhain_rotation.json").string();
    const std::string said = "torvane-host: the output cannot be written to standard output\n";
    std::ofstream(folder / "cases.txt") << folder.string() << "\tversion\t2800\n";
    const std::vector<std::string> commands = {
        "version 2800",
        "ribbon",
        "--help",
        "regen '" + document + "' 1",
        "document '" + document + "'",
        "test-operation '" + (folder / "missing.json").string() + "'",
        "run '" + document + "' m_open_probing_settings",
        "post '" + document + "'",
        "batch '" + (folder / "cases.txt").string() + "'",
    };
    const std::string shared = "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' ";
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const host_run::run_result full = host_run::run(shared + "'" + host + "' " + command + " 2>&1 >/dev/full");
        EXPECT_EQ(full.exit_code, 1);
        EXPECT_EQ(full.out, said);
    }
    for (const std::string& command : std::vector<std::string>{"regen '" + document + "' 1", "document '" + document + "'"}) {
        SCOPED_TRACE(command);
        const host_run::run_result limited =
            host_run::run("trap '' XFSZ; ulimit -f 0; " + shared + "'" + host + "' " + command + " 2>&1 >'" +
                          (folder / "out.txt").string() + "'");
        EXPECT_EQ(limited.exit_code, 1);
        EXPECT_EQ(limited.out, said);
        EXPECT_EQ(slurp(folder / "out.txt"), "");
    }
}

}  // namespace output_writes_test

// The files torvane-host and the add-in write are whole or not written, and a write that fails
// is an error: the test copy example posted, replayed and saved under a file size limit (the
// signal ignored, so each write fails part way as on a full disk) and with a dangling link in
// a file's place.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "source_calls.h"
#include "support/child_check.h"
#include "support/small_device.h"
#include "support/special_files.h"
#include "support/test_paths.h"
#include "support/whole_file_temporaries.h"
#include "support/write_kill.h"

#include <gtest/gtest.h>

#include <json/value.h>
#include <json/writer.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace whole_file_writes_test {

namespace fs = std::filesystem;

using host_run::host_output;
using host_run::slurp;

// 2 KiB (4 KiB where the shell's ulimit counts blocks of 1024 bytes): less than any file below.
const std::string limited = "trap '' XFSZ; ulimit -f 4; ";

class WholeFileWrites : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        fs::copy(fs::path(torvane_test::source_dir()) / "examples", folder / "examples", fs::copy_options::recursive);
        fs::create_directories(folder / "shared");
        std::ofstream(folder / "shared" / "preferences.json") << "{\"generate_test_files\": true}\n";
    }

    // torvane-host in the examples' copy with the test's shared folder; `prefix` runs before it,
    // and it runs with the variable settings `settings`.
    host_output host(const std::string& arguments, const std::string& prefix = "", const std::string& settings = "") const
    {
        return host_run::run_captured(prefix + "cd '" + (folder / "examples").string() + "' && " + settings +
                                          "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' exec '" +
                                          torvane_test::bin_dir() + "/torvane-host' " + arguments,
                                      folder);
    }

    fs::path copy() const { return folder / "examples" / "posts" / "heidenhain_test_copy_1_rotation.json"; }

    // The hole command's example saving its cycle's default options before its OK, in the
    // examples' copy as "hole_defaults.json"; the file it saves them into.
    fs::path hole_defaults() const
    {
        Json::Value hole = host_run::read_json(folder / "examples" / "heidenhain_hole_command.json");
        script_steps::save_default_options_before_ok(hole["script"]);
        document_edits::save(hole, folder / "examples" / "hole_defaults.json");
        const fs::path defaults = folder / "shared" / "defaults" / "heidenhain.json";
        fs::create_directories(defaults.parent_path());
        return defaults;
    }

    // The value as one line of JSON.
    static std::string compact(const Json::Value& value)
    {
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        return Json::writeString(writer, value) + "\n";
    }

    // The custom control the builder's example makes in `shared` (the test's shared folder, or
    // another), stored compact, and in the examples' copy "resave_definition.json", which opens it
    // in the builder (Load, its first entry, OK) and saves it (Save), writing it anew; the
    // definition's file.
    fs::path builder_definition(const fs::path& shared = {}) const
    {
        const fs::path in = shared.empty() ? folder / "shared" : shared;
        const host_output made = host_run::run_captured(
            "cd '" + (folder / "examples").string() + "' && TORVANE_SHARED_DIRECTORY='" + in.string() + "' exec '" +
                torvane_test::bin_dir() + "/torvane-host' run custom_control_builder.json m_main_custom_cycle_builder",
            folder);
        EXPECT_EQ(made.exit_code, 0) << made.err;
        const fs::path definition = in / "custom_cycles" / "custom_controls" / "cell_probe_macros" / "control_config.json";
        const std::string text = compact(host_run::read_json(definition));
        std::ofstream(definition, std::ios::binary | std::ios::trunc) << text;
        Json::Value resave = host_run::read_json(folder / "examples" / "custom_control_builder.json");
        resave["script"] = Json::Value(Json::arrayValue);
        for (const int control : {3004, 4, 3005})
            resave["script"].append(script_steps::on_control("click", control));
        document_edits::save(resave, folder / "examples" / "resave_definition.json");
        return definition;
    }

    // The settings panel's example in the examples' copy as "language_update.json": on its
    // Language page French chosen, then German, the first row's translation typed and its Update
    // clicked (the ids the page hands out), then OK. The French and the German files below
    // `shared` (the test's shared folder, or another), the German one returned: where it does not
    // load, the page stays on French, so no Update writes the add-in's installed English file.
    fs::path language_update(const fs::path& shared = {}) const
    {
        Json::Value settings = host_run::read_json(folder / "examples" / "heidenhain_probing_settings.json");
        Json::Value& script = settings["script"];
        script = Json::Value(Json::arrayValue);
        script.append(script_steps::on_control("tab", 1599, "Language"));
        script.append(script_steps::on_control("choose", 6402, "French"));
        script.append(script_steps::on_control("choose", 6402, "German"));
        script.append(script_steps::on_control("type", 294960022, "Rechte"));
        script.append(script_steps::on_control("click", 294960021));
        script.append(script_steps::on_control("click", 4));
        document_edits::save(settings, folder / "examples" / "language_update.json");
        const fs::path translation = (shared.empty() ? folder / "shared" : shared) / "translation";
        fs::create_directories(translation);
        std::ofstream(translation / "fr.json", std::ios::binary | std::ios::trunc) << "{\"Copyrights\": \"Droits\"}\n";
        std::ofstream(translation / "de.json", std::ios::binary | std::ios::trunc) << "{\"Copyrights\": \"Rechte\"}\n";
        return translation / "de.json";
    }

    // The report example printing to "Microsoft Print to PDF" into `pdf`, in the examples' copy as
    // "report_to.json".
    void print_report_to(const fs::path& pdf) const
    {
        std::string report = slurp(folder / "examples" / "heidenhain_report.json");
        for (std::size_t at = report.find("\"report.pdf\""); at != std::string::npos; at = report.find("\"report.pdf\""))
            report.replace(at, 12, "\"" + pdf.string() + "\"");
        std::ofstream(folder / "examples" / "report_to.json", std::ios::binary | std::ios::trunc) << report;
    }
};

TEST_F(WholeFileWrites, AFailedWriteKeepsTheOldFileWholeAndFailsTheCommandNamingIt)
{
    const host_output posted = host("post heidenhain_test_copy.json");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    const std::string test_copy = slurp(copy());
    ASSERT_GT(test_copy.size(), 2048u);
    const host_output replayed = host("test-operation posts/heidenhain_test_copy_1_rotation.json");
    ASSERT_EQ(replayed.out, "status 0 flags 1 1 1\n");
    const fs::path output = copy().string() + "_output";
    const std::string replay_output = slurp(output);
    ASSERT_GT(replay_output.size(), 2048u);
    const fs::path saved = folder / "saved.json";
    const std::string old_document = std::string(4096, ' ') + "{}\n";
    std::ofstream(saved) << old_document;

    struct failing_run {
        std::string arguments;
        std::string out;
        std::string error;  // begins the standard error
        fs::path kept;      // stays as it was, with no temporary beside it
    };
    const std::vector<failing_run> runs = {
        // The copy is named, and the first call whose file is not written whole ends the post
        // with no program.
        {"post heidenhain_test_copy.json", "",
         "Torvane Probing: The test copy " + copy().string() +
             " cannot be written\ntorvane-host: the post's start (m_notify 60) could not write a file\n"
             "torvane-host: the call mode 1, OP_Id 1, Misc 1 left no file ",
         copy()},
        {"test-operation posts/heidenhain_test_copy_1_rotation.json", "status 6 flags 0 0 0\n", "", output},
        {"run heidenhain_test_copy.json m_open_probing_settings --save '" + saved.string() + "'", "",
         "torvane-host: " + saved.string() + ": cannot write the file: File too large\n", saved},
    };
    const std::vector<std::string> before = {test_copy, replay_output, old_document};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const failing_run& run = runs[i];
        const host_output ran = host(run.arguments, limited);
        EXPECT_EQ(ran.exit_code, 1) << run.arguments << ran.err;
        EXPECT_EQ(ran.out, run.out) << run.arguments;
        EXPECT_EQ(ran.err.substr(0, run.error.size()), run.error) << run.arguments;
        EXPECT_EQ(slurp(run.kept), before[i]) << run.arguments;
        EXPECT_TRUE(torvane_test::whole_file_temporaries(run.kept).empty()) << run.arguments;
    }
}

// A device node, a FIFO or a link to one as the target of --save, of the printed report, of
// the test copy, its replay output, the preferences, the cycle defaults or a custom definition
// is refused by name before anything is written, and stays what it was, where it was replaced
// by a regular file and the command succeeded.
TEST_F(WholeFileWrites, ASaveOrAPrintOntoADeviceOrAFifoIsRefusedByName)
{
    const torvane_test::special_files special(folder, false);
    ASSERT_FALSE(special.made.empty());
    for (const fs::path& target : special.made) {
        SCOPED_TRACE(target.filename().string());
        const fs::file_type type = fs::status(target).type();
        const host_output saved =
            host("run heidenhain_rotation.json m_open_probing_settings --save '" + target.string() + "'");
        EXPECT_EQ(saved.exit_code, 1);
        EXPECT_EQ(saved.err, "torvane-host: " + target.string() + ": cannot write the file: it is not a regular file\n");
        print_report_to(target);
        const host_output printed = host("run report_to.json m_main_measurement_report");
        EXPECT_EQ(printed.exit_code, 1);
        EXPECT_EQ(printed.err.find("Torvane: Failed to print or save to PDF.\n"), 0u) << printed.err;
        EXPECT_EQ(fs::status(target).type(), type);
        EXPECT_TRUE(torvane_test::whole_file_temporaries(target).empty());
    }

    // The test copy a post writes, the replay output test-operation writes, the preferences the
    // settings panel's OK saves, the cycle defaults the hole command saves, a custom definition
    // the builder opens and saves and a language file the Language page's Update saves, each with
    // the target moved into its place: the post (its whole
    // program printed) and the replay fail, the panels name the file they do not save over or
    // load, and the target stays what it was.
    const host_output posted = host("post heidenhain_test_copy.json");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    const fs::path preferences = folder / "shared" / "preferences.json", defaults = hole_defaults();
    const fs::path definition = builder_definition(), language = language_update();
    const auto not_regular = [](const char* what, const fs::path& file, const char* how) {
        return "Torvane Probing: The " + std::string(what) + " file " + file.string() + " is " + how +
               ": cannot read the file: it is not a regular file\n";
    };
    const struct {
        const char* name;
        fs::path place;
        std::string command;
        int exit_code;
        std::string out;
        std::string err;  // begins the standard error
    } written[] = {
        {"the replay output", copy().string() + "_output", "test-operation posts/heidenhain_test_copy_1_rotation.json", 1,
         "status 6 flags 0 0 0\n", ""},
        {"the test copy", copy(), "post heidenhain_test_copy.json", 1, posted.out,
         "Torvane Probing: The test copy " + copy().string() +
             " cannot be written\ntorvane-host: the post's start (m_notify 60) could not write a file\n"},
        {"the preferences", preferences, "run heidenhain_probing_settings.json m_open_probing_settings", 0,
         "m_open_probing_settings returned 0 to the host (every ribbon command returns 0)\n",
         not_regular("preferences", preferences, "not taken") +
             not_regular("preferences", preferences, "not saved over")},
        {"the cycle defaults", defaults, "run hole_defaults.json m_main", 0,
         "m_main returned 0 to the host (every ribbon command returns 0)\n",
         not_regular("cycle defaults", defaults, "not saved over")},
        // The builder does not load it, so its Save stays disabled.
        {"the custom definition", definition, "run resave_definition.json m_main_custom_cycle_builder", 1, "",
         "Torvane Probing: Unable to load the custom definition '" + definition.string() + "'\n"},
        // The German file does not load, so the page stays on French, whose file the Update writes.
        {"the language file", language, "run language_update.json m_open_probing_settings", 0,
         "m_open_probing_settings returned 0 to the host (every ribbon command returns 0)\n",
         "Torvane Probing: Failed to parse language de\n"},
    };
    // The regular files the targets take the places of (and the French file the Update writes), put
    // back after each run.
    std::vector<std::pair<fs::path, std::string>> kept;
    for (const auto& kind : written)
        if (fs::exists(kind.place))
            kept.emplace_back(kind.place, slurp(kind.place));
    kept.emplace_back(language.parent_path() / "fr.json", slurp(language.parent_path() / "fr.json"));
    for (const fs::path& target : special.made)
        for (const auto& kind : written) {
            SCOPED_TRACE(std::string(kind.name) + ", " + target.filename().string());
            const fs::file_type type = fs::symlink_status(target).type();
            fs::remove(kind.place);
            fs::rename(target, kind.place);
            const host_output ran = host(kind.command);
            EXPECT_EQ(ran.exit_code, kind.exit_code);
            EXPECT_EQ(ran.out, kind.out);
            EXPECT_EQ(ran.err.substr(0, kind.err.size()), kind.err) << ran.err;
            EXPECT_EQ(fs::symlink_status(kind.place).type(), type);
            EXPECT_TRUE(torvane_test::whole_file_temporaries(kind.place).empty());
            fs::rename(kind.place, target);
            for (const auto& [place, bytes] : kept)
                std::ofstream(place, std::ios::binary | std::ios::trunc) << bytes;
        }
}

// A kept file written in place (a second hard link, another owner) on a device with room for
// its new bytes' temporary but not for the file to grow to them, the saved document, the
// preferences the settings panel's OK saves, the post processor file the XML configuration
// example's OK writes its probing section into, the printed report, the cycle defaults the hole
// command saves and a custom definition the builder opens and saves: refused by name before a
// byte of it changes, the
// old file byte for byte under every name and no temporary left, where it was cut and the
// whole new bytes were left in a temporary no message named. With the room, it is written whole.
TEST_F(WholeFileWrites, AKeptFileWrittenInPlaceWithoutTheRoomForItStaysAsItWas)
{
    const torvane_test::small_device device(folder / "d", 2 << 20);  // the XML example's document on it too
    if (!device.mounted())
        GTEST_SKIP() << "only root can mount a small device";
    const fs::path saved = folder / "d" / "saved.json", preferences = folder / "d" / "shared" / "preferences.json";
    const fs::path post = folder / "d" / "posts" / "Heidenhain TNC640 XML.pst";
    fs::create_directories(post.parent_path());
    fs::copy_file(folder / "examples" / "xml_configuration.json", folder / "d" / "xml_configuration.json");
    // The test copy example and its post on it, so that its copy and the replay's output lie there.
    fs::copy_file(folder / "examples" / "heidenhain_test_copy.json", folder / "d" / "heidenhain_test_copy.json");
    fs::copy_file(folder / "examples" / "posts" / "Heidenhain TNC640.pst", folder / "d" / "posts" / "Heidenhain TNC640.pst");
    const fs::path test_copy = folder / "d" / "posts" / "heidenhain_test_copy_1_rotation.json";
    const fs::path replay_output = test_copy.string() + "_output";
    // The example's post with its own lines some bytes short of a page, which the section's
    // new elements take past it.
    const std::string post_bytes = slurp(folder / "examples" / "posts" / "Heidenhain TNC640 XML.pst");
    const std::string long_post = "# " + std::string(4000 - post_bytes.size(), 'o') + "\n" + post_bytes;
    const fs::path pdf = folder / "d" / "printed.pdf";
    print_report_to(pdf);
    hole_defaults();
    const fs::path defaults = folder / "d" / "hole" / "defaults" / "heidenhain.json";  // the shared folder "hole"
    fs::create_directories(defaults.parent_path());
    // Made in the shared folder "builder", with a note some bytes short of a page, which the
    // Save's layout takes past it.
    const fs::path definition = builder_definition(folder / "d" / "builder");
    Json::Value made = host_run::read_json(definition);
    made["note"] = std::string(3000, 'o');
    const std::string compact_definition = compact(made);
    // In the shared folder "lang", some bytes short of a page, which the Update's entry and the
    // file's layout take past it.
    const fs::path language = language_update(folder / "d" / "lang");
    const struct {
        const char* name;
        fs::path file;
        std::string old_bytes;
        fs::path shared;  // the command's shared folder
        std::string command;
        int exit_code;
        std::string err;  // begins the standard error
        std::string written;  // a text of the file written whole
        int temporaries;      // pages the command's temporaries beside the file take
    } kinds[] = {
        {"the saved document", saved, "{\"old\": \"" + std::string(2000, 'o') + "\"}\n", folder / "shared",
         "run heidenhain_rotation.json m_open_probing_settings --save '" + saved.string() + "'", 1,
         "torvane-host: " + saved.string() + ": cannot write the file: No space left on device\n", "\"operations\"",
         0},
        // Some bytes short of a page, which the panel's members take past it.
        {"the preferences", preferences,
         "{\"use_wcs_origin\": true, \"note\": \"" + std::string(3900, 'o') + "\"}\n", preferences.parent_path(),
         "run heidenhain_probing_settings.json m_open_probing_settings", 0,
         "Torvane Probing: Unable to save the preferences '" + preferences.string() + "'\n",
         "\"generate_test_files\"", 0},
        // The section's own temporary takes a page beside the post.
        {"the post processor file", post, long_post, folder / "shared",
         "run '" + (folder / "d" / "xml_configuration.json").string() + "' m_main_xml_configuration", 0,
         "Torvane Probing: The probing section could not be written to the post processor file\n",
         "<ProbeOn>", 1},
        // The printer's box; the script's answer to the question after a whole report goes unused.
        {"the printed report", pdf, "{\"old\": \"" + std::string(2000, 'o') + "\"}\n", folder / "shared",
         "run report_to.json m_main_measurement_report", 1, "Torvane: Failed to print or save to PDF.\n", "%PDF", 0},
        // Some bytes short of a page, which the cycle's entry takes past it.
        {"the cycle defaults", defaults, "{\"cycles\": {}, \"note\": \"" + std::string(3900, 'o') + "\"}\n",
         defaults.parent_path().parent_path(), "run hole_defaults.json m_main", 0,
         "Torvane Probing: Unable to save the cycle defaults '" + defaults.string() + "'\n", "\"TCH_PROBE_421\"", 0},
        {"the custom definition", definition, compact_definition, folder / "d" / "builder",
         "run resave_definition.json m_main_custom_cycle_builder", 0,
         "Torvane Probing: Unable to save the custom definition '" + definition.string() + "'\n", "\"note\"", 0},
        // The copy is written at the post's start, which the post then stops.
        {"the test copy", test_copy, "{\"old\": \"" + std::string(2000, 'o') + "\"}\n", folder / "shared",
         "post '" + (folder / "d" / "heidenhain_test_copy.json").string() + "'", 1,
         "Torvane Probing: The test copy " + test_copy.string() + " cannot be written\n", "\"probing_nc_output\"", 0},
        // The replay says so by its status alone.
        {"the replay output", replay_output, "{\"old\": \"" + std::string(2000, 'o') + "\"}\n", folder / "shared",
         "test-operation '" + test_copy.string() + "'", 1, "", "\"probing_nc_output\"", 0},
        {"the language file", language, "{\"Copyrights\": \"Rechte\", \"note\": \"" + std::string(4040, 'o') + "\"}\n",
         language.parent_path().parent_path(), "run language_update.json m_open_probing_settings", 0,
         "Torvane Probing: Failed to save language de\n", "\"About_Section_Copyrights\"", 0},
    };
    const fs::path other = folder / "d" / "other.json";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } places[] = {
        {"a second hard link", [&](const fs::path& file) { fs::create_hard_link(file, other); }},
        {"another owner",
         [&](const fs::path& file) {
             ASSERT_EQ(::chown(file.c_str(), torvane_test::nobody, torvane_test::nobody), 0);
         }},
    };
    fs::create_directories(preferences.parent_path());
    for (const auto& kind : kinds) {
        const auto host = [&](const std::string& arguments) {
            return host_run::run_captured("cd '" + (folder / "examples").string() + "' && TORVANE_SHARED_DIRECTORY='" +
                                              kind.shared.string() + "' exec '" + torvane_test::bin_dir() +
                                              "/torvane-host' " + arguments,
                                          folder);
        };
        // The room its new bytes take: pages of the file the command writes over the old one
        // where it is free to.
        std::ofstream(kind.file, std::ios::binary | std::ios::trunc) << kind.old_bytes;
        ASSERT_EQ(host(kind.command).exit_code, 0) << kind.name;
        const std::uintmax_t pages = (fs::file_size(kind.file) + 4095) / 4096;
        ASSERT_GT(pages, (kind.old_bytes.size() + 4095) / 4096) << kind.name;
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(kind.name) + ", " + place.name);
            fs::remove(kind.file);
            fs::remove(other);
            for (const std::string& left : torvane_test::whole_file_temporaries(kind.file))  // a row that failed
                fs::remove(kind.file.parent_path() / left);
            std::ofstream(kind.file, std::ios::binary) << kind.old_bytes;
            place.make(kind.file);
            ASSERT_TRUE(device.leave_free((kind.temporaries + pages) * 4096));
            const host_output failed = host(kind.command);
            EXPECT_EQ(failed.exit_code, kind.exit_code);
            EXPECT_EQ(failed.err.substr(0, kind.err.size()), kind.err);
            EXPECT_EQ(slurp(kind.file), kind.old_bytes);
            EXPECT_TRUE(torvane_test::whole_file_temporaries(kind.file).empty());
            if (!device.leave_free(3 * pages * 4096)) {
                ADD_FAILURE() << "no room made for the whole write";
                continue;
            }
            const host_output written = host(kind.command);
            EXPECT_EQ(written.exit_code, 0) << written.err;
            EXPECT_NE(slurp(kind.file).find(kind.written), std::string::npos);
            if (fs::exists(other)) {
                EXPECT_TRUE(fs::equivalent(kind.file, other));
            }
        }
    }
}

// A kill part way through a kept file's write in place (a second hard link; the system's write
// of it interposed, half its bytes written and then SIGKILL), for each kept file a command writes
// so: the whole new bytes are in the file's whole copy beside it, and the file's next read (a
// post, which reads the saved document, the preferences and the cycle defaults; the replay, which
// reads the test copy; the builder's Load of a custom definition) writes them into the file, or
// its next write writes it anew (the replay output, the printed report); whole under both names,
// the copy gone, where the file was left cut and its next read refused it or took what was left.
TEST_F(WholeFileWrites, AKillDuringAWriteInPlaceIsFinishedByTheFilesNextRead)
{
    const fs::path examples = folder / "examples";
    const fs::path saved = examples / "saved.json", preferences = folder / "shared" / "preferences.json";
    const fs::path defaults = hole_defaults(), output = copy().string() + "_output", pdf = examples / "printed.pdf";
    const fs::path definition = builder_definition(), language = language_update();
    print_report_to(pdf);
    const std::string replay = "test-operation posts/heidenhain_test_copy_1_rotation.json";
    const std::string old_bytes = "{\"old\": \"" + std::string(6000, 'o') + "\"}\n";
    const struct {
        const char* name;
        fs::path file;
        std::string old;  // what the file holds before
        std::string command;
        const char* member;  // a text of the new bytes
        std::string next;    // the command that reads or writes the file next
        bool next_writes;    // the next command writes the file anew
    } kinds[] = {
        {"the saved document", saved, old_bytes,
         "run heidenhain_rotation.json m_open_probing_settings --save '" + saved.string() + "'", "\"operations\"",
         "post saved.json", false},
        // Still asking for test copies.
        {"the preferences", preferences,
         "{\"generate_test_files\": true, \"note\": \"" + std::string(6000, 'o') + "\"}\n",
         "run heidenhain_probing_settings.json m_open_probing_settings", "\"use_wcs_origin\"", "post saved.json", false},
        {"the cycle defaults", defaults, old_bytes, "run hole_defaults.json m_main", "\"TCH_PROBE_421\"",
         "post heidenhain_rotation.json", false},
        {"the test copy", copy(), old_bytes, "post heidenhain_test_copy.json", "\"probing_nc_output\"", replay, false},
        {"the replay output", output, old_bytes, replay, "\"probing_nc_output\"", replay, true},
        {"the printed report", pdf, old_bytes, "run report_to.json m_main_measurement_report", "%PDF",
         "run report_to.json m_main_measurement_report", true},
        // The definition as made, stored compact; its next read is the builder's Load, and the
        // Save after it writes the same bytes.
        {"the custom definition", definition, slurp(definition),
         "run resave_definition.json m_main_custom_cycle_builder", "\"cell_probe_macros\"",
         "run resave_definition.json m_main_custom_cycle_builder", false},
        // Its next read is the German file's load when it is chosen; the Update then writes it.
        {"the language file", language, slurp(language), "run language_update.json m_open_probing_settings",
         "\"About_Section_Copyrights\"", "run language_update.json m_open_probing_settings", true},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        if (kind.file == output) {  // the copy it replays
            ASSERT_EQ(host("post heidenhain_test_copy.json").exit_code, 0);
        }
        const std::string& old = kind.old;
        std::ofstream(kind.file, std::ios::binary | std::ios::trunc) << old;
        fs::create_hard_link(kind.file, kind.file.string() + ".other");
        const host_output killed = host_run::run_alone("cd '" + examples.string() + "' && " +
                                                           torvane_test::killed_in_write(kind.file) +
                                                           "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() +
                                                           "' exec '" + torvane_test::bin_dir() + "/torvane-host' " +
                                                           kind.command,
                                                       folder);
        EXPECT_EQ(killed.exit_code, -1) << killed.err;  // killed by its signal
        const std::string cut = slurp(kind.file);
        EXPECT_NE(cut, old);
        const std::string whole = slurp(kind.file.string() + ".writing-whole");
        EXPECT_NE(whole.find(kind.member), std::string::npos);
        EXPECT_NE(cut, whole);

        const host_output next = host(kind.next);
        EXPECT_EQ(next.exit_code, 0) << next.err;
        if (kind.next_writes) {
            EXPECT_NE(slurp(kind.file).find(kind.member), std::string::npos);
        } else {
            EXPECT_EQ(next.err, "");
            EXPECT_EQ(slurp(kind.file), whole);
        }
        EXPECT_TRUE(fs::equivalent(kind.file, kind.file.string() + ".other"));
        EXPECT_TRUE(torvane_test::whole_file_temporaries(kind.file).empty());
    }
}

// A write in place (a second hard link) failing part way (the system's write of the file
// interposed: half its bytes written, then EIO), for each kept file a command writes so: the
// command's message names the cut file and the whole copy of its new bytes beside it, which the
// file's next read or write finishes.
TEST_F(WholeFileWrites, AWriteInPlaceFailingPartWayIsNamedWithTheCopyOfItsNewBytes)
{
    const fs::path examples = folder / "examples", preferences = folder / "shared" / "preferences.json";
    const fs::path saved = examples / "saved.json", post = examples / "posts" / "Heidenhain TNC640 XML.pst";
    const auto cut = [](const fs::path& file) {
        return "\nThe file is cut; its new bytes are in '" + file.string() + ".writing-whole'.\n";
    };
    const fs::path defaults = hole_defaults();
    const fs::path pdf = examples / "printed.pdf";
    print_report_to(pdf);
    const fs::path definition = builder_definition(), language = language_update();
    const fs::path output = copy().string() + "_output";
    const struct {
        const char* name;
        std::vector<const char*> callers;  // the source files whose calls of the writer write it
        fs::path file;
        std::string command;
        int exit_code;
        std::string err;
        const char* member;  // a text of the new bytes
    } kinds[] = {
        // First, while the preferences ask for test copies.
        {"the test copy", {"operations/test_copy.cpp"}, copy(), "post heidenhain_test_copy.json", 1,
         "Torvane Probing: The test copy " + copy().string() + " cannot be written" + cut(copy()),
         "\"probing_nc_output\""},
        // The replay says so by its status alone.
        {"the replay output", {"commands/test_entry.cpp"}, output,
         "test-operation posts/heidenhain_test_copy_1_rotation.json", 1, "", "\"probing_nc_output\""},
        {"the saved document", {"platform/host/src/fixture.cpp"}, saved,
         "run heidenhain_rotation.json m_open_probing_settings --save '" + saved.string() + "'", 1,
         "torvane-host: " + saved.string() + ": cannot write the file: Input/output error; the file is cut, its new "
                                             "bytes are in '" + saved.string() + ".writing-whole'\n",
         "\"operations\""},
        {"the preferences", {"app/preferences.cpp"}, preferences,
         "run heidenhain_probing_settings.json m_open_probing_settings", 0,
         "Torvane Probing: Unable to save the preferences '" + preferences.string() + "'" + cut(preferences),
         "\"use_wcs_origin\""},
        {"the cycle defaults", {"probing/cycle_defaults.cpp"}, defaults, "run hole_defaults.json m_main", 0,
         "Torvane Probing: Unable to save the cycle defaults '" + defaults.string() + "'" + cut(defaults),
         "\"TCH_PROBE_421\""},
        // The box is the printer's, which is given no path; the script's answer to the question
        // that follows a report printed whole goes unused.
        {"the printed report", {"platform/ui/src/win32/print_pdf.cpp"}, pdf, "run report_to.json m_main_measurement_report",
         1, "Torvane: Failed to print or save to PDF.\n", "%PDF"},
        // Its dated backup: ACutBackupOfThePost… below.
        {"the post processor file", {"probing/post/section_replacement.cpp"}, post,
         "run xml_configuration.json m_main_xml_configuration", 0,
         "Torvane Probing: The probing section could not be written to the post processor file" + cut(post),
         "<ProbeOn>"},
        {"the custom definition", {"probing/cnc_definition/custom_cycles/definition_lifecycle.cpp"}, definition,
         "run resave_definition.json m_main_custom_cycle_builder", 0,
         "Torvane Probing: Unable to save the custom definition '" + definition.string() + "'" + cut(definition),
         "\"cell_probe_macros\""},
        {"the language file", {"ui/settings/translation_tab.cpp"}, language,
         "run language_update.json m_open_probing_settings", 0,
         "Torvane Probing: Failed to save language de" + cut(language), "\"About_Section_Copyrights\""},
    };
    // The other writers' files, each tried where its command is: the files a post makes anew at
    // every call (the intermediate file, the host's NCI and post files) under AFailedWrite… and
    // OutputWrites; the registry's hives (Win32RegistryFiles) and the host's holder library
    // (ToolPage) in their own tests.
    std::set<std::string> callers = {"probing/output/probe_nci_writer.cpp", "tools/torvane-host/post_driver.cpp",
                                     "platform/win32/src/registry.cpp", "platform/host/src/holder_json.cpp"};
    for (const auto& kind : kinds)
        callers.insert(kind.callers.begin(), kind.callers.end());
    EXPECT_EQ(callers, source_calls::writer_callers());
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string old_bytes = fs::exists(kind.file) ? slurp(kind.file) : "{\"old\": true}\n";
        std::ofstream(kind.file, std::ios::binary | std::ios::trunc) << old_bytes;
        fs::create_hard_link(kind.file, kind.file.string() + ".other");
        const host_output failed = host(kind.command, "", torvane_test::failing_in_write(kind.file));
        EXPECT_EQ(failed.exit_code, kind.exit_code) << failed.err;
        EXPECT_EQ(failed.err.substr(0, kind.err.size()), kind.err) << failed.err;
        EXPECT_NE(slurp(kind.file), old_bytes);
        const std::string whole = slurp(kind.file.string() + ".writing-whole");
        EXPECT_NE(whole.find(kind.member), std::string::npos);
        // Written again without the fault: whole under both names, the copy gone.
        EXPECT_EQ(host(kind.command).exit_code, 0);
        EXPECT_NE(slurp(kind.file).find(kind.member), std::string::npos);
        EXPECT_TRUE(fs::equivalent(kind.file, kind.file.string() + ".other"));
        EXPECT_TRUE(torvane_test::whole_file_temporaries(kind.file).empty());
    }
}

// The post's dated backup written in place (a second hard link) failing part way by the XML
// configuration example's OK: the box names the cut backup with the whole copy beside it, and
// the post stays as it was. The next OK finishes the backup from its copy (the post as the
// failed OK found it) before it looks at the backup's time, and writes the post; where the
// backup was left cut, newer than the post, and never written again that day.
TEST_F(WholeFileWrites, ACutBackupOfThePostIsNamedAndFinishedByTheNextWrite)
{
    const fs::path post = folder / "examples" / "posts" / "Heidenhain TNC640 XML.pst";
    const std::string post_bytes = slurp(post);
    const fs::path backups = folder / "shared" / "backups" / "Heidenhain TNC640 XML" / "2026";
    const std::string command = "run xml_configuration.json m_main_xml_configuration";
    // The day as the host names its backup, by the local date of the same clock.
    const auto today = [] {
        const std::time_t now = std::time(nullptr);
        char date[16] = {};
        std::strftime(date, sizeof date, "%d_%m_%Y", std::localtime(&now));
        return std::string(date);
    };
    // Runs that cross midnight name the day's backup by either day: they are made again, from
    // the start, on the next day.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const std::string day = today();
        fs::remove_all(backups.parent_path());
        std::ofstream(post, std::ios::binary | std::ios::trunc) << post_bytes;
        const fs::path dated = backups / ("Heidenhain TNC640 XML_backup_" + day + ".txt");
        fs::create_directories(backups);
        std::ofstream(dated, std::ios::binary) << "an older backup of the day\n";
        fs::create_hard_link(dated, dated.string() + ".other");
        // The backup an hour older than the post, both set from one moment: no time read back.
        const fs::file_time_type moment = fs::file_time_type::clock::now();
        fs::last_write_time(post, moment);
        fs::last_write_time(dated, moment - std::chrono::hours(1));
        const host_output failed = host(command, "", torvane_test::failing_in_write(dated));
        const std::string post_after_failed = slurp(post), whole = slurp(dated.string() + ".writing-whole");
        const host_output ran = host(command);
        if (today() != day && attempt == 1)
            continue;
        SCOPED_TRACE("the backup of " + day);
        EXPECT_EQ(failed.exit_code, 0);
        EXPECT_EQ(failed.err, "Torvane Probing: The probing section could not be written to the post processor file\n"
                              "The file is cut; its new bytes are in '" + dated.string() + ".writing-whole'.\n");
        EXPECT_EQ(post_after_failed, post_bytes);
        EXPECT_EQ(whole, post_bytes);
        EXPECT_EQ(ran.exit_code, 0);
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(slurp(dated), post_bytes);
        EXPECT_TRUE(fs::equivalent(dated, dated.string() + ".other"));
        EXPECT_TRUE(torvane_test::whole_file_temporaries(dated).empty());
        EXPECT_EQ(slurp(backups / "Heidenhain TNC640 XML_original.txt"), post_bytes);
        EXPECT_NE(slurp(post), post_bytes);
        break;
    }
}

TEST_F(WholeFileWrites, ADanglingLinkInAFilesPlaceIsReplacedNotWrittenThrough)
{
    fs::create_directories(folder / "examples" / "posts");
    fs::create_directories(folder / "outside");
    fs::create_symlink(folder / "outside" / "copy.json", copy());
    fs::create_symlink(folder / "outside" / "saved.json", folder / "saved.json");

    const host_output posted = host("post heidenhain_test_copy.json");
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    const host_output saved =
        host("run heidenhain_test_copy.json m_open_probing_settings --save '" + (folder / "saved.json").string() + "'");
    EXPECT_EQ(saved.exit_code, 0) << saved.err;
    for (const fs::path& file : {copy(), folder / "saved.json"}) {
        EXPECT_FALSE(fs::is_symlink(file)) << file;
        EXPECT_EQ(host_run::read_json(file).isObject(), true) << file;
    }
    EXPECT_TRUE(fs::is_empty(folder / "outside"));
}

// The temporary a write killed part way left (its process gone) goes with the file's next
// write, the test copy's with the post and the document's with the save; a test copy that
// cannot be written (a folder in its place, which no rename replaces) is named and fails the
// post, which still prints its whole program.
TEST_F(WholeFileWrites, AKilledWritesTemporaryGoesWithTheNextWriteAndACopyNotWrittenFailsThePost)
{
    const pid_t gone = torvane_test::gone_process();
    ASSERT_GT(gone, 0);
    const std::string left = ".writing-" + std::to_string(gone) + "-0";
    const fs::path saved = folder / "saved.json";
    fs::create_directories(copy().parent_path());
    for (const fs::path& file : {copy(), saved}) {
        std::ofstream(file) << "{}\n";
        std::ofstream(file.string() + left) << "{\"cut\": ";
    }

    const host_output posted = host("post heidenhain_test_copy.json");
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    const host_output ran = host("run heidenhain_test_copy.json m_open_probing_settings --save '" + saved.string() + "'");
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(host_run::read_json(copy())["file_name"].asString(), "heidenhain_test_copy");
    EXPECT_TRUE(host_run::read_json(saved).isMember("operations"));
    for (const fs::path& file : {copy(), saved})
        EXPECT_TRUE(torvane_test::whole_file_temporaries(file).empty()) << file;

    fs::remove(copy());
    fs::create_directories(copy());
    const host_output failed = host("post heidenhain_test_copy.json");
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_EQ(failed.out, posted.out);
    EXPECT_EQ(failed.err, "Torvane Probing: The test copy " + copy().string() +
                              " cannot be written\ntorvane-host: the post's start (m_notify 60) could not write a file\n");
    EXPECT_TRUE(fs::is_empty(copy()));
    EXPECT_TRUE(torvane_test::whole_file_temporaries(copy()).empty());
}

TEST_F(WholeFileWrites, AProgramThatCannotBeWrittenToStandardOutputFailsThePost)
{
    const host_run::run_result ran = host_run::run("cd '" + (folder / "examples").string() + "' && '" +
                                                   torvane_test::bin_dir() +
                                                   "/torvane-host' post heidenhain_rotation.json 2>&1 >/dev/full");
    EXPECT_EQ(ran.exit_code, 1);
    EXPECT_EQ(ran.out, "torvane-host: the output cannot be written to standard output\n");
}

// The last id a document holds is 2147483646: the new operation that would take the one after
// it is named and not made, and the command saves nothing.
TEST_F(WholeFileWrites, ANewOperationThatWouldTakeTheLargestIdIsRefusedByName)
{
    Json::Value document = host_run::read_json(folder / "examples" / "heidenhain_hole_command.json");
    document["last_operation_id"] = 2147483646;
    std::ofstream(folder / "examples" / "last_id.json") << Json::writeString(Json::StreamWriterBuilder(), document);

    const host_output ran = host("run last_id.json m_main --save '" + (folder / "saved.json").string() + "'");
    EXPECT_EQ(ran.exit_code, 1);
    EXPECT_EQ(ran.err, "Torvane Probing: The new operation of the cycle 'TCH_PROBE_421' is not made: the document "
                       "stores no new operation\n"
                       "torvane-host: the command ended before step 2 (tab \"Cycle\" of control 1272)\n");
    EXPECT_FALSE(fs::exists(folder / "saved.json"));
}

}  // namespace whole_file_writes_test

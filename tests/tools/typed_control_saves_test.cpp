// A control character typed into an edit is dropped, DEL (which a classic edit inserts on
// Ctrl+Backspace) as the others, through the bundled examples run as a user runs them on a copy:
// the post's probing section, a custom output's line, a mill-turn axis combination's name, a
// language file's row and a custom cycle's code row are saved without them, every JSON file the
// run forced to the disk reads through the one reader, and the file saved reads back with its
// next command, where each held the raw DEL its reader then refused.
// And each kept file kind, a row for each caller of the one writer, saving a text it reads back or
// refusing it by name.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "source_calls.h"
#include "support/test_paths.h"

#include <torvane/text_file.h>

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace typed_control_saves_test {

namespace fs = std::filesystem;
using host_run::host_output;
using script_steps::on_control;

class TypedControlSaves : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        fs::copy(fs::path(torvane_test::source_dir()) / "examples", folder / "examples", fs::copy_options::recursive);
        fs::create_directories(folder / "shared" / "translation");
    }

    // torvane-host in the examples' copy; with `synced`, the files it forced to the disk (a
    // temporary's as the file it is written for) noted there by the preloaded sync log.
    host_output host(const std::string& arguments, std::set<fs::path>* synced = nullptr) const
    {
        const fs::path log = folder / "syncs.txt";
        fs::remove(log);
        const std::string sync_log = "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=\"" +
                                     std::string(torvane_test::bin_dir()) +
                                     "/libtorvane_sync_log.so${LD_PRELOAD:+:$LD_PRELOAD}\" TORVANE_SYNC_LOG='" +
                                     log.string() + "' ";
        const host_output ran = host_run::run_captured(
            "cd '" + (folder / "examples").string() + "' && " + (synced ? sync_log : std::string()) +
                "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' timeout 60 '" +
                torvane_test::bin_dir() + "/torvane-host' " + arguments,
            folder);
        std::ifstream lines(log);
        for (std::string line; synced && std::getline(lines, line);)
            if (!line.ends_with("/"))
                synced->insert(line.substr(0, line.find(".writing-")));
        return ran;
    }

    // The example `name` with the text of its step typing `typed` into `control` replaced by
    // `text`, saved over its copy.
    void retype(const std::string& name, int control, const std::string& typed, const std::string& text) const
    {
        Json::Value document = host_run::read_json(folder / "examples" / name);
        bool found = false;
        for (Json::Value& step : document["script"])
            if (step["kind"] == "type" && step["control"] == control && step["text"] == typed) {
                step["text"] = text;
                found = true;
            }
        ASSERT_TRUE(found) << name << " types no \"" << typed << "\" into " << control;
        document_edits::save(document, folder / "examples" / name);
        // The document holds the typed DEL escaped, as a step's keystrokes may hold any control.
        std::string bytes = host_run::slurp(folder / "examples" / name);
        for (std::size_t at = bytes.find('\x7F'); at != std::string::npos; at = bytes.find('\x7F', at))
            bytes.replace(at, 1, "\\u007f");
        std::ofstream(folder / "examples" / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The settings panel's example as "language_update.json": on its Language page French chosen,
    // then German, its first row typed "Recht" and updated, OK; the French and German files it
    // reads.
    void language_update() const
    {
        Json::Value settings = host_run::read_json(folder / "examples" / "heidenhain_probing_settings.json");
        settings["script"] = Json::Value(Json::arrayValue);
        for (const Json::Value& step :
             {on_control("tab", 1599, "Language"), on_control("choose", 6402, "French"),
              on_control("choose", 6402, "German"), on_control("type", 294960022, "Recht"),
              on_control("click", 294960021), on_control("click", 4)})
            settings["script"].append(step);
        document_edits::save(settings, folder / "examples" / "language_update.json");
        std::ofstream(folder / "shared" / "translation" / "fr.json") << "{\"Copyrights\": \"Droits\"}\n";
        std::ofstream(folder / "shared" / "translation" / "de.json") << "{\"Copyrights\": \"Rechte\"}\n";
    }

    // The member names and texts of `value`, a line each.
    static std::string texts(const Json::Value& value)
    {
        if (value.isString())
            return value.asString() + "\n";
        std::string all;
        if (value.isObject())
            for (const std::string& name : value.getMemberNames())
                all += name + "\n" + texts(value[name]);
        else if (value.isArray())
            for (const Json::Value& item : value)
                all += texts(item);
        return all;
    }

    // `command` succeeds with no word, forcing `written` to the disk, and every JSON file it forced
    // there reads through the one reader (a saved document's typed keystrokes as its reader takes
    // them).
    void expect_saved(const std::string& command, const fs::path& written) const
    {
        std::set<fs::path> synced;
        const host_output saved = host(command, &synced);
        EXPECT_EQ(saved.exit_code, 0);
        EXPECT_EQ(saved.err, "");
        EXPECT_TRUE(synced.contains(fs::canonical(written))) << written;
        for (const fs::path& file : synced)
            if (file.extension() == ".json") {
                EXPECT_EQ(host::text_refusal(host_run::slurp(file), true, file.filename() != "saved.json"), "")
                    << file;
            }
    }
};

TEST_F(TypedControlSaves, ATypedControlCharacterIsDroppedFromEverySavedText)
{
    // Every control character but Backspace, which takes the character before, and Enter, which a
    // multi-line edit takes as a line break; DEL last.
    std::string controls;
    for (char c = 0; c < 0x20; ++c)
        if (c != '\b' && c != '\r')
            controls += c;
    controls += '\x7F';
    // What no saved file may hold of them: all but tab and line feed.
    std::string refused;
    for (const char c : controls)
        if (c != '\t' && c != '\n')
            refused += c;

    language_update();
    // The mill-turn page opened on its machine's configuration with nothing done: it reads it.
    Json::Value mill_turn = host_run::read_json(folder / "examples" / "xml_configuration_mill_turn.json");
    mill_turn["script"] = Json::Value(Json::arrayValue);
    document_edits::save(mill_turn, folder / "examples" / "mill_turn_read.json");

    const struct {
        const char* name;
        std::string example;
        int control;
        std::string typed;
        std::string with_controls;
        std::string command;
        fs::path written;
        std::string text;      // the file holds it, as typed without the controls
        std::string read_back;  // a command that reads the file next
    } rows[] = {
        {"the post's probing section", "xml_configuration.json", 8015, "M19\r\nFN 0: Q1900 = +1",
         "M19" + controls + "\r\nFN 0: Q1900 = +1",
         "run xml_configuration.json m_main_xml_configuration --save saved.json",
         folder / "examples" / "posts" / "Heidenhain TNC640 XML.pst", "<SubString>M19</SubString>", "post saved.json"},
        {"a custom output's line", "heidenhain_custom_output.json", 294960020,
         "; HOLE {op.cut_number} D{result.diameter_actual}",
         "; HOLE" + controls + " {op.cut_number} D{result.diameter_actual}",
         "run heidenhain_custom_output.json m_main_custom_log --save saved.json",
         folder / "examples" / "posts" / "Heidenhain TNC640 custom output.pst", "; HOLE {op.cut_number}",
         "post saved.json"},
        {"a mill-turn axis combination's name", "xml_configuration_mill_turn.json", 294960009, "Main spindle",
         "Main" + controls + " spindle", "run xml_configuration_mill_turn.json m_main_xml_configuration",
         folder / "examples" / "machines" / "xml_configuration" / "Probing.config", "<Name>Main spindle</Name>",
         "run mill_turn_read.json m_main_xml_configuration"},
        // With Latin-1 letters and a character beyond the first plane, which the file keeps.
        {"a language file's row", "language_update.json", 294960022, "Recht",
         "Recht" + controls + "e caf\xC3\xA9 \xF0\x9F\x98\x80", "run language_update.json m_open_probing_settings",
         folder / "shared" / "translation" / "de.json", "\"Rechte caf\xC3\xA9 \xF0\x9F\x98\x80\"",
         "run language_update.json m_open_probing_settings"},
        {"a custom cycle's code row", "custom_cycle_builder.json", 294960104, "G65 P9811", "G65 P9811" + controls,
         "run custom_cycle_builder.json m_main_custom_cycle_builder",
         folder / "shared" / "custom_cycles" / "custom_controls" / "gauge_cell_cycles" / "control_config.json",
         "\"G65 P9811\"", "post gauge_cell_cycles_point.json"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(retype(row.example, row.control, row.typed, row.with_controls));
        expect_saved(row.command, row.written);
        const std::string written = host_run::slurp(row.written);
        EXPECT_EQ(written.find_first_of(refused), std::string::npos) << written;
        EXPECT_NE(written.find(row.text), std::string::npos) << written;
        const host_output read = host(row.read_back);
        EXPECT_EQ(read.exit_code, 0);
        EXPECT_EQ(read.err, "");
    }
}

// A round trip per kept file kind, one row for each caller of the one writer: a text holding
// every control character (Backspace and Enter, which are keys, left out), Latin-1 letters, a
// valid surrogate pair, a character beyond the first plane and each lone surrogate half, put
// where the kind's command takes a text, typed into its edit or held by a file it reads and
// keeps. Either the command refuses it by name and the file stays byte for byte, or the file
// reads through its reader and holds what was saved: the typed controls dropped, the rest as
// given.
TEST_F(TypedControlSaves, EachKeptFileKindSavesWhatItReadsBackOrRefusesItByName)
{
    // Each text as a JSON string holds it, the controls and halves escaped.
    std::string controls;
    for (int c = 0; c < 0x20; ++c)
        if (c != '\b' && c != '\r')
            controls += "\\u00" + std::string(1, "01"[c / 16]) + "0123456789abcdef"[c % 16];
    controls += "\\u007f";
    const std::string letters = "caf\\u00e9 \xC3\x85ngstr\xC3\xB6m \\ud800\\udc00 \xF0\x9F\x98\x80";
    const std::string letters_saved = "caf\xC3\xA9 \xC3\x85ngstr\xC3\xB6m \xF0\x90\x80\x80 \xF0\x9F\x98\x80";
    // As the post holds them: in its code page, the characters it lacks as references.
    const std::string letters_in_post = "caf\xE9 \xC5ngstr\xF6m &#65536; &#128512;";
    const std::string low_half = "\\udc00", high_half = "\\ud800";
    const std::string mark = "#TEXT#";

    language_update();
    const fs::path examples = folder / "examples", shared = folder / "shared";
    fs::create_directories(shared / "defaults");
    Json::Value hole = host_run::read_json(examples / "heidenhain_hole_command.json");
    script_steps::save_default_options_before_ok(hole["script"]);
    document_edits::save(hole, examples / "hole_defaults.json");
    ASSERT_NO_FATAL_FAILURE(
        retype("xml_configuration.json", 8015, "M19\r\nFN 0: Q1900 = +1", "M19#TEXT#\r\nFN 0: Q1900 = +1"));
    ASSERT_NO_FATAL_FAILURE(retype("custom_cycle_builder.json", 294960104, "G65 P9811", "G65 P9811#TEXT#"));
    ASSERT_NO_FATAL_FAILURE(retype("language_update.json", 294960022, "Recht", "Recht#TEXT#e"));
    // The bytes of `file` with `from` made `to`.
    const auto with_text = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::string bytes = host_run::slurp(file);
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << file << " holds no " << from;
        return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
    };
    const std::string shared_preferences = "{\"generate_test_files\": true, \"note\": \"#TEXT#\"}\n";
    std::ofstream(shared / "preferences.json") << "{\"generate_test_files\": true}\n";

    const struct {
        const char* caller;  // the source file whose call of the writer writes it
        fs::path input;      // takes the text at the mark
        std::string input_bytes;
        bool typed;  // into an edit, which drops the controls; else held, and the file's reader refuses them
        std::string command;
        fs::path written;
        std::string saved;           // the written file's texts (a post's bytes) hold it, the text at the mark
        const std::string& letters;  // the text's letters as the file gives them
        std::string read_back;       // a command that reads the written file next
    } rows[] = {
        {"platform/host/src/fixture.cpp", examples / "heidenhain_rotation.json",
         with_text(examples / "heidenhain_rotation.json", "\"Toolpath Group-1\"", "\"#TEXT# Toolpath Group-1\""), false,
         "run heidenhain_rotation.json m_open_probing_settings --save saved.json", examples / "saved.json",
         "\n#TEXT# Toolpath Group-1\n", letters_saved, "post saved.json"},
        {"operations/test_copy.cpp", examples / "heidenhain_test_copy.json",
         with_text(examples / "heidenhain_test_copy.json", "\"TS 6\"", "\"TS 6 #TEXT#\""), false,
         "post heidenhain_test_copy.json", examples / "posts" / "heidenhain_test_copy_1_rotation.json",
         "\nTS 6 #TEXT#\n", letters_saved, "test-operation posts/heidenhain_test_copy_1_rotation.json"},
        {"probing/cycle_defaults.cpp", shared / "defaults" / "heidenhain.json",
         "{\"cycles\": {\"OTHER\": {\"note\": \"#TEXT#\"}}}\n", false, "run hole_defaults.json m_main",
         shared / "defaults" / "heidenhain.json", "\n#TEXT#\n", letters_saved, "run hole_defaults.json m_main"},
        {"probing/post/section_replacement.cpp", examples / "xml_configuration.json",
         host_run::slurp(examples / "xml_configuration.json"), true,
         "run xml_configuration.json m_main_xml_configuration --save saved.json",
         examples / "posts" / "Heidenhain TNC640 XML.pst", "<SubString>M19#TEXT#</SubString>", letters_in_post,
         "post saved.json"},
        {"probing/cnc_definition/custom_cycles/definition_lifecycle.cpp", examples / "custom_cycle_builder.json",
         host_run::slurp(examples / "custom_cycle_builder.json"), true,
         "run custom_cycle_builder.json m_main_custom_cycle_builder",
         shared / "custom_cycles" / "custom_controls" / "gauge_cell_cycles" / "control_config.json",
         "\nG65 P9811#TEXT#\n", letters_saved, "post gauge_cell_cycles_point.json"},
        {"ui/settings/translation_tab.cpp", examples / "language_update.json",
         host_run::slurp(examples / "language_update.json"), true, "run language_update.json m_open_probing_settings",
         shared / "translation" / "de.json", "\nRecht#TEXT#e\n", letters_saved,
         "run language_update.json m_open_probing_settings"},
        // Last: a refused file stays as it was.
        {"app/preferences.cpp", shared / "preferences.json", shared_preferences, false,
         "run heidenhain_probing_settings.json m_open_probing_settings", shared / "preferences.json", "\n#TEXT#\n",
         letters_saved, "post heidenhain_rotation.json"},
    };
    // The writer's other callers write no file the program reads back: the replay's output and the
    // printed report; the post's intermediate file and the host's per-call files, written and read
    // within a post; the registry's hives, in their own format; the host's holder library, through
    // the document's writer.
    std::set<std::string> callers = {"commands/test_entry.cpp", "platform/ui/src/win32/print_pdf.cpp",
                                     "probing/output/probe_nci_writer.cpp", "tools/torvane-host/post_driver.cpp",
                                     "platform/win32/src/registry.cpp", "platform/host/src/holder_json.cpp"};
    for (const auto& row : rows)
        callers.insert(row.caller);
    EXPECT_EQ(callers, source_calls::writer_callers());

    const auto put = [&mark](const fs::path& file, std::string bytes, const std::string& text) {
        bytes.replace(bytes.find(mark), mark.size(), text);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caller);
        // Saved: the typed controls dropped, the rest as given; the held ones are refused below.
        put(row.input, row.input_bytes, row.typed ? letters + controls : letters);
        expect_saved(row.command, row.written);
        std::string expected = row.saved;
        expected.replace(expected.find(mark), mark.size(), row.letters);
        const std::string written = row.written.extension() == ".json" ? texts(host_run::read_json(row.written))
                                                                       : host_run::slurp(row.written);
        EXPECT_NE(written.find(expected), std::string::npos) << written;
        const host_output read = host(row.read_back);
        EXPECT_EQ(read.exit_code, 0);
        EXPECT_EQ(read.err, "");

        // Refused: each lone half (and the held controls) named with the file that holds it, and
        // the written file as it was.
        for (const std::string& text :
             row.typed ? std::vector{low_half, high_half} : std::vector{controls, low_half, high_half}) {
            put(row.input, row.input_bytes, letters + text);
            const std::string before = host_run::slurp(row.written);
            const host_output refused = host(row.command);
            EXPECT_NE(refused.err.find(row.input.filename().string()), std::string::npos) << refused.err;
            EXPECT_NE(refused.err.find(text == controls ? "it holds a control character inside a text"
                                                        : "it holds a lone surrogate inside a text (byte "),
                      std::string::npos)
                << refused.err;
            EXPECT_EQ(host_run::slurp(row.written), before);
        }
        put(row.input, row.input_bytes, letters);
    }
}

}  // namespace typed_control_saves_test

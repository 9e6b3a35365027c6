// A control character typed into an edit is dropped, DEL (which a classic edit inserts on
// Ctrl+Backspace) as the others, through the bundled examples run as a user runs them on a copy:
// the post's probing section, a custom output's line, a mill-turn axis combination's name, a
// language file's row and a custom cycle's code row are saved without them, every JSON file the
// run forced to the disk reads through the one reader, and the file saved reads back with its
// next command, where each held the raw DEL its reader then refused.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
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

    // The settings panel's Language page: French chosen, then German, its first row typed and
    // updated, OK.
    Json::Value settings = host_run::read_json(folder / "examples" / "heidenhain_probing_settings.json");
    settings["script"] = Json::Value(Json::arrayValue);
    for (const Json::Value& step :
         {on_control("tab", 1599, "Language"), on_control("choose", 6402, "French"),
          on_control("choose", 6402, "German"), on_control("type", 294960022, "Recht"),
          on_control("click", 294960021), on_control("click", 4)})
        settings["script"].append(step);
    document_edits::save(settings, folder / "examples" / "language_update.json");
    // The mill-turn page opened on its machine's configuration with nothing done: it reads it.
    Json::Value mill_turn = host_run::read_json(folder / "examples" / "xml_configuration_mill_turn.json");
    mill_turn["script"] = Json::Value(Json::arrayValue);
    document_edits::save(mill_turn, folder / "examples" / "mill_turn_read.json");
    std::ofstream(folder / "shared" / "translation" / "fr.json") << "{\"Copyrights\": \"Droits\"}\n";
    std::ofstream(folder / "shared" / "translation" / "de.json") << "{\"Copyrights\": \"Rechte\"}\n";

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
        std::set<fs::path> synced;
        const host_output saved = host(row.command, &synced);
        EXPECT_EQ(saved.exit_code, 0);
        EXPECT_EQ(saved.err, "");
        // Every JSON file the run kept reads through the one reader (a saved document's typed
        // keystrokes as its reader takes them).
        EXPECT_TRUE(synced.contains(fs::canonical(row.written))) << row.written;
        for (const fs::path& file : synced)
            if (file.extension() == ".json") {
                EXPECT_EQ(host::text_refusal(host_run::slurp(file), true, file.filename() != "saved.json"), "")
                    << file;
            }
        const std::string written = host_run::slurp(row.written);
        EXPECT_EQ(written.find_first_of(refused), std::string::npos) << written;
        EXPECT_NE(written.find(row.text), std::string::npos) << written;
        const host_output read = host(row.read_back);
        EXPECT_EQ(read.exit_code, 0);
        EXPECT_EQ(read.err, "");
    }
}

}  // namespace typed_control_saves_test

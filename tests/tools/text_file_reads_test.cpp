// Every file the add-in reads as text goes through one reader, through torvane-host post on
// scratch copies of the bundled examples: a document, a user definition, a language file, the
// preferences and the cycle defaults holding a byte outside UTF-8, a raw control character
// inside a text or a name, or a folder in the file's place are refused by name with the byte;
// the caller goes on as its file's rule says (the document not loaded, the definition left
// out, the built-in texts, the initial values, the built-in defaults) and the file stays byte
// for byte. A byte order mark and CR LF lines read as the file without them.
#include "host_run.h"
#include "source_calls.h"
#include "support/test_paths.h"
#include "support/whole_file_temporaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace text_file_reads_test {

namespace fs = std::filesystem;
using host_run::host_output;
using host_run::slurp;

fs::path examples() { return fs::path(torvane_test::source_dir()) / "examples"; }

fs::path shop_control_translations()
{
    return fs::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls" /
           "shop_control" / "custom_translations.json";
}

std::string replaced_all(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The text with `from` replaced once; a text that does not hold it fails the test.
std::string replaced(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

// A BOM before the text, every line ended with CR LF.
std::string with_bom_and_crlf(const std::string& text) { return "\xEF\xBB\xBF" + replaced_all(text, "\n", "\r\n"); }

std::string not_utf8(const std::string& text, char byte)
{
    return "it is not UTF-8 (byte " + std::to_string(text.find(byte)) + ")";
}

// The calls of the one reader outside the reader itself, each as its source file.
std::multiset<std::string> reader_calls()
{
    return source_calls::calls_in_files(
        {"read_text_file(", "read_json_file(", "read_whole_json_object("},
        {"utility/json.cpp", "utility/text_file.cpp", "platform/host/src/text_file.cpp"});
}

std::string control_inside(const std::string& text)
{
    return "it holds a control character inside a text (byte " + std::to_string(text.find('\0')) + ")";
}

class TextFileReads : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        fs::copy(examples() / "posts", folder / "posts");
        fs::create_directories(folder / "shared");
        rotation = folder / "rotation.json";
        shop = folder / "shop_control_point.json";
        doc = folder / "doc" / "rotation.json";
        in_xx = folder / "xx" / "rotation.json";
    }

    // The bundled example with its posts the test's copies.
    std::string example_text(const std::string& name) const
    {
        return replaced_all(slurp(examples() / name), "\"posts/", "\"" + (folder / "posts").string() + "/");
    }

    static void write(const fs::path& file, const std::string& bytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    host_output host(const std::string& arguments) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          torvane_test::bin_dir() + "/torvane-host' " + arguments,
                                      folder);
    }
    host_output post(const fs::path& document) const { return host("post '" + document.string() + "'"); }

    fs::path user_definition() const
    {
        return folder / "shared" / "custom_cycles" / "custom_controls" / "shop_control" / "control_config.json";
    }

    // The examples the tables post, each document named alike so that each program is named
    // alike, posted as delivered; and the rotation in the language "xx", its posts' copies in
    // posts_xx, whose language file is in the shared folder.
    void post_the_examples()
    {
        rotation_text = example_text("heidenhain_rotation.json");
        write(rotation, rotation_text);
        write(shop, example_text("shop_control_point.json"));
        posted = post(rotation);
        shop_posted = post(shop);
        ASSERT_EQ(posted.exit_code, 0) << posted.err;
        ASSERT_EQ(shop_posted.exit_code, 0) << shop_posted.err;
        ASSERT_EQ(posted.err + shop_posted.err, "");
        fs::create_directories(folder / "posts_xx");
        for (const auto& entry : fs::directory_iterator(folder / "posts"))
            write(folder / "posts_xx" / entry.path().filename(),
                  replaced_all(slurp(entry.path()), "<controllanguage>en<", "<controllanguage>xx<"));
        write(in_xx,
              replaced_all(rotation_text, (folder / "posts").string() + "/", (folder / "posts_xx").string() + "/"));
    }

    // The test copy the post of the example writes, replayed by test-operation; the shared
    // folder removed after.
    void make_the_test_copy()
    {
        write(folder / "shared" / "preferences.json", "{\"generate_test_files\": true}\n");
        write(folder / "copy.json", example_text("heidenhain_test_copy.json"));
        ASSERT_EQ(post(folder / "copy.json").exit_code, 0);
        test_copy_text = slurp(test_copy());
        ASSERT_FALSE(test_copy_text.empty());
        fs::remove_all(folder / "shared");
    }
    fs::path test_copy() const { return folder / "posts" / "heidenhain_test_copy_1_rotation.json"; }

    fs::path rotation, shop, doc, in_xx;
    std::string rotation_text, test_copy_text;
    host_output posted, shop_posted;
};

TEST_F(TextFileReads, EveryReaderRefusesAFileThatIsNotUtf8JsonByNameAndKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(post_the_examples());
    ASSERT_NO_FATAL_FAILURE(make_the_test_copy());
    ASSERT_NE(shop_posted.out.find("(VAR z_actual = #700 \"Z actual\")"), std::string::npos);
    const fs::path language = folder / "shared" / "translation" / "xx.json";

    const std::string delivered = slurp(shop_control_translations().parent_path() / "control_config.json");
    const std::string definition_box = "Torvane Probing: The custom definition file " + user_definition().string() +
                                       " cannot be used: ";
    const std::string cycle_left_out =
        "\nTorvane Probing: The cycle 'shop_control_point_check_inspection' of the operation 'Measurement: Point "
        "Check' writes no NC: the control 'shop_control' has no cycle 'shop_control_point_check_inspection'\n"
        "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n";
    const std::string without_the_cycle = "%\n(shop_control_point)\n" + host_run::face_mill + "T20 M6\nM30\n%\n";

    const std::string group_latin1 = replaced(rotation_text, "\"Toolpath Group-1\"", "\"caf\xE9\"");
    const std::string group_nul = replaced(rotation_text, "\"Toolpath Group-1\"", std::string("\"a\0b\"", 5));
    const std::string label_latin1 = replaced(delivered, "\"Z actual\"", "\"Z \xE9" "cart\"");
    const std::string end_nul = replaced(delivered, "\"(POINT CHECK)\"", std::string("\"(PR\0FUNG)\"", 11));
    const std::string name_nul = replaced(delivered, "\"probeOn\"", std::string("\"probe\0On\"", 10));
    const std::string preferences_nul = std::string("{\"use_wcs_origin\0site\": true}\n", 30);
    const std::string language_latin1 = "{\"Q261 ;MEASURING HEIGHT\": \"Q261 ;MESSH\xD6HE\"}\n";
    const std::string language_utf8 = "{\n\"Q261 ;MEASURING HEIGHT\": \"Q261 ;MESSH\xC3\x96HE\"\n}\n";
    const std::string preferences_latin1 = "{\"use_wcs_origin\": false, \"site\": \"Caf\xE9\"}\n";
    const std::string copy_latin1 = replaced(test_copy_text, "\"heidenhain_test_copy\"", "\"caf\xE9\"");
    const std::string replayed = "test-operation '" + test_copy().string() + "'";

    struct reader_case {
        const char* name;
        fs::path file;
        std::string bytes;  // none: a folder in the file's place
        fs::path document;  // posted
        int exit_code;
        std::string err;
        std::string out;
        std::string command = {};  // run in place of the post
    };
    const std::string folder_bytes;
    const std::vector<reader_case> cases = {
        {"a document with a Latin-1 byte in a name", doc, group_latin1, doc, 1,
         "torvane-host: " + doc.string() + ": $: " + not_utf8(group_latin1, '\xE9') + "\n", ""},
        {"a document with a NUL in a name", doc, group_nul, doc, 1,
         "torvane-host: " + doc.string() + ": $: " + control_inside(group_nul) + "\n", ""},
        {"a document with a BOM and CR LF lines", doc, with_bom_and_crlf(rotation_text),
         doc, 0, "", posted.out},
        {"a folder in a document's place", doc, folder_bytes, doc, 1,
         "torvane-host: " + doc.string() + ": $: cannot read the file: Is a directory\n", ""},
        {"a definition with a Latin-1 result label", user_definition(), label_latin1, shop, 1,
         definition_box + not_utf8(label_latin1, '\xE9') + cycle_left_out, without_the_cycle},
        {"a definition with a NUL in a text", user_definition(), end_nul, shop, 1,
         definition_box + control_inside(end_nul) + cycle_left_out, without_the_cycle},
        {"a definition with a NUL in a member name", user_definition(), name_nul, shop, 1,
         definition_box + control_inside(name_nul) + cycle_left_out, without_the_cycle},
        {"a folder in a definition's place", user_definition(), folder_bytes, shop, 1,
         definition_box + "cannot read the file: Is a directory" + cycle_left_out, without_the_cycle},
        {"a definition with a BOM and CR LF lines", user_definition(), with_bom_and_crlf(delivered), shop, 0, "",
         shop_posted.out},
        {"a language file with a Latin-1 byte", language, language_latin1, in_xx, 0,
         "Torvane Probing: Failed to parse language xx\n", posted.out},
        {"a language file with a BOM and CR LF lines", language, with_bom_and_crlf(language_utf8), in_xx, 0, "",
         replaced_all(posted.out, ";MEASURING HEIGHT ~", ";MESSH\xC3\x96HE ~")},
        // No file to open, as a missing one: each of the post's nine loads of the language says so.
        {"a folder in a language file's place", language, folder_bytes, in_xx, 0,
         replaced_all(std::string(9, '*'), "*", "Torvane Probing: Failed to load language xx\n"), posted.out},
        {"preferences with a Latin-1 byte", folder / "shared" / "preferences.json", preferences_latin1, rotation, 0,
         "Torvane Probing: The preferences file " + (folder / "shared" / "preferences.json").string() +
             " is not taken: " + not_utf8(preferences_latin1, '\xE9') + "\n",
         posted.out},
        {"preferences with a NUL in a member name", folder / "shared" / "preferences.json", preferences_nul, rotation,
         0,
         "Torvane Probing: The preferences file " + (folder / "shared" / "preferences.json").string() +
             " is not taken: " + control_inside(preferences_nul) + "\n",
         posted.out},
        {"a folder in the preferences' place", folder / "shared" / "preferences.json", folder_bytes, rotation, 0,
         "Torvane Probing: The preferences file " + (folder / "shared" / "preferences.json").string() +
             " is not taken: cannot read the file: Is a directory\n",
         posted.out},
        {"preferences with a BOM and CR LF lines", folder / "shared" / "preferences.json",
         with_bom_and_crlf("{\n\"use_wcs_origin\": false\n}\n"), rotation, 0, "", posted.out},
        {"a folder in the cycle defaults' place", folder / "shared" / "defaults" / "heidenhain.json", folder_bytes,
         rotation, 0, "", posted.out},
        {"a test copy with a Latin-1 byte", test_copy(), copy_latin1, {}, 1, "", "status 1 flags 0 0 0\n", replayed},
        {"a folder in a test copy's place", test_copy(), folder_bytes, {}, 1, "", "status 1 flags 0 0 0\n", replayed},
        {"a test copy with a BOM and CR LF lines", test_copy(), with_bom_and_crlf(test_copy_text), {}, 0, "",
         "status 0 flags 1 1 1\n", replayed},
    };
    for (const reader_case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "shared");
        fs::remove_all(c.file);
        if (c.bytes.empty())
            fs::create_directories(c.file / "inside");
        else
            write(c.file, c.bytes);
        if (c.file == user_definition())
            fs::copy_file(shop_control_translations(), c.file.parent_path() / "custom_translations.json");
        const host_output result = c.command.empty() ? post(c.document) : host(c.command);
        EXPECT_EQ(result.exit_code, c.exit_code);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, c.out);
        if (c.bytes.empty()) {
            EXPECT_TRUE(fs::is_directory(c.file / "inside"));
        } else {
            EXPECT_EQ(slurp(c.file), c.bytes);
        }
        EXPECT_TRUE(torvane_test::whole_file_temporaries(c.file).empty());
    }
}

// A control character the files may not hold, raw or written as an escape, is refused by name in
// a text and in a member name of every kind of file the one reader reads (the kinds are those of
// the program's calls of the reader, each source file that calls it named below): the caller
// goes on as its file's rule says and the file stays byte for byte, where the escape was taken
// and cut a name at the NUL or passed the raw byte on into the NC.
TEST_F(TextFileReads, AControlCharacterRawOrEscapedIsRefusedByNameInEveryKindOfFile)
{
    ASSERT_NO_FATAL_FAILURE(post_the_examples());
    ASSERT_NO_FATAL_FAILURE(make_the_test_copy());
    const fs::path test_copy = this->test_copy();

    const std::string delivered = slurp(shop_control_translations().parent_path() / "control_config.json");
    const fs::path preferences = folder / "shared" / "preferences.json";
    const std::string cycle_left_out =
        "\nTorvane Probing: The cycle 'shop_control_point_check_inspection' of the operation 'Measurement: Point "
        "Check' writes no NC: the control 'shop_control' has no cycle 'shop_control_point_check_inspection'\n"
        "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n";
    struct expected {
        int exit_code;
        std::string err;
        std::string out;
    };
    // A text or a member name of the file, quoted; the control goes after its first `split`
    // characters.
    struct place {
        std::string quoted;
        std::size_t split;
        bool in_name;
    };
    struct file_kind {
        const char* name;
        std::vector<const char*> callers;  // the source file of each call of the reader that reads it
        fs::path file;
        std::string text;
        std::vector<place> places;
        std::string command;  // the torvane-host command that reads it
        // By the reader's reason, in a name, raw.
        std::function<expected(const std::string&, bool, bool)> refused;
    };
    const std::vector<file_kind> kinds = {
        {"a document", {"platform/host/src/fixture.cpp"}, doc, rotation_text,
         {{"\"Toolpath Group-1\"", 2, false}, {"\"active_group\"", 7, true}}, "post '" + doc.string() + "'",
         // The document's escapes are looked at in its parsed texts (a user step's typed text
         // may hold a backspace), each refusal named by its JSON path; a raw one by its byte.
         [&](const std::string& reason, bool in_name, bool raw) {
             if (raw)
                 return expected{1, "torvane-host: " + doc.string() + ": $: " + reason + "\n", ""};
             return expected{1,
                             "torvane-host: " + doc.string() +
                                 (in_name ? ": $: it holds a control character inside a member name\n"
                                          : ": $.groups[0].groups[0].name: it holds a control character inside a text\n"),
                             ""};
         }},
        {"a user definition",
         {"probing/cnc_definition/custom_cycles/store.cpp",
          "probing/cnc_definition/custom_cycles/definition_lifecycle.cpp",
          "ui/xml_configuration/control_catalogue.cpp"},
         user_definition(), delivered,
         {{"\"(POINT CHECK)\"", 7, false}, {"\"Z actual\"", 2, false}, {"\"probeOn\"", 6, true}},
         "post '" + shop.string() + "'",
         [&](const std::string& reason, bool, bool) {
             return expected{1,
                             "Torvane Probing: The custom definition file " + user_definition().string() +
                                 " cannot be used: " + reason + cycle_left_out,
                             "%\n(shop_control_point)\n" + host_run::face_mill + "T20 M6\nM30\n%\n"};
         }},
        {"a language file", {"app/translator.cpp", "ui/settings/translation_tab.cpp"},
         folder / "shared" / "translation" / "xx.json", "{\n\"Q261 ;MEASURING HEIGHT\": \"Q261 ;MESSHOEHE\"\n}\n",
         {{"\"Q261 ;MESSHOEHE\"", 11, false}, {"\"Q261 ;MEASURING HEIGHT\"", 16, true}},
         "post '" + in_xx.string() + "'",
         [&](const std::string&, bool, bool) {
             return expected{0, "Torvane Probing: Failed to parse language xx\n", posted.out};
         }},
        {"the preferences", {"app/preferences.cpp"}, preferences,
         "{\n\"use_wcs_origin\": false,\n\"site note\": \"shop\"\n}\n", {{"\"shop\"", 3, false}, {"\"site note\"", 5, true}},
         "post '" + rotation.string() + "'",
         [&](const std::string& reason, bool, bool) {
             return expected{0,
                             "Torvane Probing: The preferences file " + preferences.string() + " is not taken: " +
                                 reason + "\n",
                             posted.out};
         }},
        {"a test copy", {"commands/test_entry.cpp"}, test_copy, test_copy_text,
         {{"\"heidenhain_test_copy\"", 11, false}, {"\"file_name\"", 5, true}},
         "test-operation '" + test_copy.string() + "'",
         [&](const std::string&, bool, bool) { return expected{1, "", "status 1 flags 0 0 0\n"}; }},
    };
    // Each call is a row of its own, a second call in a file too. The calls a post never makes
    // have their escaped controls in their own tests: the builder's load and copy
    // (BaseSettingsFileTest, DefinitionLifecycle), the XML configuration's catalogue (Catalogue),
    // the language page's save (TranslationTest) and a definition's custom translations
    // (TranslatorTest, the translator's second call). The cycle defaults' call
    // (probing/cycle_defaults.cpp) is the save's: CycleDefaultsSave runs the same inputs through
    // it. The preferences' second call is the save's, below. The batch file
    // (tools/torvane-host/batch_command.cpp) is plain text: its own test below.
    std::multiset<std::string> callers = {"probing/cycle_defaults.cpp", "tools/torvane-host/batch_command.cpp",
                                          "app/translator.cpp", "app/preferences.cpp"};
    for (const file_kind& kind : kinds)
        callers.insert(kind.callers.begin(), kind.callers.end());
    EXPECT_EQ(callers, reader_calls());

    const std::string controls[] = {"\\u0000", "\\u0001", "\\u001b", std::string(1, '\0'), "\x01", "\x1b"};
    for (const file_kind& kind : kinds)
        for (const std::string& control : controls)
            for (const place& at : kind.places) {
                const std::string bytes =
                    replaced(kind.text, at.quoted, at.quoted.substr(0, at.split) + control + at.quoted.substr(at.split));
                const bool raw = control.size() == 1;
                SCOPED_TRACE(std::string(kind.name) + ": " +
                             (raw ? "raw " + std::to_string(static_cast<int>(control[0])) : control) + " in " +
                             at.quoted);
                fs::remove_all(folder / "shared");
                write(kind.file, bytes);
                if (kind.file == user_definition())
                    fs::copy_file(shop_control_translations(), kind.file.parent_path() / "custom_translations.json");
                const expected wanted = kind.refused("it holds a control character inside a text (byte " +
                                                     std::to_string(bytes.find(control)) + ")",
                                                 at.in_name, raw);
                const host_output result = host(kind.command);
                EXPECT_EQ(result.exit_code, wanted.exit_code);
                EXPECT_EQ(result.err, wanted.err);
                EXPECT_EQ(result.out, wanted.out);
                EXPECT_EQ(slurp(kind.file), bytes);
                EXPECT_TRUE(torvane_test::whole_file_temporaries(kind.file).empty());
            }

    // An escaped surrogate that is no half of a pair, either half, is refused at its backslash
    // as the raw one is, in a text and in a member name of every kind, where the parser took a
    // low half for bytes that are no UTF-8; a pair is taken.
    for (const file_kind& kind : kinds)
        for (const auto& [escape, at] :
             {std::pair{std::string("\\udc00"), kind.places.front()},
              std::pair{std::string("\\uDBFF"), kind.places.back()}}) {
            const std::string bytes =
                replaced(kind.text, at.quoted, at.quoted.substr(0, at.split) + escape + at.quoted.substr(at.split));
            SCOPED_TRACE(std::string(kind.name) + ": " + escape + " in " + at.quoted);
            fs::remove_all(folder / "shared");
            write(kind.file, bytes);
            if (kind.file == user_definition())
                fs::copy_file(shop_control_translations(), kind.file.parent_path() / "custom_translations.json");
            const expected wanted = kind.refused(
                "it holds a lone surrogate inside a text (byte " + std::to_string(bytes.find(escape)) + ")", at.in_name,
                true);
            const host_output result = host(kind.command);
            EXPECT_EQ(result.exit_code, wanted.exit_code);
            EXPECT_EQ(result.err, wanted.err);
            EXPECT_EQ(result.out, wanted.out);
            EXPECT_EQ(slurp(kind.file), bytes);
        }
    // The preferences' save reads the file again before it writes over it: the probing settings'
    // OK on preferences refused at the load names the file again and leaves it byte for byte.
    const fs::path settings = folder / "settings.json";
    write(settings, example_text("heidenhain_probing_settings.json"));
    for (const std::string& control : {std::string("\\u001b"), std::string("\\udc00")})
        for (const place& at : kinds[3].places) {
            const std::string bytes = replaced(kinds[3].text, at.quoted,
                                               at.quoted.substr(0, at.split) + control + at.quoted.substr(at.split));
            SCOPED_TRACE("the preferences' save: " + control + " in " + at.quoted);
            fs::remove_all(folder / "shared");
            write(preferences, bytes);
            const std::string reason =
                std::string(control == "\\u001b" ? "it holds a control character" : "it holds a lone surrogate") +
                " inside a text (byte " + std::to_string(bytes.find(control)) + ")";
            const host_output result = host("run '" + settings.string() + "' m_open_probing_settings");
            EXPECT_EQ(result.exit_code, 0);
            const std::string named = "Torvane Probing: The preferences file " + preferences.string();
            EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), named + " is not taken: " + reason + "\n");
            EXPECT_NE(result.err.find(named + " is not saved over: " + reason + "\n"), std::string::npos) << result.err;
            EXPECT_EQ(slurp(preferences), bytes);
        }
    fs::remove_all(folder / "shared");
    write(doc, replaced(rotation_text, "\"Toolpath Group-1\"", "\"a\\ud800\\udc00b Toolpath Group-1\""));
    const host_output paired = post(doc);
    EXPECT_EQ(paired.exit_code, 0);
    EXPECT_EQ(paired.err, "");
}

// The batch FILE is read whole by the one reader as plain text, and standard input is checked
// before the batch starts: a control character, a folder as standard input, a standard input
// that is closed or open only for writing are refused by name and run nothing, where `batch -`
// ran nothing and exited 0.
TEST_F(TextFileReads, ABatchWhoseCasesCannotBeReadIsRefusedByName)
{
    // A library preloaded into the suite (libfaketime under make test-clocks) opens a file as its
    // process starts, which would take a closed standard input's place: these hosts run without it.
    const std::string batch = "env -u LD_PRELOAD '" + std::string(torvane_test::bin_dir()) + "/torvane-host' batch ";
    const fs::path cases = folder / "cases.txt";
    write(cases, folder.string() + "\tversion\t28\x01" "00\n");
    const struct {
        const char* name;
        std::string command;
        std::string err;
    } refused[] = {
        {"a raw control character in FILE", batch + "'" + cases.string() + "'",
         cases.string() + ": it holds a control character (byte " + std::to_string(folder.string().size() + 11) + ")"},
        {"a folder as standard input", batch + "- < '" + folder.string() + "'", "-: cannot read the file: Is a directory"},
        {"standard input closed", batch + "- <&-", "-: cannot read the file: Bad file descriptor"},
        {"standard input open for writing only", batch + "- 0>'" + (folder / "in.txt").string() + "'",
         "-: cannot read the file: Bad file descriptor"},
    };
    fs::create_directories(folder / "alone");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const host_output result = host_run::run_alone(c.command, folder / "alone");
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "torvane-host: " + c.err + "\n");
    }
    EXPECT_EQ(slurp(folder / "in.txt"), "");
}

// A document that is refused is not saved: run's --save writes nothing.
TEST_F(TextFileReads, ARefusedDocumentIsNotSaved)
{
    const std::string text =
        replaced(example_text("heidenhain_rotation.json"), "\"Toolpath Group-1\"", "\"caf\xE9\"");
    const fs::path doc = folder / "doc.json";
    write(doc, text);
    const host_output ran = host("run '" + doc.string() + "' m_open_probing_settings --save '" +
                                 (folder / "saved.json").string() + "'");
    EXPECT_EQ(ran.exit_code, 1);
    EXPECT_EQ(ran.err, "torvane-host: " + doc.string() + ": $: " + not_utf8(text, '\xE9') + "\n");
    EXPECT_FALSE(fs::exists(folder / "saved.json"));
    EXPECT_EQ(slurp(doc), text);
}

}  // namespace text_file_reads_test

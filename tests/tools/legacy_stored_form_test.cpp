// torvane-host post on old documents built from the bundled legacy example: its zipped data
// files of an old TCH PROBE 412 and 421 with one entry changed, or its operation stored in the
// three ancient layouts instead. An entry that holds no cycle, or parameters of another kind,
// is refused by name; a value is taken as stored (Q305 "3" is the table number 3 in every
// form), a value line that is not wholly a number stays the text it holds and is refused where
// a number belongs, and a Windows-1252 text is taken into UTF-8.
#include "cam/operation_groups.h"
#include "doubles/legacy_records.h"
#include "host_run.h"
#include "legacy/legacy_archive.h"
#include "legacy/legacy_blobs.h"
#include "support/test_paths.h"

#include <torvane/document.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace legacy_stored_form_test {

namespace fs = std::filesystem;

const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "legacy_heidenhain.json";
const std::string operation_name = "TCH PROBE 412 DATUM INSIDE CIRCLE";

// The 412's twenty old values in position order (Q321 ... Q365), Q305 tenth.
const std::vector<std::string> values_412 = {"50", "30", "20", "0", "90", "-10", "2", "20", "1", "3",
                                             "0",  "0",  "0",  "0", "0",  "0",   "0", "0",  "4", "1"};

class LegacyStoredForm : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        host::load_document(example);
        for (int candidate = 1; candidate < 10 && blobs.empty(); ++candidate)
            if (const ::operation* record = probing::cam::FindHostOperation(candidate)) {
                legacy::read_legacy_entity_blobs(*record, blobs);
                id = candidate;
            }
        ASSERT_EQ(blobs.size(), 2u);
        for (const auto& [key, blob] : blobs) {
            const std::vector<char> file = legacy::extract_legacy_data_file(blob);
            texts.emplace_back(file.begin(), std::find(file.begin(), file.end(), '\0'));
        }
    }
    void TearDown() override
    {
        host::reset_document();
        host_run::folder_test::TearDown();
    }

    ::operation& record() { return *Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }

    // The document posted with its records as they stand now, under `name`.
    host_run::host_output post(const std::string& name, const std::string& options = "")
    {
        const fs::path document = folder / name;
        host::save_document(document);
        host::load_document(example);
        return host_run::post_document(document, options, folder);
    }
    // The example with its data files holding `files`.
    host_run::host_output post_files(const std::vector<std::string>& files, const std::string& options = "")
    {
        probing::testing::remove_stored_records(id);
        std::uint32_t key = 0;
        for (const std::string& text : files)
            probing::testing::store_legacy_blob(id, ++key, probing::testing::legacy_data_file(text));
        return post("legacy_heidenhain.json", options);
    }
    // The example with its operation stored in the ancient data area instead.
    host_run::host_output post_ancient(const std::string& block, const std::string& options = "")
    {
        probing::testing::remove_stored_records(id);
        std::memset(record().legacy_header, 0, sizeof record().legacy_header);
        std::memset(record().ancient_data, 0, sizeof record().ancient_data);
        std::memcpy(record().ancient_data, block.data(), block.size());
        // The plane the zipped data names (its "PlaneID").
        host::set_field<std::int16_t>(&record(), host::plane_number_offset, 1);
        return post("legacy_heidenhain.json", options);
    }
    // The 412's data file with its Q305 holding `q305` (a JSON text).
    std::string with_q305(const std::string& q305) const
    {
        std::string text = texts[0];
        const std::string stored = "{\"Value\": \"1\"}";
        const std::size_t at = text.find(stored);
        EXPECT_NE(at, std::string::npos) << text;
        return at == std::string::npos ? text : text.replace(at, stored.size(), "{\"Value\": " + q305 + "}");
    }
    // The host's lines for the operation that does not load, after the converter's box.
    std::string not_loaded(const std::string& reason) const
    {
        return "Torvane Probing: Could not load cycle data of the operation '" + operation_name + "': " + reason +
               "\nTorvane Probing: Unable to load operation data: " + operation_name + "\ntorvane-host: operation " +
               std::to_string(id) + " does not regenerate; posted without it\n";
    }

    int id = 0;
    legacy::legacy_blobs blobs;
    std::vector<std::string> texts;
};

// The 412 in the ancient text layout: 52 lines, its values from line 27.
std::string text_layout(const std::vector<std::string>& values)
{
    std::string text = "1.0\n\nHeidenhain\nTNC640\n2018\nx\nTCH PROBE 412\n";
    for (int i = 0; i < 20; ++i)
        text += "name\n";
    for (const std::string& value : values)
        text += value + "\n";
    return text + "1\n2\n3\n4\n5\n";
}

// The 412 in the string-object layout: texts of at most 15 bytes held in the record.
std::string string_object_layout(const std::vector<std::string>& values)
{
    std::string block(1496, '\0');
    const auto put = [&](std::size_t offset, const std::string& text) {
        block.replace(offset, text.size(), text);
        const std::uint64_t length = text.size(), capacity = 15;
        std::memcpy(block.data() + offset + 16, &length, sizeof length);
        std::memcpy(block.data() + offset + 24, &capacity, sizeof capacity);
    };
    put(40, "Heidenhain");
    put(72, "TNC640");
    const std::int32_t version = 2018;
    std::memcpy(block.data() + 104, &version, sizeof version);
    put(144, "TCH PROBE 412");
    for (std::size_t k = 0; k < values.size(); ++k)
        put(816 + 32 * k, values[k]);
    return block;
}

// The 412 in the fixed-field layout: its values as doubles.
std::string fixed_field_layout(const std::vector<std::string>& values)
{
    std::string block(1216, '\0');
    block.replace(120, 10, "Heidenhain");
    block.replace(240, 6, "TNC640");
    const std::int32_t version = 2018;
    std::memcpy(block.data() + 496, &version, sizeof version);
    block.replace(756, 13, "TCH PROBE 412");
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double value = std::stod(values[k]);
        std::memcpy(block.data() + 1016 + 8 * k, &value, sizeof value);
    }
    return block;
}

// An entry beside the 421 that holds no cycle, or an old cycle whose parameters are not an
// array, is refused by name: the operation does not load, and no cycle of it posts its defaults.
TEST_F(LegacyStoredForm, AnEntryThatHoldsNoCycleOrParametersOfAnotherKindIsRefusedByName)
{
    // The operation is the program's only one: nothing of it is posted, not even its tool.
    const std::string without = "%\n(legacy_heidenhain)\nM30\n%\n";
    const std::string good = texts[1];
    const std::string parameters = good.substr(good.find("\"CycleParameters\""));
    const auto with_parameters = [&](const std::string& held) {
        return good.substr(0, good.find("\"CycleParameters\"")) + "\"CycleParameters\": " + held + ",\n" +
               parameters.substr(parameters.find("\"CycleResults\""));
    };
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"5", good}, "the old data file 1 holds 5, not a cycle"},
        {{"[]", good}, "the old data file 1 holds [], not a cycle"},
        {{"null", good}, "the old data file 1 holds null, not a cycle"},
        {{"{}", good}, "the old data file 1 holds no \"CycleHeader\", not a cycle"},
        {{"{\"GeometryObjects\": {\"PlaneID\": 1}}", good}, "the old data file 1 holds no \"CycleHeader\", not a cycle"},
        {{good, "{}"}, "the old data file 2 holds no \"CycleHeader\", not a cycle"},
        {{with_parameters("{\"1\": {\"Value\": 5}}")},
         "the old data file 1 holds the \"CycleParameters\" {\"1\":{\"Value\":5}}, not an array"},
        {{with_parameters("\"5\"")}, "the old data file 1 holds the \"CycleParameters\" \"5\", not an array"},
        {{with_parameters("5")}, "the old data file 1 holds the \"CycleParameters\" 5, not an array"},
    };
    for (const auto& [files, reason] : cases) {
        SCOPED_TRACE(files.front());
        const host_run::host_output result = post_files(files);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, not_loaded(reason));
        EXPECT_EQ(result.out, without);
    }
}

// Q305 "3" in each ancient layout converts to the value as stored: the NC and the records of
// the table number (9500, 9504) are those of the zipped form holding the text "3".
TEST_F(LegacyStoredForm, TheAncientLayoutsTakeQ305AsStored)
{
    const host_run::host_output zipped = post_files({with_q305("\"3\"")}, "--records");
    ASSERT_EQ(zipped.exit_code, 0) << zipped.err;
    ASSERT_EQ(zipped.err, "");
    ASSERT_NE(zipped.out.find("\n Q305  =          3 ;NO IN TABLE ~\n"), std::string::npos) << zipped.out;
    ASSERT_NE(zipped.out.find("\n9500 output_set_datum_updated\n3\n9504 output_set_work_offset_updated\n3\n"),
              std::string::npos)
        << zipped.out;
    const std::pair<const char*, std::string> layouts[] = {
        {"text", text_layout(values_412)},
        {"string object", string_object_layout(values_412)},
        {"fixed field", fixed_field_layout(values_412)},
    };
    for (const auto& [layout, block] : layouts) {
        SCOPED_TRACE(layout);
        const host_run::host_output ancient = post_ancient(block, "--records");
        EXPECT_EQ(ancient.exit_code, 0);
        EXPECT_EQ(ancient.err, "");
        EXPECT_EQ(ancient.out, zipped.out);
    }
}

// An ancient value line is wholly a decimal number or the text it holds: where the nominal
// diameter belongs, a text that only starts with a number, or is one in another notation, is
// refused by name and the cycle writes no NC; blanks around a number are no part of it.
TEST_F(LegacyStoredForm, AnAncientValueLineThatIsNotWhollyANumberIsRefusedByName)
{
    const std::string refused = "Torvane Probing: The cycle 'TCH PROBE 412 DATUM INSIDE CIRCLE' of the operation '" +
                                operation_name + "' writes no NC: the stored value ";
    const std::string call = "' is not a number\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) +
                             ", Misc 1 writes no NC\n";
    const std::string without = "%\n(legacy_heidenhain)\nT20 M6\nM30\n%\n";
    for (const char* line : {"0x10", "1,5", "12abc", "5 4", "20mm", "inf"}) {
        SCOPED_TRACE(line);
        std::vector<std::string> values = values_412;
        values[2] = line;
        const host_run::host_output result = post_ancient(text_layout(values));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, refused + "\"" + line + "\" of the parameter 'Q262" + call);
        EXPECT_EQ(result.out, without);
    }
    std::vector<std::string> values = values_412;
    values[2] = " 20.0 ";
    const host_run::host_output blanks = post_ancient(text_layout(values));
    const host_run::host_output plain = post_ancient(text_layout(values_412));
    EXPECT_EQ(blanks.exit_code, 0);
    EXPECT_EQ(blanks.err, "");
    EXPECT_EQ(blanks.out, plain.out);
    EXPECT_NE(plain.out.find("\n Q262  =       +20. ;NOMINAL DIAMETER ~\n"), std::string::npos) << plain.out;
}

// An old option value with a fraction is refused by name as stored data is, never cut to its
// whole part; a whole one written with a point is that number.
TEST_F(LegacyStoredForm, AnOldOptionValueWithAFractionIsRefusedByName)
{
    const auto with_q301 = [&](const std::string& q301) {
        std::string text = with_q305("\"1\"");
        const std::string stored = "{\"Value\": 1}, {\"Value\": \"1\"}";
        const std::size_t at = text.find(stored);
        EXPECT_NE(at, std::string::npos) << text;
        return at == std::string::npos ? text
                                       : text.replace(at, stored.size(), "{\"Value\": " + q301 + "}, {\"Value\": \"1\"}");
    };
    for (const std::string held : {"1.5", "\"0.9\""}) {
        SCOPED_TRACE(held);
        const host_run::host_output result = post_files({with_q301(held), texts[1]});
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, std::string("Torvane Probing: The cycle 'TCH PROBE 412 DATUM INSIDE CIRCLE' of the operation '") +
                                  operation_name + "' writes no NC: the stored value " + held +
                                  " of the parameter 'Q301' is not a whole number\ntorvane-host: the call mode 1, OP_Id " +
                                  std::to_string(id) + ", Misc 1 writes no NC\n");
    }
    const host_run::host_output whole = post_files({with_q301("1.0"), texts[1]});
    const host_run::host_output as_example = post_files(texts);
    EXPECT_EQ(whole.exit_code, 0);
    EXPECT_EQ(whole.err, "");
    EXPECT_EQ(whole.out, as_example.out);
}

// A text of the zipped old form written in Windows-1252 (the old versions' ANSI code page) is
// taken into UTF-8, as the same text stored in UTF-8 is.
TEST_F(LegacyStoredForm, AWindows1252TextOfTheZippedFormIsTakenIntoUtf8)
{
    const host_run::host_output ansi = post_files({with_q305("\"P\xF6" "3\"")});
    const host_run::host_output utf8 = post_files({with_q305("\"P\xC3\xB6" "3\"")});
    EXPECT_EQ(ansi.exit_code, 0);
    EXPECT_EQ(ansi.err, "");
    EXPECT_NE(utf8.out.find("\n Q305  =        P\xC3\xB6" "3 ;NO IN TABLE ~\n"), std::string::npos) << utf8.out;
    EXPECT_EQ(ansi.out, utf8.out);
}

}  // namespace legacy_stored_form_test

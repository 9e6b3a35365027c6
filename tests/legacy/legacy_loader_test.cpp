/*
 * Checks the whole way of old operation data, from the stored record to the current JSON text in
 * the buffer. A test adds an operation, writes a header whose lines say where the data is kept,
 * stores zipped data files as associated records or in the record's own data area, and loads. The
 * outcome is read in three places: the buffer with the result, the message boxes, and the debug
 * output with its traces. The extraction of a single data file is also tested directly, without
 * the application.
 */
#include "legacy/legacy_archive.h"
#include "legacy/legacy_operation_data.h"

#include "app/app_fixture.h"
#include "commands/host_events.h"
#include "doubles/legacy_records.h"
#include "legacy_test_support.h"
#include "utility/format.h"

#include <torvane/entities.h>
#include <torvane/op_list.h>

#include <cstring>
#include <random>

namespace legacy_loader_test {

using namespace probing::testing;

// The least an old cycle needs to convert: a control and a cycle id known together.
const std::string makino_cycle = R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"}})";
// The exact compact text for makino_cycle as file 1, members in sorted order. The tests compare it
// as text, so a change in spacing or order fails them as well; "parameters" is null because the
// old cycle has none.
const std::string makino_output =
    R"({"app_type":"cycle_probing","cnc_definition":"Makino","control_version":"",)"
    R"("converted_from":{"cycle":"Cycle_1070","file":"1"},"extension":"",)"
    R"("id":"makino_diameter_inside_datum","parameters":null,"strategy":"undefined","subcontrol":""})";

// Built from the range and not from a C string, so zeros inside the buffer are kept and would show
// in a comparison.
std::string text_of(const std::vector<char>& bytes) { return {bytes.begin(), bytes.end()}; }

class LegacyLoader : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        install_application();
        // Cleared after the application is installed, so that the checks for an empty trace or no
        // message see only what the load itself writes.
        win32::clear_debug_output();
        win32::clear_message_boxes();
    }

    // A new operation with a zeroed header and data area; tests call it once per case so that no
    // stored record of one case reaches the next.
    static int add_record()
    {
        ::operation record;
        std::memset(&record, 0, sizeof record);
        record.type = 16;
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        return record.op_id;
    }
    static ::operation& live(int id) { return *Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }

    // The buffer of a load; `loaded` tells the result.
    static std::string load(int id, bool& loaded)
    {
        // The 'x' must be gone after a load, whether it succeeds or fails.
        std::vector<char> buffer{'x'};
        loaded = legacy::load_legacy_operation_data(id, buffer);
        return text_of(buffer);
    }

    // Joins caption, text and style number of each box into one string, so a single comparison
    // covers the count, the order and all three parts.
    static std::vector<std::wstring> messages()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : win32::message_boxes())
            texts.push_back(box.caption + L": " + box.text + L" " + std::to_wstring(box.style));
        return texts;
    }
    // The 0 at the end is the style of the box, not a part of its text.
    const std::vector<std::wstring> failure{L"Torvane Probing: Could not load cycle data 0"};
};

TEST_F(LegacyLoader, HeaderLinesGiveVersionTraceAndFormat)
{
    // The associated records hold one cycle, the legacy data area another.
    enum source { records, area, none };
    struct row {
        const char* header;
        const wchar_t* version;
        source read;
    };
    // 321 stands for the associated records, 123 for the data area. In the rows of version 1.0 the
    // third line decides, in those of 2.x the second: "1.0, 321, 123" reads the area, "2.0, 123"
    // too. Leading blanks and trailing text around a number are passed over. A first line that is
    // no number gives version 0.0 and reads nothing, and so do a missing, unreadable or overlong
    // format number. The version is traced with one decimal, so 2.25 shows as 2.2.
    const row rows[] = {
        {"2.1\n321\n", L"2.1", records},
        {"2.1\n123", L"2.1", none},
        {"x\n321\n", L"0.0", none},
        {"1.0\n321\n123\n", L"1.0", area},
        {"1.0\n123\n321\n", L"1.0", records},
        {"2.0\n123\n", L"2.0", area},
        {"  2.25abc\n 321 records\n", L"2.2", records},
        {"2.1\nx\n123\n", L"2.1", none},
        {"2.1\n99999999999\n", L"2.1", none},
        {"2.1\n", L"2.1", none},
        {"\0" "2.1\n321\n", L"0.0", none},
    };
    const std::vector<char> area_file = legacy_data_file(R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1030"}})");
    for (const row& r : rows) {
        const int id = add_record();
        // The last header begins with a zero, where strlen would give 0, so its 9 bytes are
        // counted by hand. Its literal is written in two pieces because "\02" would be read as one
        // octal escape.
        std::string header(r.header, r.header[0] == '\0' ? 9 : std::strlen(r.header));
        set_legacy_header(id, header);
        // Both places are filled in each row, with different cycles, so the id in the result tells
        // which one was read.
        store_legacy_blob(id, 1, legacy_data_file(makino_cycle));
        std::memcpy(live(id).ancient_data, area_file.data(), area_file.size());
        win32::clear_debug_output();
        bool loaded = false;
        const std::string buffer = load(id, loaded);
        EXPECT_TRUE(loaded) << r.header;
        // Reading neither place is no failure: the load succeeds with the JSON null and a line
        // feed.
        if (r.read == none)
            EXPECT_EQ(buffer, "null\n") << r.header;
        else
            EXPECT_EQ(legacy_test::json(buffer)["1"]["id"],
                      r.read == records ? "makino_diameter_inside_datum" : "makino_width_inside_datum")
                << r.header;
        // The version is traced for each row, including those that read nothing.
        EXPECT_NE(win32::debug_output().find(std::wstring(L"load_legacy_operation_data::version ") + r.version + L"\n"),
                  std::wstring::npos)
            << r.header;
    }
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(LegacyLoader, AMissingRecordFailsSilently)
{
    // Starts as true, so that false can only come from the load. The empty debug output shows that
    // the load ends even before it traces a version.
    bool loaded = true;
    EXPECT_EQ(load(4711, loaded), "");
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(win32::debug_output(), L"");
}

TEST_F(LegacyLoader, GroupsJoinByKeyAndSequenceWhateverTheirStorageOrder)
{
    const int id = add_record();
    set_legacy_header(id, "2.1\n321\n");
    // A long cycle so that its data file spans parts stored as 2, 0, 1.
    std::string long_cycle = R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1030"}, "Padding": ")";
    // std::mt19937 gives the same numbers on each platform, so the archive is the same in each
    // run. Random letters hardly compress: 2600 of 26 kinds need about 4.7 bits each, some 1530
    // bytes, which lies between two parts (1484) and three (2226).
    std::mt19937 random(5);
    for (int i = 0; i < 2600; ++i)
        long_cycle += static_cast<char>('a' + random() % 26);
    long_cycle += "\"}";
    const std::vector<char> long_file = legacy_data_file(long_cycle);
    // The order 2, 0, 1 below covers the file only if it takes exactly three parts; these two
    // checks stop the test if it does not.
    ASSERT_GT(long_file.size(), 742u * 2);
    ASSERT_LE(long_file.size(), 742u * 3);
    // Key 7 is stored before key 3. The files are numbered in ascending order of their keys, so
    // key 3 must become "1" and key 7 "2", whatever their values.
    store_legacy_blob(id, 7, long_file, {2, 0, 1});
    store_legacy_blob(id, 3, legacy_data_file(makino_cycle));
    // Records of another type or list kind take no part.
    ent other;
    std::memset(&other, 0, sizeof other);
    other.h.type = host::entity_associated;
    other.h.owner = id;
    DB_LIST_ENT* entry = nullptr;
    bool ok = false;
    store_ent_assoc(&other, &entry, 5, &ok);
    ASSERT_TRUE(ok);
    bool loaded = false;
    const std::string buffer = load(id, loaded);
    ASSERT_TRUE(loaded);
    Json::Value current = legacy_test::json(buffer);
    EXPECT_EQ(current["1"]["id"], "makino_diameter_inside_datum") << "the smaller key first";
    EXPECT_EQ(current["2"]["id"], "makino_width_inside_datum");
    // The first line feed is also the last byte, so there is none inside the text.
    EXPECT_EQ(buffer.find('\n'), buffer.size() - 1) << "compact, one line feed";
}

TEST_F(LegacyLoader, TwoPartsOfOneKeyAndSequenceJoinInListOrder)
{
    const int id = add_record();
    set_legacy_header(id, "2.1\n321\n");
    const std::vector<char> file = legacy_data_file(makino_cycle);
    ASSERT_LT(file.size(), 742u);
    // The first part holds the file, the second (same key and sequence) follows it: its bytes
    // come after the stated archive length and are ignored. In the other order the archive is
    // preceded by 742 foreign bytes and cannot be read.
    store_legacy_part(id, 1, 0, file);
    store_legacy_part(id, 1, 0, std::vector<char>(100, 'z'));
    bool loaded = false;
    EXPECT_EQ(load(id, loaded), R"({"1":)" + makino_output + "}\n");
    EXPECT_TRUE(loaded);

    const int swapped = add_record();
    set_legacy_header(swapped, "2.1\n321\n");
    // Now the joined data starts with four 'z', which read as a length of 0x7A7A7A7A, over two
    // thousand million, against the 1484 bytes of two parts.
    store_legacy_part(swapped, 1, 0, std::vector<char>(100, 'z'));
    store_legacy_part(swapped, 1, 0, file);
    EXPECT_EQ(load(swapped, loaded), "");
    EXPECT_FALSE(loaded);
}

TEST_F(LegacyLoader, FormatOneTwoThreeReadsTheLegacyDataArea)
{
    const int id = add_record();
    set_legacy_header(id, "2.0\n123\n");
    const std::vector<char> file = legacy_data_file(makino_cycle);
    // The area holds the framed file in one piece, without keys or parts; the length in front
    // tells where the archive ends within it.
    std::memcpy(live(id).ancient_data, file.data(), file.size());
    bool loaded = false;
    EXPECT_EQ(load(id, loaded), R"({"1":)" + makino_output + "}\n");
    EXPECT_TRUE(loaded);
}

TEST_F(LegacyLoader, TheEntryIsFoundInAnyCaseAndTextEndsAtItsFirstNul)
{
    const int id = add_record();
    set_legacy_header(id, "2.1\n321\n");
    // The first entry whose name matches without regard to case is taken, so the third is not
    // reached. The zero is added as a std::string because a literal would end there; "junk" after
    // it would break the JSON if it were read.
    store_legacy_blob(id, 1, framed(zip_archive({{"readme.txt", "{}"}, {"DATA.DAT", makino_cycle + std::string(1, '\0') + "junk"},
                                                 {"Data.dat", "not read"}})));
    bool loaded = false;
    EXPECT_EQ(load(id, loaded), R"({"1":)" + makino_output + "}\n");
    EXPECT_TRUE(loaded);
    EXPECT_NE(win32::debug_output().find(L"\"CycleID\" : \"Cycle_1070\""), std::wstring::npos) << "styled old JSON logged";
}

TEST_F(LegacyLoader, DamagedDataFilesFailTheLoadWithTheMessage)
{
    std::vector<char> truncated = legacy_data_file(makino_cycle);
    // The length in front stays as it was, and a stored part is padded with zeros, so the loader
    // finds the full length with the archive's last ten bytes zeroed.
    truncated.resize(truncated.size() - 10);
    std::vector<char> flipped = legacy_data_file(makino_cycle);
    // The compressed data starts after 4 bytes of length, 30 of local header and 8 of entry name,
    // at 42, so byte 60 lies within it. The exclusive or with 0x55 changes the byte whatever its
    // value.
    flipped[60] = static_cast<char>(flipped[60] ^ 0x55);
    std::vector<char> overstated = legacy_data_file(makino_cycle);
    // The two low bytes make a length of at least 65535, far more than the one stored part holds.
    overstated[0] = static_cast<char>(0xFF);
    overstated[1] = static_cast<char>(0xFF);
    // The last blob, two bytes, is padded like the others when stored and reads as an archive
    // length of 1.
    const std::vector<std::vector<char>> blobs = {
        framed(zip_archive({{"Other.dat", makino_cycle}})),  // no entry
        framed(zip_archive({{"Data.dat", "{\"CycleHeader\": "}})),  // text that does not parse
        framed(zip_archive({{"Data.dat", ""}})),  // no bytes
        truncated,
        flipped,
        overstated,
        {1, 0},
    };
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const int id = add_record();
        set_legacy_header(id, "2.1\n321\n");
        // A good file goes in under the smaller key, so the empty buffer shows that one damaged
        // file fails the whole load and that the good cycle is not handed out alone.
        store_legacy_blob(id, 1, legacy_data_file(makino_cycle));
        store_legacy_blob(id, 2, blobs[i]);
        win32::clear_message_boxes();
        bool loaded = true;
        EXPECT_EQ(load(id, loaded), "") << i;
        EXPECT_FALSE(loaded) << i;
        EXPECT_EQ(messages(), failure) << i;
    }
}

TEST_F(LegacyLoader, ConversionFailuresAndTypeErrorsShowTheMessageUnlessSilent)
{
    // A cycle no map converts is named with its data file, its old id and its old control.
    const auto no_cycle = [](const wchar_t* cycle, const wchar_t* control) {
        return std::vector<std::wstring>{utility::format(
            L"Torvane Probing: Could not load cycle data of the operation '': the old data file 1 holds the cycle "
            L"'%s' of the old control '%s', which converts to no current cycle 0",
            cycle, control)};
    };
    // The first three cases have no conversion and are named in the message. The others end in an
    // error and show the general message: a text or an oversized number where an integer is read,
    // and values of 1e308, of which two already sum to more than a double's largest, about
    // 1.8e308.
    const std::pair<std::string, std::vector<std::wstring>> cases[] = {
        {R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_9"}})", no_cycle(L"Cycle_9", L"Makino")},
        {R"({"CycleHeader": {"ControlName": "Toshiba", "CycleID": "Cycle_1000"}})", no_cycle(L"Cycle_1000", L"Toshiba")},
        {R"({"CycleHeader": {"ControlName": "Roeders", "CycleID": "Cycle_1000"}})", no_cycle(L"Cycle_1000", L"Roeders")},
        {R"({"CycleHeader": {"AppType": "cycle"}})", failure},
        {R"({"CycleHeader": {"CycleStrategy": 1e40}})", failure},
        // values that overflow a cycle's arithmetic
        {R"({"CycleHeader": {"ControlName": "Makino", "CycleID": "Cycle_1070"},)"
         R"( "CycleParameters": [{"Value": 1e308}, {"Value": 1e308}, {"Value": 1e308}, {"Value": 1e308},)"
         R"( {"Value": -1e308}]})",
         failure},
    };
    for (const auto& [cycle, shown] : cases) {
        // Silence takes away only the message; the false result and the empty buffer are the same
        // in both rounds.
        for (const bool silent : {false, true}) {
            const int id = add_record();
            set_legacy_header(id, "2.1\n321\n");
            store_legacy_blob(id, 1, legacy_data_file(cycle));
            probing_app()->silent = silent;
            win32::clear_message_boxes();
            bool loaded = true;
            EXPECT_EQ(load(id, loaded), "") << cycle;
            EXPECT_FALSE(loaded) << cycle;
            EXPECT_EQ(messages(), silent ? std::vector<std::wstring>{} : shown) << cycle;
        }
    }
    // The last round leaves the application silent, so the flag is put back.
    probing_app()->silent = false;
}

TEST(LegacyArchive, BlobsBeyondTheirBoundsOrTheCapAreRefused)
{
    const std::string text = "{\"a\": 1}";
    EXPECT_EQ(text_of(legacy::extract_legacy_data_file(legacy_data_file(text))), text);
    EXPECT_TRUE(legacy::extract_legacy_data_file({}).empty());
    // Three bytes are fewer than the length field itself, so there is not even a length to read.
    EXPECT_TRUE(legacy::extract_legacy_data_file({4, 0, 0}).empty());
    std::vector<char> too_long = legacy_data_file(text);
    too_long[0] = static_cast<char>(too_long[0] + 1);
    EXPECT_TRUE(legacy::extract_legacy_data_file(too_long).empty()) << "a length beyond the blob";
    std::vector<char> trailing = legacy_data_file(text);
    trailing.insert(trailing.end(), 500, 'x');
    EXPECT_EQ(text_of(legacy::extract_legacy_data_file(trailing)), text) << "bytes after the archive are ignored";

    // A stated size above the cap, and one far above what the compressed bytes can give: the
    // sizes in both the local header (offset 22) and the central directory are patched.
    const std::vector<char> archive = zip_archive({{"Data.dat", text}});
    // Returns the framed archive with another stated size. It goes through all positions looking
    // for header signatures, and leaves the compressed data as it is.
    const auto patched = [&archive](std::uint32_t size) {
        std::vector<char> bytes = archive;
        for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
            std::uint32_t signature = 0;
            std::memcpy(&signature, bytes.data() + at, 4);
            // The uncompressed size stands 22 bytes after the start of a local header (0x04034b50)
            // and 24 after that of a central directory entry (0x02014b50); 0 means that no header
            // starts here.
            const std::size_t offset = signature == 0x04034b50 ? 22 : signature == 0x02014b50 ? 24 : 0;
            if (offset != 0 && at + offset + 4 <= bytes.size())
                std::memcpy(bytes.data() + at + offset, &size, 4);
        }
        return framed(bytes);
    };
    // Patching in the true size must still give the text. This shows that the refusals below come
    // from the size alone and not from the patching.
    EXPECT_EQ(text_of(legacy::extract_legacy_data_file(patched(static_cast<std::uint32_t>(text.size())))), text);
    EXPECT_TRUE(legacy::extract_legacy_data_file(patched(legacy::legacy_entry_size_cap + 1)).empty());
    EXPECT_TRUE(legacy::extract_legacy_data_file(patched(0xFFFFFFF0u)).empty());
    // Deflate expands at most about 1032 times, so 10 bytes give little more than 10,000, not
    // 100,000.
    EXPECT_TRUE(legacy::extract_legacy_data_file(patched(100000)).empty()) << "beyond what 10 bytes inflate to";
    // The text has 8 bytes, twice the stated 4.
    EXPECT_TRUE(legacy::extract_legacy_data_file(patched(4)).empty()) << "does not end within the stated size";
}

// An operation's old data converts once a document: another load of the same bytes takes the
// kept conversion and writes the old JSON's trace again but not the converter's own; other old
// bytes, or the same bytes in a new document, convert again.
TEST_F(LegacyLoader, OldDataConvertsOnceADocument)
{
    const std::string old_404 = R"({"CycleHeader": {"ControlName": "Heidenhain", "CycleID": "TCH PROBE 404",)"
                                R"( "ControlSubname": "TNC640", "ControlVersion": "2018"},)"
                                R"( "CycleParameters": [{"Value": 2}]})";
    const int id = add_record();
    set_legacy_header(id, "2.1\n321\n");
    store_legacy_blob(id, 1, legacy_data_file(old_404));
    // The converter writes this line once for each file it converts, so counting it tells whether
    // a load converted or took the kept result.
    const std::wstring trace = L"Unable to load cycle parameter 2 - Q305\n";
    // Loads once and checks the traces of that load alone, as the debug output is cleared first.
    // The version and the old JSON must be traced each time; only the converter's own lines depend
    // on the argument.
    const auto converted = [id](const std::wstring& converter_trace) {
        win32::clear_debug_output();
        bool loaded = false;
        const std::string buffer = load(id, loaded);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(legacy_test::parameter_traces(), converter_trace);
        EXPECT_NE(win32::debug_output().find(L"\"CycleID\" : \"TCH PROBE 404\""), std::wstring::npos)
            << "the old JSON's trace";
        EXPECT_NE(win32::debug_output().find(L"load_legacy_operation_data::version 2.1\n"), std::wstring::npos);
        return buffer;
    };
    const std::string first = converted(trace);
    EXPECT_EQ(legacy_test::json(first)["1"]["parameters"]["Q307"]["value"], 2);
    EXPECT_EQ(converted(L""), first) << "kept";
    EXPECT_EQ(converted(L""), first) << "kept";

    // A second file under another key changes the old bytes of the operation. The kept result no
    // longer fits, and both files are converted again, hence the trace twice.
    store_legacy_blob(id, 2, legacy_data_file(old_404));
    const std::string second = converted(trace + trace);
    // The two cycles come from the same text and differ only in the file number they name. With
    // that set to "1" they must be equal, so nothing of the first conversion leaks into the
    // second.
    Json::Value kept = legacy_test::json(second)["2"];
    EXPECT_EQ(kept["converted_from"]["file"], "2");
    kept["converted_from"]["file"] = "1";
    EXPECT_EQ(kept, legacy_test::json(first)["1"]);
    EXPECT_EQ(converted(L""), second);

    m_notify(3);  // a new document
    // The bytes are unchanged since the last load, so the two traces can only come from the kept
    // conversion having been dropped with the old document.
    EXPECT_EQ(converted(trace + trace), second);
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace legacy_loader_test

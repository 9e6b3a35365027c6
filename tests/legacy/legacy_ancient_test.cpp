/*
 * Checks the loading of operation data kept as raw bytes in the operation record itself, in three
 * layouts: lines of text, string objects at fixed offsets, and plain fields at fixed offsets. The
 * fixture adds a new operation for each test; the test writes bytes into its data block, and
 * load() runs the loader and hands back the converted cycle. Failed loads are checked by the
 * emptied buffer and by the message boxes recorded since they were last cleared.
 */
#include "legacy/legacy_operation_data.h"

#include "app/app_fixture.h"
#include "legacy_test_support.h"

#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <cstring>

namespace legacy_ancient_test {

using legacy_test::json;

class AncientLoader : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        install_application();
        win32::clear_message_boxes();
        ::operation record;
        // Zeroed as a whole, so that the fields not set here do not hold stack garbage.
        std::memset(&record, 0, sizeof record);
        record.type = 16;
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        // The id is known only after the host has added the record, which writes it back.
        id = record.op_id;
        // Set on the host's own record, found by id, since the loader is given only the id. The
        // text layout's test finds the -3 again as "plane_id".
        host::set_field<std::int16_t>(&live(), host::plane_number_offset, -3);
    }
    ::operation& live() { return *Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }
    unsigned char* block() { return live().ancient_data; }

    // The converted member "1", or null after a failed load (checked against the result).
    Json::Value load(bool expect_loaded = true)
    {
        // Starts non-empty, so that the check for an empty buffer after a failed load proves that
        // the loader cleared it.
        std::vector<char> buffer{'x'};
        const bool loaded = legacy::load_ancient_operation_data(id, buffer);
        EXPECT_EQ(loaded, expect_loaded);
        if (!loaded) {
            EXPECT_TRUE(buffer.empty());
            return Json::Value();
        }
        EXPECT_EQ(buffer.back(), '\n');
        return json(std::string(buffer.begin(), buffer.end()))["1"];
    }

    // The 52 lines of the text layout, with Makino's bore and the values given from line 27.
    static std::string text_block(const std::vector<std::string>& values, const std::string& version_line = "530",
                                  const std::string& adjust = "Probe")
    {
        std::string text = "1.0\n" + adjust + "\nMakino\nPro5\n" + version_line + "\nx\nCycle_1070\n";
        for (int i = 0; i < 20; ++i)
            text += "name\n";
        // Values not given are written as "0", so the number of lines stays the same.
        for (int i = 0; i < 20; ++i)
            text += (i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : "0") + "\n";
        text += "1\n2\n3\n4\n5\n";
        return text;
    }
    // Copies no terminating zero; the text ends properly only if the bytes after it in the block
    // are already zero.
    void put(const std::string& bytes) { std::memcpy(block(), bytes.data(), bytes.size()); }

    int id = -1;
};

TEST_F(AncientLoader, TheTextLayoutReadsFiftyTwoLines)
{
    // The version line "0530" is expected back as "530", so it is read as a number and not carried
    // over as text.
    put(text_block({"50.5", "word", "1.5abc", "caf\xE9", "3", "0x10", "5 4"}, "0530"));
    const Json::Value cycle = load();
    EXPECT_EQ(cycle["id"], "makino_diameter_inside_datum");
    EXPECT_EQ(cycle["cnc_definition"], "Makino");
    EXPECT_EQ(cycle["subcontrol"], "Pro5");
    EXPECT_EQ(cycle["control_version"], "530");
    EXPECT_EQ(cycle["plane_id"], -3);
    EXPECT_EQ(cycle["strategy"], "undefined");
    EXPECT_EQ(cycle["app_type"], "cycle_probing");
    EXPECT_EQ(cycle["parameters"]["x_axis"]["value"], 50.5);
    EXPECT_EQ(cycle["parameters"]["y_axis"]["value"], "word");
    // A value line is wholly a number, a whole one the integer, or it stays the text it holds.
    EXPECT_EQ(cycle["parameters"]["diameter"]["value"], "1.5abc");
    EXPECT_EQ(cycle["parameters"]["meas_height"]["value"], "caf\xC3\xA9") << "ISO 8859-1 taken into UTF-8";
    const Json::Value& parameters = cycle["parameters"];
    EXPECT_EQ(parameters["safety_distance"]["value"].type(), Json::intValue);
    EXPECT_EQ(parameters["safety_distance"]["value"], 3);
    EXPECT_EQ(parameters["clearance_height"]["value"], "0x10");
    EXPECT_EQ(parameters["work_offset"]["value"], "5 4");
    EXPECT_FALSE(cycle.isMember("tool_list"));
    EXPECT_TRUE(cycle["validation"].isObject()) << "the adjust name gives FunctionObjects";
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(AncientLoader, TextLinesThatMustBeNumbersFailTheLoadWithTheMessage)
{
    // Three texts with one bad line each: the version is "five", the first line "1.0" is replaced
    // by "x", and the last line "5" by "y".
    for (const std::string& text : {text_block({}, "five"), "x" + text_block({}).substr(3),
                                    text_block({}).substr(0, text_block({}).size() - 2) + "y\n"}) {
        // Clears the text of the round before, whose tail would otherwise stand behind a shorter
        // one.
        std::memset(block(), 0, sizeof live().ancient_data);
        put(text);
        win32::clear_message_boxes();
        load(false);
        EXPECT_EQ(win32::message_boxes().size(), 1u);
    }
}

TEST_F(AncientLoader, TheStringObjectLayoutIsToldByTheCycleIdLength)
{
    // Writes one string object of 32 bytes: up to 16 bytes of text in place, the length at +16 and
    // the capacity at +24. A capacity above 15 marks a text held elsewhere, of which the block has
    // no usable bytes; the sub name below therefore comes out empty.
    const auto string_object = [this](std::size_t offset, const std::string& text, std::uint64_t capacity = 15) {
        std::memcpy(block() + offset, text.data(), std::min<std::size_t>(text.size(), 16));
        host::set_field<std::uint64_t>(block(), offset + 16, text.size());
        host::set_field<std::uint64_t>(block(), offset + 24, capacity);
    };
    string_object(40, "Makino");
    string_object(72, "a sub name longer than fifteen", 31);  // held outside the record
    host::set_field<std::int32_t>(block(), 104, 7);
    string_object(144, "Cycle_1070");
    string_object(816, "12.5");
    // Values follow each other every 32 bytes, 816 then 848. The next one is left zero, thus has
    // length 0, and is expected as the empty text.
    string_object(848, "G54");
    const Json::Value cycle = load();
    EXPECT_EQ(cycle["id"], "makino_diameter_inside_datum");
    EXPECT_EQ(cycle["subcontrol"], "");
    EXPECT_EQ(cycle["control_version"], "7");
    EXPECT_EQ(cycle["parameters"]["x_axis"]["value"], 12.5);
    EXPECT_EQ(cycle["parameters"]["y_axis"]["value"], "G54");
    EXPECT_EQ(cycle["parameters"]["diameter"]["value"], "") << "empty texts stay texts";
    EXPECT_FALSE(cycle.isMember("validation")) << "no adjust name, no FunctionObjects";
}

TEST_F(AncientLoader, TheFixedFieldLayoutFormatsValuesWithSixDecimals)
{
    std::memcpy(block() + 120, "Makino", 6);
    host::set_field<std::int32_t>(block(), 496, 530);
    std::memcpy(block() + 756, "Cycle_1070", 10);
    // The doubles stand 8 bytes apart. Six decimals round 0.1234567 to 0.123457, while 3.0 loses
    // its zeros and comes back as an integer.
    host::set_field<double>(block(), 1016, 0.1234567);
    host::set_field<double>(block(), 1024, -12.5);
    host::set_field<double>(block(), 1032, 3.0);
    const Json::Value cycle = load();
    EXPECT_EQ(cycle["id"], "makino_diameter_inside_datum");
    EXPECT_EQ(cycle["control_version"], "530");
    EXPECT_EQ(cycle["parameters"]["x_axis"]["value"], 0.123457);
    EXPECT_EQ(cycle["parameters"]["y_axis"]["value"], -12.5);
    // A whole number is the integer, so that a text parameter takes it back as "3".
    EXPECT_EQ(cycle["parameters"]["diameter"]["value"].type(), Json::intValue);
    EXPECT_EQ(cycle["parameters"]["diameter"]["value"], 3);

    // A cycle id without NUL ends at the end of the 1216-byte image.
    std::memset(block() + 756, 'C', 1216 - 756);
    block()[1216] = 'Z';
    EXPECT_TRUE(load(false).isNull()) << "an id of 460 C's is no Makino cycle";

    // With only the controller's name left there is no cycle id, so both loads below fail; they
    // differ only in the silent flag.
    std::memset(block(), 0, sizeof live().ancient_data);
    std::memcpy(block() + 120, "Makino", 6);
    win32::clear_message_boxes();
    probing_app()->silent = true;
    load(false);
    EXPECT_TRUE(win32::message_boxes().empty()) << "silent";
    probing_app()->silent = false;
    load(false);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Could not load cycle data");
}

TEST_F(AncientLoader, AMissingRecordFailsSilently)
{
    // No operation has the id 4711. Unlike data that cannot be read, this failure shows no message
    // even though the application is not silent.
    std::vector<char> buffer;
    EXPECT_FALSE(legacy::load_ancient_operation_data(4711, buffer));
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace legacy_ancient_test

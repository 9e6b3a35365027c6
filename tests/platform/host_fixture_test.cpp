/*
 * Checks loading, saving and refusing whole documents, starting from the example document. A load
 * fills global host state: groups, operations, NCI records, entities, the data store and queued
 * answers. snapshot flattens this state into a list of byte strings, and the round-trip tests
 * compare the lists from before a save and after a load. The fault tests make one edit in a parsed
 * copy of the example and expect a refusal that names the file and the JSON path, with nothing
 * left loaded. Some tests write straight into the live operation list to see how such changes are
 * saved.
 */
#include "platform/host_folder_fixture.h"

#include <torvane/data_store.h>
#include <torvane/document.h>
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>
#include <torvane/script.h>

#include <json/json.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

namespace host_fixture_test {

namespace fs = std::filesystem;
using Hvn::OpMgr::OpGroupsAPI;

// Gives the live list, not a copy: tests below change operations through it, and a later save sees
// the change.
TpOpList& operations() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList(); }

// Binary mode and the stream buffer iterators keep each byte, blanks and line ends included, which
// the comparison of two saves relies on. A file that cannot be opened gives an empty string.
std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything of the document as bytes and texts, to compare two loads.
std::vector<std::string> snapshot()
{
    std::vector<std::string> parts;
    for (int i = 0; i < operations().GetSize(); ++i) {
        // The raw bytes of the whole operation, so fields without a readable key are compared too.
        parts.emplace_back(reinterpret_cast<const char*>(&operations()[i]), sizeof(operation));
        const std::u16string nc_file = host::to_utf16(host::nc_file_name(operations()[i].op_id));
        parts.emplace_back(reinterpret_cast<const char*>(nc_file.data()), 2 * nc_file.size());
        for (const nci_bin& bin : host::nci_records(operations()[i].op_id))
            parts.emplace_back(reinterpret_cast<const char*>(&bin), sizeof bin);
    }
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next) {
        // Works on a copy because the pointer is cleared, and the live list must keep it. As an
        // address it could differ between two loads of the same document.
        ent record = entry->e;
        record.h.eptr = nullptr;
        parts.emplace_back(reinterpret_cast<const char*>(&record), sizeof record);
    }
    for (const auto* group : host::all_groups())
        parts.emplace_back(reinterpret_cast<const char*>(group), sizeof *group);
    parts.push_back(std::to_string(host::active_group_id()));
    for (const auto& [key, bytes] : host::data_store())
        parts.emplace_back(std::string(key.begin(), key.end()) + std::string(bytes.begin(), bytes.end()));
    for (const auto& answer : host::queued_answers())
        parts.push_back(answer.kind + std::to_string(answer.number));
    return parts;
}

class HostFixture : public HostFolder {};

TEST_F(HostFixture, TheExampleLoadsEverySection)
{
    host::load_document(example_document);
    const fs::path examples = example_document.parent_path();

    ASSERT_EQ(host::all_groups().size(), 3u);
    EXPECT_EQ(host::active_group_id(), 2);
    EXPECT_EQ(OpGroupsAPI::GetChildGroupIds(2, false), std::vector<int>{3});
    EXPECT_TRUE(CurMachineIsOfType(host::machine_mill));
    EXPECT_EQ(PostProcFile(), (examples / "posts" / "Torvane Mill.pst").wstring());
    EXPECT_EQ(PostProcPrefix(), (examples / "posts/").wstring());
    const host::machine_group_config config = host::machine_group_configuration(*OpGroupsAPI::GetGroupPtr(1));
    // The number is optional and 0 is a real value here: an absent number would compare unequal.
    EXPECT_EQ(config.product_number, std::optional<std::uint16_t>(0));
    EXPECT_EQ(config.description, L"Mill 3-axis");

    ASSERT_EQ(operations().GetSize(), 3);
    const operation& face = operations()[0];
    EXPECT_EQ(face.op_id, 1);
    EXPECT_EQ(face.group_id, 2);
    EXPECT_EQ(host::get_text(face.comment), L"Face mill top");
    EXPECT_EQ(host::get_field<std::int32_t>(&face, host::tool_number_offset), 1);
    EXPECT_EQ(face.selected, 1);
    // This operation stands in the example as a raw record, so its fields show that the decoded
    // bytes land in the right place.
    const operation& probing = operations()[2];
    EXPECT_EQ(probing.type, 16);
    EXPECT_EQ(host::get_text(probing.regenerate_entry), L"m_regen");
    EXPECT_EQ(host::nc_file_name(3), L"bracket");

    EXPECT_EQ(host::nci_records(1).size(), 3u);
    EXPECT_EQ(host::nci_records(1)[2].end[0], 50.0);
    EXPECT_EQ(host::data_store().size(), 1u);
    ASSERT_EQ(host::queued_answers().size(), 2u);
    EXPECT_EQ(host::queued_answers()[0].number, 8);
    EXPECT_EQ(host::queued_answers()[1].kind, "chain");
    EXPECT_EQ(host::queued_answers()[1].values, (std::vector<double>{3, 4}));
    const Hvn::OpMgr::StockRecord& stock = OpGroupsAPI::GetGroupPtr(1)->stock;
    EXPECT_EQ(stock.sizes[0], 50);
    EXPECT_EQ(stock.plane, 1);
    EXPECT_EQ(stock.edges[0].end.y, 40);
    const ent& solid = host::find_entity(8)->e;
    ASSERT_EQ(solid.u.solid.edge_count, 2);
    EXPECT_EQ(solid.u.solid.edges[1].tag, 1004);
    wchar_t user[256] = {};
    ASSERT_EQ(getStringFromRegistry(L"UserDir", 256, user), 1);
    EXPECT_EQ(std::wstring(user), (examples / "user/").wstring());

    // The machine records follow the document's own entities: eight, one axis combination, 24, 22.
    std::vector<int> associations;
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next)
        associations.push_back(entry->e.h.association);
    EXPECT_EQ(associations, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 26, 24, 22}));
}

TEST_F(HostFixture, ASavedDocumentLoadsAsTheSameDocument)
{
    host::load_document(example_document);
    const auto loaded = snapshot();
    const fs::path saved = folder / "saved.json";
    host::save_document(saved);
    // Loads over the document that is still in place. The load has to replace the old content; if
    // it added to it, the second snapshot would be longer.
    host::load_document(saved);
    EXPECT_EQ(snapshot(), loaded);
    const fs::path again = folder / "again.json";
    host::save_document(again);
    EXPECT_EQ(read_text(again), read_text(saved));
    // Readable operations stay readable, the add-in's record stays raw.
    const Json::Value document = read_json(saved);
    EXPECT_EQ(document["operations"][0]["comment"].asString(), "Face mill top");
    EXPECT_TRUE(document["operations"][2].isMember("record"));
}

// A save whose document its reader would refuse is refused by name and writes nothing: a
// control character or a lone surrogate half in an operation's comment, however it came there.
TEST_F(HostFixture, ASaveItsReaderWouldRefuseIsRefusedByNameAndKeepsTheOldFile)
{
    const fs::path saved = folder / "saved.json";
    const std::string in_comment = ": cannot write the file: $.operations[0].comment: it holds a control character";
    // DEL and ESC can be encoded and are refused as control characters under their JSON path.
    // 0xDC00 is the second half of a surrogate pair and has no UTF-8 form without a first half, so
    // it brings the other message; its byte position is left out of the expected text.
    const struct {
        const char* name;
        char16_t character;
        std::string reason;  // after the file's name
    } rows[] = {
        {"a DEL", u'\x7F', in_comment + " inside a text"},
        {"an ESC", u'\x1B', in_comment + " inside a text"},
        {"a lone low half", u'\xDC00', ": cannot write the file: it is not UTF-8 (byte "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        host::load_document(example_document);
        // Plays the part of an older save. The file must still hold these three bytes after the
        // refused one.
        std::ofstream(saved, std::ios::binary | std::ios::trunc) << "{}\n";
        // Index 4 of "Face mill top" is the blank between the first two words.
        operations()[0].comment[4] = row.character;
        try {
            host::save_document(saved);
            ADD_FAILURE() << "saved";
        } catch (const host::document_error& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, saved.string().size() + row.reason.size()),
                      saved.string() + row.reason);
        }
        EXPECT_EQ(read_text(saved), "{}\n");
    }
}

TEST_F(HostFixture, AnOperationChangedByTheHostIsSavedRaw)
{
    host::load_document(example_document);
    // A value the readable form does not carry, so the operation is expected as a raw record
    // although it was loaded from readable keys.
    operations()[0].change_stamp = 5;
    host::set_nci_dirty(2, true);
    const auto changed = snapshot();
    host::save_document(folder / "saved.json");
    const Json::Value document = read_json(folder / "saved.json");
    EXPECT_TRUE(document["operations"][0].isMember("record"));
    host::load_document(folder / "saved.json");
    EXPECT_EQ(snapshot(), changed);
    EXPECT_TRUE(host::nci_dirty(2));
}

// A deleted operation's id stays used: saved, loaded and in the same session, a new record and
// a readable operation without an id get the next id above it.
TEST_F(HostFixture, ADeletedOperationsIdIsNotGivenAgainAfterSavingAndLoading)
{
    host::load_document(example_document);
    ASSERT_EQ(operations().GetSize(), 3);
    // A copy, so the operation handed to the delete call does not live in the list it is being
    // removed from.
    operation deleted = operations()[2];
    char ok = 0;
    operation_manager(&deleted, 4, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(host::next_operation_id(), 4);
    host::save_document(folder / "deleted.json");
    Json::Value document = read_json(folder / "deleted.json");
    // The listed operations reach only 2 after the deletion. Without this extra key, a load would
    // have no trace of 3 and could give it again.
    EXPECT_EQ(document["last_operation_id"], 3);

    Json::Value readable(Json::objectValue);
    readable["type"] = 1;
    document["operations"].append(readable);
    std::ofstream(folder / "added.json") << document.toStyledString();
    host::load_document(folder / "added.json");
    // Counts on from last_operation_id, 3 + 1, and not from the highest listed id, 2.
    EXPECT_EQ(operations()[2].op_id, 4) << "a readable operation without an id";
    operation fresh{};
    fresh.type = 16;
    operation_manager(&fresh, 2, nullptr, &ok);
    EXPECT_EQ(fresh.op_id, 5);
    // By now 5 is both the highest id used and the highest one listed, so the key is left out; the
    // deleted 3 lies below it.
    host::save_document(folder / "again.json");
    EXPECT_FALSE(read_json(folder / "again.json").isMember("last_operation_id"))
        << "no deleted id lies above the listed ones";
}

// One way to spoil the example: change edits a parsed copy in place, and json_path is what the
// refusal must name. name also becomes the name of the file written.
struct fault {
    const char* name;
    std::function<void(Json::Value&)> change;
    const char* json_path;
};

TEST_F(HostFixture, ADocumentWithAFaultIsRefusedNamingTheFileAndThePath)
{
    // A few rows carry less obvious rules. Cutting the record to 16000 digits leaves valid base64
    // of 12000 bytes, so the length is refused, not the encoding. 2147483647 is the largest signed
    // 32-bit integer and leaves no room for a next id, so neither an operation nor
    // last_operation_id may hold it. A bad operation id is reported at the operation itself,
    // $.operations[1], without .id.
    const fault faults[] = {
        {"unknown_key", [](Json::Value& d) { d["extra"] = 1; }, "$.extra"},
        {"unknown_operation_key", [](Json::Value& d) { d["operations"][0]["colour"] = 1; }, "$.operations[0].colour"},
        {"short_record",
         [](Json::Value& d) { d["operations"][2]["record"] = d["operations"][2]["record"].asString().substr(0, 16000); },
         "$.operations[2].record"},
        {"bad_base64", [](Json::Value& d) { d["operations"][2]["record"] = "not*base64"; }, "$.operations[2].record"},
        {"missing_name", [](Json::Value& d) { d["groups"][0].removeMember("name"); }, "$.groups[0].name"},
        {"wrong_type", [](Json::Value& d) { d["active_group"] = "2"; }, "$.active_group"},
        {"unknown_active_group", [](Json::Value& d) { d["active_group"] = 42; }, "$.active_group"},
        {"unknown_group", [](Json::Value& d) { d["operations"][1]["group"] = 77; }, "$.operations[1].group"},
        {"last_operation_id_text", [](Json::Value& d) { d["last_operation_id"] = "3"; }, "$.last_operation_id"},
        {"last_operation_id_zero", [](Json::Value& d) { d["last_operation_id"] = 0; }, "$.last_operation_id"},
        {"last_operation_id_largest", [](Json::Value& d) { d["last_operation_id"] = 2147483647; },
         "$.last_operation_id"},
        {"operation_id_largest", [](Json::Value& d) { d["operations"][1]["id"] = 2147483647; }, "$.operations[1]"},
        {"duplicate_operation", [](Json::Value& d) { d["operations"][1]["id"] = 1; }, "$.operations[1]"},
        {"nested_machine",
         [](Json::Value& d) { d["groups"][0]["groups"][0]["machine"] = d["groups"][0]["machine"]; },
         "$.groups[0].groups[0].machine"},
        {"unknown_machine_type", [](Json::Value& d) { d["groups"][0]["machine"]["type"] = "lathe"; },
         "$.groups[0].machine.type"},
        {"nci_of_unknown_operation", [](Json::Value& d) { d["nci"][0]["operation"] = 9; }, "$.nci[0].operation"},
        {"short_nci_record", [](Json::Value& d) { d["nci"][0]["records"][1] = "AAAA"; }, "$.nci[0].records[1]"},
        {"bad_guid", [](Json::Value& d) { d["data_store"][0]["guid"] = "6F1C2A3B"; }, "$.data_store[0].guid"},
        {"script_without_kind", [](Json::Value& d) { d["script"][0].removeMember("kind"); }, "$.script[0].kind"},
        {"arc_in_unknown_view", [](Json::Value& d) { d["entities"][4]["view"] = 99; }, "$.entities[4].view"},
        {"edge_with_a_face_tag", [](Json::Value& d) { d["entities"][7]["edges"][0]["tag"] = 1; },
         "$.entities[7].edges[0].tag"},
        {"stock_in_unknown_plane", [](Json::Value& d) { d["groups"][0]["machine"]["stock"]["plane"] = 9; },
         "$.groups[0].machine.stock.plane"},
    };
    const Json::Value good = read_json(example_document);
    for (const fault& f : faults) {
        SCOPED_TRACE(f.name);
        Json::Value document = good;
        f.change(document);
        expect_refused(std::string(f.name) + ".json", document, f.json_path);
        // The state is empty after each refusal, also for faults outside the four sections checked
        // here, such as the one in the script.
        EXPECT_TRUE(OpGroupsAPI::IsEmpty());
        EXPECT_EQ(operations().GetSize(), 0);
        EXPECT_EQ(Hvn::Globals::Database::DbStart(), nullptr);
        EXPECT_TRUE(host::data_store().empty());
    }
}

TEST_F(HostFixture, UnreadableFilesAreRefusedAtTheTop)
{
    const fs::path bad = folder / "bad.json";
    // The text ends inside an array, so it cannot be parsed; missing.json is never created.
    // Neither gives a value to point at, so the expected path is the root.
    std::ofstream(bad) << "{\"groups\": [";
    const fs::path missing = folder / "missing.json";
    for (const fs::path& file : {bad, missing}) {
        SCOPED_TRACE(file);
        expect_refused(file, "$");
    }
}

}  // namespace host_fixture_test

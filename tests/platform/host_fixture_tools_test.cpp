/*
 * Checks that the tools and holder libraries of a document load into the tool manager, survive a
 * save and are refused when faulty. Library paths are kept as the document writes them and
 * resolved against the folder of that document, so the fixture copies the example's library to the
 * same relative place in its test folder. The tests load the example itself, or edit a parsed
 * copy, write it to that folder and load it from there. GetTlMgr gives shared state, which a load
 * fills and a refusal leaves empty.
 */
#include "platform/host_folder_fixture.h"

#include <torvane/document.h>
#include <torvane/host_standin.h>
#include <torvane/tool_system.h>

#include <json/json.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace host_fixture_tools_test {

namespace fs = std::filesystem;
using namespace Hvn::Tool;

class HostFixtureTools : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        fs::create_directories(folder / "tools");
        fs::copy_file(example_document.parent_path() / "tools" / "probe_holders.json",
                      folder / "tools" / "probe_holders.json");
    }
};

TEST_F(HostFixtureTools, TheExampleHasALollipopProbeWithItsHolder)
{
    host::load_document(example_document);
    const TlMgr& manager = *GetTlMgr();
    ASSERT_EQ(manager.assemblies.size(), 2u);
    const auto probe = manager.Find<TlAssembly>(TlID(std::wstring(L"{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405162}")));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetMachineGroup(), 1);
    EXPECT_EQ(probe->GetMillTool()->GetTvToolType(), 18);
    EXPECT_EQ(probe->GetMillTool()->GetCornerRadius(), 3);
    ASSERT_TRUE(probe->HasMainHolder());
    EXPECT_EQ(probe->GetMainHolder()->GetName(), L"Probe shank HSK63");
    EXPECT_EQ(host::holder_library_paths(), std::vector<std::wstring>{L"tools/probe_holders.json"});
    EXPECT_EQ(host::document_path(L"tools/probe_holders.json"),
              (example_document.parent_path() / "tools" / "probe_holders.json").wstring());
}

TEST_F(HostFixtureTools, SavingAndLoadingKeepsTheTools)
{
    Json::Value document = read_json(example_document);
    // A null value turns into an object at its first key, and the same happens one level down for
    // holder and insert, so nothing has to be set up first.
    Json::Value lathe;
    lathe["id"] = "{00000000-0000-0000-0000-0000000000B1}";
    lathe["name"] = "OD probe";
    lathe["number"] = 7;
    lathe["type"] = 18;
    lathe["holder"]["id"] = "{00000000-0000-0000-0000-0000000000B2}";
    lathe["holder"]["type"] = 52;
    lathe["insert"]["id"] = "{00000000-0000-0000-0000-0000000000B3}";
    lathe["insert"]["width"] = 4.5;
    document["tools"]["lathe_tools"].append(lathe);
    Json::Value other;
    other["id"] = "{00000000-0000-0000-0000-0000000000C1}";
    other["spindle_flag"] = true;
    other["corner_radius"] = 0.4;
    document["tools"]["other_tools"].append(other);
    host::load_document(write("doc.json", document));
    host::save_document(folder / "saved.json");
    const Json::Value saved = read_json(folder / "saved.json");
    host::load_document(folder / "saved.json");
    // at throws on an empty list, so a lost tool fails the test instead of reading past the end.
    EXPECT_EQ(GetTlMgr()->lathe_tools.at(0)->GetMainHolder()->GetType(), 52);
    EXPECT_EQ(GetTlMgr()->lathe_tools.at(0)->GetMainInsert()->GetWidth(), 4.5);
    EXPECT_TRUE(GetTlMgr()->other_tools.at(0)->GetSpindleFlag());
    host::save_document(folder / "again.json");
    // The second save is compared with the first, both from the same writer, so a value that is
    // lost or altered on reading shows up.
    EXPECT_EQ(read_json(folder / "again.json")["tools"], saved["tools"]);
    EXPECT_EQ(saved["tools"]["assemblies"].size(), 2u);
    EXPECT_EQ(saved["holder_libraries"][0].asString(), "tools/probe_holders.json");
}

TEST_F(HostFixtureTools, FaultsAreRefusedNamingTheFileAndThePath)
{
    struct fault {
        const char* name;
        std::function<void(Json::Value&)> change;
        const char* json_path;
    };
    // Group 2 exists in the example but is not accepted as the machine group of an assembly, while
    // 1 is. The row id_twice shows that ids are unique across kinds: a holder may not reuse the id
    // of an assembly.
    const fault faults[] = {
        {"unknown_key", [](Json::Value& d) { d["tools"]["assemblies"][0]["colour"] = 1; }, "$.tools.assemblies[0].colour"},
        {"id_not_guid", [](Json::Value& d) { d["tools"]["assemblies"][0]["id"] = "probe-1"; }, "$.tools.assemblies[0].id"},
        {"holder_id_not_guid", [](Json::Value& d) { d["tools"]["holders"][0]["id"] = "{123}"; }, "$.tools.holders[0].id"},
        {"unknown_machine_group", [](Json::Value& d) { d["tools"]["assemblies"][1]["machine_group"] = 2; },
         "$.tools.assemblies[1].machine_group"},
        {"id_twice", [](Json::Value& d) { d["tools"]["holders"][0]["id"] = d["tools"]["assemblies"][0]["id"]; },
         "$.tools.holders[0].id"},
        {"unknown_tools_key", [](Json::Value& d) { d["tools"]["inserts"] = Json::arrayValue; }, "$.tools.inserts"},
    };
    const Json::Value good = read_json(example_document);
    for (const fault& f : faults) {
        SCOPED_TRACE(f.name);
        Json::Value document = good;
        f.change(document);
        expect_refused(std::string(f.name) + ".json", document, f.json_path);
        EXPECT_TRUE(GetTlMgr()->assemblies.empty());
        EXPECT_TRUE(host::holder_library_paths().empty());
    }
}

TEST_F(HostFixtureTools, AHolderLibraryNamedOutsideAsciiIsReadAndKept)
{
    // The literal is split after \xbc because a hex escape takes in each hex digit that follows,
    // and the f of the name would become part of it.
    fs::copy_file(folder / "tools" / "probe_holders.json", folder / "tools" / "Pr\xc3\xbc" "fk\xc3\xb6pfe.json");
    Json::Value document = read_json(example_document);
    document["holder_libraries"][0] = "tools/Pr\xc3\xbc" "fk\xc3\xb6pfe.json";
    // This file does not exist. Its path must still be kept, also with a character outside
    // Latin-1.
    document["holder_libraries"].append("tools/\xe2\x88\x85 missing.json");
    host::load_document(write("doc.json", document));
    const std::vector<std::wstring> expected{L"tools/Pr\u00fcfk\u00f6pfe.json", L"tools/\u2205 missing.json"};
    EXPECT_EQ(host::holder_library_paths(), expected);
    EXPECT_EQ(host::document_path(expected[0]), folder.wstring() + L"/tools/Pr\u00fcfk\u00f6pfe.json");
    host::save_document(folder / "saved.json");
    EXPECT_EQ(read_json(folder / "saved.json")["holder_libraries"], document["holder_libraries"]);
}

TEST_F(HostFixtureTools, ABrokenHolderLibraryIsRefusedNamingItsFileAndAMissingOneIsKept)
{
    Json::Value document = read_json(example_document);
    document["holder_libraries"].append("tools/missing.json");
    host::load_document(write("doc.json", document));
    EXPECT_EQ(host::holder_library_paths().size(), 2u);

    // Opening for output empties the old library, while doc.json stays as it was when it loaded a
    // moment ago. The fault can therefore come only from the library, whose holder id x is not a
    // GUID.
    std::ofstream(folder / "tools" / "probe_holders.json", std::ios::binary)
        << R"({"holder_library": 1, "holders": [{"id": "x"}]})";
    const fs::path library = folder / "tools" / "probe_holders.json";
    try {
        host::load_document(folder / "doc.json");
        ADD_FAILURE() << "loaded";
    } catch (const host::document_error& error) {
        // rfind with position 0 tests whether the message starts with this text: it must name the
        // file of the library, not the document that refers to it.
        EXPECT_EQ(std::string(error.what()).rfind(library.string() + ": $.holders[0].id: ", 0), 0u) << error.what();
    }
}

}  // namespace host_fixture_tools_test

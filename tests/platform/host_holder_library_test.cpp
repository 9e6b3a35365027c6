/*
 * Runs ToolLibrarySystem against real files: opening, changing, closing and reopening a holder
 * library, refusing files of another shape, and the scripted file browsers. Each test works in the
 * folder HostFolder creates, so paths never meet between tests. Changes reach the disk when the
 * library is closed, which is why the tests close and reopen it before checking what was saved.
 */
#include "platform/host_folder_fixture.h"

#include <torvane/host_standin.h>
#include <torvane/script.h>
#include <torvane/tool_system.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace host_holder_library_test {

using namespace Hvn::Tool;

class HostHolderLibrary : public HostFolder {
protected:
    // Reads the file as raw bytes, so the test sees the text exactly as the library wrote it.
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Builds a holder with one segment; the 32 in it is the value read back later as
    // second_diameter.
    static std::shared_ptr<TlHolder> holder(const wchar_t* id, const wchar_t* name, double length)
    {
        auto h = std::make_shared<TlHolder>();
        h->SetID(TlID(std::wstring(id)));
        h->SetName(name);
        h->length = length;
        h->segments = {{20, 32}};
        return h;
    }
};

TEST_F(HostHolderLibrary, AMissingFileOpensEmptyAndIsWrittenOnCloseWhenChanged)
{
    const std::wstring path = (folder / "new.json").wstring();
    ToolLibrarySystem library;
    // A path with no file behind it opens as an empty library rather than failing.
    ASSERT_TRUE(library.OpenLibrary(path, true, true));
    std::vector<std::shared_ptr<TlHolder>> holders;
    ASSERT_TRUE(library.GetAllTlHolders(holders));
    EXPECT_TRUE(holders.empty());
    ASSERT_TRUE(library.CloseLibrary());
    EXPECT_FALSE(std::filesystem::exists(folder / "new.json"));  // unchanged: nothing written

    ASSERT_TRUE(library.OpenLibrary(path, true, true));
    const auto a = holder(L"{00000000-0000-0000-0000-00000000000A}", L"A", 40);
    // The id decides: Update needs a holder already in the library and Add needs one that is not,
    // so each fails in the other's case.
    EXPECT_FALSE(library.Update(a));
    ASSERT_TRUE(library.Add(a));
    EXPECT_FALSE(library.Add(a));
    a->SetName(L"A2");
    // The new name must go through Update; after reopening, a single holder named A2 is expected,
    // so the update replaces and does not append.
    ASSERT_TRUE(library.Update(a));
    ASSERT_TRUE(library.CloseLibrary());
    // After closing there is no library to list, and the call reports failure.
    EXPECT_FALSE(library.GetAllTlHolders(holders));

    ASSERT_TRUE(library.OpenLibrary(path, true, true));
    ASSERT_TRUE(library.GetAllTlHolders(holders));
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0]->GetID(), a->GetID());
    EXPECT_EQ(holders[0]->GetName(), L"A2");
    EXPECT_EQ(holders[0]->GetLength(), 40);
    ASSERT_EQ(holders[0]->GetSegments().size(), 1u);
    EXPECT_EQ(holders[0]->GetSegments()[0].second_diameter, 32);
    library.CloseLibrary();
    EXPECT_NE(read(folder / "new.json").find("\"holder_library\" : 1"), std::string::npos);
}

TEST_F(HostHolderLibrary, ALibraryNamedOutsideAsciiOpensAndIsWrittenBack)
{
    const std::wstring path = folder.wstring() + L"/Pr\u00fcfk\u00f6pfe.json";
    ToolLibrarySystem library;
    ASSERT_TRUE(library.OpenLibrary(path, true, true));
    ASSERT_TRUE(library.Add(holder(L"{00000000-0000-0000-0000-00000000000A}", L"A", 40)));
    ASSERT_TRUE(library.CloseLibrary());
    // The wide path must become UTF-8 on disk, so the name is checked byte by byte. The literal is
    // split after \xbc because a hex escape takes in every hex digit that follows, and the f of
    // "fk" is one.
    EXPECT_TRUE(std::filesystem::exists(folder / "Pr\xc3\xbc" "fk\xc3\xb6pfe.json"));
    ASSERT_TRUE(library.OpenLibrary(path, true, true));
    std::vector<std::shared_ptr<TlHolder>> holders;
    ASSERT_TRUE(library.GetAllTlHolders(holders));
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0]->GetName(), L"A");
    library.CloseLibrary();
}

TEST_F(HostHolderLibrary, FilesThatAreNotHolderLibrariesDoNotOpen)
{
    // Each text breaks one thing: no JSON at all, no version key, version 2 instead of 1, a holder
    // without an id, an id that is just a word, and an unexpected extra key.
    const char* const texts[] = {
        "not json",
        "{\"holders\": []}",
        "{\"holder_library\": 2, \"holders\": []}",
        "{\"holder_library\": 1, \"holders\": [{\"name\": \"no id\"}]}",
        "{\"holder_library\": 1, \"holders\": [{\"id\": \"probe\"}]}",
        "{\"holder_library\": 1, \"holders\": [], \"tools\": []}",
    };
    for (const char* text : texts) {
        std::ofstream(folder / "bad.json", std::ios::binary) << text;
        ToolLibrarySystem library;
        EXPECT_FALSE(library.OpenLibrary((folder / "bad.json").wstring(), true, true)) << text;
        // A refused open leaves nothing open, so closing fails as well.
        EXPECT_FALSE(library.CloseLibrary());
    }
    ToolLibrarySystem library;
    EXPECT_FALSE(library.OpenLibrary(folder.wstring(), true, true));  // a folder
    EXPECT_FALSE(library.OpenLibrary(L"", true, true));
}

TEST_F(HostHolderLibrary, TheBrowsersGiveTheScriptedPathOrCancel)
{
    ToolLibrarySystem library;
    host::dialog_answer open{"tool_library_open"};
    open.text = (folder / "a.json").wstring();
    // Answers are matched to the dialogs that follow. The first carries a path; the second has no
    // text, so the save browser succeeds and leaves the path as it was.
    host::queue_answer(open);
    host::dialog_answer keep{"tool_library_save"};
    host::queue_answer(keep);
    std::wstring path = L"given.json";
    ASSERT_TRUE(library.BrowseForToolLibraryToOpen(path, nullptr));
    EXPECT_EQ(path, (folder / "a.json").wstring());
    ASSERT_TRUE(library.BrowseForToolLibraryToSave(path, nullptr));
    EXPECT_EQ(path, (folder / "a.json").wstring());
    EXPECT_FALSE(library.BrowseForToolLibraryToOpen(path, nullptr));  // nothing queued: cancel
    EXPECT_FALSE(library.BrowseForToolLibraryToSave(path, nullptr));
    EXPECT_EQ(path, (folder / "a.json").wstring());
    // Cancelled dialogs are logged too, giving two answered and two cancelled calls. The text
    // logged for the first is the path passed in, not the one chosen.
    ASSERT_EQ(host::dialog_calls().size(), 4u);
    EXPECT_EQ(host::dialog_calls()[0].text, L"given.json");
    EXPECT_EQ(host::dialog_calls()[1].kind, "tool_library_save");
}

}  // namespace host_holder_library_test

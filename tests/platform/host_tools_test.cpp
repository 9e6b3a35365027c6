/*
 * Covers the simulated tool library and the tool dialogs, which answer from a queue instead of
 * showing a window. The manager stores assemblies under their ids and hands them out by id and
 * type, while the tool system binds them to operations and runs the dialogs. A test queues its
 * answers before the call that opens the dialog; a refused answer or an empty queue acts as a
 * cancel. Ids come first in the tests because storing, updating and binding rest on them.
 */
#include <torvane/host_standin.h>
#include <torvane/operation.h>
#include <torvane/script.h>
#include <torvane/tool_system.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

namespace host_tools_test {

using namespace Hvn::Tool;

class HostTools : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }

    // Builds an assembly with one mill tool of the same name. The tool number and the two offsets
    // all differ, so mixing them up in the tool block would show.
    static std::shared_ptr<TlAssembly> assembly(const wchar_t* id, const wchar_t* tool_name)
    {
        auto a = std::make_shared<TlAssembly>();
        a->SetID(TlID(std::wstring(id)));
        a->SetName(tool_name);
        auto tool = std::make_shared<TlToolMill>();
        tool->SetName(tool_name);
        tool->SetToolNumber(4);
        tool->diameter_offset = 24;
        tool->length_offset = 14;
        a->SetMillTool(tool);
        return a;
    }
};

TEST_F(HostTools, ToolIdTextsRoundTripAndOtherTextsGiveTheEmptyId)
{
    const TlID id(std::wstring(L"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
    EXPECT_EQ(id.ToString(), L"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    // The braces may be left out as a pair, but a text with just the opening one is refused below.
    EXPECT_EQ(TlID(std::wstring(L"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9")), id);
    EXPECT_EQ(TlID(id.ToString()), id);
    const GUID guid = id;
    EXPECT_EQ(guid.Data1, 0x0A1B2C3Du);
    EXPECT_EQ(TlID(guid), id);
    // Malformed texts do not raise an error; they give the empty id, which a caller has to check
    // for.
    for (const wchar_t* text : {L"", L"{}", L"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", L"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F",
                                L"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG}", L"probe"})
        EXPECT_EQ(TlID(std::wstring(text)), TlID::EmptyID) << text;
    EXPECT_EQ(TlID::EmptyID.ToString(), L"{00000000-0000-0000-0000-000000000000}");
}

TEST_F(HostTools, ToolIdsAreOrderedAsTheirTexts)
{
    // Each text is larger in a more significant group than the one before. Comparing raw memory
    // would fail on a little-endian machine: 00000001 is stored as 01 00 00 00 and F0000000 as 00
    // 00 00 F0, which would put the larger one first. The last text would also sort wrongly if its
    // first group were read as signed.
    const std::vector<std::wstring> ascending{
        L"{00000000-0000-0000-0000-000000000000}", L"{00000000-0000-0000-0000-0000000000FF}",
        L"{00000000-0000-0000-FF00-000000000000}", L"{00000000-0000-0001-0000-000000000000}",
        L"{00000000-0001-0000-0000-000000000000}", L"{00000001-0000-0000-0000-000000000000}",
        L"{F0000000-0000-0000-0000-000000000000}"};
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_TRUE(TlID(ascending[i]) < TlID(ascending[i + 1])) << i;
        EXPECT_FALSE(TlID(ascending[i + 1]) < TlID(ascending[i])) << i;
        EXPECT_NE(TlID(ascending[i]), TlID(ascending[i + 1]));
    }
}

TEST_F(HostTools, TheManagerFindsByKindUpdatesKnownObjectsAndAddsCopies)
{
    TlMgr& manager = *GetTlMgr();
    const auto probe = assembly(L"{00000000-0000-0000-0000-000000000001}", L"Probe");
    ASSERT_TRUE(manager.Add(probe, false));
    EXPECT_FALSE(manager.Add(probe, false));
    // A new holder has the empty id until one is set, and the manager does not store objects under
    // it.
    EXPECT_FALSE(manager.Add(std::make_shared<TlHolder>(), false));  // the empty id
    EXPECT_EQ(manager.GetAssemblyIDs(), std::vector<TlID>{probe->GetID()});
    const auto found = manager.Find<TlAssembly>(probe->GetID());
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, probe);  // a copy was stored
    // The id is known, but as an assembly, so asking for a holder finds nothing.
    EXPECT_EQ(manager.Find<TlHolder>(probe->GetID()), nullptr);

    const auto clone = found->Clone();
    clone->GetMillTool()->SetName(L"Changed");
    // The clone has its own mill tool, so renaming that one leaves the original alone until Update
    // stores the clone.
    EXPECT_EQ(found->GetMillTool()->GetName(), L"Probe");
    ASSERT_TRUE(manager.Update(clone, false));
    EXPECT_EQ(manager.Find<TlAssembly>(probe->GetID())->GetMillTool()->GetName(), L"Changed");
    // Update replaces an object whose id is already stored and does not add a new one.
    EXPECT_FALSE(manager.Update(assembly(L"{00000000-0000-0000-0000-000000000002}", L"X"), false));

    const TlToolBlock block = found->GetMillTool()->GetToolBlock();
    // Reads the block as 32-bit words: the tool number is word 0, the diameter offset word 10
    // (byte 40) and the length offset word 11 (byte 44).
    const std::int32_t* words = reinterpret_cast<const std::int32_t*>(block.data());
    EXPECT_EQ(words[0], 4);
    EXPECT_EQ(words[10], 24);
    EXPECT_EQ(words[11], 14);

    host::disable_tool_manager(true);
    EXPECT_EQ(GetTlMgr(), nullptr);
}

TEST_F(HostTools, BindingsAreKeptByOperation)
{
    operation record{};
    record.op_id = 3;
    const auto probe = assembly(L"{00000000-0000-0000-0000-000000000001}", L"Probe");
    auto holder = std::make_shared<TlHolder>();
    holder->SetID(TlID(std::wstring(L"{00000000-0000-0000-0000-00000000000A}")));
    // Neither object was added to the manager; the binding records their ids under the operation's
    // op_id.
    EXPECT_TRUE(GetToolSystem()->BindAssemblyToOperation(probe, &record, 0, true, false, 1, true));
    EXPECT_TRUE(GetToolSystem()->BindHolderToOperation(holder, &record));
    // A null holder is refused and leaves the earlier binding in place, as the last check shows.
    EXPECT_FALSE(GetToolSystem()->BindHolderToOperation(nullptr, &record));
    EXPECT_EQ(host::tool_bindings().at(3).assembly, probe->GetID());
    EXPECT_EQ(host::tool_bindings().at(3).holder, holder->GetID());
}

TEST_F(HostTools, AnAcceptedAssemblyEditChangesTheGivenAndTheLibraryAssembly)
{
    const auto probe = assembly(L"{00000000-0000-0000-0000-000000000001}", L"Probe");
    ASSERT_TRUE(GetTlMgr()->Add(probe, false));
    host::dialog_answer edit{"tool_assembly_edit"};
    edit.text = L"Probe 2";
    edit.number = 9;
    // The first value becomes the overall diameter and the second the corner radius.
    edit.values = {6, 3};
    host::queue_answer(edit);
    host::dialog_answer cancel{"tool_assembly_edit"};
    cancel.accepted = false;
    // This text must not turn up anywhere: a cancelled answer is used up without being applied.
    cancel.text = L"never";
    host::queue_answer(cancel);

    ASSERT_TRUE(GetToolSystem()->EditAssembly(probe, true));
    // The manager holds a copy, so the edit has to reach two separate objects.
    for (const auto& a : {probe, GetTlMgr()->Find<TlAssembly>(probe->GetID())}) {
        EXPECT_EQ(a->GetMillTool()->GetName(), L"Probe 2");
        EXPECT_EQ(a->GetMillTool()->GetToolNumber(), 9);
        EXPECT_EQ(a->GetMillTool()->GetOverallDiameter(), 6);
        EXPECT_EQ(a->GetMillTool()->GetCornerRadius(), 3);
    }
    EXPECT_FALSE(GetToolSystem()->EditAssembly(probe, true));
    EXPECT_FALSE(GetToolSystem()->EditAssembly(probe, true));  // nothing queued
    EXPECT_EQ(probe->GetMillTool()->GetName(), L"Probe 2");
    // The call records the name the dialog opened with, before the edit changed it.
    EXPECT_EQ(host::dialog_calls()[0].text, L"Probe");
}

TEST_F(HostTools, HolderCreationAndEditingAreScripted)
{
    win32::set_deterministic_guids(true);
    host::dialog_answer create{"holder_create"};
    create.text = L"New holder";
    // The first value is the holder's length; the ones after it make up its two segments.
    create.values = {40, 20, 32, 32, 32};
    host::queue_answer(create);
    std::shared_ptr<TlHolder> holder;
    ASSERT_TRUE(GetToolSystem()->CreateHolder(holder));
    EXPECT_NE(holder->GetID(), TlID::EmptyID);
    EXPECT_EQ(holder->GetName(), L"New holder");
    EXPECT_EQ(holder->GetLength(), 40);
    ASSERT_EQ(holder->GetSegments().size(), 2u);
    EXPECT_EQ(holder->GetSegments()[0].second_diameter, 32);
    std::shared_ptr<TlHolder> none;
    // Nothing is queued any more, so creation fails and the caller's pointer stays null.
    EXPECT_FALSE(GetToolSystem()->CreateHolder(none));
    EXPECT_EQ(none, nullptr);

    host::dialog_answer edit{"holder_edit"};
    edit.text = L"Renamed";
    host::queue_answer(edit);
    ASSERT_TRUE(GetToolSystem()->EditHolder(holder));
    EXPECT_EQ(holder->GetName(), L"Renamed");
    EXPECT_EQ(holder->GetLength(), 40);  // no values: length and segments stay
    EXPECT_FALSE(GetToolSystem()->EditHolder(holder));
    win32::set_deterministic_guids(false);
}

TEST_F(HostTools, TheToolManagerIsScriptedAndCancelsWithNothingQueued)
{
    // An answer counts as accepted unless told otherwise, which is why this one makes the call
    // return true.
    host::dialog_answer closed{"tool_manager"};
    host::queue_answer(closed);
    host::dialog_answer cancelled{"tool_manager"};
    cancelled.accepted = false;
    host::queue_answer(cancelled);
    host::queue_answer(host::dialog_answer{"holder_edit"});

    EXPECT_TRUE(GetToolSystem()->ToolManager(nullptr, nullptr));
    EXPECT_FALSE(GetToolSystem()->ToolManager(nullptr, nullptr));
    EXPECT_FALSE(GetToolSystem()->ToolManager(nullptr, nullptr));  // only another kind is queued
    ASSERT_EQ(host::dialog_calls().size(), 3u);
    for (const host::dialog_call& call : host::dialog_calls())
        EXPECT_EQ(call.kind, "tool_manager");
    // The unmatched answer is still queued: a dialog does not use up an answer meant for another
    // kind.
    ASSERT_EQ(host::queued_answers().size(), 1u);
    EXPECT_EQ(host::queued_answers()[0].kind, "holder_edit");
}

}  // namespace host_tools_test

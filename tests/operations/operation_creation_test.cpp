/*
 * Creates probing operations and their companions in the host's operation list and checks the
 * stored records, the link between the two, and how a new pair is removed.
 * CreateCycleProbingOperation stores a record, then stores it again with the entry names of its
 * kind; in mill-turn mode outside preview it also makes a companion and writes the same JSON link
 * into both records. The tests steer this through the application's mill_turn and preview flags,
 * which have to be set before the call, and through host failures placed on a chosen store. They
 * read the outcome back from the list rather than from the binding alone.
 */
#include "cam/operation_kind.h"
#include "companion_fixture.h"
#include "operations/cam_operation.h"
#include "operations/operation_creation.h"
#include "operations/operation_link.h"

#include <torvane/machine_groups.h>
#include <torvane/record_fields.h>

#include <json/value.h>

namespace operation_creation_test {

using namespace probing::cam;

class OperationCreation : public CompanionFixture {
protected:
    // Taking the array by reference makes the length part of the type, so a field of another
    // length does not compile here.
    static std::wstring entry(const char16_t (&field)[20]) { return host::get_text(field); }
};

TEST_F(OperationCreation, OnAMillGroupOneNewSelectedRecordBoundToTheAddin)
{
    // The id -1 binds to no record. A successful creation sets binding.id, which the later lookups
    // use.
    cam_operation binding(-1);
    ASSERT_TRUE(binding.CreateCycleProbingOperation(0));
    // This has to be an ASSERT, because the next statement dereferences the record without a null
    // check.
    ASSERT_EQ(record_count(), 1);
    const operation& r = *record(binding.id);
    EXPECT_EQ(r.type, 16);
    EXPECT_EQ(host::get_text(r.addin_file), L"TorvaneProbing.dll");
    EXPECT_EQ(host::get_text(r.name), L"Torvane Probing");
    EXPECT_EQ(entry(r.regenerate_entry), L"m_regen");
    EXPECT_EQ(entry(r.parameter_entry), L"m_param");
    EXPECT_EQ(entry(r.geometry_entry), L"m_geom");
    EXPECT_EQ(r.new_mark, 1);
    EXPECT_EQ(r.selected, 1);
    EXPECT_EQ(r.word_2152, 4);
    EXPECT_EQ(r.group_id, host::active_group_id());
    EXPECT_EQ(host::get_text(r.comment), L"");
    EXPECT_EQ(binding.comment, L"");
    EXPECT_EQ(r.has_companion, 0);
    EXPECT_EQ(link_text(binding.id), "");
    EXPECT_EQ(binding.operation_kind, 2);
    EXPECT_EQ(GetOperationKind(binding.id), 2);
    // The created operation also becomes the host's current one, with the entry names already in
    // it and not just the state after the first store.
    EXPECT_EQ(cur_op.op_id, binding.id);
    EXPECT_EQ(host::get_text(cur_op.regenerate_entry), L"m_regen");
}

TEST_F(OperationCreation, EachCommandKindGivesItsKindAndEntries)
{
    // The operation kind is the command kind plus 2, so command 0 gives kind 2 and command 3 gives
    // kind 5. Kind 1 is left to companions.
    const struct {
        int command_kind;
        int kind;
        const wchar_t* regenerate;
        const wchar_t* parameter;
        const wchar_t* geometry;
    } cases[] = {
        {0, 2, L"m_regen", L"m_param", L"m_geom"},
        {1, 3, L"m_regen_surface", L"m_param_surface", L"m_geom_surface"},
        {2, 4, L"m_regen_calibration", L"m_param_calibration", L"m_geom_calibration"},
        {3, 5, L"m_regen_tool_setter", L"m_param_tool_setter", L"m_geom_tool_setter"},
    };
    for (const auto& c : cases) {
        cam_operation binding(-1);
        ASSERT_TRUE(binding.CreateCycleProbingOperation(c.command_kind)) << c.command_kind;
        const operation& r = *record(binding.id);
        EXPECT_EQ(binding.operation_kind, c.kind);
        EXPECT_EQ(GetOperationKind(binding.id), c.kind);
        EXPECT_EQ(entry(r.regenerate_entry), c.regenerate);
        EXPECT_EQ(entry(r.parameter_entry), c.parameter);
        EXPECT_EQ(entry(r.geometry_entry), c.geometry);
    }
}

TEST_F(OperationCreation, AnUnknownCommandKindKeepsAProbingKindAndFailsOtherwise)
{
    cam_operation calibration(-1);
    calibration.operation_kind = 4;
    // Command 7 has no kind of its own, so the 4 set beforehand is kept and decides the entry
    // names.
    ASSERT_TRUE(calibration.CreateCycleProbingOperation(7));
    EXPECT_EQ(calibration.operation_kind, 4);
    EXPECT_EQ(entry(record(calibration.id)->regenerate_entry), L"m_regen_calibration");

    cam_operation plain(-1);
    // Here the binding starts with kind 0, so there is nothing to fall back on. The record has
    // already been stored by then and stays in the list with empty entry names.
    EXPECT_FALSE(plain.CreateCycleProbingOperation(-1));
    EXPECT_EQ(plain.operation_kind, 0);
    EXPECT_EQ(entry(record(plain.id)->regenerate_entry), L"");
    EXPECT_NE(win32::debug_output().find(
                  L"Operation::CreateCycleProbingOperation() - Unexpected operation type!\n"),
              std::wstring::npos);
}

TEST_F(OperationCreation, AFailedStoreGivesNoOperation)
{
    // The first argument is the operation manager action to fail, here 2 for storing. Without a
    // second argument the next such call fails, so the failure is set up again before each
    // attempt.
    host::fail_operation_manager(2);
    EXPECT_EQ(CreateProbingHostOperation(), -1);
    host::fail_operation_manager(2);
    EXPECT_EQ(CreateCompanionHostOperation(), -1);
    // A refused first store must leave nothing behind from either creation function.
    EXPECT_EQ(record_count(), 0);

    host::fail_operation_manager(2);
    cam_operation binding(-1);
    EXPECT_FALSE(binding.CreateCycleProbingOperation(0));
    EXPECT_EQ(binding.id, -1);

    // The second argument picks which store fails. The first one, which adds the record, succeeds;
    // the second, which would write the entry names, is refused. The result is false although the
    // record exists and refused.id is valid.
    host::fail_operation_manager(2, 2);
    cam_operation refused(-1);
    EXPECT_FALSE(refused.CreateCycleProbingOperation(0));
    EXPECT_EQ(entry(record(refused.id)->regenerate_entry), L"");
    EXPECT_NE(win32::debug_output().find(
                  L"Operation::CreateCycleProbingOperation() - Failed to rewrite operation!\n"),
              std::wstring::npos);
}

TEST_F(OperationCreation, ACompanionRecordIsNeitherNewNorSelected)
{
    const int id = CreateCompanionHostOperation();
    ASSERT_GT(id, 0);
    const operation& r = *record(id);
    EXPECT_EQ(r.type, 19);
    EXPECT_EQ(host::get_text(r.addin_file), L"TorvaneProbing.dll");
    EXPECT_EQ(host::get_text(r.name), L"Torvane Probing");
    // A companion accompanies the probing record and is not an operation the user has just made,
    // so it carries neither mark. Its entry names stay empty and its kind is 1.
    EXPECT_EQ(r.new_mark, 0);
    EXPECT_EQ(r.selected, 0);
    EXPECT_EQ(r.word_2152, 0);
    EXPECT_EQ(entry(r.regenerate_entry), L"");
    EXPECT_EQ(GetOperationKind(id), 1);
}

TEST_F(OperationCreation, OnAMillTurnGroupTheCompanionIsLinkedBothWays)
{
    app().mill_turn = true;
    cam_operation binding(-1);
    ASSERT_TRUE(binding.CreateCycleProbingOperation(0));
    ASSERT_EQ(record_count(), 2);
    const int probing_id = binding.id;
    // The companion is stored after the probing record, so it is the second entry of the list.
    const int companion_id = Hvn::Globals::Database::MainOpMgr().GetMainOpList()[1].op_id;
    ASSERT_NE(companion_id, probing_id);
    EXPECT_EQ(record(companion_id)->type, 19);
    // Both records hold the identical text, which names the companion as dummy_id and the probing
    // operation as probing_id. Either side can therefore find the other, whichever record is read.
    EXPECT_EQ(link_text(probing_id), link_of(companion_id, probing_id));
    EXPECT_EQ(link_text(companion_id), link_of(companion_id, probing_id));
    const std::wstring comment = L"Probing Operation " + std::to_wstring(probing_id);
    EXPECT_EQ(binding.comment, comment);
    EXPECT_EQ(host::get_text(record(probing_id)->comment), comment);
    // Creation puts the comment on the probing record only; the companion starts without one.
    EXPECT_EQ(host::get_text(record(companion_id)->comment), L"");
    // The has_companion flag marks the probing side of the pair and is not mirrored.
    EXPECT_EQ(record(probing_id)->has_companion, 1);
    EXPECT_EQ(record(companion_id)->has_companion, 0);
    EXPECT_EQ(entry(record(probing_id)->regenerate_entry), L"m_regen");

    const Json::Value link = ReadOperationLinkJson(probing_id);
    EXPECT_EQ(OperationLinkId(link, "dummy_id"), companion_id);
    EXPECT_EQ(OperationLinkId(link, "probing_id"), probing_id);
}

TEST_F(OperationCreation, WithoutCompanionTheRecordStaysUnlinked)
{
    app().mill_turn = true;
    // The first store adds the probing record and the second would add the companion. Its failure
    // is tolerated: creation still succeeds, but link, comment and has_companion stay as on a mill
    // group.
    host::fail_operation_manager(2, 2);
    cam_operation binding(-1);
    ASSERT_TRUE(binding.CreateCycleProbingOperation(0));
    EXPECT_EQ(record_count(), 1);
    EXPECT_EQ(link_text(binding.id), "");
    EXPECT_EQ(binding.comment, L"");
    EXPECT_EQ(record(binding.id)->has_companion, 0);
}

TEST_F(OperationCreation, InPreviewNoCompanionIsMade)
{
    app().mill_turn = true;
    app().preview = true;
    cam_operation binding(-1);
    // Creation in preview succeeds like any other; mill-turn mode alone does not lead to a
    // companion.
    ASSERT_TRUE(binding.CreateCycleProbingOperation(0));
    EXPECT_EQ(record_count(), 1);
    EXPECT_EQ(link_text(binding.id), "");
    EXPECT_EQ(binding.comment, L"");
    EXPECT_EQ(record(binding.id)->has_companion, 0);
}

TEST_F(OperationCreation, TheCompanionFormLinksANewCompanionOnlyInMillTurnMode)
{
    const int probing_id = CreateProbingHostOperation();
    // The stamp grows when a record is stored, which shows a store even where no visible field
    // changes.
    const std::uint64_t stamp = record(probing_id)->change_stamp;
    // The companion_of wrapper selects the static overload; a bare integer would be taken as a
    // command kind. Outside mill-turn mode the result is -1 and no record is added.
    EXPECT_EQ(cam_operation::CreateCycleProbingOperation(cam_operation::companion_of{probing_id}), -1);
    EXPECT_EQ(record_count(), 1);
    EXPECT_GT(record(probing_id)->change_stamp, stamp) << "the probing record is stored in any case";

    app().mill_turn = true;
    const int companion_id = cam_operation::CreateCycleProbingOperation(cam_operation::companion_of{probing_id});
    ASSERT_GT(companion_id, 0);
    EXPECT_EQ(record(companion_id)->type, 19);
    EXPECT_EQ(link_text(probing_id), link_of(companion_id, probing_id));
    EXPECT_EQ(link_text(companion_id), link_of(companion_id, probing_id));
    EXPECT_EQ(cur_op.op_id, probing_id);

    // The first store adds another companion and the second is the probing record's, which fails.
    // The result is still the new companion's id, larger than the previous one, so a caller cannot
    // tell from it that the link was stored on the probing side.
    host::fail_operation_manager(2, 2);
    EXPECT_GT(cam_operation::CreateCycleProbingOperation(cam_operation::companion_of{probing_id}), companion_id)
        << "the companion id is returned although the probing record was not stored";
    EXPECT_NE(win32::debug_output().find(
                  L"Operation::CreateCycleProbingOperation() - Failed to rewrite operation!\n"),
              std::wstring::npos);
}

TEST_F(OperationCreation, TheLinkIsReadUpToItsFirstZeroAndNullWhenItDoesNotParse)
{
    const int id = CreateProbingHostOperation();
    EXPECT_TRUE(ReadOperationLinkJson(id).isNull()) << "an empty area";
    EXPECT_TRUE(ReadOperationLinkJson(id + 1).isNull()) << "no record";

    const auto put = [&](const std::string& text) {
        // The area is zeroed first, so a shorter text does not keep the tail of a longer one from
        // an earlier case.
        operation& r = *record(id);
        std::memset(r.link_json, 0, sizeof r.link_json);
        std::memcpy(r.link_json, text.data(), std::min(text.size(), sizeof r.link_json));
    };
    put("{\"dummy_id\":");
    EXPECT_TRUE(ReadOperationLinkJson(id).isNull());
    // The explicit length 32 carries the text past its embedded zero: 29 characters of JSON, the
    // line feed, the zero and one more brace. The brace would spoil the parse if reading went
    // beyond the zero.
    put(std::string("{\"dummy_id\":8,\"probing_id\":3}\n\0{", 32));
    EXPECT_EQ(OperationLinkId(ReadOperationLinkJson(id), "dummy_id"), 8);
    std::string full = "{\"dummy_id\":9,\"probing_id\":3}";
    // Spaces are valid after a JSON value, so the text still parses with the whole area filled.
    // Reading has to stop at the size of the area, as no zero byte ends it.
    full.resize(sizeof(operation::link_json), ' ');
    put(full);
    EXPECT_EQ(OperationLinkId(ReadOperationLinkJson(id), "dummy_id"), 9) << "an area without zero byte";

    // Valid JSON of another shape gives -1 instead of an error: an array has no members to look
    // up, and an id stored as a string is not converted.
    put("[1, 2]");
    EXPECT_EQ(OperationLinkId(ReadOperationLinkJson(id), "dummy_id"), -1);
    put("{\"dummy_id\":\"4\"}");
    EXPECT_EQ(OperationLinkId(ReadOperationLinkJson(id), "dummy_id"), -1);
}

TEST_F(OperationCreation, OnlyTheFormerFileNameIsRenamed)
{
    // The comparison is exact, including case. A name that does not match counts as success too,
    // but the record is then not stored, which the stored column checks through the change stamp.
    const struct {
        const wchar_t* file;
        const wchar_t* after;
        bool stored;
    } cases[] = {
        {L"QuellorProbing.dll", L"TorvaneProbing.dll", true},
        {L"TorvaneProbing.dll", L"TorvaneProbing.dll", false},
        {L"quellorprobing.dll", L"quellorprobing.dll", false},
        {L"Other.dll", L"Other.dll", false},
    };
    for (const auto& c : cases) {
        const int id = CreateProbingHostOperation();
        host::set_text(record(id)->addin_file, c.file);
        const std::uint64_t stamp = record(id)->change_stamp;
        cam_operation binding(id);
        EXPECT_TRUE(binding.RenameLegacyAddinFile()) << c.file;
        EXPECT_EQ(host::get_text(record(id)->addin_file), c.after);
        EXPECT_EQ(record(id)->change_stamp > stamp, c.stored) << c.file;
    }
}

TEST_F(OperationCreation, RenamingFailsWithoutRecordOrWhenTheStoreFails)
{
    cam_operation missing(-1);
    EXPECT_FALSE(missing.RenameLegacyAddinFile());
    EXPECT_NE(win32::debug_output().find(L"Operation::Load() - Operation is nullptr!\n"), std::wstring::npos);

    const int id = CreateProbingHostOperation();
    host::set_text(record(id)->addin_file, L"QuellorProbing.dll");
    cam_operation binding(id);
    host::fail_operation_manager(2);
    EXPECT_FALSE(binding.RenameLegacyAddinFile());
    // The listed record keeps the former name when the store is refused, so the rename can be
    // tried again later.
    EXPECT_EQ(host::get_text(record(id)->addin_file), L"QuellorProbing.dll");
}

class DeleteNewWithCompanion : public OperationCreation {
protected:
    // A probing operation and, in mill-turn mode outside preview, its companion.
    int create()
    {
        cam_operation binding(-1);
        EXPECT_TRUE(binding.CreateCycleProbingOperation(0));
        return binding.id;
    }
};

TEST_F(DeleteNewWithCompanion, RemovesANewRecordAndItsCompanion)
{
    app().mill_turn = true;
    const int kept = create();
    // Clearing the mark makes the first pair count as saved, so removing the second one shows that
    // only the linked companion goes and not every record of type 19.
    record(kept)->new_mark = 0;
    const int id = create();
    ASSERT_EQ(record_count(), 4);
    cam_operation binding(id);
    binding.DeleteNewWithCompanion();
    EXPECT_EQ(record_count(), 2);
    EXPECT_EQ(record(id), nullptr);
    EXPECT_EQ(record(OperationLinkId(ReadOperationLinkJson(kept), "dummy_id"))->type, 19) << "another pair stays";
}

TEST_F(DeleteNewWithCompanion, LeavesSavedOperationsUnlinkedRecordsAndMillGroupsAlone)
{
    app().mill_turn = true;
    const int saved = create();
    // Only the probing record's mark is cleared. That is enough for both records of the pair to
    // stay.
    record(saved)->new_mark = 0;
    cam_operation(saved).DeleteNewWithCompanion();
    EXPECT_EQ(record_count(), 2);

    // Preview is switched on just to obtain a new record without a link, and off again so that the
    // missing link is the only reason it is left alone.
    app().preview = true;
    const int unlinked = create();
    app().preview = false;
    cam_operation(unlinked).DeleteNewWithCompanion();
    EXPECT_NE(record(unlinked), nullptr);

    app().mill_turn = false;
    const int mill = create();
    cam_operation(mill).DeleteNewWithCompanion();
    EXPECT_NE(record(mill), nullptr) << "on mill groups deleting the record is the caller's task";
    // The saved pair, the unlinked record and the mill record make 2 + 1 + 1 = 4, so nothing was
    // removed in the whole test.
    EXPECT_EQ(record_count(), 4);
}

TEST_F(DeleteNewWithCompanion, AMissingCompanionDoesNotKeepTheRecord)
{
    app().mill_turn = true;
    const int id = create();
    const int companion_id = OperationLinkId(ReadOperationLinkJson(id), "dummy_id");
    // The deletion works on a copy, so the call does not receive a pointer into the list it is
    // about to shorten.
    operation doomed = *record(companion_id);
    char ok = 0;
    operation_manager(&doomed, 4, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    cam_operation(id).DeleteNewWithCompanion();
    EXPECT_EQ(record_count(), 0);
}

}  // namespace operation_creation_test

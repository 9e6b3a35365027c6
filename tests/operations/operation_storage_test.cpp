/*
 * Runs cam_operation's save and load paths against a scriptable host and checks the records, log
 * text and chains they leave behind. The fixture adds operation records straight to the host, and
 * text_operation binds to one by id and supplies a plain string as the data to store. Saving
 * splits that text into chunk records owned by the operation, and loading joins them again by
 * index. Many tests alter the host's live record or its entries between the two steps, then check
 * what a newly bound operation makes of them. Host state such as chains and the debug log outlives
 * a single call, so it is cleared before the steps whose exact output is compared.
 */
#include "operations/cam_operation.h"

#include "cam/entity_ref.h"
#include "cam/host_levels.h"
#include "cam/operation_kind.h"
#include "cam/host_document_fixture.h"
#include "operations/operation_data.h"

#include <torvane/chains.h>
#include <torvane/levels.h>
#include <torvane/main_attributes.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>
#include <win32_standin.h>

#include <cstring>
#include <string>

namespace operation_storage_test {

using namespace probing::cam;

// Saves a given text through the base and records what a load hands over.
const Hvn::Tool::TlID probe_id(std::wstring(L"{00000001-0000-0000-0000-000000000001}"));

class text_operation : public cam_operation {
public:
    // Carries the id under which SetUp registers its assembly with the tool manager.
    explicit text_operation(int host_id) : cam_operation(host_id) { tool.id = probe_id; }
    std::string text;
    std::vector<char> received;
    bool SaveOperationData(std::vector<char>& data) override
    {
        // The caller's buffer is overwritten here, so Save always stores the text member; tests
        // that pass their own bytes call the base version directly.
        data.assign(text.begin(), text.end());
        return cam_operation::SaveOperationData(data);
    }
    bool ReadOperationData(const std::vector<char>& data) override
    {
        // Accepts anything, so a failing Load comes from the base's own steps and not from
        // parsing; received changes only when this hook is reached.
        received = data;
        return true;
    }
};

// N is deduced from the array. The text must be shorter than N, so that at least one of the zeros
// written first remains as terminator.
template <std::size_t N>
void set_text(char16_t (&field)[N], const std::u16string& text)
{
    std::fill(std::begin(field), std::end(field), u'\0');
    std::copy(text.begin(), text.end(), field);
}

// Gives the tests direct access to host records and entries, beside helpers that go through
// text_operation. Ids returned by add_record and host_copy are the key to all the other helpers.
class OperationStorage : public HostDocument {
protected:
    void SetUp() override
    {
        HostDocument::SetUp();
        // Chains and debug output are held by the host and not by the fixture, and some tests
        // compare them in full, so leftovers would break those comparisons.
        host::reset_chains();
        win32::clear_debug_output();
        auto assembly = std::make_shared<Hvn::Tool::TlAssembly>();
        assembly->SetID(probe_id);
        auto mill = std::make_shared<Hvn::Tool::TlToolMill>();
        mill->SetID(Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-000000000002}")));
        assembly->SetMillTool(mill);
        ASSERT_TRUE(Hvn::Tool::GetTlMgr()->Add(assembly, false));
    }

    // A new probing record (new mark set) of the add-in file and regenerate entry given.
    static int add_record(const std::u16string& file = u"TorvaneProbing.dll", const std::u16string& regen = u"")
    {
        operation record;
        // Zeroes every field not set below, including op_id, which the host fills in while adding
        // the record.
        std::memset(&record, 0, sizeof record);
        record.type = 16;
        record.new_mark = 1;
        set_text(record.addin_file, file);
        set_text(record.regenerate_entry, regen);
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        return record.op_id;
    }
    // Returns the host's own record, not a copy, so assigning through it changes what the next
    // save or load sees. The id must exist, because the lookup result is dereferenced unchecked.
    static operation& live(int id) { return *Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }
    // The host's copy of the record (its bytes, its header naming the original) under a new id.
    static int host_copy(int id)
    {
        operation copy = live(id);
        // With the id cleared, the host adds a new record and writes the new id back, which is
        // what gets returned.
        copy.op_id = 0;
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&copy, 2, &entry, &ok);
        return copy.op_id;
    }

    // Returns every stored record of the operation in host order, geometry records of kind 9 as
    // well as text chunks of kind 36.
    static std::vector<ChunkRecord> chunks(int id)
    {
        std::vector<ChunkRecord> result;
        ent scratch;
        for (const ent_tp& record : GetAllTpEntities(id, &scratch, true)) {
            ChunkRecord data;
            std::memcpy(&data, record.data, sizeof data);
            result.push_back(data);
        }
        return result;
    }
    // Reads the text through a fresh operation, so nothing held by an earlier object can hide what
    // is stored. It bypasses Load and its hook, and since the result is ignored, a failed load
    // shows up as an empty string.
    static std::string loaded(int id)
    {
        text_operation op(id);
        // add_record leaves the regenerate entry empty by default, so the kind is set by hand to
        // 2, the value OperationKinds expects for "m_regen".
        op.operation_kind = 2;
        std::vector<char> data;
        op.LoadOperationData(data);
        return {data.begin(), data.end()};
    }
    static std::unique_ptr<text_operation> saved(int id, const std::string& text)
    {
        auto op = std::make_unique<text_operation>(id);
        op->operation_kind = 2;
        op->text = text;
        // ASSERT_TRUE needs a function returning void, so a failed save is reported here but the
        // operation is still returned.
        EXPECT_TRUE(op->Save());
        return op;
    }
    static std::wstring log() { return win32::debug_output(); }

    // The entries of the operation's chunk records in host list order.
    static std::vector<DB_LIST_ENT*> chunk_entries(int id)
    {
        std::vector<DB_LIST_ENT*> entries;
        for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
            ChunkRecord data;
            std::memcpy(&data, entry->e.u.bytes, sizeof data);
            // The bytes are copied out for every entry, but record_kind only means something once
            // owner and association match. Kind 36 leaves out the geometry records that chunks()
            // would include.
            if (entry->e.h.owner == id && entry->e.h.association == 2 && data.record_kind == 36)
                entries.push_back(entry);
        }
        return entries;
    }
    static void set_index(DB_LIST_ENT* entry, std::uint64_t index)
    {
        // Patches the index inside the host's entry without going through a save, which is how the
        // tests produce damaged data.
        std::memcpy(entry->e.u.bytes + offsetof(ChunkRecord, index), &index, sizeof index);
    }
};

TEST_F(OperationStorage, ChunkCountsAndPayloads)
{
    struct row {
        std::size_t length;
        std::vector<std::size_t> payloads;
    };
    // A chunk holds 742 bytes and the count is length / 742 + 1, so an exact multiple ends with an
    // empty chunk: 742 gives 742 and 0, 743 gives 742 and 1, 1500 gives 742, 742 and 16, and an
    // empty text still gets one record.
    for (const row& c : {row{742, {742, 0}}, row{743, {742, 1}}, row{0, {0}}, row{1500, {742, 742, 16}}}) {
        const int id = add_record();
        const std::string text(c.length, 'a');
        text_operation op(id);
        op.operation_kind = 2;
        std::vector<char> data(text.begin(), text.end());
        // The qualified call skips the override, which would replace the bytes with the empty text
        // member.
        ASSERT_TRUE(op.cam_operation::SaveOperationData(data));
        EXPECT_TRUE(data.empty());
        const auto stored = chunks(id);
        ASSERT_EQ(stored.size(), c.payloads.size()) << c.length;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            // Indexes start at 1, while the loop counts from 0.
            EXPECT_EQ(stored[i].index, i + 1);
            EXPECT_EQ(stored[i].record_kind, 36);
            EXPECT_EQ(stored[i].operation_id, id);
            EXPECT_EQ(stored[i].entity_id, op.header.anchor_id);
            // A full payload has no zero within its 742 bytes, so strlen runs on into what follows
            // and can only be compared with "at least".
            EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(stored[i].payload)) >= c.payloads[i], true);
            // Gives the exact length: the search stops at the first zero, or at the end of the
            // payload, 742, when the chunk is full.
            EXPECT_EQ(std::find(stored[i].payload, stored[i].payload + 742, 0) - stored[i].payload,
                      static_cast<std::ptrdiff_t>(c.payloads[i]));
        }
        EXPECT_EQ(live(id).stored_records, static_cast<std::int32_t>(c.payloads.size()));
        std::vector<char> back;
        // An empty text leaves one record behind, yet loading it reports false.
        EXPECT_EQ(op.LoadOperationData(back), c.length > 0);
        EXPECT_EQ(back.size(), c.length);
    }
}

TEST_F(OperationStorage, ShuffledChunksJoinInIndexOrder)
{
    const int id = add_record();
    // 742 + 742 + 1 bytes make three chunks with distinct letters, so a wrong joining order would
    // change the text.
    const std::string text = std::string(742, 'a') + std::string(742, 'b') + "c";
    saved(id, text);
    host::rotate_tp_entities(true);
    // Confirms that the rotation really put the last chunk first; otherwise the load below would
    // prove nothing about ordering.
    EXPECT_EQ(chunks(id).front().index, 3u);
    EXPECT_EQ(loaded(id), text);
}

TEST_F(OperationStorage, ChunksWithAGapOrARepeatDoNotLoad)
{
    const std::string text = std::string(742, 'a') + std::string(742, 'b') + "c";
    // Starting from indexes 1, 2, 3, the cases leave 1 and 3, then 2 and 3, then 1, 2, 2, and
    // finally 1, 2, 4. The last two keep the right number of chunks, so counting alone would not
    // catch them.
    const struct {
        const char* name;
        void (*damage)(const std::vector<DB_LIST_ENT*>&);
    } cases[] = {
        {"middle chunk missing", [](const std::vector<DB_LIST_ENT*>& c) { DeleteEntity(c[1], false, false, false, false, false); }},
        {"first chunk missing", [](const std::vector<DB_LIST_ENT*>& c) { DeleteEntity(c[0], false, false, false, false, false); }},
        {"index repeated", [](const std::vector<DB_LIST_ENT*>& c) { set_index(c[2], 2); }},
        {"index beyond the count", [](const std::vector<DB_LIST_ENT*>& c) { set_index(c[2], 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = add_record();
        saved(id, text);
        // Stops the test before a damage function indexes up to c[2] on a shorter list.
        ASSERT_EQ(chunk_entries(id).size(), 3u);
        c.damage(chunk_entries(id));
        win32::clear_debug_output();
        text_operation op(id);
        op.operation_kind = 2;
        // The prefilled byte shows that a failed load leaves the caller's buffer untouched instead
        // of clearing it or handing over a partial text.
        std::vector<char> data{'x'};
        EXPECT_FALSE(op.LoadOperationData(data));
        EXPECT_EQ(data, std::vector<char>{'x'});
        EXPECT_EQ(log(), L"cam::Operation::LoadOperationData()\n"
                         L"Operation::LoadOperationData() - Chunks missing or repeated, data not loaded!\n");
        EXPECT_TRUE(ReadStoredChunks(id).empty());
        EXPECT_FALSE(op.Load());
        EXPECT_TRUE(op.load_failed);
    }
}

TEST_F(OperationStorage, AnOperationWhoseDataDidNotLoadIsNotSaved)
{
    const int id = add_record();
    saved(id, std::string(800, 'a'));
    // 800 bytes make two chunks, 742 and 58; changing the first index from 1 to 3 leaves 3 and 2,
    // which cannot be joined.
    set_index(chunk_entries(id)[0], 3);
    text_operation op(id);
    op.operation_kind = 2;
    EXPECT_FALSE(op.Load());
    // Marks the operation as changed, so the refusal below is due to the failed load and not to
    // there being nothing to save.
    op.modified = true;
    op.text = "{}";
    win32::clear_debug_output();
    EXPECT_FALSE(op.Save());
    EXPECT_EQ(log(), L"cam::Operation::Save()\n"
                     L"Operation::Save() - Operation data was not loaded, not saved!\n");
    EXPECT_EQ(chunk_entries(id).size(), 2u);  // the damaged data stays for repair
    // Restoring the one damaged index brings back the whole text, which proves that the refused
    // save did not touch the chunks.
    set_index(chunk_entries(id)[0], 1);
    EXPECT_EQ(loaded(id), std::string(800, 'a'));
}

TEST_F(OperationStorage, FirstSaveWritesHeaderAnchorAndRegenerates)
{
    const int id = add_record();
    // A nonzero byte in the legacy area, which the first successful save is expected to clear.
    live(id).legacy_header[3] = '\n';
    auto op = saved(id, "{\"1\":{}}");
    const operation& record = live(id);
    // The header is seven 32-bit values, 28 bytes, at the start of hookin_data; the bytes from 28
    // up to 470 must be zero.
    std::int32_t fields[7];
    std::memcpy(fields, record.hookin_data, sizeof fields);
    // The second value is the record's own id and the third its anchor's id. A copied record keeps
    // the original's values here, which is how a copy can be told apart.
    const std::int32_t expected[7] = {2, id, op->header.anchor_id, 25, 7, 3, 2018};
    EXPECT_TRUE(std::equal(std::begin(fields), std::end(fields), std::begin(expected)));
    EXPECT_TRUE(std::all_of(record.hookin_data + 28, record.hookin_data + 470, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(record.new_mark, 0);
    EXPECT_EQ(record.legacy_header[3], 0);

    const DB_LIST_ENT* anchor = host::find_entity(op->header.anchor_id);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->e.h.type, host::entity_point);
    // The anchor's position is derived from the operation id, so id 5 would put x and z at 1005.
    EXPECT_EQ(anchor->e.u.pt.position.x, id + 1000.0);
    EXPECT_EQ(anchor->e.u.pt.position.z, id + 1000.0);
    EXPECT_EQ(anchor->e.h.level, GetProbingDataLevel());
    EXPECT_EQ(anchor->e.h.color, main_color);
    EXPECT_NE(log().find(L"cam::Operation::SaveOperationData() - Create Probing level geometry\n"), std::wstring::npos);

    // A later save of a changed operation reuses the anchor and only invalidates.
    op->modified = true;
    op->text = "{\"2\":{}}";
    const int anchor_id = op->header.anchor_id;
    // Operation code 7 is set to fail, so the successful save below shows that a later save does
    // not depend on it.
    host::fail_operation_manager(7);
    EXPECT_TRUE(op->Save());
    EXPECT_EQ(op->header.anchor_id, anchor_id);
    EXPECT_EQ(loaded(id), "{\"2\":{}}");
    // Still one record: the new chunk replaced the old one instead of being added beside it.
    EXPECT_EQ(chunks(id).size(), 1u);

    // A deleted anchor is replaced.
    DeleteEntity(host::find_entity(anchor_id), false, false, false, false, false);
    op->modified = true;
    EXPECT_TRUE(op->Save());
    EXPECT_NE(op->header.anchor_id, anchor_id);
}

TEST_F(OperationStorage, UnchangedOperationIsNotWrittenAgain)
{
    const int id = add_record();
    auto op = saved(id, "x");
    // Taken after the first save, so an equal stamp later means that the second Save returned true
    // without writing the record.
    const std::uint64_t stamp = live(id).change_stamp;
    EXPECT_FALSE(op->Modified());
    EXPECT_TRUE(op->Save());
    EXPECT_EQ(live(id).change_stamp, stamp);
}

TEST_F(OperationStorage, HostCopiedRecordGetsANewAnchor)
{
    const int id = add_record();
    auto original = saved(id, "x");
    const int copy = host_copy(id);
    text_operation op(copy);
    op.operation_kind = 2;
    // Hands the operation a header that names another record, as a copy made by the host would
    // have.
    op.header = original->header;
    op.text = "y";
    // The header's operation id differs from the bound record, so validation fails and resets the
    // anchor to -1. That counts as a modification, so the next Save is not skipped and creates an
    // anchor for the copy alone.
    EXPECT_FALSE(op.ValidateProbingHookinData());
    EXPECT_EQ(op.header.anchor_id, -1);
    EXPECT_TRUE(op.Modified());
    ASSERT_TRUE(op.Save());
    EXPECT_NE(op.header.anchor_id, original->header.anchor_id);
    EXPECT_EQ(loaded(id), "x");
    EXPECT_EQ(loaded(copy), "y");
}

// The host copies a record with its stored records: the copy's header still names the
// original, and a binding that loaded it reads the copy's own records again, never the
// original's (which the original's later saves change); the original's only while the copy has
// none of its own.
TEST_F(OperationStorage, AHostCopyReadsItsOwnRecordsAndTheOriginalsOnlyWithoutThem)
{
    const int id = add_record();
    auto original = saved(id, "x");
    const int copy = host_copy(id);
    text_operation stored(copy);
    std::vector<char> own{'y'};
    // Stores chunks on the copy without rewriting its header, so the header still names the
    // original when op loads below.
    ASSERT_TRUE(stored.ReplaceOperationData(own));

    text_operation op(copy);
    op.operation_kind = 2;
    ASSERT_TRUE(op.Load());
    EXPECT_EQ(op.header.operation_id, id);
    EXPECT_EQ(std::string(op.received.begin(), op.received.end()), "y");
    // The original saved again after the copy was loaded: the copy still reads its own.
    original->modified = true;
    original->text = "z";
    ASSERT_TRUE(original->Save());
    ASSERT_EQ(loaded(id), "z");
    ASSERT_TRUE(op.Load());
    EXPECT_EQ(std::string(op.received.begin(), op.received.end()), "y");
    // Without records of its own the copy falls back to the original's, and gets the latest saved
    // text "z", not the "x" that was there when it was copied.
    DeleteOperationRecords(copy);
    ASSERT_TRUE(op.Load());
    EXPECT_EQ(std::string(op.received.begin(), op.received.end()), "z");
}

TEST_F(OperationStorage, ReferencedPointsAndCurvesAreStored)
{
    const int id = add_record();
    const int point = add_point({1, 2, 3});
    ent line = blank(host::entity_line);
    const int line_id = add(line);
    ent arc = blank(host::entity_arc);
    const int arc_id = add(arc);
    text_operation op(id);
    op.operation_kind = 2;
    op.text = "x";
    // Mixes curves and a point in an order unlike that of their creation, and adds 9999, which
    // matches no entity created here; the save must succeed regardless.
    op.referenced_entity_ids = {arc_id, point, line_id, 9999};
    ASSERT_TRUE(op.Save());
    std::vector<ChunkRecord> geometry;
    for (const ChunkRecord& c : chunks(id))
        if (c.record_kind == 9)
            geometry.push_back(c);
    ASSERT_EQ(geometry.size(), 1u);
    EXPECT_EQ(geometry[0].entity_id, point);
    EXPECT_EQ(geometry[0].entity_type, host::entity_point);
    const auto& kept = host::operation_chains().at(id);
    EXPECT_EQ(kept.name, L"Chain 1");
    // The line comes before the arc, which is the order they were added to the document and not
    // the order of the referenced ids.
    EXPECT_EQ(kept.curve_ids, (std::vector<std::int32_t>{line_id, arc_id}));
    // The order matters: both curves are added and the chain appended before the manager call with
    // action 1 stores it, and the chain memory is released only after that.
    EXPECT_EQ(host::chain_calls(),
              (std::vector<std::string>{"chain_manager 0/2", "add_curve_to_chain", "add_curve_to_chain", "append_chain",
                                        "chain_manager 1/1", "free_chain_mem", "chain_manager 0/3", "unselect_chains"}));
    // The geometry record has the same owner as the text chunk but must not leak into the joined
    // text.
    EXPECT_EQ(loaded(id), "x");
}

TEST_F(OperationStorage, FailedResaveKeepsThePreviousData)
{
    // Covers two points of failure: a chunk that the host refuses, and the rewrite of the record
    // after the chunks are written.
    for (const bool refuse_chunk : {true, false}) {
        const int id = add_record();
        auto op = saved(id, std::string(800, 'a'));
        live(id).legacy_header[0] = '\n';  // legacy data stays until a save succeeds
        // Counted after the first save, so an equal count after the failure means that any new
        // chunks were removed again and the old ones kept.
        const std::size_t before = host::entity_count();
        set_text(live(id).comment, u"before");
        // These changes exist only in the operation object; a failed save must not let them reach
        // the live record.
        op->comment = L"after";
        op->misc_integers[0] = 42;
        op->modified = true;
        op->text = std::string(800, 'b');
        win32::clear_debug_output();
        if (refuse_chunk)
            host::refuse_store_ent_assoc(2);
        else
            host::fail_operation_manager(2, 2);  // the store at the end of writing the chunks
        EXPECT_FALSE(op->Save());
        const std::wstring trace = refuse_chunk ? L"Operation::SaveOperationData() - Chunk not saved!\n"
                                                : L"Operation::SaveOperationData() - Failed to rewrite operation!\n";
        EXPECT_NE(log().find(trace + L"Operation::Save() - Failed to save operation data!\n"), std::wstring::npos);
        EXPECT_EQ(host::entity_count(), before);
        EXPECT_EQ(live(id).legacy_header[0], '\n');
        // The record's fields still match the data they were stored with.
        EXPECT_EQ(host::get_text(live(id).comment), L"before");
        EXPECT_EQ(live(id).misc_integers[0], 0);
        live(id).legacy_header[0] = 0;
        EXPECT_EQ(loaded(id), std::string(800, 'a'));
    }
}

TEST_F(OperationStorage, OperationKinds)
{
    struct row {
        std::int16_t type;
        std::u16string file, regen;
        int kind;
    };
    // The kind follows from record type, add-in file and regenerate entry together. Both probing
    // file names are recognised, an unknown entry in one of them gives -1, and "m_regen" under
    // another file gives just 1. Types 17, 69 and 139 give 0 without a file, while type 3 gives 1.
    const row rows[] = {
        {16, u"TorvaneProbing.dll", u"m_regen", 2},       {16, u"QuellorProbing.dll", u"m_regen_surface", 3},
        {0, u"TorvaneProbing.dll", u"m_regen_calibration", 4}, {16, u"TorvaneProbing.dll", u"m_regen_tool_setter", 5},
        {16, u"TorvaneProbing.dll", u"m_other", -1},      {16, u"Other.dll", u"m_regen", 1},
        {17, u"", u"", 0}, {69, u"", u"", 0}, {139, u"", u"", 0}, {3, u"", u"", 1},
    };
    for (const row& c : rows) {
        const int id = add_record(c.file, c.regen);
        // add_record always stores type 16, so the row's type is set on the live record
        // afterwards.
        live(id).type = c.type;
        EXPECT_EQ(GetOperationKind(id), c.kind) << c.type;
    }
    // An id without a record gives -1, the same result as an unknown regenerate entry.
    EXPECT_EQ(GetOperationKind(4711), -1);
}

TEST_F(OperationStorage, OtherAddinRecordIsNotSaved)
{
    const int id = add_record(u"Other.dll");
    text_operation op(id);
    // The kind is not set by hand here: the constructor took it from the record's file name.
    EXPECT_EQ(op.operation_kind, 1);
    const std::uint64_t stamp = live(id).change_stamp;
    // Save reports success although it writes nothing; only the log line and the unchanged stamp
    // tell the difference.
    EXPECT_TRUE(op.Save());
    EXPECT_EQ(live(id).change_stamp, stamp);
    EXPECT_NE(log().find(L"Operation::Save() - Tried to save non-probing operation!\n"), std::wstring::npos);
}

TEST_F(OperationStorage, TextFieldsAndMiscValues)
{
    const int id = add_record();
    set_text(live(id).name, u"Torvane Probing");
    text_operation op(id);
    op.operation_kind = 2;
    op.comment = std::wstring(200, L'c');
    op.misc_reals[0] = 1.0;
    ASSERT_TRUE(op.Save());
    // The 200 characters are cut to 119 and the field stays terminated, since the comparison reads
    // up to the first zero.
    EXPECT_EQ(std::u16string(live(id).comment), std::u16string(119, u'c'));
    EXPECT_EQ(std::u16string(live(id).name), u"Torvane Probing");
    // Real values are compared with a tolerance: a difference of 5e-10 from the saved 1.0 counts
    // as equal, while 2e-9 counts as modified.
    live(id).misc_reals[0] = 1.0 + 5e-10;
    EXPECT_FALSE(op.MiscValuesModified());
    live(id).misc_reals[0] = 1.0 + 2e-9;
    EXPECT_TRUE(op.MiscValuesModified());
}

TEST_F(OperationStorage, LegacyAreasRouteTheLoad)
{
    const int id = add_record();
    saved(id, "stored");
    // One nonzero byte anywhere in an old area should be enough to steer Load away from the
    // chunks, so the bytes set are far from the start: index 146 of the legacy header and 2999 of
    // the ancient data.
    for (const bool legacy : {true, false}) {
        if (legacy)
            live(id).legacy_header[146] = '\n';
        else
            live(id).ancient_data[2999] = 1;
        text_operation op(id);
        op.operation_kind = 2;
        win32::clear_debug_output();
        win32::clear_message_boxes();
        // A header whose first byte is NUL reads as no format: an empty old operation, "null".
        // Ancient bytes without a text layout or cycle id cannot be read.
        EXPECT_EQ(op.Load(), legacy);
        EXPECT_NE(log().find(legacy ? L"Operation::Load() - legacy_data\n" : L"Operation::Load() - ancient_data\n"),
                  std::wstring::npos);
        if (legacy) {
            EXPECT_EQ(std::string(op.received.begin(), op.received.end()), "null\n");
            EXPECT_TRUE(win32::message_boxes().empty());
        } else {
            EXPECT_NE(log().find(L"Operation::Load() - Unable to load operation data\n"), std::wstring::npos);
            ASSERT_EQ(win32::message_boxes().size(), 1u);
            EXPECT_EQ(win32::message_boxes()[0].text, L"Could not load cycle data");
            EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
        }
        // Cleared before the second pass, so that only the ancient area is set there and decides
        // the route.
        live(id).legacy_header[146] = 0;
    }
    live(id).ancient_data[2999] = 0;
    text_operation op(id);
    op.operation_kind = 2;
    // With both old areas zero again, Load returns to the chunks, which the earlier passes left
    // intact.
    EXPECT_TRUE(op.Load());
    EXPECT_EQ(std::string(op.received.begin(), op.received.end()), "stored");
    EXPECT_EQ(op.header.operation_id, id);
}

TEST_F(OperationStorage, ProbingDataOfTheGroupsLastOperation)
{
    // No operation is added in this test, and the result is empty rather than an error.
    EXPECT_TRUE(cam::Operation::get_probing_data().empty());
}

// Uses no fixture, so it resets the host's chains itself at both ends. A chain is built curve by
// curve, appended to the info structure and then stored under the operation id by the manager.
TEST(AddinChains, FailingCurveAndNaming)
{
    host::reset_chains();
    ent curve{};
    curve.h.id = 5;
    CHAIN* chain = nullptr;
    int entries = 0;
    host::fail_next_add_curve_to_chain();
    EXPECT_NE(add_curve_to_chain(&curve, 0, true, 4, &chain, &entries, -1), 0);
    EXPECT_EQ(add_curve_to_chain(&curve, 0, true, 4, &chain, &entries, -1), 0);
    // Two calls were made but only the successful one counts.
    EXPECT_EQ(entries, 1);
    chain_manager_info info;
    info.operation_id = 3;
    bool ok = false;
    chain_manager(&info, 5, &ok, 0);
    EXPECT_FALSE(ok);
    append_chain(&info.chains, chain);
    // Must be set before the call below, which then stores the appended chain under operation 3.
    info.action = 1;
    chain_manager(&info, 1, &ok, 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(host::operation_chains().at(3).curve_ids, (std::vector<std::int32_t>{5}));
    free_chain_mem();
    host::reset_chains();
    EXPECT_TRUE(host::operation_chains().empty());
}

}  // namespace operation_storage_test

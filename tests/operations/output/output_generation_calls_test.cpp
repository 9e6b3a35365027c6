/*
 * Posts probing operations through the application's dispatcher and compares the text file that a
 * call leaves with the expected records. A test first stores records, then builds a context with
 * start_posting, then makes calls: the context works on the operations as they were listed at that
 * moment, so a changed record or switch needs a new start_posting. The first tests cover the
 * context itself and data that cannot be loaded. The MillTurnPosting tests add a companion record
 * to each probing record and use the companion's id in the calls and in the posting list.
 */
#include "operations/output/output_generation.h"

#include "cam/probing_data_header.h"
#include "operations/operation_link.h"
#include "output_generation_fixture.h"

#include <torvane/entities.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace output_generation_calls_test {

using PostCalls = PostingFixture;

TEST_F(PostCalls, WithoutAContextNothingIsWritten)
{
    const int id = add_probing({point});
    app().operation_manager.refresh(true);
    bool result = true;
    // The result starts as true, so the false below must come from the call. An empty string alone
    // would not tell an empty file from an absent one, hence the separate check that no file
    // exists.
    EXPECT_EQ(call(0, id, 1, &result), "");
    EXPECT_FALSE(result);
    EXPECT_FALSE(std::filesystem::exists(nci_file()));
}

TEST_F(PostCalls, ContextsInARowEmptyTheLabelKeysWhileTheNumbersCarryOn)
{
    add_probing({point});
    start_posting();
    // Asking for a label stores it under its key and hands out the next number. The second context
    // empties the keys but not the counter, so the same key gets first + 1 below and two contexts
    // in a row never share this number.
    const auto first = app().labels.label_for(L"operation 1");
    probing::output_generation* previous = app().posting_context.get();
    start_posting();
    EXPECT_NE(app().posting_context.get(), previous);
    EXPECT_TRUE(app().labels.labels.empty());
    EXPECT_EQ(app().labels.label_for(L"operation 1"), first + 1);
    EXPECT_EQ(context().controller, app().controller);
}

TEST_F(PostCalls, TheWriterTranslatesWithTheBuiltInEnglishTexts)
{
    const int id = add_probing({point});
    start_posting();
    call(0, id, 1);
    EXPECT_EQ(context().writer.translator.translate(L"UnableToLoadOperationData"), L"Unable to load operation data");
}

TEST_F(PostCalls, ModeZeroKeepsAnUnchangedOperationAndReportsAFailure)
{
    const int id = add_probing({point});
    start_posting();
    const auto listed = app().operation_manager.find_probing(id);
    const auto before = listed->cycles.at(1);
    // The expected file holds the status in decimal, here "3", and the end marker. 0x3 is what a
    // point operation answers when nothing jumps to it.
    EXPECT_EQ(call(0, id, 1), status(0x3) + end());
    // The stored data is what the post's refresh read: the loaded form stands (a change is
    // read again, tests/operations/operation_reload_test.cpp).
    EXPECT_EQ(listed->cycles.at(1), before);
    // start_posting clears the boxes before it lists the operations, so this covers the listing,
    // the building of the context and the call.
    EXPECT_TRUE(win32::message_boxes().empty());

    // A record without stored data cannot be loaded; the call goes on.
    const int empty = add_record(16, true);
    host::set_text(record(empty)->name, L"Empty probe");
    start_posting();
    // The failure shows as status 0 in the file and as a single box naming the operation. The end
    // marker is still written, so a reader of the file finds it complete.
    EXPECT_EQ(call(0, empty, 1), status(0) + end());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to load operation data: Empty probe");
}

TEST_F(PostCalls, DataWithAMissingChunkOrTrailingTextPostsNothingAndReportsAFailure)
{
    const int id = add_probing({point});
    host::set_text(record(id)->name, L"Damaged probe");
    // The operation's stored chunks, in host list order.
    const auto chunks = [id] {
        std::vector<DB_LIST_ENT*> found;
        for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
            probing::cam::ChunkRecord data;
            // The entry's raw bytes are copied into a ChunkRecord to read its kind. Owner,
            // association and kind must all match, because the list also holds entries that are
            // not chunks of this operation.
            std::memcpy(&data, entry->e.u.bytes, sizeof data);
            if (entry->e.h.owner == id && entry->e.h.association == probing::cam::stored_data_association &&
                data.record_kind == probing::cam::chunk_record_kind)
                found.push_back(entry);
        }
        return found;
    };
    ASSERT_FALSE(chunks().empty());
    // A reference into the stored entry itself, not a copy: writing through it damages the
    // document's data in place, and the next start_posting reads the damaged bytes.
    auto& last = *reinterpret_cast<probing::cam::ChunkRecord*>(chunks().back()->e.u.bytes);
    // The whole payload is kept, not just its text, so the repair restores every byte whatever the
    // damage touched.
    const std::vector<char> payload(last.payload, last.payload + sizeof last.payload);
    const std::string trailing = " {}";
    const std::size_t length = std::strlen(reinterpret_cast<const char*>(last.payload));
    // The three added characters must fit behind the text with at least one byte to spare, since
    // the copy brings no terminator of its own.
    ASSERT_LT(length + trailing.size(), sizeof last.payload);
    const struct {
        const char* name;
        // The damage is a callable so that it runs inside the loop, on data that the turn before
        // has repaired.
        std::function<void()> damage;
    } cases[] = {
        {"index gap", [&] { last.index += 1; }},
        {"trailing text", [&] { std::memcpy(last.payload + length, trailing.data(), trailing.size()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        start_posting();
        bool result = true;
        // Both kinds of damage give the same answer as a record with no data at all: status 0,
        // result false and one box.
        EXPECT_EQ(call(0, id, 1, &result), status(0) + end());
        EXPECT_FALSE(result);
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to load operation data: Damaged probe");
        // Mode 1 on the same context must not fall back to cycles read earlier: no 9207 record
        // means that no NC text came out.
        EXPECT_EQ(call(1, id, 1, &result).find("9207"), std::string::npos);  // no cycle output
        EXPECT_FALSE(result);
        // Repaired, it posts again.
        last.index = chunks().size();
        // Both fields are put back whichever case ran. Chunk indexes count from 1, so the last one
        // equals the number of chunks.
        std::memcpy(last.payload, payload.data(), payload.size());
        start_posting();
        EXPECT_EQ(call(0, id, 1, &result), status(0x3) + end());
        EXPECT_TRUE(result);
    }
}

// Mill-turn posting: each probing record has a companion; the post names the companions.
class MillTurnPosting : public PostingFixture {
protected:
    // The probing record is added right before its companion, so the two ids are neighbours, for
    // example 1 and 2. Both records get the same link, companion first and probing operation
    // second. The companion's id is returned, as the calls use that one.
    int add_pair(std::initializer_list<const wchar_t*> cycle_ids, const cycle_edit& edit = {})
    {
        const int probing_id = add_probing(cycle_ids, true, edit);
        const int companion = add_record(19, true);
        probing::cam::WriteOperationLinkJson(*record(probing_id), companion, probing_id);
        probing::cam::WriteOperationLinkJson(*record(companion), companion, probing_id);
        return companion;
    }
    // Holds just for ids from add_pair, which adds the two records back to back; a record added
    // between them would break it.
    static int probing_of(int companion) { return companion - 1; }

    std::string mill_turn_call(int mode, int companion, int misc, bool* result = nullptr)
    {
        const auto path = nc_folder() / "Probing" /
                          (std::to_string(mode) + "_" + std::to_string(companion) + "_" + std::to_string(misc) +
                           "_Probing.PrbNci");
        // A file left by an earlier call with the same mode, companion and misc would have the
        // same name, so it is removed before the call.
        std::filesystem::remove(path);
        const bool answer = app().dispatch_post_call(mode, companion, misc);
        if (result)
            *result = answer;
        return read_file(path);
    }
};

TEST_F(MillTurnPosting, TheCompanionsNameTheirProbingOperations)
{
    const int first = add_pair({tool_change, setup});
    const int second = add_pair({point});
    const int plain = add_plain();
    app().mill_turn = true;
    app().posting_operation_ids = {first, plain};
    start_posting();
    // The list holds the companion, yet the probing operation behind it counts as posted and the
    // companion itself does not. A plain operation is listed under its own id.
    EXPECT_TRUE(probing::is_operation_posted(probing_of(first)));
    EXPECT_FALSE(probing::is_operation_posted(first));
    EXPECT_FALSE(probing::is_operation_posted(probing_of(second)));  // its companion is not listed
    EXPECT_TRUE(probing::is_operation_posted(plain));
    EXPECT_TRUE(context().operation_entries.contains(probing_of(first)));

    const auto flags = [](int active, int before, int after, int output, int tool_end, int suppress) {
        // The six records in the order of the file, which differs from the order of their numbers:
        // 16017 and 16018 come before 16011, and 16019 before 16013.
        return code(16010, "probing_operation_info_active", std::to_string(active)) +
               code(16017, "probing_operation_info_before_tool_change", std::to_string(before)) +
               code(16018, "probing_operation_info_after_tool_change", std::to_string(after)) +
               code(16011, "probing_operation_info_output", std::to_string(output)) +
               code(16019, "probing_operation_info_tool_end", std::to_string(tool_end)) +
               code(16013, "probing_operation_info_suppress_first_pos", std::to_string(suppress));
    };
    bool result = false;
    // One call describes both cycles of the operation: the tool change cycle sets all but the last
    // flag, the setup cycle sets the last alone.
    EXPECT_EQ(mill_turn_call(0, first, 1, &result), flags(1, 1, 1, 1, 1, 0) + flags(0, 0, 0, 0, 0, 1) + end());
    EXPECT_TRUE(result);
    EXPECT_EQ(mill_turn_call(6, first, 0), code(16000, "probing_operation", std::to_string(first)) + end());
    EXPECT_NE(mill_turn_call(1, first, 1).find(code(9207, "output_string", "(DOUBLE TOOL_CHANGE 1)")),
              std::string::npos);
    EXPECT_EQ(mill_turn_call(0, plain, 1), status(0) + end());  // no link: the call's own id
}

// A probing record the host copied carries its original's link until it is regenerated: the
// call for it never answers with the original's cycles, only a companion stands for the
// operation its link names.
TEST_F(MillTurnPosting, OnlyACompanionRecordStandsForTheOperationItsLinkNames)
{
    const int original = add_pair({tool_change, setup});
    const int copy = add_probing({point});
    // The link names the original's pair although the record is a third one. Being listed does not
    // help the copy either: it is not posted and answers status 0.
    probing::cam::WriteOperationLinkJson(*record(copy), original, probing_of(original));
    app().mill_turn = true;
    app().posting_operation_ids = {original, copy};
    start_posting();
    EXPECT_FALSE(probing::is_operation_posted(copy));
    EXPECT_EQ(mill_turn_call(0, copy, 1), status(0) + end());
    EXPECT_NE(mill_turn_call(0, original, 1).find(code(16010, "probing_operation_info_active", "1")),
              std::string::npos);
}

TEST_F(MillTurnPosting, JumpTargetsAreListedWithTheirLabels)
{
    const int target_pair = add_pair({point});
    const int plain = add_plain();
    add_pair({point}, [&](probing::operation& op) {
        auto& cycle = *op.cycles.begin()->second;
        // Action 3 jumps to an operation. The target is given as the probing id, while the label
        // record below names its companion; the plain target keeps its own id.
        cycle.validation.entries[0] = {3, probing_of(target_pair), L""};
        cycle.validation.entries[1] = {3, plain, L""};
    });
    app().mill_turn = true;
    start_posting();
    // After the target's companion come the plain record, the second probing record and its
    // companion, so with a target pair of 2 the last id is 5.
    const int last = target_pair + 3;
    EXPECT_EQ(mill_turn_call(6, last, 0),
              code(16000, "probing_operation", std::to_string(target_pair)) +
                  code(16001, "label_before_operation", std::to_string(target_pair)) +
                  code(16001, "label_before_operation", std::to_string(plain)) +
                  code(16000, "probing_operation", std::to_string(last)) + end());
    EXPECT_NE(mill_turn_call(0, target_pair, 1).find(code(16017, "probing_operation_info_before_tool_change", "1")),
              std::string::npos);
    // A record without link JSON keeps the call's id: the plain target answers its own flags.
    EXPECT_EQ(mill_turn_call(0, plain, 1), status(0x480) + end());
}

TEST(PostingList, ListedOnlyInMillTurnPosting)
{
    // No fixture is used here, so this test sets up no application, group or record before it
    // asks.
    EXPECT_FALSE(probing::is_listed_for_posting(5, true));
}

}  // namespace output_generation_calls_test

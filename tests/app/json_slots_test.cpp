// The JSON documents the application holds for the editors.
#include "app/app_fixture.h"
#include "app/application.h"

#include <json/value.h>

namespace json_slots_test {

// The class adds nothing to the fixture; deriving from it gives these tests a suite name of their
// own with the fixture's set-up and tear-down.
class JsonSlots : public AppFixture {};

// A getter hands out a value and not the stored document, so a caller that edits what it got must
// store it again for others to see the change. A slot that was never filled reads as a null value,
// which callers have to expect.
TEST_F(JsonSlots, GettersGiveCopiesOrNullAndTheSetterReplacesTheBuilderDefinition)
{
    ProbingApplication& app = install_application();
    EXPECT_TRUE(app.builder_definition().isNull());
    EXPECT_TRUE(app.edited_cycle().isNull());

    Json::Value definition(Json::objectValue);
    definition["id"] = "mine";
    app.set_builder_definition(definition);
    // Only the copy is changed here. Reading "mine" back afterwards shows that the getter built a
    // separate value.
    Json::Value copy = app.builder_definition();
    copy["id"] = "changed";
    EXPECT_EQ(app.builder_definition()["id"].asString(), "mine");
    definition["id"] = "other";
    app.set_builder_definition(definition);
    EXPECT_EQ(app.builder_definition()["id"].asString(), "other");
    EXPECT_TRUE(app.edited_cycle().isNull());  // its own slot

    // The slot is filled directly and not through a setter, which ties edited_cycle() to index 1.
    // Giving the edited cycle another place in the array makes this test fail.
    app.json_slots[1] = std::make_unique<Json::Value>(Json::objectValue);
    (*app.json_slots[1])["params"] = Json::Value(Json::arrayValue);
    EXPECT_TRUE(app.edited_cycle()["params"].isArray());
    EXPECT_EQ(app.builder_definition()["id"].asString(), "other");
}

// Each setter fills its own slot, which the receivers read through `json_slots`; the others stay.
TEST_F(JsonSlots, EachSetterReplacesItsOwnSlotWithACopy)
{
    using setter = void (ProbingApplication::*)(const Json::Value&);
    // The const-reference type of `setter` chooses the copying overload where a setter also has a
    // moving one, as set_edited_cycle and set_toolpath_moves do. Each row pairs a setter with the
    // index it must fill, so a new slot is covered only once it has its row here.
    const std::pair<setter, ProbingApplication::json_slot> setters[] = {
        {&ProbingApplication::set_builder_definition, ProbingApplication::builder_definition_slot},
        {&ProbingApplication::set_edited_cycle, ProbingApplication::edited_cycle_slot},
        {&ProbingApplication::set_edited_parameters, ProbingApplication::edited_parameters_slot},
        {&ProbingApplication::set_edited_moves, ProbingApplication::edited_moves_slot},
        {&ProbingApplication::set_edited_entries, ProbingApplication::edited_entries_slot},
        {&ProbingApplication::set_edited_item, ProbingApplication::edited_item_slot},
        {&ProbingApplication::set_edited_actions, ProbingApplication::edited_actions_slot},
        {&ProbingApplication::set_geometry_to_parameter_links, ProbingApplication::geometry_to_parameter_links_slot},
        {&ProbingApplication::set_parameter_to_geometry_links, ProbingApplication::parameter_to_geometry_links_slot},
        {&ProbingApplication::set_geometry_selection, ProbingApplication::geometry_selection_slot},
        {&ProbingApplication::set_selection_rules, ProbingApplication::selection_rules_slot},
        {&ProbingApplication::set_toolpath_moves, ProbingApplication::toolpath_moves_slot},
        {&ProbingApplication::set_edited_toolpath_move, ProbingApplication::edited_toolpath_move_slot},
    };
    ProbingApplication& app = install_application();
    for (const auto& [set, slot] : setters) {
        SCOPED_TRACE(slot);
        // All slots are emptied before each row; otherwise the documents left by earlier rows
        // would break the check that the other slots are null.
        for (auto& held : app.json_slots)
            held.reset();
        Json::Value document(Json::arrayValue);
        // The document carries the number of its own slot, so the value found there can be matched
        // to the row that stored it.
        document.append(static_cast<int>(slot));
        (app.*set)(document);
        // The caller's document grows to two elements after the store. The slot must still hold
        // one, which it would not if it shared the caller's value.
        document.append("later");
        // The whole array is walked and not just the expected index, so a setter that also writes
        // a second slot is noticed.
        for (std::size_t i = 0; i < app.json_slots.size(); ++i) {
            if (i != slot) {
                EXPECT_EQ(app.json_slots[i], nullptr) << i;
                continue;
            }
            // This has to be an ASSERT, because the next lines dereference the pointer.
            ASSERT_NE(app.json_slots[i], nullptr);
            EXPECT_EQ(app.json_slots[i]->size(), 1u) << "a copy";
            EXPECT_EQ((*app.json_slots[i])[0].asInt(), static_cast<int>(slot));
        }
        (app.*set)(Json::Value("second"));
        // The second store changes the kind from an array to a text, so nothing of the first
        // document may be merged into it.
        EXPECT_EQ(app.json_slots[slot]->asString(), "second");
    }
}

// Both slots go through the same steps: null at first, then a stored object, then a changed copy
// that must leave the stored one alone.
TEST_F(JsonSlots, TheToolpathGroupAndMoveGettersGiveCopiesOrNull)
{
    using getter = Json::Value (ProbingApplication::*)() const;
    using setter = void (ProbingApplication::*)(const Json::Value&);
    const std::pair<getter, setter> slots[] = {
        {&ProbingApplication::toolpath_moves, &ProbingApplication::set_toolpath_moves},
        {&ProbingApplication::edited_toolpath_move, &ProbingApplication::set_edited_toolpath_move},
    };
    ProbingApplication& app = install_application();
    for (const auto& [get, set] : slots) {
        // In the second pass this also shows that storing the toolpath moves did not fill the slot
        // of the edited move.
        EXPECT_TRUE((app.*get)().isNull());
        Json::Value document(Json::objectValue);
        document["name"] = "g";
        (app.*set)(document);
        Json::Value copy = (app.*get)();
        copy["name"] = "changed";
        EXPECT_EQ((app.*get)()["name"].asString(), "g");
    }
    EXPECT_EQ(app.toolpath_moves()["name"].asString(), "g") << "each its own slot";
}

// A reader holding the shared document keeps it through later stores; taking moves the
// document out only while nothing else holds it.
TEST_F(JsonSlots, SharedDocumentsOutliveStoresAndOnlyAnUnsharedOneIsTaken)
{
    // One row of calls for a slot that can be shared and taken. `shared` gives a pointer to the
    // stored document, `take` gives a value and may empty the slot, and `set` stores a new
    // document.
    struct slot_calls {
        std::shared_ptr<const Json::Value> (ProbingApplication::*shared)() const;
        Json::Value (ProbingApplication::*take)();
        // The rvalue parameter selects the moving overload, so the setters in the table below are
        // not the ones the earlier tests call.
        void (ProbingApplication::*set)(Json::Value&&);
    };
    const slot_calls slots[] = {
        {&ProbingApplication::shared_edited_cycle, &ProbingApplication::take_edited_cycle,
         &ProbingApplication::set_edited_cycle},
        {&ProbingApplication::shared_toolpath_moves, &ProbingApplication::take_toolpath_moves,
         &ProbingApplication::set_toolpath_moves},
    };
    ProbingApplication& app = install_application();
    for (const slot_calls& slot : slots) {
        // On an empty slot the shared getter answers a null pointer while take answers a null
        // value, so only the first needs a check before it is dereferenced.
        EXPECT_EQ((app.*slot.shared)(), nullptr);
        EXPECT_TRUE((app.*slot.take)().isNull());
        // A temporary copy of this document is moved into the slot, which leaves the original here
        // to compare with what take returns.
        Json::Value document(Json::objectValue);
        document["id"] = "first";
        (app.*slot.set)(Json::Value(document));
        // From here the document has a second holder. Taking must therefore copy it, since moving
        // it out would empty the value that the reader still sees.
        const std::shared_ptr<const Json::Value> held = (app.*slot.shared)();
        ASSERT_NE(held, nullptr);
        Json::Value taken = (app.*slot.take)();
        EXPECT_EQ(taken, document) << "a copy while a reader holds the document";
        // The same pointer comes back, so a take that had to copy leaves the slot filled with the
        // very document the reader holds.
        EXPECT_EQ((app.*slot.shared)(), held);
        // The edited value is stored as a new document and not written into the old one, so `held`
        // goes on reading "first" while the slot reads "second".
        taken["id"] = "second";
        (app.*slot.set)(std::move(taken));
        EXPECT_EQ((*held)["id"].asString(), "first");
        EXPECT_EQ((*(app.*slot.shared)())["id"].asString(), "second");
        // The pointer fetched in the line above was a temporary and is gone, and `held` refers to
        // the older document. The slot is now the only holder, so this take moves the document
        // out.
        EXPECT_EQ((app.*slot.take)()["id"].asString(), "second");
        EXPECT_EQ((app.*slot.shared)(), nullptr) << "moved out: empty until the next store";
    }
}

// The whole array is compared and not single members, so a text or a number altered on the way in
// or out would show.
TEST_F(JsonSlots, TheEditedParametersComeBackAsTheyWereSet)
{
    ProbingApplication& app = install_application();
    EXPECT_TRUE(app.edited_parameters().isNull());
    Json::Value parameters(Json::arrayValue);
    // Indexing a JSON array past its end extends it, so this line creates the first element and
    // the next one adds to it.
    parameters[0]["name_id"] = "diameter";
    parameters[0]["defaultValue"] = 20.5;
    app.set_edited_parameters(parameters);
    Json::Value copy = app.edited_parameters();
    EXPECT_EQ(copy, parameters);
    copy[0]["name_id"] = "changed";
    EXPECT_EQ(app.edited_parameters(), parameters);
}

TEST_F(JsonSlots, TheItemAndListSlotsComeBackAsTheyWereSet)
{
    ProbingApplication& app = install_application();
    using getter = Json::Value (ProbingApplication::*)() const;
    using setter = void (ProbingApplication::*)(const Json::Value&);
    // These slots have a plain getter and a copying setter, so one loop can serve them all.
    // Swapping the two halves of a row would not compile, as the member types differ.
    const std::vector<std::pair<getter, setter>> slots{
        {&ProbingApplication::edited_moves, &ProbingApplication::set_edited_moves},
        {&ProbingApplication::edited_entries, &ProbingApplication::set_edited_entries},
        {&ProbingApplication::edited_item, &ProbingApplication::set_edited_item},
        {&ProbingApplication::edited_actions, &ProbingApplication::set_edited_actions},
        {&ProbingApplication::geometry_to_parameter_links, &ProbingApplication::set_geometry_to_parameter_links},
        {&ProbingApplication::parameter_to_geometry_links, &ProbingApplication::set_parameter_to_geometry_links},
        {&ProbingApplication::geometry_selection, &ProbingApplication::set_geometry_selection},
        {&ProbingApplication::selection_rules, &ProbingApplication::set_selection_rules},
    };
    for (const auto& [get, set] : slots) {
        EXPECT_TRUE((app.*get)().isNull());
        Json::Value document(Json::objectValue);
        document["num_id"] = 3;
        // Braces and bytes outside ASCII are ordinary content here and must come back unchanged.
        document["expression1"] = "{depth} \xc3\xa4";
        (app.*set)(document);
        Json::Value copy = (app.*get)();
        EXPECT_EQ(copy, document);
        copy["num_id"] = 4;
        EXPECT_EQ((app.*get)(), document);
        (app.*set)(Json::Value());
        // Storing a null value makes the getter answer null again, so a slot can be cleared
        // through its own setter.
        EXPECT_TRUE((app.*get)().isNull());
    }
}

}  // namespace json_slots_test

// Result sets in the document: the stored list, reading and writing a set, the operation view,
// the snapshot and its write-back, and the typed readers of stored JSON.
#include "report_fixture.h"

#include "app/application.h"
#include "report/result_file.h"
#include "report/result_sets.h"
#include "utility/json.h"
#include "utility/text.h"

#include <json/value.h>

#include <limits>
#include <string>

namespace {

namespace results = probing::measurement_results;

using ResultSetsTest = ReportFixture;

// Writes each unit low byte first, with no byte order mark and no terminator: a bar becomes 7C 00.
// These are the bytes the stored texts are compared with.
std::vector<unsigned char> utf16_bytes(const std::u16string& text)
{
    std::vector<unsigned char> bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xff));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return bytes;
}

const std::wstring set_a = L"{0000000A-0000-0000-0000-000000000001}";
const std::wstring set_b = L"{0000000B-0000-0000-0000-000000000002}";

TEST_F(ResultSetsTest, TheStoredListSplitsAtEveryBar)
{
    struct list_case {
        const char* name;
        std::vector<unsigned char> bytes;
        std::vector<std::wstring> items;
    };
    // Four bytes for "A|" and then half a unit. The half must be dropped without spoiling the item
    // before it.
    std::vector<unsigned char> odd = utf16_bytes(u"A|");
    odd.push_back('|');
    // A bar ends an item, it does not separate two. Text after the last bar is therefore no item,
    // so "{A}|{B}" gives only {A}, while two bars in a row give an empty item. Repeated items are
    // kept.
    const list_case cases[] = {
        {"two, only the first with a bar", utf16_bytes(u"{A}|{B}"), {L"{A}"}},
        {"two bars in a row", utf16_bytes(u"{A}||{B}|"), {L"{A}", L"", L"{B}"}},
        {"empty", {}, {}},
        {"one byte", {'|'}, {}},
        {"a last odd byte", odd, {L"A"}},
        {"no bar", utf16_bytes(u"{A}"), {}},
        {"the same twice", utf16_bytes(u"{A}|{A}|"), {L"{A}", L"{A}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Raw bytes are stored, since the odd lengths could not be made from whole UTF-16 units.
        store_bytes(list_key, c.bytes);
        // Loading a list appends to the vector. The item put in beforehand must still be first,
        // and it is taken off before the comparison.
        std::vector<std::wstring> items{L"kept"};
        EXPECT_TRUE(probing::cam::load_third_party_string_list(utility::guid_from_string(list_key), items));
        items.erase(items.begin());
        EXPECT_EQ(items, c.items);
    }
    // Loading a single text replaces what was there, unlike the list. One byte is less than a
    // UTF-16 unit, so the call succeeds and the text is empty.
    std::wstring text = L"kept";
    store_bytes(set_a, {'x'});
    EXPECT_TRUE(probing::cam::load_third_party_string(utility::guid_from_string(set_a), text));
    EXPECT_EQ(text, L"");
}

TEST_F(ResultSetsTest, AStoredListIsEveryItemFollowedByABarInUtf16)
{
    // The empty item shows as two bars in a row, and the last item has its bar as well. Without
    // that bar the loader would drop it.
    ASSERT_TRUE(results::store_result_set_keys({set_a, L"", L"x"}));
    EXPECT_EQ(stored_bytes(list_key), utf16_bytes(u"{0000000A-0000-0000-0000-000000000001}||x|"));
    // Storing an empty list leaves an entry with no bytes, which is not the same as no entry at
    // all: stored() still finds it.
    ASSERT_TRUE(results::store_result_set_keys({}));
    EXPECT_TRUE(stored(list_key));
    EXPECT_TRUE(stored_bytes(list_key).empty());
}

TEST_F(ResultSetsTest, WithoutADataHandlerTheListOperationsChangeNothing)
{
    store_text(list_key, set_a + L"|");
    // The refusal is state of the host that outlives the calls below. They are checked with
    // EXPECT, not ASSERT, so that a failure still reaches the line that lifts it.
    host::refuse_data_handler(true);
    std::vector<std::wstring> items{L"kept"};
    EXPECT_FALSE(probing::cam::load_third_party_string_list(utility::guid_from_string(list_key), items));
    EXPECT_EQ(items, std::vector<std::wstring>{L"kept"});
    // Had this empty list got through, the bar-terminated text stored at the start would be gone.
    EXPECT_FALSE(probing::cam::store_third_party_string_list(utility::guid_from_string(list_key), {}));
    host::refuse_data_handler(false);
    EXPECT_EQ(stored_text(list_key), set_a + L"|");
}

TEST_F(ResultSetsTest, ASetIsStoredAsItsStyledTextUnderItsHeadersGuid)
{
    // Must come before the file is read, because reading it creates the GUIDs: the header gets the
    // one ending in 1, the entry the one ending in 2, and the expected text names both.
    win32::set_deterministic_guids(true);
    // The six numbers after the operation's id come back in the expected text as cut_id 1, axis 2,
    // direction 1, deviation -0.0125 and the tolerances 0.05 and -0.05.
    const auto loaded = results::read_result_file(write_file("one.txt", std::to_string(cycle_op) + " 1 2 1 -0.0125 0.05 -0.05\n"), L"txt");
    ASSERT_TRUE(loaded);
    Json::Value set = loaded->set;
    // A fixed name, date and time keep the expected text the same on every run. The name holds a
    // letter outside ASCII, given as its two UTF-8 bytes.
    set["header"]["name"] = "Bohrung \xc3\xa4";
    set["header"]["date"] = "01-02-2026";
    set["header"]["time"] = "03:04:05";
    ASSERT_TRUE(results::write_result_set(set));
    // Members stand in byte order of their names, so "GUID" comes before the lower-case ones.
    // Reals have up to 17 significant digits, which is why 0.05 ends in 3: that many digits read
    // back as the same double. A whole real keeps its ".0" and so stays a real. The measured Y of
    // 1.9875 is the nominal 2 with the deviation -0.0125 added.
    const std::string expected = "{\n"
                                 "   \"data\" : [\n"
                                 "      {\n"
                                 "         \"GUID\" : \"{00000000-0000-0000-0000-000000000002}\",\n"
                                 "         \"attributes\" : {\n"
                                 "            \"color\" : {\n"
                                 "               \"b\" : 0.0,\n"
                                 "               \"g\" : 0.0,\n"
                                 "               \"index\" : 0,\n"
                                 "               \"r\" : 0.0\n"
                                 "            },\n"
                                 // What binds the entry to the cycle that measured it, and what it measured.
                                 "            \"coordinate\" : \"Y: 2\",\n"
                                 "            \"coordinate_extended\" : \"X: 1 Y: 2 Z: 3\",\n"
                                 "            \"geo\" : {\n"
                                 "               \"plane\" : 1,\n"
                                 "               \"type\" : 1\n"
                                 "            },\n"
                                 "            \"highlighted\" : true,\n"
                                 "            \"measured\" : \"Y: 1.9875\",\n"
                                 "            \"measured_extended\" : \"X: 1 Y: 1.9875 Z: 3\",\n"
                                 "            \"name\" : \"\",\n"
                                 "            \"nominal_value\" : 0.0,\n"
                                 "            \"op_number\" : 0\n"
                                 "         },\n"
                                 "         \"axis\" : 2.0,\n"
                                 "         \"cut_id\" : 1,\n"
                                 "         \"deviation\" : -0.012500000000000001,\n"
                                 "         \"direction\" : 1.0,\n"
                                 "         \"lower_tolerance\" : -0.050000000000000003,\n"
                                 "         \"op_id\" : " + std::to_string(cycle_op) + ",\n"
                                 "         \"strategy\" : 2,\n"
                                 "         \"upper_tolerance\" : 0.050000000000000003\n"
                                 "      }\n"
                                 "   ],\n"
                                 "   \"global\" : [\n"
                                 "      {\n"
                                 "         \"highlighted\" : true,\n"
                                 "         \"lower_tolerance\" : 0.0,\n"
                                 "         \"op_id\" : " + std::to_string(cycle_op) + ",\n"
                                 "         \"upper_tolerance\" : 0.0\n"
                                 "      }\n"
                                 "   ],\n"
                                 "   \"header\" : {\n"
                                 "      \"GUID\" : \"{00000000-0000-0000-0000-000000000001}\",\n"
                                 "      \"date\" : \"01-02-2026\",\n"
                                 "      \"name\" : \"Bohrung \\u00e4\",\n"
                                 "      \"time\" : \"03:04:05\"\n"
                                 "   }\n"
                                 "}\n";
    const std::wstring key = L"{00000000-0000-0000-0000-000000000001}";
    EXPECT_EQ(utility::to_utf8(stored_text(key)), expected);
    EXPECT_EQ(stored_bytes(key).size(), 2 * expected.size());
    Json::Value back;
    ASSERT_TRUE(results::read_result_set(key, back));
    EXPECT_EQ(back, set);
    EXPECT_EQ(back["header"]["name"].asString(), "Bohrung \xc3\xa4") << "a name outside ASCII reads as typed";
}

TEST_F(ResultSetsTest, OnlyAStoredJsonObjectIsASet)
{
    struct stored_case {
        const char* name;
        std::wstring text;
        bool is_set;
    };
    // White space may surround the object, but other text may not follow it. The first nested case
    // has an array outermost, which alone rules it out. In the second an object is outermost, so
    // there it is the depth of 1100 arrays that refuses the text.
    const stored_case cases[] = {
        {"an object", L"{\"header\": {}}\n", true},
        {"white space around", L"  {}\n\n", true},
        {"an array", L"[{\"header\": {}}]", false},
        {"a number", L"12", false},
        {"truncated", L"{\"header\": {\"name\": \"a\"", false},
        {"followed by other text", L"{\"header\": {}} trailing", false},
        {"nested beyond the limit", std::wstring(1200, L'[') + L"{}" + std::wstring(1200, L']'), false},
        {"nested objects beyond the limit", L"{\"a\":" + std::wstring(1100, L'[') + std::wstring(1100, L']') + L"}", false},
        {"empty", L"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_text(set_a, c.text);
        // Starts as a text, neither an object nor the null of a new value, so that a failed read
        // that touched its output would show.
        Json::Value set(Json::stringValue);
        EXPECT_EQ(results::read_result_set(set_a, set), c.is_set);
        if (!c.is_set) {
            EXPECT_TRUE(set.isString()) << "left as it was";
        }
    }
    // A GUID with nothing stored and an empty GUID text both fail like an unreadable text, so a
    // caller needs to check only the returned value.
    Json::Value set;
    EXPECT_FALSE(results::read_result_set(set_b, set)) << "nothing stored";
    EXPECT_FALSE(results::read_result_set(L"", set)) << "an empty GUID text";
    EXPECT_FALSE(stored(L"{00000000-0000-0000-0000-000000000000}"));
}

// A reader parses a stored text once, and reads a set again as soon as anyone changed its text.
TEST_F(ResultSetsTest, AReaderReadsASetAgainOnceItsStoredTextChanged)
{
    results::result_set_reader reader;
    store_text(set_a, L"{\"header\": {\"name\": \"first\"}}");
    // The pointer leads to a set the reader holds. The test fetches it again after every change
    // and uses none from before.
    const Json::Value* set = reader.read(set_a);
    ASSERT_TRUE(set);
    EXPECT_EQ((*set)["header"]["name"].asString(), "first");

    // Stored without going through the reader, which therefore has to compare with the document on
    // each read and cannot rely on being told.
    store_text(set_a, L"{\"header\": {\"name\": \"changed outside\"}}");
    set = reader.read(set_a);
    ASSERT_TRUE(set);
    EXPECT_EQ((*set)["header"]["name"].asString(), "changed outside");

    // A set taken and changed but not stored is read from its stored text again.
    Json::Value taken;
    // Taking hands the set over to the caller. Changes to it are the caller's own, and the next
    // read must show the stored name, not "never stored".
    ASSERT_TRUE(reader.take(set_a, taken));
    EXPECT_EQ(taken["header"]["name"].asString(), "changed outside");
    taken["header"]["name"] = "never stored";
    set = reader.read(set_a);
    ASSERT_TRUE(set);
    EXPECT_EQ((*set)["header"]["name"].asString(), "changed outside");

    // The free function stores the changed set, again past the reader, and only now does the new
    // name appear.
    ASSERT_TRUE(results::store_result_set(set_a, taken));
    EXPECT_EQ((*reader.read(set_a))["header"]["name"].asString(), "never stored");

    // This text is valid JSON but an array. The set read earlier must not be served in its place,
    // and a failed take leaves its output as it was.
    store_text(set_a, L"[1]");
    EXPECT_FALSE(reader.read(set_a)) << "no longer a set";
    Json::Value kept(Json::stringValue);
    EXPECT_FALSE(reader.take(set_a, kept));
    EXPECT_TRUE(kept.isString());
    // The refusal belongs to the text, not to the GUID: once an object is stored there, the same
    // reader reads it.
    store_text(set_a, L"{}");
    EXPECT_TRUE(reader.read(set_a)) << "a set again";
    EXPECT_FALSE(reader.read(set_b)) << "nothing stored";
    EXPECT_FALSE(reader.read(L""));
    // The reader read this set just before, yet it must not answer from its own copy while the
    // document cannot be asked.
    host::refuse_data_handler(true);
    EXPECT_FALSE(reader.read(set_a)) << "no data handler reads as nothing stored";
    host::refuse_data_handler(false);
}

// A parse gives every value the place of its text; a set built in memory has none.
bool was_parsed(const Json::Value& set) { return set["header"].getOffsetStart() > 0; }

// The same value: equal, and of the same types and signs, which the styled text shows.
bool identical(const Json::Value& a, const Json::Value& b) { return a == b && results::styled_text(a) == results::styled_text(b); }

// A reader stores the bytes store_result_set stores; it keeps a set only when those bytes
// read back as exactly that set, and parses them on the next read otherwise.
TEST_F(ResultSetsTest, AReaderStoresAsStoreResultSetAndKeepsOnlyWhatReadsBackExactly)
{
    // Every value in this set must survive being written and parsed with value, type and sign
    // unchanged, since the first case expects the reader to keep it without a parse.
    Json::Value plain(Json::objectValue);
    plain["header"]["name"] = "Bohrung \xc3\xa4 \xf0\x9f\x98\x80";
    plain["header"]["GUID"] = "{0000000A-0000-0000-0000-000000000001}";
    // A reference into the set, so the lines below fill the entry in place.
    Json::Value& entry = plain["data"].append(Json::Value(Json::objectValue));
    entry["deviation"] = -0.0125;
    // Negative zero equals zero in a comparison, so only the styled text can show that its sign
    // was lost.
    entry["upper_tolerance"] = -0.0;
    entry["lower_tolerance"] = 1e300;
    entry["op_id"] = -7;
    // 2^63 is one more than a signed 64-bit integer can hold, so a parse makes it unsigned again.
    // The 1u in the cases below fits the signed range and comes back signed.
    entry["count"] = Json::Value(Json::UInt64(1) << 63);
    entry["tags"].append("x\ty\"\\");
    plain["global"] = Json::Value(Json::arrayValue);
    // Copies the plain set and changes one member of its only entry, so that each case differs
    // from the kept one in a single value.
    const auto with = [&plain](const char* name, const Json::Value& value) {
        Json::Value set = plain;
        set["data"][0][name] = value;
        return set;
    };
    Json::Value commented = plain;
    commented["data"][0]["op_id"].setComment(std::string("// seven"), Json::commentAfterOnSameLine);
    // The length of 5 is given explicitly, because a string made from the literal alone would end
    // at the NUL and name the existing "data" member.
    Json::Value nul_name = plain;
    nul_name[std::string("data\0", 5)] = 1;
    // The array had only index 0. Writing index 3 makes its size 4 while 1 and 2 are missing, and
    // a parse of the written text finds values at those places.
    Json::Value sparse = plain;
    sparse["data"][0]["tags"][3] = 1;
    // The first flag says whether the stored text reads as a set at all, the second whether the
    // reader had to parse it because it did not keep what it was given. Storing succeeds in every
    // case, even for the infinity, whose text does not read back. Its second flag is not checked,
    // as the loop moves on first.
    const struct {
        const char* name;
        Json::Value set;
        bool reads;
        bool parsed_on_read;
    } cases[] = {
        {"a set of every kind of value", plain, true, false},
        {"an unsigned integer in the signed range", with("cut_id", 1u), true, true},
        {"a NaN", with("axis", std::numeric_limits<double>::quiet_NaN()), true, true},
        {"an infinity", with("axis", std::numeric_limits<double>::infinity()), false, true},
        {"a text that is no UTF-8", with("name", "\xc3"), true, true},
        {"a missing array index", sparse, true, true},
        {"a comment", commented, true, true},
        {"a member name with a NUL", nul_name, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case, so nothing kept from the case before can answer.
        results::result_set_reader reader;
        // The same set is stored twice, by the free function under one GUID and by the reader
        // under the other, and the bytes must be equal.
        ASSERT_TRUE(results::store_result_set(set_b, c.set));
        ASSERT_TRUE(reader.store(set_a, c.set));
        EXPECT_EQ(stored_bytes(set_a), stored_bytes(set_b));
        Json::Value parsed;
        // An independent parse of the bytes the reader stored. It is the measure for what the
        // reader returns, whether kept or parsed.
        ASSERT_EQ(results::read_result_set(set_a, parsed), c.reads);
        const Json::Value* read = reader.read(set_a);
        ASSERT_EQ(read != nullptr, c.reads);
        if (!read)
            continue;
        // A caller must not be able to tell a kept set from a parsed one, so types and signs are
        // compared as well. Only the text offsets, checked next, give away which it was.
        EXPECT_TRUE(identical(*read, parsed));
        EXPECT_EQ(was_parsed(*read), c.parsed_on_read);
    }
}

// A kept set gives way to whatever is stored under its GUID afterwards, by anyone.
TEST_F(ResultSetsTest, AReaderKeepsAStoredSetOnlyWhileItsBytesStayStored)
{
    Json::Value set(Json::objectValue);
    set["header"]["name"] = "kept";
    // The unsigned 1 would come back from a parse as a signed integer, so the reader does not keep
    // this set.
    Json::Value unsigned_set = set;
    unsigned_set["header"]["count"] = 1u;
    results::result_set_reader reader;

    ASSERT_TRUE(reader.store(set_a, set));
    // The reader has just kept its set. Text stored past it must win at the next read.
    store_text(set_a, L"{\"header\": {\"name\": \"changed outside\"}}");
    ASSERT_TRUE(reader.read(set_a));
    EXPECT_EQ((*reader.read(set_a))["header"]["name"].asString(), "changed outside");

    ASSERT_TRUE(reader.store(set_a, set));
    // A set that is not kept still has to displace the one kept before it. If the earlier set were
    // served, "count" would be missing, and a null is no integer.
    ASSERT_TRUE(reader.store(set_a, unsigned_set));
    ASSERT_TRUE(reader.read(set_a));
    EXPECT_TRUE((*reader.read(set_a))["header"]["count"].isInt()) << "read from its text";

    ASSERT_TRUE(reader.store(set_a, set));
    // Storing does not check for an object, so the array is accepted. It is reading that refuses
    // it, and the set kept before must not come back.
    ASSERT_TRUE(reader.store(set_a, Json::Value(Json::arrayValue)));
    EXPECT_FALSE(reader.read(set_a)) << "no set is stored";

    ASSERT_TRUE(reader.store(set_a, set));
    Json::Value taken;
    // The kept set is handed over without a parse: it has no text offsets, yet equals what was
    // stored.
    ASSERT_TRUE(reader.take(set_a, taken));
    EXPECT_FALSE(was_parsed(taken));
    EXPECT_EQ(taken, set);

    // Storing under an empty GUID text reports success but must leave nothing that a read with the
    // same text would find.
    ASSERT_TRUE(reader.store(L"", set));
    EXPECT_FALSE(reader.read(L"")) << "an empty GUID text names no set";

    host::refuse_data_handler(true);
    // A store that fails must not keep the set either. Otherwise the last read, made once the
    // handler is back, would return a set the document does not hold.
    EXPECT_FALSE(reader.store(set_b, set));
    host::refuse_data_handler(false);
    EXPECT_FALSE(stored(set_b));
    EXPECT_FALSE(reader.read(set_b));
}

TEST_F(ResultSetsTest, GroupingKeepsTheOrderOfFirstAppearance)
{
    Json::Value set;
    // The operation ids 7 and 9 are integers. The null, the text "12" and the bare number 7 in the
    // list give no integer id and fall to operation 0: the text is not converted, and the bare 7
    // is an entry, not an id.
    utility::parse_json(R"({"header": {"GUID": "{S}"}, "global": [{"op_id": 7}, {"op_id": 9}], "data": [
        {"op_id": 7, "attributes": {"op_number": 3, "name": "Bore"}},
        {"op_id": 9, "attributes": {"op_number": 4, "name": "Web"}},
        {"op_id": 7, "attributes": {"op_number": 3, "name": "Bore"}},
        {"op_id": null},
        {"op_id": "12", "attributes": []},
        7]})",
                        set);
    const Json::Value& data = set["data"];
    // The groups hold pointers to the entries inside the set, so the set has to outlive them and
    // stay unchanged while they are used.
    const auto groups = results::entries_by_operation(set);
    ASSERT_EQ(groups.size(), 3u) << "7, 9, then 0 for the null, the text and the number";
    using entries = std::vector<const Json::Value*>;
    EXPECT_EQ(groups[0].entries, (entries{&data[0], &data[2]})) << "held in place";
    EXPECT_EQ(groups[1].entries, (entries{&data[1]}));
    EXPECT_EQ(groups[2].entries, (entries{&data[3], &data[4], &data[5]}));
    Json::Value by_member;
    // Here data is an object, whose members are visited by name, not as written: "a" comes first,
    // so operation 1 leads although "b" stands before it in the text.
    utility::parse_json(R"({"data": {"b": {"op_id": 2}, "a": {"op_id": 1}, "c": {"op_id": 2}}})", by_member);
    const auto member_groups = results::entries_by_operation(by_member);
    ASSERT_EQ(member_groups.size(), 2u) << "an object's members in key order";
    EXPECT_EQ(member_groups[0].entries, (entries{&by_member["data"]["a"]}));
    EXPECT_EQ(member_groups[1].entries, (entries{&by_member["data"]["b"], &by_member["data"]["c"]}));
    // A value that is no object gives no groups rather than an error.
    EXPECT_TRUE(results::entries_by_operation(Json::Value("no set")).empty());
}

// The snapshot keeps each text as stored, so that a Cancel writes back the document's own bytes.
TEST_F(ResultSetsTest, TheSnapshotKeepsEachTextAsStoredAndIsTakenFromAnEmptyListToo)
{
    ProbingApplication& application = app();
    // The two bars at the end add a third, empty key to the list.
    store_text(list_key, set_a + L"|" + set_b + L"||");
    store_text(set_a, L"{\"header\": {}}\n");
    // No set could be read from this text, but the snapshot must keep it character for character.
    store_text(set_b, L"junk {\"a\": 1} tail");
    results::take_snapshot(application);
    EXPECT_EQ(application.result_set_keys, (std::vector<std::wstring>{set_a, set_b, L""}));
    using pair = std::pair<std::wstring, std::wstring>;
    // One pair for each listed key, in list order. The empty key keeps its place with an empty
    // text, so both lists stay the same length.
    EXPECT_EQ(application.result_sets, (std::vector<pair>{pair{set_a, L"{\"header\": {}}\n"},
                                                          pair{set_b, L"junk {\"a\": 1} tail"}, pair{L"", L""}}));
    store_text(list_key, L"");
    // A second snapshot replaces the first: keys and texts of the earlier one must not stay
    // behind.
    results::take_snapshot(application);
    EXPECT_TRUE(application.result_set_keys.empty());
    EXPECT_TRUE(application.result_sets.empty());
}

TEST_F(ResultSetsTest, WritingBackRestoresTheListAndRewritesOnlyWhatReads)
{
    ProbingApplication& application = app();
    const std::wstring unread = L"{0000000C-0000-0000-0000-000000000003}";
    // The list names three kinds of key: one whose text reads as a set, one whose text does not,
    // and one with nothing stored under it.
    store_text(list_key, set_a + L"|" + unread + L"|" + set_b + L"|");
    store_text(set_a, L"{\"header\": {\"name\": \"A\"}}\n");
    store_text(unread, L"{\"header\": {}} trailing");
    results::take_snapshot(application);
    // Changed after the snapshot was taken: the list is emptied and the first set gets another
    // name. Writing back has to undo both.
    store_text(list_key, L"");
    store_text(set_a, L"{\"header\": {\"name\": \"changed\"}}\n");
    const auto unread_bytes = stored_bytes(unread);
    results::write_back_snapshot(application);
    // The list returns in full, including the keys whose texts are not rewritten.
    EXPECT_EQ(stored_text(list_key), set_a + L"|" + unread + L"|" + set_b + L"|");
    EXPECT_EQ(stored_text(set_a), L"{\"header\": {\"name\": \"A\"}}\n");
    EXPECT_EQ(stored_bytes(unread), unread_bytes);
    // The snapshot has only an empty text for this key, and an empty text is no set, so its return
    // to the list creates no entry.
    EXPECT_FALSE(stored(set_b)) << "nothing was stored there";
}

// With nothing changed since the snapshot, writing it back stores nothing: a document that
// lists no set gets no empty list.
TEST_F(ResultSetsTest, WritingBackWhatIsStoredStoresNothing)
{
    ProbingApplication& application = app();
    // Both the list and the sets are empty here. Storing an empty list would still create an
    // entry, as the test of the stored list shows, so the write-back has to leave it out.
    results::take_snapshot(application);
    results::write_back_snapshot(application);
    EXPECT_FALSE(stored(list_key));
    store_text(list_key, set_a + L"|");
    store_text(set_a, L"{\"header\": {}}\n");
    results::take_snapshot(application);
    // Taken before the write-back, so that the comparison covers the document's own bytes, line
    // feed included.
    const auto list_bytes = stored_bytes(list_key), set_bytes = stored_bytes(set_a);
    results::write_back_snapshot(application);
    EXPECT_EQ(stored_bytes(list_key), list_bytes);
    EXPECT_EQ(stored_bytes(set_a), set_bytes);
}

TEST(ResultSetJson, TypedReadersGiveTheDefaultForAnythingElse)
{
    Json::Value object;
    ASSERT_TRUE(utility::parse_json(R"({"i": 7, "big": 4294967296, "r": 2.5, "t": "x", "b": true, "n": null,
                                       "o": {}, "a": [1]})",
                                    object));
    EXPECT_EQ(utility::json_int(object, "i"), 7);
    // 4294967296 is 2^32, too large for an int. The default comes back, not the 0 that cutting it
    // to 32 bits would give.
    EXPECT_EQ(utility::json_int(object, "big", -1), -1);
    // A real is not rounded to an integer, so 2.5 gives the default and not 2.
    EXPECT_EQ(utility::json_int(object, "r", -1), -1);
    EXPECT_EQ(utility::json_int(object, "t", -1), -1);
    EXPECT_EQ(utility::json_int(object, "n", -1), -1);
    EXPECT_EQ(utility::json_int(object, "missing", -1), -1);
    EXPECT_EQ(utility::json_real(object, "r"), 2.5);
    // The one conversion allowed here: an integer is also a number, so it reads as a real. A
    // boolean does not.
    EXPECT_EQ(utility::json_real(object, "i"), 7.0);
    EXPECT_EQ(utility::json_real(object, "b", -1.0), -1.0);
    EXPECT_EQ(utility::json_text(object, "t"), "x");
    // A number is not turned into text, nor, below, is a nonzero number taken as true.
    EXPECT_EQ(utility::json_text(object, "i", "d"), "d");
    EXPECT_TRUE(utility::json_bool(object, "b"));
    EXPECT_FALSE(utility::json_bool(object, "i"));
    // An array, a text and a null have no named members. Json::Value raises an error when an array
    // or a text is asked for one, so the readers must check the type first and return the default.
    for (const Json::Value& not_object : {object["a"], object["t"], Json::Value()}) {
        EXPECT_EQ(utility::json_int(not_object, "i", -1), -1);
        EXPECT_TRUE(utility::json_member(not_object, "i").isNull());
    }
}

}  // namespace

// The annotation builder's walk over the stored result sets of a document.
#include "report/report_fixture.h"

#include "report/result_annotation_builder.h"
#include "report/result_sets.h"

#include "app/application.h"
#include "utility/json.h"
#include "utility/text.h"

#include <gtest/gtest.h>

namespace result_annotation_builder_test {

namespace results = probing::measurement_results;
using results::result_key;

constexpr const wchar_t* set_a = L"{0000000A-0000-0000-0000-000000000001}";
constexpr const wchar_t* set_b = L"{0000000B-0000-0000-0000-000000000002}";
constexpr const wchar_t* set_c = L"{0000000C-0000-0000-0000-000000000003}";

struct popup_call {
    result_key key;
    utility::vector_3d target;
};

class ResultAnnotationBuilder : public ReportFixture {
protected:
    Json::Value entry(Json::Value op_id, int cut_id, double deviation)
    {
        Json::Value e(Json::objectValue);
        e["op_id"] = op_id;
        e["cut_id"] = cut_id;
        e["strategy"] = strategy_at(cut_id);  // as the reader found the cycle there
        e["deviation"] = deviation;
        e["axis"] = 1;
        e["direction"] = 1;
        e["upper_tolerance"] = 0.1;
        e["lower_tolerance"] = -0.1;
        e["attributes"]["highlighted"] = true;
        return e;
    }

    // The entry as the builder leaves one whose operation or cycle the document no longer
    // holds: every value kept, no operation number, `name` for the cycle's, drawn nowhere.
    static Json::Value not_in_document(Json::Value e, const char* name)
    {
        if (!e["attributes"].isObject())
            e["attributes"] = Json::Value(Json::objectValue);
        e["attributes"]["op_number"] = 0;
        e["attributes"]["op_number_string"] = "-";
        e["attributes"]["name"] = name;
        e["attributes"]["has_visual_display"] = false;
        return e;
    }

    Json::Value set_of(const Json::Value& data)
    {
        Json::Value set(Json::objectValue);
        set["header"]["GUID"] = "0000000A-0000-0000-0000-000000000001";
        set["data"] = data;
        return set;
    }

    // Takes the snapshot as the report panel does when it opens, then walks.
    bool run()
    {
        results::take_snapshot(app());
        return results::annotate_result_sets(app(), maps, [this](const result_key& key, const utility::vector_3d& at,
                                                                  const Json::Value&) { popups.push_back({key, at}); });
    }

    static Json::Value stored_set(const std::wstring& key)
    {
        Json::Value set;
        EXPECT_TRUE(results::read_result_set(key, set));
        return set;
    }

    results::toolpath_map toolpaths;
    results::entity_map entities;
    results::annotation_maps maps{toolpaths, entities};
    std::vector<popup_call> popups;
};

TEST_F(ResultAnnotationBuilder, EveryFoundEntryGetsAToolpathAndAPopUpAndOthersStandAsStored)
{
    Json::Value data(Json::arrayValue);
    data.append(entry(cycle_op, 1, 0.05));    // a point along X: annotated
    data.append(entry(cycle_op, 2, 0.01));    // a bore: annotated as a circle
    data.append(entry(cycle_op, 9, 0.01));    // no cycle at that cut
    data.append(entry(tool_op, 1, 0.01));     // another kind of operation
    Json::Value gone = entry(4711, 1, 0.01);  // no such operation, annotated while it was there
    gone["attributes"]["op_number"] = 1;
    gone["attributes"]["op_number_string"] = "01.01";
    gone["attributes"]["name"] = "TCH PROBE 421 MEASURE HOLE";
    gone["attributes"]["with_in_tolerance"] = true;
    gone["attributes"]["color"]["index"] = 10;
    data.append(gone);
    Json::Value text_id = entry(std::to_string(cycle_op), 1, 0.01);  // op_id as a text reads 0
    text_id["attributes"] = "damaged";
    data.append(text_id);
    Json::Value again = entry(cycle_op, 1, 0.2);
    again["attributes"] = Json::Value(Json::arrayValue);
    again["popup"] = Json::Value(Json::arrayValue);
    data.append(again);                        // the same key again
    Json::Value other = entry(cycle_op, 1, 0.01);  // read when a bore stood at cut 1
    other["strategy"] = bore_strategy;
    data.append(other);
    Json::Value unread = entry(cycle_op, 2, 0.01);  // read when no cycle stood at cut 2
    unread.removeMember("strategy");
    data.append(unread);
    Json::Value texts = entry(cycle_op, 2, 0.01);
    texts["strategy"] = "15";
    data.append(texts);
    const Json::Value stored = set_of(data);
    store_text(list_key, std::wstring(set_a) + L"|" + set_b + L"|" + set_c + L"|");
    store_text(set_a, L"junk " + utility::to_wstring(results::styled_text(stored), CP_UTF8) + L" tail");
    store_text(set_b, L"{ not json }");
    store_text(set_c, L"{\"header\": {\"GUID\": \"x\"}}");
    const auto unreadable = stored_bytes(set_b);

    ASSERT_TRUE(run());

    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0].key, (result_key{cycle_op, 1}));
    EXPECT_EQ(popups[1].key, (result_key{cycle_op, 2}));
    EXPECT_EQ(popups[2].key, (result_key{cycle_op, 1}));
    EXPECT_NE(popups[0].target, utility::vector_3d()) << "the toolpath's first point";
    EXPECT_EQ(maps.toolpaths.size(), 2u);
    EXPECT_EQ(maps.feature_entities.size(), 2u);
    EXPECT_EQ(maps.feature_entities.at({cycle_op, 1}).size(), 1u);

    const Json::Value rewritten = stored_set(set_a);
    ASSERT_EQ(rewritten["data"].size(), data.size());
    const Json::Value& a = rewritten["data"][0]["attributes"];
    EXPECT_EQ(a["coordinate"].asString(), "X: 1");
    EXPECT_EQ(a["measured"].asString(), "X: 1.05");
    EXPECT_EQ(a["op_number"].asInt(), 1);
    EXPECT_EQ(a["op_number_string"].asString(), "01.01");
    EXPECT_EQ(a["color"]["index"].asInt(), 10);
    EXPECT_TRUE(a["highlighted"].asBool());
    EXPECT_TRUE(a["has_visual_display"].asBool());
    EXPECT_EQ(rewritten["data"][1]["attributes"]["deviation"].asString(), "D: 0.01");
    const char* const gone_names[] = {"Cycle deleted", "Operation deleted",
                                      "Operation deleted", "Operation deleted"};
    for (Json::ArrayIndex i = 2; i < 6; ++i)
        EXPECT_EQ(rewritten["data"][i], not_in_document(data[i], gone_names[i - 2])) << i;
    EXPECT_TRUE(rewritten["data"][4]["attributes"]["with_in_tolerance"].asBool()) << "its state as measured";
    const Json::Value& second = rewritten["data"][6];
    EXPECT_EQ(second["attributes"]["color"]["index"].asInt(), 176) << "above the band";
    EXPECT_TRUE(second["popup"].isArray()) << "kept as stored";
    EXPECT_EQ(rewritten["header"], stored["header"]);
    // A cycle of another strategy at the cut, or none named, is no cycle of the entry's.
    for (Json::ArrayIndex i = 7; i < 10; ++i)
        EXPECT_EQ(rewritten["data"][i], not_in_document(data[i], "Cycle deleted")) << i;

    EXPECT_EQ(stored_bytes(set_b), unreadable) << "a set that does not parse is left byte for byte";
    EXPECT_EQ(stored_set(set_c)["data"], Json::Value(Json::arrayValue));
    // The snapshot holds the texts as stored, what stands around the braces too.
    EXPECT_EQ(app().result_sets[1].second, L"{ not json }");
    EXPECT_EQ(app().result_sets[0].second.front(), L'j');
}

TEST_F(ResultAnnotationBuilder, ASecondRunAnnotatesAfreshAndAnEmptyListDoesNothing)
{
    Json::Value data(Json::arrayValue);
    data.append(entry(cycle_op, 1, -0.15));
    store_text(list_key, std::wstring(set_a) + L"|");
    store_text(set_a, utility::to_wstring(results::styled_text(set_of(data)), CP_UTF8));
    ASSERT_TRUE(run());
    const Json::Value first = stored_set(set_a);
    ASSERT_TRUE(run());
    EXPECT_EQ(stored_set(set_a), first);
    EXPECT_EQ(first["data"][0]["attributes"]["color"]["index"].asInt(), 9) << "below with direction 1: blue";
    EXPECT_EQ(popups.size(), 2u);

    store_text(list_key, L"");
    const auto before = stored_bytes(set_a);
    popups.clear();
    EXPECT_FALSE(run());
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(stored_bytes(set_a), before);
}

TEST_F(ResultAnnotationBuilder, HugeValuesAreWrittenReadable)
{
    Json::Value data(Json::arrayValue);
    Json::Value huge = entry(cycle_op, 1, 1.7e308);
    huge["deviation"] = 1.7e308;
    data.append(huge);
    Json::Value big_id = entry(Json::Value(1e300), 1, 0);
    data.append(big_id);
    store_text(list_key, std::wstring(set_a) + L"|");
    store_text(set_a, utility::to_wstring(results::styled_text(set_of(data)), CP_UTF8));
    ASSERT_TRUE(run());
    const Json::Value rewritten = stored_set(set_a);
    ASSERT_EQ(rewritten["data"].size(), 2u);
    EXPECT_EQ(rewritten["data"][1], not_in_document(data[1], "Operation deleted"));
}

TEST_F(ResultAnnotationBuilder, ASetWhoseDataIsNoListStaysAsStored)
{
    store_text(list_key, std::wstring(set_a) + L"|");
    store_text(set_a, L"{\"header\": {}, \"data\": {\"a\": 1}}");
    const auto before = stored_bytes(set_a);
    ASSERT_TRUE(run());
    EXPECT_EQ(stored_bytes(set_a), before);
}

TEST_F(ResultAnnotationBuilder, MemberNamesHoldingANulSurviveTheRewrite)
{
    // NUL and other characters before the braces; a member "data" + NUL beside the results, and
    // one inside an entry. The styled writer would cut both names to "data" and "a", so that
    // the results read back as 0 and the entry's "a" as 2.
    store_text(list_key, std::wstring(set_a) + L"|");
    std::wstring text(2, L'\0');
    text += L"junk";
    text += L'\0';
    text += L" {\"header\": {}, \"data\": [{\"op_id\": ";
    text += std::to_wstring(cycle_op) + L", \"cut_id\": 1, \"strategy\": 2, \"deviation\": 0.02, \"axis\": 1, \"direction\": 1, "
            L"\"a\": 1, \"a\\u0000\": 2}, {\"op_id\": 4711}], \"data\\u0000\": 0}";
    store_text(set_a, text);
    ASSERT_TRUE(run());
    const Json::Value rewritten = stored_set(set_a);
    ASSERT_TRUE(rewritten["data"].isArray());
    ASSERT_EQ(rewritten["data"].size(), 2u);
    const Json::Value& annotated = rewritten["data"][0];
    EXPECT_EQ(annotated["attributes"]["measured"].asString(), "X: 1.02");
    EXPECT_EQ(annotated["a"].asInt(), 1);
    EXPECT_EQ(annotated[std::string("a\0", 2)].asInt(), 2);
    EXPECT_EQ(rewritten["data"][1]["op_id"].asInt(), 4711);
    EXPECT_EQ(rewritten[std::string("data\0", 5)].asInt(), 0);
    EXPECT_EQ(popups.size(), 1u);
}

}  // namespace result_annotation_builder_test

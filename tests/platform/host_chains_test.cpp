// Interactive chaining: chain_it answers from the document's script; the chain is walked curve by
// curve and freed with the other chains.
#include "platform/host_geometry_fixture.h"

#include <torvane/chains.h>
#include <torvane/geometry_standin.h>
#include <torvane/script.h>

#include <string>
#include <vector>

namespace host_chains_test {

class HostChaining : public HostGeometry {
protected:
    void SetUp() override
    {
        HostGeometry::SetUp();
        point = add_entity(host::entity_point);
        line = add_entity(host::entity_line);
        arc = add_entity(host::entity_arc);
        second_line = add_entity(host::entity_line);
    }

    static int add_entity(std::int32_t type)
    {
        ent record = blank(type);
        bool ok = false;
        store_ent(&record, 0, 0, 0, attributes{}, &ok, true);
        EXPECT_TRUE(ok);
        return record.h.id;
    }

    static void script_chain(std::vector<double> ids, bool accepted = true)
    {
        host::dialog_answer answer{"chain"};
        answer.accepted = accepted;
        answer.values = std::move(ids);
        host::queue_answer(answer);
    }

    // chain_it's answer, and the ids of the chain's curves walked in order (with their entries).
    struct chained {
        int answer;
        int count;
        std::vector<int> ids;
        bool chain_given;
    };
    static chained run_chain_it()
    {
        CHAIN* chain = reinterpret_cast<CHAIN*>(1);  // overwritten either way
        int count = -1;
        chained result{chain_it(L"", &chain, &count), count, {}, chain != nullptr};
        for (CHAIN_ENT* curve = first_chain_curve(chain); curve != nullptr; curve = next_chain_curve(curve)) {
            EXPECT_EQ(curve->eptr, host::find_entity(curve->id));
            result.ids.push_back(curve->id);
        }
        return result;
    }

    int point = 0, line = 0, arc = 0, second_line = 0;
};

TEST_F(HostChaining, TheScriptedCurvesAreWalkedInChainOrder)
{
    script_chain({double(arc), double(line), double(second_line)});
    CHAIN* chain = nullptr;
    int count = 0;
    ASSERT_EQ(chain_it(L"Chain the contour", &chain, &count), 0);
    EXPECT_EQ(count, 1);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->next, nullptr);
    CHAIN_ENT* curve = first_chain_curve(chain);
    ASSERT_NE(curve, nullptr);
    ChainDIRECTION(chain, 0);
    std::vector<int> ids;
    for (; curve != nullptr; curve = next_chain_curve(curve))
        ids.push_back(curve->id);
    EXPECT_EQ(ids, (std::vector<int>{arc, line, second_line})) << "the direction keeps the order";
    free_chain_mem();

    EXPECT_EQ(host::chain_calls(),
              (std::vector<std::string>{"chain_it", "first_chain_curve", "ChainDIRECTION 0", "next_chain_curve",
                                        "next_chain_curve", "next_chain_curve", "free_chain_mem"}));
    ASSERT_EQ(host::dialog_calls().size(), 1u);
    EXPECT_EQ(host::dialog_calls()[0].kind, "chain");
    EXPECT_EQ(host::dialog_calls()[0].text, L"Chain the contour");
    EXPECT_TRUE(host::queued_answers().empty());
}

TEST_F(HostChaining, AFailedOrEmptyChainingGivesItsAnswer)
{
    struct scripted {
        const char* name;
        bool queued;
        std::vector<double> ids;
        bool accepted;
        int answer;
    };
    const scripted cases[] = {
        {"nothing scripted", false, {}, true, 1},
        {"cancelled", true, {double(line)}, false, 1},
        {"a point in the chain", true, {double(line), double(point)}, true, 1},
        {"an unknown id", true, {double(line), 99}, true, 1},
        {"a fraction", true, {line + 0.5}, true, 1},
        {"a negative id", true, {-double(line)}, true, 1},
        {"an empty chain", true, {}, true, 0},
    };
    for (const scripted& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.queued)
            script_chain(c.ids, c.accepted);
        const chained result = run_chain_it();
        EXPECT_EQ(result.answer, c.answer);
        EXPECT_EQ(result.count, c.answer == 0 ? 1 : 0);
        EXPECT_EQ(result.chain_given, c.answer == 0);
        EXPECT_TRUE(result.ids.empty());
        EXPECT_TRUE(host::queued_answers().empty());
    }
    EXPECT_EQ(next_chain_curve(nullptr), nullptr);
}

TEST_F(HostChaining, EachCallTakesTheNextChainAndTheDocumentResetEmptiesTheScript)
{
    script_chain({double(line)});
    script_chain({double(second_line), double(arc)});
    EXPECT_EQ(run_chain_it().ids, std::vector<int>{line});
    EXPECT_EQ(run_chain_it().ids, (std::vector<int>{second_line, arc}));
    EXPECT_EQ(run_chain_it().answer, 1);

    // Operation chains still keep their curves in the order added.
    CHAIN* built = nullptr;
    int entries = 0;
    ASSERT_EQ(add_curve_to_chain(&host::find_entity(arc)->e, 0, true, 4, &built, &entries, -1), 0);
    ASSERT_EQ(add_curve_to_chain(&host::find_entity(line)->e, 0, true, 4, &built, &entries, -1), 0);
    std::vector<int> walked;
    for (CHAIN_ENT* curve = first_chain_curve(built); curve != nullptr; curve = next_chain_curve(curve))
        walked.push_back(curve->id);
    EXPECT_EQ(walked, (std::vector<int>{arc, line}));

    script_chain({double(line)});
    host::reset_document();
    EXPECT_TRUE(host::queued_answers().empty());
    EXPECT_TRUE(host::chain_calls().empty());
}

}  // namespace host_chains_test

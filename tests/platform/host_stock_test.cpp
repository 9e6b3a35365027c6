// The stock record of machine groups: the order of its box edges and its form in the document.
#include "platform/host_folder_fixture.h"

#include <torvane/document.h>
#include <torvane/geometry_standin.h>
#include <torvane/machine_groups.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace host_stock_test {

using Hvn::OpMgr::OpGroupsAPI;
using Hvn::OpMgr::StockRecord;

// Compares the records byte by byte, so fields that no test names count as well. It is stricter
// than comparing numbers: 0.0 and -0.0 are equal under == but differ here.
bool same(const StockRecord& a, const StockRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expect_point(const P3D& got, const P3D& expected)
{
    EXPECT_EQ(got.x, expected.x);
    EXPECT_EQ(got.y, expected.y);
    EXPECT_EQ(got.z, expected.z);
}

class HostStock : public HostFolder {
protected:
    // Writes the text unchanged into the test's folder; binary mode keeps line ends from being
    // translated. The stream is a temporary that closes at the end of its statement, so the file
    // is complete before its path is returned.
    std::filesystem::path write_text(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(HostStock, ABoxStockListsItsTwelveEdgesInTheRecordsOrder)
{
    // With the identity matrix the box spans 10 to 110 in x, 20 to 80 in y and -5 to 15 in z: the
    // corner is the low end of each axis and the sizes are added to it.
    const StockRecord stock = host::box_stock(1, Matrix33(), {10, 20, -5}, {100, 60, 20});
    EXPECT_EQ(stock.plane, 1);
    EXPECT_EQ(stock.shape, 0);
    EXPECT_EQ(stock.sizes[0], 100);
    EXPECT_EQ(stock.sizes[1], 60);
    EXPECT_EQ(stock.sizes[2], 20);
    // Edges 0 to 3 run round the face at high z, starting at high x and low y; 4 to 7 run round
    // the low face in the same way. Edges 8 to 11 join the two from low to high z, in the order of
    // those corners. Code that picks edges by index depends on this order.
    const P3D edges[12][2] = {
        {{110, 20, 15}, {110, 80, 15}}, {{110, 80, 15}, {10, 80, 15}},  {{10, 80, 15}, {10, 20, 15}},
        {{10, 20, 15}, {110, 20, 15}},  {{110, 20, -5}, {110, 80, -5}}, {{110, 80, -5}, {10, 80, -5}},
        {{10, 80, -5}, {10, 20, -5}},   {{10, 20, -5}, {110, 20, -5}},  {{110, 20, -5}, {110, 20, 15}},
        {{110, 80, -5}, {110, 80, 15}}, {{10, 80, -5}, {10, 80, 15}},   {{10, 20, -5}, {10, 20, 15}},
    };
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        expect_point(stock.edges[i].start, edges[i][0]);
        expect_point(stock.edges[i].end, edges[i][1]);
    }
}

TEST_F(HostStock, TheFaceOnTopInTheWorldStandsWhereTheOrderPutsIt)
{
    // For a stock set in a standard view, the edges that bound the face on top in the world.
    struct view_case {
        int view;
        std::vector<int> top;
    };
    // The indexes follow the box's own axes, not the world's. View 1 leaves the high z face (0 to
    // 3) on top and view 4 turns the low one (4 to 7) up. In views 2, 3, 5 and 6 the box's y
    // points up, so the high y face is on top: edges 1 and 5 with the joining edges 9 and 10.
    const view_case cases[] = {
        {1, {0, 1, 2, 3}},  {2, {1, 5, 9, 10}}, {3, {1, 5, 9, 10}},
        {4, {4, 5, 6, 7}},  {5, {1, 5, 9, 10}}, {6, {1, 5, 9, 10}},
    };
    for (const view_case& c : cases) {
        SCOPED_TRACE(c.view);
        // The corner stays where it is while the sizes follow the view: in view 1 the top lies at
        // 3 + 20 = 23, in view 2 at 3 + 30 = 33.
        const StockRecord stock = host::box_stock(c.view, host::views().at(c.view), {1, 2, 3}, {40, 30, 20});
        double top = -1e9;
        for (const auto& edge : stock.edges)
            top = std::max({top, edge.start.z, edge.end.z});
        for (int i = 0; i < 12; ++i) {
            // Both ends must reach the top, since an upright edge touches it with one end.
            const bool on_top = stock.edges[i].start.z == top && stock.edges[i].end.z == top;
            // Checks both directions: a listed edge must be on top, and an edge that is not listed
            // must not be.
            EXPECT_EQ(on_top, std::count(c.top.begin(), c.top.end(), i) == 1) << "edge " << i;
        }
    }
}

constexpr const char* stock_document = R"({
  "views": [{"number": 8, "matrix": [[0, 1, 0], [-1, 0, 0], [0, 0, 1]]}],
  "planes": [{"id": 1, "name": "Top", "view": 1}, {"id": 2, "name": "Front", "view": 2},
             {"id": 8, "name": "Turned", "view": 8, "origin": [5, 5, 0]}],
  "groups": [
    {"id": 1, "name": "Boxed", "machine": {"type": "mill",
     "stock": {"sizes": [50, 40, 10], "plane": 2, "corner": [0, -40, 0]}}},
    {"id": 2, "name": "Listed", "machine": {"type": "mill",
     "stock": {"sizes": [5, 6, 7], "shape": 1, "plane": 8, "edges": [
       [[0, 0, 0], [1, 0, 0]], [[1, 0, 0], [1, 1, 0]], [[1, 1, 0], [0, 1, 0]], [[0, 1, 0], [0, 0, 0]],
       [[0, 0, 1], [1, 0, 1]], [[1, 0, 1], [1, 1, 1]], [[1, 1, 1], [0, 1, 1]], [[0, 1, 1], [0, 0, 1]],
       [[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]], [[1, 1, 0], [1, 1, 1]], [[0, 1, 0], [0, 1, 2]]]}}},
    {"id": 3, "name": "Sized only", "machine": {"type": "mill", "stock": {"sizes": [0, 10, 10], "plane": 1}}},
    {"id": 4, "name": "No stock", "machine": {"type": "mill"}}
  ]
})";

TEST_F(HostStock, TheDocumentGivesTheStockByItsCornerOrItsEdgesAndSavesItAsItLoaded)
{
    host::load_document(write_text("stock.json", stock_document));
    const StockRecord& boxed = OpGroupsAPI::GetGroupPtr(1)->stock;
    EXPECT_TRUE(same(boxed, host::box_stock(2, host::views().at(2), {0, -40, 0}, {50, 40, 10})));
    // The corner is a world point, and the sizes run along the view's axes from there. Edge 1
    // starts at the far end of all three: x is 0 + 50, the view's y lifts z to 0 + 40, and the
    // view's z points to world -y, giving -40 - 10 = -50.
    expect_point(boxed.edges[1].start, {50, -50, 40});  // the front view's y is the world's z
    const StockRecord& listed = OpGroupsAPI::GetGroupPtr(2)->stock;
    EXPECT_EQ(listed.shape, 1);
    EXPECT_EQ(listed.plane, 8);
    EXPECT_EQ(listed.sizes[2], 7);
    // Listed edges are taken as written. This one ends at z = 2, which no box would give, and
    // neither the sizes nor the origin of plane 8 moves it.
    expect_point(listed.edges[11].end, {0, 1, 2});
    const StockRecord& sized = OpGroupsAPI::GetGroupPtr(3)->stock;
    EXPECT_EQ(sized.sizes[0], 0);
    EXPECT_EQ(sized.sizes[1], 10);
    // Sizes without a corner or edges leave the edges at zero, and a size of 0 is accepted.
    expect_point(sized.edges[0].end, {0, 0, 0});
    EXPECT_TRUE(same(OpGroupsAPI::GetGroupPtr(4)->stock, StockRecord{}));
    // Copies the records, because the second load replaces the groups that the references above
    // point into.
    std::vector<StockRecord> loaded;
    for (const auto* group : host::all_groups())
        loaded.push_back(group->stock);

    const std::filesystem::path saved = folder / "saved.json";
    host::save_document(saved);
    const Json::Value document = read_json(saved);
    const Json::Value& groups = document["groups"];
    // Member names come back sorted, so the expected lists are alphabetical. The box is saved by
    // its corner instead of twelve edges, and a shape of 0 is left out.
    EXPECT_EQ(groups[0]["machine"]["stock"].getMemberNames(), (std::vector<std::string>{"corner", "plane", "sizes"}));
    EXPECT_EQ(groups[1]["machine"]["stock"].getMemberNames(),
              (std::vector<std::string>{"edges", "plane", "shape", "sizes"}));
    EXPECT_EQ(groups[2]["machine"]["stock"].getMemberNames(), (std::vector<std::string>{"plane", "sizes"}));
    EXPECT_FALSE(groups[3]["machine"].isMember("stock"));

    host::load_document(saved);
    for (std::size_t i = 0; i < loaded.size(); ++i)
        EXPECT_TRUE(same(host::all_groups()[i]->stock, loaded[i])) << "group " << i + 1;
}

TEST_F(HostStock, AFaultyStockIsRefusedNamingItsPath)
{
    struct fault {
        const char* name;
        const char* stock;
        const char* json_path;
    };
    // The path names the narrowest place at fault. A missing plane is reported under the key it
    // should have had, while a corner beside edges is reported on the stock itself, as neither key
    // is wrong alone. The one-point edge sits in a list of twelve, so the count passes and the
    // first entry is what gets refused.
    const fault faults[] = {
        {"unknown plane", R"({"sizes": [1, 1, 1], "plane": 9, "corner": [0, 0, 0]})", "$.groups[0].machine.stock.plane"},
        {"no plane", R"({"sizes": [1, 1, 1]})", "$.groups[0].machine.stock.plane"},
        {"two sizes", R"({"sizes": [1, 1], "plane": 1})", "$.groups[0].machine.stock.sizes"},
        {"corner and edges", R"({"sizes": [1, 1, 1], "plane": 1, "corner": [0, 0, 0], "edges": []})",
         "$.groups[0].machine.stock"},
        {"eleven edges", R"({"sizes": [1, 1, 1], "plane": 1, "edges": [[[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]],
           [[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]],
           [[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]],[[0,0,0],[1,0,0]]]})",
         "$.groups[0].machine.stock.edges"},
        {"an edge of one point", R"({"sizes": [1, 1, 1], "plane": 1, "edges": [[[0,0,0]],[],[],[],[],[],[],[],[],[],[],[]]})",
         "$.groups[0].machine.stock.edges[0]"},
        {"a shape as text", R"({"sizes": [1, 1, 1], "plane": 1, "shape": "box"})", "$.groups[0].machine.stock.shape"},
        {"unknown key", R"({"sizes": [1, 1, 1], "plane": 1, "origin": [0, 0, 0]})", "$.groups[0].machine.stock.origin"},
    };
    for (const fault& f : faults) {
        SCOPED_TRACE(f.name);
        const std::string text = std::string(R"({"groups": [{"id": 1, "name": "M", "machine": {"type": "mill", "stock": )") +
                                 f.stock + "}}]}";
        const std::filesystem::path file = write_text("fault.json", text);
        expect_refused(file, f.json_path);
        // The group around the stock is well formed, yet it must not remain once its stock is
        // refused.
        EXPECT_TRUE(OpGroupsAPI::IsEmpty());
    }
}

}  // namespace host_stock_test

// Every diameter, point and C-axis cycle the catalogue offers, for every family: made from its prototype as the
// registry makes a working cycle, built, drawn and posted.
#include "renishaw_lathe_cycle_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace renishaw_lathe_catalogue_posting_test {

using namespace renishaw_lathe_test;

using RenishawLatheCatalogue = RenishawLatheCycleFixture;

// The first pair of programs serves every family but 4, which takes the second pair. The -1
// entries fill the family 4 slots of the 3-point and angled-point cycles.
struct programs {
    int vertical, horizontal, haas_vertical, haas_horizontal;
    std::size_t results;
    const wchar_t* third_key;  // the third parameter of the list
};

// The measuring programs of the cycles by the stem of their ids.
const std::map<std::wstring, programs>& diameter_cycles()
{
    static const std::map<std::wstring, programs> all = {
        {L"bore", {9614, 9814, 9412, 9512, 27, L"diameter"}},
        {L"boss", {9614, 9814, 9419, 9519, 27, L"diameter"}},
        {L"bore_3_point", {9623, 9823, -1, -1, 27, L"diameter"}},
        {L"boss_3_point", {9623, 9823, -1, -1, 27, L"diameter"}},
        {L"cx_multi_position_internal", {9645, 9845, 9645, 9845, 13, L"diameter"}},
        {L"cx_multi_position_external", {9645, 9845, 9645, 9845, 13, L"diameter"}},
        {L"caxis", {9618, 9818, 9418, 9518, 7, L"y_axis_2nd"}},
        {L"point", {9611, 9811, 9413, 9513, 24, L"meas_axis_3d"}},
        {L"point_angle", {9621, 9821, -1, -1, 24, L"meas_axis_2d"}},
    };
    return all;
}

// The stem of "renishaw_lathe_<stem>_<category>_<orientation>".
std::wstring stem_of(const std::wstring& id)
{
    const std::wstring head = L"renishaw_lathe_";
    // find gives npos, the largest size_t, for a category that is absent, so min picks the one
    // that is present and stays npos when there is none.
    const std::size_t category = std::min({id.find(L"_datum_"), id.find(L"_inspection_"), id.find(L"_alignment_")});
    // For renishaw_lathe_bore_3_point_datum_Vertical the head is 15 characters long and the
    // category starts at 27, so substr(15, 12) gives bore_3_point. An id of another form gives an
    // empty stem, which is no key of the table.
    return id.rfind(head, 0) == 0 && category != std::wstring::npos ? id.substr(head.size(), category - head.size())
                                                                    : std::wstring();
}

TEST_F(RenishawLatheCatalogue, EveryBuiltCycleOfEveryFamilyBuildsDrawsAndPosts)
{
    settings().post.machine_type = L"Y-Axis - Standard";
    for (const auto& [family, name] : families()) {
        SCOPED_TRACE(name);
        use(family);
        ASSERT_TRUE(package->initialise());
        std::size_t made_cycles = 0;
        for (const auto& prototype : package->cycles()) {
            const auto found = diameter_cycles().find(stem_of(prototype->id));
            // Pockets, webs and rectangles have no entry and are passed over; the count below
            // keeps a family from passing with everything skipped.
            if (found == diameter_cycles().end())
                continue;
            SCOPED_TRACE(std::string(prototype->id.begin(), prototype->id.end()));
            ++made_cycles;
            const auto cycle = prototype->create_instance();
            // This has to come before place(), which looks parameters up by key and silently
            // leaves out those it does not find.
            ASSERT_TRUE(cycle->initialise(controller, package, 0));
            cycle->operation_tool.diameter = 2.0;
            cycle->operation_tool.feedrate_transitioning = 500.0;
            place(*cycle);
            // Fatal, because the next lines index the list directly.
            ASSERT_GE(cycle->parameters.size(), 9u);
            EXPECT_EQ(cycle->parameters[0]->key, L"x_axis_1st");
            EXPECT_EQ(cycle->parameters[2]->key, found->second.third_key);
            EXPECT_EQ(cycle->measurement_results.size(), found->second.results);

            drawn(*cycle);

            EXPECT_TRUE(cycle->on_prepare_output());
            const bool horizontal = cycle->category.orientation == 0;
            const programs& p = found->second;
            // A horizontal bore expects 9512 on family 4 and 9814 on the others.
            const int program = family == 4 ? (horizontal ? p.haas_horizontal : p.haas_vertical)
                                            : (horizontal ? p.horizontal : p.vertical);
            const auto lines = posted(*cycle);
            // The number is looked for in every line, as positioning blocks can surround the
            // measuring one and the controls write the call differently.
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(std::to_string(program)) != std::string::npos;
            })) << program;
        }
        EXPECT_GT(made_cycles, 0u);
    }
}

}  // namespace renishaw_lathe_catalogue_posting_test

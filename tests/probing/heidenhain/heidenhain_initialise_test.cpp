/*
 * Checks what a controller holds after it is initialised from a model and version text: the result
 * flag, display name, dialect flag, cycle lists, trace output and stylus flag. Settings from
 * heidenhain_settings go through initialise_with, which hands back the result, the captured trace
 * and the controller together, and the tests then read the controller's lists through numbers and
 * count_of. Further tests compare the controller with other settings and read the version and
 * count tables directly. The expected list sizes, cycle numbers and parameter counts depend on one
 * another, so a change to the count table usually touches several tests here.
 */
#include "probing/cnc_definition/heidenhain.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_table.h"
#include "probing/probe_cycle.h"
#include "tests/probing/heidenhain/prototype_access.h"
#include "tests/probing/initialise_capture.h"
#include "utility/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace heidenhain_initialise_test {

using probing::probe_cycle;
using probing::cnc_definition::heidenhain;

// Fills just the three post fields that select a definition. Tests that need variable ranges, a
// tooltip value or another control name change the returned copy before they initialise with it.
ProbingAppSettings heidenhain_settings(const std::wstring& model, const std::wstring& version)
{
    ProbingAppSettings settings;
    settings.post.control_name = L"Heidenhain";
    settings.post.control_sub_name = model;
    settings.post.control_version = version;
    return settings;
}

using initialised = probing_test::initialised<heidenhain>;

initialised initialise_with(const ProbingAppSettings& settings)
{
    return probing_test::initialise_with<heidenhain>(settings);
}

// Keeps the order of the list, so comparing the result with a vector checks the creation order as
// well as the membership.
std::vector<int> numbers(const std::vector<std::shared_ptr<probe_cycle>>& list)
{
    std::vector<int> out;
    for (const auto& cycle : list)
        out.push_back(cycle->number);
    return out;
}

// The count is the number of parameters the prototype offers for the chosen model and version. It
// can be smaller than the figure in the count table, as cycle 415 shows further down.
std::uint64_t count_of(const probe_cycle& cycle)
{
    return heidenhain_test::all_cycles::state_of(cycle).value().parameter_count;
}

// The full list of 32 cycles in creation order, as the newest tnc640 offers it. Tests for smaller
// models filter this list, so its order matters and it must not be rearranged.
const std::vector<int> all_cycle_numbers = {400, 401, 402, 403, 404, 405, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417,
                                            418, 419, 420, 421, 422, 423, 424, 425, 426, 427, 430, 431, 444, 1410, 1411, 1420};

TEST(HeidenhainModel, NumbersFollowTheWholeKeyInAnyLetterCase)
{
    // Folding the case is the one tolerance in the lookup: a blank before, inside or after the key
    // gives -1, and so does a bare prefix such as tnc. The ISO key has a number of its own, 1640,
    // while tnc530 and itnc530 share 530.
    const std::vector<std::pair<std::wstring, int>> rows = {
        {L"tnc320", 320}, {L"tnc400", 400}, {L"tnc426", 426}, {L"tnc430", 430}, {L"tnc530", 530}, {L"itnc530", 530},
        {L"tnc640", 640}, {L"TNC640", 640}, {L"tnc640_iso", 1640}, {L"TnC640_IsO", 1640}, {L" tnc640", -1},
        {L"tnc 640", -1}, {L"tnc640 ", -1}, {L"tnc", -1}, {L"", -1}, {L"tnc999", -1}};
    for (const auto& [key, number] : rows)
        EXPECT_EQ(heidenhain::model_number(key), number) << key;
}

TEST(HeidenhainInitialise, ModelsAndVersionsGiveNamesFlagsAndCycleLists)
{
    // The refused rows still expect the display name and the dialect flag, because both follow
    // from the model and are set before the version is checked. Their cycle count is 0. Versions
    // are compared as whole texts, so a trailing blank or a leading letter is refused although the
    // digits would fit.
    const struct {
        const wchar_t* model;
        const wchar_t* version;
        bool ok;
        const wchar_t* display_name;
        bool iso;
        std::size_t cycles;
    } rows[] = {
        {L"tnc320", L"2008", true, L"Heidenhain TNC320", false, 28},
        {L"tnc320", L"2009", true, L"Heidenhain TNC320", false, 28},
        {L"tnc320", L"2013", true, L"Heidenhain TNC320", false, 28},
        {L"tnc400", L"2003", true, L"Heidenhain TNC400", false, 25},
        {L"tnc426", L"2003", true, L"Heidenhain TNC426", false, 25},
        {L"tnc430", L"2003", true, L"Heidenhain TNC430", false, 25},
        {L"tnc530", L"2002", true, L"Heidenhain iTNC530", false, 25},
        {L"tnc530", L"2005", true, L"Heidenhain iTNC530", false, 26},
        {L"itnc530", L"2006", true, L"Heidenhain iTNC530", false, 28},
        {L"ITNC530", L"2013", true, L"Heidenhain iTNC530", false, 28},
        {L"tnc640", L"2012", true, L"Heidenhain TNC640", false, 32},
        {L"tnc640", L"2018", true, L"Heidenhain TNC640", false, 32},
        {L"tnc640_iso", L"2015", true, L"Heidenhain TNC640 ISO", true, 32},
        {L"tnc530", L"2009", false, L"Heidenhain iTNC530", false, 0},
        {L"tnc530", L"2012", false, L"Heidenhain iTNC530", false, 0},
        {L"tnc530", L"2003", false, L"Heidenhain iTNC530", false, 0},
        {L"tnc530", L"2004", false, L"Heidenhain iTNC530", false, 0},
        {L"tnc640", L"2003", false, L"Heidenhain TNC640", false, 0},
        {L"tnc640_iso", L"2003", false, L"Heidenhain TNC640 ISO", true, 0},
        {L"tnc640", L"2018 ", false, L"Heidenhain TNC640", false, 0},
        {L"tnc640", L"v2018", false, L"Heidenhain TNC640", false, 0},
    };
    for (const auto& row : rows) {
        // Model and version are added to failure messages, since the rows share the same
        // assertions.
        SCOPED_TRACE(std::wstring(row.model) + L"/" + row.version);
        // A new controller for each row, so lists or names from an earlier row cannot make a later
        // one pass.
        const initialised init = initialise_with(heidenhain_settings(row.model, row.version));
        const heidenhain& h = *init.controller;
        EXPECT_EQ(init.result, row.ok);
        EXPECT_EQ(h.display_name(), row.display_name);
        EXPECT_EQ(h.iso_dialect, row.iso);
        EXPECT_EQ(h.cycles.size(), row.cycles);
        // The model is stored in lower case, ITNC530 becoming itnc530, while the version is stored
        // as entered. A refused row stores neither.
        EXPECT_EQ(h.model, row.ok ? utility::to_lower(std::wstring(row.model)) : L"");
        EXPECT_EQ(h.version, row.ok ? row.version : L"");
        // In refused rows there are no cycles to visit, so the checks inside apply to accepted
        // rows.
        for (const auto* list : {&h.cycles, &h.surface_cycles, &h.calibration_cycles})
            for (const auto& cycle : *list) {
                // A cycle whose count is zero must not reach a list. For example, 408 has an
                // explicit 0 for tnc530 in 2005 and is not offered there.
                EXPECT_EQ(count_of(*cycle) > 0, true);
                // The dialect has to arrive in the prototype itself, because the prototype builds
                // its display name from it and not from the controller.
                EXPECT_EQ(heidenhain_test::all_cycles::state_of(*cycle)->iso_dialect, row.iso);
                EXPECT_EQ(cycle->display_name().starts_with(row.iso ? L"G" : L"TCH PROBE "), true);
            }
        EXPECT_TRUE(h.tool_setter_cycles.empty());
        EXPECT_TRUE(h.work_offsets.empty());
    }
}

TEST(HeidenhainInitialise, CycleListsHoldTheCreationOrderLessTheCyclesNotOffered)
{
    initialised tnc640 = initialise_with(heidenhain_settings(L"tnc640", L"2018"));
    EXPECT_EQ(numbers(tnc640.controller->cycles), all_cycle_numbers);
    EXPECT_EQ(numbers(tnc640.controller->surface_cycles), (std::vector<int>{427, 444}));
    EXPECT_EQ(numbers(tnc640.controller->calibration_cycles), (std::vector<int>{461, 462, 463}));
    // 32 cycles, 2 surface cycles and 3 calibration cycles make 37. Cycles 427 and 444 count
    // twice, since they stand in the main list and in the surface list.
    EXPECT_EQ(tnc640.controller->cycles.size() + tnc640.controller->surface_cycles.size() +
                  tnc640.controller->calibration_cycles.size(),
              37u);

    const initialised tnc400 = initialise_with(heidenhain_settings(L"tnc400", L"2003"));
    // Derived from the full list instead of written out: the limit of 431 drops 444, 1410, 1411
    // and 1420, and three more are named, so 32 - 7 leaves the 25 cycles that the model table
    // expects for tnc400.
    std::vector<int> expected;
    for (const int n : all_cycle_numbers)
        if (n <= 431 && n != 408 && n != 409 && n != 419)
            expected.push_back(n);
    EXPECT_EQ(numbers(tnc400.controller->cycles), expected);
    EXPECT_EQ(numbers(tnc400.controller->surface_cycles), std::vector<int>{427});
    EXPECT_TRUE(tnc400.controller->calibration_cycles.empty());

    // Reports whether a tnc530 of the given version lists a cycle. The model table has 26 cycles
    // for 2005 and 28 for 2006, and the checks below show that 408 and 409 are the two that join.
    const auto offered = [](const wchar_t* version, int number) {
        const initialised init = initialise_with(heidenhain_settings(L"tnc530", version));
        const std::vector<int> list = numbers(init.controller->cycles);
        return std::find(list.begin(), list.end(), number) != list.end();
    };
    EXPECT_TRUE(offered(L"2005", 419));
    EXPECT_FALSE(offered(L"2005", 408));
    EXPECT_FALSE(offered(L"2005", 409));
    EXPECT_TRUE(offered(L"2006", 408));
    EXPECT_TRUE(offered(L"2006", 409));
}

TEST(HeidenhainInitialise, PrototypesCarryTheColumnsCountsAndTheDialect)
{
    // Gives 0 when the cycle is not in the list, so a nonzero expectation also proves that the
    // cycle is offered.
    const auto count_in = [](const wchar_t* model, const wchar_t* version, int number) -> std::uint64_t {
        const initialised init = initialise_with(heidenhain_settings(model, version));
        for (const auto& cycle : init.controller->cycles)
            if (cycle->number == number)
                return count_of(*cycle);
        return 0;
    };
    // Several columns: A, C, E, I, K, L.
    EXPECT_EQ(count_in(L"tnc320", L"2008", 412), 19u);
    // Several pairs of rows take two versions of one model on either side of a change: here 412
    // goes from 19 to 20 parameters, below 404 goes from 1 to 2 and 421 from 18 to 20.
    EXPECT_EQ(count_in(L"tnc320", L"2011", 412), 20u);
    EXPECT_EQ(count_in(L"tnc400", L"2003", 401), 7u);
    EXPECT_EQ(count_in(L"tnc426", L"2003", 401), 9u);
    EXPECT_EQ(count_in(L"tnc530", L"2002", 417), 6u);
    EXPECT_EQ(count_in(L"tnc530", L"2007", 404), 1u);
    EXPECT_EQ(count_in(L"tnc530", L"2008", 404), 2u);
    EXPECT_EQ(count_in(L"tnc640", L"2014", 421), 18u);
    EXPECT_EQ(count_in(L"tnc640", L"2015", 421), 20u);
    EXPECT_EQ(count_in(L"tnc640", L"2018", 1411), 19u);
    // 415's count of 20 in columns A, B and I offers its whole list of 19.
    EXPECT_EQ(count_in(L"tnc320", L"2008", 415), 19u);
    // The later version gives the same 19, so the limit by list length does not depend on one
    // column. The 2002 count of 13 is below that length and passes through unchanged.
    EXPECT_EQ(count_in(L"tnc320", L"2013", 415), 19u);
    EXPECT_EQ(count_in(L"tnc530", L"2008", 415), 19u);
    EXPECT_EQ(count_in(L"tnc530", L"2002", 415), 13u);
}

TEST(HeidenhainInitialise, TheTwoPrototypesOf427And444AreSeparateObjects)
{
    // The ISO model is used, so the pairs are also compared in the other dialect.
    const initialised init = initialise_with(heidenhain_settings(L"tnc640_iso", L"2018"));
    const heidenhain& h = *init.controller;
    ASSERT_EQ(h.surface_cycles.size(), 2u);
    // Returns an empty pointer when the number is missing, which the ASSERT_TRUE below catches
    // before the pointer is dereferenced.
    const auto in_cycles = [&](int number) {
        for (const auto& cycle : h.cycles)
            if (cycle->number == number)
                return cycle;
        return std::shared_ptr<probe_cycle>();
    };
    for (const auto& surface : h.surface_cycles) {
        const auto other = in_cycles(surface->number);
        ASSERT_TRUE(other);
        EXPECT_NE(surface.get(), other.get());
        // typeid needs a reference to the polymorphic object to report its dynamic type. Applied
        // to the shared pointers it would compare two equal pointer types and prove nothing.
        const auto& made = *surface;
        const auto& original = *other;
        EXPECT_EQ(typeid(made), typeid(original));
        EXPECT_EQ(count_of(*surface),
                  count_of(*other));
        // Writing to one prototype and reading the other shows that no state is shared, which
        // different addresses alone would leave open.
        surface->display_name_ = L"changed";
        EXPECT_NE(other->display_name_, L"changed");
    }
    // The surface list keeps the order 427, then 444, and holds the concrete classes, so a cast
    // from the base pointer succeeds.
    EXPECT_NE(dynamic_cast<heidenhain::Cycle_TCH_PROBE_427*>(h.surface_cycles[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<heidenhain::Cycle_TCH_PROBE_444*>(h.surface_cycles[1].get()), nullptr);
}

TEST(HeidenhainInitialise, FailuresWriteTheirTraceLinesAfterTheFirstSettings)
{
    // The model is unknown, but the ranges and the tooltip value are valid. The checks below show
    // that they are applied before the model is looked up, together with the variable prefix.
    ProbingAppSettings settings = heidenhain_settings(L"TNC999", L"2018");
    settings.variable_ranges = {{10, 20}, {30, 40}};
    settings.post.tooltip_center = 0;
    initialised unknown = initialise_with(settings);
    EXPECT_FALSE(unknown.result);
    // The trace repeats the model as entered, in upper case, not in the folded form used for the
    // lookup.
    EXPECT_EQ(unknown.trace, L"Unsupported heidenhain version 'TNC999'\n");
    // With no model recognised, the name stays at the bare control name, without a model suffix.
    EXPECT_EQ(unknown.controller->display_name(), L"Heidenhain");
    EXPECT_TRUE(unknown.controller->cycles.empty());
    EXPECT_TRUE(unknown.controller->surface_cycles.empty());
    EXPECT_EQ(unknown.controller->variable_prefix, L"Q");
    EXPECT_EQ(unknown.controller->variable_ranges, (std::vector<std::pair<int, int>>{{10, 20}, {30, 40}}));
    EXPECT_TRUE(unknown.controller->shift_by_stylus_radius);

    // Here the model is known and only the version is refused, so the trace can name the model
    // through its display name.
    const initialised version = initialise_with(heidenhain_settings(L"TNC640", L"2003"));
    EXPECT_FALSE(version.result);
    EXPECT_EQ(version.trace, L"Unsupported heidenhain 'Heidenhain TNC640' version '2003'\n");
    // No ranges were set in these settings, so the controller holds the default range 1600 to
    // 2000.
    EXPECT_EQ(version.controller->variable_ranges, (std::vector<std::pair<int, int>>{{1600, 2000}}));
    EXPECT_FALSE(version.controller->shift_by_stylus_radius);
    EXPECT_TRUE(version.controller->cycles.empty());
    EXPECT_TRUE(version.controller->calibration_cycles.empty());
}

TEST(HeidenhainInitialise, TooltipCenterSetsTheStylusFlagOnlyForTextsOtherThanYes)
{
    // An unset value behaves like 1 and leaves the flag off; of these three rows, only 0 turns it
    // on.
    const std::vector<std::pair<utility::variant, bool>> rows = {{utility::variant(), false}, {1, false}, {0, true}};
    for (const auto& [tooltip_center, expected] : rows) {
        ProbingAppSettings settings = heidenhain_settings(L"tnc640", L"2018");
        settings.post.tooltip_center = tooltip_center;
        EXPECT_EQ(initialise_with(settings).controller->shift_by_stylus_radius, expected);
    }
}

TEST(HeidenhainMatches, ModelFoldsCaseAndVersionDoesNot)
{
    // The model is given in mixed case and stored folded, which lets both itnc530 and ITNC530
    // match below.
    const initialised init = initialise_with(heidenhain_settings(L"iTNC530", L"2013"));
    const struct {
        const wchar_t* name;
        const wchar_t* model;
        const wchar_t* version;
        bool matches;
    } rows[] = {{L"Heidenhain", L"itnc530", L"2013", true}, {L"HEIDENHAIN_TNC", L"ITNC530", L"2013", true},
                {L"Heidenhain", L"tnc530", L"2013", false},  {L"Heidenhain", L"itnc530", L"2011", false},
                {L"fanuc", L"itnc530", L"2013", false},      {L"Heidenhain", L"itnc530 ", L"2013", false}};
    // The row with tnc530 fails although both keys share the number 530 and the same display name:
    // the comparison uses the stored key text, not the number. The control name is looser, since
    // HEIDENHAIN_TNC is accepted as well as the plain name.
    for (const auto& row : rows) {
        ProbingAppSettings settings = heidenhain_settings(row.model, row.version);
        settings.post.control_name = row.name;
        EXPECT_EQ(init.controller->matches_control_definition(settings), row.matches) << row.model;
    }
    // Letter case of a version counts.
    const initialised lettered = initialise_with(heidenhain_settings(L"tnc640", L"2018"));
    // Written straight into the controller, because initialise refuses v2018 and no definition
    // could get such a version through settings.
    lettered.controller->version = L"v2018";
    EXPECT_FALSE(lettered.controller->matches_control_definition(heidenhain_settings(L"tnc640", L"V2018")));
    // A failed definition matches only empty model and version.
    const initialised failed = initialise_with(heidenhain_settings(L"tnc999", L"2018"));
    EXPECT_TRUE(failed.controller->matches_control_definition(heidenhain_settings(L"", L"")));
    EXPECT_FALSE(failed.controller->matches_control_definition(heidenhain_settings(L"tnc999", L"2018")));
}

TEST(HeidenhainCycleTable, ListLengthsAgreeWithTheClassesAndVersionListsHoldTheirNumbers)
{
    // The table and the cycle classes each hold a list length, and this keeps the two from
    // drifting apart when a parameter is added to a class.
    for (const auto& row : probing::heidenhain_detail::cycle_count_table())
        EXPECT_EQ(static_cast<std::uint64_t>(row.list_length),
                  heidenhain_test::all_cycles::list_length(row.number))
            << row.number;
    EXPECT_EQ(probing::heidenhain_detail::version_list(530).size(), 8u);
    // The list maps the version text to a number, and the ISO model is looked up under its own
    // number 1640.
    EXPECT_EQ(probing::heidenhain_detail::version_list(1640).at(L"2018"), 2018);
    EXPECT_TRUE(probing::heidenhain_detail::version_list(999).empty());
    // The table keeps 415's count of 20 and its explicit zeros.
    const auto row = probing::heidenhain_detail::count_row(530, L"2008");
    EXPECT_EQ(row.at(L"TCH_PROBE_415"), 20u);
    EXPECT_FALSE(row.contains(L"TCH_PROBE_444"));
    // An explicit 0 is a stored entry, so at() finds it; a cycle left out of the row has no entry,
    // and only contains() can ask for it without throwing. In both cases the cycle is not offered.
    EXPECT_EQ(probing::heidenhain_detail::count_row(530, L"2005").at(L"TCH_PROBE_408"), 0u);
    EXPECT_FALSE(probing::heidenhain_detail::count_row(530, L"2006").contains(L"TCH_PROBE_461"));
}

}  // namespace heidenhain_initialise_test

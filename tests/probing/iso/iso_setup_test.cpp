/*
 * Checks which of the ten controllers the factory makes for a control name, and the state the new
 * controller starts with: work offset choices, default offset, variable prefix and ranges, and the
 * stylus flag. Settings go in through create(), and iso_kind_of() names the result by its dynamic
 * type. The offset names come from the global translator, so the fixture fills its texts before a
 * controller is made. The last test takes the longer way, from a post file through the application
 * object to its controller.
 */
#include "probing/iso/iso_fixture.h"
#include "tests/probing/settings_for.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/registry.h"

#include <gtest/gtest.h>

#include <win32_standin.h>

namespace iso_setup_test {

using namespace iso_test;
using probing::cnc_definition::base;
using range_list = std::vector<probing::cnc_definition::variable_range>;

// Each char is converted by itself, which is right for the plain ASCII kind names passed here but
// would not decode UTF-8.
std::wstring widen(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

controller_ptr create(const ProbingAppSettings& settings)
{
    // Starts null, so a name for which the factory sets nothing gives a null result, and
    // iso_kind_of() turns that into an empty string.
    controller_ptr controller;
    probing::create_cnc_definition(settings, controller);
    return controller;
}

// Which of the ten it is; empty for none of them.
std::string iso_kind_of(const base* controller)
{
    for (const controller_kind& kind : iso_controllers()) {
        const auto made = kind.make();
        const auto& instance = *made;
        // The null check has to come first, since typeid on a dereferenced null pointer throws.
        // The comparison is of exact dynamic types, so a class derived from one of the ten would
        // not count as that one.
        if (controller && typeid(*controller) == typeid(instance))
            return kind.name;
    }
    return {};
}

// The global translator with texts of its own for the three translated choices.
class IsoSetUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32::clear_message_boxes();
        // The translator is asked for anew in each SetUp, because one of the tests deletes it and
        // later tests need it back.
        probing::translator& texts = probing::ensure_global_translator();
        texts.custom_table = {{L"Automatic", L"Auto"}, {L"External", L"Extern"}, {L"WPC (Mazatrol)", L"WPC"}};
    }
    void TearDown() override { probing::ensure_global_translator().custom_table.clear(); }
};

TEST_F(IsoSetUp, TheFactoryMakesEachOfTheTenFromTheStartOfTheControlName)
{
    // The names vary in case and in what follows the controller's name. "Doosan fanuc" shows that
    // the start decides and not a name further on. The expected ids are lower case apart from
    // Brother's.
    const struct {
        const wchar_t* control_name;
        const char* kind;
        const wchar_t* id;
        const wchar_t* display_name;
    } rows[] = {
        {L"BROTHER_renishaw", "brother", L"Brother", L"Brother"},
        {L"Fanuc 31i blum", "fanuc", L"fanuc", L"Fanuc"},
        {L"MillTronics", "milltronics", L"milltronics", L"Milltronics"},
        {L"hurco_marposs", "hurco", L"hurco", L"Hurco"},
        {L"GiddingsLewis renishaw", "giddingslewis", L"giddingslewis", L"Giddings&Lewis"},
        {L"HAAS", "haas", L"haas", L"Haas"},
        {L"Mazak_dmg", "mazak", L"mazak", L"Mazak"},
        {L"mitsubishi M80 renishaw", "mitsubishi", L"mitsubishi", L"Mitsubishi"},
        {L"Doosan fanuc", "doosan", L"doosan", L"Doosan"},
        {L"MATSUURA blum", "matsuura", L"matsuura", L"Matsuura"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        const ProbingAppSettings settings = settings_for(row.control_name);
        const controller_ptr controller = create(settings);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(iso_kind_of(controller.get()), row.kind);
        EXPECT_EQ(controller->id, row.id);
        EXPECT_EQ(controller->display_name(), row.display_name);
        EXPECT_TRUE(controller->matches_control_definition(settings));
    }
    // A letter, a word, an underscore or a space in front is enough for no controller to be made.
    for (const wchar_t* name : {L"Xfanuc", L"my fanuc", L"_haas", L" mazak"})
        EXPECT_EQ(iso_kind_of(create(settings_for(name)).get()), "") << name;
}

TEST_F(IsoSetUp, WorkOffsetChoicesOfEachNumbering)
{
    // The position in the list and the number stored there are kept apart, because they drift: in
    // the common part position 0 holds -1, and for haas position 8 holds 110.
    struct choice {
        std::size_t index;
        int number;
        const wchar_t* name;
    };
    const std::vector<choice> common = {{0, -1, L"Auto"}, {1, 0, L"Extern"}, {2, 1, L"G54"}, {7, 6, L"G59"}};
    // The counts follow from the eight common choices. Fanuc adds P1 to P300, giving 308, each
    // number one below its position. Haas adds G110 to G129 under their own numbers and then 99 of
    // G154 from number 7, so 8 + 20 + 99 = 127. Mazak adds WPC and 300 more, giving 309. With the
    // sub-name exactly "Lathe", Pn has number 100 + n, so P300 is 400; "LATHE" and "Lathe " keep
    // the other numbering.
    const struct {
        const char* kind;
        const wchar_t* sub_name;
        std::size_t count;
        std::vector<choice> choices;
    } rows[] = {
        {"fanuc", L"", 308, {{8, 7, L"G54.1 P01"}, {16, 15, L"G54.1 P09"}, {106, 105, L"G54.1 P99"},
                             {107, 106, L"G54.1 P100"}, {307, 306, L"G54.1 P300"}}},
        {"haas", L"", 127, {{8, 110, L"G110"}, {27, 129, L"G129"}, {28, 7, L"G154 P1"}, {37, 16, L"G154 P10"},
                            {126, 105, L"G154 P99"}}},
        {"mazak", L"", 309, {{8, 7, L"WPC"}, {9, 8, L"G54.1 P01"}, {308, 307, L"G54.1 P300"}}},
        {"mazak", L"LATHE", 309, {{8, 7, L"WPC"}, {9, 8, L"G54.1 P01"}, {308, 307, L"G54.1 P300"}}},
        {"mazak", L"Lathe ", 309, {{8, 7, L"WPC"}, {9, 8, L"G54.1 P01"}}},
        {"mazak", L"Lathe", 309, {{8, 8, L"WPC"}, {9, 101, L"G54.1 P01"}, {308, 400, L"G54.1 P300"}}},
    };
    for (const auto& row : rows) {
        const std::wstring sub_name = row.sub_name;
        SCOPED_TRACE(std::string(row.kind) + " '" + std::string(sub_name.begin(), sub_name.end()) + "'");
        const controller_ptr controller = create(settings_for(widen(row.kind), sub_name));
        const auto& offsets = controller->work_offsets;
        // The size must match before the positions below are used as indices, so a mismatch ends
        // the test here.
        ASSERT_EQ(offsets.size(), row.count);
        std::vector<choice> expected = common;
        expected.insert(expected.end(), row.choices.begin(), row.choices.end());
        for (const choice& c : expected) {
            EXPECT_EQ(offsets[c.index].value, utility::variant(c.number)) << c.index;
            // The number must be held as an int, besides comparing equal.
            EXPECT_TRUE(offsets[c.index].value.is_int()) << c.index;
            EXPECT_EQ(offsets[c.index].name, c.name) << c.index;
        }
        for (const auto& option : offsets)
            EXPECT_TRUE(option.linked_value_options.empty());
    }
    // fanuc's seven siblings list the same choices.
    const auto fanuc_offsets = create(settings_for(L"fanuc"))->work_offsets;
    for (const wchar_t* name : {L"brother", L"doosan", L"matsuura", L"mitsubishi", L"giddingslewis", L"hurco",
                                L"milltronics"}) {
        const auto offsets = create(settings_for(name))->work_offsets;
        ASSERT_EQ(offsets.size(), fanuc_offsets.size());
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_EQ(offsets[i].value, fanuc_offsets[i].value);
            EXPECT_EQ(offsets[i].name, fanuc_offsets[i].name);
        }
    }
}

TEST_F(IsoSetUp, WithoutAGlobalTranslatorTheTranslatedChoicesAreEmpty)
{
    // Nothing is put back here: TearDown and the next SetUp create the translator again when they
    // ask for it.
    probing::delete_global_translator();
    for (const controller_kind& kind : iso_controllers()) {
        SCOPED_TRACE(kind.name);
        const controller_ptr controller = kind.make();
        // The controllers come straight from kind.make(), so the list is filled by this call
        // before it is read.
        controller->initialise();
        const auto& offsets = controller->work_offsets;
        EXPECT_EQ(offsets[0].name, L"");
        EXPECT_EQ(offsets[1].name, L"");
        EXPECT_EQ(offsets[2].name, L"G54");
        EXPECT_EQ(offsets[0].value, utility::variant(-1));
        // Mazak has a third translated choice, WPC at position 8, and it is empty for the same
        // reason as the first two.
        if (std::string(kind.name) == "mazak") {
            EXPECT_EQ(offsets[8].name, L"");
        }
    }
}

TEST_F(IsoSetUp, DefaultsPrefixRangesAndTheStylusFlag)
{
    ProbingAppSettings two_ranges;
    // The higher range stands first, so the comparison below also shows that the order given is
    // kept and not sorted.
    two_ranges.variable_ranges = {{500, 549}, {100, 149}};
    for (const controller_kind& kind : iso_controllers()) {
        SCOPED_TRACE(kind.name);
        ProbingAppSettings settings = settings_for(widen(kind.name));
        const controller_ptr plain = create(settings);
        EXPECT_TRUE(plain->default_work_offset.is_int());
        EXPECT_EQ(plain->default_work_offset, utility::variant(1));
        EXPECT_EQ(plain->variable_prefix, L"#");
        // With no ranges in the settings each controller falls back on its own, and haas is the
        // one that differs.
        const range_list own = std::string(kind.name) == "haas" ? range_list{{10000, 11000}} : range_list{{600, 699}};
        EXPECT_EQ(plain->variable_ranges, own);
        EXPECT_TRUE(plain->shift_by_stylus_radius);
        EXPECT_TRUE(plain->cycles.empty() && plain->surface_cycles.empty() && plain->calibration_cycles.empty() &&
                    plain->tool_setter_cycles.empty());

        settings.variable_ranges = two_ranges.variable_ranges;
        EXPECT_EQ(create(settings)->variable_ranges, (range_list{{500, 549}, {100, 149}}));
        // A tooltip centre of 1 turns the flag off and 0 leaves it on. A new controller is made
        // for each value; the one made before the field was set has the flag on as well.
        for (const auto& [centre, flag] : {std::pair{utility::variant(1), false}, {utility::variant(0), true}}) {
            settings.post.tooltip_center = centre;
            EXPECT_EQ(create(settings)->shift_by_stylus_radius, flag);
        }
    }
}

// The tooltip centre as the post writes it, through the application object's controller.
class IsoSetUpFromPost : public AppFixture {};

TEST_F(IsoSetUpFromPost, TheTooltipCentreElementDecidesTheStylusFlag)
{
    // The element's name and its Yes are accepted in any of the cases tried. The text 1 leaves the
    // flag on, although the number 1 put directly into the settings turns it off in the test
    // above.
    const struct {
        const char* element;
        bool flag;
    } rows[] = {{"", true},
                {"<TooltipCenter>Yes</TooltipCenter>", false},
                {"<tooltipcenter>yES</tooltipcenter>", false},
                {"<TooltipCenter>No</TooltipCenter>", true},
                {"<TooltipCenter>1</TooltipCenter>", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.element);
        // The application of the previous row has to go first, so that the next acquire builds its
        // controller from the new post.
        destroy_application();
        use_machine_with_post(std::string("#<torvane_probing version=\"2.1\">\n#  <settings>\n#    <post>\n"
                                          "#      <controlname>haas</controlname>\n#      ") +
                              row.element + "\n#    </post>\n#  </settings>\n#</torvane_probing>\n");
        ASSERT_TRUE(acquire_application(false));
        ASSERT_EQ(iso_kind_of(probing_app()->controller.get()), "haas");
        EXPECT_EQ(probing_app()->controller->shift_by_stylus_radius, row.flag);
    }
}

}  // namespace iso_setup_test

/*
 * Checks the extension as a whole: which controllers it attaches to, which cycles it offers and
 * how a listed prototype becomes a usable cycle. Attaching by controller name yields a controller
 * whose extension list is searched for the package, and the package's prototypes are compared with
 * a table built independently here. Prototypes carry identity and help data but no parameters;
 * those are present once a working cycle has been made. The table order is the order of the
 * package, so rows and cycles are matched by index.
 */
#include "tests/probing/blum/blum_fixture.h"

#include "probing/registry.h"
#include "probing/extensions/blum/cycles/measure_angle.h"
#include "probing/extensions/blum/cycles/measure_circle_segment.h"
#include "probing/extensions/blum/cycles/measure_corner_2d.h"
#include "probing/extensions/blum/cycles/measure_corner_3d.h"
#include "probing/extensions/blum/cycles/measure_diameter.h"
#include "probing/extensions/blum/cycles/measure_point.h"
#include "probing/extensions/blum/cycles/measure_width.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace blum_test {
namespace {

using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;
using probing::third_party::blum::extension;
namespace cycles = probing::third_party::blum::cycles;

class BlumExtension : public BlumCycleFixture {
protected:
    // The list holds extensions of different kinds, so each is cast and the first match is
    // returned. Null means that none was attached, and callers assert on it before use.
    static std::shared_ptr<extension> package_of(const controller_ptr& controller)
    {
        for (const auto& attached : controller->extensions)
            if (auto found = std::dynamic_pointer_cast<extension>(attached))
                return found;
        return nullptr;
    }
};

// The type is held by reference because type_info cannot be copied; such objects live until the
// program ends. The key and full name are pieced together at run time and need strings of their
// own, while the pointers refer to literals.
struct catalogue_row {
    const std::type_info& type;
    std::wstring key;
    int number;
    const wchar_t* category;
    std::wstring full_name;
    const wchar_t* display_name;
    int picture;
    const wchar_t* help_image;
    const wchar_t* help_text;
    probing::measure_type strategy;
};

// Gives 19 rows: the alignment cycle, then nine datum and nine inspection cycles in the same
// order. The point inspection therefore has index 1 + 9 = 10, which a test below uses directly.
std::vector<catalogue_row> catalogue()
{
    using probing::measure_type;
    // Stands for the cycles without a measuring strategy: angle, point and both corners.
    const auto u = measure_type::undefined;
    const wchar_t* corner_image = L"generic_corner_outside_display_image";
    const wchar_t* corner_text = L"generic_corner_outside_display_text";
    std::vector<catalogue_row> rows = {{typeid(cycles::measure_angle), L"blum_angle_alignment", 10001, L"alignment",
                                        L"Alignment: Angle measurement", L"Angle measurement in the X/Y plane", 2011,
                                        L"generic_line_display_image", L"generic_line_display_text", u}};
    const struct {
        const wchar_t* key;
        const wchar_t* prefix;
        // Listed one by one because the numbers have gaps, such as 10006 followed by 10009, and so
        // cannot be worked out from the index.
        std::array<int, 9> numbers;
    } categories[] = {
        {L"datum", L"Work offset: ", {10002, 10003, 10004, 10005, 10006, 10009, 10010, 10011, 10012}},
        {L"inspection", L"Measurement: ", {10013, 10014, 10015, 10016, 10017, 10020, 10021, 10022, 10023}},
    };
    for (const auto& c : categories) {
        const std::wstring suffix = std::wstring(L"_") + c.key;
        // Joins what depends on the category with what depends on the cycle. For datum, the stem
        // diameter_inside with index 5 gives the key blum_diameter_inside_datum, the number 10009
        // and the name Work offset: Diameter Inside.
        const auto row = [&](const std::type_info& type, const wchar_t* stem, std::size_t index, const wchar_t* name,
                             int picture, const wchar_t* image, const wchar_t* text, measure_type strategy) {
            rows.push_back({type, L"blum_" + std::wstring(stem) + suffix, c.numbers[index], c.key,
                            c.prefix + std::wstring(name), name, picture, image, text, strategy});
        };
        // The order of these calls fixes the order of the rows, so a new cycle has to go in where
        // the package lists it.
        row(typeid(cycles::measure_point), L"point", 0, L"Point One Axis", 1972, L"generic_point_display_image",
            L"generic_point_display_text", u);
        row(typeid(cycles::measure_corner_2d), L"corner", 1, L"Corner in 2 axes", 1999, corner_image, corner_text, u);
        row(typeid(cycles::measure_corner_3d), L"corner_3d", 2, L"Corner in 3 axes", 1999, corner_image, corner_text,
            u);
        row(typeid(cycles::measure_width), L"width_inside", 3, L"Width Inside", 2024, L"generic_pocket_display_image",
            L"generic_pocket_display_text", measure_type::ridge_id);
        // Inside and outside share one class and differ by variant, which is why the strategy is
        // needed to tell them apart.
        row(typeid(cycles::measure_width), L"width_outside", 4, L"Width Outside", 2025, L"generic_web_display_image",
            L"generic_web_display_text", measure_type::ridge_od);
        row(typeid(cycles::measure_diameter), L"diameter_inside", 5, L"Diameter Inside", 2003,
            L"generic_bore_4_points_display_image", L"generic_bore_4_points_display_text", measure_type::circle_id);
        row(typeid(cycles::measure_diameter), L"diameter_outside", 6, L"Diameter Outside", 2005,
            L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text", measure_type::circle_od);
        row(typeid(cycles::measure_circle_segment), L"circle_segment_inside", 7, L"Diameter 3-Points Inside", 2002,
            L"generic_bore_3_points_display_image", L"generic_bore_3_points_display_text", measure_type::circle_id);
        row(typeid(cycles::measure_circle_segment), L"circle_segment_outside", 8, L"Diameter 3-Points Outside", 2004,
            L"generic_boss_3_points_display_image", L"generic_boss_3_points_display_text", measure_type::circle_od);
    }
    return rows;
}

void expect_row(const probing::probe_cycle& prototype, const catalogue_row& row)
{
    SCOPED_TRACE(utility::to_utf8(row.key));
    // Applied to a reference to a polymorphic object, typeid gives the class of the actual object,
    // so a derived or a base class would not pass.
    EXPECT_EQ(typeid(prototype), row.type);
    EXPECT_EQ(prototype.id, row.key);
    EXPECT_EQ(prototype.number, row.number);
    EXPECT_EQ(prototype.category.key, row.category);
    EXPECT_EQ(prototype.full_name(), row.full_name);
    EXPECT_EQ(prototype.display_name(), row.display_name);
    EXPECT_EQ(prototype.picture_id(), row.picture);
    EXPECT_EQ(prototype.help_image, row.help_image);
    EXPECT_EQ(prototype.help_text, row.help_text);
    EXPECT_EQ(prototype.strategy().first, row.strategy);
    // Neither a prototype nor a fresh instance has parameters yet.
    EXPECT_TRUE(prototype.parameters.empty());
}

TEST_F(BlumExtension, EachSupportedControllerGetsTheWholeCatalogue)
{
    const std::vector<catalogue_row> rows = catalogue();
    // The spelling of the suffix varies on purpose: upper and lower case must not matter when a
    // name is matched.
    for (const wchar_t* name : {L"brother_blum", L"fanuc_Blum", L"haas BLUM", L"mitsubishi_blum", L"okuma_bLuM"}) {
        SCOPED_TRACE(utility::to_utf8(name));
        const controller_ptr controller = attach(name);
        ASSERT_TRUE(controller);
        const auto package = package_of(controller);
        ASSERT_TRUE(package);
        ASSERT_EQ(controller->extensions.size(), 1u);
        EXPECT_EQ(package->id(), L"blum");
        EXPECT_EQ(package->display_name(), controller->display_name() + L" Blum");
        // An assertion, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(package->cycles().size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            expect_row(*package->cycles()[i], rows[i]);
            // Each prototype must lead back to the controller and the package it belongs to.
            EXPECT_EQ(package->cycles()[i]->cnc_definition(), controller);
            EXPECT_EQ(package->cycles()[i]->extension(), package);
        }
        ASSERT_EQ(package->surface_cycles().size(), 1u);
        // The surface list holds the point inspection as an object of its own, not the one at
        // index 10 of the main list, though both fit the same row.
        expect_row(*package->surface_cycles()[0], rows[10]);
        EXPECT_EQ(package->surface_cycles()[0]->extension(), package);
        EXPECT_NE(package->surface_cycles()[0], package->cycles()[10]);
        EXPECT_TRUE(package->calibration_cycles().empty());
        EXPECT_TRUE(package->tool_setter_cycles().empty());
        EXPECT_TRUE(package->default_custom_logs().empty());
    }
    EXPECT_EQ(package_of(attach(L"fanuc_blum"))->display_name(), L"Fanuc Blum");
    // Attaching to a supported controller leaves no trace line, unlike the refusals tested next.
    EXPECT_TRUE(win32::debug_output().empty());
    EXPECT_TRUE(win32::message_boxes().empty());
}

// When a name asks for both packages, a single one is attached. A refused controller is still
// created and usable, just without an extension and with a line in the debug output.
TEST_F(BlumExtension, RenishawWinsAndUnsupportedControllersAreRefusedWithATraceLine)
{
    const controller_ptr both = attach(L"fanuc_renishaw_blum");
    ASSERT_EQ(both->extensions.size(), 1u);
    EXPECT_EQ(both->extensions[0]->id(), L"renishaw");

    for (const auto& [name, display] : {std::pair{L"doosan_blum", L"Doosan"}, std::pair{L"mazak_blum", L"Mazak"},
                                        std::pair{L"heidenhain_blum", L"Heidenhain"}}) {
        // Cleared so that the line found below can only come from this controller.
        win32::clear_debug_output();
        const controller_ptr controller = attach(name);
        ASSERT_TRUE(controller);
        EXPECT_TRUE(controller->extensions.empty());
        EXPECT_NE(win32::debug_output().find(std::wstring(L"Blum - Unsupported cnc definition '") + display + L"'\n"),
                  std::wstring::npos)
            << utility::to_utf8(display);
    }
    EXPECT_TRUE(win32::message_boxes().empty());

    // Without a controller, initialising fails and must leave the existing cycle list as it was.
    // The display name then has nothing in front of its suffix, so it starts with a space.
    extension package;
    package.cycles_ = {std::make_shared<cycles::measure_angle>()};
    EXPECT_FALSE(package.initialise());  // no controller
    EXPECT_EQ(package.cycles_.size(), 1u);
    EXPECT_EQ(package.display_name(), L" Blum");
}

TEST_F(BlumExtension, CreateInstanceGivesAFreshCycleOfTheSameClassCategoryAndVariant)
{
    const controller_ptr controller = attach(L"fanuc_blum");
    const auto package = package_of(controller);
    ASSERT_TRUE(package);
    const std::vector<catalogue_row> rows = catalogue();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& prototype = package->cycles()[i];
        // The prototype is altered first, so that a plain copy would be noticed: the new cycle
        // must have variant 1 and no rotation, not the 3 and 30 set here.
        prototype->cycle_variant = 3;
        prototype->tool_plane_rotation = 30.0;
        const auto made = prototype->create_instance();
        ASSERT_TRUE(made);
        EXPECT_NE(made, prototype);
        expect_row(*made, rows[i]);
        EXPECT_EQ(made->cycle_variant, 1);
        EXPECT_EQ(made->tool_plane_rotation, 0.0);
        // A new instance is not tied to a controller; the registry call below returns a cycle that
        // is.
        EXPECT_EQ(made->cnc_definition(), nullptr);
    }

    // Working cycles through the registry keep their references.
    std::shared_ptr<probing::probe_cycle> working;
    probing::create_cycle(controller, working, L"blum", L"blum_point_inspection", 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<cycles::measure_point>(working));
    EXPECT_EQ(working->cnc_definition(), controller);
    EXPECT_EQ(working->extension(), package);
    // The same pointer is passed again and must now hold a width cycle in place of the point
    // cycle.
    probing::create_cycle(controller, working, L"blum", L"blum_width_outside_datum", 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<cycles::measure_width>(working));
    EXPECT_EQ(working->strategy().first, probing::measure_type::ridge_od);
}

// Every prototype made into a working cycle on brother, fanuc and okuma has its parameters and,
// for an inspection, its results; the lists do not depend on the controller.
TEST_F(BlumExtension, EveryWorkingCycleHasTheSameListsOnEachController)
{
    // Reduces a cycle to its keys in order. The prefix keeps results apart from parameters, so one
    // turning up in the other list would be noticed.
    const auto lists = [](const probing::probe_cycle& cycle) {
        std::vector<std::wstring> keys;
        for (const auto& p : cycle.parameters)
            keys.push_back(p->key);
        for (const auto& r : cycle.measurement_results)
            keys.push_back(L"result " + r->key);
        return keys;
    };
    // The lists from this controller serve as the reference for the other two.
    const controller_ptr fanuc = attach(L"fanuc_blum");
    for (const catalogue_row& row : catalogue()) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        const auto on_fanuc = working<probing::probe_cycle>(fanuc, row.key);
        ASSERT_TRUE(on_fanuc);
        EXPECT_FALSE(on_fanuc->parameters.empty());
        // Results are required of the inspection cycles alone; nothing is claimed here about the
        // other categories.
        if (std::wstring(row.category) == L"inspection") {
            EXPECT_FALSE(on_fanuc->measurement_results.empty());
        }
        EXPECT_EQ(on_fanuc->category.key, row.category);
        for (const wchar_t* name : {L"brother_blum", L"okuma_blum"}) {
            const auto other = working<probing::probe_cycle>(attach(name), row.key);
            ASSERT_TRUE(other) << utility::to_utf8(name);
            EXPECT_EQ(lists(*other), lists(*on_fanuc)) << utility::to_utf8(name);
            EXPECT_EQ(other->strategy().first, on_fanuc->strategy().first) << utility::to_utf8(name);
        }
    }
}

}  // namespace
}  // namespace blum_test

/*
 * Pins what the lathe extension offers: which cycles each controller family lists, in which order,
 * and under which ids, numbers and titles. Most tests take a package from package_on(), which
 * attaches a controller but leaves initialise() to the caller, and then read cycles(). The
 * mill-turn setting is global to the test and has to be chosen before the package is initialised,
 * since it decides which blocks are listed and how names are written. Other tests go through the
 * registry or the make functions, to show how a package gets attached and what a cycle knows
 * without one.
 */
#include "renishaw_lathe_fixture.h"

#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/hurco.h"
#include "probing/cnc_definition/mazak.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/registry.h"
#include "probing/extensions/renishaw/extension.h"
#include "probing/extensions/renishaw_lathe/cycles/bore_3_point.h"
#include "probing/extensions/renishaw_lathe/cycles/c_find_pocket.h"
#include "probing/extensions/renishaw_lathe/cycles/caxis.h"
#include "probing/extensions/renishaw_lathe/cycles/pocket_angle.h"
#include "probing/extensions/renishaw_lathe/cycles/web.h"
#include "probing/extensions/renishaw_lathe/extension.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <gtest/gtest.h>

#include <set>

namespace renishaw_lathe_extension_test {

using namespace renishaw_lathe_test;
namespace rl = probing::third_party::renishaw_lathe;
using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;
using entries = std::vector<std::pair<std::wstring, int>>;

// Holds the controller of the package made last, because some tests hand it on to
// build_parameters() or set_owners(). A second package_on() call replaces it.
class RenishawLatheExtension : public RenishawLatheFixture {
protected:
    template <class Controller>
    std::shared_ptr<rl::extension> package_on()
    {
        controller = std::make_shared<Controller>();
        auto package = std::make_shared<rl::extension>();
        package->cnc_definition_ = controller;
        // Returned before initialise(), so that a test can also look at a refusal.
        return package;
    }

    // Reduces a list to id and number pairs in list order, so one comparison catches a missing,
    // added, renumbered or moved cycle.
    static entries ids(const probing::probing_extension::prototype_list& list)
    {
        entries out;
        for (const auto& prototype : list)
            out.emplace_back(prototype->id, prototype->number);
        return out;
    }

    controller_ptr controller;
};

// The vertical block comes first and the horizontal one second, each with 1 alignment, 12 datum
// and 12 inspection cycles, 50 in all. Within a kind, inspection is the datum number plus 1 and
// horizontal is vertical plus 3: pocket has 20020, 20021, 20023 and 20024. The order is part of
// the expectation, down to the vertical inspection cycles listing web_angle before pocket_angle
// where the other groups have them the other way round.
const entries fanuc_catalogue = {
        {L"renishaw_lathe_caxis_alignment_Vertical", 20085},
        {L"renishaw_lathe_pocket_datum_Vertical", 20020},
        {L"renishaw_lathe_web_datum_Vertical", 20002},
        {L"renishaw_lathe_pocket_angle_datum_Vertical", 20032},
        {L"renishaw_lathe_web_angle_datum_Vertical", 20014},
        {L"renishaw_lathe_rectangle_inside_datum_Vertical", 20044},
        {L"renishaw_lathe_rectangle_outside_datum_Vertical", 20038},
        {L"renishaw_lathe_bore_datum_Vertical", 20050},
        {L"renishaw_lathe_boss_datum_Vertical", 20056},
        {L"renishaw_lathe_bore_3_point_datum_Vertical", 20062},
        {L"renishaw_lathe_boss_3_point_datum_Vertical", 20068},
        {L"renishaw_lathe_point_datum_Vertical", 20074},
        {L"renishaw_lathe_point_angle_datum_Vertical", 20080},
        {L"renishaw_lathe_pocket_inspection_Vertical", 20021},
        {L"renishaw_lathe_web_inspection_Vertical", 20003},
        {L"renishaw_lathe_web_angle_inspection_Vertical", 20015},
        {L"renishaw_lathe_pocket_angle_inspection_Vertical", 20033},
        {L"renishaw_lathe_rectangle_inside_inspection_Vertical", 20045},
        {L"renishaw_lathe_rectangle_outside_inspection_Vertical", 20039},
        {L"renishaw_lathe_bore_inspection_Vertical", 20051},
        {L"renishaw_lathe_boss_inspection_Vertical", 20057},
        {L"renishaw_lathe_bore_3_point_inspection_Vertical", 20063},
        {L"renishaw_lathe_boss_3_point_inspection_Vertical", 20069},
        {L"renishaw_lathe_point_inspection_Vertical", 20075},
        {L"renishaw_lathe_point_angle_inspection_Vertical", 20081},
        {L"renishaw_lathe_caxis_alignment_Horizontal", 20088},
        {L"renishaw_lathe_pocket_datum_Horizontal", 20023},
        {L"renishaw_lathe_web_datum_Horizontal", 20005},
        {L"renishaw_lathe_pocket_angle_datum_Horizontal", 20035},
        {L"renishaw_lathe_web_angle_datum_Horizontal", 20017},
        {L"renishaw_lathe_rectangle_inside_datum_Horizontal", 20047},
        {L"renishaw_lathe_rectangle_outside_datum_Horizontal", 20041},
        {L"renishaw_lathe_bore_datum_Horizontal", 20053},
        {L"renishaw_lathe_boss_datum_Horizontal", 20059},
        {L"renishaw_lathe_bore_3_point_datum_Horizontal", 20065},
        {L"renishaw_lathe_boss_3_point_datum_Horizontal", 20071},
        {L"renishaw_lathe_point_datum_Horizontal", 20077},
        {L"renishaw_lathe_point_angle_datum_Horizontal", 20083},
        {L"renishaw_lathe_pocket_inspection_Horizontal", 20024},
        {L"renishaw_lathe_web_inspection_Horizontal", 20006},
        {L"renishaw_lathe_pocket_angle_inspection_Horizontal", 20036},
        {L"renishaw_lathe_web_angle_inspection_Horizontal", 20018},
        {L"renishaw_lathe_rectangle_inside_inspection_Horizontal", 20048},
        {L"renishaw_lathe_rectangle_outside_inspection_Horizontal", 20042},
        {L"renishaw_lathe_bore_inspection_Horizontal", 20054},
        {L"renishaw_lathe_boss_inspection_Horizontal", 20060},
        {L"renishaw_lathe_bore_3_point_inspection_Horizontal", 20066},
        {L"renishaw_lathe_boss_3_point_inspection_Horizontal", 20072},
        {L"renishaw_lathe_point_inspection_Horizontal", 20078},
        {L"renishaw_lathe_point_angle_inspection_Horizontal", 20084}};

// One alignment, 9 datum, 2 multi-position and 9 inspection cycles make 21. The angled and 3-point
// cycles of the Fanuc list are absent, and the C find and multi-position ones are added.
const entries okuma_mill_turn_catalogue = {
        {L"renishaw_lathe_caxis_alignment_Horizontal", 20088},
        {L"renishaw_lathe_pocket_datum_Horizontal", 20023},
        {L"renishaw_lathe_web_datum_Horizontal", 20005},
        {L"renishaw_lathe_c_find_web_datum_Horizontal", 20011},
        {L"renishaw_lathe_c_find_pocket_datum_Horizontal", 20029},
        {L"renishaw_lathe_rectangle_inside_datum_Horizontal", 20047},
        {L"renishaw_lathe_rectangle_outside_datum_Horizontal", 20041},
        {L"renishaw_lathe_bore_datum_Horizontal", 20053},
        {L"renishaw_lathe_boss_datum_Horizontal", 20059},
        {L"renishaw_lathe_point_datum_Horizontal", 20077},
        {L"renishaw_lathe_cx_multi_position_external_inspection_Horizontal", 20102},
        {L"renishaw_lathe_cx_multi_position_internal_inspection_Horizontal", 20099},
        {L"renishaw_lathe_pocket_inspection_Horizontal", 20024},
        {L"renishaw_lathe_web_inspection_Horizontal", 20006},
        {L"renishaw_lathe_c_find_web_inspection_Horizontal", 20012},
        {L"renishaw_lathe_c_find_pocket_inspection_Horizontal", 20030},
        {L"renishaw_lathe_rectangle_inside_inspection_Horizontal", 20048},
        {L"renishaw_lathe_rectangle_outside_inspection_Horizontal", 20042},
        {L"renishaw_lathe_bore_inspection_Horizontal", 20054},
        {L"renishaw_lathe_boss_inspection_Horizontal", 20060},
        {L"renishaw_lathe_point_inspection_Horizontal", 20078}};

TEST_F(RenishawLatheExtension, FanucCatalogueInTableOrder)
{
    const auto package = package_on<probing::cnc_definition::fanuc>();
    ASSERT_TRUE(package->initialise());
    EXPECT_EQ(ids(package->cycles()), fanuc_catalogue);
    // The package fills the one list checked above; the other kinds of cycle stay empty rather
    // than failing.
    EXPECT_TRUE(package->surface_cycles().empty());
    EXPECT_TRUE(package->calibration_cycles().empty());
    EXPECT_TRUE(package->tool_setter_cycles().empty());
    EXPECT_TRUE(package->default_custom_logs().empty());
    // The display name puts the controller's name in front, while the id stays the same without
    // it.
    EXPECT_EQ(package->display_name(), L"Fanuc Renishaw");
    EXPECT_EQ(package->id(), L"Renishaw");

    const auto& first = *package->cycles().front();
    // The cast gives null for any other class, so this checks the real type behind the base
    // reference.
    EXPECT_TRUE(dynamic_cast<const rl::cycles::CAxis*>(&first));
    EXPECT_EQ(first.category.key, L"alignment");
    EXPECT_EQ(first.category.text, L"Workpiece Alignment");
    EXPECT_EQ(first.category.picture, 2027);
    EXPECT_EQ(first.category.orientation, 1);
}

TEST_F(RenishawLatheExtension, ListSizesPerFamilyAndMode)
{
    const struct {
        // Kept as a function so that the package is made inside the loop, after the mode has been
        // set. A package built with the table would be shared by both modes.
        std::function<std::shared_ptr<rl::extension>()> make;
        const char* name;
        std::size_t normal;
        // Mill-turn mode drops the vertical block, so the difference between the two sizes is that
        // block: 25 for fanuc, but 15 for okuma (36 - 21), whose extra cycles are horizontal.
        std::size_t mill_turn;
    } rows[] = {
        {[this] { return package_on<probing::cnc_definition::fanuc>(); }, "fanuc", 50, 25},
        {[this] { return package_on<probing::cnc_definition::doosan>(); }, "doosan", 50, 25},
        {[this] { return package_on<probing::cnc_definition::mazak>(); }, "mazak", 50, 25},
        {[this] { return package_on<probing::cnc_definition::siemens>(); }, "siemens", 54, 29},
        {[this] { return package_on<probing::cnc_definition::haas>(); }, "haas", 30, 15},
        {[this] { return package_on<probing::cnc_definition::okuma>(); }, "okuma", 36, 21},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool mill_turn : {false, true}) {
            // This must precede initialise(), which builds the list for the mode in force.
            set_mill_turn(mill_turn);
            const auto package = row.make();
            ASSERT_TRUE(package->initialise());
            const auto& list = package->cycles();
            EXPECT_EQ(list.size(), mill_turn ? row.mill_turn : row.normal);
            std::set<std::wstring> seen_ids;
            std::set<int> seen_numbers;
            for (const auto& prototype : list) {
                // insert reports false in second for a value already present, so a repeated id or
                // number fails at the cycle that repeats it.
                EXPECT_TRUE(seen_ids.insert(prototype->id).second) << prototype->id;
                EXPECT_TRUE(seen_numbers.insert(prototype->number).second) << prototype->number;
                // The bounds also catch the -1 a cycle gets when its orientation has no number.
                EXPECT_GE(prototype->number, 20001);
                EXPECT_LE(prototype->number, 20102);
                if (mill_turn) {
                    EXPECT_EQ(prototype->category.orientation, 0) << prototype->id;
                }
                // With a single orientation listed the word is dropped from the name: the two
                // sides agree when a normal name contains Vertical or Horizontal and a mill-turn
                // name contains neither.
                EXPECT_EQ(prototype->full_name().find(L"Vertical") == std::wstring::npos &&
                              prototype->full_name().find(L"Horizontal") == std::wstring::npos,
                          mill_turn)
                    << prototype->full_name();
            }
            // Compares the start of the id, so a short stem such as web would also match
            // web_angle. The stems asked for below are long enough to stand for one kind each.
            const auto has = [&](const wchar_t* stem) {
                for (const auto& prototype : list)
                    if (prototype->id.find(std::wstring(L"renishaw_lathe_") + stem + L"_") == 0)
                        return true;
                return false;
            };
            const std::string family = row.name;
            // Haas and Okuma list neither the angled nor the 3-point cycles, which accounts for
            // their shorter lists.
            const bool angled = family != "haas" && family != "okuma";
            EXPECT_EQ(has(L"web_angle"), angled);
            EXPECT_EQ(has(L"bore_3_point"), angled);
            EXPECT_EQ(has(L"point_angle"), angled);
            EXPECT_EQ(has(L"c_find_web"), family == "okuma" || family == "siemens");
            EXPECT_EQ(has(L"cx_multi_position_internal"), family == "okuma");
        }
    }
}

TEST_F(RenishawLatheExtension, OkumaInMillTurnModeListsOnlyTheHorizontalBlock)
{
    set_mill_turn(true);
    const auto package = package_on<probing::cnc_definition::okuma>();
    ASSERT_TRUE(package->initialise());
    EXPECT_EQ(ids(package->cycles()), okuma_mill_turn_catalogue);
    // The name has no orientation word in this mode; otherwise it would begin with Work offset
    // Horizontal.
    EXPECT_EQ(package->cycles()[1]->full_name(), L"Work offset: Width Inside");
}

TEST_F(RenishawLatheExtension, UnsupportedControllersAreRefusedWithATrace)
{
    // The controller itself is valid, but the extension has no lathe cycles for it. initialise()
    // has to return false, leave the list empty and name the controller in the trace.
    const auto package = package_on<probing::cnc_definition::hurco>();
    EXPECT_FALSE(package->initialise());
    EXPECT_TRUE(package->cycles().empty());
    EXPECT_EQ(win32::debug_output(), L"Renishaw - Unsupported cnc definition 'Hurco'\n");

    // The captured text is compared as a whole, so the first message must be removed before the
    // second is produced.
    win32::clear_debug_output();
    // Without a controller there is no name to report, so the quotes in the trace stay empty and
    // the display name loses its prefix.
    rl::extension lonely;
    EXPECT_FALSE(lonely.initialise());
    EXPECT_EQ(win32::debug_output(), L"Renishaw - Unsupported cnc definition ''\n");
    EXPECT_EQ(lonely.display_name(), L"Renishaw");
}

TEST_F(RenishawLatheExtension, TheRegistryAttachesThePackageByControlNameAndSubControl)
{
    // Runs the full registry path for a control name and sub-control. The check inside is
    // non-fatal because a fatal one cannot be used in a function that returns a value; callers
    // assert on the pointer where they need it.
    const auto attach = [](const wchar_t* name, const wchar_t* sub_control) {
        ProbingAppSettings settings;
        settings.post.control_name = name;
        settings.post.control_sub_name = sub_control;
        controller_ptr controller;
        EXPECT_TRUE(probing::create_cnc_definition(settings, controller)) << name;
        return controller;
    };
    const controller_ptr lathe = attach(L"Fanuc_Renishaw", L"Lathe");
    ASSERT_TRUE(lathe);
    // Fatal, since the next line reads the first extension.
    ASSERT_EQ(lathe->extensions.size(), 1u);
    const auto package = std::dynamic_pointer_cast<rl::extension>(lathe->extensions[0]);
    ASSERT_TRUE(package);
    ASSERT_EQ(package->cycles().size(), 50u);
    for (const auto& prototype : package->cycles()) {
        // The registry links each prototype back to its controller and package. The title below
        // depends on that, as the program number comes from the controller's family.
        EXPECT_EQ(prototype->cnc_definition(), lathe);
        EXPECT_EQ(prototype->extension(), package);
    }
    EXPECT_EQ(package->cycles()[2]->display_name(), L"Width Outside (O9612)");

    // The names match whatever their case, but the sub-control has to match in full: lathe2 is not
    // taken for lathe and gets the milling package instead.
    const controller_ptr mill = attach(L"fanuc_renishaw", L"lathe2");
    ASSERT_EQ(mill->extensions.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<probing::third_party::renishaw::extension>(mill->extensions[0]));

    win32::clear_debug_output();
    // Creation still succeeds for a controller the lathe extension refuses, and the controller is
    // returned without extensions. The upper-case LATHE leads to the lathe package, as the trace
    // shows.
    const controller_ptr hurco = attach(L"hurco_renishaw", L"LATHE");
    EXPECT_TRUE(hurco->extensions.empty());
    // Searches for the message instead of comparing everything, so other trace output from
    // creating the controller does no harm.
    EXPECT_NE(win32::debug_output().find(L"Renishaw - Unsupported cnc definition 'Hurco'\n"), std::wstring::npos);
}

TEST_F(RenishawLatheExtension, CreateInstanceKeepsCategoryIdAndNumber)
{
    const auto package = package_on<probing::cnc_definition::fanuc>();
    ASSERT_TRUE(package->initialise());
    for (const auto& prototype : package->cycles()) {
        const auto instance = prototype->create_instance();
        ASSERT_TRUE(instance);
        // A working cycle has to be an object of its own, or editing it would change the
        // catalogue.
        EXPECT_NE(instance, prototype);
        const auto& made = *instance;
        const auto& original = *prototype;
        // typeid on a reference to a polymorphic object gives the class it really is, so an
        // instance made as a base or sibling class would fail here.
        EXPECT_EQ(typeid(made), typeid(original));
        EXPECT_EQ(instance->id, prototype->id);
        EXPECT_EQ(instance->number, prototype->number);
        EXPECT_EQ(instance->category.key, prototype->category.key);
        EXPECT_EQ(instance->category.orientation, prototype->category.orientation);
        EXPECT_EQ(instance->full_name(), prototype->full_name());
        // The instance starts without parameters; they exist once build_parameters() has run with
        // a controller and a package.
        EXPECT_TRUE(instance->parameters.empty());
        EXPECT_TRUE(instance->build_parameters(controller, package, 0));
    }
}

TEST_F(RenishawLatheExtension, CycleIdentityByClassAndOrientation)
{
    // Made directly, with no package or controller, so these values come from the class and its
    // category alone.
    const auto vertical = rl::make_web(CycleCategory::lathe_datum(1));
    EXPECT_EQ(vertical->id, L"renishaw_lathe_web_datum_Vertical");
    EXPECT_EQ(vertical->number, 20002);
    EXPECT_EQ(vertical->full_name(), L"Work offset Vertical: Width Outside");
    EXPECT_EQ(vertical->help_image, L"web_vertical_display_image");
    EXPECT_EQ(vertical->help_text, L"web_vertical_display_text");
    EXPECT_EQ(vertical->strategy().first, probing::measure_type::ridge_od);
    EXPECT_EQ(vertical->strategy().second, L"ridge_od");
    EXPECT_EQ(vertical->picture_id(), 2025);
    // The program cannot be chosen without a family, and the title then shows -1 in its place.
    EXPECT_EQ(vertical->display_name(), L"Width Outside (O-1)");  // no extension: no family

    const auto angled = rl::make_pocket_angle(CycleCategory::lathe_inspection(0));
    EXPECT_EQ(angled->full_name(), L"Measurement Horizontal: Angled Pocket");
    EXPECT_EQ(angled->help_text, L"pocket_angle_horizontal_display_text");
    // The angled pocket has a measuring type of its own, separate from that of a straight width.
    EXPECT_EQ(angled->strategy().first, probing::measure_type::ridge_id_at_angle);
    EXPECT_EQ(angled->picture_id(), 2032);

    const auto three = rl::make_bore_3_point(CycleCategory::lathe_datum(0));
    EXPECT_EQ(three->help_image, L"bore_3_point_horizontal_display_image");
    // The description key is spelled with points and the image key with point; the two are
    // separate strings and do not follow from one stem.
    EXPECT_EQ(three->help_text, L"bore_3_points_horizontal_display_text");
    // Orientation 2 is neither horizontal nor vertical: the id ends after the underscore, the
    // number is -1 and both help keys are empty.
    const auto none = rl::make_CAxis(CycleCategory::lathe_alignment(2));
    EXPECT_EQ(none->id, L"renishaw_lathe_caxis_alignment_");
    EXPECT_EQ(none->number, -1);
    EXPECT_EQ(none->help_image, L"");
    EXPECT_EQ(none->help_text, L"");
    // The C-axis find pocket shows the pocket's description, as the C-axis find web the web's.
    EXPECT_EQ(rl::make_c_find_pocket(CycleCategory::lathe_datum(0))->help_text, L"pocket_horizontal_display_text");
}

TEST_F(RenishawLatheExtension, TitlesShowTheProgramsOfTheFamily)
{
    // The cycle column is a position in the list for that family and mode, so a change of order
    // moves these rows too. Fanuc's normal list starts its horizontal block at 25, hence 9818
    // there. Haas starts it at 15, so 21 is its seventh entry, the horizontal boss. In mill-turn
    // mode the title joins the programs of both orientations with a slash.
    const struct {
        int family_index;  // into the controllers below
        bool mill_turn;
        std::size_t cycle;  // in the list
        const wchar_t* title;
    } rows[] = {
        {0, false, 0, L"C-Axis Measurement (O9618)"},
        {0, false, 25, L"C-Axis Measurement (O9818)"},
        {0, true, 0, L"C-Axis Measurement (O9618/O9818)"},
        {0, false, 3, L"Angled Width Inside (O9622)"},
        {0, false, 7, L"Diameter Inside 4-points (O9614)"},
        {0, true, 7, L"Diameter Inside 4-points (O9614/O9814)"},
        {1, false, 6, L"Diameter Outside 4-points (O9419)"},
        {1, false, 21, L"Diameter Outside 4-points (O9519)"},
        {1, true, 6, L"Diameter Outside 4-points (O9419/O9519)"},
        {1, false, 1, L"Width Inside (O9410)"},
        {2, true, 3, L"C Find Width Outside (O9650/O9850)"},
        {2, true, 9, L"Point One Axis (O9611/O9811)"},
        {2, true, 10, L"CX Multi Position External (O9645/O9845)"},
    };
    for (const auto& row : rows) {
        // Set before the package is made and initialised, because the row's position refers to the
        // list of that mode.
        set_mill_turn(row.mill_turn);
        std::shared_ptr<rl::extension> package;
        if (row.family_index == 0)
            package = package_on<probing::cnc_definition::fanuc>();
        else if (row.family_index == 1)
            package = package_on<probing::cnc_definition::haas>();
        else
            package = package_on<probing::cnc_definition::okuma>();
        ASSERT_TRUE(package->initialise());
        // Fatal, so that a shortened list stops the test before it is indexed out of range.
        ASSERT_LT(row.cycle, package->cycles().size());
        auto& prototype = package->cycles()[row.cycle];
        // Gives the prototype its controller and package, as the registry would; without them the
        // title could not show the family's program.
        prototype->set_owners(controller, package);
        EXPECT_EQ(prototype->display_name(), row.title) << prototype->id;
    }
}

}  // namespace renishaw_lathe_extension_test

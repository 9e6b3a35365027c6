/*
 * Checks which package a controller carries after it has been created from a control name, and
 * which cycle prototypes that package holds. The fixture tests build a controller through the
 * factory, look the package up in the controller's extension list and compare its lists. The last
 * test constructs a package directly, with no controller, to see how it behaves when it has
 * nothing to support. Order matters in the Fanuc lists, which are compared as whole vectors.
 */
#include "dmg_mori_fixture.h"

#include "probing/registry.h"
#include "probing/extensions/dmg_mori/extension.h"
#include "probing/extensions/dmg_mori/hh_cycles/cycl_def_393_measure_center_of_rotation.h"

#include <gtest/gtest.h>

namespace dmg_mori_extension_test {

using namespace dmg_mori_test;
using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;
using probing::third_party::dmg_mori::extension;

class DmgMoriExtension : public DmgMoriFixture {
protected:
    // Only the control name is set, so it alone picks the controller and its packages. EXPECT_TRUE
    // records a refused name without stopping, because the ASSERT macros need a void function; the
    // pointer may then be null, so callers assert on it before use.
    static controller_ptr attach(const std::wstring& control_name)
    {
        ProbingAppSettings settings;
        settings.post.control_name = control_name;
        controller_ptr controller;
        EXPECT_TRUE(probing::create_cnc_definition(settings, controller)) << control_name;
        return controller;
    }

    // Returns the first attached extension that casts to the package class, or null when there is
    // none. The controller must not be null.
    static std::shared_ptr<extension> package_of(const controller_ptr& controller)
    {
        for (const auto& attached : controller->extensions)
            if (auto found = std::dynamic_pointer_cast<extension>(attached))
                return found;
        return nullptr;
    }
};

TEST_F(DmgMoriExtension, HeidenhainGetsTheOneKinematicCycle)
{
    const controller_ptr controller = attach(L"heidenhain_dmg_mori");
    ASSERT_TRUE(controller);
    const auto package = package_of(controller);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->id(), L"dmg_mori");
    EXPECT_EQ(package->display_name(), controller->display_name() + L" DMG Mori");
    ASSERT_EQ(package->cycles().size(), 1u);
    const auto& prototype = package->cycles().front();
    // The list hands out base pointers, so the cast is what proves the concrete class.
    EXPECT_TRUE(std::dynamic_pointer_cast<probing::third_party::dmg_mori::hh_cycles::
                                              cycl_def_393_measure_center_of_rotation>(prototype));
    EXPECT_EQ(prototype->category.key, L"kinematic_calibration");
    EXPECT_EQ(prototype->number, 11001);
    // These two compare pointers: the prototype must refer back to the very controller and package
    // it came from, not to equal copies.
    EXPECT_EQ(prototype->cnc_definition(), controller);
    EXPECT_EQ(prototype->extension(), package);
    EXPECT_TRUE(package->surface_cycles().empty());
    EXPECT_TRUE(package->calibration_cycles().empty());
    EXPECT_TRUE(package->tool_setter_cycles().empty());
    EXPECT_TRUE(package->default_custom_logs().empty());

    // The lists were already filled before this call, so a repeated initialise must succeed
    // without appending a second prototype.
    EXPECT_TRUE(package->initialise());
    EXPECT_EQ(package->cycles().size(), 1u);
}

TEST_F(DmgMoriExtension, FanucGetsTheSixteenIsoCyclesAndTheSurfacePoint)
{
    const controller_ptr controller = attach(L"fanuc_dmg_mori");
    ASSERT_TRUE(controller);
    const auto package = package_of(controller);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->display_name(), L"Fanuc DMG Mori");
    const auto ids = [](const probing::probing_extension::prototype_list& list) {
        std::vector<std::pair<std::wstring, int>> out;
        for (const auto& prototype : list)
            out.emplace_back(prototype->id, prototype->number);
        return out;
    };
    using entries = std::vector<std::pair<std::wstring, int>>;
    // Eight datum cycles come first, then their eight inspection counterparts, each numbered ten
    // higher: 10002 pairs with 10012, and 10010 with 10020. Numbers 10001, 10009, 10011 and 10019
    // have entries in the id table but are not offered here.
    const entries cycles = {{L"dmg_mori_width_inside_datum", 10002},
                            {L"dmg_mori_width_outside_datum", 10003},
                            {L"dmg_mori_rectangle_inside_datum", 10004},
                            {L"dmg_mori_rectangle_outside_datum", 10005},
                            {L"dmg_mori_diameter_inside_datum", 10006},
                            {L"dmg_mori_diameter_outside_datum", 10007},
                            {L"dmg_mori_circle_segment_inside_datum", 10008},
                            {L"dmg_mori_point_datum", 10010},
                            {L"dmg_mori_width_inside_inspection", 10012},
                            {L"dmg_mori_width_outside_inspection", 10013},
                            {L"dmg_mori_rectangle_inside_inspection", 10014},
                            {L"dmg_mori_rectangle_outside_inspection", 10015},
                            {L"dmg_mori_diameter_inside_inspection", 10016},
                            {L"dmg_mori_diameter_outside_inspection", 10017},
                            {L"dmg_mori_circle_segment_inside_inspection", 10018},
                            {L"dmg_mori_point_inspection", 10020}};
    EXPECT_EQ(ids(package->cycles()), cycles);
    // The point inspection cycle is listed twice in the package, once among the cycles and once as
    // the surface cycle.
    EXPECT_EQ(ids(package->surface_cycles()), (entries{{L"dmg_mori_point_inspection", 10020}}));
    EXPECT_TRUE(package->calibration_cycles().empty());
    EXPECT_TRUE(package->tool_setter_cycles().empty());
    for (const auto& prototype : package->cycles()) {
        EXPECT_EQ(prototype->cnc_definition(), controller);
        EXPECT_EQ(prototype->extension(), package);
    }

    EXPECT_TRUE(package->initialise());
    EXPECT_EQ(ids(package->cycles()), cycles);
    EXPECT_EQ(package->surface_cycles().size(), 1u);
}

TEST_F(DmgMoriExtension, EarlierMakerNamesWin)
{
    // The names end in dmg_mori but carry another maker before it. The controller must still be
    // created, only without this package.
    for (const wchar_t* name : {L"fanuc_renishaw_dmg_mori", L"fanuc_blum_dmg_mori", L"fanuc_marposs_dmg_mori"}) {
        const controller_ptr controller = attach(name);
        ASSERT_TRUE(controller);
        EXPECT_FALSE(package_of(controller)) << name;
    }
}

TEST_F(DmgMoriExtension, OtherControllersAreRefusedWithATraceLine)
{
    const controller_ptr controller = attach(L"makino_dmg_mori");
    ASSERT_TRUE(controller);
    EXPECT_FALSE(package_of(controller));
    // A substring search, since creating the controller may trace other text as well. Refusing the
    // package does not prevent the controller from being built.
    EXPECT_NE(win32::debug_output().find(L"DMG Mori - Unsupported cnc definition 'Makino'\n"), std::wstring::npos)
        << win32::debug_output();
}

TEST_F(DmgMoriExtension, WithoutControllerNothingIsBuilt)
{
    extension package;
    // Cleared here so that the exact comparison below sees only what initialise writes. With no
    // controller the quoted name is empty.
    win32::clear_debug_output();
    EXPECT_FALSE(package.initialise());
    EXPECT_EQ(win32::debug_output(), L"DMG Mori - Unsupported cnc definition ''\n");
    EXPECT_TRUE(package.cycles().empty());
    EXPECT_EQ(package.display_name(), L"DMG Mori");
}

}  // namespace dmg_mori_extension_test

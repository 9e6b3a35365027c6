// The Marposs extension: which controllers it attaches to, its controller families, the cycle
// numbers of its keys, and the prototypes its catalogue offers with their names.
#include "marposs_fixture.h"

#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/probing_extension/base.h"
#include "probing/extensions/marposs/controller_family.h"
#include "probing/extensions/marposs/cycles/boss.h"
#include "probing/extensions/marposs/cycles/web.h"
#include "probing/extensions/marposs/extension.h"
#include "probing/extensions/marposs/print_options.h"

#include <gtest/gtest.h>

#include <iterator>

namespace marposs_catalogue_test {

using namespace marposs_test;
namespace marposs = probing::third_party::marposs;

// Adds the step from a controller to its extension to the shared fixture.
class MarpossCatalogue : public MarpossFixture {
protected:
    static std::shared_ptr<probing::probing_extension::base> extension_of(const controller_ptr& controller)
    {
        // Anything but exactly one extension gives null, so asserting the result also proves that
        // a controller did not get a second one.
        return controller && controller->extensions.size() == 1 ? controller->extensions.front() : nullptr;
    }
};

// One expected prototype. The number is -1 where the id has no entry in the key table, as with the
// boss and bore ids that name an axis. The position in the table matters too, since other tests
// reach prototypes by index.
struct prototype_row {
    const wchar_t* id;
    int number;
    const wchar_t* full_name;
    const wchar_t* fanuc_name;  // display name on fanuc
};

// The cycle-probing list in its order.
const prototype_row cycle_rows[] = {
    {L"marposs_lathe_pocket_datum_vertical", 20014, L"Work offset Vertical: Width Inside", L"Width Inside (O9612)"},
    {L"marposs_lathe_web_datum_vertical", 20002, L"Work offset Vertical: Width Outside", L"Width Outside (O9612)"},
    {L"marposs_lathe_point_datum_vertical", 20062, L"Work offset Vertical: SINGLE TOUCH IN Z", L"SINGLE TOUCH IN Z (O9104)"},
    {L"marposs_lathe_pocket_inspection_vertical", 20015, L"Measurement Vertical: Width Inside", L"Width Inside (O9612)"},
    {L"marposs_lathe_web_inspection_vertical", 20003, L"Measurement Vertical: Width Outside", L"Width Outside (O9612)"},
    {L"marposs_lathe_point_inspection_vertical", 20063, L"Measurement Vertical: SINGLE TOUCH IN Z", L"SINGLE TOUCH IN Z (O9104)"},
    {L"marposs_lathe_pocket_datum_horizontal", 20017, L"Work offset Horizontal: Width Inside", L"Width Inside (O9812)"},
    {L"marposs_lathe_web_datum_horizontal", 20005, L"Work offset Horizontal: Width Outside", L"Width Outside (O9812)"},
    {L"marposs_lathe_bore_x_datum_horizontal", -1, L"Work offset Horizontal: Diameter X Inside 2-points", L"Diameter X Inside 2-points (O9216)"},
    {L"marposs_lathe_bore_y_datum_horizontal", -1, L"Work offset Horizontal: Diameter Y Inside 2-points", L"Diameter Y Inside 2-points (O9217)"},
    {L"marposs_lathe_bore_xy_datum_horizontal", -1, L"Work offset Horizontal: Diameter X and Y Inside 4-points", L"Diameter X and Y Inside 4-points (O9216 & O9217)"},
    {L"marposs_lathe_boss_x_datum_horizontal", -1, L"Work offset Horizontal: Diameter X Outside 2-points", L"Diameter X Outside 2-points (O9216)"},
    {L"marposs_lathe_boss_y_datum_horizontal", -1, L"Work offset Horizontal: Diameter Y Outside 2-points", L"Diameter Y Outside 2-points (O9217)"},
    {L"marposs_lathe_boss_xy_datum_horizontal", -1, L"Work offset Horizontal: Diameter X and Y Outside 4-points", L"Diameter X and Y Outside 4-points (O9216 & O9217)"},
    {L"marposs_lathe_point_z_datum_horizontal", -1, L"Work offset Horizontal: SINGLE TOUCH IN Z", L"SINGLE TOUCH IN Z (O9102)"},
    {L"marposs_lathe_point_x_datum_horizontal", -1, L"Work offset Horizontal: SINGLE TOUCH IN X", L"SINGLE TOUCH IN X (O9102)"},
    {L"marposs_lathe_point_y_datum_horizontal", 20071, L"Work offset Horizontal: SINGLE TOUCH IN Y", L"SINGLE TOUCH IN Y (O9102)"},
    {L"marposs_lathe_pocket_inspection_horizontal", 20018, L"Measurement Horizontal: Width Inside", L"Width Inside (O9812)"},
    {L"marposs_lathe_web_inspection_horizontal", 20006, L"Measurement Horizontal: Width Outside", L"Width Outside (O9812)"},
    {L"marposs_lathe_bore_x_inspection_horizontal", -1, L"Measurement Horizontal: Diameter X Inside 2-points", L"Diameter X Inside 2-points (O9216)"},
    {L"marposs_lathe_bore_y_inspection_horizontal", -1, L"Measurement Horizontal: Diameter Y Inside 2-points", L"Diameter Y Inside 2-points (O9217)"},
    {L"marposs_lathe_bore_xy_inspection_horizontal", -1, L"Measurement Horizontal: Diameter X and Y Inside 4-points", L"Diameter X and Y Inside 4-points (O9216 & O9217)"},
    {L"marposs_lathe_boss_x_inspection_horizontal", -1, L"Measurement Horizontal: Diameter X Outside 2-points", L"Diameter X Outside 2-points (O9216)"},
    {L"marposs_lathe_boss_y_inspection_horizontal", -1, L"Measurement Horizontal: Diameter Y Outside 2-points", L"Diameter Y Outside 2-points (O9217)"},
    {L"marposs_lathe_boss_xy_inspection_horizontal", -1, L"Measurement Horizontal: Diameter X and Y Outside 4-points", L"Diameter X and Y Outside 4-points (O9216 & O9217)"},
    {L"marposs_lathe_point_z_inspection_horizontal", 20072, L"Measurement Horizontal: SINGLE TOUCH IN Z", L"SINGLE TOUCH IN Z (O9102)"},
    {L"marposs_lathe_point_x_inspection_horizontal", -1, L"Measurement Horizontal: SINGLE TOUCH IN X", L"SINGLE TOUCH IN X (O9102)"},
    {L"marposs_lathe_point_y_inspection_horizontal", -1, L"Measurement Horizontal: SINGLE TOUCH IN Y", L"SINGLE TOUCH IN Y (O9102)"},
};

// The calibration list: the vertical groove and the point; the horizontal grooves have no
// known program and are not offered.
const prototype_row calibration_rows[] = {
    {L"marposs_lathe_web_calibration_vertical", 20088, L"Probe Calibration Vertical: Z Axis Outside",
     L"Calibrating the Z axis Outside (O9101)"},
    {L"marposs_lathe_point_calibration_horizontal", -1, L"Probe Calibration Horizontal: Calibrating the Z axis",
     L"Calibrating the Z axis (O9101)"},
};

// Compares a catalogue list with its table row by row. The table comes as a pointer and a count so
// that both tables, which differ in length, can use it.
void expect_prototypes(const probing::probing_extension::prototype_list& list, const prototype_row* rows,
                       std::size_t count, const controller_ptr& controller,
                       const std::shared_ptr<probing::probing_extension::base>& extension, bool fanuc)
{
    // A different size ends this helper before the loop, which would otherwise read past the
    // shorter side. The assertion leaves just this function, so the calling test goes on with its
    // next check.
    ASSERT_EQ(list.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& cycle = *list[i];
        EXPECT_EQ(cycle.id, rows[i].id) << i;
        EXPECT_EQ(cycle.number, rows[i].number) << utility::to_utf8(rows[i].id);
        // The full name puts the category and orientation before the title and has no program
        // number, so it is the same on the four families: "Work offset Vertical: Width Inside"
        // against the display name "Width Inside (O9612)".
        EXPECT_EQ(cycle.full_name(), rows[i].full_name) << utility::to_utf8(rows[i].id);
        // Display names end in the program number, which depends on the family, so the table holds
        // the fanuc ones. DisplayNamesCarryTheFamilysPrograms samples the other families.
        if (fanuc) {
            EXPECT_EQ(cycle.display_name(), rows[i].fanuc_name) << utility::to_utf8(rows[i].id);
        }
        // These compare pointers: a prototype must refer to the very controller and extension it
        // was listed from, not to equal ones. The program number in its name is found through
        // them.
        EXPECT_EQ(cycle.cnc_definition(), controller);
        EXPECT_EQ(cycle.extension(), extension);
    }
}

// Runs the same two tables against each controller of the fixture's family list. A cycle added,
// dropped or moved for one family alone shows up here as a wrong size or a wrong id at that index.
TEST_F(MarpossCatalogue, EveryFamilyGetsTheSamePrototypesInOrder)
{
    for (const family_row& row : families()) {
        const controller_ptr controller = controller_of(row.control);
        const auto extension = extension_of(controller);
        ASSERT_TRUE(extension) << utility::to_utf8(row.control);
        EXPECT_EQ(extension->id(), L"Marposs");
        // The family is worked out from the extension's controller, so this also shows that the
        // extension was attached to the right one.
        EXPECT_EQ(marposs::controller_family(*extension), row.family);
        // Family 0 is fanuc, so the last argument switches the display name check on for that row
        // alone.
        expect_prototypes(extension->cycles(), cycle_rows, std::size(cycle_rows), controller, extension, row.family == 0);
        expect_prototypes(extension->calibration_cycles(), calibration_rows, std::size(calibration_rows), controller,
                          extension, row.family == 0);
        // No prototypes are offered for surfaces or tool setters on these controllers, and the
        // lists are present but empty.
        EXPECT_TRUE(extension->surface_cycles().empty());
        EXPECT_TRUE(extension->tool_setter_cycles().empty());
    }
}

// Program numbers by family where they differ from fanuc: the width, point and calibration
// programs of haas, okuma and mazak.
TEST_F(MarpossCatalogue, DisplayNamesCarryTheFamilysPrograms)
{
    // The index counts from 0 in the order of cycle_rows, or of calibration_rows when the flag is
    // set. Inserting a prototype in the middle of the catalogue therefore shifts the indices here
    // as well as the table.
    struct row {
        const wchar_t* control;
        std::size_t index;
        bool calibration;
        const wchar_t* name;
    };
    // Index 1 is the vertical web for the work offset, O9410 on haas against O9612 on fanuc; index
    // 7 is the horizontal one, O9510 against O9812. Some rows pin programs that stay as on fanuc,
    // such as the X diameter O9216 on haas and the three mazak rows.
    const row rows[] = {
        {L"haas_marposs", 1, false, L"Width Outside (O9410)"},
        {L"haas_marposs", 7, false, L"Width Outside (O9510)"},
        {L"haas_marposs", 2, false, L"SINGLE TOUCH IN Z (O9214)"},
        {L"haas_marposs", 14, false, L"SINGLE TOUCH IN Z (O9214)"},
        {L"haas_marposs", 15, false, L"SINGLE TOUCH IN X (O9212)"},
        {L"haas_marposs", 16, false, L"SINGLE TOUCH IN Y (O9213)"},
        {L"haas_marposs", 8, false, L"Diameter X Inside 2-points (O9216)"},
        {L"haas_marposs", 0, true, L"Calibrating the Z axis Outside (O9202)"},
        {L"haas_marposs", 1, true, L"Calibrating the Z axis (O9202)"},
        {L"okuma_marposs", 0, false, L"Width Inside (O9612)"},
        {L"okuma_marposs", 15, false, L"SINGLE TOUCH IN X (O9212)"},
        {L"okuma_marposs", 0, true, L"Calibrating the Z axis Outside (O9101)"},
        {L"okuma_marposs", 1, true, L"Calibrating the Z axis (O9202)"},
        {L"mazak_marposs", 18, false, L"Width Outside (O9812)"},
        {L"mazak_marposs", 5, false, L"SINGLE TOUCH IN Z (O9104)"},
        {L"mazak_marposs", 1, true, L"Calibrating the Z axis (O9101)"},
    };
    for (const row& r : rows) {
        const controller_ptr controller = controller_of(r.control);
        const auto extension = extension_of(controller);
        ASSERT_TRUE(extension);
        // The two lists number their entries separately, so index 1 is a web in one and the point
        // calibration in the other.
        const auto& list = r.calibration ? extension->calibration_cycles() : extension->cycles();
        // Reading with at throws when the index is past the end, so a shortened list fails the
        // test instead of reading outside it.
        EXPECT_EQ(list.at(r.index)->display_name(), r.name) << utility::to_utf8(r.control) << " " << r.index;
    }
}

// The extension puts its controller's name before its own. The second control name is written with
// capitals and must still find its controller, so the lookup does not depend on case.
TEST_F(MarpossCatalogue, DisplayNameOfTheExtensionNamesItsController)
{
    for (const auto& [control, name] : {std::pair{L"haas_marposs", L"Haas Marposs"}, std::pair{L"Fanuc_Marposs", L"Fanuc Marposs"}}) {
        const controller_ptr controller = controller_of(control);
        EXPECT_EQ(extension_of(controller)->display_name(), name);
    }
}

// An unsupported controller is still created and usable; it just ends up with no extension. The
// user sees no message box, and the reason goes to the debug output.
TEST_F(MarpossCatalogue, AnotherControllerIsRefusedWithATraceLine)
{
    const controller_ptr controller = controller_of(L"doosan_marposs");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->id, L"doosan");
    EXPECT_TRUE(controller->extensions.empty());
    // The trace line names the controller as 'Doosan', while its id is the lower case doosan. The
    // search includes the line break, so the message must end its line.
    EXPECT_NE(win32::debug_output().find(L"Marposs - Unsupported cnc definition 'Doosan'\n"), std::wstring::npos);
    EXPECT_TRUE(win32::message_boxes().empty());

    // A control name without "marposs" asks for no extension.
    EXPECT_TRUE(controller_of(L"fanuc")->extensions.empty());
}

// Checks the mapping from controller id to family number directly, on an extension put together by
// hand and without the registry. The answer is -1 for an unknown id and for an extension without a
// controller.
TEST_F(MarpossCatalogue, FamilyComparesTheWholeLowerCasedControllerId)
{
    const auto controller = std::make_shared<probing::cnc_definition::fanuc>();
    marposs::extension extension;
    EXPECT_EQ(marposs::controller_family(extension), -1);
    // Without a controller there is no name to put in front, so the extension's own name stands
    // alone.
    EXPECT_EQ(extension.display_name(), L"Marposs");
    // The extension refers to this same controller object, so the loop can change the id in place.
    // The family must therefore be worked out at each call; a remembered value would fail from the
    // second row on.
    extension.cnc_definition_ = controller;
    // Haas and MAZAK match after lower-casing. The id fanuc_lathe gives -1 although it starts with
    // a known name, because the whole id is compared.
    const std::pair<const wchar_t*, int> rows[] = {{L"fanuc", 0}, {L"Haas", 1},      {L"MAZAK", 2},
                                                   {L"okuma", 3}, {L"fanuc_lathe", -1}, {L"doosan", -1}};
    for (const auto& [id, family] : rows) {
        controller->id = id;
        EXPECT_EQ(marposs::controller_family(extension), family) << utility::to_utf8(id);
    }
    // Once the controller is gone, no family.
    controller->id = L"fanuc";
    // The id was put back to fanuc first, which would give family 0. The -1 expected at the end
    // can then come from the lost controller alone, and not from the doosan left over by the last
    // row.
    std::weak_ptr<probing::cnc_definition::base> expired;
    {
        auto gone = std::make_shared<probing::cnc_definition::fanuc>();
        // The weak pointer does not keep the controller alive, so it has expired once the block
        // ends and its single owner is gone.
        expired = gone;
    }
    extension.cnc_definition_ = expired;
    EXPECT_EQ(marposs::controller_family(extension), -1);
}

// Looks up keys in the number table without making a cycle, so it also covers keys that the
// catalogue does not offer, such as the alignment ones.
TEST_F(MarpossCatalogue, CycleNumbersOfTheKeyTable)
{
    // A key must match as written: the upper case form of a known key gives -1, and so does the
    // empty key. The -1 entries also explain the -1 numbers in the prototype tables, for example
    // marposs_lathe_point_calibration_horizontal.
    const std::pair<const wchar_t*, int> rows[] = {
        {L"marposs_lathe_web_alignment_vertical", 20001},
        {L"marposs_lathe_web_inspection_horizontal", 20006},
        {L"marposs_lathe_web_angel_datum_vertical", 20008},
        {L"marposs_lathe_web_angle_datum_vertical", -1},
        {L"marposs_lathe_web_angle_datum_horizontal", 20011},
        {L"marposs_lathe_pocket_alignment_vertical", 20013},
        {L"marposs_lathe_pocket_angle_inspection_horizontal", 20024},
        {L"marposs_lathe_rectangle_outside_alignment_vertical", 20025},
        {L"marposs_lathe_rectangle_inside_inspection_horizontal", 20036},
        {L"marposs_lathe_bore_alignment_vertical", 20037},
        {L"marposs_lathe_boss_inspection_horizontal", 20048},
        {L"marposs_lathe_bore_3_point_alignment_vertical", 20049},
        {L"marposs_lathe_boss_3_point_inspection_horizontal", 20060},
        {L"marposs_lathe_point_alignment_vertical", 20061},
        {L"marposs_lathe_point_x_alignment_vertical", 20067},
        {L"marposs_lathe_point_y_datum_vertical", 20068},
        {L"marposs_lathe_point_z_inspection_vertical", 20069},
        {L"marposs_lathe_point_x_alignment_horizontal", 20070},
        {L"marposs_lathe_point_z_inspection_horizontal", 20072},
        {L"marposs_lathe_point_x_datum_vertical", -1},
        {L"marposs_lathe_point_angle_alignment_vertical", 20073},
        {L"marposs_lathe_point_angle_inspection_horizontal", 20078},
        // The repeated keys keep their first number; 20079 to 20081 belong to no key.
        {L"marposs_lathe_caxis_vertical", 20073},
        {L"marposs_lathe_caxis_horizontal", 20082},
        {L"marposs_lathe_pocket_calibration_vertical", 20085},
        {L"marposs_lathe_pocket_x_calibration_horizontal", 20086},
        {L"marposs_lathe_pocket_y_calibration_horizontal", 20087},
        {L"marposs_lathe_web_calibration_vertical", 20088},
        {L"marposs_lathe_web_x_calibration_horizontal", 20089},
        {L"marposs_lathe_web_y_calibration_horizontal", 20090},
        {L"MARPOSS_LATHE_WEB_DATUM_VERTICAL", -1},
        {L"marposs_lathe_point_calibration_horizontal", -1},
        {L"", -1},
    };
    for (const auto& [key, number] : rows)
        EXPECT_EQ(marposs::cycle_number_from_id(key), number) << utility::to_utf8(key);
}

// The options are a fixed list whose order and values both count: the stored values 0, 1 and 2 are
// also the positions in the list.
TEST_F(MarpossCatalogue, PrintDataOptions)
{
    const auto options = marposs::print_data_options();
    // The size is asserted first, because the loop reads three entries by index.
    ASSERT_EQ(options.size(), 3u);
    const std::pair<int, const wchar_t*> expected[] = {{0, L"No"}, {1, L"Print with heading"}, {2, L"Print without heading"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(options[i].value, variant(expected[i].first));
        // Pins the stored type as well as the value, so that an option does not turn into text or
        // a floating point number unnoticed.
        EXPECT_TRUE(options[i].value.is_int());
        EXPECT_EQ(options[i].name, expected[i].second);
    }
}

// The catalogue's entries serve as patterns. A copy made from one must keep its class, variant,
// category and id, and working with a copy must leave the entry itself as it was.
TEST_F(MarpossCatalogue, CreateInstanceMakesAFreshCycleOfTheSameClassAndVariant)
{
    const controller_ptr controller = controller_of(L"fanuc_marposs");
    const auto extension = extension_of(controller);
    ASSERT_TRUE(extension);
    // Index 23 is the horizontal inspection boss measured in Y. Its variant is not 0, so a copy
    // that fell back to a zero variant would be noticed.
    const auto& prototype = extension->cycles().at(23);  // the inspection boss of variant 2
    const auto made = prototype->create_instance();
    // create_instance gives a pointer to a more general type. The cast yields null if the copy is
    // not a boss, and the assertion stops the test before the fields are read.
    const auto boss = std::dynamic_pointer_cast<marposs::cycles::boss>(made);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->cycle_variant, 2);
    EXPECT_EQ(boss->category.key, L"inspection");
    // Orientation 0 is the horizontal one, in step with the end of the id.
    EXPECT_EQ(boss->category.orientation, 0);
    EXPECT_EQ(boss->id, L"marposs_lathe_boss_y_inspection_horizontal");

    // Through the registry a working web gets its own parameters, the prototype keeps none.
    const auto web = make<marposs::cycles::web>(L"marposs_lathe_web_datum_horizontal");
    ASSERT_TRUE(web);
    EXPECT_FALSE(web->parameters.empty());
    // The prototype still has no parameters after the working cycle has been given its own, so
    // building them did not touch the shared entry.
    EXPECT_TRUE(extension->cycles().at(7)->parameters.empty());
    // Two separate objects: if the registry handed out the prototype itself, a change made in one
    // use would show up in the next.
    EXPECT_NE(web.get(), extension->cycles().at(7).get());
}

}  // namespace marposs_catalogue_test

/*
 * Checks the lookups that turn a controller id, a sub-control name and a control version into
 * small integer codes. The controller code is read through an extension from the controller it
 * points at, so it depends on that controller still being alive and on its present id. The dialect
 * and version lookups take a text, or without an argument read the posting settings that a
 * settings scope has put in force. Unknown input gives -1 for controllers and dialects but 0 for
 * versions.
 */
#include "doubles/definition_doubles.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/extension.h"

#include <gtest/gtest.h>

namespace renishaw_codes_test {

using namespace probing::third_party::renishaw;
using probing::testing::test_controller;

// The local shared pointer must outlive the lookup, because the extension does not keep its
// controller alive.
int kind_of_controller(const std::wstring& id)
{
    const auto controller = std::make_shared<test_controller>(id);
    extension package;
    package.cnc_definition_ = controller;
    return controller_kind(package);
}

TEST(RenishawCodes, ControllerKindByTheLowerCasedId)
{
    // Case is ignored but the whole id must match: "FANUC" gives 1, while "fanuc2" and "fanuc "
    // with a trailing space give -1.
    const struct {
        const wchar_t* id;
        int kind;
    } rows[] = {{L"brother", 0},     {L"Brother", 0},       {L"fanuc", 1},       {L"Fanuc", 1},    {L"FANUC", 1},
                {L"milltronics", 2}, {L"giddingslewis", 3}, {L"hurco", 4},       {L"haas", 5},     {L"mazak", 6},
                {L"okuma", 7},       {L"doosan", 8},        {L"matsuura", 9},    {L"fanuc2", -1},  {L"fanuc ", -1},
                {L"mitsubishi", -1}, {L"makino", -1},       {L"heidenhain", -1}, {L"siemens", -1}, {L"", -1},
                {L"\u00c4haas", -1}};
    for (const auto& row : rows)
        EXPECT_EQ(kind_of_controller(row.id), row.kind) << row.id;
}

TEST(RenishawCodes, NoLivingControllerGivesMinusOne)
{
    extension package;
    EXPECT_EQ(controller_kind(package), -1);
    EXPECT_EQ(controller_kind(std::shared_ptr<probing::probing_extension::base>()), -1);
    {
        const auto controller = std::make_shared<test_controller>(L"fanuc");
        package.cnc_definition_ = controller;
        EXPECT_EQ(controller_kind(package), 1);
    }
    // The block's shared pointer was the last owner, so the code drops from 1 back to -1.
    EXPECT_EQ(controller_kind(package), -1);
}

TEST(RenishawCodes, TheKindIsAskedAfreshOnEveryCall)
{
    const auto controller = std::make_shared<test_controller>(L"fanuc");
    extension package;
    package.cnc_definition_ = controller;
    EXPECT_EQ(controller_kind(package), 1);
    // The id changes inside the same controller object; a code remembered from the first call
    // would still answer 1.
    controller->id = L"haas";
    EXPECT_EQ(controller_kind(package), 5);
}

TEST(RenishawCodes, DialectAndVersionCompareWholeTextsExactly)
{
    const struct {
        const wchar_t* text;
        int dialect;
    } dialects[] = {{L"NGC", 0},  {L"VS_MILL", 1}, {L"V_MILL", 2}, {L"VS_LATHE", 3}, {L"V_LATHE", 4},
                    {L"ngc", -1}, {L"NGC ", -1},   {L"NG", -1},    {L"", -1},        {L"V_MILL2", -1}};
    for (const auto& row : dialects)
        EXPECT_EQ(subcontrol_dialect(row.text), row.dialect) << row.text;

    // The years 2018 to 2021 share the code 2018, and the neighbours 2017 and 2022 fall to 0.
    const struct {
        const wchar_t* text;
        int code;
    } versions[] = {{L"2018", 2018}, {L"2019", 2018}, {L"2020", 2018}, {L"2021", 2018}, {L"2017", 0},
                    {L"2022", 0},    {L"", 0},        {L"2020 ", 0},   {L"v2020", 0}};
    for (const auto& row : versions)
        EXPECT_EQ(control_version_code(row.text), row.code) << row.text;
}

TEST(RenishawCodes, TheSettingsCodesComeFromThePostingSettings)
{
    // No scope exists yet in this test, so both lookups give their fallback values.
    EXPECT_EQ(subcontrol_dialect(), -1);
    EXPECT_EQ(control_version_code(), 0);
    ProbingAppSettings settings;
    settings.post.control_sub_name = L"NGC";
    settings.post.control_version = L"2020";
    const probing::cnc_definition::settings_scope scope(settings);
    EXPECT_EQ(subcontrol_dialect(), 0);
    EXPECT_EQ(control_version_code(), 2018);
}

}  // namespace renishaw_codes_test

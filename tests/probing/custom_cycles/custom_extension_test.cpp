#include "probing/custom_cycles/store_fixture.h"

#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/custom_cycles/store.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"

#include <gtest/gtest.h>

namespace custom_extension_test {

using namespace custom_cycles_test;
using namespace probing;
using cnc_definition::custom_cycles::extension;
using controller_ptr = std::shared_ptr<cnc_definition::base>;
namespace fs = std::filesystem;

const char* const kit_definition = R"({
  "name": "Probe Kit", "type": "extension", "corresponding_control": "haas",
  "cycles": [
    {"type": "inspection", "active": true, "id": "i1", "name": "I1", "description": "", "image": "i.png"},
    {"type": "alignment", "active": true, "id": "a1", "name": "A1", "description": ""},
    {"type": "datum", "active": false, "id": "off", "name": "Off", "description": ""}
  ]
})";

class CustomExtension : public RegistryStoreFixture {
protected:
    static const extension* custom_at(const controller_ptr& controller, std::size_t index)
    {
        return index < controller->extensions.size()
                   ? dynamic_cast<const extension*>(controller->extensions[index].get())
                   : nullptr;
    }
};

TEST_F(CustomExtension, AttachedToABuiltInControllerWithItsActiveCyclesAndTheJoinedName)
{
    put(user_kind(definition_kind::extension), "kit", kit_definition, definition_kind::extension);
    const controller_ptr controller = created(L"fanuc", {L"kit", L"missing"});
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->extensions.size(), 1u);
    const extension* kit = custom_at(controller, 0);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->id(), L"kit");
    EXPECT_EQ(kit->display_name(), controller->display_name() + L" Probe Kit");
    ASSERT_EQ(kit->cycles_.size(), 2u);
    EXPECT_EQ(kit->cycles_[0]->id, L"kit_a1_alignment");
    EXPECT_EQ(kit->cycles_[1]->id, L"kit_i1_inspection");
    const std::wstring own_folder = user_kind(definition_kind::extension).wstring() + L"/kit/";
    EXPECT_EQ(probing_app()->custom_definition_folder(), own_folder);
    EXPECT_EQ(kit->cycles_[1]->help_image, own_folder + L"images/i.png");
    for (const auto& cycle : kit->cycles_) {
        EXPECT_EQ(cycle->cnc_definition(), controller);
        EXPECT_EQ(cycle->extension().get(), kit);
    }
    EXPECT_TRUE(kit->surface_cycles_.empty());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(CustomExtension, OnACustomControlTheControlsNameComesFirstAndTwiceNamedGivesTwo)
{
    put(user_kind(definition_kind::control), "shop", R"({"name": "Shop Control"})");
    put(delivered_kind(definition_kind::extension), "kit", kit_definition, definition_kind::extension);
    const controller_ptr controller = created(L"shop", {L"kit", L"kit"});
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->extensions.size(), 2u);
    EXPECT_NE(controller->extensions[0], controller->extensions[1]);
    EXPECT_NE(custom_at(controller, 0)->cycles_[0], custom_at(controller, 1)->cycles_[0]);
    EXPECT_EQ(custom_at(controller, 0)->display_name(), L"Shop Control Probe Kit");
    EXPECT_EQ(probing_app()->custom_definition_folder(),
              delivered_kind(definition_kind::extension).wstring() + L"/kit/");
}

TEST_F(CustomExtension, LookupRulesMatchTheControls)
{
    put(delivered_kind(definition_kind::extension), "Kit", R"({"name": "Delivered"})", definition_kind::extension);
    put(user_kind(definition_kind::extension), "Kit", R"({"name": "Mine"})", definition_kind::extension);
    put(user_kind(definition_kind::extension), "empty", "{}", definition_kind::control);  // wrong file name
    put(user_kind(definition_kind::extension), "garbage", "[1,", definition_kind::extension);
    put(user_kind(definition_kind::extension), "idle",
        R"({"name": "Idle", "cycles": [{"type": "datum", "active": false, "id": "d", "name": "D",)"
        R"( "description": ""}]})",
        definition_kind::extension);
    const controller_ptr controller = created(L"fanuc", {L"kit", L"Kit", L"empty", L"garbage", L"idle"});
    ASSERT_EQ(controller->extensions.size(), 3u);
    EXPECT_EQ(custom_at(controller, 0)->name, L"Mine");
    EXPECT_EQ(custom_at(controller, 1)->name, L"");
    EXPECT_TRUE(custom_at(controller, 1)->cycles_.empty());
    EXPECT_EQ(custom_at(controller, 2)->name, L"Idle");
    EXPECT_TRUE(custom_at(controller, 2)->cycles_.empty());

    fs::remove(user_kind(definition_kind::extension) / "Kit" / "extension_config.json");
    EXPECT_FALSE(cnc_definition::custom_cycles::load_custom_extension(*controller, controller, L"Kit"));
    EXPECT_EQ(controller->extensions.size(), 3u);
}

TEST_F(CustomExtension, WithoutAControllerTheNameStandsAlone)
{
    const extension alone(L"kit", L"Probe Kit", Json::Value());
    EXPECT_EQ(alone.display_name(), L"Probe Kit");
}

}  // namespace custom_extension_test

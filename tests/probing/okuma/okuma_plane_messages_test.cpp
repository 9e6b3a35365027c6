// The plane messages of the five cycles with an application object: the global translator's
// text, the caption, and nothing shown while the application is silent.
#include "tests/probing/iso/iso_fixture.h"

#include "app/application.h"
#include "app/settings.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <win32_standin.h>

#include <gtest/gtest.h>

namespace okuma_plane_messages_test {

class OkumaPlaneMessages : public iso_test::IsoFixture {};

TEST_F(OkumaPlaneMessages, SkewRotationWarnsOrRefusesByCycle)
{
    ProbingAppSettings settings;
    settings.post.control_name = L"okuma";
    const probing::cnc_definition::settings_scope scope(settings);
    std::shared_ptr<probing::cnc_definition::base> controller;
    ASSERT_TRUE(probing::create_cnc_definition(settings, controller));
    // The cycles that still touch their feature warn; the others are refused by name (the
    // posting's box shows the reason) and show none.
    const std::wstring alignment = L"Probe cycle movements were modified due to tool plane alignment.";
    const struct {
        const wchar_t* key;
        const wchar_t* refusal;  // empty: posted with the box
    } cases[] = {{L"okuma_angle_alignment", L""},
                 {L"okuma_point_datum", L"its measuring axis X off the machine's axes"},
                 {L"okuma_width_inside_datum", L"its width along X off the machine's axes"},
                 {L"okuma_rectangle_outside_inspection", L"its sides off the machine's axes"},
                 {L"okuma_diameter_inside_inspection", L""}};
    for (const auto& c : cases)
        for (const bool silent : {false, true}) {
            SCOPED_TRACE(utility::to_utf8(c.key) + (silent ? " silent" : ""));
            std::shared_ptr<probing::probe_cycle> cycle;
            for (const auto& prototype : controller->cycles)
                if (prototype->id == c.key)
                    cycle = prototype->create_instance();
            ASSERT_TRUE(cycle);
            ASSERT_TRUE(cycle->initialise(controller, {}, 0));
            // The point cycle measures along X for its refusal.
            if (const auto axis = cycle->find_parameter(L"meas_axis_3d"))
                axis->set_value(1);
            probing_app()->silent = silent;
            win32::clear_message_boxes();
            cycle->tool_plane_rotation = 30.0;
            const bool posts = std::wstring(c.refusal).empty();
            EXPECT_EQ(cycle->on_prepare_output(), posts);
            probing_app()->silent = false;
            EXPECT_EQ(cycle->frame_refusal, posts ? L"" : L"the plane's turn of 30 degrees takes " + std::wstring(c.refusal));
            ASSERT_EQ(win32::message_boxes().size(), silent || !posts ? 0u : 1u);
            if (!silent && posts) {
                EXPECT_EQ(win32::message_boxes()[0].text, alignment);
                EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
            }
        }
}

}  // namespace okuma_plane_messages_test

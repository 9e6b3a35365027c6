// Checks that the Siemens CYCLE977 cycle tests (hole and spigot, groove and rib, rectangle)
// repeat: the output by pre-positioning mode and protection zone, the opening lines of the
// tolerance branch and a refused toolpath.
#pragma once

#include "tests/probing/heidenhain/touch_moves.h"
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace siemens_test {

// A datum cycle on work offset 1, posted with the mode and, unless it is -1, the zone.
struct call_row {
    const wchar_t* key;
    int mode;
    int protection;
    strings out;
};

class SiemensFeature : public SiemensCycle {
protected:
    // The registry's cycle of `key` on the picked geometry, then the measurement path 5 and
    // the clearance height 20 typed.
    template <class Cycle>
    std::shared_ptr<Cycle> picked(const std::wstring& version, const std::wstring& key,
                                  const std::shared_ptr<probing::geometry::base>& geometry)
    {
        auto c = SiemensCycle::cycle<Cycle>(version, key);
        if (!c)
            return nullptr;
        c->set_geometry(geometry);
        c->on_geometry_updated(true);
        c->meas_path->set_value(5.0);
        c->clearance_height->set_value(20.0);
        return c;
    }

    // `make` gives the cycle of a key suffix, picked and with its values typed.
    template <class Make>
    void expect_calls(const std::vector<call_row>& rows, Make make)
    {
        for (const call_row& row : rows) {
            SCOPED_TRACE(utility::to_utf8(row.key) + " mode " + std::to_string(row.mode));
            rewind();
            settings().post.pre_position = row.mode;
            const auto c = make(row.key);
            ASSERT_TRUE(c);
            c->work_offset->set_value(1);
            if (row.protection >= 0)
                c->protection_zone->set_value(row.protection);
            EXPECT_EQ(output_of(*c), row.out);
        }
    }

    // The branch opens with the scrap test, then the re-machining test.
    static void expect_tolerance_branch(const strings& out, const std::string& scrap, const std::string& remachining)
    {
        const auto at = std::find(out.begin(), out.end(), "#8000");
        ASSERT_GE(out.end() - at, 3);
        EXPECT_EQ(at[1].rfind("N IF " + scrap + " GOTO PRB_SCRAP_", 0), 0u) << at[1];
        EXPECT_EQ(at[2].rfind("N IF " + remachining + " GOTO PRB_REMACH_", 0), 0u) << at[2];
    }

    // The tool-list pick by the tool-call type, the reset by a typed tool name (not by a typed
    // number), and the automatic flag from the re-machining action alone; `make` gives a new
    // inspection cycle.
    template <class Make>
    void expect_correction_tool_hooks(Make make)
    {
        const struct {
            int style;
            utility::variant want;
        } styles[] = {{0, utility::variant(12)}, {1, utility::variant(L"Bore finisher")}, {2, utility::variant(L"12")}};
        for (const auto& s : styles) {
            settings().post.tool_call_type = s.style;
            const auto c = make();
            c->tool_list_tool.name = L"Bore finisher";
            c->tool_list_tool.tool_number = 12;
            c->on_tool_list_tool_selected(0);
            EXPECT_EQ(c->correction_tool->value, s.want) << s.style;

            c->on_parameter_input(46, L"correction_tool_number");
            EXPECT_EQ(c->tool_list_tool.tool_number, 12) << s.style;
            c->on_parameter_input(45, L"correction_tool_name");
            const probing_cam_tool empty(Hvn::Tool::TlID::EmptyID);
            EXPECT_EQ(c->tool_list_tool.tool_number, empty.tool_number) << s.style;
            EXPECT_EQ(c->tool_list_tool.name, empty.name) << s.style;
        }
        settings().post.tool_call_type = 0;

        const auto c = make();
        const struct {
            int condition, action;
            bool automatic;
        } actions[] = {{1, 2, true}, {1, 0, false}, {1, 3, true}, {0, 0, true}, {1, 4, false}, {1, 1, false}};
        for (const auto& a : actions) {
            c->validation.entries[a.condition].action = a.action;
            c->on_validation_changed(a.condition, a.action);
            EXPECT_EQ(c->correction_tool->automatic, a.automatic) << a.condition << " " << a.action;
        }
    }

    // No toolpath and no move.
    static void expect_refused_toolpath(probing::probe_cycle& c)
    {
        toolpath refused = heidenhain_test::expected_moves([](toolpath&) { return true; });
        EXPECT_FALSE(c.on_generate_toolpath(refused));
        EXPECT_TRUE(refused.sections.back().entities.empty());
    }
};

}  // namespace siemens_test

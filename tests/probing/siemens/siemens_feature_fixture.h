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

    // No toolpath and no move.
    static void expect_refused_toolpath(probing::probe_cycle& c)
    {
        toolpath refused = heidenhain_test::expected_moves([](toolpath&) { return true; });
        EXPECT_FALSE(c.on_generate_toolpath(refused));
        EXPECT_TRUE(refused.sections.back().entities.empty());
    }
};

}  // namespace siemens_test

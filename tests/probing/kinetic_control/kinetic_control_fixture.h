// A KineticControl controller made by the registry, its cycles made from its prototypes with a
// probe, and a writer whose records go to a file of the test's own folder, with the formats
// pinned to "1 0" (integer) and "1.4" (coordinate, angle, real).
#pragma once

#include "tests/probing/cycle_output_fixture.h"

#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/geometry/circle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kinetic_control_test {

using cycle_test::lines;
using probing::cnc_definition::KineticControl;
using utility::variant;

// The branch of a Stop on scrap over the two conditions, from a fresh pool.
inline lines scrap_stop_branch(const std::string& scrap, const std::string& remachining)
{
    return {"<8000> N IF " + scrap + " GOTO 1999000",
            "N IF " + remachining + " GOTO 1999001",
            "N GOTO 1999002",
            "N1999000 (SCRAP)",
            "<8002> <8007> N M00",
            "N GOTO 1999003",
            "N1999001 (RE-MACHINING)",
            "<8003> <8006> N GOTO 1999003",
            "N1999002 (WITHIN TOLERANCE)",
            "<8004> <8006> N GOTO 1999003",
            "N1999003 (CONTINUE)"};
}

// The same frame with a Stop on re-machining and scrap continuing.
inline lines remachining_stop_branch(const std::string& scrap, const std::string& remachining)
{
    return {"<8000> N IF " + scrap + " GOTO 1999000",
            "N IF " + remachining + " GOTO 1999001",
            "N GOTO 1999002",
            "N1999000 (SCRAP)",
            "<8002> <8006> N GOTO 1999003",
            "N1999001 (RE-MACHINING)",
            "<8003> <8007> N M00",
            "N GOTO 1999003",
            "N1999002 (WITHIN TOLERANCE)",
            "<8004> <8006> N GOTO 1999003",
            "N1999003 (CONTINUE)"};
}

// A circle of diameter 40 centred at (50, 30, -10) from `start` over `sweep` degrees.
inline std::shared_ptr<probing::geometry::circle> picked_circle(double start = 0.0, double sweep = 360.0)
{
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_actual({50.0, 30.0, -10.0});
    circle->diameter_actual = 40.0;
    circle->start_angle_actual = start;
    circle->sweep_angle_actual = sweep;
    return circle;
}

class fixture : public cycle_test::fixture {
protected:
    void SetUp() override
    {
        cycle_test::fixture::SetUp();
        writer_.translator.builtin_table.emplace(L"Actual: Width", L"Actual: Width");
        settings_.post.control_name = L"KineticControl";
        controller_ = make_from_settings<KineticControl>();
        ASSERT_TRUE(controller_);
    }

    // A working cycle of the prototype with the key, with the probe of diameter 6 and the
    // given corner radius and the transitioning feed 2000.
    template <class Cycle>
    std::shared_ptr<Cycle> cycle(const std::wstring& key, double corner_radius = 0.0)
    {
        auto made = working_cycle<Cycle>(controller_, key, 0);
        if (made) {
            made->operation_tool.diameter = 6.0;
            made->operation_tool.corner_radius = corner_radius;
            made->operation_tool.feedrate_transitioning = 2000.0;
        }
        return made;
    }

    // The cycle's output in record mode within the settings, with the given probe flags.
    void write_output(probing::probe_cycle& cycle, bool probe_on = false, bool probe_off = false)
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer_, probe_on, probe_off));
    }

    // The cycle's toolpath holds the moves that `build` adds to a fresh builder.
    void expect_toolpath(probing::probe_cycle& c, const std::function<bool(toolpath&)>& build)
    {
        toolpath path = builder();
        EXPECT_TRUE(c.on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves(build));
    }

    // With the clearance height at the measuring height the cycle refuses and adds no move.
    void expect_no_toolpath(probing::probe_cycle& c, const probing::cycle::parameter_ptr& clearance,
                            const probing::cycle::parameter_ptr& measuring)
    {
        set(clearance, measuring->value);
        toolpath path = builder();
        EXPECT_FALSE(c.on_generate_toolpath(path));
        EXPECT_TRUE(path.sections.back().entities.empty());
    }

    static void switch_on(const probing::cycle::parameter_ptr& p, const variant& value)
    {
        set(p, value);
        p->enabled = true;
    }

    static std::vector<std::wstring> result_keys(const probing::probe_cycle& cycle)
    {
        std::vector<std::wstring> keys;
        for (const auto& result : cycle.measurement_results)
            keys.push_back(std::to_wstring(result->result_id) + L" " + result->key);
        return keys;
    }

    // An empty record file, as for a new posting.
    void fresh_file()
    {
        writer_.stream.close();
        writer_.stream.clear();
        writer_.stream.open(path_, std::ios::binary | std::ios::trunc);
        writer_.at_line_start = false;
    }

    // The NC lines of the records: "N" for a sequence number, then the strings joined by
    // blanks, a string after the no-space record without one; "<code>" (with "|value" when it
    // has one) for any other record but the line end.
    lines record_lines()
    {
        lines out(1);
        bool no_space = false;
        for (const std::string& record : records()) {
            const std::string code = record.substr(0, 4);
            if (code == "9200")
                out.back() += out.back().empty() ? "N" : " N";
            else if (code == "9203")
                no_space = true;
            else if (code == "9207") {
                out.back() += (out.back().empty() || no_space ? "" : " ") + record.substr(record.find('|') + 1);
                no_space = false;
            } else if (code == "9204")
                out.emplace_back();
            else
                out.back() += (out.back().empty() ? "<" : " <") + record.substr(0, record.find(' ')) +
                              (record.ends_with("|") ? "" : record.substr(record.find('|'))) + ">";
        }
        if (out.back().empty())
            out.pop_back();
        return out;
    }

    std::shared_ptr<KineticControl> controller_;
};

}  // namespace kinetic_control_test

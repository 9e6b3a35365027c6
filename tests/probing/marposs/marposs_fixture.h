// The Marposs writer on the record-mode writer of the Fanuc-style tests (the cycle fixture of
// the Renishaw tests: number formats pinned to "1 0", "1.4", "1.4", "1.4" and "1.8", the
// built-in English texts in the global translator), and working Marposs cycles made through
// the registry with the probe of radius 0, diameter 2 and transitioning feed 2000; a cycle at a
// fixed position for the feature-to-feature tests and the size-error variable of each control.
#pragma once

#include "probing/renishaw/renishaw_cycle_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/base.h"
#include "probing/lathe/macro_output.h"
#include "probing/probe_cycle.h"
#include "tests/probing/output/toolpath_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace marposs_test {

using iso_test::eol;
using iso_test::joined;
using iso_test::line;
using iso_test::seq;
using iso_test::str;
using probing::lathe::LatheMacroOutput;
using utility::variant;
using renishaw_test::code;
using renishaw_test::controller_ptr;
using renishaw_test::lines;

// The work-offset records after a W word.
inline std::vector<std::string> offset_records(const std::string& datum, const std::string& number)
{
    return {code(9500, "output_set_datum_updated", datum), code(9504, "output_set_work_offset_updated", number)};
}

// The four families with control names that make them.
struct family_row {
    int family;
    const wchar_t* control;
};
inline const std::vector<family_row>& families()
{
    static const std::vector<family_row> all = {
        {0, L"fanuc_marposs"}, {1, L"haas_marposs"}, {2, L"mazak_marposs"}, {3, L"okuma_marposs"}};
    return all;
}

// A cycle at a fixed position that answers feature-to-feature as told.
class positioned_cycle : public probing::probe_cycle {
public:
    positioned_cycle(utility::vector_3d position, bool relative) : position_(position), relative_(relative) {}
    bool build_parameters(const probing::cnc_definition_ptr&, const probing::extension_ptr&, int) override
    {
        return true;
    }
    bool on_enabled_feature_to_feature(utility::vector_3d* position) override
    {
        if (position)
            *position = position_;
        return relative_;
    }

private:
    utility::vector_3d position_;
    bool relative_;
};

// The size-error variable by control and control version.
struct size_error_row {
    const wchar_t* control;
    const wchar_t* version;
    const wchar_t* variable;
};
inline const std::vector<size_error_row>& size_error_rows()
{
    static const std::vector<size_error_row> all = {{L"fanuc_marposs", L"", L"#143"},
                                                    {L"haas_marposs", L"NGC", L"#10193"},
                                                    {L"haas_marposs", L"", L"#193"},
                                                    {L"mazak_marposs", L"", L"#143"},
                                                    {L"okuma_marposs", L"", L"VS83"}};
    return all;
}

class MarpossFixture : public renishaw_test::RenishawCycleFixture {
protected:
    void SetUp() override
    {
        RenishawCycleFixture::SetUp();
        win32::clear_debug_output();
    }

    LatheMacroOutput at(int family, int dialect = -1, int orientation = 1)
    {
        return LatheMacroOutput(&writer(), family, dialect, CycleCategory::lathe_datum(orientation));
    }

    // The controller of the control name with the extensions the registry attaches.
    static controller_ptr controller_of(const std::wstring& control_name)
    {
        return renishaw_controller(control_name);
    }

    template <class Cycle>
    std::shared_ptr<Cycle> make(const std::wstring& id, const std::wstring& control_name = L"fanuc_marposs")
    {
        const controller_ptr controller = controller_of(control_name);
        std::shared_ptr<probing::probe_cycle> made;
        probing::create_cycle(controller, made, L"Marposs", id, 0);
        auto cycle = std::dynamic_pointer_cast<Cycle>(made);
        EXPECT_TRUE(cycle) << utility::to_utf8(id) << " on " << utility::to_utf8(control_name);
        if (cycle) {
            cycle->operation_tool.corner_radius = 0.0;
            cycle->operation_tool.diameter = 2.0;
            cycle->operation_tool.feedrate_transitioning = 2000.0;
        }
        return cycle;
    }

    // A toolpath builder with its feeds and one section.
    static toolpath builder()
    {
        toolpath path;
        path.feedrate = toolpath_testing::feed;
        path.meas_feedrate = toolpath_testing::measuring_feed;
        path.sections.emplace_back();
        return path;
    }

    // The records of the controller's own branch on the two conditions, on a fresh writer.
    lines branch_of(const probing::probe_cycle& cycle, const std::wstring& first, const std::wstring& second)
    {
        restart();
        cycle.cnc_definition()->output_tolerance_branch(writer(), cycle.operation_id(), cycle.cut_number,
                                                       cycle.validation, first, second);
        return record_lines();
    }
};

}  // namespace marposs_test

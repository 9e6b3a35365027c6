// The test-double controller: a controller of its own with a few cycles whose toolpath hook
// adds a few moves and whose output hook writes one NC line of its own, so that tests of
// operations, toolpaths and posting need no real controller.
#pragma once

#include "doubles/definition_doubles.h"

#include <memory>
#include <string>

namespace probing::testing {

class double_control : public test_controller {
public:
    class point_cycle;  // "double_point": one touch down onto a point
    class bore_cycle;   // "double_bore": an arc inside a circle, then a touch
    class tool_change_cycle;  // "double_tool_change": output at every posting point
    class setup_cycle;        // "double_setup": undefined strategy, no output of its own
    class feature_cycle;      // "double_feature": any measure type, made in code
    class page_cycle;         // "double_page": every section and parameter kind of the Cycle page

    static constexpr wchar_t controller_id[] = L"double_control";

    double_control();

    // Variable prefix "#", suffix empty, one range 500 to 600; answers `accept`.
    bool initialise() override;
    // "DLBL <n>": n is the label pool's number for the operation, or its upper bound for the
    // program end.
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    bool output_operation_end_label(probe_nci_writer& writer) override;

    // A new initialised controller with its prototypes, installed as the application's
    // controller (the application object must exist).
    static std::shared_ptr<double_control> install();
    // A working cycle of the application's controller (kind 0 cycle, 1 surface probing).
    static std::shared_ptr<probe_cycle> make_cycle(const std::wstring& cycle_id, int kind = 0);
};

}  // namespace probing::testing

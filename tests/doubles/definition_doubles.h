// Controllers, extensions and prototype cycles for tests of the definitions and the registry.
#pragma once

#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace probing::testing {

// A controller without NC output; `initialise` answers `accept`.
class test_controller : public cnc_definition::base {
public:
    // Sets the inherited id, so several controllers can be told apart by the name passed in.
    explicit test_controller(std::wstring controller_id = L"test_control") { id = std::move(controller_id); }

    // Read at each call, so a test can change accept after construction to have the controller
    // refused.
    bool initialise() override { return accept; }
    bool output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                 const std::wstring&) override
    {
        return false;
    }
    bool output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                       const std::wstring&, const std::wstring&) override
    {
        return false;
    }
    bool output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                      const std::wstring&, const std::wstring&) override
    {
        return false;
    }
    bool output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&) override
    {
        return false;
    }
    // Records the call; writes nothing.
    bool output_work_offset_shift(probe_nci_writer&, bool incremental, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override
    {
        // Stores copies of the arguments, so a test can inspect them after the caller's objects
        // are gone.
        work_offset_shifts.push_back({incremental, work_offset, axes});
        return false;
    }

    struct work_offset_shift {
        bool incremental;
        utility::variant work_offset;
        cycle::macro_arguments axes;
    };

    bool accept = true;
    std::vector<work_offset_shift> work_offset_shifts;
};

// An extension whose `initialise` answers `accept` and, when it accepts, runs `fill`.
class test_extension : public probing_extension::base {
public:
    // The id has no default, unlike the name, so each test chooses the one its extension is known
    // by.
    explicit test_extension(std::wstring extension_id, std::wstring extension_name = L"Test")
        : base(std::move(extension_id), std::move(extension_name))
    {
    }

    bool initialise() override
    {
        // Taken before accept is looked at, so a test can see which controller was attached even
        // when the extension refuses.
        seen_controller = cnc_definition();
        // An empty fill is skipped, since calling an empty std::function throws. A refusing
        // extension is never filled.
        if (accept && fill)
            fill(*this);
        return accept;
    }

    bool accept = true;
    // Receives the extension itself, so a test can add contents from outside without deriving a
    // class. It runs again on each accepted initialise.
    std::function<void(test_extension&)> fill;
    std::weak_ptr<cnc_definition::base> seen_controller;  // weak, as every back reference
};

// A prototype with an id, a strategy and, optionally, a top geometry; its working copies
// record what they went through.
class test_cycle : public probe_cycle {
public:
    // The arguments are kept in private members because build_parameters and create_instance need
    // them again later.
    explicit test_cycle(std::wstring cycle_id = L"", measure_type type = measure_type::undefined, bool top = false,
                        bool accept = true)
        : cycle_id_(std::move(cycle_id)), type_(type), top_(top), accept_(accept)
    {
        // Gives the prototype its id at once, before any build.
        id = cycle_id_;
    }

    // Sets id, strategy and top geometry from the stored arguments and records the build even when
    // it then answers false, so a refused build can still be seen in calls.
    bool build_parameters(const cnc_definition_ptr&, const extension_ptr&, int) override
    {
        id = cycle_id_;
        // The enum value is used as an index, so the type must have an entry in the key table.
        strategy_ = measure_type_keys()[static_cast<int>(type_)];
        uses_top_geometry = top_;
        calls.push_back(L"build");
        return accept_;
    }
    // Passes on the four constructor arguments only. The copy starts with an empty call list and
    // has no strategy until it is built, so its records are its own.
    std::shared_ptr<probe_cycle> create_instance() const override
    {
        return std::make_shared<test_cycle>(cycle_id_, type_, top_, accept_);
    }
    // Records whether a geometry is present at the time of the call, so setting one and clearing
    // it leave different entries.
    void on_geometry_set() override { calls.push_back(geometry() ? L"geometry" : L"no geometry"); }
    void on_parameters_updated() override { calls.push_back(L"updated"); }

    // Entries stay in call order, so a test can check the sequence as well as the presence of each
    // step.
    std::vector<std::wstring> calls;

private:
    std::wstring cycle_id_;
    measure_type type_;
    bool top_;
    bool accept_;
};

// Returns the concrete type, not the base, so that a test can read calls without a cast.
inline std::shared_ptr<test_cycle> prototype(const std::wstring& id, measure_type type = measure_type::undefined,
                                             bool top = false, bool accept = true)
{
    return std::make_shared<test_cycle>(id, type, top, accept);
}

}  // namespace probing::testing

// A cycle with hand-made parameters for template expansion, a default-constructed writer and
// the module's own label pool reset to a known range (no application object).
#pragma once

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cycle/parameter.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"

#include <win32_standin.h>

#include <json/value.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace custom_cycles_test {

using probing::cnc_definition::custom_cycles::cycles::custom_cycle;

// Holds plain pointers, so the texts must live until condition_list has copied them into JSON;
// string literals do.
struct condition {
    const char* expression1;
    const char* equality;
    const char* expression2;
};

inline Json::Value condition_list(const std::vector<condition>& entries)
{
    // Starting from an array value makes an empty list an empty array and not a JSON null.
    Json::Value list(Json::arrayValue);
    for (const condition& c : entries) {
        Json::Value entry;
        entry["expression1"] = c.expression1;
        entry["equality"] = c.equality;
        entry["expression2"] = c.expression2;
        list.append(entry);
    }
    return list;
}


// Reports success without touching its parameters, so a cycle holds just what a test adds.
class template_cycle : public probing::probe_cycle {
public:
    bool build_parameters(const probing::cnc_definition_ptr&, const probing::extension_ptr&, int) override
    {
        return true;
    }
};

class TemplateFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pool outlives a single test, so it is reset here; otherwise the expected label
        // numbers would depend on the tests run before.
        probing::cnc_definition::posting_labels().reset(1999000, 1999999);
        win32::clear_debug_output();
    }

    probing::cycle::parameter& add(const std::wstring& key, int kind, const utility::variant& value,
                                   bool enabled = true)
    {
        // The number is the count of parameters so far: 0, 1, 2 and so on in the order of the
        // calls.
        auto p = std::make_shared<probing::cycle::parameter>(
            static_cast<int>(cycle_.parameters.size()), key, key, value, probing::cycle::limits::unbounded(), kind,
            probing::cycle::state_default, L"", L"", false);
        // Assigned after construction, so that the parameter holds exactly the value and state the
        // test gave.
        p->value = value;
        p->enabled = enabled;
        cycle_.parameters.push_back(p);
        // The reference survives later calls: the vector may move its pointers, but the parameter
        // itself stays in place.
        return *p;
    }

    std::string output(const std::string& text, int kind = 2, int depth = 3)
    {
        return custom_cycle::expand_output(text, writer_, kind, cycle_, depth);
    }
    std::string value(const std::string& text, int kind = 2, int depth = 3)
    {
        return custom_cycle::expand_value(text, writer_, kind, cycle_, depth);
    }

    template_cycle cycle_;
    probing::probe_nci_writer writer_;
};

}  // namespace custom_cycles_test

// Working Siemens cycles made by the registry from the controller's prototypes, with a probe of
// corner radius 3 and plunge rate 2000, and a record-mode writer whose formats are integers
// "1 0", coordinates and angles "1.3t" and reals "1.4z" (whole numbers with ".0").
#pragma once

#include "tests/probing/siemens/siemens_output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace siemens_test {

class SiemensCycle : public SiemensOutput {
protected:
    void SetUp() override
    {
        SiemensOutput::SetUp();
        pin_cycle_formats();
        settings().post.pre_position = 1;
    }

    void pin_cycle_formats()
    {
        const std::pair<const wchar_t*, int> formats[] = {
            {L"1 0", 1}, {L"1.3t", 2}, {L"1.3t", 3}, {L"1.4z", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer().number_formats.parse(text, id);
    }

    // A fresh writer with the formats, for a second output in one test.
    void rewind()
    {
        restart();
        pin_cycle_formats();
    }

    template <class Cycle>
    std::shared_ptr<Cycle> cycle(const std::wstring& version, const std::wstring& key, int app_type = 0)
    {
        settings().post.control_name = L"Siemens_840D";
        settings().post.control_version = version;
        const probing::cnc_definition::settings_scope scope(settings());
        std::shared_ptr<probing::cnc_definition::base> made;
        EXPECT_TRUE(probing::create_cnc_definition(settings(), made));
        controller_ = std::dynamic_pointer_cast<siemens>(made);
        std::shared_ptr<probing::probe_cycle> working;
        EXPECT_TRUE(probing::create_cycle(made, working, L"", key, app_type));
        auto c = std::dynamic_pointer_cast<Cycle>(working);
        EXPECT_TRUE(c) << utility::to_utf8(key);
        if (!c)
            return nullptr;
        c->operation_tool.corner_radius = 3.0;
        c->operation_tool.diameter = 8.0;
        c->operation_tool.feedrate_transitioning = 2000.0;
        return c;
    }

    strings output_of(probing::probe_cycle& c)
    {
        EXPECT_TRUE(c.on_output_after_coordinates(writer(), false, false));
        return stream();
    }

    static std::vector<std::wstring> keys(const probing::probe_cycle& c)
    {
        std::vector<std::wstring> out;
        for (const auto& p : c.parameters)
            out.push_back(p->key);
        return out;
    }
};

}  // namespace siemens_test

// The Marposs writer on the record-mode writer of the Fanuc-style tests, with the post's number
// formats pinned to "1 0", "1.4", "1.4", "1.4" and "1.8", the built-in English texts in the
// global translator, and working Marposs cycles made through the registry with the probe of
// radius 0, diameter 2 and transitioning feed 2000.
#pragma once

#include "probing/iso/iso_fixture.h"

#include "app/module.h"
#include "app/settings.h"
#include "app/text.h"
#include "probing/lathe/macro_output.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"

#include <win32_standin.h>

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
using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;
using lines = std::vector<std::string>;

inline std::string code(int number, const std::string& name, const std::string& value = "")
{
    return std::to_string(number) + " " + name + "|" + value;
}

// The work-offset records after a W word.
inline std::vector<std::string> offset_records(const std::string& datum, const std::string& number)
{
    return {code(9500, "output_set_datum_updated", datum), code(9504, "output_set_work_offset_updated", number)};
}

// The four families and one outside them, with the control names that make them.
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

class MarpossFixture : public iso_test::IsoFixture {
protected:
    void SetUp() override
    {
        IsoFixture::SetUp();
        pin_formats();
        AfxSetResourceHandle(module_handle());
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        AfxSetResourceHandle(nullptr);
        win32::clear_message_boxes();
        win32::clear_debug_output();
    }

    void pin_formats()
    {
        const std::pair<const wchar_t*, int> formats[] = {
            {L"1 0", 1}, {L"1.4", 2}, {L"1.4", 3}, {L"1.4", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer().number_formats.parse(text, id);
    }

    // A fresh writer and label pool with the pinned formats.
    void restart()
    {
        fresh();
        pin_formats();
    }

    LatheMacroOutput at(int family, int dialect = -1, int orientation = 1)
    {
        return LatheMacroOutput(&writer(), family, dialect, CycleCategory::lathe_datum(orientation));
    }

    static ProbingAppSettings& settings() { return probing_app()->settings; }

    // The controller of the control name with the extensions the registry attaches.
    static controller_ptr controller_of(const std::wstring& control_name)
    {
        ProbingAppSettings made;
        made.post.control_name = control_name;
        controller_ptr controller;
        EXPECT_TRUE(probing::create_cnc_definition(made, controller)) << utility::to_utf8(control_name);
        return controller;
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

    static void set(const probing::cycle::parameter_ptr& p, const variant& value)
    {
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->is_allowed(value)) << utility::to_utf8(p->key);
        p->set_value(value);
    }

    static void switch_on(const probing::cycle::parameter_ptr& p, const variant& value)
    {
        set(p, value);
        p->enabled = true;
    }

    // The cycle's output as NC lines, a sequence number shown as "N".
    lines output_of(probing::probe_cycle& cycle, bool probe_on = false, bool probe_off = false)
    {
        restart();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), probe_on, probe_off));
        return record_lines();
    }

    // Key, help image, help text, optional, enabled and additional input of every parameter.
    static std::vector<std::wstring> list_of(const probing::probe_cycle& cycle)
    {
        std::vector<std::wstring> out;
        for (const auto& p : cycle.parameters)
            out.push_back(p->key + L"|" + p->help_image + L"|" + p->help_text + L"|" + (p->optional ? L"o" : L"m") +
                          (p->enabled ? L"e" : L"-") + (p->additional_input ? L"a" : L""));
        return out;
    }
};

}  // namespace marposs_test

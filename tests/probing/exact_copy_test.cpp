// A cycle's exact copy, which a post's later loads of a stored text take in place of reading it
// again: every working cycle of every built-in control and extension.
#include "tests/probing/settings_for.h"
#include "tests/support/test_paths.h"

#include "probing/cnc_definition/base.h"
#include "probing/cycle_json.h"
#include "probing/geometry/base.h"
#include "probing/post/post_file_info.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <json/value.h>
#include <json/writer.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace exact_copy_test {

using namespace probing;
using controller_ptr = std::shared_ptr<cnc_definition::base>;

std::string written(const probe_cycle& cycle)
{
    Json::Value object;
    write_cycle_json(object, cycle);
    return Json::FastWriter().write(object);
}

// Every prototype of the controller's lists and of its extensions' lists, with its kind and the
// extension id create_cycle takes.
struct listed {
    std::shared_ptr<probe_cycle> prototype;
    std::wstring definition_id;
    int kind;
};

std::vector<listed> prototypes(const controller_ptr& controller)
{
    std::vector<listed> all;
    const auto add = [&all](const std::vector<std::shared_ptr<probe_cycle>>& list, const std::wstring& id, int kind) {
        for (const auto& prototype : list)
            if (prototype)
                all.push_back({prototype, id, kind});
    };
    add(controller->cycles, L"", 0);
    add(controller->surface_cycles, L"", 1);
    add(controller->calibration_cycles, L"", 2);
    add(controller->tool_setter_cycles, L"", 3);
    for (const auto& extension : controller->extensions) {
        add(extension->cycles(), extension->id(), 0);
        add(extension->surface_cycles(), extension->id(), 1);
        add(extension->calibration_cycles(), extension->id(), 2);
        add(extension->tool_setter_cycles(), extension->id(), 3);
    }
    return all;
}

// The settings of every bundled post's probing section: the controls, models, versions and
// extensions the examples post with.
std::vector<ProbingAppSettings> bundled_post_settings()
{
    std::vector<ProbingAppSettings> all;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(torvane_test::source_dir()) /
                                                                 "examples" / "posts")) {
        ProbingAppSettings settings;
        settings.files.post_path = entry.path().wstring();
        const std::string section = utility::to_utf8(settings.files.read_probing_section());
        if (!section.empty() && settings.read_xml(section))
            all.push_back(std::move(settings));
    }
    return all;
}

class ExactCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32::clear_message_boxes();
        win32::clear_debug_output();
    }
};

// Each working cycle of the controller copied exactly: of its class, written as it is, its
// parameters, results and geometry its own. A cycle of a class and id `seen` already (another
// control of the family) is passed over; counts the cycles copied.
void expect_exact_copies(const controller_ptr& controller, const std::wstring& trace, std::size_t& copied,
                         std::set<std::pair<std::string, std::wstring>>& seen)
{
    for (const listed& entry : prototypes(controller)) {
        const probe_cycle& prototype = *entry.prototype;
        if (!seen.emplace(typeid(prototype).name(), entry.definition_id + L"/" + prototype.id).second)
            continue;
        SCOPED_TRACE(utility::to_utf8(trace + L" " + entry.prototype->id));
        std::shared_ptr<probe_cycle> cycle;
        if (!create_cycle(controller, cycle, entry.definition_id, entry.prototype->id, entry.kind))
            continue;  // a cycle this control does not make
        const std::string before = written(*cycle);
        // How many pointers of the cycle (its lists and members) hold each parameter and result.
        const auto holders = [](const probe_cycle& of) {
            std::vector<long> counts;
            for (const auto& parameter : of.parameters)
                counts.push_back(parameter.use_count());
            for (const auto& result : of.measurement_results)
                counts.push_back(result.use_count());
            return counts;
        };
        const std::vector<long> held = holders(*cycle);
        const std::shared_ptr<probe_cycle> copy = cycle->exact_copy();
        ASSERT_NE(copy, nullptr) << "a member points at a parameter the cycle does not list";
        // The copy's members hold its own parameters and results, as many as the cycle's hold its.
        EXPECT_EQ(holders(*cycle), held);
        EXPECT_EQ(holders(*copy), held);
        const probe_cycle& copied_cycle = *copy;
        const probe_cycle& read_cycle = *cycle;
        EXPECT_EQ(typeid(copied_cycle), typeid(read_cycle));
        EXPECT_EQ(written(*copy), before);
        EXPECT_EQ(copy->cnc_definition(), cycle->cnc_definition());
        EXPECT_EQ(copy->extension(), cycle->extension());
        // Changing the copy's parameters, results and geometry leaves the cycle as it was.
        ASSERT_EQ(copy->parameters.size(), cycle->parameters.size());
        for (std::size_t i = 0; i < copy->parameters.size(); ++i) {
            ASSERT_NE(copy->parameters[i], cycle->parameters[i]);
            copy->parameters[i]->value = utility::variant(std::wstring(L"changed"));
            copy->parameters[i]->enabled = !copy->parameters[i]->enabled;
        }
        ASSERT_EQ(copy->measurement_results.size(), cycle->measurement_results.size());
        for (std::size_t i = 0; i < copy->measurement_results.size(); ++i) {
            ASSERT_NE(copy->measurement_results[i], cycle->measurement_results[i]);
            copy->measurement_results[i]->enabled = !copy->measurement_results[i]->enabled;
        }
        ASSERT_EQ(copy->geometry() == nullptr, cycle->geometry() == nullptr);
        if (copy->geometry()) {
            EXPECT_NE(copy->geometry(), cycle->geometry());
            copy->geometry()->from_json(Json::Value(Json::objectValue));
        }
        EXPECT_EQ(written(*cycle), before);
        ++copied;
    }
}

TEST_F(ExactCopy, EveryCycleOfEveryControlAndExtensionCopiesWholeAndSharesNothingItChanges)
{
    std::size_t copied = 0;
    std::set<std::pair<std::string, std::wstring>> seen;
    std::vector<ProbingAppSettings> settings = bundled_post_settings();
    ASSERT_GT(settings.size(), 10u);
    for (const std::wstring& key : builtin_controller_keys())
        settings.push_back(settings_for(key));
    for (const ProbingAppSettings& each : settings) {
        controller_ptr controller;
        // A user-defined control is made from definitions that lie beside the examples' documents.
        if (!create_cnc_definition(each, controller))
            continue;
        // Every extension the control takes beside its own.
        for (const std::wstring& extension : builtin_extension_keys())
            create_extension(controller, extension);
        expect_exact_copies(controller, each.post.control_name + L" " + each.post.control_sub_name, copied, seen);
    }
    // The sweep reached the catalogue of every built-in control and extension.
    std::set<std::string> classes;
    for (const auto& [name, id] : seen)
        classes.insert(name);
    EXPECT_GT(copied, 300u);
    EXPECT_GT(classes.size(), 140u);
}

}  // namespace exact_copy_test

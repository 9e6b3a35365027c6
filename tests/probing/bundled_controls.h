// Every prototype a control makes, and the controls the bundled posts name: what sweeps over
// every cycle of every control walk.
#pragma once

#include "tests/support/test_paths.h"

#include "app/settings.h"
#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "utility/text.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bundled_controls {

using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;

// Every prototype of the controller's lists and of its extensions' lists, with its kind and the
// extension id create_cycle takes.
struct listed {
    std::shared_ptr<probing::probe_cycle> prototype;
    std::wstring definition_id;
    int kind;
};

inline std::vector<listed> prototypes(const controller_ptr& controller)
{
    std::vector<listed> all;
    const auto add = [&all](const std::vector<std::shared_ptr<probing::probe_cycle>>& list, const std::wstring& id, int kind) {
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
inline std::vector<ProbingAppSettings> bundled_post_settings()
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

}  // namespace bundled_controls

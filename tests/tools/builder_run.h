// torvane-host on the custom cycle builder's examples with the user's shared folder set: the
// builder's scripts run and the point example posted on what they made.
#pragma once

#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace builder_run {

// torvane-host post of a posting example of a builder's control (by default the point example
// of gauge_cell_cycles) with `shared` as the user's shared folder; the output files in `folder`.
inline host_run::host_output post_point_example(const std::filesystem::path& shared, const std::filesystem::path& folder,
                                                const std::string& options = "",
                                                const std::string& example = "gauge_cell_cycles_point.json")
{
    return host_run::post_example(example, options, folder, shared);
}

// torvane-host run of the builder example (its command m_main_custom_cycle_builder) with
// `shared` as the user's shared folder, saved as `saved`; the output files in `folder`.
inline host_run::host_output run_builder(const std::filesystem::path& example, const std::filesystem::path& shared,
                                         const std::filesystem::path& saved, const std::filesystem::path& folder)
{
    return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + shared.string() + "' '" + torvane_test::bin_dir() +
                                      "/torvane-host' run '" + example.string() +
                                      "' m_main_custom_cycle_builder --save '" + saved.string() + "'",
                                  folder);
}

// run_builder: exit code 0, the export's answer 0 and the message boxes `boxes` ("caption: text"
// lines; by default none).
inline void run_builder_example(const std::filesystem::path& example, const std::filesystem::path& shared,
                                const std::filesystem::path& saved, const std::filesystem::path& folder,
                                const std::string& boxes = "")
{
    const host_run::host_output ran = run_builder(example, shared, saved, folder);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_custom_cycle_builder"));
    EXPECT_EQ(ran.err, boxes);
}

}  // namespace builder_run

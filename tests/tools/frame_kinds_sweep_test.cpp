// Every frame kind on every bundled example that holds a probing operation, lathes included, held
// to the frame kinds' law (frame_kinds.h).
#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "document_edits.h"
#include "frame_kinds.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/test_paths.h"

namespace frame_kinds_sweep_test {

namespace fs = std::filesystem;

// The examples holding a probing operation the sweep leaves out, with why.
const std::map<std::string, const char*> not_swept = {
    {"probing_mill_turn.json",
     "its cycles post through the companion operations the post makes for each copy, whose ids the refusals name; "
     "FrameOffsetSweep posts it in the offsets and turns"},
};

// The examples the sweep posts: every bundled example holding a probing operation.
std::vector<std::string> members()
{
    std::vector<std::string> found;
    const fs::path bundled = fs::path(torvane_test::source_dir()) / "examples";
    for (const auto& file : fs::directory_iterator(bundled)) {
        if (file.path().extension() != ".json")
            continue;
        const Json::Value document = host_run::read_json(file.path());
        if (!stored_operations::texts(document).empty() && !not_swept.contains(file.path().filename().string()))
            found.push_back(file.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Parts of the examples, so that the suite's shards share them; under the sanitizers, where a
// host run costs five times as much, each part takes one example in `stride` of its own.
constexpr int parts = 8;
#ifdef TORVANE_ADDRESS_SANITIZER
constexpr std::size_t stride = 8;
#else
constexpr std::size_t stride = 1;
#endif

class FrameKindsSweep : public host_run::folder_test, public ::testing::WithParamInterface<int> {};

TEST_P(FrameKindsSweep, EveryNumberOfEveryLineIsAffineInEveryFrameOrTheCycleIsRefusedByName)
{
    const std::vector<std::string> all = members();
    ASSERT_GT(all.size(), 40u);
    frame_kinds::law_counts counts;
    frame_kinds::switched_counts switched;
    std::vector<std::string> swept;
    for (std::size_t i = static_cast<std::size_t>(GetParam()), n = 0; i < all.size(); i += parts, ++n)
        if (n % stride == 0) {
            swept.push_back(all[i]);
            const fs::path at = folder / all[i].substr(0, all[i].find('.'));
            fs::create_directories(at);
            frame_kinds::sweep(document_edits::scratch_example(all[i], at), all[i], at, {}, counts, switched);
        }
    std::cout << "examples " << ::testing::PrintToString(swept) << "; cycles " << switched.cycles << ", made "
              << switched.made << ", conditions " << switched.conditions << ", results " << switched.results
              << "; lines " << counts.lines << ", numbers " << counts.numbers << ", positions " << counts.positions
              << ", compared " << counts.compared << ", refused " << counts.refused << "; positions compared by kind "
              << ::testing::PrintToString(counts.moved) << "\n";
    EXPECT_GT(counts.compared, 0);
    // What the sweep switches on posts lines of its own in every example that offers it.
    EXPECT_EQ(switched.posting, switched.offering) << "the validation and results switched on post no line of their own";
    // Each part whole (outside the sanitizers) holds positions, validation and results.
    if (stride == 1) {
        EXPECT_GT(counts.positions, 0);
        // Every kind but the plain offsets compares positions or refuses a cycle by name.
        for (const std::string& kind : frame_kinds::framed_kinds())
            EXPECT_TRUE(counts.moved.contains(kind) || counts.refusing.contains(kind))
                << kind << ": no position compared, no cycle refused";
        EXPECT_GT(switched.conditions, 0);
        EXPECT_GT(switched.results, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameKindsSweep, FrameKindsSweep, ::testing::Range(0, parts));

}  // namespace frame_kinds_sweep_test

// Every test of every binary fails when a driven step was refused and no `refusal` call
// answered it, when steps queued to be played were dropped unplayed, or when a picture it asked
// for draws a text cut that docs/ui-snapshots.md does not name as the windows' own geometry.
#include "support/test_paths.h"

#include "utility/text.h"

#include <ui_driver.h>
#include <ui_snapshot.h>
#include <ui_standin.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace step_checks {

// The rows `| \`picture\` | "text" | ... |` of the doc's section of texts cut by design.
std::set<std::pair<std::string, std::string>> named_cut_texts()
{
    std::set<std::pair<std::string, std::string>> named;
    std::ifstream doc(std::string(torvane_test::source_dir()) + "/docs/ui-snapshots.md");
    bool inside = false;
    for (std::string line; std::getline(doc, line);) {
        if (line.rfind("## ", 0) == 0)
            inside = line == "## Texts cut by the windows' own geometry";
        if (!inside || line.rfind("| `", 0) != 0)
            continue;
        const auto name_end = line.find('`', 3);
        const auto text_start = line.find('"', name_end);
        const auto text_end = line.find("\" |", text_start + 1);
        if (name_end == std::string::npos || text_start == std::string::npos || text_end == std::string::npos)
            continue;
        named.insert({line.substr(3, name_end - 3), line.substr(text_start + 1, text_end - text_start - 1)});
    }
    return named;
}

class unplayed_steps : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        ui::driver::take_unanswered_refusals();
        ui::take_dropped_idle_steps();
        ui::take_snapshot_cut_texts();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& why : ui::driver::take_unanswered_refusals())
            ADD_FAILURE() << "a driven step was refused: " << why;
        const std::size_t dropped = ui::take_dropped_idle_steps() + ui::idle_steps_left();
        if (dropped != 0)
            ADD_FAILURE() << dropped << " queued step(s) left unplayed";
        const auto cut = ui::take_snapshot_cut_texts();
        if (cut.empty())
            return;
        static const auto named = named_cut_texts();
        for (const ui::cut_text& each : cut)
            if (each.picture.rfind("refused-", 0) != 0 && !named.count({each.picture, utility::to_utf8(each.text)}))
                ADD_FAILURE() << "picture " << each.picture << ": the text \"" << utility::to_utf8(each.text) << "\" of " << each.id
                              << " is " << each.width << " pixels wide in " << each.room;
    }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new unplayed_steps);
    return true;
}();

}  // namespace step_checks

// Every test of every binary fails when a driven step was refused and no `refusal` call
// answered it, or when steps queued to be played were dropped unplayed.
#include <ui_driver.h>
#include <ui_standin.h>

#include <gtest/gtest.h>

namespace step_checks {

class unplayed_steps : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        ui::driver::take_unanswered_refusals();
        ui::take_dropped_idle_steps();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& why : ui::driver::take_unanswered_refusals())
            ADD_FAILURE() << "a driven step was refused: " << why;
        const std::size_t dropped = ui::take_dropped_idle_steps() + ui::idle_steps_left();
        if (dropped != 0)
            ADD_FAILURE() << dropped << " queued step(s) left unplayed";
    }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new unplayed_steps);
    return true;
}();

}  // namespace step_checks

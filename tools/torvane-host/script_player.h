// Plays the user's steps of a document's script (torvane/script.h) while a command runs, as a
// user would: menu choices through the window layer's menu script, pick events through the
// event wait's script, window actions through the test driver's input.
#pragma once

#include <torvane/script.h>

#include <memory>
#include <string>
#include <vector>

class script_player {
public:
    explicit script_player(std::vector<host::user_step> steps);

    // Queues the menu choices that come before the first other step, and an idle step of the
    // window layer that plays that step. Each played step queues the menu choices right after
    // it, then the idle step of the next one, then acts; so the steps run in order, one each
    // time a wait of the command goes idle.
    void start();

    // Empty when every step was played and taken. Otherwise the first fault: a window action
    // the test driver refuses (no later step is played), a message box answer that is no button
    // of its box (no later step is played either), or the first step the command left unplayed
    // or untaken.
    std::string verdict() const;

    // "step N (what it does)", N counted from 1 among the user's steps.
    static std::string describe(const host::user_step& step, std::size_t index);

    // What has been played, shared with the idle steps the player queues.
    struct state;

private:
    std::shared_ptr<state> state_;
};

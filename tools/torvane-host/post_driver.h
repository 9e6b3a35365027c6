// The post processor stand-in: drives the add-in through a whole program in the call order
// of docs/posting.md and renders what it answers.
#pragma once

#include "nc_renderer.h"
#include "posting_host.h"
#include "prbnci_reader.h"
#include "state_file.h"

#include <torvane/nci.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

class loaded_addin;

struct post_options {
    bool records = false;           // print every call's raw file before the program
    bool sequence_numbers = true;   // false: record 9200 renders as nothing
};

class post_driver {
public:
    post_driver(loaded_addin& addin, const post_options& options, const std::string& program_name);

    // Posts the current machine group; throws command_failure when a call leaves no file.
    void run();

    // The raw files (with --records) followed by the NC program.
    std::string output() const;
    // The probing operations left out because they do not regenerate, in list order.
    const std::vector<int>& left_out() const { return left_out_; }
    // Whether a call refused to write its part (status 3: a cycle that writes no NC).
    bool refused() const { return refused_; }
    // Whether m_notify(60) answered that a file of the post's start was not written.
    bool start_failed() const { return start_failed_; }
    // Whether a sequence number is also the number of a block the add-in wrote (a label).
    bool numbers_clash() const { return numbers_clash_; }

private:
    struct posted_operation {
        int id;              // the id the post calls with (a companion's in mill-turn posting)
        int probing_id;      // the operation whose NCI and tool are used
        bool probing;
    };

    prbnci_file call(int mode, int operation_id, int misc);
    void call_and_render(int mode, int operation_id, int misc);
    void write_post_state(int operation_id);
    void open_program();
    void declare_variables(const std::vector<prbnci_item>& items);
    void post_operation(const posted_operation& posted, bool& previous_tool_end);
    std::vector<unsigned> cycle_flags(const posted_operation& posted);
    void tool_change(const posted_operation& posted);
    const posting::nci_sections& sections(int operation_id);
    void positioning(int operation_id);
    void moves(int operation_id);

    loaded_addin& addin_;
    post_options options_;
    std::string program_name_;
    nc_renderer renderer_;
    int machine_group_ = 0;
    bool mill_turn_ = false;
    std::filesystem::path folder_;  // of the intermediate, command and state files
    std::vector<posted_operation> posted_;
    std::set<int> labels_before_;   // mill-turn: the ids mode 6 names in its 16001 records
    std::map<int, posting::nci_sections> sections_;  // each operation's NCI, cut once a post
    std::map<int, std::size_t> next_section_;
    state_file state_;
    int last_tool_ = -1;
    bool tool_written_ = false;
    std::string records_;
    std::vector<int> left_out_;
    bool refused_ = false;
    bool start_failed_ = false;
    bool numbers_clash_ = false;
};

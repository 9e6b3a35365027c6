#include "probing/cnc_definition/custom_cycles/cycles/tolerance_branch.h"

#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/label_lines.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

#include <json/value.h>

#include <cstdint>

namespace probing::cnc_definition::custom_cycles {

namespace {

// The comment of the jump to the program end; stored definitions name it
// "action_to_end_comment", older texts "action_to_comment".
std::wstring end_comment(const Json::Value& words)
{
    return member_wide_text(words, member(words, "action_to_end_comment").isNull() ? "action_to_comment"
                                                                                    : "action_to_end_comment");
}

}  // namespace

void validation_action_writer::write_action(int action, int goto_id, const std::wstring& comment,
                                            const Json::Value& settings) const
{
    const Json::Value& words = member(settings, "validation");
    const auto word = [&words](const char* key) { return member_wide_text(words, key); };
    const auto jump_to_operation = [&](int operation_id) {
        write_line(*writer, {word("action_to_operation"), std::to_wstring(labels->label_for(std::to_wstring(operation_id))),
                             word("action_to_operation_comment")});
    };
    const auto continue_line = [&] {
        write_line(*writer, {word("action_continue"), continue_label, word("action_continue_comment")});
    };

    writer->validation_option(action, goto_id);
    switch (action) {
    case 0:
        continue_line();
        break;
    case 1:
        write_line(*writer, {word("validation_stop")});
        write_line(*writer, {word("action_stop"), continue_label, word("action_stop_comment")});
        break;
    case 2:
        if (const int operation_id = first_operation_below_machine_group(goto_id); operation_id != -1)
            jump_to_operation(operation_id);
        else
            continue_line();
        break;
    case 3:
        jump_to_operation(goto_id);
        break;
    case 4:
        write_line(*writer, {word("action_to_end"), end_label, end_comment(words)});
        break;
    case 5:
        for (const std::wstring& line : utility::split_lines(comment))
            write_line(*writer, {line});
        break;
    default:
        break;
    }
}

bool write_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block, const std::wstring& scrap,
                            const std::wstring& remachining, const std::wstring& within, const Json::Value& settings)
{
    if (!writes_branch(block))
        return true;
    label_pool& labels = posting_labels();
    const std::uint64_t scrap_label = labels.next_label();
    const std::uint64_t remachining_label = labels.next_label();
    const std::uint64_t within_label = labels.next_label();
    const std::uint64_t continue_label = labels.next_label();
    const validation_action_writer actions{&labels, &writer, std::to_wstring(continue_label),
                                           std::to_wstring(labels.end_label())};

    writer.validation_start();
    write_line(writer, {scrap, std::to_wstring(scrap_label)});
    write_line(writer, {remachining, std::to_wstring(remachining_label)});
    write_line(writer, {within, std::to_wstring(within_label)});

    const Json::Value& words = member(settings, "validation");
    struct label_block {
        const char* comment_key;
        std::uint64_t label;
        int mark;
        int entry;  // Scrap, ReMachining, WithinTolerance
    };
    const label_block blocks[] = {{"scrap", scrap_label, 8002, 0},
                                  {"re_maching", remachining_label, 8003, 1},
                                  {"with_in_tolerance", within_label, 8004, 2}};
    for (const label_block& b : blocks) {
        write_label_comment(writer, words, b.comment_key);
        write_label_line(writer, words, b.label);
        writer.write_code(b.mark);
        const cycle::validation_entry& entry = block.entries[b.entry];
        actions.write_action(entry.action, entry.goto_id, entry.comment, settings);
    }
    write_label_comment(writer, words, "continue");
    write_label_line(writer, words, continue_label);
    writer.validation_continue();
    writer.validation_end();
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles

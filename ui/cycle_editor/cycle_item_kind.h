// What tells the cycle's moves from its manual entries on their list pages and in their editors:
// arrays, texts, templates, codes and store operations. One table for each.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

namespace Json {
class Value;
}
class ProbingApplication;

namespace cycle_editor {

struct cycle_item_kind {
    const char* array;        // "cycleMoves"
    const char* text_member;  // "move"
    // The editor.
    UINT host_template;
    UINT page_template;
    const wchar_t* page_title;
    const wchar_t* invalid_text;
    int help_topic;
    UINT save_code, cancel_code;                     // host to page
    UINT saved_code, cancelled_code, retyped_code;  // page to host
    UINT owner_retyped_code;                         // host to the cycle editor
    Json::Value (ProbingApplication::*edited)() const;
    void (ProbingApplication::*set_edited)(const Json::Value&);
    Json::Value (*make_template)();
    // The list page.
    UINT list_template;
    const wchar_t* list_title;
    const wchar_t* add_header;
    UINT add_command;
    const wchar_t* pre_header;
    UINT pre_reorder_command;
    const wchar_t* post_header;
    UINT post_reorder_command;
    const wchar_t* text_caption;            // "Move": third row line and reorder column
    std::array<UINT, 5> row_messages;       // delete, edit, copy, up, down
    UINT popup_reply;
    UINT pre_reordered, post_reordered;
    const wchar_t* popup_title;
    std::array<const wchar_t*, 3> popup_labels;
    std::array<const wchar_t*, 3> popup_options;
    // The store.
    int (*next_num_id)(const Json::Value& cycle);
    Json::Value (*upsert)(Json::Value entry, Json::Value cycle);
    Json::Value (*find)(const Json::Value& cycle, int num_id);
    Json::Value (*remove)(Json::Value cycle, int num_id);
    Json::Value (*move)(int num_id, Json::Value cycle, bool up);
    Json::Value (*reorder)(const std::vector<int>& num_ids, Json::Value cycle);
    Json::Value (*of_type)(int phase, const Json::Value& cycle);
    Json::Value (*existing)(const Json::Value& definition, const Json::Value& cycle);
    Json::Value (*cycles_with)(const Json::Value& definition, const Json::Value& cycle);
};

const cycle_item_kind& move_kind();
const cycle_item_kind& manual_entry_kind();

}  // namespace cycle_editor

// The one application object and the gate every command passes.
#pragma once

#include "app/settings.h"
#include "operations/operation_manager.h"
#include "probing/custom_log.h"
#include "probing/output/label_pool.h"
#include "probing/variable_registry.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Json {
class Value;
}
namespace probing {
class output_generation;
}
namespace probing::cnc_definition {
class base;
}
class AboutBox;
class ImageToolTip;
class RichTooltip;

class ProbingApplication {
public:
    ProbingApplication();
    ~ProbingApplication();
    ProbingApplication(const ProbingApplication&) = delete;
    ProbingApplication& operator=(const ProbingApplication&) = delete;

    // Re-reads the post's settings and rebuilds the controller; false stops the command.
    bool initialise(bool take_settings_from_operation);
    // Takes controller settings stored with the last operation of the machine group.
    void apply_operation_settings(ProbingAppSettings& target, bool take);
    // The folder of the custom definition whose cycles are being made, ending in a
    // separator; empty until a definition sets it.
    std::wstring custom_definition_folder() const { return custom_definition_folder_; }
    void set_custom_definition_folder(const std::wstring& folder) { custom_definition_folder_ = folder; }
    // Command kind of the current operation: 3 -> 1, 4 -> 2, 5 -> 3, else 0.
    int current_operation_kind() const;
    // The manager's current operation when it is a probing operation; null otherwise.
    std::shared_ptr<probing::operation> current_probing_operation() const;
    // The cycle at the current probing operation's current cut number saved as the cycle
    // defaults; nothing without one. A "defaults" folder that cannot be made is a trace line
    // naming it. True in every case.
    bool save_current_cycle_defaults();

    // The cached icon of PNG resource `id`; null (nothing cached) when it cannot be loaded.
    HICON get_icon(int id);
    // The picture pop-up beside an item: nothing for a tooltip without pictures and runs;
    // created on first use, then shown at right + gap (or left of `left`), at `top`.
    void show_info_popup(const RichTooltip& tooltip, int left, int right, int top, int gap, bool right_side,
                         bool align_top);
    // The same for the cycle list: right of the item, gap 10, aligned to `lower_top`.
    void show_cycle_info_popup(const RichTooltip& tooltip, int left, int right, int top, int lower_top);
    // Hides, destroys and frees the pop-up when there is one.
    void close_info_popup();
    // The About box, made on the first call and kept; run modally on every call.
    void open_about();

    // The definition under edit in the custom cycle builder and the custom cycle under edit
    // in the cycle editor (slots 0 and 1, which the cycle editor writes directly): copies, null
    // for an empty slot. The setter replaces the slot (a moved document is taken as it is).
    // The shared forms give the document in the slot to read: a later store replaces the slot
    // and leaves what a caller holds as it was; null for an empty slot. The taken forms give the
    // document for a change that is stored back at once: the slot's own when nothing else holds
    // it (the slot is empty until the store), else a copy; null for an empty slot.
    Json::Value builder_definition() const;
    void set_builder_definition(const Json::Value& definition);
    Json::Value edited_cycle() const;
    std::shared_ptr<const Json::Value> shared_edited_cycle() const;
    Json::Value take_edited_cycle();
    void set_edited_cycle(const Json::Value& cycle);
    void set_edited_cycle(Json::Value&& cycle);

    // Replaces the posting context by a new one for the controller, prepares its entries and
    // empties the label pool's keys (bounds and next number carry on). True.
    bool create_posting_context();
    // One post call: false without a posting context. In mill-turn posting a companion's id
    // becomes the "probing_id" of its link JSON; mode 0 loads the probing operation first.
    bool dispatch_post_call(int mode, int operation_id, int misc);
    // Once a regeneration before the post's first call has built an operation's toolpath, reads
    // the operation again from its data: the post's first call of it then reads nothing more.
    // Only with a posting context.
    void read_again_for_post(const std::shared_ptr<probing::cam::cam_operation>& regenerated);

    using text_pairs = std::vector<std::pair<std::wstring, std::wstring>>;

    // The JSON exchange slots by their place in `json_slots`. Slots without a getter are read
    // through `json_slots` by their receivers (null until set); a slot that has a getter is read
    // through nothing else.
    enum json_slot : std::size_t {
        builder_definition_slot,
        edited_cycle_slot,
        edited_parameters_slot,
        edited_moves_slot,
        edited_entries_slot,
        edited_item_slot,  // null for a new item
        edited_actions_slot,
        geometry_to_parameter_links_slot,
        parameter_to_geometry_links_slot,
        geometry_selection_slot,
        selection_rules_slot,
        toolpath_moves_slot,
        edited_toolpath_move_slot,
    };
    // Each setter replaces its slot with a copy of the document; the getter gives a copy, null
    // for an empty slot.
    Json::Value edited_parameters() const;
    void set_edited_parameters(const Json::Value& parameters);
    Json::Value edited_moves() const;
    void set_edited_moves(const Json::Value& moves);
    Json::Value edited_entries() const;
    void set_edited_entries(const Json::Value& entries);
    Json::Value edited_item() const;
    void set_edited_item(const Json::Value& item);
    Json::Value edited_actions() const;
    void set_edited_actions(const Json::Value& actions);
    Json::Value geometry_to_parameter_links() const;
    void set_geometry_to_parameter_links(const Json::Value& links);
    Json::Value parameter_to_geometry_links() const;
    void set_parameter_to_geometry_links(const Json::Value& links);
    Json::Value geometry_selection() const;
    void set_geometry_selection(const Json::Value& selection);
    Json::Value selection_rules() const;
    void set_selection_rules(const Json::Value& rules);
    Json::Value toolpath_moves() const;  // the toolpath group under edit
    std::shared_ptr<const Json::Value> shared_toolpath_moves() const;
    Json::Value take_toolpath_moves();
    void set_toolpath_moves(const Json::Value& moves);
    void set_toolpath_moves(Json::Value&& moves);
    Json::Value edited_toolpath_move() const;
    void set_edited_toolpath_move(const Json::Value& move);

    // The custom output list of the custom output tabs. Appends the controller's default custom
    // outputs, then those of each attached extension in order, each whose id no entry has yet.
    void collect_default_custom_logs();
    // False when an entry has the record's id, unless the entry under edit (index not -1) keeps
    // its own id.
    bool custom_log_name_is_free(const probing::custom_log& record) const;
    // A copy of the entry at `index` to edit, the index kept when `keep_index` is set (else -1);
    // an index outside the list gives a fresh record and -1.
    void select_custom_log(int index, bool keep_index);
    void set_edited_custom_log(const probing::custom_log& record);
    // The first choice map's list under `key`, replaced.
    void set_custom_log_choices(int key, const text_pairs& choices);

    // The preview of the cycle under edit: the edited cycle put into the builder definition, the
    // controller rebuilt from it, a new host operation of `kind` made current and queued in
    // `pending_deletions`, and the cycle made from both given to it. Nothing while either slot is
    // null; no cycle when the operation cannot be created. The registry builds on a controller of
    // its own (made for the settings); the first preview keeps the controller it replaces, which
    // is put back at once when no controller results. True when an operation was queued.
    bool preview_edited_cycle();
    // Deletes each queued operation that is still listed, empties the queue, clears `preview`
    // and puts back the controller the first preview replaced.
    void delete_pending_operations();

    // The measurement display's caches: the data store key of the result sets (from
    // `result_sets_guid`), the key list replaced, one (key, text) pair appended, the pairs emptied.
    GUID result_sets_key() const;
    void set_result_set_keys(const std::vector<std::wstring>& keys);
    void add_result_set(const std::wstring& key, const std::wstring& text);
    void clear_result_sets();

    int kind = 0;
    ProbingAppSettings settings;
    std::shared_ptr<probing::cnc_definition::base> controller;
    OperationManager operation_manager;
    VariableRegistry variables;
    probing::label_pool labels;  // reset from the restart-id range by initialise
    std::unique_ptr<probing::output_generation> posting_context;
    std::shared_ptr<ImageToolTip> info_popup;
    std::shared_ptr<AboutBox> about_box;
    std::vector<int> posting_operation_ids;
    bool mill_turn = false;
    int m_unique_id = 294960000;
    std::array<std::shared_ptr<Json::Value>, 13> json_slots;
    bool silent = false;
    bool item_changed = false;
    bool posting_refresh = false;
    bool test_copy_failed = false;  // a test copy of the rebuild before posting was not written
    bool preview = false;
    std::wstring result_sets_guid = L"3A6550C5-328D-4DE7-BDBC-8D61DD1A7920";
    std::wstring report_list_guid = L"549aecc5-8e6e-4ece-834c-92b2bbd7e938";
    std::wstring report_settings_guid = L"cba6c3d3-f34b-497c-ac8c-825297e68ff4";
    std::vector<probing::custom_log> custom_logs;
    probing::custom_log edited_custom_log;
    int edited_custom_log_index = -1;
    std::array<std::map<int, text_pairs>, 3> custom_log_choices;
    std::map<int, HICON> icons;
    std::wstring custom_definition_folder_;
    std::vector<int> pending_deletions;
    std::optional<std::shared_ptr<probing::cnc_definition::base>> controller_before_preview;
    std::vector<std::wstring> result_set_keys;
    text_pairs result_sets;
};

// The application object, or null when none exists.
ProbingApplication* probing_app();

// Creates the object when needed and initialises it; on failure the object is destroyed.
bool acquire_application(bool take_settings_from_operation);

// Constructs and installs the object when none exists, without the gate; the object either way.
ProbingApplication& install_application();

// Clears the global pointer, then destroys the object (when there is one).
void destroy_application();

// The add-in's message box: nothing is shown (answer IDOK) while the object is silent;
// the host main window is disabled while the box is open, unless `disable_main_window` is false.
int show_message_box(const std::wstring& caption, const std::wstring& text, UINT style,
                     bool disable_main_window = true);

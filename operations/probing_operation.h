// A probing operation: the host operation that holds probing cycles by cut number, the
// mill-turn values, the editing operations of the operation dialog and the toolpath preview.
//
// Cut number 1000 is never given to a cycle: the member "1000" of the operation data holds the
// mill-turn values, so the next cut number steps from 999 straight to 1001.
#pragma once

#include "operations/cam_operation.h"
#include "probing/cycle_json.h"
#include "probing/mill_turn_values.h"
#include "probing/probe_cycle.h"
#include "utility/variant.h"

#include <memory>
#include <string>
#include <vector>

class toolpath;
class VariableRegistry;

namespace probing {

// Removes all temporary host graphics and repaints the graphics window.
void clear_temporary_graphics();

// Points the registry at the cycle's controller (ranges, prefix, suffix, id) when the
// registry follows another controller id; nothing for a cycle without a controller.
void bind_variable_registry(VariableRegistry& registry, const probe_cycle& cycle);
// Binds the registry to the cycle and registers the results that write their line: the
// ticked ones and those the cycle cannot do without.
void hold_cycle_results(VariableRegistry& registry, const probe_cycle& cycle);
// Tells the pool the variables the cycle names in its text parameters, so that no result takes one.
void name_cycle_variables(VariableRegistry& registry, const probe_cycle& cycle);

class operation : public cam::cam_operation {
public:
    using cycle_ptr = std::shared_ptr<probe_cycle>;

    // Present while the toolpath is shown; a marker holding true clears the preview when it
    // is destroyed, so replacing or dropping it clears a shown preview.
    struct preview_marker {
        bool shown = true;
        ~preview_marker();
    };

    explicit operation(int host_id);
    ~operation() override;

    // Cycles by cut number.
    cycle_ptr current_cycle() const;
    cycle_ptr cycle_at(int cut) const;
    // No check: callers make sure with cycle_at that the cycle exists.
    void set_current_cut(int cut);
    // Duplicates the current cycle, or without cycles creates the one picked in the cycle menu.
    void add_cycle();
    // Stores the cycle under the next cut number and makes it current; null is ignored.
    void insert_cycle(cycle_ptr cycle);
    void remove_cycle(int cut);
    // Replaces all cycles by one new cycle like the first; nothing without cycles.
    void reset_cycles();
    mill_turn_values get_mill_turn_values() const;
    void set_work_type(int work_type);
    // False, after a message unless silent, when the work type does not fit the current
    // cycle's tool plane; the work type then becomes 5.
    bool check_work_type();

    void SetTool(const probing_cam_tool& tool) override;
    // The operation's result variables are released before the host record is removed.
    void Delete() override;
    bool ReadOperationData(const std::vector<char>& data) override;
    // Stores nothing (false) when the cycles or the mill-turn values cannot be written.
    bool SaveOperationData(std::vector<char>& data) override;

    // The loading steps shared with the test loader: the cycles and mill-turn values read
    // anew, current cut the smallest key, next cut after the largest, fresh false. False
    // without a cycle.
    bool read_cycles_and_values(const std::vector<char>& data);
    // Stamps each cycle, hands it the operation's tool, re-registers its results and re-fits
    // a valid geometry to freshly resolved planes; `run_loaded_hook` adds on_cycle_data_loaded.
    void prepare_cycles(bool run_loaded_hook);
    // The results of every cycle that writes NC registered with the application's pool anew,
    // in one load: each stored variable is taken before the others are handed out. Unless a
    // load around it is still open (the operation manager's refresh), the cycles are then
    // refused as below.
    void hold_result_variables();
    // Once the pool has handed out: a cycle with a result that writes its line and holds no
    // variable writes no NC, says which result and range, and declares no variable.
    void refuse_cycles_without_variables();
    // One line for each cycle whose written result holds no variable, in cut order: the pool had
    // none left for it.
    std::vector<std::wstring> variable_refusals() const;
    // One line for each cycle, in cut order, with members of its stored data that the reader
    // refused, changed since it was loaded: storing it would replace those stored values by
    // what the cycle holds in their place. It names the first one's reason and, for a
    // parameter, its row.
    std::vector<std::wstring> stored_value_refusals() const;
    // Why the post's load would refuse the cycle as it stands, for what its own load left in it
    // or the document lacks: a user's default that was not taken (nothing typed in its place),
    // its tool plane or work coordinate system not in the document, a reversed tolerance band;
    // the line names the cycle, the reason and the row that mends it. Empty when none applies.
    std::wstring load_refusal(int cut, const probe_cycle& cycle) const;
    // load_refusal's line for each cycle in cut order; a cycle with refused stored values is left
    // to stored_value_refusals.
    std::vector<std::wstring> load_refusals() const;
    // One line for each cycle, in cut order, with a text its template would not write as the
    // parameter is switched now (a switched-off text switched on), naming the row; a cycle with
    // refused stored values is left to stored_value_refusals.
    std::vector<std::wstring> held_word_refusals() const;
    // One line for each cycle, in cut order, whose NC, written as the post writes it but in no
    // frame, the post would leave out: for a number it never writes (a position past the
    // coordinates' range, a value not finite), naming the shown row that took it there, or for
    // more labels than the post's restart range gives; a cycle that a load or stored-value line
    // names is left to it.
    std::vector<std::wstring> written_refusals() const;
    // Why the post would leave the operation out for its probe, a tool of the tool library
    // whose plunge rate no machine takes, named by its row of the Tool page; empty otherwise.
    std::wstring probe_refusal() const;

    // Editing the current cycle. Without one getters give their defaults and setters change no
    // cycle; the setters that always mark the operation modified still do. Negative plane ids
    // are resolved and handed back.
    void set_geometry(geometry_ptr geometry, int& plane_id, int& wcs_id);
    void set_top_geometry(geometry_ptr geometry);
    bool set_parameter_value(const std::wstring& key, const utility::variant& value);
    void set_parameter_enabled(const std::wstring& key, bool enabled);
    // These two act on every cycle.
    void set_tool_list_expanded(bool expanded);
    void set_meas_result_list_expanded(bool expanded);
    probing_cam_tool get_tool() const;
    void set_tool(const probing_cam_tool& tool);
    // False for a result that is missing, an uncheck of one that is not optional, and a check
    // of one without a variable that the pool has none left for (it stays as it was).
    bool set_meas_result_enabled(const std::wstring& key, bool enabled);
    // False, the value kept, when the text is not empty and no variable of the cycle's control
    // (probing/nc_word.h); an empty one leaves the variable to the pool.
    bool set_meas_result_value(const std::wstring& key, const std::wstring& text);
    bool set_custom_log_attached(const std::wstring& custom_log_id, bool attach);
    bool is_additional_input_expanded() const;
    void set_additional_input_expanded(bool expanded);
    void set_validation_expanded(bool expanded);
    int get_validation_action(int condition) const;
    void set_validation_action(int condition, int action);
    int get_validation_goto_id(int condition) const;
    void set_validation_goto_id(int condition, int goto_id);
    int get_goto_option_goto_id() const;
    std::wstring get_validation_comment(int condition) const;
    std::wstring get_detection_validation_comment(int condition) const;
    std::wstring get_tool_breakage_validation_comment(int condition) const;
    std::wstring get_goto_option_comment() const;
    void set_validation_comment(int condition, const std::wstring& text);
    void set_detection_validation_comment(int condition, const std::wstring& text);
    void set_tool_breakage_validation_comment(int condition, const std::wstring& text);
    void set_goto_option_comment(const std::wstring& text);

    // One section per cycle with the toolpath flag; false without cycles, for a cycle without
    // a tool plane or when a cycle's moves fail. `named`, when given, gets the toolpath_refusals
    // lines of the cycles whose refusal a check named (their row and value, or no tool plane).
    bool build_toolpath(toolpath& path, std::vector<std::wstring>* named = nullptr);
    // Why the whole toolpath cannot be built: one line for each cycle that makes none, or whose
    // values a check refused while it still built (its output still written), in cut order,
    // naming the cycle and the check that refused it; empty when every cycle makes its.
    std::vector<std::wstring> toolpath_refusals();
    bool build_current_toolpath(toolpath& path);
    toolpath current_toolpath();
    void update_preview();

    // While one lives, set_geometry leaves the preview to one redraw when the last one goes,
    // for a pick that hands over many geometries. A cycle that set_geometry duplicates
    // meanwhile first gets what the skipped redraw would have done to it, so that its copy
    // starts as it would have. No redraw while an exception unwinds.
    class preview_batch {
    public:
        explicit preview_batch(operation& held);
        ~preview_batch() noexcept(false);
        preview_batch(const preview_batch&) = delete;
        preview_batch& operator=(const preview_batch&) = delete;

    private:
        operation& held_;
        int exceptions_;
    };

    // Writes the toolpath into the mill-turn companion, making a companion of its own when the
    // one the link names is gone or names another operation (a host copy's); always false.
    bool regenerate_companion();
    // Rebuilds the operation from a test copy; the stored toolpath and NC text come back. False,
    // with a trace line naming the cycle and why, when a cycle's stored data is refused.
    bool load_test_data(const std::vector<char>& data, std::string& toolpath_text, std::string& nc_text);

    mill_turn_values mill_turn;
    // The data of a test copy its load left to write once the results hold their variables
    // (operations/test_copy.h); empty when none waits.
    std::vector<char> waiting_test_copy;
    bool fresh = true;
    int current_cut = -1;
    int next_cut = 1;
    cycle_map cycles;
    std::unique_ptr<preview_marker> preview;

private:
    using validation_block_member = cycle::validation_block probe_cycle::*;

    std::wstring block_comment(validation_block_member block, int condition) const;
    void set_block_comment(validation_block_member block, int condition, const std::wstring& text);
    // The cycle and its results carry the operation id and the cut number.
    void stamp(probe_cycle& cycle, int cut) const;
    void advance_next_cut();
    void refit_loaded_cycle(probe_cycle& cycle);
    // `refusals`, when given, gets toolpath_refusals' lines; with `named_only` only those that
    // name why.
    bool build_sections(toolpath& path, bool current_only, std::vector<std::wstring>* refusals = nullptr,
                        bool named_only = false);

    int preview_batches_ = 0;
    bool preview_waiting_ = false;
};

}  // namespace probing

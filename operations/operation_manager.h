// The bindings of the current machine group's host operations, in the host's list order.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace probing {
class operation;
}
namespace probing::cam {
class cam_operation;
}

class OperationManager {
public:
    using binding = std::shared_ptr<probing::cam::cam_operation>;

    // While set, refresh does nothing; the commands set it for the length of their work.
    bool busy = false;
    // The record being edited; -1 when none.
    int current_id = -1;
    // The operation whose stored data gives the controller settings; -1 when none is chosen.
    int fixed_data_id = -1;
    // One binding per host operation of the current machine group. Copies of the manager
    // share these objects.
    std::vector<binding> operations;

    // Rebuilds the list from the host: unchanged bindings stay (with their unsaved edits),
    // changed or reload-marked ones are replaced by freshly loaded objects. `clear_first`
    // releases every binding first. Nothing happens while busy.
    // The application's variable pool then holds the results of every listed operation, those
    // loaded and those kept, registered in one load (VariableRegistry::load_scope); a loaded
    // cycle whose result gets no variable is refused (probing::operation).
    void refresh(bool clear_first);
    // Creates a host probing operation of the command kind (0 to 3), makes it current, marks
    // it for reload and inserts it at its place in host order.
    bool create_operation(int command_kind);
    // Removes an operation just created whose cycle could not be made: on mill-turn groups
    // the record and its companion, else the record, then its list entry.
    void abandon_new_operation(int id);
    // Loads the current probing operation; on failure shows "UnableToLoadOperationData".
    bool load_current_operation();
    // Binds every operation of every machine group anew and renames legacy add-in file names;
    // nothing is loaded.
    void migrate_addin_file_names();

    std::vector<int> operation_ids() const;
    // The first listed binding of `id`, or null; looked up by an index of the list, made again
    // whenever the list is another or of another size (a miss is checked along the list).
    binding find(int id) const;
    // The listed binding of `id` when it is of a probing kind (2 to 5).
    std::shared_ptr<probing::operation> find_probing(int id) const;
    // Null when the current id is negative or not listed.
    binding current_operation() const;
    // The listed ids whose record lies in the group or in one of its sub-groups.
    std::vector<int> ids_in_group(int group_id) const;
    binding first_selected_in_group(int group_id) const;
    // ": " and the record's name for a listed id; empty otherwise.
    std::wstring operation_title_suffix(int id) const;

private:
    mutable std::unordered_map<int, std::size_t> positions_;  // the first position of each id
    mutable const binding* indexed_list_ = nullptr;
    mutable std::size_t indexed_size_ = 0;
};

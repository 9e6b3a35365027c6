// What the post processor stand-in knows of the host document: the current machine group,
// the operations it posts, their tools and NCI, and the folders of the intermediate files.
#pragma once

#include <torvane/nci.h>
#include <torvane/operation.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace posting {

// The machine group's post path that sends a program through m_mill_turn_post.
inline const wchar_t* const mill_turn_post_path = L"MTMachine Group uses Extensions";

// The machine group of the active group, else the first machine group; 0 when none.
int current_machine_group_id();
bool is_mill_turn_group(int group_id);
// 1 mill, 2 mill-turn, 3 router.
int machine_type(int group_id);

// The listed record of an id (a std::logic_error when it is not listed).
operation& record_of(int operation_id);
// A record of the add-in ("TorvaneProbing.dll", types 0 and 16) with a regenerate entry.
bool is_probing_record(const operation& record);
// The record of type 19 whose link names `probing_id`; nullopt when there is none.
std::optional<int> companion_of(int probing_id);
// The "probing_id" of a record's link JSON; nullopt when the record holds none.
std::optional<int> linked_probing_id(const operation& record);

// The operations of the machine group (and its sub-groups) in list order that are selected;
// when none is, all of them, which are then marked selected. Companion records (type 19)
// are left out.
std::vector<int> selected_operations(int machine_group_id);

// <user folder>/Mill|Lathe|Router/NCI and <user folder>/Mill|Mill Turn|Router/NC/Probing by
// machine type (1, 2, 3), as the add-in finds them.
std::filesystem::path nci_folder(int machine_group_id);
std::filesystem::path nc_probing_folder(int machine_group_id);

// The operation's NCI cut into sections: each a run of header records and the moves after
// them (codes 0 to 3), read from the host's records of the operation where they lie.
class nci_sections {
public:
    explicit nci_sections(int operation_id);
    std::size_t size() const { return starts_.size(); }
    std::span<const nci_bin> operator[](std::size_t index) const;
    // The host's records are still the ones cut (a regeneration replaces them).
    bool current() const;

private:
    int operation_id_;
    const nci_bin* cut_;
    std::size_t count_;
    std::vector<std::size_t> starts_;
};

// A number as the driver prints coordinates: "%.4f" with trailing zeros removed ("10." for 10).
std::string coordinate(double value);

}  // namespace posting

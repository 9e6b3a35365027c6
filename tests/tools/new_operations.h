// A new operation made on the operation panel of a scratch copy of a bundled example as a user
// makes it: the features its picks take, and the steps that choose the cycle and pick them; the
// cycle menu a machine offers; new operations posted one by one in several frames.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>
#include <vector>

namespace new_operations {

// The features the picks take, added to the document, all at Z-5: three points (901 to 903, the
// first two on one Y), two lines along X (911, 912), one along Y from the first's end (913), the
// four sides of a 40 by 30 rectangle (931 to 934), a circle of radius 10 (921) and three of
// radius 5 (922 to 924).
void add_features(Json::Value& document);

// The new cycle from its entry in the cycle menu (in its submenu `submenu` when one is named),
// the pick of `entities` from the geometry tree's menu, Escape ending it.
Json::Value picked(const char* cycle, const char* pick, const std::vector<int>& entities,
                   const char* submenu = nullptr);

// The cycle menu the ribbon command `command` opens on `document` (saved as folder/`name`), read
// as a user reads it: every entry of the menu and its submenus, depth first, each as "SUBMENU >
// ... > ENTRY" (a disabled entry, a caption, left out); none where the command says its cycles
// are not supported for the control. Any other failure to read it fails the test.
std::vector<std::string> cycle_menu(const std::filesystem::path& folder, const std::string& name,
                                    const Json::Value& document, const std::filesystem::path& shared,
                                    const std::string& command = "m_main");

// The operations of the add-in that `saved` (a document saved by a run on `base`) holds and
// `base` does not, by id.
std::vector<int> added_operations(const Json::Value& base, const Json::Value& saved);

// Operation `id` of `from` added to `into` as the host stores a copy: under the next operation
// id of `into`, its associated records under new entity ids owned by it. Answers the new id.
int adopt_operation(Json::Value& into, const Json::Value& from, int id);

// The probing operations `operations` of `document` posted through torvane-host in the frames
// (the lines of a post state each), each copy after a tool change of its own (T99), so that its
// NC stands alone: `blocks[f][i]` is the NC of operations[i] in frame f, after its tool change.
struct posted {
    std::vector<std::vector<std::string>> blocks;
    std::string err;
    int exit_code = 0;
};
posted one_by_one_in_frames(Json::Value document, const std::vector<int>& operations,
                            const std::vector<std::vector<std::string>>& frames, const std::string& name,
                            const std::filesystem::path& folder, const std::filesystem::path& shared);
// The same, operations[f] posted in frame f: `blocks[f][i]` is the NC of operations[f][i]. With
// `written_log`, posted with the test variant, which logs the NC text it writes there.
posted one_by_one_in_each_frame(Json::Value document, const std::vector<std::vector<int>>& operations,
                                const std::vector<std::vector<std::string>>& frames, const std::string& name,
                                const std::filesystem::path& folder, const std::filesystem::path& shared,
                                const std::filesystem::path& written_log = {});

}  // namespace new_operations

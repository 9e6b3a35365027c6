// The host's tool system (binding tools and holders to operations, editing them) and its
// holder-library files.
//
// Scripted dialogs (script.h): each records its call and takes the next queued answer of its
// kind; with none queued it cancels.
//   kind "tool_library_open", "tool_library_save"  the browsers: `text` is the chosen path
//        (relative paths resolve against the folder of the loaded document); an accepted
//        answer with an empty text keeps the path given. The call records the path given.
//   kind "tool_assembly_edit"  IToolSystem::EditAssembly: an accepted answer changes the mill
//        tool: `text` its name (when not empty), `number` its tool number (when above 0),
//        `values` its overall diameter and corner radius (as many as given). The changes go to
//        the assembly given and to the library's assembly of that id. The call records the
//        assembly's name.
//   kind "holder_create", "holder_edit"  IToolSystem::CreateHolder and EditHolder: `text` the
//        holder's name (when not empty), `values` its length followed by pairs of segment
//        diameters (when given, they replace the length and every segment). A created holder
//        gets a new GUID (CoCreateGuid) and is not added to any library. The edit call records
//        the holder's name.
//   kind "tool_manager"  IToolSystem::ToolManager: an accepted answer means the user closed the
//        Tool Manager with OK (whatever they changed is already in the library); nothing else is
//        read. The call is recorded without arguments.
//
// Holder-library file (the stand-in's own format, UTF-8 JSON):
//   {"holder_library": 1, "holders": [{"id": "{GUID}", "name": "Probe holder", "length": 40,
//                                      "segments": [[20, 32], [32, 32]]}]}
// "holder_library" (the format version, 1) and "holders" are required; a holder needs its id;
// name (empty), length (0) and segments (none) are optional. A file that is not valid JSON, or
// not in this form, is not a holder library.
#pragma once

#include <torvane/tool_library.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct operation;

namespace Hvn::Tool {

class IToolSystem {
public:
    // Binds the assembly to the operation record (kept by record id, see host::tool_binding).
    // The other arguments are not used. False for a null assembly or record.
    bool BindAssemblyToOperation(const std::shared_ptr<TlAssembly>& assembly, operation* record, int, bool, bool,
                                 int, bool);
    // Binds the holder to the operation record; false for a null holder or record.
    bool BindHolderToOperation(const std::shared_ptr<TlHolder>& holder, operation* record);
    // Lets the user edit the assembly (scripted); true when accepted. The flag is not used.
    bool EditAssembly(const std::shared_ptr<TlAssembly>& assembly, bool);
    // Lets the user create a holder (scripted); true and `holder` set when the user made one.
    bool CreateHolder(std::shared_ptr<TlHolder>& holder);
    // Lets the user edit the holder (scripted); true when accepted.
    bool EditHolder(const std::shared_ptr<TlHolder>& holder);
    // Opens the Tool Manager (scripted); true when the user closed it with OK. The arguments
    // are not used.
    bool ToolManager(void* parent, void* options);
};

IToolSystem* GetToolSystem();

// One open holder library at a time.
class ToolLibrarySystem {
public:
    ~ToolLibrarySystem();
    // The user chooses a library file (scripted); true when chosen, `path` then holds it.
    bool BrowseForToolLibraryToOpen(std::wstring& path, void* parent);
    bool BrowseForToolLibraryToSave(std::wstring& path, void* parent);
    // Opens a holder-library file: a missing file opens as an empty library; a file that is
    // not a holder library does not open. The flags are not used.
    bool OpenLibrary(const std::wstring& path, bool, bool);
    // Copies of every holder of the open library, in file order; false when none is open.
    bool GetAllTlHolders(std::vector<std::shared_ptr<TlHolder>>& holders) const;
    // Replaces the holder of the same id by a copy; false when the library has none.
    bool Update(const std::shared_ptr<TlHolder>& holder);
    // Adds a copy; false when none is open or the id is known.
    bool Add(const std::shared_ptr<TlHolder>& holder);
    // Closes the library, writing the file back when Update or Add changed it; false when
    // none is open or the file cannot be written.
    bool CloseLibrary();

private:
    bool open_ = false;
    bool changed_ = false;
    std::wstring path_;
    std::vector<std::shared_ptr<TlHolder>> holders_;
};

}  // namespace Hvn::Tool

namespace host {

// What the tool system bound to an operation record (empty ids when nothing).
struct tool_binding {
    Hvn::Tool::TlID assembly;
    Hvn::Tool::TlID holder;
};
// By operation id.
const std::map<int, tool_binding>& tool_bindings();

// The holder-library files the document names (section "holder_libraries"), as given.
const std::vector<std::wstring>& holder_library_paths();
// A relative path joined to the loaded document's folder (the working folder when none).
std::wstring document_path(const std::wstring& path);

}  // namespace host

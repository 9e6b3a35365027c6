/*
 * Runs the tool and holder dialogs through host::ask and applies the scripted answers to tool
 * objects, to the document's bindings and to holder library files. The dialogs share
 * ask_or_cancel, and a method changes its objects only after an accepted answer. Bindings and the
 * tool manager live in the host::tools() state. A ToolLibrarySystem works on its own copies of a
 * library's holders between OpenLibrary and CloseLibrary, and changes made by Add and Update reach
 * the disk when the library is closed.
 */
#include "holder_json.h"
#include "tool_state.h"

#include <torvane/document.h>
#include <torvane/operation.h>
#include <torvane/script.h>

#include <algorithm>

namespace Hvn::Tool {
namespace {

host::dialog_answer ask_or_cancel(const host::dialog_call& call)
{
    host::dialog_answer cancel{call.kind};
    cancel.accepted = false;
    return host::ask(call, cancel);
}

// Applies the scripted name, length and segments of a holder answer.
void apply(const host::dialog_answer& answer, TlHolder& holder)
{
    if (!answer.text.empty())
        holder.SetName(answer.text);
    if (answer.values.empty())
        return;
    // The first value is the length and the rest are segment pairs: 50, 10, 20, 12, 30 gives
    // length 50 with segments {10, 20} and {12, 30}. A last value without a partner is dropped,
    // and a lone length leaves the holder with no segments.
    holder.length = answer.values[0];
    holder.segments.clear();
    for (std::size_t i = 1; i + 1 < answer.values.size(); i += 2)
        holder.segments.push_back({answer.values[i], answer.values[i + 1]});
}

void apply(const host::dialog_answer& answer, TlToolMill& tool)
{
    if (!answer.text.empty())
        tool.SetName(answer.text);
    // Zero or a negative number keeps the present tool number. The values below are also optional
    // one by one, so a single value changes the diameter and keeps the corner radius.
    if (answer.number > 0)
        tool.SetToolNumber(static_cast<int>(answer.number));
    if (answer.values.size() > 0)
        tool.overall_diameter = answer.values[0];
    if (answer.values.size() > 1)
        tool.corner_radius = answer.values[1];
}

bool browse(const char* kind, std::wstring& path)
{
    host::dialog_call call{kind};
    call.text = path;
    const host::dialog_answer answer = ask_or_cancel(call);
    if (!answer.accepted)
        return false;
    // An accepted answer without text still succeeds and leaves the caller's path as it came in.
    if (!answer.text.empty())
        path = host::document_path(answer.text);
    return true;
}

}  // namespace

bool IToolSystem::BindAssemblyToOperation(const std::shared_ptr<TlAssembly>& assembly, operation* record, int, bool,
                                          bool, int, bool)
{
    if (!assembly || !record)
        return false;
    // Only the id is stored, not the pointer. The entry is made on first use, and a holder already
    // bound to the same operation stays.
    host::tools().bindings[record->op_id].assembly = assembly->GetID();
    return true;
}

bool IToolSystem::BindHolderToOperation(const std::shared_ptr<TlHolder>& holder, operation* record)
{
    if (!holder || !record)
        return false;
    host::tools().bindings[record->op_id].holder = holder->GetID();
    return true;
}

bool IToolSystem::EditAssembly(const std::shared_ptr<TlAssembly>& assembly, bool)
{
    if (!assembly)
        return false;
    host::dialog_call call{"tool_assembly_edit"};
    call.text = assembly->GetName();
    const host::dialog_answer answer = ask_or_cancel(call);
    if (!answer.accepted)
        return false;
    if (assembly->GetMillTool())
        apply(answer, *assembly->GetMillTool());
    // The manager may list another object under the same id, which must get the same answer or the
    // two would differ. The pointer comparison avoids applying it twice to one object.
    if (const auto listed = host::tools().manager.Find<TlAssembly>(assembly->GetID());
        listed && listed != assembly && listed->GetMillTool())
        apply(answer, *listed->GetMillTool());
    return true;
}

bool IToolSystem::CreateHolder(std::shared_ptr<TlHolder>& holder)
{
    const host::dialog_answer answer = ask_or_cancel(host::dialog_call{"holder_create"});
    if (!answer.accepted)
        return false;
    auto created = std::make_shared<TlHolder>();
    GUID id{};
    CoCreateGuid(&id);
    created->SetID(id);
    apply(answer, *created);
    // The caller's pointer is replaced only here, so a cancelled dialog leaves it as it was.
    holder = created;
    return true;
}

bool IToolSystem::EditHolder(const std::shared_ptr<TlHolder>& holder)
{
    if (!holder)
        return false;
    host::dialog_call call{"holder_edit"};
    call.text = holder->GetName();
    const host::dialog_answer answer = ask_or_cancel(call);
    if (!answer.accepted)
        return false;
    // Changes the shared object in place; an open library holds separate copies and sees the edit
    // only through Update.
    apply(answer, *holder);
    return true;
}

bool IToolSystem::ToolManager(void*, void*)
{
    return ask_or_cancel(host::dialog_call{"tool_manager"}).accepted;
}

IToolSystem* GetToolSystem()
{
    static IToolSystem system;
    return &system;
}

ToolLibrarySystem::~ToolLibrarySystem()
{
    if (open_)
        CloseLibrary();
}

bool ToolLibrarySystem::BrowseForToolLibraryToOpen(std::wstring& path, void*)
{
    return browse("tool_library_open", path);
}

bool ToolLibrarySystem::BrowseForToolLibraryToSave(std::wstring& path, void*)
{
    return browse("tool_library_save", path);
}

bool ToolLibrarySystem::OpenLibrary(const std::wstring& path, bool, bool)
{
    // The earlier library is closed before the new path is checked, so a failed open leaves no
    // library open.
    if (open_)
        CloseLibrary();
    const std::filesystem::path file = host::file_system_path(host::document_path(path));
    std::vector<std::shared_ptr<TlHolder>> holders;
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(file, error))
        return false;
    // A missing file opens as an empty library, and nothing is written for it unless a holder is
    // added before closing.
    if (std::filesystem::exists(file, error)) {
        try {
            holders = host::read_holder_library(file);
        } catch (const host::document_error&) {
            return false;
        }
    }
    open_ = true;
    changed_ = false;
    path_ = host::wide_path(file);
    holders_ = std::move(holders);
    return true;
}

bool ToolLibrarySystem::GetAllTlHolders(std::vector<std::shared_ptr<TlHolder>>& holders) const
{
    if (!open_)
        return false;
    holders.clear();
    // Callers get deep copies, so editing one changes nothing in the library until it is handed to
    // Update.
    for (const auto& holder : holders_)
        holders.push_back(std::make_shared<TlHolder>(*holder));
    return true;
}

bool ToolLibrarySystem::Update(const std::shared_ptr<TlHolder>& holder)
{
    if (!open_ || !holder)
        return false;
    const auto found = std::find_if(holders_.begin(), holders_.end(),
                                    [&](const auto& h) { return h->GetID() == holder->GetID(); });
    // Update replaces a holder in its place and refuses an unknown id, while Add refuses a known
    // one.
    if (found == holders_.end())
        return false;
    *found = std::make_shared<TlHolder>(*holder);
    changed_ = true;
    return true;
}

bool ToolLibrarySystem::Add(const std::shared_ptr<TlHolder>& holder)
{
    if (!open_ || !holder)
        return false;
    if (std::any_of(holders_.begin(), holders_.end(), [&](const auto& h) { return h->GetID() == holder->GetID(); }))
        return false;
    holders_.push_back(std::make_shared<TlHolder>(*holder));
    changed_ = true;
    return true;
}

bool ToolLibrarySystem::CloseLibrary()
{
    if (!open_)
        return false;
    // An unchanged library counts as written without its file being touched. False means that no
    // library was open or that the write failed.
    const bool written = !changed_ || host::write_holder_library(host::file_system_path(path_), holders_);
    open_ = false;
    changed_ = false;
    holders_.clear();
    return written;
}

}  // namespace Hvn::Tool

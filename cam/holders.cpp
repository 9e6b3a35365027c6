/*
 * Keeps the holders of the last library read in one map by id, shared by the whole process, and
 * builds list rows from them. LoadHolderLibrary fills the map, saving walks it and refreshing a
 * row looks its id up there, so both depend on an earlier load. Creating and editing go straight
 * to the host's tool system.
 */
#include "cam/holders.h"

#include <torvane/tool_system.h>

#include <algorithm>
#include <map>

namespace probing::cam {
namespace {

using namespace Hvn::Tool;

std::map<TlID, std::shared_ptr<TlHolder>>& holder_cache()
{
    static std::map<TlID, std::shared_ptr<TlHolder>> cache;
    return cache;
}

}  // namespace

HolderEntry MakeHolderEntry(const std::shared_ptr<TlHolder>& holder)
{
    HolderEntry entry;
    if (!holder)
        return entry;
    entry.name = holder->GetName();
    entry.id = holder->GetID();
    entry.length = holder->GetLength();
    // Starts from 0 and takes both diameters of each segment: 40/50 and 63/32 give 63, no segments
    // 0.
    for (const TlHolderSegment& segment : holder->GetSegments())
        entry.diameter = std::max({entry.diameter, segment.first_diameter, segment.second_diameter});
    return entry;
}

std::shared_ptr<TlHolder> FindHolder(const TlID& id)
{
    // find, unlike operator[], adds no null holder for an unknown id, which saving would then pass
    // to the library.
    const auto found = holder_cache().find(id);
    return found != holder_cache().end() ? found->second : nullptr;
}

bool LoadHolderLibrary(std::vector<HolderEntry>& entries, std::wstring& path, bool browse)
{
    holder_cache().clear();
    ToolLibrarySystem library;
    if (browse && !library.BrowseForToolLibraryToOpen(path, nullptr))
        return false;
    if (!library.OpenLibrary(path, true, true))
        return false;
    std::vector<std::shared_ptr<TlHolder>> holders;
    library.GetAllTlHolders(holders);
    library.CloseLibrary();
    for (const auto& holder : holders)
        holder_cache()[holder->GetID()] = holder;
    // Built from the map rather than the vector, so two holders with one id give one row, the
    // later one's.
    std::vector<HolderEntry> rebuilt;
    for (const auto& [id, holder] : holder_cache())
        rebuilt.push_back(MakeHolderEntry(holder));
    entries = std::move(rebuilt);
    return true;
}

bool SaveHolderLibrary(std::wstring& path)
{
    ToolLibrarySystem library;
    if (!library.BrowseForToolLibraryToSave(path, nullptr) || !library.OpenLibrary(path, true, true))
        return false;
    // A false from Update is taken to mean that the library lacks the holder.
    for (const auto& [id, holder] : holder_cache())
        if (!library.Update(holder))
            library.Add(holder);
    library.CloseLibrary();
    return true;
}

bool RefreshHolderEntry(HolderEntry& entry)
{
    const auto holder = FindHolder(entry.id);
    if (!holder)
        return false;
    entry = MakeHolderEntry(holder);
    return true;
}

bool NewHolderEntry(HolderEntry& entry)
{
    const auto holder = CreateOrEditHolder(nullptr);
    if (!holder)
        return false;
    entry = MakeHolderEntry(holder);
    return true;
}

std::shared_ptr<TlHolder> CreateOrEditHolder(const std::shared_ptr<TlHolder>& holder)
{
    IToolSystem* system = GetToolSystem();
    if (!holder) {
        std::shared_ptr<TlHolder> created;
        return system->CreateHolder(created) ? created : nullptr;
    }
    return system->EditHolder(holder) ? holder : nullptr;
}

}  // namespace probing::cam

// Tool holders: the process-wide cache of holders read from a host holder library, and the
// entries of the holder list.
#pragma once

#include <torvane/tool_library.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace probing::cam {

// One row of the holder list. Moving an entry moves its name and copies the other fields.
struct HolderEntry {
    Hvn::Tool::TlID id;
    std::wstring name;
    double length = 0;
    double diameter = 0;  // the largest diameter of the holder's segments
    std::int32_t flag = 0;
};

HolderEntry MakeHolderEntry(const std::shared_ptr<Hvn::Tool::TlHolder>& holder);
// The cached holder with that id, or null.
std::shared_ptr<Hvn::Tool::TlHolder> FindHolder(const Hvn::Tool::TlID& id);
// Empties the cache, then (after the user chose a library when `browse` is set) reads every
// holder of the library at `path` into it and replaces `entries` with theirs, in id order.
// False, `entries` unchanged, when cancelled or the library does not open.
bool LoadHolderLibrary(std::vector<HolderEntry>& entries, std::wstring& path, bool browse);
// Writes every cached holder to the library the user chooses: updated when the library has
// it, else added. False when cancelled or the library does not open.
bool SaveHolderLibrary(std::wstring& path);
// Rebuilds the entry from its cached holder; false (unchanged) when the cache has none.
bool RefreshHolderEntry(HolderEntry& entry);
// Lets the user create a holder; true, and the entry built from it, when the user made one.
bool NewHolderEntry(HolderEntry& entry);
// Null `holder`: the holder the user creates. Otherwise the holder after the user edited it.
// Null when the user made or changed nothing.
std::shared_ptr<Hvn::Tool::TlHolder> CreateOrEditHolder(const std::shared_ptr<Hvn::Tool::TlHolder>& holder);

}  // namespace probing::cam

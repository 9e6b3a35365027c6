/*
 * Keeps a tool library in memory: assemblies, lathe tools, other tools and holders, each in its
 * own list and found by id. Add and Update offer an object to the lists in turn, and the first
 * list whose type fits stores a copy, so later edits to the caller's object do not reach the
 * library. Lookups return the stored objects themselves, so edits through those do. The manager,
 * the tool bindings and the library paths share one process-wide state, which reset_tools replaces
 * as a whole.
 */
#include "document_parts.h"
#include "fixture.h"
#include "tool_state.h"

#include <torvane/record_fields.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace Hvn::Tool {
namespace {

template <class T>
std::shared_ptr<T> copy_of(const std::shared_ptr<T>& object)
{
    return object ? std::make_shared<T>(*object) : nullptr;
}

// Stores a copy of `object` in `list` when it is a T: in place of the entry of the same id
// (false when there is none), or appended.
template <class T>
bool store(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<TlObject>& object, bool replace)
{
    // The cast decides whether the object belongs in this list; false lets the caller try the next
    // one.
    const auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        return false;
    std::shared_ptr<T> copy;
    // A plain copy of an assembly would still share its mill tool and holder with the caller's
    // object, so Clone is used.
    if constexpr (std::is_same_v<T, TlAssembly>)
        copy = typed->Clone();
    else
        copy = std::make_shared<T>(*typed);
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& o) { return o->GetID() == typed->GetID(); });
    if (replace) {
        if (found == list.end())
            return false;
        *found = copy;
    } else {
        list.push_back(copy);
    }
    return true;
}

}  // namespace

const TlID TlID::EmptyID;

TlID::TlID(const std::wstring& text)
{
    // A braced id has 38 characters: 32 hex digits, 4 hyphens and 2 braces. Other text gets braces
    // before parsing, and text that fails to parse leaves a zeroed id.
    const bool braced = text.size() == 38 && text.front() == L'{' && text.back() == L'}';
    const std::wstring full = braced ? text : L"{" + text + L"}";
    if (CLSIDFromString(full.c_str(), &guid_) != S_OK)
        guid_ = GUID{};
}

std::wstring TlID::ToString() const
{
    // Room for the 38 characters and the terminator. Digits are upper case and padded with zeros:
    // a Data1 of 0x1A prints as 0000001A.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid_.Data1), guid_.Data2, guid_.Data3, guid_.Data4[0], guid_.Data4[1],
                  guid_.Data4[2], guid_.Data4[3], guid_.Data4[4], guid_.Data4[5], guid_.Data4[6], guid_.Data4[7]);
    return std::wstring(text, text + std::strlen(text));
}

bool TlID::operator==(const TlID& other) const
{
    return guid_.Data1 == other.guid_.Data1 && guid_.Data2 == other.guid_.Data2 &&
           guid_.Data3 == other.guid_.Data3 && std::memcmp(guid_.Data4, other.guid_.Data4, 8) == 0;
}

// Orders by the three numbers, then by the last eight bytes as unsigned values. It looks at the
// same fields as the equality test, so ids that are equal are never less than each other.
bool TlID::operator<(const TlID& other) const
{
    const auto key = [](const GUID& g) { return std::make_tuple(g.Data1, g.Data2, g.Data3); };
    if (key(guid_) != key(other.guid_))
        return key(guid_) < key(other.guid_);
    return std::memcmp(guid_.Data4, other.guid_.Data4, 8) < 0;
}

// The block starts zeroed; the tool number goes to byte 0 and the two offsets to bytes 40 and 44,
// each as a 32-bit integer.
TlToolBlock TlToolMill::GetToolBlock() const
{
    TlToolBlock block{};
    host::set_field<std::int32_t>(block.data(), 0, GetToolNumber());
    host::set_field<std::int32_t>(block.data(), 40, diameter_offset);
    host::set_field<std::int32_t>(block.data(), 44, length_offset);
    return block;
}

std::shared_ptr<TlAssembly> TlAssembly::Clone() const
{
    // The copy first shares both parts with this assembly; the next two lines give it its own. A
    // missing part stays null.
    auto clone = std::make_shared<TlAssembly>(*this);
    clone->mill_tool_ = copy_of(mill_tool_);
    clone->main_holder_ = copy_of(main_holder_);
    return clone;
}

std::vector<TlID> TlMgr::GetAssemblyIDs() const
{
    std::vector<TlID> ids;
    for (const auto& assembly : assemblies)
        ids.push_back(assembly->GetID());
    return ids;
}

std::vector<std::shared_ptr<TlToolLathe>> TlMgr::GetLatheTools() const { return lathe_tools; }

// The order of the lists matters to find_object, which returns the first match.
std::vector<std::shared_ptr<TlObject>> TlMgr::GetAll() const
{
    std::vector<std::shared_ptr<TlObject>> all(assemblies.begin(), assemblies.end());
    all.insert(all.end(), lathe_tools.begin(), lathe_tools.end());
    all.insert(all.end(), other_tools.begin(), other_tools.end());
    all.insert(all.end(), holders.begin(), holders.end());
    return all;
}

std::shared_ptr<ILTool> TlMgr::FindLTool(const TlID& id, bool) const
{
    const auto found = std::find_if(other_tools.begin(), other_tools.end(), [&](const auto& t) { return t->GetID() == id; });
    return found != other_tools.end() ? *found : nullptr;
}

std::shared_ptr<TlObject> TlMgr::find_object(const TlID& id) const
{
    for (const auto& object : GetAll())
        if (object->GetID() == id)
            return object;
    return nullptr;
}

// Swaps the stored pointer for a new copy, so code that still holds the earlier pointer keeps the
// old object. Fails for a null object or an id that its list does not hold.
bool TlMgr::Update(const std::shared_ptr<TlObject>& object, bool)
{
    return object && (store(assemblies, object, true) || store(lathe_tools, object, true) ||
                      store(other_tools, object, true) || store(holders, object, true));
}

bool TlMgr::Add(const std::shared_ptr<TlObject>& object, bool)
{
    // An id must be unique across all four lists, not just in the list that would take the object.
    if (!object || object->GetID() == TlID::EmptyID || find_object(object->GetID()))
        return false;
    return store(assemblies, object, false) || store(lathe_tools, object, false) ||
           store(other_tools, object, false) || store(holders, object, false);
}

// Points into the static state, so the address stays the same across reset_tools, which assigns
// new contents in place.
TlMgr* GetTlMgr() { return host::tools().manager_disabled ? nullptr : &host::tools().manager; }

}  // namespace Hvn::Tool

namespace host {

tool_state& tools()
{
    static tool_state instance;
    return instance;
}

void reset_tools() { tools() = tool_state{}; }

void disable_tool_manager(bool on) { tools().manager_disabled = on; }

const std::map<int, tool_binding>& tool_bindings() { return tools().bindings; }

const std::vector<std::wstring>& holder_library_paths() { return tools().library_paths; }

std::wstring document_path(const std::wstring& path)
{
    const std::filesystem::path given = file_system_path(path);
    // Empty and absolute paths come back exactly as given, without being normalised.
    if (path.empty() || given.is_absolute())
        return path;
    const std::filesystem::path folder = tools().folder.empty() ? std::filesystem::current_path() : tools().folder;
    // Works on the text alone and does not touch the disk: folder /work/job joined with ../lib/a
    // becomes /work/lib/a, and links are not followed.
    return wide_path((folder / given).lexically_normal());
}

}  // namespace host

// The host's tool library: tool ids, tool objects and the tool manager of the document.
//
// Stand-in choices:
// - A TlID is a GUID (16 bytes). Its text is the braced upper-case form
//   "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; reading a text takes braces or none and hex
//   digits of either case, and gives the empty id for any other text. Ids are ordered as
//   their texts are.
// - The library is one per document: assemblies (each with its mill tool, main holder and
//   machine group), lathe tools (each with its main holder and main insert), other lathe tools
//   (ILTool) and holders, each list in library order. Objects are shared: a find gives the
//   library's own object. Update and Add store copies.
// - The tool block of a mill tool is made from its values: int32 tool number at 0, diameter
//   offset number at 40 and length offset number at 44 (the places the operation record's
//   tool block gives them); every other byte is zero.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Hvn::Tool {

class TlID {
public:
    // The empty id (all zeros).
    TlID() = default;
    TlID(const GUID& guid) : guid_(guid) {}
    // Braces optional, any case; any other text gives the empty id.
    explicit TlID(const std::wstring& text);

    static const TlID EmptyID;

    operator GUID() const { return guid_; }
    GUID ToGUID() const { return guid_; }
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    std::wstring ToString() const;

    bool operator==(const TlID& other) const;
    bool operator!=(const TlID& other) const { return !(*this == other); }
    bool operator<(const TlID& other) const;

private:
    GUID guid_{};
};
static_assert(sizeof(TlID) == 16);

class TlObject {
public:
    virtual ~TlObject() = default;
    const TlID& GetID() const { return id_; }
    const std::wstring& GetName() const { return name_; }
    int GetSlot() const { return slot_; }

    void SetID(const TlID& id) { id_ = id; }
    void SetName(const std::wstring& name) { name_ = name; }
    void SetSlot(int slot) { slot_ = slot; }

private:
    TlID id_;
    std::wstring name_;
    int slot_ = -1;
};

class TlTool : public TlObject {
public:
    int GetToolNumber() const { return tool_number_; }
    int GetToolStation() const { return tool_station_; }
    void SetToolNumber(int number) { tool_number_ = number; }
    void SetToolStation(int station) { tool_station_ = station; }

private:
    int tool_number_ = 0;
    int tool_station_ = -1;
};

class TlOpParams {
public:
    double GetFeedRate() const { return feed_rate; }
    double GetPlungeRate() const { return plunge_rate; }
    double feed_rate = 0;
    double plunge_rate = 0;
};

// A segment of a holder: its diameters at both ends.
struct TlHolderSegment {
    double first_diameter = 0;
    double second_diameter = 0;
};

class TlHolder : public TlObject {
public:
    double GetLength() const { return length; }
    const std::vector<TlHolderSegment>& GetSegments() const { return segments; }
    double length = 0;
    std::vector<TlHolderSegment> segments;
};

constexpr std::size_t tool_block_size = 1024;
using TlToolBlock = std::array<unsigned char, tool_block_size>;

class TlToolMill : public TlTool {
public:
    double GetOverallDiameter() const { return overall_diameter; }
    double GetCornerRadius() const { return corner_radius; }
    const TlOpParams& GetOpParams() const { return op_params; }
    int GetSpindleDir() const { return spindle_dir; }
    int GetLengthOffsetNum() const { return length_offset; }
    int GetDiameterOffsetNum() const { return diameter_offset; }
    int GetTvToolType() const { return tool_type; }
    TlToolBlock GetToolBlock() const;

    double overall_diameter = 0;
    double corner_radius = 0;
    TlOpParams op_params;
    int spindle_dir = 0;  // 0 clockwise
    int length_offset = 0;
    int diameter_offset = 0;
    int tool_type = 0;  // 18: lollipop mill (probe)
};
static_assert(sizeof(TlToolBlock) == 1024);

class TlAssembly : public TlObject {
public:
    const std::shared_ptr<TlToolMill>& GetMillTool() const { return mill_tool_; }
    void SetMillTool(std::shared_ptr<TlToolMill> tool) { mill_tool_ = std::move(tool); }
    bool HasMainHolder() const { return main_holder_ != nullptr; }
    const std::shared_ptr<TlHolder>& GetMainHolder() const { return main_holder_; }
    void SetMainHolder(std::shared_ptr<TlHolder> holder) { main_holder_ = std::move(holder); }
    int GetMachineGroup() const { return machine_group_; }
    void SetMachineGroup(int id) { machine_group_ = id; }
    // A deep copy: its mill tool and main holder are copies too.
    std::shared_ptr<TlAssembly> Clone() const;

private:
    std::shared_ptr<TlToolMill> mill_tool_;
    std::shared_ptr<TlHolder> main_holder_;
    int machine_group_ = 0;
};

class TlHolderLathe : public TlObject {
public:
    int GetType() const { return type; }
    int type = 0;
};

class TlInsert : public TlObject {
public:
    double GetICDiameter() const { return ic_diameter; }
    double GetWidth() const { return width; }
    double GetCornerRadius() const { return corner_radius; }
    double ic_diameter = 0;
    double width = 0;
    double corner_radius = 0;
};

class TlToolLathe : public TlTool {
public:
    const std::shared_ptr<TlHolderLathe>& GetMainHolder() const { return main_holder; }
    const std::shared_ptr<TlInsert>& GetMainInsert() const { return main_insert; }
    int GetToolOffsetNum() const { return tool_offset; }
    int GetToolBackOffsetNum() const { return back_offset; }
    double GetSlowFeedRate() const { return slow_feed; }
    double GetFastFeedRate() const { return fast_feed; }
    int GetTvToolType() const { return tool_type; }

    std::shared_ptr<TlHolderLathe> main_holder;
    std::shared_ptr<TlInsert> main_insert;
    int tool_offset = 0;
    int back_offset = 0;
    double slow_feed = 0;
    double fast_feed = 0;
    int tool_type = 0;
};

// Another lathe tool, known to the library through its interface only.
class ILTool : public TlTool {
public:
    int GetOffsetNum() const { return offset; }
    double GetCornerRadius() const { return corner_radius; }
    bool GetSpindleFlag() const { return spindle_flag; }
    int offset = 0;
    double corner_radius = 0;
    bool spindle_flag = false;
};

class TlMgr {
public:
    // The assemblies' ids, in library order.
    std::vector<TlID> GetAssemblyIDs() const;
    // The library's object of that id when it is a T (TlAssembly, TlToolLathe, ILTool,
    // TlHolder); null otherwise.
    template <class T>
    std::shared_ptr<T> Find(const TlID& id) const
    {
        return std::dynamic_pointer_cast<T>(find_object(id));
    }
    std::vector<std::shared_ptr<TlToolLathe>> GetLatheTools() const;
    // Every object of the library: assemblies, lathe tools, other lathe tools, holders.
    std::vector<std::shared_ptr<TlObject>> GetAll() const;
    // The other lathe tool of that id, or null. The flag is not used.
    std::shared_ptr<ILTool> FindLTool(const TlID& id, bool) const;
    // Replaces the object of the same id and kind by a copy; false when there is none.
    bool Update(const std::shared_ptr<TlObject>& object, bool);
    // Adds a copy at the end of its list; false for the empty id or an id already known.
    bool Add(const std::shared_ptr<TlObject>& object, bool);

    // Stand-in: the library's lists.
    std::vector<std::shared_ptr<TlAssembly>> assemblies;
    std::vector<std::shared_ptr<TlToolLathe>> lathe_tools;
    std::vector<std::shared_ptr<ILTool>> other_tools;
    std::vector<std::shared_ptr<TlHolder>> holders;

private:
    std::shared_ptr<TlObject> find_object(const TlID& id) const;
};

// The document's tool manager; null while host::disable_tool_manager is on.
TlMgr* GetTlMgr();

}  // namespace Hvn::Tool

namespace host {
// While on, the document has no tool manager. Cleared by reset_document.
void disable_tool_manager(bool on);
}  // namespace host

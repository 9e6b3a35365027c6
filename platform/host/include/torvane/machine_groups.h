// Operation groups and machine groups of the host document, with their paths.
#pragma once

#include <torvane/p3d.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Hvn::OpMgr {

// The stock of a machine group (the stand-in's layout). A box stock lists its twelve edges in
// this order, with a, b, c the x, y and z axes of the stock's plane, k the box's corner, X, Y, Z
// the sizes and p(i, j, l) = k + i·X·a + j·Y·b + l·Z·c (i, j, l each 0 or 1):
//   0 to 3   the face at l = 1 (the one the stock's plane looks at), counter-clockwise about c:
//            0 p(1,0,1)→p(1,1,1), 1 p(1,1,1)→p(0,1,1), 2 p(0,1,1)→p(0,0,1), 3 p(0,0,1)→p(1,0,1);
//   4 to 7   the same edges at l = 0, each below the one four before it;
//   8 to 11  the edges from l = 0 to l = 1 at the start points of edges 0 to 3: at (i, j) =
//            (1, 0), (1, 1), (0, 1), (0, 0).
// So edges 1, 5, 9 and 10 bound the face at j = 1, the top face in the world for a stock set in
// the views 2, 3, 5 and 6; edges 4 to 7 are the top face for view 4.
struct StockEdge {
    P3D start;
    P3D end;
};
struct StockRecord {
    double sizes[3];      // along a, b and c; all zero for a machine group without stock
    std::int32_t shape;   // 0 a box; other numbers another shape (a cylinder, ...)
    std::int32_t plane;   // the id of the plane the stock is set in (1 to 6: the standard views)
    StockEdge edges[12];  // world coordinates, in the order above
};

// An operation group. Groups form a tree; machine groups are at its top and carry the
// machine's configuration, which their sub-groups share. The id at 0 and the machine number
// at 8032 are the host's; the other offsets are the stand-in's. Texts are UTF-16 with a
// terminating zero inside the field.
struct OpGroup {
    std::int32_t id;
    std::int32_t parent_id;       // 0 for a group at the top of the tree
    std::int32_t machine_group;   // 1 for a machine group
    std::int32_t machine_type;    // machine groups: 1 mill, 2 mill-turn, 3 router (others: any number)
    std::int32_t product_number;  // the control kind of the type-24 record; -1 for none
    char16_t name[128];
    char16_t post_file[512];      // or "MTMachine Group uses Extensions"
    char16_t machine_definition[512];
    char16_t control_definition[512];
    char16_t description[256];
    char16_t post_prefix[512];
    char16_t nc_prefix[512];
    char16_t nci_prefix[512];
    char16_t tool_library[512];
    unsigned char reserved_7956[76];
    std::int32_t machine_number;
    StockRecord stock;            // machine groups; zero for other groups
};
static_assert(offsetof(OpGroup, id) == 0);
static_assert(offsetof(OpGroup, machine_number) == 8032);

struct OpGroupsAPI {
    // The active group, or null. The flag is not used.
    static OpGroup* GetActiveGroupPtr(bool flag);
    // The machine group holding the group (a machine group holds itself); null when none.
    static OpGroup* GetRootGroupPtr(int group_id);
    // Every machine group, in document order. The flag is not used.
    static std::vector<OpGroup*> GetMachineGroupPtrs(bool flag);
    // The direct children of a group, in document order.
    static std::vector<int> GetChildGroupIds(int group_id, bool flag);
    // Every ancestor of a group, its parent first.
    static std::vector<int> GetParentGroupIds(int group_id, bool flag);
    static OpGroup* GetGroupPtr(int group_id);  // null when unknown
    // True when the document has no groups at all.
    static bool IsEmpty();
    // Ids of the listed operations of the group and of its sub-groups, in list order.
    static std::vector<int> GetOperationIdsFromGroup(int group_id, bool flag);
};

}  // namespace Hvn::OpMgr

// Path and machine functions. A null group stands for the current one: the machine group
// holding the active group, else the first machine group. A sub-group answers with its
// machine group's values. Without a group the texts are empty.
std::wstring PostProcFile(const Hvn::OpMgr::OpGroup* group = nullptr);
std::wstring PostProcPrefix(const Hvn::OpMgr::OpGroup* group = nullptr);
std::wstring NCIPrefix(const Hvn::OpMgr::OpGroup* group = nullptr);
std::wstring ToolLibrary(const Hvn::OpMgr::OpGroup* group = nullptr);
// NC folder and NC file name of a listed operation: `folder` gets the NC prefix of the
// operation's machine group, `name` the operation's NC file name (host::set_nc_file_name).
// Each buffer holds nc_file_buffer_length characters and is cut to fit. False for an
// unknown operation (both buffers then empty).
constexpr std::size_t nc_file_buffer_length = 260;
bool NCFile(int operation_id, wchar_t* folder, wchar_t* name);
// Whether the current machine group's type is `type` (1 mill, 2 mill-turn, 3 router).
bool CurMachineIsOfType(int type);
// The host's settings by name: only "UserDir", the user folder (host::settings). Copies at
// most size - 1 characters and a zero; 0 when the value is not set, else 1.
int getStringFromRegistry(const wchar_t* name, int size, wchar_t* buffer);
// Whether the document is metric (host::settings).
bool IsMetric();

namespace host {

// Machine types as CurMachineIsOfType asks for them.
enum machine_type : int { machine_mill = 1, machine_lathe = 2, machine_router = 3 };

// Every machine group has a machine-definition record (association type 22, records.h:
// machine_definition_data) with its id, machine number, description and control definition
// path; a group with a product number has a type-24 record (control_kind_data) just before it.
// Both are owned by no operation.
struct machine_group_config {
    std::wstring name;
    int machine_type = machine_mill;
    int machine_number = 0;  // 0: one more than the largest machine number so far
    std::optional<std::uint16_t> product_number;  // 0 mill, 1 router, 2 lathe, 3 wire, 4 mill-turn
    std::wstring post_file;
    std::wstring machine_definition_path;
    std::wstring control_definition_path;
    std::wstring description;
    std::wstring post_prefix;
    std::wstring nc_prefix;
    std::wstring nci_prefix;
    std::wstring tool_library;
    Hvn::OpMgr::StockRecord stock{};  // zero: no stock
};

// A box stock set in the plane `plane` whose x, y and z axes are the rows of `axes`: its corner
// and its sizes along those axes give the twelve edges in the record's order.
Hvn::OpMgr::StockRecord box_stock(int plane, const Matrix33& axes, const P3D& corner,
                                  const std::array<double, 3>& sizes);

// Adds a machine group at the end of the document's groups and stores its records (type 24
// when it has a product number, then type 22). `id` 0 takes the next id (largest + 1). Texts
// are cut to their fields. Returns the id, or 0 when the id is taken or a record could not be
// stored.
int add_machine_group(const machine_group_config& config, int id = 0);
// Adds an operation group under `parent_id` (0: at the top). Returns the id, or 0 when the id
// is taken or the parent is unknown.
int add_group(const std::wstring& name, int parent_id, int id = 0);
// The configuration a machine group was made with (read back from its record).
machine_group_config machine_group_configuration(const Hvn::OpMgr::OpGroup& group);
// Every group in document order.
std::vector<const Hvn::OpMgr::OpGroup*> all_groups();
// Removes every group with its records; no group is active afterwards.
void clear_groups();
// The active group; 0 or an unknown id makes none active.
void set_active_group(int group_id);
int active_group_id();  // 0 when none

// The NC file name NCFile gives for an operation (empty when not set).
void set_nc_file_name(int operation_id, const std::wstring& name);
std::wstring nc_file_name(int operation_id);

}  // namespace host

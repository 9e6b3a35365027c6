/*
 * Puts an assembly around one mill tool into the host's tool library; the mill's id is the same at
 * each call, only the assembly's id comes from the caller.
 */
#include "doubles/probe_tools.h"

#include <memory>
#include <string>

namespace probing::testing {

bool add_probe_assembly(const Hvn::Tool::TlID& id)
{
    auto assembly = std::make_shared<Hvn::Tool::TlAssembly>();
    assembly->SetID(id);
    auto mill = std::make_shared<Hvn::Tool::TlToolMill>();
    mill->SetID(Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-000000000002}")));
    mill->op_params = {500, 2000};
    assembly->SetMillTool(mill);
    return Hvn::Tool::GetTlMgr()->Add(assembly, false);
}

}  // namespace probing::testing

// The three codes by which the Renishaw package chooses its programs, variables and words.
#pragma once

#include <memory>
#include <string>

namespace probing::probing_extension {
class base;
}
namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw {

// 0 brother, 1 fanuc, 2 milltronics, 3 giddingslewis, 4 hurco, 5 haas, 6 mazak, 7 okuma,
// 8 doosan, 9 matsuura, by the owning controller's id lower-cased (ASCII only); -1 for any
// other id and without a living controller. Asked afresh on every call.
int controller_kind(const probing_extension::base& extension);
int controller_kind(const std::shared_ptr<probing_extension::base>& extension);
// The kind of the extension a cycle belongs to; -1 without one.
int controller_kind(const probe_cycle& cycle);

// "NGC" 0, "VS_MILL" 1, "V_MILL" 2, "VS_LATHE" 3, "V_LATHE" 4, anything else -1 (exact).
int subcontrol_dialect(const std::wstring& control_sub_name);
// "2018" to "2021" give 2018, anything else 0 (exact).
int control_version_code(const std::wstring& control_version);
// The two of the settings the controllers post with.
int subcontrol_dialect();
int control_version_code();

}  // namespace probing::third_party::renishaw

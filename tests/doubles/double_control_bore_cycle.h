// "double_bore": rapid above the centre, feed down, feed to half the radius, a half circle
// about the centre, a touch towards -X at the wall, rapid back.
#pragma once

#include "doubles/double_control.h"
#include "doubles/double_control_detail.h"

namespace probing::testing {

class double_control::bore_cycle : public double_control_detail::recording_cycle {
public:
    static constexpr wchar_t cycle_id[] = L"double_bore";

    bore_cycle();

    // Results "diameter" (optional) and "x" (always on); a top geometry.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_generate_toolpath(toolpath& path) override;
};

}  // namespace probing::testing

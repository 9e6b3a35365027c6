// A stored cycle whose id names no cycle of the machine's control or extension: it stands in
// the operation in its place, writes no NC (its output refusal says why) and is written back
// exactly as it was read, so that saving the operation loses nothing of it.
#pragma once

#include "probing/probe_cycle.h"

#include <memory>
#include <string>

namespace Json {
class Value;
}

namespace probing {

class unidentified_cycle final : public probe_cycle {
public:
    // The stored cycle object (its "id" the cycle's id), the name the boxes give the cycle and
    // why it writes no NC.
    unidentified_cycle(std::shared_ptr<const Json::Value> stored, std::wstring name, std::wstring reason);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;

    // The cycle object as it was read.
    const Json::Value& stored() const { return *stored_; }

private:
    std::shared_ptr<const Json::Value> stored_;
};

}  // namespace probing

// The base of every probe maker's macro package attached to a controller.
//
// Members that share their name with an operation carry a trailing underscore. The
// controller owns its extensions; an extension refers back to it weakly.
#pragma once

#include "probing/custom_log.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
}
namespace probing::cnc_definition {
class base;
}

namespace probing::probing_extension {

using prototype_list = std::vector<std::shared_ptr<probe_cycle>>;

class base {
public:
    base();
    base(std::wstring id, std::wstring name);
    base(const base&) = delete;
    base& operator=(const base&) = delete;

    // Virtual operations, in their fixed order.
    virtual const std::wstring& id() const;
    virtual std::wstring display_name() const;  // a copy of the name
    virtual prototype_list& cycles();
    virtual prototype_list& surface_cycles();
    virtual prototype_list& calibration_cycles();
    virtual prototype_list& tool_setter_cycles();
    // Fills the lists; may read the controller and the settings in scope. False refuses the
    // attachment.
    virtual bool initialise() = 0;
    virtual std::vector<custom_log> default_custom_logs() const;
    virtual ~base();

    // The controller, while it lives.
    std::shared_ptr<probing::cnc_definition::base> cnc_definition() const;

    std::weak_ptr<probing::cnc_definition::base> cnc_definition_;
    std::wstring id_;
    std::wstring name;
    prototype_list cycles_;
    prototype_list surface_cycles_;
    prototype_list calibration_cycles_;
    prototype_list tool_setter_cycles_;
};

}  // namespace probing::probing_extension

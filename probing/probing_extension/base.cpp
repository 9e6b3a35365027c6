/*
 * Keeps an extension's identity, its four prototype lists, handed out by reference so that changes
 * reach the stored ones, and a weak link to its controller.
 */
#include "probing/probing_extension/base.h"

#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"

namespace probing::probing_extension {

base::base() = default;

base::base(std::wstring id, std::wstring name) : id_(std::move(id)), name(std::move(name)) {}

base::~base() = default;

const std::wstring& base::id() const
{
    return id_;
}

std::wstring base::display_name() const
{
    return name;
}

prototype_list& base::cycles()
{
    return cycles_;
}

prototype_list& base::surface_cycles()
{
    return surface_cycles_;
}

prototype_list& base::calibration_cycles()
{
    return calibration_cycles_;
}

prototype_list& base::tool_setter_cycles()
{
    return tool_setter_cycles_;
}

std::vector<custom_log> base::default_custom_logs() const
{
    return {};
}

std::shared_ptr<probing::cnc_definition::base> base::cnc_definition() const
{
    // Gives null until a controller is set and once it is gone, so callers test the result.
    return cnc_definition_.lock();
}

}  // namespace probing::probing_extension

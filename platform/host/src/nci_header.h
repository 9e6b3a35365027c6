// The header the NCI store gives for an operation whose NCI is empty or invalidated.
#pragma once

#include <torvane/nci.h>

#include <vector>

namespace host {

// Records 1011, 1013, 1014, 1016, 1017, 20010 to 20013 and 1002, made from the plane the
// operation's first view record (2160) names (nci.h gives the fields).
std::vector<nci_bin> plane_header(int operation_id);

}  // namespace host

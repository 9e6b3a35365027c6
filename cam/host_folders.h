// The folders of NC and NCI output of the current machine type.
#pragma once

#include <string>

namespace probing::cam {

// The host's user folder followed by "Mill/NCI/", "Lathe/NCI/" or "Router/NCI/" for machine
// types 1, 2 and 3 (the first the host confirms; none: the bare user folder). Without a user
// folder, the host's NCI prefix of the current group.
std::wstring GetNciFolder();
// The same with "Mill/NC/", "Mill Turn/NC/" and "Router/NC/".
std::wstring GetNcFolder();

}  // namespace probing::cam

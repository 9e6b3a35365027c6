// Writing probe toolpaths into the host's NCI.
#pragma once

class toolpath;

namespace probing::cam {

// Writes the toolpath into the NCI of the host operation; true on success.
bool WriteProbingNci(int operation_id, const toolpath& path);

}  // namespace probing::cam

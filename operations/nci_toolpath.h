// Writing probe toolpaths into the host's NCI: the operation's header records, kept per
// section plane, followed by one move record per toolpath entity.
#pragma once

#include "utility/vector_3d.h"

#include <torvane/nci.h>

#include <map>
#include <vector>

class toolpath;

namespace probing::cam {

// Writes the toolpath into the NCI of the host operation. False when the host refused one of
// the write calls.
bool WriteProbingNci(int operation_id, const toolpath& path);

// Reads the operation's present header records into `header` and the header cache; the
// read starts from a zero record at `start`.
void ReadOperationNci(int operation_id, const utility::vector_3d& start, std::vector<nci_bin>& header);
// Keeps the record in the header cache when its code is an operation, plane, text or extended
// header code; a 1002 record also gives the derived 999 record.
void CacheNciHeaderRecord(const nci_bin& record);
// Appends the cached header in the host's order, the 1002 record moved to `start`. Codes the
// operation's NCI did not hold are left out.
void WriteNciHeaderRecords(int operation_id, const utility::vector_3d& start, std::vector<nci_bin>& header);
// Fills the plane fields of the cached header from the host plane; traces and changes nothing
// for an id that names no plane.
void FillNciPlaneRecords(long plane_id);

// The header cache by code. It lives for the process and is emptied when a write starts.
const std::map<int, nci_bin>& nci_header_cache();

}  // namespace probing::cam

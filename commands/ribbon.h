// The ribbon tab the add-in inserts into the host.
#pragma once

#include <string>

// The ribbon XML, one line, exactly as the host expects it.
std::wstring ribbon_xml();

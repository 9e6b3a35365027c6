// The add-in's title, the caption of its message boxes.
#pragma once

#include <string>

namespace probing {

std::wstring addin_title();

}  // namespace probing

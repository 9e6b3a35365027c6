// Opening the operation panel for a command kind.
#pragma once

#include <functional>

// Runs the operation panel for the command kind; true when it ended with OK. A run that saves
// nothing (Cancel, or a throw) first calls `undo`, then removes the planes its picks made, so
// that the document stays as it was.
bool open_operation_dialog(int kind, const std::function<void()>& undo);

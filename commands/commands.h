// The frame every command export shares, and the editing commands of an existing operation.
#pragma once

#include <functional>

// Gate, busy flag set, work, busy flag cleared, operation list refreshed.
// False when the gate fails; otherwise the work's result.
bool run_command(bool take_settings_from_operation, const std::function<bool()>& work);

// Opens the operation dialog for the host's current operation.
void edit_current_operation();
// Rebuilds the host's current probing operation's toolpath into its NCI. Between the host's
// notice that a post begins and the post's first call without the command frame, on the
// operation as the post's start loaded it (loaded again when its record changed since).
bool regenerate_current_operation();

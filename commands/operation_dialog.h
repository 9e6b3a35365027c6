// Opening the operation panel for a command kind.
#pragma once

// Runs the operation panel for the command kind; true when it ended with OK.
bool open_operation_dialog(int kind);

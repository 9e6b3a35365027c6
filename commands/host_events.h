// The host's document and posting events, and the one-time migration of an opened document.
#pragma once

#include "commands/exports.h"

// Handles the events of its table (file new and open, posting, refreshes): writes the
// event's name and the time taken to the debug output; any other code does nothing. 0, or 1
// when the event could not write a file it had to (before posting: a test copy, named in a box).
TORVANE_EXPORT int m_notify(unsigned event_code);

// Converts the document's probing operations once: renames the legacy add-in file names
// and marks the document "migrated" in its add-in data store. Runs on a silent object that
// is destroyed afterwards.
void migrate_file_operations();

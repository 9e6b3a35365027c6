// The add-in's folders.
#pragma once

// Copies the legacy shared folder into the current one, once, when that is empty.
void migrate_shared_directory();

#include "app/folders.h"

// No shared folder is configured yet, so there is nothing to migrate.
void migrate_shared_directory() {}

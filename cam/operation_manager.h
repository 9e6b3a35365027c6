// The list of the current machine group's operations.
#pragma once

#include <memory>
#include <vector>

namespace probing::cam {
class cam_operation;
}

class OperationManager {
public:
    bool busy = false;
    int current_id = -1;
    int fixed_data_id = -1;
    std::vector<std::shared_ptr<probing::cam::cam_operation>> operations;

    // Rebuilds the list from the host; does nothing while busy.
    void refresh(bool clear_first);
    // The listed operation whose id is the current id; empty when none.
    std::shared_ptr<probing::cam::cam_operation> current_operation() const;
    // Loads the current probing operation; shows "UnableToLoadOperationData" on failure.
    bool load_current_operation();
};

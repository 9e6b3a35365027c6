// The cycle menu through which the user picks the first cycle of an operation. Until the menu
// has its window it answers with a choice set beforehand, taken once; without one it answers
// as a user who picks nothing.
#pragma once

#include <string>

namespace probing {

class CycleSelectionMenu {
public:
    // True with the picked entry's extension name and cycle id; false when nothing is picked.
    static bool PickCycle(std::wstring& extension_name, std::wstring& cycle_id);

    // The entry the next PickCycle answers with.
    static void SetNextChoice(const std::wstring& extension_name, const std::wstring& cycle_id);
    static void ClearNextChoice();
};

}  // namespace probing

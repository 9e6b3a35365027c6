// The folder of a post's intermediate, command and state files, and the lock on them that a
// post holds from its start to its end and every other writer of the intermediate file while
// it writes, so that two posts into one folder (two sessions of a user, two users of one
// shared folder) never read each other's files: the second post waits for the first.
#pragma once

#include <memory>
#include <string>

namespace utility {
class file_lock;
}

namespace probing::cam {

// The post path of a machine group posted through the machine's extensions (mill-turn).
inline constexpr const wchar_t* mill_turn_post_path = L"MTMachine Group uses Extensions";

// <NC folder>/Probing in mill-turn posting, else the NCI folder (with its final separator);
// empty when the host gives no folder.
std::wstring PostingFilesFolder(bool mill_turn);
// "Probing.PrbLck" in that folder: the file the lock is taken on (flock).
std::wstring PostingFilesLockPath(const std::wstring& folder);

// This process's hold on the lock of `folder`, one for everything of the process that writes
// there: taken when the process has none, waiting while another process holds the lock when
// `wait` is set, else null then. No folder (the host gives none), or one whose lock file
// cannot be made, gives a hold without a lock, as the files there cannot be made either.
std::shared_ptr<utility::file_lock> HoldPostingFiles(const std::wstring& folder, bool wait);

// The post's hold on the current machine group's posting folder (mill-turn when its post path
// says so), from its start to its end; starting again while it is held changes nothing.
void StartPostingFiles();
void EndPostingFiles();

}  // namespace probing::cam

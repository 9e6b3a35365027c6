/*
 * Picks the posting folder and shares one file lock on it within the process. A map finds the live
 * hold of a folder, while a post keeps its own hold in a static pointer from start to end; the
 * lock goes when the last owner lets go.
 */
#include "cam/posting_files.h"

#include "app/folders.h"
#include "cam/host_folders.h"
#include "utility/debug_log.h"
#include "utility/file_lock.h"

#include <torvane/machine_groups.h>

#include <map>

namespace probing::cam {

namespace {

// Weak pointers, so that the map alone never keeps a lock alive.
std::map<std::wstring, std::weak_ptr<utility::file_lock>>& holds()
{
    static std::map<std::wstring, std::weak_ptr<utility::file_lock>> held;
    return held;
}

std::shared_ptr<utility::file_lock>& post_hold()
{
    static std::shared_ptr<utility::file_lock> held;
    return held;
}

}  // namespace

std::wstring PostingFilesFolder(bool mill_turn)
{
    if (!mill_turn)
        return GetNciFolder();
    const std::wstring nc = GetNcFolder();
    return nc.empty() ? nc : join_path(nc, {L"Probing", L""});
}

std::wstring PostingFilesLockPath(const std::wstring& folder) { return join_path(folder, {L"Probing.PrbLck"}); }

std::shared_ptr<utility::file_lock> HoldPostingFiles(const std::wstring& folder, bool wait)
{
    if (folder.empty())  // no folder of the host's: nothing to make a lock file in
        return std::make_shared<utility::file_lock>();
    if (auto live = holds()[folder].lock())
        return live;
    const std::wstring path = PostingFilesLockPath(folder);
    utility::file_lock lock(path, false);
    if (lock.held_elsewhere()) {
        if (!wait)
            return nullptr;
        utility::write_log(L"HoldPostingFiles - Another post holds " + path + L", waiting for it\n");
        lock = utility::file_lock(path, true);
    }
    auto hold = std::make_shared<utility::file_lock>(std::move(lock));
    // Only a hold that has the lock is recorded; after a failure the next call tries again.
    if (hold->held())
        holds()[folder] = hold;
    else
        utility::write_log(L"HoldPostingFiles - No lock on " + path + L"\n");
    return hold;
}

void StartPostingFiles()
{
    const std::wstring folder = PostingFilesFolder(PostProcFile() == mill_turn_post_path);
    // The second test catches a changed folder: a hold on the previous one does not count. The old
    // hold is released only after the new one is obtained.
    if (!post_hold() || !holds()[folder].lock())
        post_hold() = HoldPostingFiles(folder, true);
}

void EndPostingFiles() { post_hold().reset(); }

}  // namespace probing::cam

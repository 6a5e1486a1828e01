/*
 * Keeps a per-thread stack of scopes, linked through m_pOuter, each holding the real folders it
 * found missing when it was built. The constructor asks the file system at most once per read-only
 * root, and KnownAbsent then answers by comparing strings alone. FirstExisting uses that answer to
 * drop candidates before it asks about them.
 */
#include "PAL/Filesystem/CScopedRootAbsence.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/Internal/FileLookup.h"

namespace
{
thread_local const CScopedRootAbsence* t_pInnermost = nullptr;

bool Below(std::string_view path, std::string_view folder)
{
    // The separator check keeps siblings apart: "/r/maps" covers "/r/maps/a" but not "/r/maps2".
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The real folder without a trailing "/".
std::string RealFolder(std::string_view folder, EPathDestination root)
{
    std::string real = CMorvaWritable::realMorvaPath(folder, root);
    while (real.size() > 1 && real.back() == '/')
        real.pop_back();
    return real;
}
}  // namespace

CScopedRootAbsence::CScopedRootAbsence(std::string_view folder) : m_pOuter(t_pInnermost)
{
    // A read-only root that is the writable one too may gain the folder meanwhile.
    const std::string writable = RealFolder(folder, EPathDestination::Writable);
    for (const EPathDestination root : {EPathDestination::Override, EPathDestination::Bundle})
    {
        std::string real = RealFolder(folder, root);
        if (!real.empty() && real != writable && !PAL::Filesystem::ItemExists(real))
            m_absentFolders.push_back(std::move(real));
    }
    t_pInnermost = this;
}

CScopedRootAbsence::~CScopedRootAbsence()
{
    // Scopes must end in reverse order of creation, on the thread that made them, or the head
    // would point at a destroyed scope.
    t_pInnermost = m_pOuter;
}

bool CScopedRootAbsence::KnownAbsent(std::string_view realPath)
{
    for (const CScopedRootAbsence* scope = t_pInnermost; scope != nullptr; scope = scope->m_pOuter)
    {
        for (const std::string& folder : scope->m_absentFolders)
        {
            if (Below(realPath, folder))
                return true;
        }
    }
    return false;
}

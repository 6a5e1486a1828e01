/*
 * Translates the system's status of an item into the engine's find record. FillFindData makes one
 * statx call and passes the results through EngineTimeOf for the times and AttributesOf for the
 * flags. KindAttributesOf needs no permissions, so a listing that wants only kinds can call it by
 * itself.
 */
#include "PAL/Filesystem/Internal/FindData.h"

#include "PAL/Filesystem/CLowIO.h"
#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PAL::Filesystem
{
uint32_t AttributesOf(uint32_t permissions, bool isDirectory, TOwnership item, TOwnership process,
                      std::string_view name)
{
    uint32_t attributes = 0;
    // The superuser may write anything: neither bit applies.
    if (process.m_owner != 0)
    {
        // Only the first matching class counts: mode 0644 reads as writable to its owner, but as
        // read-only to a process that shares just the group.
        const uint32_t writeBit = item.m_owner == process.m_owner   ? S_IWUSR
                                  : item.m_group == process.m_group ? S_IWGRP
                                                                    : S_IWOTH;
        attributes |= (permissions & writeBit) ? CLowIO::AttributeWritable : CLowIO::AttributeReadOnly;
    }
    return attributes | KindAttributesOf(isDirectory, name);
}

uint32_t KindAttributesOf(bool isDirectory, std::string_view name)
{
    uint32_t attributes = 0;
    if (name.starts_with('.') && name != "..")
        attributes |= CLowIO::AttributeHidden;
    if (isDirectory)
        attributes |= CLowIO::AttributeDirectory;
    return attributes;
}

uint32_t EngineTimeOf(int64_t unixSeconds)
{
    const int64_t engineTime = unixSeconds - static_cast<int64_t>(CLowTime::kUnixOffset);
    // A time before the engine's epoch becomes 0 and one too late becomes UINT32_MAX, where a bare
    // cast would wrap round.
    return static_cast<uint32_t>(std::clamp<int64_t>(engineTime, 0, UINT32_MAX));
}

TOwnership ProcessOwnership()
{
    return {geteuid(), getegid()};
}

bool FillFindData(const std::string& path, std::string_view name, TOwnership process, LowIOFindData& data)
{
    struct statx status = {};
    // Flags of 0 follow links, so a dangling link fails here, before anything in data is written.
    if (path.empty() || statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return false;

    // File systems without birth times report the last write instead.
    const statx_timestamp& birth = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime;
    data.m_dwCreationTime = EngineTimeOf(birth.tv_sec);
    data.m_dwLastAccessTime = EngineTimeOf(status.stx_atime.tv_sec);
    data.m_dwLastWriteTime = EngineTimeOf(status.stx_mtime.tv_sec);
    data.m_dwSize = static_cast<uint32_t>(status.stx_size);
    data.m_dwAttributes =
        AttributesOf(status.stx_mode, S_ISDIR(status.stx_mode), {status.stx_uid, status.stx_gid}, process, name);
    SetFindDataName(name, data);
    return true;
}

void SetFindDataName(std::string_view name, LowIOFindData& data)
{
    const size_t length = std::min(name.size(), sizeof(data.m_szName) - 1);
    std::memcpy(data.m_szName, name.data(), length);
    // A string_view need not end in a null, so the terminator is added by hand; the length leaves
    // a byte for it.
    data.m_szName[length] = '\0';
}
}  // namespace PAL::Filesystem

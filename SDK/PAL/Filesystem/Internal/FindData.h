#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

struct LowIOFindData;

namespace PAL::Filesystem
{
struct TOwnership
{
    uid_t m_owner;
    gid_t m_group;
};

// LowIOFindData attribute bits of an item with these permission bits, owned as given, for a process running
// as the effective user and group.
uint32_t AttributesOf(uint32_t permissions, bool isDirectory, TOwnership item, TOwnership process,
                      std::string_view name);

// The hidden and directory bits of LowIOFindData of an item of this kind and name.
uint32_t KindAttributesOf(bool isDirectory, std::string_view name);

// Engine time of a Unix time stamp, held to the range of engine time.
uint32_t EngineTimeOf(int64_t unixSeconds);

// The effective user and group of this process, read once per listing rather than once per entry.
TOwnership ProcessOwnership();

// Fills the record from the item's status, its attributes as seen by process; false (record untouched) when the
// status cannot be read.
bool FillFindData(const std::string& path, std::string_view name, TOwnership process, LowIOFindData& data);

// Copies a name into the record, cut to fit.
void SetFindDataName(std::string_view name, LowIOFindData& data);
}  // namespace PAL::Filesystem

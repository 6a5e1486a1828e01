/*
 * Walks backwards from the end of the file: the last two bytes give the number of sections, which
 * tells where their starts lie. Both flags stay false when the footer does not fit the file or
 * cannot be read.
 */
#include "MapReader/Source/MapReader/Map/SearchIndexEntries.h"

#include "Library/Source/File/CFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace MapReader
{
namespace
{
constexpr uint32_t kMaxSections = 30;
constexpr uint32_t kAddressPointSection = 4;
constexpr uint32_t kPoiSection = 8;

bool ReadAt(Library::CFile& file, uint32_t position, void* buffer, uint32_t size)
{
    unsigned int got = 0;
    return file.Seek(static_cast<int>(position), Library::CFile::ESeekMode::Begin) &&
           file.Read(buffer, size, &got).IsSuccess() && got == size;
}
}  // namespace

SearchIndexEntries ReadSearchIndexEntries(Library::CFile& file)
{
    const uint32_t length = file.GetLength();
    uint16_t count = 0;
    // ReadAt casts the position to int, so longer files are refused before the first seek.
    if (length < sizeof count || length > INT32_MAX || !ReadAt(file, length - sizeof count, &count, sizeof count) ||
        count == 0 || count > kMaxSections || length < sizeof count + 4u * count)
        return {};
    std::vector<uint32_t> starts(count);
    if (!ReadAt(file, length - sizeof count - 4u * count, starts.data(), 4u * count))
        return {};
    // Sections past the footer's last start where it does; only the last of all runs on to the footer.
    const auto holds = [&starts](uint32_t section)
    {
        const uint32_t last = static_cast<uint32_t>(starts.size()) - 1;
        // With six starts, section 4 compares starts[5] with starts[4], while section 8 meets
        // starts[5] twice and counts as empty.
        return starts[std::min(section + 1, last)] > starts[std::min(section, last)];
    };
    return {holds(kAddressPointSection), holds(kPoiSection)};
}
}  // namespace MapReader

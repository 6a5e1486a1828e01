#pragma once

#include "Library/Source/File/CMapFileLayout.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace Library
{
class IMapFileSource;

// The block table of one open map file, read a page of entries at a time when a block of the page is first
// needed, then shared by every thread without a lock: a block load then reads only its record.
class CMapBlockTable
{
public:
    // Where a block's record lies, and how many bytes from there hold it when the next record tells (else 0).
    struct TLocation
    {
        CMapFileLayout::TBlockEntry entry;
        uint32_t recordSpan = 0;
    };

    CMapBlockTable() = default;
    ~CMapBlockTable();
    CMapBlockTable(const CMapBlockTable&) = delete;
    CMapBlockTable& operator=(const CMapBlockTable&) = delete;

    // Forgets what was read: from now on the table of layout's file, as many entries as its stream needs. Not
    // while other threads locate blocks.
    void Reset(const CMapFileLayout& layout);
    // Nothing when the page of the entry cannot be read.
    std::optional<TLocation> Locate(IMapFileSource& source, uint32_t index);

private:
    static constexpr uint32_t kPageEntries = 1024;

    void Release();
    uint32_t EntriesOfPage(uint32_t page) const;
    // Null when it cannot be read.
    const uint32_t* Page(IMapFileSource& source, uint32_t page);

    CMapFileLayout m_layout;
    uint32_t m_nEntries = 0;
    uint32_t m_nPages = 0;
    std::unique_ptr<std::atomic<uint32_t*>[]> m_pages;
};
}  // namespace Library

/*
 * Keeps the block table in pages that are read on first use and published through atomic pointers.
 * Locate picks the page, Page loads or finds it, and the neighbouring entry tells the size of the
 * record. A published page is neither changed nor freed until Release, so threads read it through
 * plain pointers; Reset and destruction must not overlap with Locate.
 */
#include "Library/Source/File/CMapBlockTable.h"

#include "Library/Source/File/MapBlockLoader.h"

namespace Library
{
CMapBlockTable::~CMapBlockTable()
{
    Release();
}

void CMapBlockTable::Release()
{
    // Pages never needed are still null, which delete[] accepts.
    for (uint32_t page = 0; page < m_nPages; ++page)
        delete[] m_pages[page].load(std::memory_order_relaxed);
    m_pages.reset();
    m_nPages = 0;
}

void CMapBlockTable::Reset(const CMapFileLayout& layout)
{
    Release();
    m_layout = layout;
    // The header was checked to hold at least these entries inside the file.
    const uint64_t blockLength = layout.GetBlockLength();
    m_nEntries = static_cast<uint32_t>((uint64_t(layout.GetLength()) + blockLength - 1) / blockLength);
    // Both divisions round up: 2500 entries take 3 pages, the last with 452 entries. A stream of
    // length 0 has no entries, and Locate then finds nothing.
    m_nPages = (m_nEntries + kPageEntries - 1) / kPageEntries;
    m_pages = std::make_unique<std::atomic<uint32_t*>[]>(m_nPages);
}

uint32_t CMapBlockTable::EntriesOfPage(uint32_t page) const
{
    return std::min(kPageEntries, m_nEntries - page * kPageEntries);
}

const uint32_t* CMapBlockTable::Page(IMapFileSource& source, uint32_t page)
{
    std::atomic<uint32_t*>& slot = m_pages[page];
    // Acquire pairs with the exchange below: whoever sees the pointer also sees the entries filled
    // in.
    if (uint32_t* loaded = slot.load(std::memory_order_acquire))
        return loaded;
    const uint32_t count = EntriesOfPage(page);
    auto entries = std::make_unique_for_overwrite<uint32_t[]>(count);
    auto* bytes = reinterpret_cast<unsigned char*>(entries.get());
    // A failed read leaves the slot null, so the next call for this page tries again.
    if (!source.ReadAt(m_layout.EntryOffset(page * kPageEntries), bytes, count * CMapFileLayout::kEntrySize))
        return nullptr;
    // Converts in place: the bytes of an entry are read before its value overwrites them.
    for (uint32_t i = 0; i < count; ++i)
        entries[i] = CMapFileLayout::ReadU32(bytes + i * CMapFileLayout::kEntrySize);
    // Threads that read the same page at once keep the first one.
    uint32_t* expected = nullptr;
    if (slot.compare_exchange_strong(expected, entries.get(), std::memory_order_acq_rel))
        return entries.release();
    // The exchange has put the other thread's page into expected; this thread's copy is freed on
    // return.
    return expected;
}

std::optional<CMapBlockTable::TLocation> CMapBlockTable::Locate(IMapFileSource& source, uint32_t index)
{
    if (index >= m_nEntries)
        return std::nullopt;
    const uint32_t page = index / kPageEntries;
    const uint32_t* entries = Page(source, page);
    if (entries == nullptr)
        return std::nullopt;
    const uint32_t inPage = index % kPageEntries;
    TLocation location{m_layout.ParseEntry(entries[inPage])};
    // Records written in block order end where the next one starts, the last one where the table starts.
    const uint32_t end = inPage + 1 < EntriesOfPage(page) ? m_layout.ParseEntry(entries[inPage + 1]).offset
                         : index + 1 == m_nEntries        ? m_layout.GetHeader().tableOffset
                                                          : 0;
    // Records at 200 and 950 give a span of 750. The span stays 0 when the next record does not
    // lie behind this one, and for the last entry of a page with more pages after it, such as
    // index 1023, whose successor would cost another page read.
    if (end > location.entry.offset)
        location.recordSpan = end - location.entry.offset;
    return location;
}
}  // namespace Library

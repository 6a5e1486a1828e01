/*
 * Opens a map's search index file, checks its structure before anything is looked up in it, and
 * then serves reads from its sections under one recursive lock per pack. Open runs the footer,
 * info and type checks and gives up at the first thing that does not fit. After that getReader
 * hands out readers that each keep the lock until they are released, while ReadAt does a single
 * locked read. They share one file position, and m_pPositioned records which reader it currently
 * belongs to. Unload drops the file, after which both ways of reading are refused.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchPack.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/StreamUtils.h"

#include "Library/Source/File/CFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace Search
{
namespace Layout = SearchPackLayout;

// Holds the pack's lock while it lives. The thread's file position belongs to the reader that seeked last, so a
// reader whose position another reader of the same thread moved seeks back before it reads.
class CSearchPack::SearchPackReader final : public CSearchBundle::Reader
{
public:
    static constexpr size_t kOnHeap = SIZE_MAX;

    SearchPackReader(CSearchPack& pack, std::unique_lock<std::recursive_mutex> lock, size_t slot)
        : m_pack(pack), m_lock(std::move(lock)), m_slot(slot)
    {
    }
    ~SearchPackReader() override
    {
        // The pack must not keep a pointer to a dead reader: a later one built in the same slot
        // has the same address and would pass for the one that seeked last.
        if (m_pack.m_pPositioned == this)
            m_pack.m_pPositioned = nullptr;
    }

    void Release() override;

    bool seek(ESearchPackSection section, uint32_t pos) override
    {
        const auto index = static_cast<size_t>(section);
        // A position equal to the size is refused too, so an empty section cannot be entered even
        // at 0.
        if (index >= Layout::kSectionCount || pos >= m_pack.m_sectionSizes[index])
            return false;
        // Cannot wrap: readFooter has placed every section inside a file of at most INT32_MAX
        // bytes.
        const uint32_t absolute = m_pack.m_sectionStarts[index] + pos;
        if (!StreamUtils::seekBinary(m_pack.m_pFile.get(), absolute))
            return false;
        m_pack.m_pPositioned = this;
        m_nPosition = absolute;
        m_nSectionEnd = m_pack.m_sectionStarts[index] + m_pack.m_sectionSizes[index];
        return true;
    }

    bool read(void* destination, uint32_t size) override
    {
        if (size > remaining())
            return false;
        if (size == 0)
            return true;
        // Say this reader stands at 104 and another of the thread has since moved the file to 500:
        // the file is brought back to 104 before reading.
        if (m_pack.m_pPositioned != this)
        {
            if (!StreamUtils::seekBinary(m_pack.m_pFile.get(), m_nPosition))
                return false;
            m_pack.m_pPositioned = this;
        }
        if (!StreamUtils::readBinary(m_pack.m_pFile.get(), destination, size))
        {
            // Where the failed read left the file is unknown: the next read seeks again.
            m_pack.m_pPositioned = nullptr;
            return false;
        }
        m_nPosition += size;
        return true;
    }

    // Never wraps, since seek places the position below the section's end and read moves it by at
    // most what remains.
    uint32_t remaining() const override { return m_nSectionEnd - m_nPosition; }

    uint32_t sectionSize(ESearchPackSection section) const override { return m_pack.GetSectionSize(section); }

private:
    // The pack has to outlive its readers, as each unlocks the pack's mutex and may clear
    // m_pPositioned when it ends.
    CSearchPack& m_pack;
    std::unique_lock<std::recursive_mutex> m_lock;
    const size_t m_slot;  // in the pack's slots, or kOnHeap
    uint32_t m_nPosition = 0;
    uint32_t m_nSectionEnd = 0;
};

// The storage of a few readers: the readers of a lookup, taken one after another, allocate nothing. A thread that
// holds more at once than there are slots takes the others from the heap.
struct CSearchPack::ReaderSlots
{
    static constexpr size_t kCount = 4;

    struct Slot
    {
        // Raw storage, whose own destruction runs no reader's destructor: Release calls it
        // explicitly.
        alignas(SearchPackReader) std::byte bytes[sizeof(SearchPackReader)];
    };
    std::array<Slot, kCount> slots;
    std::array<bool, kCount> used{};
};

void CSearchPack::SearchPackReader::Release()
{
    if (m_slot == kOnHeap)
    {
        // Here the member lock is given up by the destructor itself, after its body has finished
        // with the pack.
        delete this;
        return;
    }
    // Once the lock is given up, another thread may build its reader in this slot: the lock outlives the reader,
    // and the slot is given back while it is still held.
    const std::unique_lock<std::recursive_mutex> lock = std::move(m_lock);
    // Taken before the destructor runs, because m_pack and m_slot are gone afterwards.
    bool& used = m_pack.m_readerSlots->used[m_slot];
    this->~SearchPackReader();
    used = false;
}

CSearchPack::CSearchPack(std::shared_ptr<Library::CFile> file, const Library::CIso& iso)
    : m_pFile(std::move(file)), m_readerSlots(std::make_unique<ReaderSlots>()), m_iso(iso)
{
}

// Defined here because ReaderSlots, which a unique_ptr member deletes, has to be complete at this
// point.
CSearchPack::~CSearchPack() = default;

std::unique_ptr<CSearchPack> CSearchPack::Open(std::shared_ptr<Library::CFile> file, const Library::CIso& iso)
{
    std::unique_ptr<CSearchPack> pack(new CSearchPack(std::move(file), iso));
    if (!pack->m_pFile)
        pack->Refuse("the map has no search index file");
    // The order matters: readInfo needs the section bounds from readFooter, and checkTypeInfos the
    // records that readInfo has filled. No lock is taken, as the pack has not been handed out yet.
    pack->readFooter();
    pack->readInfo();
    pack->checkTypeInfos();
    return pack;
}

void CSearchPack::Refuse(const std::string& reason) const
{
    RefusePack(m_iso, reason);
}

void CSearchPack::readFooter()
{
    Library::CFile* file = m_pFile.get();
    const uint32_t length = file->GetLength();
    if (length > static_cast<uint32_t>(INT32_MAX))
        Refuse("the file of " + std::to_string(length) + " bytes is too long");
    uint8_t countBytes[Layout::kCountSize] = {};
    if (length < Layout::kCountSize || !StreamUtils::seekBinary(file, length - Layout::kCountSize) ||
        !StreamUtils::readBinary(file, countBytes, Layout::kCountSize))
        Refuse("the file of " + std::to_string(length) + " bytes has no footer");
    const uint32_t count = StreamUtils::LoadLittleEndian<uint16_t>(countBytes);
    if (count == 0 || count > Layout::kSectionCount)
        Refuse("footer count " + std::to_string(count) + " outside 1 to 30");
    const uint32_t footerSize = Layout::kCountSize + Layout::kStartSize * count;
    if (length < footerSize)
        Refuse("the file of " + std::to_string(length) + " bytes is shorter than its footer of " +
               std::to_string(footerSize));
    const uint32_t footerStart = length - footerSize;
    std::vector<uint8_t> starts(Layout::kStartSize * count);
    if (!StreamUtils::seekBinary(file, footerStart) ||
        !StreamUtils::readBinary(file, starts.data(), uint32_t(starts.size())))
        Refuse("the footer cannot be read");
    for (uint32_t i = 0; i < Layout::kSectionCount; ++i)
    {
        // A footer may store fewer starts than there are sections. With 28 of 30, sections 28 and
        // 29 take the start stored at 27.
        const uint32_t stored = i < count ? i : count - 1;
        const uint32_t start = StreamUtils::LoadLittleEndian<uint32_t>(starts.data() + Layout::kStartSize * stored);
        if (start > footerStart)
            Refuse("section " + std::to_string(i) + " starts at " + std::to_string(start) + ", past the footer at " +
                   std::to_string(footerStart));
        // Ascending starts, with the footer as upper bound, keep the size subtraction below from
        // wrapping; starts of 100 and 250 give the first section a size of 150.
        if (i > 0 && start < m_sectionStarts[i - 1])
            Refuse("section " + std::to_string(i) + " starts at " + std::to_string(start) + ", before section " +
                   std::to_string(i - 1) + " at " + std::to_string(m_sectionStarts[i - 1]));
        m_sectionStarts[i] = start;
    }
    for (size_t i = 0; i < Layout::kSectionCount; ++i)
    {
        const uint32_t end = i + 1 < Layout::kSectionCount ? m_sectionStarts[i + 1] : footerStart;
        m_sectionSizes[i] = end - m_sectionStarts[i];
    }
}

void CSearchPack::readInfo()
{
    const auto info = static_cast<size_t>(ESearchPackSection::Info);
    const uint32_t size = m_sectionSizes[info];
    std::vector<uint8_t> bytes(size);
    if (!StreamUtils::seekBinary(m_pFile.get(), m_sectionStarts[info]) ||
        !StreamUtils::readBinary(m_pFile.get(), bytes.data(), size))
        Refuse("the info section cannot be read");
    StreamUtils::CByteCursor cursor(bytes.data(), bytes.data() + bytes.size());
    Library::LONGRECT boundary;
    uint32_t version = 0;
    if (!cursor.Read(boundary.lLeft) || !cursor.Read(boundary.lTop) || !cursor.Read(boundary.lRight) ||
        !cursor.Read(boundary.lBottom) || !cursor.Read(version))
        Refuse("the info section of " + std::to_string(size) + " bytes has no version");
    const uint32_t number = GetVersionNumber(version);
    if (number < Layout::kMinVersion || number > Layout::kMaxVersion)
        Refuse("unsupported version " + std::to_string(number));
    // Both forms follow the whole word, flags included.
    if (version >= 2 && !cursor.ReadBytes(m_infoValue.data(), m_infoValue.size()))
        Refuse("the info section of " + std::to_string(size) + " bytes has no info value");
    const uint32_t recordSize = version >= 3 ? Layout::kLongTypeInfoSize : Layout::kShortTypeInfoSize;
    // Checked for the records of all types at once, so the loop below can take the cursor's
    // position and skip without testing.
    if (cursor.Remaining() < recordSize * SearchData::kTypeCount)
        Refuse("the info section of " + std::to_string(size) + " bytes is too short for its type infos");
    // Must be set before the loop, as readTypeInfo chooses the record form by it.
    m_nVersion = version;
    m_boundary = boundary;
    for (SearchDataInfo& typeInfo : m_typeInfos)
    {
        readTypeInfo(typeInfo, cursor.Position());
        cursor.Skip(recordSize);
    }
}

void CSearchPack::readTypeInfo(SearchDataInfo& info, const uint8_t* bytes) const
{
    info.m_tokenDataSize = bytes[0];
    info.m_targetSize = bytes[1];
    info.m_hasCoarsePosition = bytes[2];
    info.m_hasTokenData = bytes[3];
    info.m_hasLanguage = bytes[4];
    info.m_reduceFlag = bytes[5];
    // The longer form inserts the parent index flag at byte 6 and the parent type at bytes 7 to
    // 10, which moves the multilingual flag from byte 6 to byte 11. The short form leaves both
    // parent fields untouched.
    if (m_nVersion >= 3)
    {
        info.m_hasParentIndex = bytes[6];
        info.m_parentType = StreamUtils::LoadLittleEndian<uint32_t>(bytes + 7);
        info.m_hasMultilangNames = bytes[11];
    }
    else
    {
        info.m_hasMultilangNames = bytes[6];
    }
}

void CSearchPack::checkTypeInfos() const
{
    for (size_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        const SearchDataInfo& info = m_typeInfos[type];
        // A type without a token section is not held to the limits below.
        if (!info.HasTokenSection())
            continue;
        if (info.m_targetSize == 0 || info.m_targetSize > 4)
            Refuse("type " + std::to_string(type) + " has token targets of " + std::to_string(info.m_targetSize) +
                   " bytes");
        if (info.m_tokenDataSize < info.FieldBytes())
            Refuse("type " + std::to_string(type) + " has token records of " + std::to_string(info.m_tokenDataSize) +
                   " bytes for fields of " + std::to_string(info.FieldBytes()));
        if (info.m_hasParentIndex != 0 && info.m_parentType >= SearchData::kTypeCount)
            Refuse("type " + std::to_string(type) + " names parent type " + std::to_string(info.m_parentType));
    }
}

CSearchBundle::ReaderPtr CSearchPack::getReader()
{
    std::unique_lock lock(m_mutex);
    if (!m_pFile)
        return nullptr;
    ReaderSlots& storage = *m_readerSlots;
    for (size_t slot = 0; slot < ReaderSlots::kCount; ++slot)
    {
        // A slot stays marked only while its reader holds the lock, so a taken slot found here
        // belongs to this thread; the fifth reader it holds at once goes to the heap.
        if (storage.used[slot])
            continue;
        storage.used[slot] = true;
        return ReaderPtr(new (storage.slots[slot].bytes) SearchPackReader(*this, std::move(lock), slot));
    }
    return ReaderPtr(new SearchPackReader(*this, std::move(lock), SearchPackReader::kOnHeap));
}

bool CSearchPack::ReadAt(ESearchPackSection section, uint32_t pos, void* destination, uint32_t size)
{
    const auto index = static_cast<size_t>(section);
    // Tested before locking, since the sizes are set while the pack is opened. The 64-bit sum
    // keeps a position near the top of the range from wrapping to a small end.
    if (index >= Layout::kSectionCount || uint64_t(pos) + size > m_sectionSizes[index])
        return false;
    const std::lock_guard lock(m_mutex);
    if (!m_pFile)
        return false;
    if (size == 0)
        return true;
    // The file position moves: a reader of this thread seeks back before it reads.
    m_pPositioned = nullptr;
    return StreamUtils::seekBinary(m_pFile.get(), m_sectionStarts[index] + pos) &&
           StreamUtils::readBinary(m_pFile.get(), destination, size);
}

void CSearchPack::Unload()
{
    std::lock_guard lock(m_mutex);
    m_pFile.reset();
    m_pPositioned = nullptr;
    // Kept as an atomic beside the file pointer so that IsUnloaded answers without the mutex, even
    // while another thread's reader holds it.
    m_bUnloaded.store(true, std::memory_order_release);
}

bool CSearchPack::IsUnloaded()
{
    return m_bUnloaded.load(std::memory_order_acquire);
}
}  // namespace Search

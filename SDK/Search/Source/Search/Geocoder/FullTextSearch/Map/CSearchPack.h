#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchBundle.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataInfo.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Library
{
class CFile;
}  // namespace Library

namespace Search
{
// One map's search pack (".fts", SearchPackLayout.h): its section table and info, read and checked once when the
// pack is opened, and the readers through which everything else is read on demand.
//
//   std::unique_ptr<CSearchPack> pack = CSearchPack::Open(bundle.GetFileHandle(MfpFtsFile), bundle.GetIso());
//   auto reader = pack->getReader();
class CSearchPack final : public CSearchBundle
{
public:
    // Reads and checks the footer and the info section. Throws pack_error, naming the lie, for a file too short
    // for its footer, a count of sections outside 1 to 30, starts that do not ascend or lie past the footer, an
    // info section too short for its records, a version outside 2 to 11 and type infos whose token records could
    // not hold their fields; a null file is refused as well.
    static std::unique_ptr<CSearchPack> Open(std::shared_ptr<Library::CFile> file, const Library::CIso& iso);
    ~CSearchPack() override;

    ReaderPtr getReader() override;
    // Exactly size bytes of the section from pos on, under the pack's lock, without a reader: false when the
    // section does not hold them or the pack is unloaded. A reader of the calling thread still reads from its own
    // position afterwards.
    bool ReadAt(ESearchPackSection section, uint32_t pos, void* destination, uint32_t size);
    void Unload() override;
    bool IsUnloaded() override;

    uint32_t GetVersion() const { return m_nVersion; }
    // Of a type below 9.
    const SearchDataInfo& GetTypeInfo(SearchData::Type type) const { return m_typeInfos.at(type); }
    const Library::LONGRECT& GetBoundary() const { return m_boundary; }
    const Library::CIso& GetIso() const { return m_iso; }
    uint32_t GetSectionSize(ESearchPackSection section) const
    {
        return m_sectionSizes.at(static_cast<size_t>(section));
    }

private:
    class SearchPackReader;
    struct ReaderSlots;

    CSearchPack(std::shared_ptr<Library::CFile> file, const Library::CIso& iso);
    void readFooter();
    void readInfo();
    void readTypeInfo(SearchDataInfo& info, const uint8_t* bytes) const;
    void checkTypeInfos() const;
    [[noreturn]] void Refuse(const std::string& reason) const;

    std::recursive_mutex m_mutex;
    std::shared_ptr<Library::CFile> m_pFile;
    // Set once the file is let go, under the lock: asking needs no lock, as the joins ask after every assignment.
    std::atomic<bool> m_bUnloaded{false};
    // The reader whose position the calling thread's file position is; only the lock's holder looks at it.
    const SearchPackReader* m_pPositioned = nullptr;
    // Where the lock's holder keeps its readers, which a lookup takes one after another; only it looks at them.
    const std::unique_ptr<ReaderSlots> m_readerSlots;

    uint32_t m_nVersion = 0xFFFFFFFF;
    std::array<uint8_t, SearchPackLayout::kInfoValueSize> m_infoValue{};
    std::array<SearchDataInfo, SearchData::kTypeCount> m_typeInfos{};
    Library::LONGRECT m_boundary;
    const Library::CIso m_iso;
    std::array<uint32_t, SearchPackLayout::kSectionCount> m_sectionStarts{};
    std::array<uint32_t, SearchPackLayout::kSectionCount> m_sectionSizes{};
};
}  // namespace Search

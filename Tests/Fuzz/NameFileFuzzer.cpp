// Feeds arbitrary bytes to a country map as its name file and its POI name file: the multilingual tables are
// taken or refused, and names read from them, singly, in batches and field by field, come whole or fail; no read
// goes past the file or hangs.
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/Async/InlineExecutor.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/NameResolution.h"
#include "MapReader/Source/MapReader/MapObjects/NamesElement.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <cstring>
#include <vector>

namespace
{
// Asks for the future's exception and drops the answer, so a failed read counts as an ordinary
// outcome.
template <class T> void Settle(Library::CFuture<T> future)
{
    future.GetException();
}

// The input's first words, as offsets and indexes of every kind.
std::vector<int32_t> OffsetsOf(const uint8_t* data, size_t size)
{
    // These five are tried even on empty input. The loop adds at most seven words, up to twelve in
    // all, and ignores a tail shorter than four bytes: 10 bytes of input give two more offsets at
    // most.
    std::vector<int32_t> offsets = {12, 0x08000000, 0x08000001, int32_t(0x80000000), int32_t(0x80000003)};
    for (size_t at = 0; at + 4 <= size && offsets.size() < 12; at += 4)
    {
        int32_t word = 0;
        // Copied byte by byte because the input need not be aligned for an int32_t.
        std::memcpy(&word, data + at, sizeof(word));
        if (word != -1)
            offsets.push_back(word);
    }
    return offsets;
}

// Takes the table's place from the parsed header where there is one, then sends the same offsets
// through the batch reader, the single reader and the CNamesElement lookup.
void ReadNames(const std::shared_ptr<const MapReader::CMMFMap>& map, EMapFileType kind, const uint8_t* data,
               size_t size)
{
    const std::shared_ptr<Library::CFile> file = map->GetFileHandle(kind);
    if (!file)
        return;
    int32_t table = -1;
    int32_t defaults = -1;
    int32_t maxIndex = -1;
    MultiTableOffsetType layout = MultiTablePlain;
    Library::CFuture<CMapLangTable::Ptr> header = map->GetMultilangTableHeader(kind);
    // A failed or null header is no reason to stop: the values stay at -1 with the plain layout,
    // and the reads below run with those.
    if (!header.HasException())
    {
        if (const CMapLangTable::Ptr values = header.GetValue())
        {
            table = values->getMultilangOffset();
            defaults = values->getMultilangDefaultOffset();
            maxIndex = values->getMaxIndex();
            layout = values->getMultilangOffsetType();
        }
    }
    // The narrow pass takes its table offset straight from the input's second word, or 0 when
    // there are fewer than 8 bytes, so it can point anywhere, even below zero.
    int32_t poiTable = 0;
    if (size >= 8)
        std::memcpy(&poiTable, data + 4, sizeof(poiTable));
    const std::vector<int32_t> offsets = OffsetsOf(data, size);
    for (const bool wide : {true, false})
    {
        const int32_t tableOffset = wide ? table : poiTable;
        Settle(MapReader::Name::Detail::MultiReadName(map, file, offsets, tableOffset, defaults, maxIndex, layout, wide,
                                                      Library::InlineExecutor()));
        for (const int32_t offset : offsets)
            Settle(MapReader::Name::Detail::ReadName(map, file, tableOffset, defaults, maxIndex, layout, offset, wide,
                                                     Library::InlineExecutor()));
    }
    Root::CString text;
    for (const int32_t offset : offsets)
        CNamesElement::GetNameFromFileStartOffset(offset, kind, text, map.get());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    // All three files are in place before LoadMap is called on the level-2 path.
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.l2g"), "level 2");
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.nam"), data, size);
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.pnm"), data, size);
    MorvaTest::TestMapServices services;
    auto map = std::make_shared<MapReader::CMMFMap>(services);
    if (!map->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly))
        return 0;
    // Both files hold the same bytes, so one input tries the same offsets under either file kind.
    ReadNames(map, MfpNameFile, data, size);
    ReadNames(map, MfpPoiNameFile, data, size);
    return 0;
}

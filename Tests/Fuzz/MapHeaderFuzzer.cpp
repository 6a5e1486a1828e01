// Feeds arbitrary bytes to a country map as its header, from a ".header" file and as the header bytes of an online
// map: the map must take a whole, plain header or refuse it with a reason, never throw or read past the bytes.
#include "Fuzz/Support/FuzzRoots.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.l2g"), "level 2");
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.header"), data, size);
    MorvaTest::TestMapServices services;

    MapReader::CMMFMap fromFile(services);
    if (fromFile.LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly))
        fromFile.LoadMapHeader();

    MapReader::CMMFMap online(services);
    if (online.LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly))
        online.SetMapHeader(std::vector<uint8_t>(data, data + size));
    return 0;
}

// Feeds arbitrary bytes to the road block parsers as a level-0 block (with and without united rectangles, the
// bytes also standing for the routing graph file), a level 1 to 3 block and a railway block: each block is read
// whole or refused with out_of_range, a read error or an unreadable graph node, never read past its bytes, and
// no count or point run from the bytes sizes an allocation beyond them.
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"
#include "MapReader/Source/MapReader/Road/Level123RoadRecord.h"
#include "MapReader/Source/MapReader/Road/RailwayRecord.h"
#include "Support/MapFixtures/GraphNodeBytes.h"

#include <cstdint>
#include <stdexcept>

namespace
{
template <class Parse>
void ReadOrRefuse(Parse parse)
{
    try
    {
        parse();
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
    }
    catch (const Library::CFile::read_error&)
    {
    }
    catch (const std::logic_error&)
    {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace MapReader::RoadReader;
    const MorvaTest::CGraphNodeBytes graph(MapWriter::Bytes(data, data + size));
    for (const bool united : {true, false})
    {
        Level0Context level0;
        level0.m_bUnitedRectangles = united;
        level0.m_mask = MapReader::CAttributeMask::defNewRoadAttributeMask;
        level0.m_elementType = MapReader::TElementType::RoadClass1;
        level0.m_pGraphNodes = &graph;
        ReadOrRefuse([&] { ReadLevel0Block(data, size, 0, level0); });

        Level123Context level123;
        level123.m_bUnitedRectangles = united;
        level123.m_mask = MapReader::CAttributeMask::defNewRoadAttributeMask;
        ReadOrRefuse([&] { ReadLevel123Block(data, size, 0, level123); });
    }
    ReadOrRefuse([&] { ReadRailwayBlock(data, size, 0, MapReader::TElementType::Railway); });
    return 0;
}

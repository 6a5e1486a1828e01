// Feeds arbitrary bytes, after a selector byte, to the parsers of the blocks of bridges and tunnels, motorway exits
// and world borders, and of city centres: each block gives objects that its bytes hold (every brunnel and border
// with at least one point) or is refused with its error, never read past.
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapObjects/BorderBlock.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelElement.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterBlock.h"
#include "MapReader/Source/MapReader/MapObjects/ExitElement.h"
#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace
{
constexpr uint32_t kPosition = 1000;
const Library::LONGRECT kEverywhere(-18000000, 9000000, 18000000, -9000000);
using MorvaTest::kGermany;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

void ParseAs(uint8_t kind, const std::vector<uint8_t>& block)
{
    switch (kind % 4)
    {
    case 0:
        for (const auto& brunnel : MapReader::CBrunnelElement::Parse(block, kPosition, kEverywhere, kGermany))
            Require(!brunnel->GetPoints().empty() && 22 + 4 * brunnel->GetPoints().size() <= block.size());
        break;
    case 1:
        Require(MapReader::ExitElement::Parse(std::make_shared<MorvaTest::TestMapServices>(), block, kPosition,
                                              kEverywhere, kGermany)
                        .size() *
                    17 <=
                block.size());
        break;
    case 3:
    {
        const auto centres = MapReader::CityCenterDataWrapper::Parse(block, kPosition, kGermany, MapReader::Lod(0));
        Require(centres.centers.size() == centres.nameOffsets.size() &&
                1 + 12 * centres.centers.size() <= block.size());
        break;
    }
    default:
        for (const auto& border : MapReader::BorderBlock::Parse(block, kPosition))
            Require(!border->GetVertices().empty() && 9 + 4 * border->GetVertices().size() <= block.size());
        break;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    try
    {
        ParseAs(data[0], std::vector<uint8_t>(data + 1, data + size));
    }
    catch (const Library::CFile::read_error&)
    {
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}

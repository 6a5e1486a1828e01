#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "Library/Source/Async/CPromise.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
using Tile = std::shared_ptr<int>;
using Wrapper = Map::CMapReaderWrapper<Tile>;

// A map reader whose reads the test resolves: each read's promise, in the order they were asked for.
struct CReads
{
    Wrapper::ReadFunction Function()
    {
        return [this](const Library::LONGRECT&, const MapReader::Lod&)
        {
            promises.push_back(std::make_shared<Library::CPromise<Root::Enumerator<Tile>>>());
            return promises.back()->GetFuture();
        };
    }
    void Answer(size_t read, std::vector<int> values)
    {
        std::vector<Tile> tiles;
        for (const int value : values)
            tiles.push_back(std::make_shared<int>(value));
        promises[read]->SetValue(std::make_unique<Root::CContainerEnumerator<std::vector<Tile>>>(std::move(tiles)));
    }

    std::vector<std::shared_ptr<Library::CPromise<Root::Enumerator<Tile>>>> promises;
};

const Map::CTile kCell(Library::LONGRECT(0, 20000, 20000, 0), MapReader::Lod::FromNew(0));

std::vector<int> Values(const Wrapper::Tiles& tiles)
{
    std::vector<int> values;
    for (const Tile& tile : *tiles)
        values.push_back(*tile);
    return values;
}

// A cell is read once while its read is in flight, then answered from the cache; any change of the loaded maps
// (maps loaded, about to be released, released) empties the cache, and the next look reads the cell again. A cell
// cached before a map loaded would otherwise never show that map's tiles.
TEST(CMapReaderWrapperTest, ACellIsReadOnceAndForgottenWhenTheLoadedMapsChange)
{
    const struct
    {
        const char* name;
        sigslot::signal<const MapReader::MapList&> MapReader::MapSignals::*signal;
    } changes[] = {{"maps loaded", &MapReader::MapSignals::MapsLoaded},
                   {"maps about to be released", &MapReader::MapSignals::MapsWillRelease},
                   {"maps released", &MapReader::MapSignals::MapsDidRelease}};
    for (const auto& change : changes)
    {
        SCOPED_TRACE(change.name);
        MapReader::MapSignals signals;
        Wrapper wrapper(256, 20000, 20000, signals);
        CReads reads;
        EXPECT_EQ(wrapper.Read(kCell, reads.Function()), nullptr);
        EXPECT_EQ(wrapper.Read(kCell, reads.Function()), nullptr);
        ASSERT_EQ(reads.promises.size(), 1u);
        reads.Answer(0, {3, 1, 2});
        ASSERT_NE(wrapper.Read(kCell, reads.Function()), nullptr);
        EXPECT_EQ(Values(wrapper.Read(kCell, reads.Function())), (std::vector<int>{3, 1, 2}));

        (signals.*change.signal).emit({});
        EXPECT_EQ(wrapper.Read(kCell, reads.Function()), nullptr);
        EXPECT_EQ(reads.promises.size(), 2u);
    }
}

// A failed read only clears the pending mark: the next look asks again. A read that ends after the wrapper went
// finds nothing to fill.
TEST(CMapReaderWrapperTest, AFailedReadIsAskedAgainAndALateOneIsDropped)
{
    MapReader::MapSignals signals;
    CReads reads;
    {
        Wrapper wrapper(256, 20000, 20000, signals);
        wrapper.Read(kCell, reads.Function());
        reads.promises[0]->SetException(std::make_exception_ptr(std::runtime_error("cut short")));
        bool pending = false;
        EXPECT_FALSE(wrapper.GetPendingTiles()->Find(kCell, pending));
        EXPECT_EQ(wrapper.Read(kCell, reads.Function()), nullptr);
        EXPECT_EQ(reads.promises.size(), 2u);
    }
    reads.Answer(1, {5});
}

// A read in flight while the loaded maps change read the old maps: it is dropped when it ends, and the next look
// reads the cell again from the maps loaded now.
TEST(CMapReaderWrapperTest, AReadInFlightWhenTheMapsChangeIsDropped)
{
    MapReader::MapSignals signals;
    Wrapper wrapper(256, 20000, 20000, signals);
    CReads reads;
    wrapper.Read(kCell, reads.Function());
    signals.MapsWillRelease.emit({});
    EXPECT_EQ(wrapper.Read(kCell, reads.Function()), nullptr);
    EXPECT_EQ(reads.promises.size(), 1u);
    reads.Answer(0, {4});
    EXPECT_EQ(wrapper.Read(kCell, reads.Function()), nullptr);
    ASSERT_EQ(reads.promises.size(), 2u);
    reads.Answer(1, {6, 7});
    EXPECT_EQ(Values(wrapper.Read(kCell, reads.Function())), (std::vector<int>{6, 7}));
}
}  // namespace

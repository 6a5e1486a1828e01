#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"
#include "MapWriter/Folder/MapFileKind.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/WriterFixtures/RectangleMaps.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace MorvaTest
{
// Maps of RectangleMaps (Germany, its neighbour Austria, the world) written block-compressed or plain, as the
// parameter says, and loaded by the map manager; the rectangles of a query's result read as "{map} {name}", the
// name being the one element of each level rectangle or area cell.
//
//   Load({RectangleMaps::Germany(), RectangleMaps::Austria()});
//   EXPECT_EQ(Names(GetLevelRectangles(*m_manager, Lod(0), false, box), EMapFileKind::Level2),
//             InLoadedOrder({{"aut", {"aut AT"}}, {"deu", {"deu ES1"}}}));
class RectangleMapsFixture : public FileHandlingMapManagerFixture
{
protected:
    void Load(const std::vector<RectangleMaps::Map>& maps);

    // The names of the result's rectangles, read from the files of kind, in the result's order; "?" for one that
    // is none of them. Each must come with its header.
    std::vector<std::string> Names(Library::CFuture<std::vector<MapRectangleHandle>> query,
                                   MapWriter::EMapFileKind kind) const;

private:
    std::map<std::tuple<std::string, MapWriter::EMapFileKind, uint32_t>, std::string> m_names;
};
}  // namespace MorvaTest

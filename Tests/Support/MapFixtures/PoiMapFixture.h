#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/PoiMaps.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace MorvaTest
{
// The map manager with a map loaded from a POI file the test describes: "fra" unless given; a table of cases loads
// each case as a map of its own.
//
//   Load(file);
//   CPoiTile tile(m_manager, 1, m_iso, rect, static_cast<int>(m_poi.tiles[0].offset), false);
class PoiMapFixture : public MapManagerFixture
{
protected:
    void Load(const MapWriter::PoiFile& file, const Library::CIso& iso = Library::CIso("fra"))
    {
        m_iso = iso;
        Write(PoiMapFolder(iso.GetText(), file, m_poi));
        ASSERT_TRUE(m_manager->LoadMaps({iso}));
    }

    // The value of a future that must resolve in time; a failure throws its exception, a future that does not
    // resolve std::runtime_error.
    template <class T> static T Value(Library::CFuture<T> future)
    {
        if (!ResolvesInTime(future))
            throw std::runtime_error("the future did not resolve in time");
        return future.GetValue();
    }

    Library::CIso m_iso{"fra"};
    MapWriter::WrittenPoiFile m_poi;
};
}  // namespace MorvaTest

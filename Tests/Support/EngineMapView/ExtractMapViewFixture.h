#pragma once

#include "Support/EngineMapView/EngineMapViewFixture.h"
#include "Support/EngineMapView/ExtractViews.h"
#include "Support/Environment/BuiltExtracts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace MorvaTest
{
// The engine's map view over the extract of the test's parameter: its built map loaded beside Monaco's, and the
// extract's own OpenStreetMap data read apart by the reader the test hands in (its file and the box it was cut to),
// once the map is loaded.
//
//   class MyTest : public MorvaTest::ExtractMapViewFixture<Roads>
//   {
//   protected:
//       MyTest() : ExtractMapViewFixture([](const std::string& file, const auto&) { return ReadRoads(file); }) {}
//   };
//   TEST_P(MyTest, ...) { LookDown(GetParam().centre, 600.0f); Draw(); ... m_osm ... }
template <typename OsmData>
class ExtractMapViewFixture : public EngineMapViewFixture, public ::testing::WithParamInterface<ExtractView>
{
protected:
    using Reader = std::function<OsmData(const std::string& file, const std::array<double, 4>& box)>;

    explicit ExtractMapViewFixture(Reader read, Library::CSize size = Library::CSize{320, 240})
        : EngineMapViewFixture(size), m_read(std::move(read))
    {
    }

    void SetUp() override
    {
        EngineMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Monaco's map is loaded already.
        if (std::string(GetParam().extract.code) != "mco")
            LoadExtractMap(GetParam().extract);
        if (HasFatalFailure())
            return;
        m_osm = m_read(ExtractFile(GetParam().extract).string(), GetParam().box);
    }

    OsmData m_osm;

private:
    Reader m_read;
};
}  // namespace MorvaTest

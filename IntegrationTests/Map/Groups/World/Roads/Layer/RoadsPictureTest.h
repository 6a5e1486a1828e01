#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <gtest/gtest.h>

// A 320 by 240 view of Monaco's map with its roads layer alone, and the frame it draws looking straight down.
class RoadsPictureTest : public MorvaTest::MapViewFixture
{
protected:
    RoadsPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    // The roads over the position at the distance, once their tiles are loaded.
    MorvaTest::CPicture RoadsFrame(const Library::DOUBLEPOSITION& position, float distance)
    {
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo) == nullptr)
                {
                    EXPECT_NE(View().CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo), nullptr);
                }
                ShowOnly({Map::EGeometryGroup::Roads});
            });
        LookDown(position, distance);
        Frames(80);
        return LastFrame();
    }
};

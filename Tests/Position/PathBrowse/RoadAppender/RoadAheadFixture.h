#pragma once

#include "Position/Source/PathBrowse/RoadAppender/RoadAppender.h"
#include "Position/Source/PathBrowse/RoadAppender/RoadNetworkAccess.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PositionTest
{
// Built maps loaded through the map manager, read by the road appender through the map reader facade and the
// search module's reverse geocoder: a picture map "deu" whose roads are told by their letters, or the Monaco map.
class RoadAheadFixture : public MorvaTest::MapManagerFixture
{
protected:
    using Batch = std::vector<std::shared_ptr<Position::MatchedInfo>>;

    void TearDown() override
    {
        if (m_search)
            m_search->Deinitialize();
        m_search.reset();
        MorvaTest::MapManagerFixture::TearDown();
    }

    void LoadPicture(const MorvaTest::BuiltMaps::MapPicture& picture)
    {
        m_picture = picture;
        m_map = std::make_unique<MorvaTest::BuiltMaps::PictureMap>(MorvaTest::BuiltMaps::BuildPictureMap(picture));
        Write(m_map->build.folder);
        LoadMap("deu");
    }
    void LoadMap(const char* code)
    {
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(code)}));
        Library::CThreadPoolManager::Initialize();
        m_search = std::make_unique<Search::CSDKSearch>(*m_manager);
        m_search->Initialize();
    }

    Position::NextRoadReader::NetworkAccess Network() const
    {
        return Position::NextRoadReader::NetworkAccess::Over(*MapReader::ISDKMapReader::SharedInstance(),
                                                             *m_search->GetReverseGeocoder());
    }

    Library::LONGPOSITION Junction(char letter) const
    {
        const MapBuilder::GeoPoint position =
            MorvaTest::BuiltMaps::JunctionPosition(MorvaTest::BuiltMaps::ReadPicture(m_picture), letter);
        return {position.x, position.y};
    }
    // The point a fraction of the way from junction a to junction b.
    Library::LONGPOSITION Between(char a, char b, double fraction) const
    {
        const Library::LONGPOSITION from = Junction(a);
        const Library::LONGPOSITION to = Junction(b);
        return {from.lX + int32_t((to.lX - from.lX) * fraction), from.lY + int32_t((to.lY - from.lY) * fraction)};
    }
    MapReader::CObjectId RoadId(const std::string& letters) const
    {
        CGraphElement element;
        element.m_nRoadOffset = m_map->RoadId(letters);
        element.SetIso(Library::CIso("deu"));
        return element.GetRoadId();
    }

    // An appender a quarter of the way along the road from a to b, heading towards b.
    std::shared_ptr<Position::RoadAppender>
    Towards(char a, char b, Position::Trajectory::Policy policy = Position::Trajectory::Policy::Incremental,
            double fraction = 0.25)
    {
        return Towards(a, b, Network(), policy, fraction);
    }
    std::shared_ptr<Position::RoadAppender> Towards(char a, char b, Position::NextRoadReader::NetworkAccess network,
                                                    Position::Trajectory::Policy policy, double fraction = 0.25)
    {
        return std::make_shared<Position::RoadAppender>(Between(a, b, fraction), Junction(a).GetHeading(Junction(b)),
                                                        RoadId(std::string{a, b}), policy, std::move(network));
    }

    static Batch Next(Position::RoadAppender& appender, const std::shared_ptr<Position::MatchedInfo>& last)
    {
        return TakeInTime(appender.GetNextMatch(last));
    }

    // Each record begins where the one before it ends, and covers a part of its road that is not negative.
    static void ExpectContiguous(const Batch& batch, double start)
    {
        double distance = start;
        for (const auto& info : batch)
        {
            EXPECT_DOUBLE_EQ(info->distanceFromStart, distance);
            EXPECT_GE(info->length, 0.0);
            EXPECT_GE(info->entryOffset, 0.0);
            EXPECT_GE(info->exitOffset, 0.0);
            EXPECT_NEAR(info->entryOffset + info->length + info->exitOffset, info->road->GetRoadLength(), 1e-9);
            distance += info->length;
        }
    }

    // "AB>" along the road's geometry (west to east, north to south in the picture), "AB<" against it, "AB?" for
    // no direction.
    std::vector<std::string> Roads(const Batch& batch) const
    {
        std::vector<std::string> roads;
        for (const auto& info : batch)
        {
            const char* mark = info->orientation == Position::Orientation::Forward    ? ">"
                               : info->orientation == Position::Orientation::Backward ? "<"
                                                                                      : "?";
            roads.push_back(m_map->RoadName(info->road->GetOldId()) + mark);
        }
        return roads;
    }

    MorvaTest::BuiltMaps::MapPicture m_picture;
    std::unique_ptr<MorvaTest::BuiltMaps::PictureMap> m_map;
    std::unique_ptr<Search::CSDKSearch> m_search;
};
}  // namespace PositionTest

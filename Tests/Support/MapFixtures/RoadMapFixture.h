#pragma once

#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <gtest/gtest.h>

namespace MorvaTest
{
// The map manager with road maps written as the parameter's file handling says.
//
//   Load(map);  // a RoadMaps::RoadMap, loaded by its code
class RoadMapFixture : public FileHandlingMapManagerFixture
{
protected:
    void Load(const RoadMaps::RoadMap& map)
    {
        Write(RoadMaps::Folder(map, IsCompressed()));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(map.code.c_str())}));
    }
};
}  // namespace MorvaTest

#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReaderSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace MorvaTest
{
// The map manager fixture with map files opened as the parameter says: block-compressed, whose reads complete
// later on the reader's threads, or plain, whose reads complete at once. Tests write their files to match
// (IsCompressed()).
//
//   INSTANTIATE_TEST_SUITE_P(FileHandling, CMyTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
class FileHandlingMapManagerFixture : public MapManagerFixture,
                                      public ::testing::WithParamInterface<MapReader::CMapReaderSettings::EFileHandling>
{
protected:
    void SetUp() override
    {
        Settings().mFileHandling = GetParam();
        MapManagerFixture::SetUp();
    }
    void TearDown() override
    {
        MapManagerFixture::TearDown();
        Settings().mFileHandling = MapReader::CMapReaderSettings::Compressed;
    }

    static bool IsCompressed() { return GetParam() == MapReader::CMapReaderSettings::Compressed; }

    // The values of every loaded map that byMap names, map by map in the order of the loaded maps.
    std::vector<std::string> InLoadedOrder(const std::map<std::string, std::vector<std::string>>& byMap) const
    {
        std::vector<std::string> values;
        for (const Library::CIso& iso : m_manager->GetLoadedMaps())
        {
            const auto found = byMap.find(iso.GetText());
            if (found != byMap.end())
                values.insert(values.end(), found->second.begin(), found->second.end());
        }
        return values;
    }

private:
    static MapReader::CMapReaderSettings& Settings() { return Root::CSingleton<MapReader::CMapReaderSettings>::ref(); }
};

inline const auto kBothFileHandlings =
    ::testing::Values(MapReader::CMapReaderSettings::Compressed, MapReader::CMapReaderSettings::UnCompressed);

inline std::string FileHandlingName(const ::testing::TestParamInfo<MapReader::CMapReaderSettings::EFileHandling>& info)
{
    return info.param == MapReader::CMapReaderSettings::Compressed ? "Compressed" : "Plain";
}
}  // namespace MorvaTest

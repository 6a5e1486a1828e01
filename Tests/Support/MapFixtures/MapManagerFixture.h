#pragma once

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Support/MapFixtures/MapSignalRecorder.h"
#include "Support/Roots/FileLayerFixture.h"

#include <memory>
#include <string>

namespace MorvaTest
{
// The map manager initialised over a fresh file layer whose maps storage folder is "maps" below the writable
// root, with a recorder on its signals; deinitialised at the end, so that every test starts without maps.
//
//   Write(MorvaTest::CountryMapFolder("deu"));
//   m_manager->LoadMaps({Library::CIso("deu")});
//   EXPECT_EQ(m_recorder.Take(), (std::vector<std::string>{"failed: wcl NotFound", "loaded: deu", ...}));
class MapManagerFixture : public FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        m_manager->Initialize();
        m_recorder.Connect(m_manager->m_signals);
    }
    void TearDown() override
    {
        m_manager->Deinitialize();
        FileLayerFixture::TearDown();
    }

    // Writes the folder, and its regions, into the maps storage folder, or into the folder of that name below the
    // writable root.
    void Write(const MapWriter::MapFolder& folder, const std::string& storage = "maps") const
    {
        MapWriter::WriteMapFolder(m_roots.Writable(storage), folder);
    }

    const std::shared_ptr<MapReader::MapManagerImpl> m_manager = MapReader::MapManagerImpl::Create();
    MapSignalRecorder m_recorder;
};
}  // namespace MorvaTest

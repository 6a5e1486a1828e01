#pragma once

#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/SpeedCamFile.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/EngineSession.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Support/Environment/TempFolder.h"

// A built map staged with its camera database and loaded by an engine for the lifetime of the object, for the tests
// that read a built map back as the analyzers read it.
namespace MorvaTest
{
class LoadedMap
{
public:
    explicit LoadedMap(const MapBuilder::MapBuild& map)
        : m_staged(m_storage.Path(), map.folder, MapBuilder::SpeedCamRecordsOf(map.guidance.cameras)),
          m_engine(m_staged.DataRoot()), iso(map.folder.code.c_str()),
          box(map.box.left, map.box.top, map.box.right, map.box.bottom)
    {
        loaded = m_engine.Manager().LoadMaps({iso}) && m_engine.Manager().IsLoaded(iso);
    }

    MapReader::ISDKMapReader& Reader() const { return m_engine.Facade(); }

private:
    TempFolder m_storage;
    MapBuilder::StagedMapFolder m_staged;
    MapBuilder::EngineSession m_engine;

public:
    const Library::CIso iso;
    const Library::LONGRECT box;
    bool loaded = false;
};
}  // namespace MorvaTest

#pragma once

// An application's POIs as content of the maps: a container the map reader's content manager registers, which then
// serves the POIs with the maps' own (drawn, picked and loaded by id like them) and adds one custom POI record per
// POI to the search, whose payload is the POI's id (Morva::Search::ObjectIdPayload). Unregistering removes exactly
// those records. A subclass answers the provider's requests for icon images.
//
//   container->Load(source);
//   const short id = Root::CSingleton<MapReader::CMapContentManager>::ref().Register(container);
//   ...
//   Root::CSingleton<MapReader::CMapContentManager>::ref().Unregister(id);

#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiProvider.h"
#include "MapReader/Source/MapReader/CustomContent/ImageProvider.h"
#include "MapReader/Source/MapReader/CustomContent/SparsePoiDataSource.h"
#include "MapReader/Source/MapReader/MapContent/IPoiContainer.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Morva::CustomContent
{
class GeneralSparseCustomPoiContainer : public MapReader::IPoiContainer
{
public:
    // Replaces the POIs with the source's, served on the running engine's common pool. False, the POIs as they
    // were, when no engine runs, when the provider refuses the source, and once the container was registered (its
    // provider may still be serving).
    bool Load(const MapReader::CustomSparsePoi::ISparsePoiDataSource& source);

    // Called by the content manager: the POIs get their ids under the provider id and their search records. False,
    // and no record, before a successful Load.
    bool Init(short providerId) override;
    // Called by the content manager as it lets the container go: the POIs and their search records go.
    void DeInit() override;
    // Null before a successful Load.
    MapReader::IPoiProvider* GetPoiProvider() override;

    // On the provider's threads: asks for the images of the icons by name, to be handed to the image provider once;
    // false when they will not come.
    virtual bool RequestIcons(const std::set<Root::CString>& iconNames,
                              std::shared_ptr<MapReader::CustomSparsePoi::IImageProvider> imageProvider) = 0;

protected:
    // Loads the POIs of a custom POI JSON file (read through the engine's file layer) on the calling thread. A
    // missing, unreadable or empty file logs "Cannot load custom poi content from file " and the path; a text the
    // JSON reader refuses is logged by it with the reason.
    bool LoadJsonFile(const Root::CFilePath& path);
    // The provider id while registered, else -1.
    short RegisteredId() const;

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<MapReader::CustomSparsePoi::CCustomSparsePoiProvider> m_pProvider;
    // The ids of the search records Init added, in their order.
    std::vector<int> m_recordIds;
    short m_nProviderId = -1;
    bool m_bRegistered = false;
};
}  // namespace Morva::CustomContent

#pragma once

// An application's POIs from a custom POI JSON file, on the maps and in the search from the moment it is made: drawn
// with the maps' POIs, picked and loaded as places by id like them, and found by text search as custom POI results
// whose payload (Morva::Search::ObjectIdPayload) is the POI's id. Their icons are asked of the application through
// its icons loader, on the main thread.
//
//   {"name": "cafes", "vendor": "Morva", "version": "1.0",
//    "data": [{"iso": "mco", "pois": [{"id": 7, "name": "Kiosk", "lon": 7.4246, "lat": 43.7384, "icon": "cup"}]}]}
//
//   const std::shared_ptr<Morva::CustomContent::JSONPoiProvider> cafes =
//       Morva::CustomContent::JSONPoiProvider::Create("poi/cafes.json");
//   cafes->SetIconsLoader([](const auto& ids, auto&& done) { done(LoadImages(ids)); });
//   ...
//   cafes->Unload();

#include "Core/CustomContent/ContentProvider.h"
#include "Core/CustomContent/IconsLoader.h"

#include <memory>
#include <string>

namespace Morva::CustomContent
{
class JSONPoiProvider : public ContentProvider, public IconsLoader
{
public:
    // Reads the file (a path of the engine's file layer, UTF-8) on the engine thread and waits for it. Loading a
    // file again replaces the content loaded from it before, once the new one has loaded: the earlier content is
    // unloaded. Null, and nothing changed, when no engine runs or the file does not load: a missing, unreadable or
    // empty file, or a text the JSON reader refuses, each with its reason in the log.
    static std::shared_ptr<JSONPoiProvider> Create(const std::string& path);
};
}  // namespace Morva::CustomContent

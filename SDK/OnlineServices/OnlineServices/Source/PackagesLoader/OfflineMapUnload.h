#pragma once

// Maps read from the maps folder are unloaded through the map manager before their files change; streamed maps read
// no such file and stay.
//
//   if (!Online::UnloadOfflineMap(Library::CIso("deu")))
//       Refuse();
//   Online::UnloadMapsOfFiles(installData.mDeleteFiles);  // only the maps whose files go

#include "Library/Source/Codes/CIso.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Online
{
// True when no offline map of the code is loaded afterwards: also when none was, or the map is streamed.
bool UnloadOfflineMap(const Library::CIso& iso);
// Whether an offline map of the code is loaded.
bool IsOfflineMapLoaded(const Library::CIso& iso);
// The map code a name from the content server's list stands for ("deu", "usa05"): none for a text that is no code,
// nor for a longer one, which the code's own reading would cut to its first five characters.
std::optional<Library::CIso> MapCodeOf(std::string_view text);
// Unloads the offline maps the files belong to: a map file is named by its map's code; files of other names
// ("images.pak", "deu_copyright.txt") belong to none.
void UnloadMapsOfFiles(const std::vector<DownloadableFile>& files);
}  // namespace Online

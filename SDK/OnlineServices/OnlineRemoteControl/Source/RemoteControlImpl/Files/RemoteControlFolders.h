#pragma once

#include <filesystem>

namespace Online
{
// The two folders the remote control's file server answers from, as paths of the host's file system. Nothing
// outside them is served: not through "..", nor through a link that points out of them.
struct RemoteControlFolders
{
    std::filesystem::path resources;  // holds the web client page in "data/web"
    std::filesystem::path maps;
};
}  // namespace Online

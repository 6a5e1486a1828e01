#pragma once

#include "MorvaHost/MapsArguments.h"

// The host's map package commands over the content server at an origin (scheme, host and port), on the data
// folder's maps storage folder:
//
//   MorvaHost maps list --server http://127.0.0.1:8080
//   MorvaHost maps install deu --server http://127.0.0.1:8080
//   MorvaHost maps update --server http://127.0.0.1:8080
//   MorvaHost maps uninstall deu --server http://127.0.0.1:8080
//   MorvaHost maps load deu mco --server http://127.0.0.1:8080
//   MorvaHost maps unload deu-west --server http://127.0.0.1:8080
//
// list prints the catalogue's map groups and, in each, its packages with their size and what they are here (loaded,
// unloaded, not installed, an update available), the regions of a country in regions below it. install installs the
// package (each region of a country in regions) and the catalogue's required packages that are not installed, with
// a progress bar over all of them; update installs anew the packages named, or every package that has an update;
// uninstall removes the package's files. load and unload load and unload the maps of installed packages and print
// each package's outcome, and a country's once all its regions have the same. A command that fails prints why and
// returns false.
namespace MorvaHost
{
bool RunMapsCommand(const MapsArguments& arguments);
}  // namespace MorvaHost

#pragma once

#include "Library/Source/Codes/CIso.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace MapReader
{
// What a load or a scan says about a map. The numbers travel to the map loader, which reads them by position.
enum class EMapReaderLoadStatus : uint32_t
{
    Unknown = 0,
    Loaded = 1,
    NotFound = 2,  // no map folder of the code was found
    // 3 and 4 are the map loader's own; the map manager does not produce them.
    Superseded = 5,     // a newer map folder of the same code is used instead
    FilesUnbound = 6,   // the map folder was found, but the map's level-2 file cannot be bound
    HeaderRefused = 7,  // the map's header is missing, short, unreadable or names another country
    // The map was loaded, but a file of it was refused, or a file its data points into is missing: the queries
    // that need that file fail with the same text.
    FileRefused = 8,
};

// A map and whether it is streamed.
using MapList = std::vector<std::pair<Library::CIso, bool>>;
// A map that did not load, why, and whether it is streamed.
using MapLoadFailures = std::vector<std::tuple<Library::CIso, EMapReaderLoadStatus, bool>>;
// A status with its text, and whether it concerns streamed maps.
using MapLoadStatuses = std::vector<std::tuple<EMapReaderLoadStatus, Root::CString, bool>>;
}  // namespace MapReader

// Instantiated once, in MapSignals.cpp: most files that see these signals only connect to them or own them.
extern template class sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const MapReader::MapList&>;
extern template class sigslot::signal_with_thread_policy<sigslot::multi_threaded_local,
                                                         const MapReader::MapLoadFailures&>;
extern template class sigslot::signal_with_thread_policy<sigslot::multi_threaded_local,
                                                         const MapReader::MapLoadStatuses&>;

namespace MapReader
{

// The six reports of map loading and release, emitted synchronously on the thread that loads (the engine's).
struct MapSignals
{
    // After a load, with the maps it loaded (the list may be empty).
    sigslot::signal<const MapList&> MapsLoaded;
    // After a load, with the maps it did not load (the list may be empty); before that, when the load's folder scan
    // found regional maps superseded by newer ones, with those.
    sigslot::signal<const MapLoadFailures&> MapsLoadFailed;
    // After a load that loaded or refused a map: (Loaded, "") and one (status, "code: reason") per refused map,
    // then one (FileRefused, "code: what") per refused or missing file of a loaded map ("deu: the POI file (.poi)
    // has a header that is cut short"); before a load's reports, when its folder scan skipped map folders:
    // (Superseded, their codes joined by ", ").
    sigslot::signal<const MapLoadStatuses&> MapsLoadStatus;
    // Before an unload destroys anything, with the loaded maps it is about to release.
    sigslot::signal<const MapList&> MapsWillRelease;
    // After an unload that released maps, with the same list.
    sigslot::signal<const MapList&> MapsDidRelease;
    // After an unload, with the requested codes that named no loaded map.
    sigslot::signal<const MapList&> MapsReleaseFailed;
};
}  // namespace MapReader

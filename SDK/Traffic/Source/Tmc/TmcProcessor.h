#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/TmcRoads.h"
#include "Traffic/Source/Struct/TrafficData.h"
#include "Traffic/Source/Struct/TrafficEntry.h"
#include "Traffic/Source/Struct/TrafficServices.h"

#include <memory>
#include <vector>

// TMC messages onto the map's roads: the roads of a message's TMC location joined into one chain with one polyline,
// trimmed by the message's offsets, named after its roads, with delay and jam factor. Map reads continue on the
// traffic pool; nothing here waits for one.
//
//   TmcProcessor::Decode(services, message).Then([](auto entry) { ... entry.GetValue() ... },
//   Library::InlineExecutor());
namespace TmcProcessor
{
using EntryPtr = std::shared_ptr<Traffic::CTrafficEntry>;
using MessagePtr = std::shared_ptr<Traffic::CTmcMessage>;

// The message's entry; null when the event table does not know the message, or when it supersedes an entry of the
// same location with other offsets (which becomes invalid). An entry of the same location with the same offsets is
// refreshed: a copy takes the message's values and the old one becomes invalid. Complete at once when no map read is
// needed; a failed map read fails it.
Library::CFuture<EntryPtr> Decode(const Traffic::TrafficServices& services, const MessagePtr& message);

// Single-location messages for the further locations of the message's TMC path (its extent), with no offsets.
Library::CFuture<std::vector<MessagePtr>> HandleTmcPath(const Traffic::TrafficServices& services,
                                                        const MessagePtr& message);

// Appends the roads' chain to the entry, from the chain's end junction back to its start: roads, orientations and
// the polyline (each shared junction point once). May rewrite orientations and empties the pointers it takes. False
// for no roads or 65535 and more; a ring appends nothing.
bool ConnectRoads(const EntryPtr& entry, MapReader::CTmcRoads::Roads& roads);

// Cuts the message's start and end offsets (metres; negative counts as 0) off the entry: whole roads first, then
// inside the first and last segments, never closer than 1 m to a segment's far end. Then the length and the
// rectangle are brought up to date.
void ApplyOffsets(const EntryPtr& entry, const Traffic::CTmcMessage& message);

// The point metres from a towards b; b from its distance on.
Library::LONGPOSITION GetPointAlongLine(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, double metres);
// Metres along the road's geometry.
double GetRoadLength(const std::shared_ptr<MapReader::IRoadExtended>& road);

// Names the entry after the first of its roads with a street name ("|" becoming two spaces), unless it has a text.
Library::CFuture<EntryPtr> GetLocationText(const Traffic::TrafficServices& services, const EntryPtr& entry);
}  // namespace TmcProcessor

#pragma once

// The address of a geographic position: the road nearest to it with its country, city, street, road numbers, the
// house number on the side of the road where the position lies, the built-up area, the distance and the road's time
// zone. Every request is answered once, on the main thread, through ReverseSearchCompleted with the requested
// coordinate: every receiver sees every answer and keeps its own by that coordinate. An empty list means nothing was
// found there (or the search failed, which is logged).
//
//   Morva::Search::ReverseGeocoder& reverse = *Morva::Search::ReverseGeocoder::SharedReverseGeocoder();
//   reverse.ReverseSearchCompleted.connect(&listener, &CListener::OnAddress);
//   reverse.Search(Morva::Position::GeoCoordinates(43.7384, 7.4246));

#include "Core/Position/GeoCoordinates.h"
#include "Core/Private/MorvaSigslot.h"
#include "Core/Search/ReverseSearchResult.h"

#include <memory>
#include <vector>

namespace Morva::Search
{
using ReverseSearchResults = std::vector<std::shared_ptr<ReverseSearchResult>>;

class ReverseGeocoderSignals
{
public:
    virtual ~ReverseGeocoderSignals() = default;

    // On the main thread: the requested coordinate and none or one result. Connect and disconnect there too.
    Sigslot::signal<const Position::GeoCoordinates&, const ReverseSearchResults&> ReverseSearchCompleted;
};

class ReverseGeocoder : public ReverseGeocoderSignals
{
public:
    // The process's reverse geocoder, made on first use; from any thread.
    static ReverseGeocoder* SharedReverseGeocoder();

    // Returns at once, from any thread. An invalid coordinate is answered as one with no road.
    virtual void Search(const Position::GeoCoordinates& coordinate) = 0;
};
}  // namespace Morva::Search

#pragma once

#include "Waylog/Source/Trip/TripData.h"

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Waylog
{
// The trip metadata JSON: built when the trip is closed (Finalize), parsed when a stored trip is first looked at.
// One object, every scalar a JSON string:
//
//   "startLocation", "endLocation"  the ends: "formatted", "iso", "street", "city", "area", "postal", "roadNumber",
//                                   "numberLeft", "numberRight", "houseNumber" when not empty, and "longitude",
//                                   "latitude" in degrees with six decimals when the position is valid
//   "drivingDuration", "duration", "timestamp", "distance", "transport", "countries"   the statistics (Statistics.h)
//   "preview"                       "path": the preview as an encoded polyline (latitude first, 1e-5 degree), when
//                                   there is one; "boundary": "longitude" [west, east] and "latitude" [south,
//                                   north] of the track, decimal texts in 1e-5 degree
//   "user"                          the application's text, when not empty
class TripJson : public TripData
{
public:
    // Stores the text, to be parsed on first need.
    void SetRawMetadata(const Root::CString& json) override;
    // Once: the keys present set their fields, those missing leave them. Text that is no JSON, or a country text
    // that is no code, is logged and leaves what was not yet read.
    void ParseRawMetadata() override;
    // The raw metadata built from the fields: the preview taken from the track first (from the preview held when no
    // track is).
    void Finalize();

protected:
    // A stored trip whose metadata has been read, or one made here with nothing to read.
    bool m_bParsed = true;

private:
    void BuildPreview();
};
}  // namespace Waylog

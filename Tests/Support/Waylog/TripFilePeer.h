#pragma once

#include "Root/Source/Json/JSONObject.h"

#include <string>

namespace MorvaTest
{
// The trip log's files as an independent reader decodes them: Tests/Waylog/Peer/tripfile.py, written from the
// format's byte table, run by /usr/bin/python3. Each returns a failure text, empty on success (a missing Python is a
// failure, never a skip), and fills decoded with the reader's JSON:
//
//   {"startTime": 600000000, "recording": false, "framesLength": 28,
//    "frames": [{"flags": 29, "longitude": 17100000, "latitude": 48150000, "altitude": null, ..., "time": ...}],
//    "metadata": {...}, "preview": [[latitude, longitude], ...]}
//
// Every scalar of the JSON model is text: numbers as their digits, null as "null".
std::string DecodeTripFile(const std::string& file, Root::JSONObject& decoded);
// A group folder: {"index": [...], "stats": {...}, "trips": [{"filename": ..., "metadata": ..., "file": {...}}]}.
std::string DecodeTripGroup(const std::string& folder, Root::JSONObject& decoded);
// The host's "trips list --json" line, in a file: as the host printed it, each trip with "previewPoints", its preview
// decoded, [[latitude, longitude], ...] in 1e-5 degree.
std::string ReadTripListing(const std::string& file, Root::JSONObject& decoded);
// The fixes of an NMEA log: {"fixes": [[latitude, longitude], ...] in 1e-5 degree, "haversine": metres between them}.
std::string ReadNmeaFixes(const std::string& file, Root::JSONObject& decoded);
}  // namespace MorvaTest

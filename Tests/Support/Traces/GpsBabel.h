#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace MorvaTest::Traces
{
// What gpsbabel (installed by scripts/install-deps.sh) made of a GPX document as NMEA sentences, or why it made
// nothing: gpsbabel missing, failing, writing nothing, or not done within the deadline (it is killed then).
struct GpsBabelNmea
{
    std::string nmea;
    std::string failure;  // empty when the conversion succeeded
};

// Runs "gpsbabel -i gpx -f in.gpx -o nmea -F out.nmea" on files of a temporary folder.
GpsBabelNmea GpxToNmea(std::string_view gpx, std::chrono::seconds deadline);
}  // namespace MorvaTest::Traces

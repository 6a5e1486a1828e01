#pragma once

#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include <cmath>
#include <string>
#include <vector>

namespace MorvaTest
{
// A camera in one line, so that tests compare literal texts: "7 at 1300000,5200000 type 3 limit 50 heading 90",
// then " both ways" and " imperial" where they hold. Header-only: for test binaries of the map reader.
inline std::string Describe(const MapReader::CSpeedCamera& camera)
{
    std::string text = std::to_string(camera.GetCameraId()) + " at " + std::to_string(camera.GetPosition().lX) +
                       "," + std::to_string(camera.GetPosition().lY) + " type " +
                       std::to_string(static_cast<int>(camera.GetType())) + " limit " +
                       std::to_string(camera.GetSpeedLimit()) + " heading " +
                       (camera.GetHeading().IsValid() ? std::to_string(std::lround(camera.GetHeading().Get()))
                                                      : std::string("none"));
    if (camera.IsBothWays())
        text += " both ways";
    if (camera.IsImperial())
        text += " imperial";
    return text;
}

inline std::vector<std::string> Describe(const std::vector<MapReader::CSpeedCamera>& cameras)
{
    std::vector<std::string> texts;
    for (const MapReader::CSpeedCamera& camera : cameras)
        texts.push_back(Describe(camera));
    return texts;
}
}  // namespace MorvaTest

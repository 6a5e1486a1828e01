#pragma once

// The pictures with which a map view draws its own warnings while navigation runs (the speed limit in force, the
// next speed camera, the arrows and advisory speed of a dangerous turn), and the switch of each kind.
//
//   Morva::Map::MapWarningSettings pictures;
//   pictures.speedLimitEu = euSign;
//   view->SetMapWarningSettings(pictures);
//   Morva::Map::RadarWarningSettings cameras;
//   cameras.images[Morva::Navigation::ERadarType::RadarStaticSpeed] = cameraPicture;
//   view->SetRadarWarningSettings(cameras);
//   view->ToggleWarnings(Morva::Map::EWarningsType::Turn, false);

#include "Core/Values/Image.h"
#include "Core/Values/Point2.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Morva::Navigation
{
// The kinds of speed camera (Core/Navigation/WarningResults.h).
enum class ERadarType : std::int32_t;
}  // namespace Morva::Navigation

namespace Morva::Map
{
enum class EWarningsType : std::int32_t
{
    SpeedLimit = 0,
    SpeedCam = 1,
    Turn = 2,
};

// Each may be none: the warning is then drawn without a picture.
struct MapWarningSettings
{
    // The dangerous-turn arrow for turns to the left; mirrored for turns to the right.
    std::shared_ptr<const Image> turn;
    std::shared_ptr<const Image> speedLimitAdvisory;
    // The signs of the European and the American style.
    std::shared_ptr<const Image> speedLimitEu;
    std::shared_ptr<const Image> speedLimitUs;
    // Kept; no warning draws it.
    std::shared_ptr<const Image> speedLimitChange;
};

struct RadarWarningSettings
{
    // Where the settings go; any other number is Both.
    enum class ETarget : std::uint8_t
    {
        SpeedCamLayer = 0,  // the engine's layer of every camera on the map
        InMapWarning = 1,   // the view's own marker of the next camera
        Both = 2,
    };

    // One picture per kind; a camera of a kind without one shows that of Unspecified.
    std::unordered_map<Navigation::ERadarType, std::shared_ptr<const Image>> images;
    // The point of each picture placed on the camera, as fractions of its width and height.
    Point2<float> anchor{0.5f, 0.5f};
    ETarget target = ETarget::InMapWarning;
};
}  // namespace Morva::Map

#pragma once

#include "Map/Source/Map/Objects/NinePatch/NinePatchConfig.h"

#include <memory>

namespace Library
{
class CImage;
}  // namespace Library

namespace Map
{
// A bubble picture with the ranges its one-pixel border marks (RGBA8888, rows from the top):
//
//   row 0           alpha 0    fixed columns; any other alpha stretches
//   column 0        alpha 0    fixed rows
//   row H - 1       alpha 255  content columns (the first run)
//   column W - 1    alpha 255  content rows (the first run)
//
// The border pixels count as positions of the ranges. The config is read once, here, and the image is only read
// afterwards, so that it can be shared between labels and texture loads.
//
//   auto bubble = std::make_shared<Map::NinePatchImage>(image);
//   if (!bubble->GetConfig().IsEmpty()) ...   // refused images log why
class NinePatchImage
{
public:
    // An empty image gives the empty config without a message.
    explicit NinePatchImage(const std::shared_ptr<Library::CImage>& image);

    // The ranges of level 0; the empty config, with one error line saying why, for an image without alpha, not
    // RGBA8888, narrower or lower than 3 pixels (no pixel inside the border), whose pixels its buffer does not hold,
    // or whose border leaves an axis without a fixed or without a stretching pixel (no mesh can be stretched then).
    static NinePatchConfig ExtractConfig(const Library::CImage& image);

    const std::shared_ptr<Library::CImage>& GetImage() const { return m_ptrImage; }
    const NinePatchConfig& GetConfig() const { return m_Config; }
    void Reset() { m_Config = NinePatchConfig(); }

private:
    std::shared_ptr<Library::CImage> m_ptrImage;
    NinePatchConfig m_Config;
};
}  // namespace Map

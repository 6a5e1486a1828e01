#pragma once

// A picture of a square of one opaque colour, as the public interface holds pictures: what the tests of map objects
// and markers draw.
//
//   const std::shared_ptr<const Morva::Map::Image> pin = InterfaceTest::Square(16, {255, 0, 255, 255});

#include "Core/Values/Color.h"
#include "Core/Values/Image.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace InterfaceTest
{
inline std::shared_ptr<Morva::Map::Image> Square(int side, Morva::Color color)
{
    auto image = std::make_shared<Morva::Map::Image>();
    image->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    image->width = side;
    image->height = side;
    image->data = std::make_unique<std::uint8_t[]>(image->ByteCount());
    for (std::size_t pixel = 0; pixel < image->ByteCount(); pixel += 4)
    {
        image->data[pixel] = color.red;
        image->data[pixel + 1] = color.green;
        image->data[pixel + 2] = color.blue;
        image->data[pixel + 3] = color.alpha;
    }
    return image;
}
}  // namespace InterfaceTest

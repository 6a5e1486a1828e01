#pragma once

// The public bitmap, always held by a shared pointer: made as std::shared_ptr<Morva::Map::Image>, handed on as
// std::shared_ptr<const Morva::Map::Image>. A new image has format 0, no data and a size of zero until it is filled.
//
//   auto image = std::make_shared<Morva::Map::Image>();
//   image->format = Morva::Map::Image::FormatRGBA8Premultiplied;
//   image->width = 20;
//   image->height = 20;
//   image->data = std::make_unique<std::uint8_t[]>(image->ByteCount());   // zeroed: transparent

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Morva::Map
{
class Image
{
public:
    // Four 8-bit channels red, green, blue, alpha, colours premultiplied by alpha; rows from the top of the picture
    // to the bottom, width × 4 bytes each, one after another. The only format the conversions write.
    static constexpr std::uint32_t FormatRGBA8Premultiplied = 1;

    virtual ~Image() = default;

    // width × height × 4 for the format above, else 0.
    std::size_t ByteCount() const
    {
        return format == FormatRGBA8Premultiplied ? static_cast<std::size_t>(width * height * 4) : 0;
    }

    std::uint32_t format = 0;
    std::unique_ptr<std::uint8_t[]> data;  // ByteCount() bytes; replacing it releases the previous pixels
    std::uint64_t width = 0;   // pixels
    std::uint64_t height = 0;  // pixels
};
}  // namespace Morva::Map

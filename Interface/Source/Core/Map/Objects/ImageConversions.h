#pragma once

// The public bitmaps of map objects as engine images and back. A public image becomes an engine image that keeps
// the public one alive, and the same public image gives that same engine image for as long as the engine image
// lives (a process-wide cache of weak references), so that an object sent again after a change uploads nothing new.
// Safe from any thread.
//
//   using Public = std::shared_ptr<const Morva::Map::Image>;
//   using Engine = std::shared_ptr<Library::CImage>;
//   const Engine engine = Morva::TypeLinkerTempl<Public, Engine>()(picture);
//   assert(Morva::TypeLinkerTempl<Engine, Public>()(engine) == picture);

#include "Core/Private/TypeLinker.h"
#include "Core/Values/Image.h"

#include <memory>

namespace Library
{
class CImage;
}  // namespace Library

namespace Morva
{
// None for none, for an image whose format is not RGBA8Premultiplied, without pixels, with a side of 0, or too
// large for an engine image (its bytes beyond 32 bits, a side beyond int).
template <> struct TypeLinkerTempl<std::shared_ptr<const Map::Image>, std::shared_ptr<Library::CImage>>
{
    std::shared_ptr<Library::CImage> operator()(const std::shared_ptr<const Map::Image>& image) const;
};

// The very public image an engine image was made from; otherwise a copy of an RGBA8888 engine image's first level
// (none for other formats, or when its buffer does not hold the level).
template <> struct TypeLinkerTempl<std::shared_ptr<Library::CImage>, std::shared_ptr<const Map::Image>>
{
    std::shared_ptr<const Map::Image> operator()(const std::shared_ptr<Library::CImage>& image) const;
};
}  // namespace Morva

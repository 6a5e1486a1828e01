#pragma once

#include "CoreGraphics/CGColorSpace.h"
#include "CoreGraphics/CGImage.h"

#include "CoreGraphics/CGDataProvider.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The objects behind CoreGraphics' references: each starts with one reference, its creator's.
struct CGColorSpace
{
    std::atomic<int> references{1};
};

struct CGImage
{
    std::atomic<int> references{1};
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<std::uint8_t> pixels;  // width × 4 bytes a row, rows packed
};

struct CGContext
{
    std::atomic<int> references{1};
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t bytesPerRow = 0;
    std::vector<std::uint8_t> ownPixels;  // empty over the caller's memory
    std::uint8_t* pixels = nullptr;
    CGColorSpaceRef space = nullptr;  // one reference of its own
};

struct CGDataProvider
{
    std::atomic<int> references{1};
    void* info = nullptr;
    const void* data = nullptr;
    std::size_t size = 0;
    CGDataProviderReleaseDataCallback releaseData = nullptr;
};

struct CGFont
{
    std::atomic<int> references{1};
    std::string postScriptName;
    std::vector<std::uint8_t> bytes;
};

namespace CoreGraphicsObjects
{
template <class Object> Object* Retain(Object* object)
{
    if (object != nullptr)
        object->references.fetch_add(1, std::memory_order_relaxed);
    return object;
}

// True when that was the last reference: the caller deletes the object.
template <class Object> bool ReleaseLast(Object* object)
{
    return object != nullptr && object->references.fetch_sub(1, std::memory_order_acq_rel) == 1;
}
}  // namespace CoreGraphicsObjects

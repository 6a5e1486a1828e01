#include "Core/Map/Objects/ImageConversions.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Morva
{
namespace
{
using PublicImage = std::shared_ptr<const Map::Image>;
using EngineImage = std::shared_ptr<Library::CImage>;

// The engine images made from public images, by the public image's address. The public image stays alive with its
// engine image, so a live entry's address is that image's alone; an entry goes with its engine image. Never
// destroyed: engine images may outlive static destruction.
class ImageCache
{
public:
    static ImageCache& Shared()
    {
        static ImageCache* const cache = new ImageCache;
        return *cache;
    }

    // The live engine image of the source, else none (an expired entry erased).
    EngineImage Find(const Map::Image* source)
    {
        const std::lock_guard lock(m_lock);
        const auto held = m_images.find(source);
        if (held == m_images.end())
            return nullptr;
        if (EngineImage alive = held->second.lock())
            return alive;
        m_images.erase(held);
        return nullptr;
    }

    // The image made for the source, or the one another thread made for it meanwhile.
    EngineImage Keep(const Map::Image* source, const EngineImage& made)
    {
        const std::lock_guard lock(m_lock);
        const auto [held, inserted] = m_images.emplace(source, made);
        if (inserted)
            return made;
        if (EngineImage alive = held->second.lock())
            return alive;
        held->second = made;
        return made;
    }

    // An engine image is gone (the made image's destructor, never under the lock).
    void Forget(const Map::Image* source)
    {
        const std::lock_guard lock(m_lock);
        if (const auto held = m_images.find(source); held != m_images.end() && held->second.expired())
            m_images.erase(held);
    }

private:
    ImageCache() { m_images.max_load_factor(1.0f); }

    std::mutex m_lock;
    std::unordered_map<const Map::Image*, std::weak_ptr<Library::CImage>> m_images;
};

// An engine image made from a public one, which it keeps.
class ExtendedCImage final : public Library::CImage
{
public:
    explicit ExtendedCImage(PublicImage source) : m_source(std::move(source)) {}
    ~ExtendedCImage() override { ImageCache::Shared().Forget(m_source.get()); }

    const PublicImage& Source() const { return m_source; }

private:
    PublicImage m_source;
};

constexpr std::uint64_t kBytesPerPixel = 4;

// Whether the pixels fit an engine image: sides an int holds, bytes within 32 bits.
bool FitsAnEngineImage(const Map::Image& image)
{
    constexpr std::uint64_t kMostBytes = std::numeric_limits<std::uint32_t>::max() - 16;
    return image.width <= INT_MAX && image.height <= INT_MAX &&
           image.width <= kMostBytes / kBytesPerPixel / image.height;
}

// The first level's rows of an RGBA8888 engine image, when its buffer holds them.
PublicImage CopiedImage(const Library::CImage& engine)
{
    const Library::CImage::CImageInfo& info = engine.GetInfo();
    if (!engine.IsValid() || engine.GetPixelFormat() != Library::C3DTypes::PfRGBA8888 || info.m_vecMipMaps.empty() ||
        !info.m_pData)
        return nullptr;
    const Library::CImage::CMipMapInfo& level = info.m_vecMipMaps.front();
    const std::uint64_t row = std::uint64_t{level.m_nWidth} * kBytesPerPixel;
    if (level.m_nWidth == 0 || level.m_nHeight == 0 || level.m_nPitch < row ||
        std::uint64_t{level.m_nOffset} + std::uint64_t{level.m_nPitch} * (level.m_nHeight - 1) + row >
            info.m_pData->size())
        return nullptr;
    auto image = std::make_shared<Map::Image>();
    image->format = Map::Image::FormatRGBA8Premultiplied;
    image->width = level.m_nWidth;
    image->height = level.m_nHeight;
    image->data = std::make_unique<std::uint8_t[]>(row * level.m_nHeight);
    for (std::uint32_t y = 0; y < level.m_nHeight; ++y)
        std::memcpy(image->data.get() + row * y,
                    info.m_pData->data() + level.m_nOffset + std::uint64_t{level.m_nPitch} * y, row);
    return image;
}
}  // namespace

EngineImage TypeLinkerTempl<PublicImage, EngineImage>::operator()(const PublicImage& image) const
{
    if (!image || image->format != Map::Image::FormatRGBA8Premultiplied || !image->data || image->width == 0 ||
        image->height == 0 || !FitsAnEngineImage(*image))
        return nullptr;
    ImageCache& cache = ImageCache::Shared();
    if (EngineImage held = cache.Find(image.get()))
        return held;
    // Made outside the lock: a refused image's destructor takes it.
    auto made = std::make_shared<ExtendedCImage>(image);
    if (!made->Create(Library::C3DTypes::PfRGBA8888, static_cast<int>(image->width), static_cast<int>(image->height),
                      image->data.get(), 1, /*allocate=*/true))
        return nullptr;
    return cache.Keep(image.get(), made);
}

PublicImage TypeLinkerTempl<EngineImage, PublicImage>::operator()(const EngineImage& image) const
{
    if (!image)
        return nullptr;
    if (const auto* made = dynamic_cast<const ExtendedCImage*>(image.get()))
        return made->Source();
    return CopiedImage(*image);
}
}  // namespace Morva

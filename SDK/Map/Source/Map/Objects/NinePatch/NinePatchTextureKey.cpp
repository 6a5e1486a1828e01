/*
 * Builds, compares and hashes the key under which nine-patch textures are cached, with equality
 * and hash reading the same fields so that equal keys land in one bucket.
 */
#include "Map/Source/Map/Objects/NinePatch/NinePatchTextureKey.h"

#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include "Root/Source/Containers/HashKey.h"

namespace Map
{
namespace
{
void HashRange(unsigned int& hash, const Library::CSize& range)
{
    Root::HashCombine(hash, static_cast<unsigned int>(range.cx));
    Root::HashCombine(hash, static_cast<unsigned int>(range.cy));
}
}  // namespace

NinePatchTextureKey::NinePatchTextureKey(const NinePatchImage& image) : m_Config(image.GetConfig())
{
    // Without an image the serial keeps its default of 0, so such keys differ by their configs
    // alone.
    if (image.GetImage())
        m_nPixelsId = image.GetImage()->GetInfo().m_nPixelsId;
}

bool NinePatchTextureKey::operator==(const NinePatchTextureKey& other) const
{
    // The content flag follows from the ranges of one image.
    return m_nPixelsId == other.m_nPixelsId && m_Config.m_vecFixedColumns == other.m_Config.m_vecFixedColumns &&
           m_Config.m_vecFixedRows == other.m_Config.m_vecFixedRows &&
           m_Config.m_ContentColumns == other.m_Config.m_ContentColumns &&
           m_Config.m_ContentRows == other.m_Config.m_ContentRows;
}

// Leaves out the content flag just as operator== does. The list lengths are not mixed in: columns
// {A, B} with rows {C} hash like columns {A} with rows {B, C}, and operator== tells them apart.
uint32_t NinePatchTextureKey::Hash() const
{
    unsigned int hash = 0;
    for (const Library::CSize& range : m_Config.m_vecFixedColumns)
        HashRange(hash, range);
    for (const Library::CSize& range : m_Config.m_vecFixedRows)
        HashRange(hash, range);
    HashRange(hash, m_Config.m_ContentColumns);
    HashRange(hash, m_Config.m_ContentRows);
    Root::HashCombine(hash, static_cast<unsigned int>(m_nPixelsId));
    // The serial has 64 bits and each step mixes in 32, so the upper half needs its own step.
    Root::HashCombine(hash, static_cast<unsigned int>(m_nPixelsId >> 32));
    return hash;
}
}  // namespace Map

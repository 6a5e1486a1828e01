#pragma once

#include "Renderer/Source/3D/Objects/Fonts/Collector/CTextExtentKey.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"
#include "Renderer/Source/Resources/Common/CCommonManager.h"

#include "Library/Source/Screen/CSize.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Containers/CCacheLRU.h"

namespace Renderer
{
class CStringsCollector;

// The engine's text front, one a 3D engine: the layers measure texts through a cache of extents and queue texts and
// images for the frame into the strings collector, a resource of the common manager loaded again when evicted; the
// engine brackets each frame's collection with BeginCollect and EndCollect.
//
//   const Library::CSize size = drawer.GetTextExtent(style, text);   // cached by font, text, style and limits
//   drawer.RenderText(style, draw);
//
// Engine thread only.
class CFontDrawer : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CFontDrawer)

public:
    static constexpr size_t kCacheBuckets = 2003;
    static constexpr size_t kCacheMaxCount = 2003;
    static constexpr size_t kCacheTrimCount = 1900;
    static constexpr size_t kCacheBlockSize = 256;

    CFontDrawer();
    ~CFontDrawer() override;
    CFontDrawer(const CFontDrawer&) = delete;
    CFontDrawer& operator=(const CFontDrawer&) = delete;

    // What the collector's AddString returns; 0 without a collector.
    int RenderText(const CTextStyleParams& style, const CTextDrawParams& draw);
    int RenderImage(const CImageDrawParams& draw);
    // (0, 0) for an empty text, no font, a font that cannot be had or a text that cannot be measured. A size with a
    // side of 0 is not cached.
    Library::CSize GetTextExtent(const CTextStyleParams& style, const Root::CStringHashKey& text);
    void BeginCollect();
    // Ends the collection and books the collector's new sizes.
    void EndCollect();
    int GetCollectedCount();
    // Drops the collector's buffers and every cached extent.
    void Clear();

    // The collector, loaded again when evicted; null without one.
    CStringsCollector* GetCollector();
    const Root::CCacheLRU<CTextExtentKey, Library::CSize>& GetExtentCache() const { return m_ExtentCache; }

private:
    Library::ResPtr<Library::CResource> m_resStringsCollector;
    Root::CCacheLRU<CTextExtentKey, Library::CSize> m_ExtentCache{kCacheBuckets, kCacheMaxCount, kCacheTrimCount,
                                                                   kCacheBlockSize};
};

// Makes the strings collector of a font drawer, under a key id of the group "StringCollector" that goes back to the
// common manager with its holder.
class CStringCollectorLoader : public Library::CCommonLoader
{
    DECLARE_CLASS(Renderer::CStringCollectorLoader)

public:
    CStringCollectorLoader() : CCommonLoader(Root::CString("StringCollector")) {}
    Library::CResource* Load() override;
};
}  // namespace Renderer

/*
 * Passes text and image requests on to a shared strings collector and answers text size queries
 * from an LRU cache. Each call fetches the collector anew through GetCollector, because the common
 * manager may have evicted it since the last one. A frame runs BeginCollect, then RenderText and
 * RenderImage, then EndCollect, which turns the queue into buffers. Measuring stands apart from
 * that cycle and needs no collector.
 */
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Renderer
{
CFontDrawer::CFontDrawer()
    : m_resStringsCollector(Library::CCommonManager::ref().Add(new CStringCollectorLoader, /*bLoad=*/true,
                                                               /*bSync=*/true))
{
}

CFontDrawer::~CFontDrawer()
{
    if (GetCollector() != nullptr)
        Clear();
}

CStringsCollector* CFontDrawer::GetCollector()
{
    // Stamped, and loaded again when the common manager evicted it.
    return dynamic_cast<CStringsCollector*>(m_resStringsCollector.Get());
}

int CFontDrawer::RenderText(const CTextStyleParams& style, const CTextDrawParams& draw)
{
    CStringsCollector* collector = GetCollector();
    // The collector's bool becomes 1 when the text was queued and 0 when it was refused.
    return collector != nullptr ? collector->AddString(false, style, draw) : 0;
}

int CFontDrawer::RenderImage(const CImageDrawParams& draw)
{
    CStringsCollector* collector = GetCollector();
    return collector != nullptr ? collector->AddString(draw) : 0;
}

Library::CSize CFontDrawer::GetTextExtent(const CTextStyleParams& style, const Root::CStringHashKey& text)
{
    if (text.GetText().IsEmpty())
        return {0, 0};
    // The font is fetched even when the extent is cached, since its hash is part of the key.
    Library::CFont* font = style.m_ptrFont.Get();
    PAL::Graphics::HFONT__* handle = font != nullptr ? font->GetFontInternal() : nullptr;
    if (handle == nullptr)
        return {0, 0};
    const CTextExtentKey key(CLowFont::FontGetHash(handle), text, style.m_Style, style.m_MaxSize);
    if (const auto found = m_ExtentCache.Find(key))
    {
        ++m_ExtentCache.m_nHits;
        return m_ExtentCache.Cache(found);
    }
    ++m_ExtentCache.m_nMisses;
    PAL::Graphics::_tagPOINT area;
    if (!CLowFont::FontGetTextArea(handle, text.GetText().GetBuffer(), style.m_Style, area, style.m_MaxSize.cx,
                                   style.m_MaxSize.cy))
        return {0, 0};
    const Library::CSize size{area.x, area.y};
    // A text that measures to a zero side is therefore measured again, and counted as a miss, on
    // each query.
    if (size.cx > 0 && size.cy > 0)
        m_ExtentCache.Add(key, size, nullptr);
    return size;
}

void CFontDrawer::BeginCollect()
{
    if (CStringsCollector* collector = GetCollector())
        collector->BeginCollect();
}

void CFontDrawer::EndCollect()
{
    CStringsCollector* collector = GetCollector();
    if (collector == nullptr)
        return;
    collector->EndCollect();
    // Comes after EndCollect because the streams are filled and committed there, and their sizes
    // may have changed.
    Library::CCommonManager::ref().UpdateSizes(m_resStringsCollector.GetHolder());
}

int CFontDrawer::GetCollectedCount()
{
    CStringsCollector* collector = GetCollector();
    return collector != nullptr ? static_cast<int>(collector->GetCollectedCount()) : 0;
}

void CFontDrawer::Clear()
{
    // The collector and the extent cache are cleared independently, so the extents go even when no
    // collector can be had.
    if (CStringsCollector* collector = GetCollector())
        collector->ClearBuffers();
    m_ExtentCache.Clear();
}

Library::CResource* CStringCollectorLoader::Load() { return new CStringsCollector(); }
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CFontDrawer, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CStringCollectorLoader, Library::CCommonLoader)
END_REGISTER_CLASS()

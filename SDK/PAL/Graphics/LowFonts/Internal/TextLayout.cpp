#include "PAL/Graphics/LowFonts/Internal/TextLayout.h"

#include "PAL/Graphics/LowFonts/Internal/FontFaces.h"
#include "PAL/Graphics/LowFonts/Internal/TextRuns.h"

#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>

namespace PAL::Graphics::Fonts
{
namespace
{
// The advance of every character in pixels (a cluster's advance on its first character), and which characters
// begin a cluster, from the text shaped whole.
struct CAdvances
{
    std::vector<float> m_vecWidths;
    std::vector<bool> m_vecClusterStarts;
};

CAdvances Advances(const std::u32string& text, const CTextProperties& properties, float pixelSize)
{
    CAdvances advances{std::vector<float>(text.size(), 0.0f), std::vector<bool>(text.size(), false)};
    for (const CShapedRun& run : ShapeRange(text, properties, 0, text.size()))
    {
        const double scale = static_cast<double>(pixelSize) / run.m_pFace->m_nUnitsPerEm;
        for (const CShapedGlyph& glyph : run.m_vecGlyphs)
        {
            advances.m_vecWidths[glyph.m_nCluster] += static_cast<float>(glyph.m_nAdvance * scale);
            advances.m_vecClusterStarts[glyph.m_nCluster] = true;
        }
    }
    return advances;
}

// The last character of the line that starts at start: greedy, at the last opportunity that keeps the line
// within the limit (white space at its end not counted), else at the last whole cluster that fits, else after
// the first cluster.
size_t LineEnd(const std::u32string& text, const CTextProperties& properties, const CAdvances& advances,
               size_t start, double limit)
{
    double width = 0.0;
    double visible = 0.0;
    size_t opportunity = text.size();
    for (size_t i = start; i < text.size(); ++i)
    {
        width += advances.m_vecWidths[i];
        if (!IsSpace(text[i]))
        {
            visible = width;
        }
        if (visible > limit && i > start)
        {
            if (opportunity != text.size())
            {
                return opportunity;
            }
            size_t end = i;
            while (end > start && !advances.m_vecClusterStarts[end])
            {
                --end;
            }
            if (end > start)
            {
                return end - 1;
            }
            for (end = start + 1; end < text.size() && !advances.m_vecClusterStarts[end];)
            {
                ++end;
            }
            return end - 1;
        }
        if (properties.m_vecBreaks[i] == LINEBREAK_MUSTBREAK)
        {
            return i;
        }
        if (properties.m_vecBreaks[i] == LINEBREAK_ALLOWBREAK)
        {
            opportunity = i;
        }
    }
    return text.size() - 1;
}

CTextLine MakeLine(const std::u32string& text, const CTextProperties& properties, size_t start, size_t end,
                   float pixelSize)
{
    while (end > start && IsSpace(text[end - 1]))
    {
        --end;
    }
    CTextLine line;
    line.m_vecRuns = ShapeRange(text, properties, start, end);
    ReorderRuns(line.m_vecRuns, properties);
    for (const CShapedRun& run : line.m_vecRuns)
    {
        line.m_fWidth += run.Advance(pixelSize);
    }
    return line;
}

// The last line kept of a text cut short: its characters from start up to end (where the line broke) and an
// ellipsis, shaped with them. When the ellipsis does not fit after them all, the line is cut back to its last word
// after which it fits, else to the last cluster; one cluster at least.
CTextLine EllipsisLine(const std::u32string& text, const CTextProperties& properties, const CAdvances& advances,
                       size_t start, size_t end, double limit, CFace& primary, float pixelSize)
{
    constexpr char32_t kEllipsis = U'\u2026';
    const std::u32string alone(1, kEllipsis);
    double ellipsis = 0.0;
    for (const CShapedRun& run : ShapeRange(alone, Analyse(alone, primary), 0, alone.size()))
    {
        ellipsis += run.Advance(pixelSize);
    }
    size_t cut = start + 1;
    while (cut < text.size() && !advances.m_vecClusterStarts[cut])
    {
        ++cut;
    }
    size_t wordCut = 0;
    bool whole = false;
    double width = 0.0;
    double visible = 0.0;
    for (size_t i = start; i < end; ++i)
    {
        width += advances.m_vecWidths[i];
        if (!IsSpace(text[i]))
        {
            visible = width;
        }
        const bool clusterEnd = i + 1 >= text.size() || advances.m_vecClusterStarts[i + 1];
        const bool fits = visible + ellipsis <= limit;
        if (clusterEnd && i + 1 > cut && fits)
        {
            cut = i + 1;
        }
        if (fits && properties.m_vecBreaks[i] == LINEBREAK_ALLOWBREAK)
        {
            wordCut = i + 1;
        }
        whole = fits;
    }
    if (!whole && wordCut > start)
    {
        cut = wordCut;
    }
    while (cut > start + 1 && IsSpace(text[cut - 1]))
    {
        --cut;
    }
    std::u32string shortened = text.substr(0, cut);
    shortened.push_back(kEllipsis);
    return MakeLine(shortened, Analyse(shortened, primary), start, shortened.size(), pixelSize);
}
}  // namespace

CTextLayout LayOutText(const std::string& text, CFace& primary, float pixelSize, double widthLimit,
                       double heightLimit)
{
    CTextLayout layout;
    layout.m_strText = DecodeUtf8(text);
    layout.m_fPixelSize = pixelSize;
    hb_font_extents_t extents{};
    hb_font_get_h_extents(primary.m_pShaper, &extents);
    const double scale = static_cast<double>(pixelSize) / primary.m_nUnitsPerEm;
    layout.m_fAscender = static_cast<float>(extents.ascender * scale);
    layout.m_fLineHeight = static_cast<float>((extents.ascender - extents.descender + extents.line_gap) * scale);

    const std::u32string& characters = layout.m_strText;
    const CTextProperties properties = Analyse(characters, primary);
    const CAdvances advances = Advances(characters, properties, pixelSize);
    const double maxLines = heightLimit >= kNoLimit ? kNoLimit : std::floor(heightLimit / layout.m_fLineHeight);
    size_t start = 0;
    size_t lastStart = 0;
    for (; start < characters.size() && layout.m_vecLines.size() < maxLines;)
    {
        const size_t end = LineEnd(characters, properties, advances, start, widthLimit);
        layout.m_vecLines.push_back(MakeLine(characters, properties, start, end + 1, pixelSize));
        lastStart = start;
        start = end + 1;
    }
    // More text than the lines hold: the last one says so.
    if (!layout.m_vecLines.empty() &&
        !std::all_of(characters.begin() + static_cast<std::ptrdiff_t>(start), characters.end(), IsSpace))
    {
        layout.m_vecLines.back() =
            EllipsisLine(characters, properties, advances, lastStart, start, widthLimit, primary, pixelSize);
    }
    for (const CTextLine& line : layout.m_vecLines)
    {
        layout.m_fWidth = std::max(layout.m_fWidth, line.m_fWidth);
    }
    layout.m_fHeight = static_cast<float>(layout.m_vecLines.size()) * layout.m_fLineHeight;
    return layout;
}
}  // namespace PAL::Graphics::Fonts

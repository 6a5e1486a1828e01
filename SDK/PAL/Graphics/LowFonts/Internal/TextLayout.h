#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace PAL::Graphics::Fonts
{
struct CFace;

// One glyph as HarfBuzz shaped it, in the font units of its face; its cluster is the index of the first
// character (code point) of the text it stands for.
struct CShapedGlyph
{
    uint32_t m_nGlyph = 0;
    uint32_t m_nCluster = 0;
    int32_t m_nAdvance = 0;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;  // upwards
};

// Characters [m_nStart, m_nEnd) of one direction, script and face, shaped; glyphs in visual order.
struct CShapedRun
{
    CFace* m_pFace = nullptr;
    bool m_bRightToLeft = false;
    size_t m_nStart = 0;
    size_t m_nEnd = 0;
    std::vector<CShapedGlyph> m_vecGlyphs;

    // The run's advance in pixels at a pixel size.
    float Advance(float pixelSize) const;
};

// One line: its runs in visual order, its width in pixels without trailing white space.
struct CTextLine
{
    std::vector<CShapedRun> m_vecRuns;
    float m_fWidth = 0.0f;
};

// A text broken into lines (UAX #14 opportunities, then at characters when a word alone is too wide), each line
// ordered by the bidirectional algorithm and shaped run by run. Pixels at the primary face's size.
struct CTextLayout
{
    std::u32string m_strText;
    std::vector<CTextLine> m_vecLines;
    float m_fPixelSize = 0.0f;
    float m_fAscender = 0.0f;
    float m_fLineHeight = 0.0f;
    float m_fWidth = 0.0f;   // of the widest line
    float m_fHeight = 0.0f;  // of the lines kept
};

constexpr double kNoLimit = std::numeric_limits<double>::max();

// The UTF-8 text (bad bytes read as U+FFFD) in lines no wider than widthLimit, as many lines as fit into
// heightLimit; every line holds at least one character. When text is left over, the last line ends in an ellipsis
// (U+2026), the line cut back to a word, else to a cluster, where the ellipsis does not fit.
CTextLayout LayOutText(const std::string& text, CFace& primary, float pixelSize, double widthLimit,
                       double heightLimit);
}  // namespace PAL::Graphics::Fonts

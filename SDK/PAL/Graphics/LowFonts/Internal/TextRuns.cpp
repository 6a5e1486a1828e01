/*
 * Prepares text for line layout and shapes it. Analyse fills arrays parallel to the characters,
 * ShapeRange cuts a range wherever level, face or script changes and shapes each piece with
 * HarfBuzz, and ReorderRuns then puts the pieces in visual order. The properties passed to the
 * later steps must come from the same text, since they are looked up by character index. Fallback
 * faces come from the shared CFontFaces, so its mutex must be held.
 */
#include "PAL/Graphics/LowFonts/Internal/TextRuns.h"

#include "PAL/Graphics/LowFonts/Internal/FontFaces.h"
#include "PAL/System/CLowUtf8.h"

#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace PAL::Graphics::Fonts
{
namespace
{
bool IsNeutralScript(uint32_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Common and inherited characters (spaces, digits, marks) take the script before them, or the first after them.
std::vector<uint32_t> Scripts(const std::u32string& text)
{
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<uint32_t> scripts(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        scripts[i] = hb_unicode_script(unicode, text[i]);
    }
    // The forward pass hands each script on to the neutral characters after it, which leaves only
    // leading ones neutral; the backward pass gives those the first real script. In "12 да" the
    // digits and the space become Cyrillic in the second pass. A text of neutral characters alone
    // ends up as common.
    uint32_t last = HB_SCRIPT_COMMON;
    for (uint32_t& script : scripts)
    {
        script = IsNeutralScript(script) ? last : script;
        last = script;
    }
    for (size_t i = scripts.size(); i-- > 0;)
    {
        if (IsNeutralScript(scripts[i]))
        {
            scripts[i] = last;
        }
        last = scripts[i];
    }
    return scripts;
}

// One embedding level per character, with the whole text treated as a single paragraph. If FriBidi
// fails, all levels stay 0 and the text is laid out left to right.
std::vector<uint8_t> Levels(const std::u32string& text)
{
    std::vector<uint8_t> levels(text.size(), 0);
    if (text.empty())
    {
        return levels;
    }
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> embedding(text.size());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // The neutral type lets FriBidi take the direction from the first strong character, and left
    // to right when there is none.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // The return value is the highest level plus one, so 0 can only mean failure.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, embedding.data()) == 0)
    {
        return levels;
    }
    std::transform(embedding.begin(), embedding.end(), levels.begin(),
                   [](FriBidiLevel level) { return static_cast<uint8_t>(level); });
    return levels;
}

void ShapeRun(const std::u32string& text, size_t lineStart, size_t lineEnd, CShapedRun& run, uint32_t script)
{
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz gets the whole line but shapes only the run's part of it; the rest is context, so
    // that Arabic letters, for instance, can take their joining forms next to a run boundary.
    // Clusters count from the start of the array passed: with a line at 10 and a run at 14, the
    // first character has cluster 4, and adding lineStart below restores 14.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data() + lineStart),
                        static_cast<int>(lineEnd - lineStart), static_cast<unsigned int>(run.m_nStart - lineStart),
                        static_cast<int>(run.m_nEnd - run.m_nStart));
    hb_buffer_set_direction(buffer, run.m_bRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(script));
    // Fills in only what is still unset, here the language; the direction and script set above are
    // kept.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(run.m_pFace->m_pShaper, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    run.m_vecGlyphs.resize(count);
    for (unsigned int i = 0; i < count; ++i)
    {
        // After shaping, the codepoint field holds a glyph index, no longer a character.
        run.m_vecGlyphs[i] = {infos[i].codepoint, static_cast<uint32_t>(infos[i].cluster + lineStart),
                              positions[i].x_advance, positions[i].x_offset, positions[i].y_offset};
    }
    hb_buffer_destroy(buffer);
}
}  // namespace

float CShapedRun::Advance(float pixelSize) const
{
    // Summing whole units and scaling once avoids a rounding error per glyph: 1200 units at size
    // 20 with 1000 units per em are 24 pixels.
    int64_t units = 0;
    for (const CShapedGlyph& glyph : m_vecGlyphs)
    {
        units += glyph.m_nAdvance;
    }
    return static_cast<float>(static_cast<double>(units) * pixelSize / m_pFace->m_nUnitsPerEm);
}

bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x2028 || c == 0x2029 ||
           c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();)
    {
        // The loop advances only by the length Decode reports, so that length must be at least one
        // even for bad bytes.
        const CLowUtf8::CCharacter c = CLowUtf8::Decode(text.data() + at, text.size() - at);
        decoded.push_back(c.m_code);
        at += c.m_nLength;
    }
    return decoded;
}

CTextProperties Analyse(const std::u32string& text, CFace& primary)
{
    static std::once_flag s_breaker;
    // libunibreak's tables are set up once per process, before the first search for breaks.
    std::call_once(s_breaker, [] { init_linebreak(); });
    CTextProperties properties;
    properties.m_vecLevels = Levels(text);
    properties.m_vecScripts = Scripts(text);
    properties.m_vecBreaks.assign(text.size(), LINEBREAK_NOBREAK);
    if (!text.empty())
    {
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr,
                             properties.m_vecBreaks.data());
    }
    properties.m_vecFaces.resize(text.size(), &primary);
    for (size_t i = 0; i < text.size(); ++i)
    {
        // White space stays with the primary face even if that lacks the glyph, so it starts no
        // fallback search. Without a fallback the primary face is kept too, which means no entry
        // is null.
        if (!IsSpace(text[i]) && !primary.HasGlyph(text[i]))
        {
            CFace* fallback = CFontFaces::Instance().Fallback(text[i]);
            properties.m_vecFaces[i] = fallback != nullptr ? fallback : &primary;
        }
    }
    // A mark stays with the face of the character it sits on, when that face has it.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // Going upwards lets stacked marks follow their base one after another, since each looks at
    // the face already settled for its predecessor. A mark in another face would fall into a
    // separate run and could not be positioned on its base.
    for (size_t i = 1; i < text.size(); ++i)
    {
        if (hb_unicode_general_category(unicode, text[i]) == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK &&
            properties.m_vecFaces[i - 1]->HasGlyph(text[i]))
        {
            properties.m_vecFaces[i] = properties.m_vecFaces[i - 1];
        }
    }
    return properties;
}

std::vector<CShapedRun> ShapeRange(const std::u32string& text, const CTextProperties& properties, size_t start,
                                   size_t end)
{
    std::vector<CShapedRun> runs;
    for (size_t at = start; at < end;)
    {
        size_t next = at + 1;
        while (next < end && properties.m_vecLevels[next] == properties.m_vecLevels[at] &&
               properties.m_vecFaces[next] == properties.m_vecFaces[at] &&
               properties.m_vecScripts[next] == properties.m_vecScripts[at])
        {
            ++next;
        }
        CShapedRun run;
        run.m_pFace = properties.m_vecFaces[at];
        run.m_bRightToLeft = (properties.m_vecLevels[at] & 1) != 0;
        run.m_nStart = at;
        run.m_nEnd = next;
        ShapeRun(text, start, end, run, properties.m_vecScripts[at]);
        runs.push_back(std::move(run));
        at = next;
    }
    return runs;
}

void ReorderRuns(std::vector<CShapedRun>& runs, const CTextProperties& properties)
{
    // The first character's level stands for the whole run, because ShapeRange never lets a run
    // cross a change of level.
    auto level = [&](const CShapedRun& run) { return properties.m_vecLevels[run.m_nStart]; };
    uint8_t highest = 0;
    // Without an odd level this stays at 255, the loop below does not run and the order is
    // unchanged.
    uint8_t lowestOdd = 0xFF;
    for (const CShapedRun& run : runs)
    {
        highest = std::max(highest, level(run));
        if ((level(run) & 1) != 0)
        {
            lowestOdd = std::min(lowestOdd, level(run));
        }
    }
    // From the highest level down to the lowest odd one, each stretch of runs at or above the
    // current level is reversed. Runs A B C D with levels 0 1 2 1 stay as they are at level 2 and
    // become A D C B at level 1. Glyphs inside a run are not touched, as HarfBuzz already delivers
    // them in visual order.
    for (int current = highest; current >= lowestOdd && current > 0; --current)
    {
        for (size_t i = 0; i < runs.size();)
        {
            if (level(runs[i]) < current)
            {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && level(runs[j]) >= current)
            {
                ++j;
            }
            std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
            i = j;
        }
    }
}
}  // namespace PAL::Graphics::Fonts

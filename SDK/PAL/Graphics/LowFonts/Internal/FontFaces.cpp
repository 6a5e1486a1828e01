#include "PAL/Graphics/LowFonts/Internal/FontFaces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <filesystem>

namespace PAL::Graphics::Fonts
{
namespace
{
// The typefaces of the logical names; the two fonts of the folder stand for themselves.
const std::map<std::string, const char*>& Patterns()
{
    static const std::map<std::string, const char*> patterns{
        {"regular", "DejaVu Sans:style=Book"},
        {"bold", "DejaVu Sans:style=Bold"},
        {"italic", "DejaVu Sans:style=Oblique"},
    };
    return patterns;
}

const char* const kFolderFonts[] = {"roadsigns", "MorvaIcons"};
constexpr size_t kMaxFallbacks = 4096;
}  // namespace

// FreeType answers 0, the index of the missing glyph, for a character the face does not map.
bool CFace::HasGlyph(char32_t codePoint) const
{
    return FT_Get_Char_Index(m_pFace, codePoint) != 0;
}

CFontFaces& CFontFaces::Instance()
{
    static CFontFaces s_faces;
    return s_faces;
}

// No method of this class takes the mutex itself; CLowFont locks it around its calls, and any new
// caller has to do the same because the maps are otherwise unguarded.
std::mutex& CFontFaces::Mutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

CFontFaces::~CFontFaces()
{
    Deinitialize();
    // fontconfig holds the configuration it read until it is finished; left at the exit, a leak check reports it.
    FcFini();
}

void CFontFaces::Initialize(const std::string& fontsFolder)
{
    m_strFolder = fontsFolder;
    FcInit();
    FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(fontsFolder.c_str()));
    // These answers depend on the folder and are looked up anew. m_mapFaces is left out on
    // purpose: existing font handles hold pointers to its faces.
    m_mapLogical.clear();
    m_mapRefusals.clear();
    m_mapFallbacks.clear();
    // Has to follow the clearing of m_mapRefusals, which would wipe its findings.
    RefuseUnreadableFiles();
}

void CFontFaces::RefuseUnreadableFiles()
{
    // fontconfig passes over a file it cannot read and matches another font in its place, without a word.
    std::error_code error;
    if (m_strFolder.empty() || !std::filesystem::is_directory(m_strFolder, error) || !EnsureLibrary())
        return;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_strFolder, error))
    {
        const std::filesystem::path& file = entry.path();
        FT_Face face = nullptr;
        if (file.extension() != ".ttf" || !entry.is_regular_file(error))
            continue;
        // A trial opening, closed again at once. The key is the file name without its extension,
        // so a broken roadsigns.ttf is filed under "roadsigns", the key Face uses too, and is
        // listed once.
        if (FT_New_Face(m_pLibrary, file.c_str(), 0, &face) != 0)
            m_mapRefusals[file.stem().string()] = "the font file " + file.string() + " is no font FreeType reads";
        else
            FT_Done_Face(face);
    }
}

void CFontFaces::Deinitialize()
{
    // The maps that point to faces go first, then the faces, then the library: FT_Done_FreeType
    // frees the faces it still has, so FT_Done_Face must not come after it. Every CFace pointer
    // handed out is invalid from here on.
    m_mapLogical.clear();
    m_mapRefusals.clear();
    m_mapFallbacks.clear();
    for (auto& [key, face] : m_mapFaces)
    {
        hb_font_destroy(face->m_pShaper);
        FT_Done_Face(face->m_pFace);
    }
    m_mapFaces.clear();
    if (m_pLibrary != nullptr)
    {
        FT_Done_FreeType(m_pLibrary);
        m_pLibrary = nullptr;
    }
}

bool CFontFaces::EnsureLibrary()
{
    // FreeType starts at the first need; after a failure the pointer is null again and the next
    // call retries.
    if (m_pLibrary == nullptr && FT_Init_FreeType(&m_pLibrary) != 0)
    {
        m_pLibrary = nullptr;
    }
    return m_pLibrary != nullptr;
}

CFace* CFontFaces::Open(const std::string& file, int index)
{
    if (file.empty() || !EnsureLibrary())
    {
        return nullptr;
    }
    // The index is part of the key because one collection file can hold several faces.
    const auto key = std::make_pair(file, index);
    // Names that resolve to the same file and index share one CFace, as "regular" does with an
    // unknown name.
    if (const auto found = m_mapFaces.find(key); found != m_mapFaces.end())
    {
        return found->second.get();
    }
    FT_Face ftFace = nullptr;
    if (FT_New_Face(m_pLibrary, file.c_str(), index, &ftFace) != 0)
    {
        return nullptr;
    }
    auto face = std::make_unique<CFace>();
    face->m_strFile = file;
    face->m_nIndex = index;
    face->m_pFace = ftFace;
    // Keeps the value above zero for a face that reports no units per em.
    face->m_nUnitsPerEm = ftFace->units_per_EM > 0 ? ftFace->units_per_EM : 1000;
    // HarfBuzz's own font functions, at the scale of font units: shaping ignores hinting.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned int>(index));
    face->m_pShaper = hb_font_create(hbFace);
    // The font holds its own reference to the face, and the face to the blob; these calls give up
    // only the references taken here.
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    // Taken before the move empties the unique_ptr. The address stays good while the map grows,
    // since the map holds the pointer and not the face itself.
    CFace* opened = face.get();
    m_mapFaces.emplace(key, std::move(face));
    return opened;
}

std::pair<std::string, int> CFontFaces::Match(const char* pattern) const
{
    FcInit();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted == nullptr)
    {
        return {};
    }
    // fontconfig expects both substitutions before a match; they fill in the configured aliases
    // and the defaults the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    // Returns the nearest font, not necessarily the one asked for: without DejaVu Sans another
    // typeface comes back and no refusal is recorded.
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    std::pair<std::string, int> found;
    FcChar8* file = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The string belongs to the match, so it is copied before the pattern is destroyed. When
        // nothing matches, the path stays empty and Open turns it into null.
        found = {reinterpret_cast<const char*>(file), index};
    }
    if (match != nullptr)
    {
        FcPatternDestroy(match);
    }
    return found;
}

CFace* CFontFaces::Face(const std::string& logicalName)
{
    // A null face is remembered as well, so a name that found nothing is not searched again until
    // Initialize clears the map.
    if (const auto found = m_mapLogical.find(logicalName); found != m_mapLogical.end())
    {
        return found->second;
    }
    CFace* face = nullptr;
    const bool folderFont =
        std::find(std::begin(kFolderFonts), std::end(kFolderFonts), logicalName) != std::end(kFolderFonts);
    if (folderFont && !m_strFolder.empty())
    {
        const std::filesystem::path file = std::filesystem::path(m_strFolder) / (logicalName + ".ttf");
        if (!std::filesystem::is_regular_file(file))
            m_mapRefusals[logicalName] = "the font file " + file.string() + " does not exist";
        else if ((face = Open(file.string(), 0)) == nullptr)
            m_mapRefusals[logicalName] = "the font file " + file.string() + " is no font FreeType reads";
    }
    // Reached by the names with a pattern, by unknown names and by a folder font that could not be
    // opened. A missing roadsigns.ttf keeps the reason recorded above and goes on with the
    // "regular" pattern; the folderFont test below stops that reason from being overwritten.
    if (face == nullptr)
    {
        const auto pattern = Patterns().find(logicalName);
        if (pattern == Patterns().end() && !folderFont)
            m_mapRefusals[logicalName] =
                "no font \"" + logicalName + "\": the fonts are regular, bold, italic, roadsigns and MorvaIcons";
        const auto [file, index] = Match(pattern != Patterns().end() ? pattern->second : Patterns().at("regular"));
        face = Open(file, index);
    }
    m_mapLogical[logicalName] = face;
    return face;
}

std::string CFontFaces::Refusal(const std::string& logicalName) const
{
    const auto found = m_mapRefusals.find(logicalName);
    return found != m_mapRefusals.end() ? found->second : std::string();
}

std::vector<std::string> CFontFaces::Refusals() const
{
    std::vector<std::string> refusals;
    for (const auto& [name, refusal] : m_mapRefusals)
        refusals.push_back(refusal);
    return refusals;
}

CFace* CFontFaces::Fallback(char32_t codePoint)
{
    if (const auto found = m_mapFallbacks.find(codePoint); found != m_mapFallbacks.end())
    {
        return found->second;
    }
    FcInit();
    CFace* face = nullptr;
    FcPattern* wanted = FcPatternCreate();
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, codePoint);
    FcPatternAddCharSet(wanted, FC_CHARSET, characters);
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    // The fonts come sorted by closeness to the pattern, and not all of them have the character;
    // the loop takes the first that covers it and can be opened.
    if (FcFontSet* fonts = FcFontSort(nullptr, wanted, FcTrue, nullptr, &result))
    {
        for (int i = 0; i < fonts->nfont && face == nullptr; ++i)
        {
            FcCharSet* covered = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &covered) == FcResultMatch &&
                FcCharSetHasChar(covered, codePoint) &&
                FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            {
                FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
                face = Open(reinterpret_cast<const char*>(file), index);
            }
        }
        // The file and coverage pointers belong to this set and are not used after it.
        FcFontSetDestroy(fonts);
    }
    FcCharSetDestroy(characters);
    FcPatternDestroy(wanted);
    // Text from map data may hold any characters: the memory of what was looked up stays small.
    if (m_mapFallbacks.size() >= kMaxFallbacks)
    {
        // Only the lookups are forgotten; the faces stay open in m_mapFaces, so pointers returned
        // earlier remain valid. With 4096 characters remembered, the next new one empties the map
        // and becomes its only entry.
        m_mapFallbacks.clear();
    }
    // Null is stored too, so a character that no font has costs one search and not one for each
    // use.
    m_mapFallbacks[codePoint] = face;
    return face;
}
}  // namespace PAL::Graphics::Fonts

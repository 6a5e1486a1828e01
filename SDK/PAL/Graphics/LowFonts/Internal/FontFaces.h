#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace PAL::Graphics::Fonts
{
// One font file's face, opened once for the process: FreeType for its outlines, HarfBuzz for shaping in font units.
struct CFace
{
    std::string m_strFile;
    int m_nIndex = 0;
    FT_FaceRec_* m_pFace = nullptr;
    hb_font_t* m_pShaper = nullptr;
    uint32_t m_nUnitsPerEm = 1000;

    bool HasGlyph(char32_t codePoint) const;
};

// The faces of the process and where they come from: the logical names, the fonts folder registered with
// fontconfig, and the fallback for a character the face lacks. Every call is made holding Mutex().
class CFontFaces
{
public:
    static CFontFaces& Instance();
    static std::mutex& Mutex();

    // Registers the folder's fonts with fontconfig; "roadsigns" and "MorvaIcons" are its files of that name.
    void Initialize(const std::string& fontsFolder);
    // Closes every face.
    void Deinitialize();
    // The face of a logical name; never null while a default font is installed (null without any font at all): the
    // regular font stands in for an unknown name and for a font of the folder that is missing or unreadable.
    CFace* Face(const std::string& logicalName);
    // Why the regular font stands in for a logical name (an unknown name, a font file of the folder missing or
    // unreadable); empty when the name has its own face or was not asked for.
    std::string Refusal(const std::string& logicalName) const;
    // Every refusal since the fonts were initialised, in the order of the names: of the names asked for, and of each
    // font file of the folder FreeType cannot read (by its name without ".ttf").
    std::vector<std::string> Refusals() const;
    // A face that has the character, found through fontconfig; null when none has it.
    CFace* Fallback(char32_t codePoint);
    // FreeType, for strokers; null when it cannot start.
    FT_LibraryRec_* Library() { return EnsureLibrary() ? m_pLibrary : nullptr; }

private:
    CFontFaces() = default;
    ~CFontFaces();

    bool EnsureLibrary();
    void RefuseUnreadableFiles();
    CFace* Open(const std::string& file, int index);
    // The file and index fontconfig matches for a pattern text ("DejaVu Sans:style=Bold").
    std::pair<std::string, int> Match(const char* pattern) const;

    FT_LibraryRec_* m_pLibrary = nullptr;
    std::string m_strFolder;
    std::map<std::pair<std::string, int>, std::unique_ptr<CFace>> m_mapFaces;
    std::map<std::string, CFace*> m_mapLogical;
    std::map<std::string, std::string> m_mapRefusals;
    std::unordered_map<char32_t, CFace*> m_mapFallbacks;
};
}  // namespace PAL::Graphics::Fonts

/*
 * Checks how names in several languages are read from a search pack and how languages map to
 * keyboards. The fixture writes a pack with a names section and a table section, and
 * CMultilangNameCache, built on that pack, picks a variant by language, then by keyboard, then by
 * table order. Further tests give it offsets, counts and lengths that do not fit their sections: a
 * bad language table refuses the pack with an exception, while a bad name or table only yields an
 * empty result. The last tests cover the language helpers, which share one current language.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CMultilangNameCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/LanguageUtils.h"

#include "MapWriter/Search/SearchNames.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Search::CMultilangNameCache;

// French and Italian share the Latin keyboard, Russian has its own. "Boulevard" in French (language 0) and
// "Bulvar" in Russian (language 2) form one table.
class CMultilangNameCacheTest : public MorvaTest::SearchPackFixture
{
protected:
    // The position of a code in the list is its language index: fre 0, ita 1, rus 2. A given
    // languageCount is written in place of the real number of codes.
    std::unique_ptr<Search::CSearchPack> Pack(uint8_t defaults, std::optional<uint32_t> languageCount = std::nullopt,
                                              const std::vector<std::string>& codes = {"fre", "ita", "rus"})
    {
        MapWriter::SearchNames names;
        MapWriter::SearchMultilang multilang(names, codes, defaults, languageCount);
        m_boulevard = names.Add("Boulevard");
        m_bulvar = names.Add("Bulvar");
        // Russian comes first in the table although its index is higher, so falling back to the
        // first variant gives Bulvar and can be told from a match on French.
        m_table = multilang.AddTable({{m_bulvar, 2}, {m_boulevard, 0}});
        m_empty = multilang.AddTable({});
        // One variant is written, but the table claims 1000.
        m_lyingTable = multilang.AddTable({{m_bulvar, 2}}, 1000);
        MapWriter::SearchPackFile pack;
        // The bytes are taken after the last name and table are added, since the offsets kept
        // above refer to the finished sections.
        pack.sections[MapWriter::kSearchNamesSection] = names.GetBytes();
        pack.sections[MapWriter::kSearchMultilangSection] = multilang.GetBytes();
        return OpenPack(pack);
    }

    uint32_t m_boulevard = 0;
    uint32_t m_bulvar = 0;
    uint32_t m_table = 0;
    uint32_t m_empty = 0;
    uint32_t m_lyingTable = 0;
};

TEST_F(CMultilangNameCacheTest, TheLanguageTableIsLoaded)
{
    auto pack = Pack(1);
    CMultilangNameCache names(*pack);
    EXPECT_EQ(names.getLangCount(), 3u);
    EXPECT_EQ(names.getDefaultLangCount(), 1);
    EXPECT_EQ(names.getLanguageIndex(Library::CIso("ita")), 1);
    // 255 means no such language, and GetKeyboardId passes it on as 255. In the other direction an
    // index past the table, here 3, gives an empty code.
    EXPECT_EQ(names.getLanguageIndex(Library::CIso("eng")), 255);
    EXPECT_EQ(names.getLanguageIso(2), Library::CIso("rus"));
    EXPECT_TRUE(names.getLanguageIso(3).IsEmpty());
    EXPECT_EQ(names.GetKeyboardId(2), 2);
    EXPECT_EQ(names.GetKeyboardId(255), 255);
}

TEST_F(CMultilangNameCacheTest, AVariantOfTheLanguageElseOfTheKeyboardInADefaultLanguageElseTheFirst)
{
    // The count makes the first languages default ones: with 1, French (index 0) is a default
    // language, with 0 none is.
    for (const uint8_t defaults : {uint8_t(0), uint8_t(1)})
    {
        SCOPED_TRACE(int(defaults));
        auto pack = Pack(defaults);
        CMultilangNameCache names(*pack);
        EXPECT_EQ(names.getName(m_table, 0, 1), "Boulevard");
        // Italian has no variant: French shares its keyboard, but stands in only as a default language.
        EXPECT_EQ(names.getName(m_table, 1, 1), defaults == 1 ? "Boulevard" : "Bulvar");
        EXPECT_EQ(names.getName(m_table, Library::CIso("rus")), "Bulvar");
        // A table without variants has no first one to fall back on, so the name is empty.
        EXPECT_EQ(names.getName(m_empty, 0, 1), "");
        // A single-name reference names its text whatever the language.
        EXPECT_EQ(names.getName(Search::SetMultilangFlag(m_boulevard), 2, 2), "Boulevard");
    }
}

TEST_F(CMultilangNameCacheTest, AMissingVariantIsLoggedAndTheFirstOneTaken)
{
    auto pack = Pack(1);
    CMultilangNameCache names(*pack);
    // Must exist before the lookups, as it collects what they log.
    CLogCapture log;
    // No keyboard is passed here, so French does not stand in for Italian even though it is a
    // default language, and the first variant is taken. The second lookup finds its language and
    // logs nothing, which leaves a single line.
    EXPECT_EQ(names.getName(m_table, uint8_t(1)), "Bulvar");
    EXPECT_EQ(names.getName(m_table, uint8_t(0)), "Boulevard");
    EXPECT_EQ(log.Take(), std::vector<std::string>{"E No name alternative for language ita"});
}

TEST_F(CMultilangNameCacheTest, NameOffsetsOfVariants)
{
    auto pack = Pack(1);
    CMultilangNameCache names(*pack);
    // The second argument is a position in the table, not a language: 0 is Bulvar and 1 is
    // Boulevard.
    EXPECT_EQ(names.getMultilangNameOffset(m_table, 1), m_boulevard);
    EXPECT_EQ(names.getMultilangNameOffset(m_table, 7), m_bulvar);  // past the table: the first variant
    EXPECT_EQ(names.getMultilangNameOffset(Search::SetMultilangFlag(m_bulvar), 1), m_bulvar);
    // 0xFFFFFFFF is the offset that means no name; it reads as an empty text, so a failed offset
    // lookup can be passed straight on.
    EXPECT_EQ(names.getName(0xFFFFFFFF), "");
    EXPECT_EQ(names.getName(m_bulvar), "Bulvar");
}

TEST_F(CMultilangNameCacheTest, TablesAndNamesOutsideTheirSectionsGiveNothing)
{
    auto pack = Pack(1);
    CMultilangNameCache names(*pack);
    // A variant count that would run past the section sizes nothing.
    EXPECT_TRUE(Search::GetMultilangNameEntries(*pack, m_lyingTable).empty());
    EXPECT_EQ(names.getName(m_lyingTable, 2, 2), "");
    EXPECT_EQ(names.getMultilangNameOffset(m_lyingTable, 0), 0xFFFFFFFFu);
    // The same far offset is tried as a plain name and then as a table, since the two are read
    // from different sections.
    EXPECT_EQ(names.getName(0x7FFFFFF0u), "");
    EXPECT_EQ(names.getName(0x7FFFFFF0u, 0, 1), "");
}

// Names of lengths around the bytes a first read takes, and a short one and a lying one that end the section: the
// whole text each time, and nothing for a length byte that reaches past the section.
TEST_F(CMultilangNameCacheTest, NamesOfEveryLengthUpToTheSectionEnd)
{
    MapWriter::SearchNames written;
    std::vector<std::pair<uint32_t, std::string>> texts;
    // The length is stored in one byte, so 255 is the longest name possible.
    for (const std::string& text :
         {std::string(), std::string(1, 'a'), std::string(62, 'b'), std::string(63, 'c'), std::string(64, 'd'),
          std::string(200, 'e'), std::string(255, 'f'), std::string("end")})
        texts.emplace_back(written.Add(text), text);
    // The length byte says 40 but only two bytes follow. It has to be added last, or the bytes of
    // the next name would fill the gap.
    const uint32_t lying = written.AddRaw({40, 'a', 'b'});
    MapWriter::SearchPackFile file;
    file.sections[MapWriter::kSearchNamesSection] = written.GetBytes();
    auto pack = OpenPack(file);
    CMultilangNameCache names(*pack);
    for (const auto& [offset, text] : texts)
        EXPECT_EQ(names.getName(offset), Root::CString(text)) << text.size();
    EXPECT_EQ(names.getName(lying), "");
}

TEST_F(CMultilangNameCacheTest, AnUnloadedPackHasNoNamesButKeepsItsLanguages)
{
    auto pack = Pack(1);
    CMultilangNameCache names(*pack);
    // The language table was read when the cache was built and outlives the data, while names are
    // read from the pack when asked for.
    pack->Unload();
    EXPECT_EQ(names.getName(m_table, 0, 1), "");
    EXPECT_EQ(names.getMultilangNameOffset(m_table, 0), 0xFFFFFFFFu);
    EXPECT_EQ(names.getLanguageIndex(Library::CIso("rus")), 2);
}

TEST_F(CMultilangNameCacheTest, ALanguageTableThatLiesRefusesThePack)
{
    // Gives the reason of the refusal, or "accepted" if the constructor does not throw, so each
    // case is one comparison of strings.
    const auto refusal = [this](uint8_t defaults, std::optional<uint32_t> count, std::vector<std::string> codes)
    {
        auto pack = Pack(defaults, count, codes);
        try
        {
            CMultilangNameCache names(*pack);
            return std::string("accepted");
        }
        catch (const Search::pack_error& error)
        {
            return error.GetReason();
        }
    };
    // A count this large would pass 32 bits when multiplied by an entry size of two bytes or more,
    // so the check must not wrap. The count of 300 is small enough not to, and still does not fit
    // the 36 bytes.
    EXPECT_EQ(refusal(1, 4000000000u, {"fre"}), "a language table of 4000000000 languages in a section of 36 bytes");
    EXPECT_EQ(refusal(1, 300, {"fre"}), "a language table of 300 languages in a section of 36 bytes");
    EXPECT_EQ(refusal(4, std::nullopt, {"fre", "ita"}), "4 default languages of 2");
    EXPECT_EQ(refusal(1, std::nullopt, {"fre", "e!"}), "the language code 'e!' is no map language");
}

TEST(LanguageUtilsTest, KeyboardsOfLanguages)
{
    using Search::LanguageUtils::GetLanguageKeyboardId;
    // The whole code decides, not its beginning: rus has keyboard 2 but rul has 1, and cht has 8
    // but chl has 1. Unknown and empty codes give 255.
    EXPECT_EQ(GetLanguageKeyboardId(Library::CIso("rus")), 2);
    EXPECT_EQ(GetLanguageKeyboardId(Library::CIso("rul")), 1);
    EXPECT_EQ(GetLanguageKeyboardId(Library::CIso("cht")), 8);
    EXPECT_EQ(GetLanguageKeyboardId(Library::CIso("chl")), 1);
    EXPECT_EQ(GetLanguageKeyboardId(Library::CIso("heb")), 5);
    EXPECT_EQ(GetLanguageKeyboardId(Library::CIso("xyz")), 255);
    EXPECT_EQ(GetLanguageKeyboardId(Library::CIso()), 255);
}

TEST(LanguageUtilsTest, TheRequestLanguageFallsBackToTheCurrentOne)
{
    using namespace Search::LanguageUtils;
    // The current language is shared by the whole process, so the test sets it itself before
    // relying on it.
    SetCurrentLanguageTag("it");
    EXPECT_EQ(GetIsoFromLanguageTag("fr-MC"), Library::CIso("fre"));
    EXPECT_EQ(GetIsoFromLanguageTag(""), Library::CIso("ita"));
    // A tag that names no language is treated like an empty one; with fr-MC the language part
    // alone is enough.
    EXPECT_EQ(GetIsoFromLanguageTag("no language"), Library::CIso("ita"));
    // The code kept for the last tag converted gives way to the next tag's.
    SetCurrentLanguageTag("de-AT");
    EXPECT_EQ(GetCurrentLanguageIso(), Library::CIso("ger"));
    SetCurrentLanguageTag("it");
    EXPECT_EQ(GetIsoFromLanguageTag(""), Library::CIso("ita"));
    // Clears the shared tag so that later tests do not run with Italian as the current language.
    SetCurrentLanguageTag("");
}
}  // namespace

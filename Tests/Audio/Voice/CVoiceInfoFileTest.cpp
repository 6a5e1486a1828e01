/*
 * Checks CVoiceInfoFile, which reads a voice's info2.ini and answers from its sections: settings,
 * translations, unit words, number patterns and sentence order. The tests write a short rules
 * text, open it and compare the answers. Many lookups take a string, overwrite it with their
 * result and return whether they succeeded, so both the flag and the string are checked. Number
 * lookups also depend on the unit system in the shared CSoundSettings at the time of the call.
 */
#include "Audio/Source/Audio/Voice/CVoiceInfoFile.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"

#include "Support/Roots/FileLayerFixture.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace
{
using Audio::CVoiceInfoFile;
using Root::CString;
using J = Routing::CJunctionBaseData;

class CVoiceInfoFileTest : public MorvaTest::FileLayerFixture
{
protected:
    // Each call overwrites the same file on disk but opens it into a new object, so a test can go
    // through several rules texts. A failed open is reported here and the object is returned all
    // the same.
    CVoiceInfoFile& Rules(const std::string& text)
    {
        WriteFile("voice/info2.ini", text);
        CVoiceInfoFile& rules = m_rules.emplace_back();
        EXPECT_TRUE(rules.OpenFile("voice/info2.ini"));
        return rules;
    }

    // A list, because Rules() hands out references to its elements: adding to a list leaves
    // earlier elements in place, whereas a growing vector would move them and leave those
    // references dangling.
    std::list<CVoiceInfoFile> m_rules;
};

TEST_F(CVoiceInfoFileTest, VoiceSettingsAndFilesThatCannotBeRead)
{
    // The text starts with a UTF-8 byte order mark, which must not hide the first section. YES in
    // capitals counts as true, and a missing switch as false. Without LanguageISO the language is
    // taken from ISO; the next rules show LanguageISO winning when both are given.
    const CVoiceInfoFile& rules = Rules("\xEF\xBB\xBF[VoiceSettings]\nISO=gbr\nCompatibleLanguages=eng, und\n"
                                       "milesfeets=YES\n");
    EXPECT_EQ(rules.GetLangISO(), "gbr");
    EXPECT_EQ(rules.GetCompatibleLangISO(), "eng, und");
    EXPECT_TRUE(rules.GetMilesFeetsSupport());
    EXPECT_FALSE(rules.GetSecondStreetSupport());
    EXPECT_EQ(Rules("[VoiceSettings]\nISO=gbr\nLanguageISO=en-GB\n").GetLangISO(), "en-GB");

    CLogCapture log;
    // The length is passed because the text holds zero bytes: built from the bare literal, the
    // string would end at the first of them. The first two bytes are the UTF-16 little-endian mark
    // by which the file is refused.
    WriteFile("wide.ini", std::string("\xFF\xFE[\0V\0", 6));
    CVoiceInfoFile& wide = Rules("[VoiceSettings]\nISO=gbr\n");
    EXPECT_FALSE(wide.OpenFile("wide.ini"));
    // A failed open also drops what the object had read before, so no values of the earlier file
    // remain.
    EXPECT_EQ(wide.GetLangISO(), "");
    EXPECT_FALSE(wide.OpenFile("missing.ini"));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().front().find("because it is widechar."), std::string::npos);
}

TEST_F(CVoiceInfoFileTest, TranslationsApplyInTheirContextsInFileOrder)
{
    // The words after # limit a row to contexts that contain one of them. The second row needs the
    // #2 in its key to stand beside the first.
    const CVoiceInfoFile& rules = Rules("[TRANSLATIONS]\nonStreet=on#street,road\nonStreet#2=into\nLeft=links\n"
                                       "left=LINKS\n");
    struct Case
    {
        const char* text;
        const char* context;
        const char* spoken;  // null: no translation
    };
    // "Main Road" matches "road" whatever its case and gives "on". "Central Square" holds neither
    // word, so the search goes on to the row without a condition and gives "into". An empty
    // context already accepts the first row, although that row has a condition.
    const Case cases[] = {
        {"onStreet", "Main Road", "on"},
        {"onStreet", "Central Square", "into"},
        {"onStreet", "", "on"},
        // The reader keeps one line of Left and left: the later, as written; the text's case must match it.
        {"Left", "", nullptr},
        {"left", "", "LINKS"},
        {"missing", "", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " in " + c.context);
        CString text(c.text);
        EXPECT_EQ(rules.Translate(text, CString(c.context)), c.spoken != nullptr);
        EXPECT_EQ(text, c.spoken ? c.spoken : c.text);
    }
    CString none("x");
    EXPECT_FALSE(Rules("[Other]\nx=y\n").Translate(none, CString()));
}

TEST_F(CVoiceInfoFileTest, ShortcutsExpandByTheirPlaceInTheName)
{
    // The underscore stands for the rest of the name: St_ is for a first word and _St for a last
    // one. In "St Devote St" the same shortcut thus becomes "Saint" and then "Street". Bd has just
    // a plain key, which serves at the start as well.
    const CVoiceInfoFile& rules = Rules("[TRANSLATIONS]\nSt_=Saint\n_St=Street\nSt=St.\nBd=Boulevard\n");
    const std::pair<const char*, const char*> cases[] = {
        {"St Devote St", "Saint Devote Street"},
        {"Bd Albert St", "Boulevard Albert Street"},
        {"St", "Saint"},  // one word: the key of a first word
        {"A  B", "A  B"},  // no change: false
    };
    for (const auto& [line, expanded] : cases)
    {
        CString text(line);
        EXPECT_EQ(rules.TranslateShortcuts(text), std::string(line) != expanded) << line;
        EXPECT_EQ(text, expanded);
    }
    CString empty;
    EXPECT_FALSE(rules.TranslateShortcuts(empty));
}

TEST_F(CVoiceInfoFileTest, DeclensionChoosesByNumberEndingAndFallback)
{
    const CVoiceInfoFile& rules = Rules("[DECLENSION]\nkilo2.=kilometres\nmeters1=metre\nmeters_1=metres-one\n"
                                       "metersx=metres\n");
    // The rows are tried from exact to general. 2.5 uses the row for 2 with a decimal point, and 1
    // has a row of its own. 21 and 101 have none and take meters_1, the row for numbers ending in
    // 1; 7 is left with metersx. For a plain 2 no kilo row fits, and the call still succeeds with
    // an empty word.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2.5", "kilo", "kilometres"}, {"2", "kilo", ""},        {"1", "meters", "metre"},
        {"21", "meters", "metres-one"}, {"101", "Meters", "metres-one"}, {"7", "meters", "metres"},
    };
    for (const auto& [number, unit, word] : cases)
    {
        CString text(number);
        EXPECT_TRUE(rules.GetUnits(text, CString(unit))) << number << " " << unit;
        EXPECT_EQ(text, word) << number << " " << unit;
    }
    CString plain("2.5");
    // Without a "2." row the fraction is ignored, so 2.5 takes the word for 2.
    EXPECT_TRUE(Rules("[DECLENSION]\nkilo2=km\n").GetUnits(plain, CString("kilo")));
    EXPECT_EQ(plain, "km");
    CString none("3");
    // With no declension section at all the call fails and the number stays in the string.
    EXPECT_FALSE(Rules("[Other]\n").GetUnits(none, CString("kilo")));
    EXPECT_EQ(none, "3");
}

TEST_F(CVoiceInfoFileTest, NumbersFromPhraseFilesByPatternWithFallback)
{
    // A pattern matches texts of its own length: w stands for any digit, other characters for
    // themselves. In the phrases @x, @y and @z are the hundreds, tens and ones digits. So 17 fits
    // 1w and gives "1" plus 7, while 47 fits ww and gives "40.wav, 7.wav". 40 is caught by w0,
    // which spares it a separate phrase for the zero.
    const CVoiceInfoFile& rules = Rules("[NUMBERS]\n1w=1@z.wav\nw0=@y0.wav\nww=@y0.wav, @z.wav\nw=@z.wav\n"
                                       "mw=mile@z.wav\n[num1]\nwww=@x00.wav\n");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"17", "NUMBERS", "17.wav"},
        {"40", "numbers", "40.wav"},
        {"47", "NUMBERS", "40.wav, 7.wav"},
        {"3", "NUMBERS", "3.wav"},
        {"300", "num1", "300.wav"},
        {"47", "num1", "40.wav, 7.wav"},  // no pattern in num1: NUMBERS
    };
    for (const auto& [digits, section, phrases] : cases)
    {
        CString text(digits);
        EXPECT_TRUE(rules.GetNumberString(text, CString(section))) << digits << " " << section;
        EXPECT_EQ(text, phrases);
    }
    CString three("123");
    EXPECT_FALSE(rules.GetNumberString(three, CString("NUMBERS")));  // no pattern of three characters
    CString missing("3");
    EXPECT_FALSE(rules.GetNumberString(missing, CString("num2")));  // no section, no fallback
    CString empty;
    EXPECT_FALSE(rules.GetNumberString(empty, CString("NUMBERS")));

    // In a miles system the "m" patterns count without their "m".
    auto& settings = Root::CSingleton<Audio::CSoundSettings>::ref();
    settings.m_eUnitSettings = Audio::CSoundSettings::UnitsMilesYards;
    const CVoiceInfoFile& miles = Rules("[NUMBERS]\nmw=mile@z.wav\nw=@z.wav\n");
    // The "m" row comes first in this file, and still the same object answers "5.wav" once the
    // settings are reset: the units are looked at on each call, not when the file is opened.
    CString five("5");
    EXPECT_TRUE(miles.GetNumberString(five, CString("NUMBERS")));
    EXPECT_EQ(five, "mile5.wav");
    settings.ResetToDefault();
    CString kilometres("5");
    EXPECT_TRUE(miles.GetNumberString(kilometres, CString("NUMBERS")));
    EXPECT_EQ(kilometres, "5.wav");
}

TEST_F(CVoiceInfoFileTest, RoadNumbersReadAsLetterAndNumberPhrases)
{
    // The empty num2 section has to be there: its numbers then come from NUMBERS, whereas a
    // section that does not exist gets no such fallback.
    const CVoiceInfoFile& rules = Rules("[NUMBERS]\nw=@z.wav\nww=@y0.wav, @z.wav\n[num2]\n");
    // The number is cut into single letters and runs of digits; blanks and hyphens separate them
    // and are not spoken. "E 55-A" becomes e, then 55 as 50 and 5, then a.
    const std::pair<const char*, const char*> cases[] = {
        {"D1", "alpha_d.wav, 1.wav"},
        {"E 55-A", "alpha_e.wav, 50.wav, 5.wav, alpha_a.wav"},
        {"123", ""},  // no pattern for three digits: left out, nothing left
    };
    for (const auto& [number, phrases] : cases)
    {
        CString text(number);
        EXPECT_EQ(rules.SayNavi(text, CString("num2")), *phrases != '\0') << number;
        if (*phrases)
        {
            EXPECT_EQ(text, phrases);
        }
    }
    CString letters("AB");
    EXPECT_TRUE(rules.GetAlphaString(letters));
    EXPECT_EQ(letters, "alpha_a.wav, alpha_b.wav");
}

TEST_F(CVoiceInfoFileTest, DigitsInTextAreRewrittenByTheNumberOptions)
{
    // A four-digit number is split in the middle, so 1234 becomes "12 34"; the option's value is a
    // single blank and must survive reading. With 2digitspace the separator goes before the last
    // two digits, as in "1-o5" from 105. A zero that opens a pair is written as "o" and one that
    // ends it stays: "0102 1020" gives "o1 o2 10 20".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"[TRANSLATIONS]\n4digitspace= \n", "E55 and 1234", "E55 and 12 34"},
        {"[TRANSLATIONS]\ndefaultprefix=number\n", "A 12", "A number 12"},
        {"[TRANSLATIONS]\nreplacezero=oh\n2digitspace=-\n", "105 and 7", "1-o5 and 7"},
        {"[TRANSLATIONS]\nreplacezero=oh\n4digitspace= \n", "0102 1020", "o1 o2 10 20"},
        {"[TRANSLATIONS]\nreplacezero=oh\n4digitprefix=route\ndefaultprefix=number\n", "10203",
         "route 1oh2oh3 number "},
        {"[Other]\n", "no 22 rules", "no 22 rules"},
    };
    for (const auto& [file, text, parsed] : cases)
    {
        CString line(text);
        // The result is true even when nothing was rewritten, as in the last case, unlike that of
        // TranslateShortcuts.
        EXPECT_TRUE(Rules(file).ParseText(line));
        EXPECT_EQ(line, parsed) << file;
    }
}

TEST_F(CVoiceInfoFileTest, SentenceOrderByJunctionWordOrGeneral)
{
    // A row lists the parts of a sentence in spoken order, and a part's position is its index
    // counted from 0. Text between two @ signs before a name is its prefix. Blanks after a comma
    // are skipped, but those before one belong to the name.
    const CVoiceInfoFile& rules = Rules("[PREPARE]\nLeft=after, junction,@into @streetName\n"
                                       "general=after, junction, streetName\nRight=after ,num2\n"
                                       "keepLeft=@broken, junction\n[FOLLOWROUTE]\nfollowTheRoute=follow, num1\n");
    struct Case
    {
        const char* section;
        J::EJunctionType type;
        J::EJunctionInfo info;
        const char* command;
        int position;  // -1: not in the sentence
        const char* prefix;
    };
    // The row is chosen by the junction word, and general is used when that word has no row. A
    // keep-left info takes precedence over the type Left, but not over FollowTheRoute.
    const Case cases[] = {
        {"PREPARE", J::JTLeft, J::JINone, "streetName", 2, "@into @"},
        {"PREPARE", J::JTLeft, J::JINone, "JUNCTION", 1, ""},
        {"PREPARE", J::JTStraight, J::JINone, "streetName", 2, "unchanged"},  // general: no prefix
        {"PREPARE", J::JTRight, J::JINone, "num2", 1, ""},
        {"PREPARE", J::JTRight, J::JINone, "after", -1, ""},  // "after " keeps its blank
        {"PREPARE", J::JTRight, J::JINone, "streetName", -1, ""},  // own list: never general
        {"PREPARE", J::JTLeft, J::JIKeepleft, "junction", -1, ""},  // keepLeft's broken prefix ends the lookup
        {"FOLLOWROUTE", J::JTFollowTheRoute, J::JIKeepleft, "num1", 1, ""},
        {"EARLY", J::JTLeft, J::JINone, "after", -1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.section) + " " + c.command + " type " + std::to_string(c.type));
        int position = -1;
        // The start value shows whether the lookup wrote to the prefix: a row of the junction's
        // own clears it when there is none, the general row leaves it alone.
        CString prefix("unchanged");
        const bool found = rules.GetJunctionCommandPosition(CString(c.section), c.type, c.info, CString(c.command),
                                                            position, prefix);
        EXPECT_EQ(found, c.position >= 0);
        if (found)
        {
            EXPECT_EQ(position, c.position);
            EXPECT_EQ(prefix, c.prefix);
        }
    }
}

TEST(JunctionWordTest, TypesAndInfosNameTheirTemplates)
{
    // No file is opened, as the words do not depend on the rules. They are the keys under which
    // the sentence rows are looked up.
    const CVoiceInfoFile rules;
    // Some infos replace the word of the type, as RoundaboutInExit does, while plain Roundabout
    // leaves "Left" in place. A type without a word, such as Start, succeeds with an empty text.
    const std::tuple<J::EJunctionType, J::EJunctionInfo, const char*> cases[] = {
        {J::JTEnd, J::JINone, "finish"},          {J::JTUTurnright, J::JINone, "tryUTurn"},
        {J::JTLeft, J::JIRoundabout, "Left"},     {J::JTLeft, J::JIRoundaboutInExit, "roundabout"},
        {J::JTRight, J::JIKeepThrdRightLane, "thrdRightLane"}, {J::JTFollowTheRoute, J::JIKeepleft, "followTheRoute"},
        {J::EJunctionType(32), J::JINone, "multiple"}, {J::JTStart, J::JINone, ""},
    };
    for (const auto& [type, info, word] : cases)
    {
        CString text;
        EXPECT_TRUE(rules._GetJunctionTypeString(type, info, text));
        EXPECT_EQ(text, word) << type << " " << info;
    }
}
}  // namespace

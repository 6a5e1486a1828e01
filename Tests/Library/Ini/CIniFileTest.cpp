#include "Library/Source/Ini/CIniFile.h"
#include "Library/Source/Geo/LongPosition.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace std::string_literals;
using Library::CIniFile;
using Mode = Library::CFile::EAccessMode;
using Root::CString;

class CIniFileTest : public MorvaTest::FileLayerFixture
{
protected:
    // Writes the text as "test.ini" and reads it; the result of IniOpen.
    bool Load(const std::string& text)
    {
        WriteFile("test.ini", text);
        return m_ini.IniOpen("test.ini", Mode::Read, false);
    }

    std::vector<std::string> Keys(const CString& sectionName) const
    {
        std::vector<std::string> lines;
        const auto section = m_ini.LookUpSection(sectionName);
        if (section == m_ini.end())
            return lines;
        for (auto key = section->second->begin(); key != section->second->end(); ++key)
            lines.push_back(std::string(m_ini.GetKey(section, key).GetBuffer()) + "|" +
                            m_ini.GetValue(section, key).GetBuffer());
        return lines;
    }

    CIniFile m_ini;
};

TEST_F(CIniFileTest, RepeatedHeadersAndKeysMergeWhateverTheirCase)
{
    ASSERT_TRUE(Load("[Voice]\r\nName=Anna\nname=Eva\r;x=1\r\n\r\n[voice]\n\nRate = 2"));
    EXPECT_EQ(m_ini.GetSectionsCount(), 1u);
    EXPECT_EQ(m_ini.GetSectionName(m_ini.LookUpSection("VOICE")), CString("Voice"));
    EXPECT_EQ(Keys("voice"), (std::vector<std::string>{"name|Eva", "Rate | 2"}));
    EXPECT_EQ(m_ini.GetFileName(), Root::CFilePath("test.ini"));
    EXPECT_EQ(m_ini.GetFlags(), 1u);
    EXPECT_GT(m_ini.GetFileSize(), 0u);
}

TEST_F(CIniFileTest, BrokenLinesAreSkippedAndTheRestIsKept)
{
    const std::string text = "\xEF\xBB\xBF"
                             "orphan=before any header\n"
                             "[Sect] ; comment\n"
                             "k=v=w\n"
                             " spaced = value ;not a comment\n"
                             "=no key\n"
                             "just words\n"
                             "[unclosed\n"
                             "[]\n"
                             "x[Other]y\n"
                             "a=1\0b=2\n"
                             "[Sect"s;
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(m_ini.GetSectionsCount(), 2u);
    EXPECT_EQ(Keys("Sect"), (std::vector<std::string>{"k|v=w", " spaced | value ;not a comment"}));
    EXPECT_EQ(Keys("Other"), (std::vector<std::string>{"a|1", "b|2"}));
}

TEST_F(CIniFileTest, FilesWithoutASectionReadAsEmpty)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"keys only", "a=1\nb=2\n"},
        {"byte-order mark only", "\xEF\xBB\xBF"},
        {"comments only", ";[Sect]\n;a=1"},
        {"empty header", "[]\na=1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Load(c.text));
        EXPECT_TRUE(m_ini.IsOpen());
        EXPECT_EQ(m_ini.GetSectionsCount(), 0u);
    }
}

TEST_F(CIniFileTest, WideCharacterFileIsRefusedWithAMessage)
{
    CLogCapture log;
    EXPECT_FALSE(Load(std::string("\xFF\xFE[\0S\0]\0", 8)));
    EXPECT_EQ(m_ini.GetSectionsCount(), 0u);
    EXPECT_EQ(log.Count("E Cannot read ini file 'test.ini' because it is widechar."), 1u);
}

TEST_F(CIniFileTest, MissingFileAndWriteOnlyOpenReadNothing)
{
    EXPECT_FALSE(m_ini.IniOpen("missing.ini", Mode::Read, false));
    EXPECT_FALSE(m_ini.IsOpen());
    EXPECT_EQ(m_ini.GetFlags(), 0u);
    EXPECT_TRUE(m_ini.GetFileName().IsEmpty());
    EXPECT_EQ(m_ini.GetValue("Sect", "k"), CString());

    WriteWritable("written.ini", "[Sect]\nk=v\n");
    ASSERT_TRUE(m_ini.IniOpen("written.ini", Mode::Write, false));
    EXPECT_EQ(m_ini.GetFlags(), 2u);
    EXPECT_FALSE(m_ini.ReadFile(false));
    EXPECT_EQ(m_ini.GetSectionsCount(), 0u);
}

TEST_F(CIniFileTest, TextGettersAndTheCurrentSection)
{
    ASSERT_TRUE(Load("[A]\nname=Anna\nempty=\n[B]\nname=Eva\n"));
    EXPECT_EQ(m_ini.GetValue("a", "NAME"), CString("Anna"));
    EXPECT_EQ(m_ini.GetValue(m_ini.LookUpSection("b"), "name"), CString("Eva"));
    EXPECT_EQ(m_ini.GetValue("C", "name"), CString());

    // Only the remembering getters change the current section.
    EXPECT_EQ(m_ini.GetValue("name"), CString());
    CString out("old");
    EXPECT_TRUE(m_ini.ModifyValueString(out, "B", "name"));
    EXPECT_EQ(out, CString("Eva"));
    EXPECT_EQ(m_ini.GetValue("A", "name"), CString("Anna"));
    EXPECT_EQ(m_ini.GetValue("name"), CString("Eva"));
    EXPECT_TRUE(m_ini.ModifyValueString(out, "A", "empty"));
    EXPECT_EQ(out, CString());
    EXPECT_FALSE(m_ini.ModifyValueString(out, "Missing", "name"));
    EXPECT_EQ(m_ini.GetValue("name"), CString());

    out = "kept";
    m_ini.GetValueTo(out, "A", "empty");
    EXPECT_EQ(out, CString("kept"));
    m_ini.GetValueTo(out, "A", "name");
    EXPECT_EQ(out, CString("Anna"));

    m_ini.ModifyValueString(out, "A", "name");
    m_ini.Reset();
    EXPECT_EQ(m_ini.GetValue("name"), CString());
}

TEST_F(CIniFileTest, TypedGettersConvertOrKeepTheirOutput)
{
    ASSERT_TRUE(Load("[S]\nyes=Yes\noff=off\nenabled=Enabled\ndisabled=disabled\nboth=enable disable\n"
                     "n=42\nbig=300\nbad=4x\nd=2.5\nempty=\nt=TRUE\n"));
    struct BoolCase
    {
        const char* key;
        bool defaultValue;
        bool expected;
    };
    for (const BoolCase& c : {BoolCase{"yes", false, true}, BoolCase{"off", true, true}, BoolCase{"off", false, false},
                              BoolCase{"n", true, true}, BoolCase{"missing", true, true}})
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(m_ini.GetValueBool("S", c.key, c.defaultValue), c.expected);
    }

    struct IntCase
    {
        const char* key;
        int expected;
    };
    for (const IntCase& c : {IntCase{"enabled", 1}, IntCase{"disabled", 0}, IntCase{"both", 0}, IntCase{"yes", 1},
                             IntCase{"n", 42}, IntCase{"empty", -7}, IntCase{"missing", -7}})
    {
        SCOPED_TRACE(c.key);
        int value = -7;
        m_ini.GetValueTo(value, "S", c.key);
        EXPECT_EQ(value, c.expected);
    }
    double ratio = -1;
    m_ini.GetValueTo(ratio, "S", "d");
    EXPECT_EQ(ratio, 2.5);

    int number = -1;
    EXPECT_FALSE(m_ini.ModifyValueInt(number, "S", "bad"));
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(m_ini.ModifyValueInt(number, "S", "n"));
    EXPECT_EQ(number, 42);
    unsigned char byte = 0;
    EXPECT_TRUE(m_ini.ModifyValueChar(byte, "S", "big"));
    EXPECT_EQ(byte, 300 & 0xFF);
    bool flag = false;
    EXPECT_TRUE(m_ini.ModifyValueBool(flag, "S", "t"));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(m_ini.ModifyValueBool(flag, "S", "empty"));
    double value = 0;
    EXPECT_FALSE(m_ini.ModifyValueDouble(value, "S", "bad"));
    EXPECT_TRUE(m_ini.ModifyValueDouble(value, "S", "d"));
    EXPECT_EQ(value, 2.5);
}

TEST_F(CIniFileTest, PositionsMustBeValidGeographicCoordinates)
{
    ASSERT_TRUE(Load("[P]\nprague=14.42,50.08\nwest=-200,10\nhuge=1e300,1\nnan=nan,1\none=14\nwords=a,b\n"));
    Library::LONGPOSITION position;
    ASSERT_TRUE(m_ini.ModifyValueLONGLONG(position, "P", "prague"));
    EXPECT_EQ(position,
              Library::LONGPOSITION(static_cast<int32_t>(14.42 * 100000.0), static_cast<int32_t>(50.08 * 100000.0)));
    for (const char* key : {"west", "huge", "nan", "one", "words", "missing"})
    {
        SCOPED_TRACE(key);
        Library::LONGPOSITION unchanged(1, 2);
        EXPECT_FALSE(m_ini.ModifyValueLONGLONG(unchanged, "P", key));
        EXPECT_EQ(unchanged, Library::LONGPOSITION(1, 2));
    }
}

TEST_F(CIniFileTest, CommaListsStopAtTheFirstBadItem)
{
    ASSERT_TRUE(Load("[L]\nthree= 1, 2 ,3\nbad=4,x,5\nempty=\nfloats=0.5, 2\nwords= a ,b c,, d\n"));
    int ints[2] = {0, 0};
    EXPECT_FALSE(m_ini.ModifyValueArrayInt(ints, 2, "L", "three"));
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[1], 2);
    int more[3] = {0, 0, 0};
    EXPECT_FALSE(m_ini.ModifyValueArrayInt(more, 3, "L", "bad"));
    EXPECT_EQ(more[0], 4);
    EXPECT_EQ(more[1], 0);
    EXPECT_TRUE(m_ini.ModifyValueArrayInt(more, 3, "L", "three"));
    EXPECT_EQ(more[2], 3);
    EXPECT_TRUE(m_ini.ModifyValueArrayInt(nullptr, 0, "L", "empty"));
    EXPECT_FALSE(m_ini.ModifyValueArrayInt(more, 3, "L", "missing"));

    float floats[2] = {0, 0};
    EXPECT_TRUE(m_ini.ModifyValueArrayFloat(floats, 2, "L", "floats"));
    EXPECT_EQ(floats[0], 0.5f);
    EXPECT_EQ(floats[1], 2.0f);

    std::vector<CString> words{"old"};
    EXPECT_TRUE(m_ini.GetValueArrayString(words, "L", "words"));
    EXPECT_EQ(words, (std::vector<CString>{"a", "b c", "", "d"}));
    EXPECT_FALSE(m_ini.GetValueArrayString(words, "L", "missing"));
    EXPECT_TRUE(words.empty());
}

TEST_F(CIniFileTest, IndexedWordsJoinTheNumberedKeys)
{
    ASSERT_TRUE(Load("[Words]\n0=a  b ;c d\n2=e\n3=f\n[Comments]\n0=;all comment\n"));
    std::vector<CString> words{"old"};
    EXPECT_TRUE(m_ini.ModifyValueIndexedStringArray(words, "Words", 2));
    EXPECT_EQ(words, (std::vector<CString>{"a", "b", "e"}));

    words = {"old"};
    EXPECT_FALSE(m_ini.ModifyValueIndexedStringArray(words, "Words", -1));
    EXPECT_FALSE(m_ini.ModifyValueIndexedStringArray(words, "Comments", 5));
    EXPECT_FALSE(m_ini.ModifyValueIndexedStringArray(words, "Missing", 5));
    EXPECT_EQ(words, std::vector<CString>{"old"});
}

TEST_F(CIniFileTest, SetValueNeedsASectionAndAKey)
{
    EXPECT_FALSE(m_ini.SetValue("", "k", "v"));
    EXPECT_FALSE(m_ini.SetValue("S", "", "v"));
    EXPECT_EQ(m_ini.GetSectionsCount(), 0u);
    EXPECT_TRUE(m_ini.SetValue("Sect", "k", "v"));
    EXPECT_TRUE(m_ini.SetValue("SECT", "K", "w"));
    EXPECT_EQ(Keys("sect"), std::vector<std::string>{"K|w"});
    EXPECT_EQ(m_ini.GetSectionName(m_ini.begin()), CString("Sect"));
    EXPECT_EQ(m_ini.GetKeysCount(m_ini.end()), 0u);
    EXPECT_EQ(m_ini.GetSectionName(m_ini.end()), CString());
}

TEST_F(CIniFileTest, SavedFileReadsBackAndLosesTheOldTail)
{
    WriteWritable("saved.ini", "[Old]\nlong=" + std::string(200, 'x') + "\n");
    ASSERT_TRUE(m_ini.IniOpen("saved.ini", Mode::Write, false));
    ASSERT_TRUE(m_ini.SetValue("S", "k", "v"));
    EXPECT_TRUE(m_ini.IniClose(/*save=*/true));
    EXPECT_FALSE(m_ini.IsOpen());
    EXPECT_EQ(ReadWritable("saved.ini"), "[S]\r\nk=v\r\n");

    ASSERT_TRUE(m_ini.IniOpen("saved.ini", Mode::Read, false));
    EXPECT_EQ(Keys("s"), std::vector<std::string>{"k|v"});
    // Read-only files are not saved.
    EXPECT_FALSE(m_ini.SaveFile());
    EXPECT_FALSE(m_ini.IniClose(/*save=*/true));
}

TEST_F(CIniFileTest, WriteOpenCreatesAMissingFileAndRemoveDeletesIt)
{
    ASSERT_TRUE(m_ini.IniOpen("new.ini", Mode::Write, false));
    EXPECT_TRUE(m_roots.Folder().Exists("data/new.ini"));
    EXPECT_TRUE(m_ini.SaveFile());
    EXPECT_TRUE(m_ini.Remove());
    EXPECT_FALSE(m_ini.IsOpen());
    EXPECT_FALSE(m_roots.Folder().Exists("data/new.ini"));
    EXPECT_FALSE(m_ini.Remove());
}
}  // namespace

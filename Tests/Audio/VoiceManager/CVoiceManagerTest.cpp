/*
 * Checks how CVoiceManager turns the folders below "voices" into a list of voices and how it picks
 * one for a language. Voice() writes a folder with its settings, List() returns the recorded
 * voices found, and AutodetectVoice chooses among those able to speak. The folders are read on
 * each call, so a test can add or remove some between two calls on the same constant m_voices and
 * see the new result.
 */
#include "Audio/Source/Audio/VoiceManager/CVoiceManager.h"

#include "PAL/Sound/TTS/CLowTTS.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <algorithm>
#include <filesystem>

namespace
{
using Audio::CVoiceManager;
using Audio::VoiceEntry;
using Root::CString;

class CVoiceManagerTest : public MorvaTest::FileLayerFixture
{
protected:
    // A voice folder with its settings and, for a recording that can speak, its (here empty) phrases package.
    void Voice(const std::string& folder, const std::string& settings, bool phrases = true)
    {
        WriteFile("voices/" + folder + "/info2.ini", "[VoiceSettings]\n" + settings);
        if (phrases)
            WriteFile("voices/" + folder + "/navigation.pak", "");
    }
    std::vector<VoiceEntry> List() const
    {
        std::vector<VoiceEntry> voices;
        m_voices.GetAvailableVoices(voices, /*recorded=*/true);
        return voices;
    }

    const CVoiceManager m_voices{Root::CFilePath("voices")};
};

TEST_F(CVoiceManagerTest, AnEmptyOrHiddenFolderListsNothing)
{
    std::vector<VoiceEntry> voices;
    EXPECT_FALSE(m_voices.GetAvailableVoices(voices, true));
    // Neither entry counts as a voice: the folder's name starts with a dot, and the other is a
    // file lying directly in "voices".
    Voice(".hidden", "ISO=gbr\n");
    WriteFile("voices/file.ini", "[VoiceSettings]\nISO=gbr\n");
    EXPECT_FALSE(m_voices.GetAvailableVoices(voices, true));
    // A detection without result must leave the caller's entry as it was, so a voice chosen
    // earlier is not lost.
    VoiceEntry untouched;
    untouched.m_strName = "kept";
    EXPECT_FALSE(m_voices.AutodetectVoice(untouched, true, "en-gb"));
    EXPECT_EQ(untouched.m_strName, "kept");
}

TEST_F(CVoiceManagerTest, RecordedVoicesSortedWithTheirGenderAndTtsFlag)
{
    Voice("b", "ISO=deu\nLanguage=Deutsch\nName=Hans\nGender=MALE\n");
    Voice("a", "ISO=gbr\nLanguage=English\nName=Kate\nGender=FEMALE\n");
    Voice("c", "ISO=gbr\nLanguage=english\nName=Bob\nGender=F\nTTS=yes\n");
    Voice("d", "ISO=gbr\nLanguage=English\nName=Amy\nTTS=1\n");
    const std::vector<VoiceEntry> voices = List();
    std::vector<std::string> order;
    for (const VoiceEntry& voice : voices)
        order.push_back(std::string(voice.m_strName.GetBuffer()) + "/" + std::to_string(voice.m_eGender) + "/" +
                        voice.m_pathFolder.GetBuffer());
    // The order is by language, then by name. Upper and lower case differ in the language, so
    // "english" sorts behind "English" and Bob comes last, after Kate. MALE gives 1 and FEMALE 2,
    // while "F" and a missing gender both give 0. The TTS values of Bob and Amy do not keep them
    // out of the recorded list.
    EXPECT_EQ(order, (std::vector<std::string>{"Hans/1/b", "Amy/0/d", "Kate/2/a", "Bob/0/c"}));
}

// A downloaded package with a broken description must not hide the others, nor stop the start-up; nor is a
// damaged one listed with garbled names.
TEST_F(CVoiceManagerTest, AFolderWithoutAValidIsoOrWithTextThatIsNotUtf8IsSkippedWithALogLine)
{
    Voice("good", "ISO=gbr\nLanguage=English\nName=Kate\n");
    Voice("empty", "ISO=\nName=Nobody\n");
    Voice("bad", "ISO=toolong!\nName=Broken\n");
    WriteFile("voices/nosettings/info2.ini", "[Other]\nx=y\n");
    // The bytes FF and FE never occur in UTF-8, and C3 would need a continuation byte after it.
    // The ISO of this folder is valid, so it is the text alone that rules it out.
    Voice("garbled", "ISO=gbr\nLanguage=\xFF\xFE\xC3(English\nName=Garbled\n");
    CLogCapture log;
    const std::vector<VoiceEntry> voices = List();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].m_strName, "Kate");
    size_t skipped = 0;
    for (const std::string& line : log.Lines())
        skipped += line.find("skipped: INVALID ISO") != std::string::npos ? 1 : 0;
    // These are "empty", "bad" and "nosettings"; "garbled" has a message of its own, counted
    // below.
    EXPECT_EQ(skipped, 3u);
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line)
                            {
                                return line.find("Voice folder 'garbled' skipped: the Language of its info2.ini is "
                                                 "not UTF-8 text") != std::string::npos;
                            }),
              1);
    VoiceEntry detected;
    EXPECT_TRUE(m_voices.AutodetectVoice(detected, true, "fr-fr"));
    EXPECT_EQ(detected.m_strName, "Kate");
}

TEST_F(CVoiceManagerTest, ASpeechPackageStandsForThePlatformVoicesOfItsLanguage)
{
    Voice("speech", "ISO=usa\nLanguage=English\nLanguageISO=EN-US\nTTS=True\n");
    const std::vector<PAL::Sound::TTS::TTSVoice> platform = {
        {"en-us", "Zoe", 2}, {"de-DE", "Hans", 1}, {"en-US", "Al", 0}, {"en-us", "Mia", 2}};
    std::vector<VoiceEntry> voices;
    // The values are those of the folder's info2.ini plus FileName, which becomes the folder of
    // each entry.
    CVoiceManager::Values values{{"FileName", "speech"}, {"ISO", "usa"}, {"Language", "English"},
                                 {"LanguageISO", "EN-US"}, {"TTS", "True"}};
    ASSERT_TRUE(m_voices.AddVoiceFile(voices, values, platform, /*recorded=*/false));
    // The language tag is compared without regard to case, so EN-US takes in Zoe, Al and Mia and
    // leaves out the German Hans. The entries keep the platform's order, and name and gender come
    // from the platform voice.
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_TRUE(voices[0].m_bTts);
    EXPECT_EQ(voices[0].m_strName, "Zoe");
    EXPECT_EQ(voices[0].m_eGender, Audio::GenderFemale);
    EXPECT_EQ(voices[1].m_pathFolder, "speech");
}

// By the language tag, then the code, then British, then the first voice, of those that can speak.
TEST_F(CVoiceManagerTest, DetectionByLanguageTagThenCodeThenBritishThenFirst)
{
    Voice("deu", "ISO=deu\nLanguage=Deutsch\nName=Hans\n");
    Voice("gbm", "ISO=gbr\nLanguage=English\nName=Tom\nGender=Male\n");
    // None of these voices has a LanguageISO, so "de-at" finds Hans through the code deu. For
    // French there is no voice, and an empty language names none; both end at the British Tom.
    const std::pair<const char*, const char*> cases[] = {{"de-at", "Hans"}, {"fr-fr", "Tom"}, {"", "Tom"}};
    for (const auto& [language, name] : cases)
    {
        VoiceEntry voice;
        ASSERT_TRUE(m_voices.AutodetectVoice(voice, true, language));
        EXPECT_EQ(voice.m_strName, name) << language;
    }
    Voice("gbf", "ISO=gbr\nLanguage=English\nName=Ann\nGender=Female\n");
    VoiceEntry voice;
    ASSERT_TRUE(m_voices.AutodetectVoice(voice, true, "fr-fr"));
    EXPECT_EQ(voice.m_strName, "Ann");
    // A recording without its phrases would say nothing: listed, but never the one detected.
    Voice("gbz", "ISO=gbr\nLanguage=English\nName=Zoe\nGender=Female\n", /*phrases=*/false);
    EXPECT_EQ(List().size(), 4u);
    ASSERT_TRUE(m_voices.AutodetectVoice(voice, true, "fr-fr"));
    EXPECT_EQ(voice.m_strName, "Ann");
    // The voices that can speak have to go first, as any of them would still be detected. What
    // remains is a single recording without phrases, and detection then fails.
    std::filesystem::remove_all(m_roots.Folder().Path("bundle/voices"));
    Voice("gbz", "ISO=gbr\nLanguage=English\nName=Zoe\nGender=Female\n", /*phrases=*/false);
    EXPECT_FALSE(m_voices.AutodetectVoice(voice, true, "fr-fr"));
}

TEST(LangIsoToIsoTest, TagsToVoiceCodes)
{
    // The tag is looked up as a whole and without regard to case: "DE-AT" is known, but "de-xx"
    // gives "any" although its language is. Several tags share the code of a related voice, as
    // "en-ca" does with usa and "cy" with gbr.
    const std::pair<const char*, const char*> cases[] = {
        {"DE-AT", "deu"}, {"de-xx", "any"}, {"", "any"}, {"zh-hans-cn", "any"}, {"en-ca", "usa"}, {"cy", "gbr"},
        {"pt-pt", "bra"}, {"es-mx", "col"}};
    for (const auto& [tag, code] : cases)
        EXPECT_STREQ(CVoiceManager::LangIsoToIso(tag).GetText(), code) << tag;
}
}  // namespace

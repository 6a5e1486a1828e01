#pragma once

#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

#include "Library/Source/Ini/CIniFile.h"
#include "Root/Source/String/CString.h"

#include <string>

namespace Audio
{
// The rules file of a voice package, "info2.ini", read whole: who the voice is ("VoiceSettings"), how a phrase
// name or word is said ("TRANSLATIONS"), which unit word goes with which number ("DECLENSION"), how numbers are
// put together from phrase files ("NUMBERS" and named number sections) and in which order the pieces of a sentence
// come for each kind of junction (the command sections "FOLLOWROUTE", "EARLY", "PREPARE", "APPROACHING", "START",
// "LANE"). Missing sections and keys make the lookups answer false or empty, never fail.
//
//   [TRANSLATIONS]
//   onStreet=on #street,road       spoken form, then the words of the context it applies in
//   onStreet#2=into
//   [DECLENSION]
//   meters1=metre
//   metersx=metres
//   [NUMBERS]
//   1w=1@z.wav                      a pattern: digits and the wildcards w x y z; @z the last digit ... @w the fourth
//   ww=@y0.wav, @z.wav
//   [PREPARE]
//   Left=after, junction, @into @streetName
//   general=after, junction
class CVoiceInfoFile
{
public:
    using EJunctionType = Routing::CJunctionBaseData::EJunctionType;
    using EJunctionInfo = Routing::CJunctionBaseData::EJunctionInfo;

    // Replaces the content, also when the file cannot be read (the object is then empty).
    bool OpenFile(const Root::CFilePath& path);
    // Forgets the content: no voice, no rules.
    void Clear() { m_ini.Reset(); }
    // The command sections the file lacks, as a cut file lacks its last ones ("the sections START, LANE"); empty
    // when it has them all.
    std::string MissingCommandSections() const;

    // "LanguageISO", else "ISO".
    Root::CString GetLangISO() const;
    Root::CString GetCompatibleLangISO() const;
    bool GetMilesFeetsSupport() const;
    bool GetSecondStreetSupport() const;

    // The text's spoken form in the context (empty: any); false, text unchanged, when no entry applies.
    bool Translate(Root::CString& text, const Root::CString& context) const;
    // Abbreviations word by word (keys "word_" at the start, "_word" at the end); false when nothing changed.
    bool TranslateShortcuts(Root::CString& line) const;
    // The unit word for the number text: false only when "DECLENSION" is missing.
    bool GetUnits(Root::CString& number, const Root::CString& unit) const;
    // A run of digits as phrase files by the number section (falling back to "NUMBERS").
    bool GetNumberString(Root::CString& digits, const Root::CString& section) const;
    // One "alpha_<letter>.wav" per letter.
    bool GetAlphaString(Root::CString& letters) const;
    // A mixed text such as a road number as phrase files: its digit and letter runs; false when nothing is left.
    bool SayNavi(Root::CString& text, const Root::CString& section) const;
    // Digit runs of a text rewritten for speech by the number-reading options; always true.
    bool ParseText(Root::CString& text) const;
    // Whether the piece belongs in a sentence of that kind for the junction, at which position and behind which
    // prefix (with both "@").
    bool GetJunctionCommandPosition(const Root::CString& section, EJunctionType type, EJunctionInfo info,
                                    const Root::CString& command, int& position, Root::CString& prefix) const;
    bool _GetJunctionTypeString(EJunctionType type, EJunctionInfo info, Root::CString& word) const;

private:
    // The section's keys in file order, or null.
    const Library::CIniFileSection* Section(const char* name) const;
    bool TranslateOption(const char* option, Root::CString& text) const;

    Library::CIniFile m_ini;
};
}  // namespace Audio

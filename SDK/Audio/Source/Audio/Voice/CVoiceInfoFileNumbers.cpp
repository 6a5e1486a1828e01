/*
 * Turns digits, letters and mixed texts such as road numbers into something a voice can say, by
 * the rules held in m_ini. One path answers with phrase files joined by ", ": SayNavi cuts a text
 * into runs and hands each to GetNumberString or GetAlphaString. The other, ParseText, keeps the
 * text as text and rewrites its digit runs by options fetched through TranslateOption. The text
 * passed in is also the result; the phrase file methods leave it as it was when they answer false.
 */
#include "Audio/Source/Audio/Voice/CVoiceInfoFile.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "Audio/Source/Audio/Voice/Internal/RulesText.h"

namespace Audio
{
using Root::CString;

namespace
{
bool IsWildcard(char c)
{
    return c == 'w' || c == 'x' || c == 'y' || c == 'z';
}

// A pattern of the same length as the digits whose every character is that digit or a wildcard.
bool PatternFits(const std::string& pattern, const std::string& digits)
{
    // Equal length comes first: it keeps pattern[i] in range below, and makes "ww" fit 47 but
    // neither 7 nor 147. The four wildcards match alike here; which digit is spoken is decided by
    // the "@" marks of the value.
    if (pattern.size() != digits.size())
        return false;
    for (size_t i = 0; i < digits.size(); ++i)
        if (pattern[i] != digits[i] && !IsWildcard(pattern[i]))
            return false;
    return true;
}

// "@z" the last digit, "@y" the one before ... "@w" the fourth from the end, as far as there are digits; in one pass,
// since a rule may hold any number of them.
std::string FillDigits(const std::string& phrases, const std::string& digits)
{
    // The index in this string is the distance from the last digit: 'z' 0, 'y' 1, 'x' 2, 'w' 3.
    const std::string marks = "zyxw";
    std::string filled;
    filled.reserve(phrases.size());
    for (size_t at = 0; at < phrases.size(); ++at)
    {
        const size_t fromEnd =
            phrases[at] == '@' && at + 1 < phrases.size() ? marks.find(phrases[at + 1]) : std::string::npos;
        // An "@" before another letter gives npos, and a mark beyond the digits an index too
        // large; both fail this test and are copied as they stand. With the digits 47, "@y0.wav,
        // @z.wav" becomes "40.wav, 7.wav".
        if (fromEnd < digits.size())
        {
            filled += digits[digits.size() - 1 - fromEnd];
            ++at;
        }
        else
            filled += phrases[at];
    }
    return filled;
}

std::string RemoveAll(std::string text, char c)
{
    std::erase(text, c);
    return text;
}

// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are counted in until the next
    // lead byte. An empty text gives an empty result.
    size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, std::min(length, text.size()));
}
}  // namespace

// The first key that fits wins, in file order, so a particular pattern has to stand before a
// general one: "1w" after "ww" would never be reached.
bool CVoiceInfoFile::GetNumberString(CString& digits, const CString& section) const
{
    if (digits.IsEmpty())
        return false;
    const bool numbers = section.CompareNoCase(CString("NUMBERS")) == 0;
    const auto found = m_ini.LookUpSection(numbers ? CString("NUMBERS") : section);
    // A section the file lacks ends the search here; the fallback below is for a section that is
    // there but has no fitting pattern.
    if (found == m_ini.end())
        return false;
    // Patterns with an "m" are the miles systems' own: skipped in kilometres, else compared without their "m".
    const bool kilometres = Root::CSingleton<CSoundSettings>::ref().m_eUnitSettings == CSoundSettings::UnitsKilometers;
    const std::string wanted = digits.GetBuffer();
    const Library::CIniFileSection& patterns = *found->second;
    for (auto key = patterns.begin(); key != patterns.end(); ++key)
    {
        std::string pattern = (*key)->name.GetBuffer();
        if (pattern.find('m') != std::string::npos)
        {
            if (kilometres)
                continue;
            // The 'm' is taken out before the lengths are compared, so outside kilometres "m1w"
            // fits 12 just as "1w" does.
            pattern = RemoveAll(pattern, 'm');
        }
        if (PatternFits(pattern, wanted))
        {
            digits = CString(FillDigits((*key)->value.GetBuffer(), wanted));
            return true;
        }
    }
    // Called again at most once: in that call numbers is true, which stops the recursion.
    return !numbers && GetNumberString(digits, CString("NUMBERS"));
}

// "AB" becomes "alpha_a.wav, alpha_b.wav". It works byte by byte without checking for letters;
// SayNavi passes runs of ASCII letters only.
bool CVoiceInfoFile::GetAlphaString(CString& letters) const
{
    if (letters.IsEmpty())
        return false;
    std::string phrases;
    for (const char letter : Rules::Lower(letters.GetBuffer()))
    {
        if (!phrases.empty())
            phrases += ", ";
        phrases += std::string("alpha_") + letter + ".wav";
    }
    letters = CString(phrases);
    return true;
}

// With "ww=@y0.wav, @z.wav" as the fitting rule, "E 47" becomes "alpha_e.wav, 40.wav, 7.wav".
bool CVoiceInfoFile::SayNavi(CString& text, const CString& section) const
{
    if (text.IsEmpty())
        return false;
    const std::string whole = text.GetBuffer();
    std::string result;
    for (size_t at = 0; at < whole.size();)
    {
        const bool digit = Rules::IsDigit(whole[at]);
        // Blanks, hyphens and the bytes of non-ASCII characters only separate runs and are not
        // spoken.
        if (!digit && !Rules::IsLetter(whole[at]))
        {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < whole.size() && (digit ? Rules::IsDigit(whole[end]) : Rules::IsLetter(whole[end])))
            ++end;
        CString run(Rules::Lower(whole.substr(at, end - at)));
        // A digit run that no pattern fits is left out, and the rest of the text is still said.
        if (digit ? GetNumberString(run, section) : GetAlphaString(run))
            result += (result.empty() ? "" : ", ") + std::string(run.GetBuffer());
        at = end;
    }
    if (result.empty())
        return false;
    text = CString(result);
    return true;
}

// The option's name is looked up like any phrase, in any context. When there is no entry, text is
// left holding the option name itself, so callers have to test the result before using it.
bool CVoiceInfoFile::TranslateOption(const char* option, CString& text) const
{
    text = CString(option);
    return Translate(text, CString());
}

// The length of a digit run selects its treatment: one digit stays as it is, two get the prefix,
// three and four may be split in groups, longer ones are read digit by digit.
bool CVoiceInfoFile::ParseText(CString& text) const
{
    const std::string whole = text.GetBuffer();
    CString prefix, zero, space2, prefix4, space4;
    const bool hasPrefix = TranslateOption("defaultprefix", prefix);
    const bool hasZero = TranslateOption("replacezero", zero) && !zero.IsEmpty();
    const bool hasSpace2 = TranslateOption("2digitspace", space2);
    const bool hasPrefix4 = TranslateOption("4digitprefix", prefix4);
    const bool hasSpace4 = TranslateOption("4digitspace", space4);
    // In the grouped forms a zero is replaced by the first character only; the long form below
    // uses the whole replacement.
    const std::string zeroFirst = FirstCharacter(zero.GetBuffer());
    std::string result;
    for (size_t at = 0; at < whole.size();)
    {
        if (!Rules::IsDigit(whole[at]))
        {
            // Copying single bytes keeps UTF-8 characters whole, as an ASCII digit never occurs
            // inside one.
            result += whole[at++];
            continue;
        }
        size_t end = at;
        while (end < whole.size() && Rules::IsDigit(whole[end]))
            ++end;
        std::string run = whole.substr(at, end - at);
        at = end;
        if (run.size() == 2 && hasPrefix)
            run = std::string(prefix.GetBuffer()) + " " + run;
        else if (run.size() == 3)
        {
            std::string spoken = run;
            if (hasZero)
            {
                // The first and second digit, from the back so that the positions hold.
                for (const size_t index : {size_t(1), size_t(0)})
                    if (run[index] == '0')
                        spoken.replace(index, 1, zeroFirst);
            }
            // The gap goes behind the first character, not the first byte, since a replaced zero
            // may take several bytes. With "o" for zero and a blank as the gap, 105 becomes "1
            // o5"; a last zero stays a digit.
            if (hasSpace2)
                spoken.insert(FirstCharacter(spoken).size(), space2.GetBuffer());
            run = spoken;
        }
        else if (run.size() == 4 && hasSpace4)
        {
            // Two pairs, where only a zero leading a pair is replaced: with the same options 1205
            // becomes "12 o5", while 1020 becomes "10 20".
            std::string head = run.substr(0, 2), tail = run.substr(2);
            if (hasZero)
            {
                if (head[0] == '0')
                    head.replace(0, 1, zeroFirst);
                if (tail[0] == '0')
                    tail.replace(0, 1, zeroFirst);
            }
            run = head + space4.GetBuffer() + tail;
        }
        else if (run.size() >= 4)
        {
            if (hasZero)
            {
                std::string spoken;
                for (const char digit : run)
                    spoken += digit == '0' ? std::string(zero.GetBuffer()) : std::string(1, digit);
                run = spoken;
            }
            // Both options are needed, as the run is put between the two texts; with one missing
            // it stays bare.
            if (hasPrefix4 && hasPrefix)
                run = std::string(prefix4.GetBuffer()) + " " + run + " " + prefix.GetBuffer() + " ";
        }
        result += run;
    }
    text = CString(result);
    return true;
}
}  // namespace Audio

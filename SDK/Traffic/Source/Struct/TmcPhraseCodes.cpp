// The phrase codes of the TMC event table: their decoding, and the info type and show type of each.

#include "Root/Source/String/CStringConversion.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"

namespace Traffic
{
namespace
{
// Keeps the low 8 bits: "300" gives 44.
uint8_t Number(const std::string& text)
{
    return static_cast<uint8_t>(Root::CStringConversion::ToInt(Root::CString(text)));
}

// Bytes of the UTF-8 sequence that starts with lead.
size_t SequenceLength(unsigned char lead)
{
    // Tested from the highest lead byte down, since each bound also admits the leads above it.
    // ASCII falls through to 1.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

int InfoTypeOfClassA(uint8_t number, uint8_t sub)
{
    switch (number)
    {
    case 50: return 1;
    case 2: case 7: return 2;
    case 3: return 3;
    case 4: case 11: case 12: return 4;
    case 1: return 5;
    // Sub-numbers 10, 20 and so on up to 70 give 7 to 13, so "A9(30)" becomes 9; other
    // sub-numbers, 0 included, give 6.
    case 9: return sub % 10 == 0 && sub >= 10 && sub <= 70 ? 6 + sub / 10 : 6;
    case 5: case 6: case 8: case 10: case 96: return 14;
    case 97: case 98: return 15;
    default: return 38;
    }
}

int InfoTypeOfClassC(uint8_t number)
{
    if ((number >= 1 && number <= 5) || number == 35 || number == 53 || number == 54 || number == 57)
        return 18;
    // Numbers 9 and 12 are left out of these ranges and end at 38.
    if ((number >= 6 && number <= 8) || number == 10 || number == 11 || (number >= 13 && number <= 27) ||
        number == 34)
        return 22;
    if (number == 51 || number == 52 || number == 58)
        return 20;
    if (number == 55 || number == 56)
        return 19;
    if (number == 88 || number == 89)
        return 21;
    return 38;
}
}  // namespace

// Splits a phrase into class, number and sub-number, with form telling how the sub-number was
// written. False means that _GetEventInfo gives up on the whole event.
bool CTmcMessageParser::_GetEventCodes(const std::string& phrase, PhraseCode& code)
{
    code = PhraseCode();
    if (phrase.empty())
        return false;
    const size_t classLength = SequenceLength(static_cast<unsigned char>(phrase[0]));
    // A first character outside ASCII is taken as one class without a letter, which leads to info
    // type 38 and show type 1.
    code.cls = classLength == 1 ? phrase[0] : '\x7F';  // no letter
    // The min covers a sequence cut short by the end of the phrase; substr throws when its start
    // lies past the end.
    std::string rest = phrase.substr(std::min(classLength, phrase.size()));
    // One closing letter is dropped and leaves no trace in code: "A9D" reads like "A9". The class
    // letter is already gone from rest, so "D5" keeps its class.
    if (!rest.empty() && (rest.back() == 'D' || rest.back() == 'E' || rest.back() == 'F'))
        rest.pop_back();
    if (code.cls == 'Z')
    {
        // Taken whole, without the three-digit split below: "Z123" is number 123.
        code.number = Number(rest);
        return true;
    }
    const size_t open = rest.find('(');
    if (open == std::string::npos)
    {
        const uint8_t n = Number(rest);
        const int value = Root::CStringConversion::ToInt(Root::CString(rest));
        // Zero counts when written as a single "0"; "A00" is refused.
        if (value == 0 && rest != "0")
            return false;
        // Three digits hold number and sub-number together: "A930" gives 9 and 30, and so the same
        // info type as "A9(30)".
        if (rest.size() == 3)
        {
            code.form = 1;
            code.number = static_cast<uint8_t>(value / 100);
            code.sub = static_cast<uint8_t>(value % 100);
        }
        else
            code.number = n;
        return true;
    }
    code.number = Number(rest.substr(0, open));
    // Without a closing bracket the phrase is still accepted, with sub-number and form left at 0.
    if (const size_t close = rest.find(')', open); close != std::string::npos)
    {
        code.sub = Number(rest.substr(open + 1, close - open - 1));
        code.form = 2;
    }
    return true;
}

// Results must stay below 64 for the bit mask in _GetEventInfo. The form plays no part.
int CTmcMessageParser::_GetInfoType(const PhraseCode& code)
{
    switch (code.cls)
    {
    case 'A': return InfoTypeOfClassA(code.number, code.sub);
    case 'B': return code.number >= 95 && code.number <= 98 ? 16 : 17;
    case 'C': return InfoTypeOfClassC(code.number);
    case 'D': return 22;
    case 'E': return 23;
    case 'F': return 24;
    case 'G': return 25;
    case 'H': return 26;
    case 'J': return 27;
    case 'L': return 28;
    case 'M': return 29;
    // O1 to O6 map to 39 to 44.
    case 'O': return code.number >= 1 && code.number <= 6 ? code.number + 38 : 38;
    case 'P': return 30;
    case 'Q': return 31;
    case 'R': return 32;
    case 'S': return 33;
    case 'T': return 34;
    case 'U': return 35;
    case 'X': return 36;
    case 'Y': return 37;
    default: return 38;
    }
}

// _GetEventInfo acts on 2 alone; 1 and 3 both leave show as it was.
int CTmcMessageParser::_GetShowType(const PhraseCode& code)
{
    switch (code.cls)
    {
    case 'A':
        switch (code.number)
        {
        case 1: case 2: case 3: case 4: case 7: case 9: case 11: case 12: case 50: return 2;
        case 5: case 6: case 8: case 10: case 96: case 97: case 98: return 3;
        default: return 1;
        }
    // B98 shares info type 16 with 95 to 97 but has show type 2.
    case 'B': return code.number >= 95 && code.number <= 97 ? 3 : 2;
    case 'C': return code.number == 88 || code.number == 89 ? 3 : 2;
    case 'I': case 'K': case 'N': case 'V': case 'W': return 1;
    // Reached by letters without a case of their own, such as Z, which get 2, and by classes that
    // are not capital letters, which get 1.
    default: return code.cls >= 'A' && code.cls <= 'Z' ? 2 : 1;
    }
}
}  // namespace Traffic

/*
 * Works on single bytes for the readers of the voice rules, and gives a junction the word its
 * rules are filed under. Tests and lower-casing compare with ASCII ranges, so the locale plays no
 * part and the bytes of other UTF-8 characters pass through unchanged.
 */
#include "Audio/Source/Audio/Voice/Internal/RulesText.h"

#include "PAL/System/CLowString.h"

namespace Audio::Rules
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(separator, start);
        // Without a further separator, end - start is larger than the rest, and substr stops at
        // the end of the text. "a,,b" gives "a", "", "b"; "a," gives "a" and "".
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

std::string TrimLeft(const std::string& text)
{
    size_t first = 0;
    // The cast keeps bytes from 0x80 up from reaching the test as negative numbers.
    while (first < text.size() && CLowString::StrIsSpace(static_cast<unsigned char>(text[first])))
        ++first;
    return text.substr(first);
}

// The info goes before the type: a JTLeft junction with JIKeepleft is "keepLeft", and "Left" only
// when the info has no word. Following the route goes before both. The result is a string literal,
// never null.
const char* JunctionWord(Routing::CJunctionBaseData::EJunctionType type, Routing::CJunctionBaseData::EJunctionInfo info)
{
    using J = Routing::CJunctionBaseData;
    if (type == J::JTFollowTheRoute)
        return "followTheRoute";
    switch (info)
    {
    case J::JIKeepleft: return "keepLeft";
    case J::JIKeepright: return "keepRight";
    case J::JIRoundaboutexit:
    case J::JIRoundaboutenter:
    case J::JIRoundaboutInExit: return "roundabout";
    case J::JIFerry: return "ferry";
    case J::JIKeepLeftLane: return "leftLane";
    case J::JIKeepSndLeftLane: return "sndLeftLane";
    case J::JIKeepThrdLeftLane: return "thrdLeftLane";
    case J::JIKeepRightLane: return "rightLane";
    case J::JIKeepSndRightLane: return "sndRightLane";
    case J::JIKeepThrdRightLane: return "thrdRightLane";
    default: break;
    }
    // Switched as an int so that the plain numbers 31 to 33 can be cases beside the enum's names.
    switch (int(type))
    {
    case J::JTEnd: return "finish";
    case J::JTStraight: return "straight";
    case J::JTEALeft: return "eaLeft";
    case J::JTLeft: return "Left";
    case J::JTSharpleft: return "sharpLeft";
    case J::JTUTurnleft:
    case J::JTUTurnright: return "tryUTurn";
    case J::JTEARight: return "eaRight";
    case J::JTRight: return "Right";
    case J::JTSharpright: return "sharpRight";
    case 31: return "single";
    case 32: return "multiple";
    case 33: return "other";
    default: return "";
    }
}
}  // namespace Audio::Rules

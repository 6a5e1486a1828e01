/*
 * Parses the text definitions of two piecewise-linear functions, one giving a float and one a pair
 * of colours, and evaluates them. PostDeserialize splits the text into couples, converts them and
 * leaves m_vecCouples sorted by x. GetValue depends on that order, because Segment finds the
 * surrounding couples by binary search. A change to mDefinition takes effect only when
 * PostDeserialize runs again, which drops the old couples first.
 */
#include "Map/Source/Map/Objects/Functions/CLinearSeqmentsFunction.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <string>

namespace
{
// The text split at every delimiter: consecutive delimiters give empty pieces, a trailing one a last empty piece.
std::vector<std::string> Split(const std::string& text, char delimiter)
{
    // Starting with one piece keeps back() valid and gives even an empty text one empty piece, so
    // callers may read element 0 unchecked.
    std::vector<std::string> pieces(1);
    for (const char c : text)
    {
        if (c == delimiter)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    // A blank text has to leave here, since substr throws when its start lies past the end.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool ToFloat(const std::string& text, float& value)
{
    bool ok = false;
    // The value is overwritten even when the conversion fails, so callers must drop it on false.
    value = Root::CStringConversion::ToFloat(Root::CString(text), &ok);
    return ok;
}

// "0x" and hexadecimal digits, or decimal digits, as 32 bits.
bool ToColour(const std::string& text, uint32_t& value)
{
    if (text.empty())
        return false;
    // A bare "0x" is too short to count as hexadecimal; it is read as decimal and refused at the
    // 'x'.
    const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hexadecimal ? text.substr(2) : text;
    // The length limit keeps the 64-bit sum from overflowing: ten decimal digits reach at most
    // 9999999999, which the range check below then refuses.
    if (digits.empty() || digits.size() > (hexadecimal ? 8u : 10u))
        return false;
    uint64_t number = 0;
    for (const char c : digits)
    {
        const int digit = hexadecimal ? Root::CStringConversion::HexToInt(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return false;
        number = number * (hexadecimal ? 16u : 10u) + static_cast<uint64_t>(digit);
    }
    if (number > 0xFFFFFFFFu)
        return false;
    value = static_cast<uint32_t>(number);
    return true;
}

// 0xRRGGBBAA, an alpha of 0 opaque.
Library::Point4 ColourOf(uint32_t rgba)
{
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    // 0xFF000000 becomes (1, 0, 0, 1), and a plain 0 becomes opaque black.
    const float alpha = (rgba & 0xFFu) == 0 ? 1.0f : channel(0);
    return Library::Point4(channel(24), channel(16), channel(8), alpha);
}

float Mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

Library::Point4 Mix(const Library::Point4& a, const Library::Point4& b, float t)
{
    return Library::Point4(Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t), Mix(a.w, b.w, t));
}

void Report(const char* what, const Root::CString& definition)
{
    MORVA_LOG(Error) << what << definition.GetBuffer();
}

// The couple and the one before it around the input inside the table; false outside it.
template <class Couples> bool Segment(const Couples& couples, float x, size_t& upper)
{
    // With x strictly between the first and last couple, the search below can return neither the
    // begin nor the end, so upper - 1 and upper are both valid indices.
    if (couples.size() < 2 || x <= couples.front().first || x >= couples.back().first)
        return false;
    // Finds the first couple not below x. The one before it is strictly below, so callers never
    // divide by zero, even when couples share an x: with 0, 10, 10, 20 an input of 10 gives index
    // 1, and 15 gives 3. Such a pair makes a step.
    upper = static_cast<size_t>(
        std::lower_bound(couples.begin(), couples.end(), x, [](const auto& c, float v) { return c.first < v; }) -
        couples.begin());
    return true;
}
}  // namespace

CLinearSeqmentsFunction::CLinearSeqmentsFunction(const Root::CString& definition) : mDefinition(definition)
{
    // Inside a constructor this calls the class's own version, even for a derived object. The
    // result is dropped, so failure shows only in the log and the empty couples.
    PostDeserialize();
}

bool CLinearSeqmentsFunction::PostDeserialize()
{
    m_vecCouples.clear();
    for (const std::string& part : Split(mDefinition.GetBuffer(), ';'))
    {
        // Lets a trailing ";" pass without a message.
        if (part.empty())
            continue;
        const std::vector<std::string> pieces = Split(part, '~');
        float x = 0.0f;
        float y = 0.0f;
        // A couple without "~" hands an empty text to the conversion of y; pieces after the second
        // are ignored.
        if (!ToFloat(Trimmed(pieces[0]), x) || !ToFloat(Trimmed(pieces.size() > 1 ? pieces[1] : std::string()), y))
        {
            Report("Ignoring invalid couple in ", mDefinition);
            continue;
        }
        m_vecCouples.emplace_back(x, y);
    }
    if (m_vecCouples.empty())
    {
        Report("Not enough valid couples defined in ", mDefinition);
        return false;
    }
    if (!std::is_sorted(m_vecCouples.begin(), m_vecCouples.end()))
    {
        Report("Unsorted couples defined in ", mDefinition);
        // Pairs compare by x and then y, so couples sharing an x end up with the lower y first,
        // whatever order they were written in.
        std::sort(m_vecCouples.begin(), m_vecCouples.end());
    }
    return true;
}

int32_t CLinearSeqmentsFunction::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    // Counts the capacity, not the size, because that is the memory held. The sizeof does not
    // evaluate its operand, so an empty vector is fine.
    return static_cast<int32_t>(sizeof(*this) + mDefinition.GetBufferSize() +
                                m_vecCouples.capacity() * sizeof(m_vecCouples[0]));
}

float CLinearSeqmentsFunction::GetValue(float x) const
{
    if (m_vecCouples.empty())
        return 0.0f;
    size_t upper = 0;
    // A single couple also ends here and gives its y for every input.
    if (!Segment(m_vecCouples, x, upper))
        return x <= m_vecCouples.front().first ? m_vecCouples.front().second : m_vecCouples.back().second;
    const auto& [x0, y0] = m_vecCouples[upper - 1];
    const auto& [x1, y1] = m_vecCouples[upper];
    // With "0 ~ 2; 10 ~ 4; 20~8" and x = 15, upper is 2 and the result is 4 + 4 * 5 / 10 = 6.
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

CLinearSeqmentsTwoColorsFunction::CLinearSeqmentsTwoColorsFunction(const Root::CString& definition)
    : mDefinition(definition)
{
    PostDeserialize();
}

bool CLinearSeqmentsTwoColorsFunction::PostDeserialize()
{
    m_vecCouples.clear();
    for (const std::string& part : Split(mDefinition.GetBuffer(), ';'))
    {
        const std::vector<std::string> pieces = Split(part, '~');
        // Unlike in the float function, a part without "~" or with nothing after it is skipped
        // without a message.
        if (Trimmed(part).empty() || pieces.size() < 2 || Trimmed(pieces[1]).empty())
            continue;
        const std::vector<std::string> colours = Split(pieces[1], ',');
        float x = 0.0f;
        uint32_t first = 0;
        uint32_t second = 0;
        const std::string secondText = colours.size() > 1 ? Trimmed(colours[1]) : std::string();
        // An empty second colour is accepted and leaves 0, while a malformed one rejects the whole
        // couple.
        if (!ToFloat(Trimmed(pieces[0]), x) || !ToColour(Trimmed(colours[0]), first) ||
            (!secondText.empty() && !ToColour(secondText, second)))
        {
            Report("Ignoring invalid couple in ", mDefinition);
            continue;
        }
        m_vecCouples.push_back({x, Colors{ColourOf(first), ColourOf(second)}});
    }
    if (m_vecCouples.empty())
    {
        Report("Not enough valid couples defined in ", mDefinition);
        return false;
    }
    // Colours have no ordering, so only x is compared; std::sort is not stable, and couples
    // sharing an x may swap when sorting is needed.
    const auto byValue = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(m_vecCouples.begin(), m_vecCouples.end(), byValue))
    {
        Report("Unsorted couples defined in ", mDefinition);
        std::sort(m_vecCouples.begin(), m_vecCouples.end(), byValue);
    }
    return true;
}

int32_t CLinearSeqmentsTwoColorsFunction::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    return static_cast<int32_t>(sizeof(*this) + mDefinition.GetBufferSize() +
                                m_vecCouples.capacity() * sizeof(m_vecCouples[0]));
}

CLinearSeqmentsTwoColorsFunction::Colors CLinearSeqmentsTwoColorsFunction::GetValue(float x) const
{
    if (m_vecCouples.empty())
        return Colors{};
    size_t upper = 0;
    if (!Segment(m_vecCouples, x, upper))
        return x <= m_vecCouples.front().first ? m_vecCouples.front().second : m_vecCouples.back().second;
    const auto& [x0, c0] = m_vecCouples[upper - 1];
    const auto& [x1, c1] = m_vecCouples[upper];
    // Halfway between 0xFF000000 and 0x0000FFFF t is 0.5 and the mix is (0.5, 0, 0.5, 1).
    const float t = (x - x0) / (x1 - x0);
    return Colors{Mix(c0.m_first, c1.m_first, t), Mix(c0.m_second, c1.m_second, t)};
}

BEGIN_REGISTER_CLASS(CLinearSeqmentsFunction, Library::COneParameterFunctionObject)
REGISTER_MEMBER_ALIAS(mDefinition, "definition", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(CLinearSeqmentsTwoColorsFunction, Library::CResource)
REGISTER_MEMBER_ALIAS(mDefinition, "definition", Root::MfSer)
END_REGISTER_CLASS()

/*
 * Turns two comma-separated texts from a style into a curve and evaluates it. PostDeserialize
 * splits both texts, pairs their entries, checks the pairs and hands them to m_Curve. GetValue
 * reads the curve only when m_bBuilt says that this worked, so loading has to come first.
 */
#include "Map/Source/Map/Objects/Functions/CRangeLNFunctionObject.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The entries between the commas, untrimmed; an empty text has one empty entry.
std::vector<std::string> Entries(const std::string& text)
{
    // Starts with one entry, so that each comma adds exactly one more: "1,,3" gives "1", "" and
    // "3".
    std::vector<std::string> entries(1);
    for (const char c : text)
    {
        if (c == ',')
            entries.emplace_back();
        else
            entries.back() += c;
    }
    return entries;
}

// Logarithms need positive values, and the curve finds a segment only for inputs that do not fall.
bool IsCurve(const std::vector<std::pair<float, float>>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
    {
        // Written as "not above 0" so that NaN fails as well. Equal neighbouring inputs pass: 1,
        // 10, 10 is accepted, 1, 10, 5 is not.
        if (!(points[i].first > 0.0f) || !(points[i].second > 0.0f) ||
            (i > 0 && points[i].first < points[i - 1].first))
            return false;
    }
    return true;
}
}  // namespace

bool CRangeLNFunctionObject::PostDeserialize()
{
    if (m_fFactorOut <= 0.0f)
        m_fFactorOut = 1.0f;
    const std::vector<std::string> in = Entries(m_strArrIn.GetBuffer());
    const std::vector<std::string> out = Entries(m_strArrOut.GetBuffer());
    std::vector<std::pair<float, float>> points;
    bool converted = true;
    // Stops at the end of the shorter list or at the first failed conversion: "1,10,100" with
    // "1,2" makes two points, and the 100 is not even converted. Entries gives at least one entry,
    // so points cannot be empty while converted is still true.
    for (size_t i = 0; converted && i < in.size() && i < out.size(); ++i)
    {
        bool okIn = false;
        bool okOut = false;
        const float x = Root::CStringConversion::ToFloat(Root::CString(in[i]), &okIn);
        const float y = Root::CStringConversion::ToFloat(Root::CString(out[i]), &okOut) * m_fFactorOut;
        converted = okIn && okOut;
        if (converted)
            points.emplace_back(x, y);
    }
    const bool built = converted && IsCurve(points);
    m_bBuilt = built;
    // Quotes both texts, so it has to run before they are emptied below.
    if (converted && !built)
        MORVA_LOG(Error) << "Range function needs inputs that do not fall and values above 0: in \""
                         << m_strArrIn.GetBuffer() << "\", out \"" << m_strArrOut.GetBuffer() << "\"";
    // Drops the curve of an earlier load, even when this one fails.
    m_Curve = Library::CRangeLNFunction();
    if (built)
        m_Curve.Init(points, m_fFactorOut);
    m_strArrIn = Root::CString();
    m_strArrOut = Root::CString();
    return built;
}

int32_t CRangeLNFunctionObject::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    return static_cast<int32_t>(sizeof(*this) + m_Curve.GetAllocatedMemory());
}

float CRangeLNFunctionObject::GetValue(float x) const
{
    if (!m_bBuilt)
        return 0.0f;
    // NaN compares false with every point, so it is replaced by a value below all of them.
    return m_Curve.Calc(std::isnan(x) ? -INFINITY : x);
}

BEGIN_REGISTER_CLASS(CRangeLNFunctionObject, Library::COneParameterFunctionObject)
REGISTER_MEMBER_ALIAS(m_strArrIn, "in", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_strArrOut, "out", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fFactorOut, "out_factor", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

/*
 * Evaluates a staircase by binary search over points sorted by x. Both constructors and
 * PostDeserialize sort mDefinition, and GetValue relies on that order. Code that changes the
 * public vector afterwards has to sort it again, which a call of PostDeserialize does.
 */
#include "Map/Source/Map/Objects/Functions/CStepFunction.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Map
{
namespace
{
bool ByX(const Library::Point2& a, const Library::Point2& b)
{
    return a.x < b.x;
}
}  // namespace

CStepFunction::CStepFunction(const std::vector<Library::Point2>& steps) : mDefinition(steps)
{
    std::sort(mDefinition.begin(), mDefinition.end(), ByX);
}

CStepFunction::CStepFunction(std::vector<Library::Point2>&& steps) : mDefinition(std::move(steps))
{
    PostDeserialize();
}

bool CStepFunction::PostDeserialize()
{
    std::sort(mDefinition.begin(), mDefinition.end(), ByX);
    return true;
}

int32_t CStepFunction::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    return static_cast<int32_t>(sizeof(*this) + mDefinition.capacity() * sizeof(Library::Point2));
}

float CStepFunction::GetValue(float x) const
{
    if (mDefinition.empty())
        return 0.0f;
    if (x <= mDefinition.front().x)
        return mDefinition.front().y;
    if (x >= mDefinition.back().x)
        return mDefinition.back().y;
    // Finds the first step that starts beyond x; the one before it holds. With steps at 0, 10 and
    // 20, x = 10 finds 20 and returns the height of 10. The tests above keep x between the first
    // and last step, so both neighbours exist; NaN passes them, finds no step beyond it and gets
    // the last height.
    const auto above = std::upper_bound(mDefinition.begin(), mDefinition.end(), x,
                                        [](float value, const Library::Point2& step) { return value < step.x; });
    return std::prev(above)->y;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CStepFunction, Library::COneParameterFunctionObject)
REGISTER_MEMBER_ALIAS(mDefinition, "definition", Root::MfSer)
END_REGISTER_CLASS()

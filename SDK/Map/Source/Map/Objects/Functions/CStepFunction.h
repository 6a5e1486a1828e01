#pragma once

#include "Renderer/Source/Resources/Common/ValueResources.h"

#include "Library/Source/Math/Point2.h"

#include <vector>

namespace Map
{
// A staircase of the map styles: each point (x, y) starts a step of height y at x; before the first step the first
// height, from the last one on the last height.
//
//   <object name="scale.marks" type="Map::CStepFunction">
//     <definition size="2"><data><x value="0"/><y value="1"/></data><data><x value="10"/><y value="2"/></data></definition>
//   </object>
//
// Without points the value is 0.
class CStepFunction : public Library::COneParameterFunctionObject
{
    DECLARE_CLASS(Map::CStepFunction)

public:
    CStepFunction() = default;
    explicit CStepFunction(const std::vector<Library::Point2>& steps);
    explicit CStepFunction(std::vector<Library::Point2>&& steps);

    // Sorts the steps by x; always true.
    bool PostDeserialize() override;
    int32_t GetSize(EMemTarget target) const override;
    float GetValue(float parameter) const override;

    std::vector<Library::Point2> mDefinition;
};
}  // namespace Map

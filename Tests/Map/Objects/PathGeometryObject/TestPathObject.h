#pragma once

#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include <cstddef>
#include <functional>
#include <set>
#include <vector>

namespace MorvaTest
{
// A path geometry object whose type hooks the test sets: types hidden, types whose instance fill answers false,
// and which runs continue. Each instance carries its (first) type in its max distance.
class TestPathObject : public Map::CPathGeometryObject
{
public:
    using Map::CPathGeometryObject::CPathGeometryObject;

    std::set<size_t> hidden;
    std::set<size_t> refused;
    std::function<bool(const std::vector<size_t>& run, size_t next)> continues;
    // The types each multi-path fill was given.
    std::vector<std::vector<size_t>> multiFills;

protected:
    bool IsTypeVisible(size_t pathType) override { return hidden.count(pathType) == 0; }
    bool FillPathInstanceData(Map::CPathInstance& instance, size_t pathType) override
    {
        instance.mMaxDistance = static_cast<float>(pathType);
        return refused.count(pathType) == 0;
    }
    bool FillMultiPathInstanceData(Map::CMultiPathInstance& instance, const std::vector<size_t>& pathTypes) override
    {
        multiFills.push_back(pathTypes);
        instance.mMaxDistance[0] = static_cast<float>(pathTypes.front());
        return refused.count(pathTypes.front()) == 0;
    }
    bool ContinueMultiPath(const std::vector<size_t>& pathTypes, size_t nextType) override
    {
        return continues && continues(pathTypes, nextType);
    }
};
}  // namespace MorvaTest

#pragma once

#include <cstdint>

namespace MapReader
{
// The kinds of road elements and their element ids in the map files (a ferry is file element 12, a railway 11).
struct TElementType
{
    enum EType : int32_t
    {
        RoadClass0 = 0,
        RoadClass1 = 1,
        RoadClass2 = 2,
        RoadClass3 = 3,
        RoadClass4 = 4,
        Ferry = 5,
        Railway = 6,
        // No element type: where a reader takes the road class from the record instead.
        None = 8,
    };

    static constexpr int kTypeCount = 7;
    static const int32_t ms_arrFileElementID[kTypeCount];

    static bool IsValid(EType type) { return type >= 0 && type < kTypeCount; }
    static bool IsRoadElement(EType type) { return type >= RoadClass0 && type <= RoadClass4; }
    static bool IsFerryElement(EType type) { return type == Ferry; }
    static bool IsRailwayElement(EType type) { return type == Railway; }

    // -1 for a type that is not valid.
    static int32_t GetFileElementID(EType type);
    // The first type with that file element id; RoadClass0 when none has it.
    static EType Get(int32_t fileElementId);
};
}  // namespace MapReader

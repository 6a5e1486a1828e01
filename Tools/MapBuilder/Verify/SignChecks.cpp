/*
 * Reads the signposts of every road that was given some back through the engine and compares them,
 * one by one and in order, with what the build recorded. CheckSigns goes through the map's
 * guidance signs and checks each road inside Verification::Run, so an exception on one road
 * becomes a failure and the next road still gets its turn. Differences end up in the
 * verification's shared list of failures.
 */
#include "MapBuilder/Verify/SignChecks.h"

#include "MapBuilder/Output/RoadRecord.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace MapBuilder
{
namespace
{
std::string Text(const Root::CString& text)
{
    // A null buffer becomes an empty string, as std::string must not be built from a null pointer;
    // null and empty text therefore compare equal.
    return text.GetBuffer() ? text.GetBuffer() : "";
}

bool SameLine(const SignLine& expected, const MapReader::ISignLine& read)
{
    // Exactly one of the exit and towards flags must be set, and the pictogram counts only for
    // lines of that type.
    return read.GetElementType() == static_cast<int>(expected.type) && read.IsExitInfo() == expected.exit &&
           read.IsDestinationTowardsInfo() == !expected.exit && read.LineChanging() &&
           (expected.type != ESignLine::Pictogram || read.GetPictogramType() == expected.pictogram) &&
           Text(read.GetName()) == expected.text;
}

bool SameSign(const Verification& verification, const Signpost& expected, const MapReader::ISignPost& read)
{
    std::vector<MapReader::CObjectId> roads;
    // The record holds road indexes, the engine answers with ids; the order of the roads counts
    // too.
    for (const uint32_t road : expected.toRoads)
        roads.push_back(verification.RoadId(road));
    const SignColours colours = expected.colours.value_or(SignColours{});
    // The line counts are compared here, before the loop below uses one index for both lists.
    if (read.GetToRoadIds() != roads || read.GetLanes().size() != expected.lines.size() ||
        read.GetBackgroundColor() != colours.background || read.GetBorderColor() != colours.border ||
        read.GetTextColor() != colours.text)
        return false;
    for (size_t line = 0; line < expected.lines.size(); ++line)
    {
        if (!SameLine(expected.lines[line], *read.GetLanes()[line]))
            return false;
    }
    return true;
}

void CheckRoadSigns(Verification& verification, const RoadSigns& signs)
{
    const std::shared_ptr<MapReader::IRoadExtended> road = verification.ReadRoad(signs.road);
    // ReadRoad has already recorded the failure.
    if (!road)
        return;
    const std::string what = verification.Describe(signs.road);
    // A wrong flag does not end the check; the signposts are still compared.
    if (road->GetAttribute().GetAttribute(kSignFlagAttribute) != 1)
        verification.Fail(what + " has signposts but no sign flag");
    std::unique_ptr<Root::IEnumerator<MapReader::ISignPost::Ptr>> read = Take(road->GetSigns());
    size_t count = 0;
    for (auto sign = read ? read->GetNext() : nullptr; sign; sign = read->GetNext(), ++count)
    {
        // The count is tested first, so a surplus signpost fails here without indexing past the
        // written ones.
        if (count >= signs.signposts.size() || !SameSign(verification, signs.signposts[count], *sign))
        {
            verification.Fail(what + " reads back signpost " + std::to_string(count) + " other than written");
            return;
        }
    }
    // Reached only when every signpost read so far matched, so this catches too few: 3 written and
    // 2 read leave count at 2.
    if (count != signs.signposts.size())
        verification.Fail(what + " reads back " + std::to_string(count) + " signposts, not " +
                          std::to_string(signs.signposts.size()));
}
}  // namespace

void CheckSigns(Verification& verification)
{
    for (const RoadSigns& signs : verification.map.guidance.signs)
        verification.Run(verification.Describe(signs.road) + "'s signposts",
                         [&] { CheckRoadSigns(verification, signs); });
}
}  // namespace MapBuilder

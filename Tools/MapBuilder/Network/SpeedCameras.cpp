/*
 * Gathers cameras from enforcements and from tagged camera nodes into one numbered list.
 * Enforcements go first, because the nodes they place are remembered and the later pass over the
 * camera nodes leaves those out. Sorting and numbering come last, when the list is complete; until
 * then a new camera carries the id 0.
 */
#include "MapBuilder/Network/SpeedCameras.h"

#include "MapBuilder/Network/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace MapBuilder
{
namespace
{
uint16_t WholeDegrees(double bearing)
{
    // The remainder follows the rounding, so 359.6 rounds to 360 and becomes 0, and north has one
    // value.
    return static_cast<uint16_t>(std::lround(bearing) % 360);
}

// The tags of a camera node, or null when the node has none. The binary search needs cameraNodes
// in ascending order of node id.
const CameraNode* NodeTags(const GuidanceExtract& extract, int64_t node)
{
    const auto found = std::lower_bound(extract.cameraNodes.begin(), extract.cameraNodes.end(), node,
                                        [](const CameraNode& camera, int64_t id) { return camera.node < id; });
    return found != extract.cameraNodes.end() && found->node == node ? &*found : nullptr;
}

class CameraList
{
public:
    CameraList(const GuidanceExtract& extract, RoadGuidance& guidance) : m_extract(extract), m_guidance(guidance) {}

    const GeoPoint* PositionOf(int64_t node) const
    {
        const auto found = m_extract.enforcementNodes.find(node);
        return found == m_extract.enforcementNodes.end() ? nullptr : &found->second;
    }

    // Without a limit the camera stores the value 0 and is not marked as mph.
    void Add(int64_t node, const GeoPoint& position, ERadarType type, const std::optional<SpeedValue>& limit,
             std::optional<uint16_t> heading, const std::string& street)
    {
        m_guidance.cameras.push_back(
            {0, node, position, type, limit ? limit->value : uint16_t{0}, limit && limit->mph, heading, street});
    }

    // Each device, facing the traffic from the first "from" node, else as its node's tags say.
    void AddDevices(const Enforcement& enforcement)
    {
        // Null without a "from" node or when its position is not known; the heading then falls
        // back to the device's own tags.
        const GeoPoint* from = enforcement.from.empty() ? nullptr : PositionOf(enforcement.from.front());
        for (const int64_t device : enforcement.devices)
        {
            const GeoPoint* position = PositionOf(device);
            if (!position)
            {
                // The device is not marked as used, so AddLoneNodes still adds it if it is a
                // tagged camera node.
                ++m_guidance.camerasLeftOut;
                continue;
            }
            const CameraNode* tags = NodeTags(m_extract, device);
            const std::optional<uint16_t> heading =
                from   ? std::optional<uint16_t>(WholeDegrees(BearingOf(*from, *position)))
                : tags ? tags->tags.direction
                       : std::nullopt;
            // The enforcement's limit goes before the node's own, which only fills the gap.
            const std::optional<SpeedValue> limit = enforcement.tags.limit ? enforcement.tags.limit
                                                    : tags                 ? tags->tags.limit
                                                                           : std::nullopt;
            Add(device, *position, enforcement.tags.kind == ECamera::RedLight ? kRedLightCamera : kFixedSpeedCamera,
                limit, heading, enforcement.tags.street);
            m_used.insert(device);
        }
    }

    // Start, the devices between and end, each facing the next point of the section.
    void AddSection(const Enforcement& enforcement)
    {
        std::vector<int64_t> nodes;
        if (!enforcement.from.empty())
            nodes.push_back(enforcement.from.front());
        for (const int64_t device : enforcement.devices)
        {
            // A device that is also an end of the section would otherwise appear twice, once as a
            // middle camera.
            if (std::find(enforcement.from.begin(), enforcement.from.end(), device) == enforcement.from.end() &&
                std::find(enforcement.to.begin(), enforcement.to.end(), device) == enforcement.to.end())
                nodes.push_back(device);
        }
        if (!enforcement.to.empty())
            nodes.push_back(enforcement.to.front());
        std::vector<const GeoPoint*> positions;
        for (const int64_t node : nodes)
            positions.push_back(PositionOf(node));
        // A section is placed whole or not at all, and counts as one left out however many devices
        // it has. Past this check there are at least two nodes, all with positions, so the
        // neighbours read below exist.
        if (enforcement.from.empty() || enforcement.to.empty() ||
            std::find(positions.begin(), positions.end(), nullptr) != positions.end())
        {
            ++m_guidance.camerasLeftOut;
            return;
        }
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            const bool last = i + 1 == nodes.size();
            const ERadarType type = i == 0 ? kSectionStartCamera : last ? kSectionEndCamera : kSectionMiddleCamera;
            // The end camera has no next point and takes the bearing of the last stretch: in 7, 8,
            // 9 both 8 and 9 face from 8 to 9.
            const double bearing =
                last ? BearingOf(*positions[i - 1], *positions[i]) : BearingOf(*positions[i], *positions[i + 1]);
            Add(nodes[i], *positions[i], type, enforcement.tags.limit, WholeDegrees(bearing), enforcement.tags.street);
            m_used.insert(nodes[i]);
        }
    }

    // The camera nodes no enforcement named.
    void AddLoneNodes()
    {
        for (const CameraNode& camera : m_extract.cameraNodes)
        {
            // A lone node of any kind but red light becomes a fixed speed camera, and it has no
            // street.
            if (!m_used.contains(camera.node))
                Add(camera.node, camera.position,
                    camera.tags.kind == ECamera::RedLight ? kRedLightCamera : kFixedSpeedCamera, camera.tags.limit,
                    camera.tags.direction, "");
        }
    }

private:
    const GuidanceExtract& m_extract;
    RoadGuidance& m_guidance;
    // Nodes already placed by an enforcement, read by AddLoneNodes.
    std::set<int64_t> m_used;
};
}  // namespace

void AddSpeedCameras(const GuidanceExtract& extract, RoadGuidance& guidance)
{
    CameraList cameras(extract, guidance);
    for (const Enforcement& enforcement : extract.enforcements)
    {
        if (enforcement.tags.kind == ECamera::Section)
            cameras.AddSection(enforcement);
        else
            cameras.AddDevices(enforcement);
    }
    cameras.AddLoneNodes();
    // One node can have several cameras, from different enforcements; the stable sort keeps them
    // in the order they were added, so their ids do not vary between runs.
    std::stable_sort(guidance.cameras.begin(), guidance.cameras.end(),
                     [](const SpeedCamera& a, const SpeedCamera& b) { return a.node < b.node; });
    for (size_t i = 0; i < guidance.cameras.size(); ++i)
        guidance.cameras[i].id = static_cast<int32_t>(i + 1);
}
}  // namespace MapBuilder

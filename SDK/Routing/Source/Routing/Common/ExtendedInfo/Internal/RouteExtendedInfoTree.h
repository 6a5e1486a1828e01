#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfo.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

namespace RouteCompute
{
// The spatial tree of a route extended info container: square tiles that split areas into exact thirds or grow
// them threefold, so every edge lies on the grid of the first 2000-unit leaf.
class RouteExtendedInfoTreeElement
{
public:
    virtual ~RouteExtendedInfoTreeElement() = default;

    virtual Routing::RouteExtendedInfoList getAllEntries() const = 0;
    virtual Routing::RouteExtendedInfoList getGL(const Library::LONGRECT& rect, unsigned int level) const = 0;
    // True when the record was stored or merged in this subtree.
    virtual bool insertGL(const Routing::RouteExtendedInfo& info) = 0;
};

class RouteExtendedInfoTreeElementBase : public RouteExtendedInfoTreeElement
{
public:
    explicit RouteExtendedInfoTreeElementBase(const Library::LONGRECT& area) : m_area(area) {}

    const Library::LONGRECT& getTargetAreaRect() const { return m_area; }
    Routing::RouteExtendedInfoList getAllEntries() const override;

protected:
    bool Contains(const Library::LONGPOSITION& position) const;

private:
    Library::LONGRECT m_area;
};

class RouteExtendedInfoTreeLeaf final : public RouteExtendedInfoTreeElementBase
{
public:
    static constexpr unsigned int kLevels = 5;

    explicit RouteExtendedInfoTreeLeaf(const Library::LONGRECT& area);

    Routing::RouteExtendedInfoList getGL(const Library::LONGRECT& rect, unsigned int level) const override;
    bool insertGL(const Routing::RouteExtendedInfo& info) override;

private:
    using LevelMap = std::unordered_map<NodeKey, std::shared_ptr<Routing::RouteExtendedInfo>, NodeKeyHash>;

    std::array<LevelMap, kLevels> m_levels;
};

class RouteExtendedInfoTreeNode final : public RouteExtendedInfoTreeElementBase
{
public:
    using Child = std::shared_ptr<RouteExtendedInfoTreeElementBase>;

    // Not initialised: its children are made when the first record reaches it.
    explicit RouteExtendedInfoTreeNode(const Library::LONGRECT& area);
    // Grown around child: three times its size, child in the middle, its eight neighbours filled.
    explicit RouteExtendedInfoTreeNode(const Child& child);

    Routing::RouteExtendedInfoList getGL(const Library::LONGRECT& rect, unsigned int level) const override;
    bool insertGL(const Routing::RouteExtendedInfo& info) override;

private:
    void _Initialize();

    std::array<Child, 9> m_children;  // row-major from the north-west
    bool m_bInitialized = false;
};

// r grown by its own width and height on every side.
Library::LONGRECT getGrownArea(const Library::LONGRECT& r);
// The nine tiles of r's size around and including r, row-major from the north-west; the fifth is r.
std::array<Library::LONGRECT, 9> getNeighbouringTiles(const Library::LONGRECT& r);
// r cut into a 3 x 3 grid, row-major from the north-west; the middle row and column take the remainder.
std::array<Library::LONGRECT, 9> GenerateTilesFromRect(const Library::LONGRECT& r);
}  // namespace RouteCompute

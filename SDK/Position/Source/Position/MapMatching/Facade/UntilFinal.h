#pragma once

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/WhenAll.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Position::MapMatching
{
// A facade that asks another and keeps the map reads its network distances lacked, for one matching pass.
template <class PhantomNode, class PhantomNodeId>
class LackingReadsFacade final : public IDataFacade<PhantomNode, PhantomNodeId>
{
public:
    using Facade = IDataFacade<PhantomNode, PhantomNodeId>;
    using typename Facade::Candidates;
    using typename Facade::Distance;
    using typename Facade::LackingReads;

    explicit LackingReadsFacade(Facade& asked) : m_asked(asked) {}

    Library::CFuture<Candidates> GetCandidatesInRange(const std::vector<Library::DOUBLEPOSITION>& positions,
                                                      const std::vector<units::length::meter_t>& radii) override
    {
        return m_asked.GetCandidatesInRange(positions, radii);
    }
    using Facade::GetNetworkDistance;
    Distance GetNetworkDistance(const PhantomNode& from, const PhantomNode& to, units::length::meter_t limit) override
    {
        return m_asked.GetNetworkDistance(from, to, limit, m_lacking);
    }
    Distance GetNetworkDistance(const PhantomNode& from, const PhantomNode& to, units::length::meter_t limit,
                                LackingReads& lacking) override
    {
        return m_asked.GetNetworkDistance(from, to, limit, lacking);
    }
    Library::Heading GetSnapCourse(const PhantomNode& from, const PhantomNode& to,
                                   Library::Heading measured) const override
    {
        return m_asked.GetSnapCourse(from, to, measured);
    }
    double GetMapMatchingMaxSpeed() const override { return m_asked.GetMapMatchingMaxSpeed(); }
    double GetWeightMultiplier() const override { return m_asked.GetWeightMultiplier(); }

    LackingReads TakeLacking() { return std::move(m_lacking); }

private:
    Facade& m_asked;
    LackingReads m_lacking;
};

// The outcome of a matching pass over the facade that no missing map read decided: pass(facade) runs at once on
// the calling thread, and again on the executor, once they are in, after every run whose network distances lacked
// map reads. Nothing blocks meanwhile; the result is what the map says, however fast its reads came.
//
//   UntilFinal(facade, pool, [lists](auto& facade) { return Match(facade, lists, ...); }).Then(...);
template <class PhantomNode, class PhantomNodeId, class Pass>
auto UntilFinal(std::shared_ptr<IDataFacade<PhantomNode, PhantomNodeId>> facade, Library::IExecutor& executor,
                Pass pass) -> Library::CFuture<std::invoke_result_t<Pass&, IDataFacade<PhantomNode, PhantomNodeId>&>>
{
    LackingReadsFacade<PhantomNode, PhantomNodeId> watched(*facade);
    auto result = pass(static_cast<IDataFacade<PhantomNode, PhantomNodeId>&>(watched));
    auto lacking = watched.TakeLacking();
    if (lacking.empty())
        return Library::MakeReadyFuture(std::move(result));
    return Library::WhenAll(lacking.begin(), lacking.end())
        .Then(
            "Match again",
            [facade = std::move(facade), &executor, pass = std::move(pass)](auto) mutable
            { return UntilFinal(std::move(facade), executor, std::move(pass)); },
            executor);
}
}  // namespace Position::MapMatching

#pragma once

#include "Navigation/Source/Interface/ISDKNavigation.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Navigation
{
class CBaseAnalyzer;
struct NavigationServices;

// The analyzers that are switched on, at most one per kind, each started when it is added and stopped when it is
// removed or the manager goes. Made by the navigation module, which hands it the world the analyzers work in and
// the factory of their classes; every operation runs on the dispatcher thread.
//
//   auto manager = std::make_shared<CWarnAnalyzerManager>(services, navigation, analyzersPool, &CreateAnalyzer);
//   manager->AddAnalyzer(ISDKNavigation::ENaviAnalyzer::Traffic);
class CWarnAnalyzerManager : public std::enable_shared_from_this<CWarnAnalyzerManager>
{
public:
    using ENaviAnalyzer = ISDKNavigation::ENaviAnalyzer;
    // An analyzer of the kind made with the manager's address; null for a kind without one.
    using Factory = std::function<std::shared_ptr<CBaseAnalyzer>(CWarnAnalyzerManager&, ENaviAnalyzer)>;

    CWarnAnalyzerManager(const NavigationServices& services, INavigationSignals& signals,
                         Library::IExecutor& analyzersPool, Factory factory);
    // Stops every analyzer.
    virtual ~CWarnAnalyzerManager();
    CWarnAnalyzerManager(const CWarnAnalyzerManager&) = delete;
    CWarnAnalyzerManager& operator=(const CWarnAnalyzerManager&) = delete;

    // Nothing for a kind present or without an analyzer; an exception of Start reaches the caller, and the analyzer
    // is not kept.
    void AddAnalyzer(ENaviAnalyzer type);
    // All: RemoveAll.
    void RemoveAnalyzer(ENaviAnalyzer type);
    void RemoveAll();
    // Appends the present kinds, in the order of their values.
    void GetActiveTypes(std::vector<ENaviAnalyzer>& types) const;
    // All: every present analyzer.
    void NotifyWithLastValue(ENaviAnalyzer type);
    std::shared_ptr<CBaseAnalyzer> Analyzer(ENaviAnalyzer type) const;

    const NavigationServices& Services() const { return m_services; }
    INavigationSignals& Signals() const { return m_signals; }
    // The "ANALYZERS" pool, for the heavy work of the analyzers that have some.
    Library::IExecutor& AnalyzersPool() const { return m_analyzersPool; }

private:
    const NavigationServices& m_services;
    INavigationSignals& m_signals;
    Library::IExecutor& m_analyzersPool;
    Factory m_factory;
    // Ordered by kind, so that a removal of all stops them, and publishes their empty results, in one order.
    std::map<ENaviAnalyzer, std::shared_ptr<CBaseAnalyzer>> m_analyzers;
};
}  // namespace Navigation

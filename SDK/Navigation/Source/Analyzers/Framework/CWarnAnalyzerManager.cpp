/*
 * Keeps the switched-on analyzers in a map by kind and drives their lives: the factory makes one,
 * Start sets it going, and Stop is called whenever it leaves the map. The services, signals and
 * pool are held by reference and must outlive the manager, whose destructor still stops analyzers
 * that use them.
 */
#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"

namespace Navigation
{
CWarnAnalyzerManager::CWarnAnalyzerManager(const NavigationServices& services, INavigationSignals& signals,
                                           Library::IExecutor& analyzersPool, Factory factory)
    : m_services(services), m_signals(signals), m_analyzersPool(analyzersPool), m_factory(std::move(factory))
{
}

CWarnAnalyzerManager::~CWarnAnalyzerManager()
{
    RemoveAll();
}

void CWarnAnalyzerManager::AddAnalyzer(ENaviAnalyzer type)
{
    if (m_analyzers.count(type) != 0)
        return;
    std::shared_ptr<CBaseAnalyzer> analyzer = m_factory(*this, type);
    if (!analyzer)
        return;
    analyzer->Start();
    m_analyzers.emplace(type, std::move(analyzer));
}

void CWarnAnalyzerManager::RemoveAnalyzer(ENaviAnalyzer type)
{
    if (type == ENaviAnalyzer::All)
    {
        RemoveAll();
        return;
    }
    const auto found = m_analyzers.find(type);
    if (found == m_analyzers.end())
        return;
    // Erasing destroys the map's pointer, so this copy keeps the analyzer alive through Stop,
    // during which its kind is already absent from the map.
    const std::shared_ptr<CBaseAnalyzer> analyzer = found->second;
    m_analyzers.erase(found);
    analyzer->Stop();
}

void CWarnAnalyzerManager::RemoveAll()
{
    // Unlike RemoveAnalyzer, the kinds stay listed until all have stopped.
    for (const auto& [type, analyzer] : m_analyzers)
        analyzer->Stop();
    m_analyzers.clear();
}

void CWarnAnalyzerManager::GetActiveTypes(std::vector<ENaviAnalyzer>& types) const
{
    for (const auto& [type, analyzer] : m_analyzers)
        types.push_back(type);
}

void CWarnAnalyzerManager::NotifyWithLastValue(ENaviAnalyzer type)
{
    if (type == ENaviAnalyzer::All)
    {
        // False asks for the last result again, not the empty one that Stop publishes.
        for (const auto& [kind, analyzer] : m_analyzers)
            analyzer->NotifyWithLastValue(false);
        return;
    }
    if (const std::shared_ptr<CBaseAnalyzer> analyzer = Analyzer(type))
        analyzer->NotifyWithLastValue(false);
}

std::shared_ptr<CBaseAnalyzer> CWarnAnalyzerManager::Analyzer(ENaviAnalyzer type) const
{
    const auto found = m_analyzers.find(type);
    return found == m_analyzers.end() ? nullptr : found->second;
}
}  // namespace Navigation

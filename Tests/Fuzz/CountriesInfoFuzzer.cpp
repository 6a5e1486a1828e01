// Feeds arbitrary text to the truck rules as their "routing/CountriesInfo.xml": the table loads what the text
// holds, or nothing, never throwing, and every country it holds is found again under its own code.
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CFilePath path = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources,
                                                                   Root::CFilePath("routing/CountriesInfo.xml"));
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable(static_cast<const Root::CString&>(path).GetBuffer()),
                         data, size);
    RouteCompute::Truck::CCountriesInfoRepository repository(/*withDefaults=*/false);
    repository.LoadDefaults();
    for (const auto& [iso, info] : repository.m_infoMap)
    {
        const RouteCompute::Truck::CCountriesInfo found = repository.GetInfo(iso);
        if (iso.IsEmpty() ? !(found == RouteCompute::Truck::CCountriesInfo()) : !(found == info))
            std::abort();
    }
    return 0;
}

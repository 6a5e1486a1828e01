// Feeds arbitrary text to the shield rules as their "roadsigns.xml" and matches road numbers in a country, a state
// and without a code: the rules load what the text holds, or nothing, and every match that finds a rule gives a
// label, never reading past a number or a pattern.
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/App/CStorageFolders.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CFilePath path =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathSkin, Root::CFilePath("roadsigns.xml"));
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable(static_cast<const Root::CString&>(path).GetBuffer()),
                         data, size);
    const CRoadSignSettings settings;
    for (const Library::CIso& iso : {Library::CIso("deu"), Library::CIso("uca"), Library::CIso()})
    {
        for (const char* number : {"A1", "I-95 N", "?", ""})
        {
            const RoadSignMatchResult result = settings.Match(iso, Root::CString(number));
            if (!result.m_pRule && !result.m_label.IsEmpty())
                std::abort();
        }
    }
    return 0;
}

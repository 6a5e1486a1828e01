#pragma once

// The catalogue's packages marked required, as the package lists of every group named them, in this run or an
// earlier one: kept in "requiredPackages.xml" in the maps folder beside the installed packages, so that an install
// right after a start takes them before any list was asked for. Used under the map loader's lock.
//
//   CRequiredPackages required;
//   required.Load();                   // the records of an earlier run
//   required.Update(listedRecords);    // a group's list: its required packages kept, its others dropped

#include "OnlineServices/OnlineServices/Source/MapLoader/MapCatalogueReplies.h"
#include "Root/Source/Base/CBaseObject.h"

#include <vector>

namespace Morva::MapLoader
{
class CRequiredPackages : public Root::CBaseObject
{
    DECLARE_CLASS(Morva::MapLoader::CRequiredPackages)

public:
    // The file's records; none on a first start, nor from a file that cannot be read.
    void Load();
    // Each listed package replaces its record: a required one is kept, another dropped; packages of other lists
    // stay. The file is written when that changed anything.
    void Update(const std::vector<::Online::MapPackage>& listed);
    const ::Online::MapPackages& Records() const { return m_records; }

private:
    ::Online::MapPackages m_records;
};
}  // namespace Morva::MapLoader

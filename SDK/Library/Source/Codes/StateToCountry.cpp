#include "Library/Source/Codes/StateToCountry.h"

#include "Library/Source/Codes/IsoList.h"

#include <unordered_map>

namespace Library
{
namespace
{
// Map codes: "u" or "c" and the lower-cased ISO 3166-2 subdivision (Ontario is "cot"). "usa" itself and the
// territories "udc", "upr" and "uvi" belong to the United States too.
constexpr const char* kCanadianMaps = "cab cbc cmb cnb cnl cns cnt cnu cot cpe cqc csk cyt";
constexpr const char* kUnitedStatesMaps =
    "uak ual uar uaz uca uco uct udc ude ufl uga uhi uia uid uil uin uks uky ula uma umd ume umi umn umo ums umt "
    "unc und une unh unj unm unv uny uoh uok uor upa upr uri usc usd utn utx uut uva uvt uwa uwi uwv uwy usa uvi";

void AddCountry(std::unordered_map<CIso, CIso>& table, const char* country, const char* maps)
{
    for (const CIso& map : ParseIsoList(maps))
        table.emplace(map, CIso(country));
}

std::unordered_map<CIso, CIso> BuildStateToCountry()
{
    std::unordered_map<CIso, CIso> table;
    AddCountry(table, "can", kCanadianMaps);
    AddCountry(table, "usa", kUnitedStatesMaps);
    return table;
}
}  // namespace

CIso StateToCountry(const CIso& iso)
{
    static const std::unordered_map<CIso, CIso> gStateToCountry = BuildStateToCountry();

    const auto it = gStateToCountry.find(iso);
    return it == gStateToCountry.end() ? iso : it->second;
}
}  // namespace Library

#include "Core/Private/CountryCodes/IsoConversion.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace Morva
{
namespace
{
// clang-format off
constexpr std::pair<const char*, const char*> kIsoPairs[] = {
    // Countries: ISO 3166-1 alpha-3 to alpha-2, but Uganda and the United States Minor Outlying Islands, whose
    // alpha-3 codes are United States keys ("uga" Georgia, "umi" Michigan), and Kosovo.
    {"abw", "aw"}, {"afg", "af"}, {"ago", "ao"}, {"aia", "ai"}, {"ala", "ax"}, {"alb", "al"},
    {"and", "ad"}, {"are", "ae"}, {"arg", "ar"}, {"arm", "am"}, {"asm", "as"}, {"ata", "aq"},
    {"atf", "tf"}, {"atg", "ag"}, {"aus", "au"}, {"aut", "at"}, {"aze", "az"}, {"bdi", "bi"},
    {"bel", "be"}, {"ben", "bj"}, {"bes", "bq"}, {"bfa", "bf"}, {"bgd", "bd"}, {"bgr", "bg"},
    {"bhr", "bh"}, {"bhs", "bs"}, {"bih", "ba"}, {"blm", "bl"}, {"blr", "by"}, {"blz", "bz"},
    {"bmu", "bm"}, {"bol", "bo"}, {"bra", "br"}, {"brb", "bb"}, {"brn", "bn"}, {"btn", "bt"},
    {"bvt", "bv"}, {"bwa", "bw"}, {"caf", "cf"}, {"can", "ca"}, {"cck", "cc"}, {"che", "ch"},
    {"chl", "cl"}, {"chn", "cn"}, {"civ", "ci"}, {"cmr", "cm"}, {"cod", "cd"}, {"cog", "cg"},
    {"cok", "ck"}, {"col", "co"}, {"com", "km"}, {"cpv", "cv"}, {"cri", "cr"}, {"cub", "cu"},
    {"cuw", "cw"}, {"cxr", "cx"}, {"cym", "ky"}, {"cyp", "cy"}, {"cze", "cz"}, {"deu", "de"},
    {"dji", "dj"}, {"dma", "dm"}, {"dnk", "dk"}, {"dom", "do"}, {"dza", "dz"}, {"ecu", "ec"},
    {"egy", "eg"}, {"eri", "er"}, {"esh", "eh"}, {"esp", "es"}, {"est", "ee"}, {"eth", "et"},
    {"fin", "fi"}, {"fji", "fj"}, {"flk", "fk"}, {"fra", "fr"}, {"fro", "fo"}, {"fsm", "fm"},
    {"gab", "ga"}, {"gbr", "gb"}, {"geo", "ge"}, {"ggy", "gg"}, {"gha", "gh"}, {"gib", "gi"},
    {"gin", "gn"}, {"glp", "gp"}, {"gmb", "gm"}, {"gnb", "gw"}, {"gnq", "gq"}, {"grc", "gr"},
    {"grd", "gd"}, {"grl", "gl"}, {"gtm", "gt"}, {"guf", "gf"}, {"gum", "gu"}, {"guy", "gy"},
    {"hkg", "hk"}, {"hmd", "hm"}, {"hnd", "hn"}, {"hrv", "hr"}, {"hti", "ht"}, {"hun", "hu"},
    {"idn", "id"}, {"imn", "im"}, {"ind", "in"}, {"iot", "io"}, {"irl", "ie"}, {"irn", "ir"},
    {"irq", "iq"}, {"isl", "is"}, {"isr", "il"}, {"ita", "it"}, {"jam", "jm"}, {"jey", "je"},
    {"jor", "jo"}, {"jpn", "jp"}, {"kaz", "kz"}, {"ken", "ke"}, {"kgz", "kg"}, {"khm", "kh"},
    {"kir", "ki"}, {"kna", "kn"}, {"kor", "kr"}, {"kos", "xk"}, {"kwt", "kw"}, {"lao", "la"},
    {"lbn", "lb"}, {"lbr", "lr"}, {"lby", "ly"}, {"lca", "lc"}, {"lie", "li"}, {"lka", "lk"},
    {"lso", "ls"}, {"ltu", "lt"}, {"lux", "lu"}, {"lva", "lv"}, {"mac", "mo"}, {"maf", "mf"},
    {"mar", "ma"}, {"mco", "mc"}, {"mda", "md"}, {"mdg", "mg"}, {"mdv", "mv"}, {"mex", "mx"},
    {"mhl", "mh"}, {"mkd", "mk"}, {"mli", "ml"}, {"mlt", "mt"}, {"mmr", "mm"}, {"mne", "me"},
    {"mng", "mn"}, {"mnp", "mp"}, {"moz", "mz"}, {"mrt", "mr"}, {"msr", "ms"}, {"mtq", "mq"},
    {"mus", "mu"}, {"mwi", "mw"}, {"mys", "my"}, {"myt", "yt"}, {"nam", "na"}, {"ncl", "nc"},
    {"ner", "ne"}, {"nfk", "nf"}, {"nga", "ng"}, {"nic", "ni"}, {"niu", "nu"}, {"nld", "nl"},
    {"nor", "no"}, {"npl", "np"}, {"nru", "nr"}, {"nzl", "nz"}, {"omn", "om"}, {"pak", "pk"},
    {"pan", "pa"}, {"pcn", "pn"}, {"per", "pe"}, {"phl", "ph"}, {"plw", "pw"}, {"png", "pg"},
    {"pol", "pl"}, {"pri", "pr"}, {"prk", "kp"}, {"prt", "pt"}, {"pry", "py"}, {"pse", "ps"},
    {"pyf", "pf"}, {"qat", "qa"}, {"reu", "re"}, {"rou", "ro"}, {"rus", "ru"}, {"rwa", "rw"},
    {"sau", "sa"}, {"sdn", "sd"}, {"sen", "sn"}, {"sgp", "sg"}, {"sgs", "gs"}, {"shn", "sh"},
    {"sjm", "sj"}, {"slb", "sb"}, {"sle", "sl"}, {"slv", "sv"}, {"smr", "sm"}, {"som", "so"},
    {"spm", "pm"}, {"srb", "rs"}, {"ssd", "ss"}, {"stp", "st"}, {"sur", "sr"}, {"svk", "sk"},
    {"svn", "si"}, {"swe", "se"}, {"swz", "sz"}, {"sxm", "sx"}, {"syc", "sc"}, {"syr", "sy"},
    {"tca", "tc"}, {"tcd", "td"}, {"tgo", "tg"}, {"tha", "th"}, {"tjk", "tj"}, {"tkl", "tk"},
    {"tkm", "tm"}, {"tls", "tl"}, {"ton", "to"}, {"tto", "tt"}, {"tun", "tn"}, {"tur", "tr"},
    {"tuv", "tv"}, {"twn", "tw"}, {"tza", "tz"}, {"ugg", "ug"}, {"ukr", "ua"}, {"uoi", "um"},
    {"ury", "uy"}, {"usa", "us"}, {"uzb", "uz"}, {"vat", "va"}, {"vct", "vc"}, {"ven", "ve"},
    {"vgb", "vg"}, {"vir", "vi"}, {"vnm", "vn"}, {"vut", "vu"}, {"wlf", "wf"}, {"wsm", "ws"},
    {"yem", "ye"}, {"zaf", "za"}, {"zmb", "zm"}, {"zwe", "zw"},
    // The United States: the states, the district and the outlying areas.
    {"uak", "us-ak"}, {"ual", "us-al"}, {"uar", "us-ar"}, {"uas", "us-as"}, {"uaz", "us-az"}, {"uca", "us-ca"},
    {"uco", "us-co"}, {"uct", "us-ct"}, {"udc", "us-dc"}, {"ude", "us-de"}, {"ufl", "us-fl"}, {"uga", "us-ga"},
    {"ugu", "us-gu"}, {"uhi", "us-hi"}, {"uia", "us-ia"}, {"uid", "us-id"}, {"uil", "us-il"}, {"uin", "us-in"},
    {"uks", "us-ks"}, {"uky", "us-ky"}, {"ula", "us-la"}, {"uma", "us-ma"}, {"umd", "us-md"}, {"ume", "us-me"},
    {"umi", "us-mi"}, {"umn", "us-mn"}, {"umo", "us-mo"}, {"ump", "us-mp"}, {"ums", "us-ms"}, {"umt", "us-mt"},
    {"unc", "us-nc"}, {"und", "us-nd"}, {"une", "us-ne"}, {"unh", "us-nh"}, {"unj", "us-nj"}, {"unm", "us-nm"},
    {"unv", "us-nv"}, {"uny", "us-ny"}, {"uoh", "us-oh"}, {"uok", "us-ok"}, {"uor", "us-or"}, {"upa", "us-pa"},
    {"upr", "us-pr"}, {"uri", "us-ri"}, {"usc", "us-sc"}, {"usd", "us-sd"}, {"utn", "us-tn"}, {"utx", "us-tx"},
    {"uum", "us-um"}, {"uut", "us-ut"}, {"uva", "us-va"}, {"uvi", "us-vi"}, {"uvt", "us-vt"}, {"uwa", "us-wa"},
    {"uwi", "us-wi"}, {"uwv", "us-wv"}, {"uwy", "us-wy"},
    // Canada: the provinces and territories; Ontario's key is "cot".
    {"cab", "ca-ab"}, {"cbc", "ca-bc"}, {"cmb", "ca-mb"}, {"cnb", "ca-nb"}, {"cnl", "ca-nl"}, {"cns", "ca-ns"},
    {"cnt", "ca-nt"}, {"cnu", "ca-nu"}, {"cot", "ca-on"}, {"cpe", "ca-pe"}, {"cqc", "ca-qc"}, {"csk", "ca-sk"},
    {"cyt", "ca-yt"},
    // India: the states and union territories, numbered.
    {"i01", "in-ap"}, {"i02", "in-ar"}, {"i03", "in-as"}, {"i04", "in-br"}, {"i05", "in-ch"}, {"i06", "in-ct"},
    {"i07", "in-dl"}, {"i08", "in-ga"}, {"i09", "in-gj"}, {"i10", "in-hr"}, {"i11", "in-hp"}, {"i12", "in-jk"},
    {"i13", "in-jh"}, {"i14", "in-ka"}, {"i15", "in-kl"}, {"i16", "in-mp"}, {"i17", "in-mh"}, {"i18", "in-mn"},
    {"i19", "in-ml"}, {"i20", "in-mz"}, {"i21", "in-nl"}, {"i22", "in-or"}, {"i23", "in-pb"}, {"i24", "in-rj"},
    {"i25", "in-sk"}, {"i26", "in-tn"}, {"i27", "in-tr"}, {"i28", "in-up"}, {"i29", "in-ut"}, {"i30", "in-wb"},
    {"i31", "in-py"}, {"i32", "in-dn"}, {"i33", "in-an"}, {"i34", "in-ld"}, {"i35", "in-dd"}, {"i36", "in-tg"},
    // The United Kingdom's countries and the maps of the Channel Islands and of the sovereign base areas.
    {"sco", "gb-sct"}, {"wls", "gb-wls"}, {"noi", "gb-nir"}, {"chi", "gb-cha"}, {"sba", "gb-sb"},
    // The world overview map.
    {"wcl", ""},
};
// clang-format on

// Codes ISO gave after the maps were cut, each read as the map that holds its land: Ladakh (2019) in Jammu and
// Kashmir's, Dadra and Nagar Haveli and Daman and Diu (2020) in Dadra and Nagar Haveli's. Read only, never written.
constexpr std::pair<const char*, const char*> kLaterIsoCodes[] = {
    {"in-la", "i12"},
    {"in-dh", "i32"},
};

IsoConvertMap MakeConvertMap()
{
    IsoConvertMap map;
    for (const auto& [key, value] : kIsoPairs)
        map.emplace(Library::CIso(key), value);
    return map;
}
}  // namespace

std::string LowerCaseIsoCode(std::string iso)
{
    std::transform(iso.begin(), iso.end(), iso.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return iso;
}

const IsoConvertMap& GetConvertMap()
{
    static const IsoConvertMap isoConvertMap = MakeConvertMap();
    return isoConvertMap;
}

std::string TypeLinkerTempl<Library::CIso, std::string>::operator()(const Library::CIso& iso) const
{
    Library::CIso normalised = iso;
    if (const Context::CEngineContext* const engine = Context::CEngineContext::Current())
        normalised = engine->Maps().GetRegionCountryIso(iso);
    const IsoConvertMap& table = GetConvertMap();
    if (const auto found = table.find(normalised); found != table.end())
        return found->second;
    MORVA_LOG(Warn) << "Unknown morva country iso code to convert: " << iso.GetText();
    return iso.GetText();
}

Library::CIso TypeLinkerTempl<std::string, Library::CIso>::operator()(const std::string& iso) const
{
    if (iso.empty())
        return Library::CIso::GetInvalid();
    const std::string lower = LowerCaseIsoCode(iso);
    const IsoConvertMap& table = GetConvertMap();
    const auto found =
        std::find_if(table.begin(), table.end(), [&lower](const auto& entry) { return entry.second == lower; });
    if (found != table.end())
        return found->first;
    for (const auto& [code, key] : kLaterIsoCodes)
        if (lower == code)
            return Library::CIso(key);
    MORVA_LOG(Error) << "Unknown 3166-2 iso code to convert: " << iso;
    throw std::invalid_argument("Unknown 3166-2 iso code");
}
}  // namespace Morva

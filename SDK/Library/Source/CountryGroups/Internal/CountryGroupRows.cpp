#include "Library/Source/CountryGroups/Internal/CountryGroupRows.h"

namespace Library::CountryGroupRows
{
namespace
{
// Each list keeps its order and its duplicates ("isl" and "cyp" twice in "WORLD"). Besides country codes the
// lists hold state and province map keys: "u" and a US postal abbreviation, "c" and two letters for Canada,
// "i01" to "i34" for India; "uga" and "umi" are US state keys and country codes alike.
const TGroupRow kRows[] = {
    {"EXTEUR", "and aut bel che deu dnk esp fin fra gbr gib irl ita lie lux mco nld nor prt smr swe vat alb bgr bih "
               "blr cze est grc hrv hun ltu lva mda mkd mne pol rou srb svk svn tur ukr mlt isl cyp"},
    {"EASTEUR", "alb bgr bih blr cze est grc hrv hun ltu lva mda mkd mne pol rou rus srb svk svn tur ukr"},
    {"WESTEUR", "and aut bel che deu dnk esp fin fra gbr gib irl ita lie lux mco nld nor prt smr swe vat mlt"},
    {"ALPENCOUNTRIES", "aut che lie svn"},
    {"BALTICS", "est ltu lva"},
    {"BENELUX", "bel nld lux"},
    {"BRITISHISLES", "gbr irl"},
    {"CENTRALEUR", "cze svk pol hun"},
    {"BALKAN", "alb bgr bih hrv mda mkd mne rou srb"},
    {"UKRBLR", "blr ukr"},
    {"FRANCE", "fra mco"},
    {"GERMANY", "deu"},
    {"GREECE", "grc"},
    {"IBERIA", "esp prt gib and"},
    {"ITALY", "ita vat smr mlt"},
    {"NORDICS", "dnk fin swe nor"},
    {"RUSSIA", "rus"},
    {"TURKEY", "tur"},
    {"NAMERICA",
     "uak ual uar uaz uca uco uct udc ude ufl uga uhi uia uid uil uin uks uky ula uma umd ume umi umn umo ums umt unc "
     "und une unh unj unm unv uny uoh uok uor upa upr uri usc usd utn utx uut uva uvt uwa uwi uwv uwy usa uvi"},
    {"USA", "uak ual uar uaz uca uco uct udc ude ufl uga uhi uia uid uil uin uks uky ula uma umd ume umi umn umo ums "
            "umt unc und une unh unj unm unv uny uoh uok uor upa upr uri usc usd utn utx uut uva uvt uwa uwi uwv uwy "
            "cot cqc cns cnb cmb cbc cpe csk cab cnl cnt cyt cnu can usa uvi"},
    {"SAMERICA", "arg bra mex chl col guf blm glp mtq maf ury ven"},
    {"AMERICA", "arg bra can mex uak ual uar uaz uca uco uct udc ude ufl uga uhi uia uid uil uin uks uky ula uma umd "
                "ume umi umn umo ums umt unc und une unh unj unm unv uny uoh uok uor upa upr uri usc usd utn utx uut "
                "uva uvt uwa uwi uwv uwy uvi"},
    {"MIDLEEAST", "are bhr egy kwt omn sau qat"},
    {"ASIA",
     "afg are arm aze bgd bhr brn btn chn cyp egy geo hkg idn ind irn irq isr jor jpn kaz kgz khm kor kwt lao lbn lka "
     "mac mdv mmr mng mys npl omn pak phl prk pse qat rus sau sgp syr tha tjk tkm tls tur twn uzb vnm yem"},
    {"AFRICA", "zaf mar egy bwa lso moz nam swz zwe"},
    {"SAFRICA", "zaf bwa lso moz nam swz zwe"},
    {"NAFRICA", "egy mar"},
    {"APAC", "asm brn khm chn fji gum hkg idn jpn kir prk kor lao mac mys mhl fsm mng nru nzl mnp plw png phl wsm sgp "
             "slb sgs lka twn tha tls ton tuv vut vnm"},
    {"SEA", "brn cam idn lao mys mya phl sgp tha vnm"},
    {"EASIA", "chn rus hkg jpn kor mac mng prk twn vnm"},
    {"GRCHINA", "chn hkg mac twn"},
    {"AUSTRALIA", "aus nzl"},
    {"INDIA", "i01 i02 i03 i04 i05 i06 i07 i08 i09 i10 i11 i12 i13 i14 i15 i16 i17 i18 i19 i20 i21 i22 i23 i24 i25 i26 "
              "i27 i28 i29 i30 i31 i32 i33 i34"},
    {"WORLD",
     "abw afg ago aia ala alb and ant are arg arm asm ata atf atg aus aut aze bdi bel ben bfa bgd bgr bhr bhs bih blm "
     "blr blz bmu bol bra brb brn btn bvt bwa caf can cck che chl chn civ cmr cod cog cok col com cpv cri cub cxr cym "
     "cyp cze deu dji dma dnk dom dza ecu egy eri esh esp est eth fin fji flk fra fro fsm gab gbr geo ggy gha gib gin "
     "glp gmb gnb gnq grc grd grl gse gtm guf gum guy hkg hmd hnd hrv hti hun idn imn ind iot irl irn irq isl isr ita "
     "jam jey jor jpn kaz ken kgz khm kir kna kor kwt lao lbn lbr lby lca lie lka lso ltu lux lva mac maf mar mco mda "
     "mdg mdv mex mhl mkd mli mlt mmr mne mng mnp moz mrt msr mtq mus mwi mys myt nam ncl ner nfk nga nic niu nld nor "
     "npl nru nzl omn pak pan pcn per phl plw png pol pri prk prt pry pse pyf qat reu rou rus rwa sau sdn sen sgp sgs "
     "shn sjm slb sle slv smr som spm srb stp sur svk svn swe swz syc syr tca tcd tgo tha tib tjk tkl tkm tls ton tto "
     "tun tur tuv twn tza uga ukr umi ury usa uzb vat vct ven vgb vir vnm vut wlf wsm yem zaf zmb zwe uvi isl cyp"},
};
}  // namespace

const std::span<const TGroupRow> Groups(kRows);
}  // namespace Library::CountryGroupRows

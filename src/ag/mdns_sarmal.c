#include "ag/mdns_sarmal.h"

#include <libmdnsd/mdnsd.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

enum {
    KAYIT_OMRU_SN = 120,
    CERCEVE = 1400,          /* one Ethernet frame, no fragments */
    ISARETCI_SINIRI = 4096,  /* the parser clamps pointers beyond this */
    AD_SINIRI = 255,
    EN_UZUN_BEKLEME_MS = 3600000,
};

struct MdnsSarmal {
    mdns_daemon_t* d;
    MdnsYanitIslevi islev;
    void* baglam;
    int cakisma;
    /* What the service advert holds, to tell another host's records for
     * its name. */
    char* ornek;
    char* makine;
    uint16_t port;
    uint8_t* txt;
    size_t txtUzunlugu;
    /* Off the stack: the message alone is about 70 KB. */
    struct message* mesaj;
    unsigned char* paket; /* MAX_PACKET_LEN */
};

static unsigned ikiBayt(const uint8_t* p)
{
    return (unsigned)p[0] << 8 | p[1];
}

/* Walks the name at *konum as the parser will, refusing anything that would
 * take it out of the datagram: labels past the end, the length codes 0x40 and
 * 0x80, pointers that do not point strictly below the previous target (so no
 * walk can loop), that the parser would clamp, or that point at a root label.
 * Moves *konum past the name's own bytes. */
static int adGec(const uint8_t* p, size_t n, size_t* konum)
{
    size_t i = *konum;
    size_t son = 0;
    size_t sinir = *konum;
    size_t uzunluk = 0;
    int atladi = 0;
    for (;;) {
        if (i >= n)
            return -1;
        const uint8_t c = p[i];
        if (c == 0) {
            if (!atladi)
                son = i + 1;
            break;
        }
        if ((c & 0xC0) == 0xC0) {
            if (i + 1 >= n)
                return -1;
            const size_t hedef = (size_t)(c & 0x3F) << 8 | p[i + 1];
            /* The parser takes a pointer to a root label for an empty label
             * and reads on behind it. */
            if (hedef >= sinir || hedef >= ISARETCI_SINIRI || p[hedef] == 0)
                return -1;
            if (!atladi)
                son = i + 2;
            atladi = 1;
            sinir = hedef;
            i = hedef;
            continue;
        }
        if (c & 0xC0)
            return -1;
        if (n - i - 1 < c)
            return -1;
        uzunluk += (size_t)c + 1;
        if (uzunluk > AD_SINIRI)
            return -1;
        i += (size_t)c + 1;
    }
    *konum = son;
    return 0;
}

int mdns_dogrula(const uint8_t* p, size_t n)
{
    if (n < 12 || n > MAX_PACKET_LEN)
        return 0;
    const unsigned soru = ikiBayt(p + 4);
    const unsigned kayit = ikiBayt(p + 6) + ikiBayt(p + 8) + ikiBayt(p + 10);
    size_t i = 12;
    for (unsigned q = 0; q < soru; ++q) {
        if (adGec(p, n, &i) || n - i < 4)
            return 0;
        i += 4;
    }
    for (unsigned r = 0; r < kayit; ++r) {
        if (adGec(p, n, &i) || n - i < 10)
            return 0;
        const unsigned tur = ikiBayt(p + i);
        const size_t veriBoyu = ikiBayt(p + i + 8);
        i += 10;
        if (n - i < veriBoyu)
            return 0;
        const size_t son = i + veriBoyu;
        size_t ad = i;
        switch (tur) {
        case QTYPE_A: /* the parser reads the address whatever the length says */
            if (veriBoyu != 4)
                return 0;
            break;
        case QTYPE_AAAA:
            if (veriBoyu != 16)
                return 0;
            break;
        case QTYPE_SRV:
        case QTYPE_NS:
        case QTYPE_CNAME:
        case QTYPE_PTR:
            if (tur == QTYPE_SRV) {
                if (veriBoyu < 7)
                    return 0;
                ad += 6; /* priority, weight, port */
            }
            /* the parser moves on by the name's length, not by the record's */
            if (adGec(p, n, &ad) || ad != son)
                return 0;
            break;
        default:
            break;
        }
        i = son;
    }
    return 1;
}

/* Never returns -1: the library would drop the query, which crashes it. */
static int yanitVer(mdns_answer_t* a, void* arg)
{
    MdnsSarmal* s = arg;
    MdnsYanit y;
    y.ad = a->name;
    y.tur = a->type;
    y.canli = a->ttl != 0;
    y.hedef = a->rdname;
    y.port = a->srv.port;
    y.ipv4 = a->ip.s_addr;
    y.veri = a->rdata;
    y.uzunluk = a->rdata ? a->rdlen : 0;
    s->islev(s->baglam, &y);
    return 0;
}

static void cakisti(char* ad, int tur, void* arg)
{
    (void)ad;
    (void)tur;
    ((MdnsSarmal*)arg)->cakisma = 1;
}

MdnsSarmal* mdns_yeni(MdnsYanitIslevi islev, void* baglam)
{
    MdnsSarmal* s = calloc(1, sizeof *s);
    if (!s)
        return NULL;
    s->mesaj = malloc(sizeof *s->mesaj);
    s->paket = malloc(MAX_PACKET_LEN);
    s->d = mdnsd_new(QCLASS_IN, CERCEVE);
    if (!s->mesaj || !s->paket || !s->d) {
        mdns_sil(s);
        return NULL;
    }
    s->islev = islev;
    s->baglam = baglam;
    return s;
}

const char* mdns_yeni_hatasi(void)
{
    return "bellek yetmedi";
}

void mdns_sil(MdnsSarmal* s)
{
    if (!s)
        return;
    if (s->d)
        mdnsd_free(s->d);
    free(s->ornek);
    free(s->makine);
    free(s->txt);
    free(s->mesaj);
    free(s->paket);
    free(s);
}

static char asciiKucuk(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

/* Two names alike but for ASCII case and a final dot. */
static int adlarAyni(const char* a, const char* b)
{
    size_t na = strlen(a);
    size_t nb = strlen(b);
    na -= na > 0 && a[na - 1] == '.';
    nb -= nb > 0 && b[nb - 1] == '.';
    if (na != nb)
        return 0;
    for (size_t i = 0; i < na; ++i) {
        if (asciiKucuk(a[i]) != asciiKucuk(b[i]))
            return 0;
    }
    return 1;
}

/* An answer that gives the advert's name other data than ours: another host
 * holds the name. The library's own check misses a host whose records differ
 * from ours in their TXT too (another password flag), which would take the
 * name silently. */
static int baskasininKaydi(const MdnsSarmal* s, const struct resource* r)
{
    if (!s->ornek || !r->name || !adlarAyni(r->name, s->ornek))
        return 0;
    if (r->type == QTYPE_SRV)
        return r->known.srv.port != s->port || !r->known.srv.name || !adlarAyni(r->known.srv.name, s->makine);
    if (r->type == QTYPE_TXT)
        return r->rdlength != s->txtUzunlugu || (r->rdlength && (!r->rdata || memcmp(r->rdata, s->txt, r->rdlength) != 0));
    return 0;
}

int mdns_gelen(MdnsSarmal* s, const uint8_t* veri, size_t boyut, uint32_t ip, uint16_t port)
{
    if (!mdns_dogrula(veri, boyut))
        return -1;
    /* The parser takes no length: it reads a zeroed buffer of the full size. */
    memset(s->paket, 0, MAX_PACKET_LEN);
    memcpy(s->paket, veri, boyut);
    memset(s->mesaj, 0, sizeof *s->mesaj);
    if (message_parse(s->mesaj, s->paket) != 0)
        return -1;
    /* mDNS caches the additional records of an answer as well (a PTR comes
     * with its SRV, TXT and A), but the library reads only the answer
     * section. The parser lays the additional records right behind it. */
    if (s->mesaj->header.qr && s->mesaj->nscount == 0 && s->mesaj->ar == s->mesaj->an + s->mesaj->ancount)
        s->mesaj->ancount = (unsigned short)(s->mesaj->ancount + s->mesaj->arcount);
    if (s->mesaj->header.qr) {
        for (int i = 0; i < s->mesaj->ancount; ++i)
            s->cakisma |= baskasininKaydi(s, &s->mesaj->an[i]);
    }
    struct in_addr adres;
    adres.s_addr = ip;
    mdnsd_in(s->d, s->mesaj, adres, port);
    return 0;
}

/* A query's known answers are written from the cache, where the library
 * keeps the sender's address beside each record and writes it into the data
 * of any record: PTR and SRV answers leave with four stray bytes and a wrong
 * length. A query therefore goes out with its questions only (the owners then
 * answer what we know already), and nothing leaves that this side would
 * refuse to read. */
static size_t yalnizSorular(uint8_t* p, size_t n)
{
    if (n < 12 || (p[2] & 0x80) || ikiBayt(p + 6) == 0)
        return n;
    size_t i = 12;
    for (unsigned q = ikiBayt(p + 4); q > 0; --q) {
        if (adGec(p, n, &i) || n - i < 4)
            return 0;
        i += 4;
    }
    memset(p + 6, 0, 6);
    return i;
}

size_t mdns_giden(MdnsSarmal* s, uint8_t* hedef, uint32_t* ip, uint16_t* port)
{
    struct in_addr adres;
    unsigned short p = 0;
    while (mdnsd_out(s->d, s->mesaj, &adres, &p)) {
        const unsigned char* paket = message_packet(s->mesaj);
        const int boy = message_packet_len(s->mesaj);
        if (boy <= 0 || boy > MDNS_EN_BUYUK_PAKET)
            continue;
        memcpy(hedef, paket, (size_t)boy);
        const size_t kalan = yalnizSorular(hedef, (size_t)boy);
        if (kalan == 0 || !mdns_dogrula(hedef, kalan))
            continue;
        *ip = adres.s_addr;
        *port = p;
        return kalan;
    }
    return 0;
}

long mdns_bekleme(MdnsSarmal* s)
{
    const struct timeval* t = mdnsd_sleep(s->d);
    if (t->tv_sec >= EN_UZUN_BEKLEME_MS / 1000)
        return EN_UZUN_BEKLEME_MS;
    return (long)t->tv_sec * 1000 + (long)(t->tv_usec / 1000);
}

void mdns_hizmet(MdnsSarmal* s, const char* ornek, const char* tur, const char* makine, uint16_t port,
                 const uint8_t* txt, size_t txtUzunlugu)
{
    mdns_record_t* r = mdnsd_shared(s->d, DISCO_NAME, QTYPE_PTR, KAYIT_OMRU_SN);
    mdnsd_set_host(s->d, r, tur);
    r = mdnsd_shared(s->d, tur, QTYPE_PTR, KAYIT_OMRU_SN);
    mdnsd_set_host(s->d, r, ornek);
    r = mdnsd_unique(s->d, ornek, QTYPE_SRV, KAYIT_OMRU_SN, cakisti, s);
    mdnsd_set_srv(s->d, r, 0, 0, port, (char*)makine);
    r = mdnsd_unique(s->d, ornek, QTYPE_TXT, KAYIT_OMRU_SN, cakisti, s);
    mdnsd_set_raw(s->d, r, (const char*)txt, (unsigned short)txtUzunlugu);
    free(s->ornek);
    free(s->makine);
    free(s->txt);
    s->ornek = strdup(ornek);
    s->makine = strdup(makine);
    s->port = port;
    s->txt = malloc(txtUzunlugu ? txtUzunlugu : 1);
    s->txtUzunlugu = s->txt ? txtUzunlugu : 0;
    if (s->txt)
        memcpy(s->txt, txt, txtUzunlugu);
}

void mdns_adres(MdnsSarmal* s, const char* makine, uint32_t ipv4)
{
    /* Shared: a machine on several networks has one record per address, and
     * a unique one would flush the others from every cache. */
    mdns_record_t* r = mdnsd_shared(s->d, makine, QTYPE_A, KAYIT_OMRU_SN);
    struct in_addr adres;
    adres.s_addr = ipv4;
    mdnsd_set_ip(s->d, r, adres);
}

int mdns_cakisti(const MdnsSarmal* s)
{
    return s->cakisma;
}

void mdns_sor(MdnsSarmal* s, const char* ad, int tur)
{
    mdnsd_query(s->d, ad, tur, yanitVer, s);
    /* A new query only sends what is cached as known answers, which silences
     * the owners: report the cache's live answers at once. */
    const unsigned long simdi = (unsigned long)time(NULL);
    for (mdns_answer_t* a = mdnsd_list(s->d, ad, tur, NULL); a; a = mdnsd_list(s->d, ad, tur, a)) {
        if (a->ttl > simdi)
            yanitVer(a, s);
    }
}

size_t mdns_soru(MdnsSarmal* s, const char* ad, int tur, uint8_t* hedef)
{
    memset(s->mesaj, 0, sizeof *s->mesaj);
    message_qd(s->mesaj, (char*)ad, (unsigned short)tur, QCLASS_IN);
    const unsigned char* paket = message_packet(s->mesaj);
    const int boy = message_packet_len(s->mesaj);
    if (boy <= 0 || boy > MDNS_EN_BUYUK_PAKET)
        return 0;
    memcpy(hedef, paket, (size_t)boy);
    return (size_t)boy;
}

int mdns_ptr_canli(MdnsSarmal* s, const char* ad, const char* hedef)
{
    const unsigned long simdi = (unsigned long)time(NULL);
    for (mdns_answer_t* a = mdnsd_list(s->d, ad, QTYPE_PTR, NULL); a; a = mdnsd_list(s->d, ad, QTYPE_PTR, a)) {
        if (a->rdname && strcmp(a->rdname, hedef) == 0 && a->ttl > simdi)
            return 1;
    }
    return 0;
}

void mdns_kapat(MdnsSarmal* s)
{
    mdnsd_shutdown(s->d);
}

/* The C face of mdns_sarmal.h for a build that found no libmdnsd (Windows
 * has no package of it): no handle can be made, so every mDNS advert and
 * browse fails at its start with the reason below, and rooms are found by
 * the UDP announcements, queries and sweep and by the room link. */
#include "ag/mdns_sarmal.h"

MdnsSarmal* mdns_yeni(MdnsYanitIslevi islev, void* baglam)
{
    (void)islev;
    (void)baglam;
    return NULL;
}

const char* mdns_yeni_hatasi(void)
{
    return "bu yapıda mDNS yok (libmdnsd bulunamadı)";
}

void mdns_sil(MdnsSarmal* s)
{
    (void)s;
}

int mdns_dogrula(const uint8_t* veri, size_t boyut)
{
    (void)veri;
    (void)boyut;
    return 0;
}

int mdns_gelen(MdnsSarmal* s, const uint8_t* veri, size_t boyut, uint32_t ip, uint16_t port)
{
    (void)s;
    (void)veri;
    (void)boyut;
    (void)ip;
    (void)port;
    return -1;
}

size_t mdns_giden(MdnsSarmal* s, uint8_t* hedef, uint32_t* ip, uint16_t* port)
{
    (void)s;
    (void)hedef;
    (void)ip;
    (void)port;
    return 0;
}

long mdns_bekleme(MdnsSarmal* s)
{
    (void)s;
    return 3600000;
}

void mdns_hizmet(MdnsSarmal* s, const char* ornek, const char* tur, const char* makine, uint16_t port,
                 const uint8_t* txt, size_t txtUzunlugu)
{
    (void)s;
    (void)ornek;
    (void)tur;
    (void)makine;
    (void)port;
    (void)txt;
    (void)txtUzunlugu;
}

void mdns_adres(MdnsSarmal* s, const char* makine, uint32_t ipv4)
{
    (void)s;
    (void)makine;
    (void)ipv4;
}

int mdns_cakisti(const MdnsSarmal* s)
{
    (void)s;
    return 0;
}

void mdns_sor(MdnsSarmal* s, const char* ad, int tur)
{
    (void)s;
    (void)ad;
    (void)tur;
}

size_t mdns_soru(MdnsSarmal* s, const char* ad, int tur, uint8_t* hedef)
{
    (void)s;
    (void)ad;
    (void)tur;
    (void)hedef;
    return 0;
}

int mdns_ptr_canli(MdnsSarmal* s, const char* ad, const char* hedef)
{
    (void)s;
    (void)ad;
    (void)hedef;
    return 0;
}

void mdns_kapat(MdnsSarmal* s)
{
    (void)s;
}

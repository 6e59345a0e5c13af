/* A small C face over libmdnsd, whose headers C++ cannot include. One
 * daemon per handle; the caller moves the datagrams and keeps the time. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { MDNS_TUR_A = 1, MDNS_TUR_PTR = 12, MDNS_TUR_TXT = 16, MDNS_TUR_SRV = 33 };

/* The largest datagram the parser takes. */
enum { MDNS_EN_BUYUK_PAKET = 65535 };

typedef struct MdnsSarmal MdnsSarmal;

/* One answer to a query. The pointers live only during the call. */
typedef struct {
    const char* ad;
    int tur;
    int canli;          /* 0 when the record expired or its owner withdrew it */
    const char* hedef;  /* PTR and SRV target, else NULL */
    uint16_t port;      /* SRV */
    uint32_t ipv4;      /* A, network byte order */
    const uint8_t* veri; /* raw rdata (TXT) */
    size_t uzunluk;
} MdnsYanit;

typedef void (*MdnsYanitIslevi)(void* baglam, const MdnsYanit* yanit);

/* NULL when out of memory, or in a build without libmdnsd. The callback runs
 * inside mdns_gelen, mdns_giden and mdns_sor only. */
MdnsSarmal* mdns_yeni(MdnsYanitIslevi islev, void* baglam);
/* Why mdns_yeni gives NULL, for the network log (UTF-8). */
const char* mdns_yeni_hatasi(void);
void mdns_sil(MdnsSarmal* s);

/* 1 when the library's parser stays inside the datagram on these bytes:
 * every name, pointer, record and the fixed-size data of A, AAAA, SRV and
 * name records lie within it, and compression pointers only go backwards. */
int mdns_dogrula(const uint8_t* veri, size_t boyut);

/* Checks a datagram, copies it into a zeroed buffer and hands it to the
 * daemon. ip in network byte order, port in host order. 0 taken, -1 refused. */
int mdns_gelen(MdnsSarmal* s, const uint8_t* veri, size_t boyut, uint32_t ip, uint16_t port);

/* The next datagram to send (its length; 0 when none): ip and port in
 * network byte order, 224.0.0.251:5353 for the group. Queries leave without
 * known answers, and only what mdns_dogrula accepts leaves at all. hedef
 * must hold MDNS_EN_BUYUK_PAKET bytes. */
size_t mdns_giden(MdnsSarmal* s, uint8_t* hedef, uint32_t* ip, uint16_t* port);

/* Milliseconds until mdns_giden has more to say, at most an hour. */
long mdns_bekleme(MdnsSarmal* s);

/* Publishes a service: the DNS-SD enumeration and service PTRs (shared),
 * SRV and TXT (unique, probed first). Names are complete ("x._t._tcp.local."). */
void mdns_hizmet(MdnsSarmal* s, const char* ornek, const char* tur, const char* makine, uint16_t port,
                 const uint8_t* txt, size_t txtUzunlugu);
/* An A record of the machine name; ipv4 in network byte order. */
void mdns_adres(MdnsSarmal* s, const char* makine, uint32_t ipv4);
/* 1 once another host claimed one of the unique names; the record is gone. */
int mdns_cakisti(const MdnsSarmal* s);

/* Asks for a name and type for as long as the handle lives; answers reach
 * the callback, those already cached during this call. There is no way back: the library's removal of a query
 * looks in the wrong hash bucket and crashes. */
void mdns_sor(MdnsSarmal* s, const char* ad, int tur);
/* One question as a datagram for the group, without the daemon's retry
 * plan; its length. hedef must hold MDNS_EN_BUYUK_PAKET bytes. */
size_t mdns_soru(MdnsSarmal* s, const char* ad, int tur, uint8_t* hedef);
/* 1 while the cache holds a live PTR from ad to hedef. */
int mdns_ptr_canli(MdnsSarmal* s, const char* ad, const char* hedef);

/* Withdraws every published record: mdns_giden then gives the goodbyes. */
void mdns_kapat(MdnsSarmal* s);

#ifdef __cplusplus
}
#endif

/*
 * Checks that the mDNS library's message parser reads nothing past a datagram that the wrapper's
 * own check lets through. The datagram is copied into two packet-sized buffers, one with zeros
 * after it and one with a non-zero fill, and both copies are parsed. The resulting messages are
 * then compared field by field: counts, questions, and every resource record in the three record
 * sections. Any difference means some parsed value came from bytes beyond the datagram. The
 * buffers and messages are file-scope statics, so the check is not reentrant.
 */
#include "mdns_sinir.h"

#include "ag/mdns_sarmal.h"

#include <libmdnsd/mdnsd.h>

#include <string.h>

/* Both messages and both buffers are reset on each call, so no earlier input leaks into a
   comparison. */
static struct message sifirli, copLu;
static unsigned char sifirPaket[MAX_PACKET_LEN], copPaket[MAX_PACKET_LEN];

/* Two null names count as equal and a null against a non-null does not, so a name set on only one
   side is a difference. */
static int ayniMetin(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    return strcmp(a, b) == 0;
}

static int ayniKayitlar(const struct resource* a, const struct resource* b, int sayi)
{
    for (int i = 0; i < sayi; ++i) {
        if (!ayniMetin(a[i].name, b[i].name) || a[i].type != b[i].type || a[i].class != b[i].class
            || a[i].ttl != b[i].ttl || a[i].rdlength != b[i].rdlength)
            return 0;
        if ((a[i].rdata == NULL) != (b[i].rdata == NULL)
            || (a[i].rdata && memcmp(a[i].rdata, b[i].rdata, a[i].rdlength) != 0))
            return 0;
        /* Beyond the raw rdata, the parser decodes A, SRV and PTR/NS/CNAME records into per-type
           fields, so each of those fields is compared too; other types carry only the raw bytes
           already checked. */
        switch (a[i].type) {
        case QTYPE_A:
            if (a[i].known.a.ip.s_addr != b[i].known.a.ip.s_addr)
                return 0;
            break;
        case QTYPE_SRV:
            if (a[i].known.srv.port != b[i].known.srv.port || a[i].known.srv.priority != b[i].known.srv.priority
                || a[i].known.srv.weight != b[i].known.srv.weight
                || !ayniMetin(a[i].known.srv.name, b[i].known.srv.name))
                return 0;
            break;
        case QTYPE_PTR:
        case QTYPE_NS:
        case QTYPE_CNAME:
            if (!ayniMetin(a[i].known.ptr.name, b[i].known.ptr.name))
                return 0;
            break;
        default:
            break;
        }
    }
    return 1;
}

int mdns_sinir_denetle(const uint8_t* veri, size_t boyut)
{
    /* A datagram the wrapper refuses is never handed to the parser, so it passes. */
    if (!mdns_dogrula(veri, boyut))
        return 1;
    memset(sifirPaket, 0, sizeof sifirPaket);
    /* Only the bytes after the datagram differ between the two buffers; the copies below overwrite
       the same leading bytes in each. */
    memset(copPaket, 0xA5, sizeof copPaket);
    memcpy(sifirPaket, veri, boyut);
    memcpy(copPaket, veri, boyut);
    memset(&sifirli, 0, sizeof sifirli);
    memset(&copLu, 0, sizeof copLu);
    const int a = message_parse(&sifirli, sifirPaket);
    const int b = message_parse(&copLu, copPaket);
    /* A mismatch in the return value or in any section count already shows a read beyond the
       datagram, and it also keeps the loops below in range for both messages. */
    if (a != b || sifirli.qdcount != copLu.qdcount || sifirli.ancount != copLu.ancount
        || sifirli.nscount != copLu.nscount || sifirli.arcount != copLu.arcount)
        return 0;
    for (int i = 0; i < sifirli.qdcount; ++i) {
        if (!ayniMetin(sifirli.qd[i].name, copLu.qd[i].name) || sifirli.qd[i].type != copLu.qd[i].type
            || sifirli.qd[i].class != copLu.qd[i].class)
            return 0;
    }
    return ayniKayitlar(sifirli.an, copLu.an, sifirli.ancount) && ayniKayitlar(sifirli.ns, copLu.ns, sifirli.nscount)
        && ayniKayitlar(sifirli.ar, copLu.ar, sifirli.arcount);
}

/* The parser's reading, compared on two buffers around the same datagram. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* For a datagram that the wrapper lets through: 1 when the library's parser
 * gives the same message whether the bytes after the datagram are zeros or
 * garbage, i.e. it read nothing beyond the datagram; 0 otherwise. Datagrams
 * the wrapper refuses give 1. */
int mdns_sinir_denetle(const uint8_t* veri, size_t boyut);

#ifdef __cplusplus
}
#endif

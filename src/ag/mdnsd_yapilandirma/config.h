/* What libmdnsd's headers ask of the build that includes them. */
#pragma once
#define HAVE_NETINET_IN_H 1
#define HAVE_SYS_SOCKET_H 1

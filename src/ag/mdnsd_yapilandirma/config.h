/* What libmdnsd's headers ask of the build that includes them. On Windows
 * the folder windows/ beside this file stands in for the POSIX headers they
 * include, and Winsock declares what those hold. */
#pragma once
#ifndef _WIN32
#define HAVE_NETINET_IN_H 1
#define HAVE_SYS_SOCKET_H 1
#endif

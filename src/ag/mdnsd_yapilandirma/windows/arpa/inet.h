/* libmdnsd's headers take struct in_addr from here; on Windows, Winsock has it. */
#pragma once
#include <winsock2.h>
#include <ws2tcpip.h>

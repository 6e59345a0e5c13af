#pragma once

class KareSunucusu;
class YayinServisi;

// Joins the room host to the HTTP server and the casting service, which sit
// above the network library: the host starts the server through the service,
// takes the server's "/ws" sockets and answers its "/oda" summary (a closed
// room's last TV frame goes with it); the screens' room hooks reach the host
// (unless a stand-in already fills them). The program calls it once at start.
void odaSunucusunuBagla(YayinServisi& servis);

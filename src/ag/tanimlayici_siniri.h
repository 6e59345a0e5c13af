#pragma once

// The descriptors this process may hold at once (its soft limit). The first
// call raises the soft limit to the hard one: the HTTP server and the room
// hold a socket for every waiting peer, more than the 1024 a session usually
// starts with. Qt and the libraries the program uses wait with poll(), never
// select(), so descriptors past 1024 are safe. The caps of waiting sockets
// are sized to what this answers where the system allows less. Windows has
// no such limit on sockets: there it answers the largest int.
int tanimlayiciSiniri();

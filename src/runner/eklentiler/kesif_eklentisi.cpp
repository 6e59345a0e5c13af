#include "runner/eklentiler/kesif_eklentisi.h"

void KesifEklentisiKaydet(EklentiKayitcisi&)
{
    // Discovery runs inside the program (mDNS over one UDP socket on the UI
    // thread), so no system asks anything of the engine for it: registering
    // is all there is.
}

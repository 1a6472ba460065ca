#include "GameApp.h"
#include "ScaleEnvironment.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Before the application reads them, and so before the lock is taken.
    CScaleEnvironment::Bound(stderr);
    CGameApp app(argc, argv);
    app.InitInstance();
    return 0;
}

#include "GameApp.h"
#include "LaunchArguments.h"
#include "ScaleEnvironment.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Before the application reads them, and so before the lock is taken.
    CScaleEnvironment::Bound(stderr);
    CLaunchArguments arguments(argc, argv);
    CGameApp app(arguments.Count(), arguments.Values());
    app.InitInstance();
    return 0;
}

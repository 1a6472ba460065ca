/*
 * Runs the game through InitInstance; the exit code is always 0.
 */
#include "GameApp.h"

int main(int argc, char** argv)
{
    CGameApp app(argc, argv);
    app.InitInstance();
    return 0;
}

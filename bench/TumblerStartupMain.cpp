// The game's own start-up, word for word, with a probe that ends it at the
// first frame of the game window.
#include "FirstPaintProbe.h"
#include "GameApp.h"
#include "GameDlg.h"

int main(int argc, char** argv)
{
    CGameApp app(argc, argv);
    CFirstPaintProbe probe([](QWidget* window) { return qobject_cast<CGameDlg*>(window) != nullptr; });
    app.installEventFilter(&probe);
    app.InitInstance();
    return 0;
}

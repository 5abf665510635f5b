/*
 * Passes the command line to the platform code first, then runs the program.
 */
#include "app/ui/program.h"
#include "platform/keyboard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::runInputMethodLinkIfAsked(argc, argv);
    QApplication app(argc, argv);
    return app::ui::runProgram(app);
}

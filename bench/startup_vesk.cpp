// The client's own start-up, ending as soon as its first screen has been painted.

#include "frame/my_app.h"
#include "frame/navigation.h"
#include "first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    prepareToolkit();
    QApplication app(argc, argv);
    return runFrame(app, [](MyApp& frame) { new QuitAfterFirstPaint(frame.navigator().top()); });
}

// The client's own start-up, ending as soon as its first screen has been painted.

#include "frame/my_app.h"
#include "frame/navigation.h"
#include "first_paint.h"

int main(int argc, char** argv) {
    return runApp(argc, argv, [](MyApp& app) { new QuitAfterFirstPaint(app.navigator().top()); });
}

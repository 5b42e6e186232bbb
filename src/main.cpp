#include "frame/my_app.h"
#include "frame/single_instance.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    prepareToolkit();
    QApplication app(argc, argv);
    // A second start brings the running client forward instead of opening another one.
    SingleInstance instance(instanceName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    if (!instance.claim())
        return 0;
    return runFrame(app, [&instance](MyApp& frame) {
        QObject::connect(&instance, &SingleInstance::activationRequested, &frame,
                         [&frame] { bringForward(frame); });
    });
}
